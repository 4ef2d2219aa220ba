#ifndef VANDELOR_WATCHEDFIFO_H
#define VANDELOR_WATCHEDFIFO_H

#include <atomic>
#include <thread>

#include <wx/string.h>

// A FIFO that tells whether anyone opened it for reading. A writer waits for
// a reader in the background and closes as soon as one comes, so a reader
// that opens it gets an empty file instead of waiting for ever: a test of
// code that must never open a FIFO fails instead of hanging. Watching the
// writing end instead, a reader waits for a writer and takes all it writes.
class WatchedFifo
{
public:
    enum class End
    {
        Reading,
        Writing
    };

    // watched: the end that the code under test might open.
    explicit WatchedFifo(const wxString& path, End watched = End::Reading);
    // Releases the waiting writer, also when the FIFO's name was removed; the FIFO stays.
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool IsMade() const { return m_made; }
    // Someone other than this object opened the FIFO at the watched end.
    bool WasOpened() const { return m_opened; }

private:
    void WaitForReader();
    void WaitForWriter();

    wxString m_path;
    // Reaches the FIFO whatever later stands under its name.
    wxString m_fifo;
    End m_watched;
    bool m_made = false;
    int m_hold = -1;
    std::atomic<bool> m_releasing{false};
    std::atomic<bool> m_opened{false};
    std::thread m_writer;
};

#endif
