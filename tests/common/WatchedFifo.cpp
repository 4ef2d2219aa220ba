#include "WatchedFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const wxString& path) : m_path(path)
{
    m_made = ::mkfifo(path.fn_str(), 0600) == 0;
    // A hold on the FIFO itself that opens neither end: it reaches the FIFO
    // even after the code under test removed its name.
    m_hold = m_made ? ::open(path.fn_str(), O_PATH | O_CLOEXEC) : -1;
    if (m_made)
        m_writer = std::thread(&WatchedFifo::WaitForReader, this);
}

WatchedFifo::~WatchedFifo()
{
    if (!m_made)
        return;
    m_releasing = true;
    // Opening the reading end lets the writer's open return.
    const wxString fifo = m_hold >= 0 ? wxString::Format("/proc/self/fd/%d", m_hold) : m_path;
    const int reader = ::open(fifo.fn_str(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (reader >= 0)
        ::close(reader);
    if (m_hold >= 0)
        ::close(m_hold);
}

// Every reader that comes is let go with an empty file, until the release.
void WatchedFifo::WaitForReader()
{
    for (;;)
    {
        const int writer = ::open(m_path.fn_str(), O_WRONLY);
        if (writer >= 0)
            ::close(writer);
        if (m_releasing || writer < 0)
            return;
        m_opened = true;
    }
}
