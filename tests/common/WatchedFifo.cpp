#include "WatchedFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const wxString& path) : m_path(path)
{
    m_made = ::mkfifo(path.fn_str(), 0600) == 0;
    if (m_made)
        m_writer = std::thread(&WatchedFifo::WaitForReader, this);
}

WatchedFifo::~WatchedFifo()
{
    if (!m_made)
        return;
    m_releasing = true;
    // Opening the reading end lets the writer's open return.
    const int reader = ::open(m_path.fn_str(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (reader >= 0)
        ::close(reader);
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
