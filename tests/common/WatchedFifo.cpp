#include "WatchedFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const wxString& path, End watched) : m_path(path), m_watched(watched)
{
    m_made = ::mkfifo(path.fn_str(), 0600) == 0;
    // A hold on the FIFO itself that opens neither end: it reaches the FIFO
    // even after the code under test removed its name.
    m_hold = m_made ? ::open(path.fn_str(), O_PATH | O_CLOEXEC) : -1;
    m_fifo = m_hold >= 0 ? wxString::Format("/proc/self/fd/%d", m_hold) : m_path;
    if (m_made)
        m_writer = std::thread(watched == End::Reading ? &WatchedFifo::WaitForReader : &WatchedFifo::WaitForWriter,
                               this);
}

WatchedFifo::~WatchedFifo()
{
    if (!m_made)
        return;
    m_releasing = true;
    // Opening the other end lets the waiting open return.
    const int other = ::open(m_fifo.fn_str(), (m_watched == End::Reading ? O_RDONLY : O_WRONLY) | O_NONBLOCK);
    if (m_watched == End::Writing && other >= 0)
        ::close(other);
    m_writer.join();
    if (m_watched == End::Reading && other >= 0)
        ::close(other);
    if (m_hold >= 0)
        ::close(m_hold);
}

// Every reader that comes is let go with an empty file, until the release.
void WatchedFifo::WaitForReader()
{
    for (;;)
    {
        const int writer = ::open(m_fifo.fn_str(), O_WRONLY);
        if (writer >= 0)
            ::close(writer);
        if (m_releasing || writer < 0)
            return;
        m_opened = true;
    }
}

// Every writer that comes is read to its end, until the release.
void WatchedFifo::WaitForWriter()
{
    for (;;)
    {
        const int reader = ::open(m_fifo.fn_str(), O_RDONLY);
        if (m_releasing || reader < 0)
        {
            if (reader >= 0)
                ::close(reader);
            return;
        }
        m_opened = true;
        char buffer[4096];
        while (::read(reader, buffer, sizeof buffer) > 0)
        {
        }
        ::close(reader);
    }
}
