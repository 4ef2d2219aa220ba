#ifndef UPDATER_HTTPEXCHANGE_H
#define UPDATER_HTTPEXCHANGE_H

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One plain HTTP/1.0 GET bounded as a whole: connecting, the request, the head
// and the body must all be done by one deadline counted from the start.
// Stands in for wxHTTP, whose time-out applies to each read alone (a server
// that drips one byte at a time never ends) and whose waits block the window
// while the main loop is not running. It waits on the socket in short slices
// on the one GUI thread and runs the caller's idle function between them.
class CHttpExchange
{
public:
    enum Outcome
    {
        Done,
        Failed,   // no connection, or an answer that is no HTTP answer
        TimedOut, // the deadline passed
        Stopped   // the idle function asked to stop
    };

    // Serves the caller's window; false stops the exchange.
    using Idle = std::function<bool()>;

    CHttpExchange(int timeoutSeconds, const Idle& idle);
    ~CHttpExchange();
    CHttpExchange(const CHttpExchange&) = delete;
    CHttpExchange& operator=(const CHttpExchange&) = delete;

    // Connects, asks for path (bytes a request line cannot carry are
    // percent-encoded) and reads the answer's head.
    Outcome Request(const std::string& host, unsigned short port, const std::string& path);
    // The status code of the answer's first line.
    int Status() const { return m_status; }
    // The values of every header of that name (in any letter case), in order.
    std::vector<std::string> HeaderValues(const std::string& name) const;
    // Up to size bytes of the body; got is 0 once the server has closed.
    Outcome ReadBody(char* data, size_t size, size_t& got);

private:
    using Clock = std::chrono::steady_clock;

    Outcome Connect(const std::string& host, unsigned short port);
    Outcome ConnectTo(const struct addrinfo& address);
    Outcome WaitFor(short events);
    Outcome SendAll(const std::string& bytes);
    Outcome Receive(char* data, size_t size, size_t& got);
    Outcome ReadHead();
    bool ParseHead(const std::string& head);
    // Runs the idle function when a slice has passed since it last ran; false when it asked to stop.
    bool KeepWindowServed();
    void Close();

    Clock::time_point m_deadline;
    Clock::time_point m_lastIdle;
    Idle m_idle;
    int m_fd;
    int m_status;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::string m_pending;  // body bytes that arrived with the head
};

#endif
