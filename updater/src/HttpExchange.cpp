/*
 * Performs one HTTP/1.0 GET over a non-blocking socket under a single deadline, set at
 * construction and shared by connecting, sending and receiving. Every wait is cut into 50 ms
 * slices, and between slices the idle callback runs at most once per slice; a false return from it
 * stops the exchange. Request connects, sends and reads the head. After that, HeaderValues answers
 * from the parsed headers, and ReadBody first hands out the body bytes that arrived with the head
 * (m_pending), then reads the socket.
 */
#include "HttpExchange.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// How long one wait on the socket lasts before the window is served again.
const std::chrono::milliseconds kSlice(50);
// No answer's head is larger.
const size_t kMaxHeadBytes = 64 * 1024;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Where the head ends (after its empty line, CRLF or bare LF), looking from
// the given position on; npos while it has not ended.
size_t HeadEnd(const std::string& bytes, size_t from)
{
    // For HTTP/1.0 200 OK\r\n\r\nbody the first LF is at 16 and is followed by CR LF, so 19, the
    // start of the body, is returned.
    for (size_t i = bytes.find('\n', from); i != std::string::npos; i = bytes.find('\n', i + 1))
    {
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return i + 2;
        if (i + 2 < bytes.size() && bytes[i + 1] == '\r' && bytes[i + 2] == '\n')
            return i + 3;
    }
    return std::string::npos;
}

// "HTTP/x.y NNN ...": the status code, or 0.
int StatusOf(const std::string& line)
{
    const size_t space = line.find(' ');
    // Needs the prefix HTTP/, then a space followed by at least three characters.
    if (line.compare(0, 5, "HTTP/") != 0 || space == std::string::npos || line.size() < space + 4)
        return 0;
    const std::string code = line.substr(space + 1, 3);
    // The code must be three digits that end the line or are followed by a space: HTTP/1.1 404 Not
    // Found gives 404, and HTTP/1.1 2000 gives 0.
    if (code.find_first_not_of("0123456789") != std::string::npos ||
        (line.size() > space + 4 && line[space + 4] != ' '))
        return 0;
    return std::stoi(code);
}

// Spaces, controls and bytes beyond ASCII as %XX: the request line carries nothing else.
std::string EncodedPath(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : path)
    {
        // A percent sign passes unchanged, so an already escaped path is not escaped again; a
        // space becomes %20.
        if (c > 0x20 && c < 0x7f)
            encoded += static_cast<char>(c);
        else
            encoded += std::string{'%', kHex[c >> 4], kHex[c & 15]};
    }
    return encoded;
}
}

CHttpExchange::CHttpExchange(int timeoutSeconds, const Idle& idle)
    : m_deadline(Clock::now() + std::chrono::seconds(timeoutSeconds)),
      m_lastIdle(Clock::now()),
      m_idle(idle),
      m_fd(-1),
      m_status(0)
{
}

CHttpExchange::~CHttpExchange()
{
    Close();
}

void CHttpExchange::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool CHttpExchange::KeepWindowServed()
{
    const Clock::time_point now = Clock::now();
    // Calls the idle callback at most once per slice; with no callback, only the deadline ends the
    // exchange.
    if (now - m_lastIdle < kSlice)
        return true;
    m_lastIdle = now;
    return !m_idle || m_idle();
}

CHttpExchange::Outcome CHttpExchange::WaitFor(short events)
{
    pollfd watched{m_fd, events, 0};
    for (;;)
    {
        if (!KeepWindowServed())
            return Stopped;
        const Clock::time_point now = Clock::now();
        if (now >= m_deadline)
            return TimedOut;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - now);
        // The +1 keeps a remainder under a millisecond, which truncates to 0, from turning poll
        // into a busy loop.
        const int ready = poll(&watched, 1, static_cast<int>(std::min(left, kSlice).count()) + 1);
        if (ready > 0)
            return Done;  // an error or hang-up shows in the next read or write
        // A poll timeout or EINTR loops back to serve the window and check the deadline again.
        if (ready < 0 && errno != EINTR)
            return Failed;
    }
}

CHttpExchange::Outcome CHttpExchange::ConnectTo(const addrinfo& address)
{
    m_fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (m_fd < 0)
        return Failed;
    if (connect(m_fd, address.ai_addr, address.ai_addrlen) == 0)
        return Done;
    if (errno != EINPROGRESS)
        return Failed;
    const Outcome waited = WaitFor(POLLOUT);
    if (waited != Done)
        return waited;
    int error = 0;
    socklen_t length = sizeof error;
    return getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? Done : Failed;
}

// Name resolution itself cannot be bounded without a thread; a numeric address takes no time.
CHttpExchange::Outcome CHttpExchange::Connect(const std::string& host, unsigned short port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return Failed;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    Outcome outcome = Failed;
    // Only a plain failure moves on to the next address; a timeout or a stop ends the attempts,
    // since the deadline is shared.
    for (const addrinfo* address = found; address && outcome == Failed; address = address->ai_next)
    {
        outcome = ConnectTo(*address);
        if (outcome != Done)
            Close();
    }
    return outcome;
}

CHttpExchange::Outcome CHttpExchange::SendAll(const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();)
    {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of SIGPIPE.
        const ssize_t written = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written > 0)
            sent += static_cast<size_t>(written);
        else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            const Outcome waited = WaitFor(POLLOUT);
            if (waited != Done)
                return waited;
        }
        else if (!(written < 0 && errno == EINTR))
            return Failed;
    }
    return Done;
}

CHttpExchange::Outcome CHttpExchange::Receive(char* data, size_t size, size_t& got)
{
    got = 0;
    for (;;)
    {
        // Checked before every recv, so data already waiting is not read once the deadline has
        // passed.
        if (!KeepWindowServed())
            return Stopped;
        if (Clock::now() >= m_deadline)
            return TimedOut;
        const ssize_t received = recv(m_fd, data, size, 0);
        if (received >= 0)
        {
            // A count of 0 means that the peer closed the connection.
            got = static_cast<size_t>(received);
            return Done;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
        {
            const Outcome waited = WaitFor(POLLIN);
            if (waited != Done)
                return waited;
        }
        else if (errno != EINTR)
            return Failed;
    }
}

CHttpExchange::Outcome CHttpExchange::ReadHead()
{
    std::string bytes;
    char chunk[4096];
    size_t end = std::string::npos;
    while (end == std::string::npos)
    {
        // Checked before each read, so a head may grow by up to one chunk past 64 KiB before it is
        // refused.
        if (bytes.size() > kMaxHeadBytes)
            return Failed;
        size_t got = 0;
        const Outcome received = Receive(chunk, sizeof chunk, got);
        if (received != Done)
            return received;
        if (got == 0)
            return Failed;  // closed before the head ended
        // The empty line may begin in the bytes before this piece.
        const size_t from = bytes.size() < 2 ? 0 : bytes.size() - 2;
        bytes.append(chunk, got);
        end = HeadEnd(bytes, from);
    }
    // Bytes after the head already belong to the body.
    m_pending = bytes.substr(end);
    return ParseHead(bytes.substr(0, end)) ? Done : Failed;
}

bool CHttpExchange::ParseHead(const std::string& head)
{
    size_t start = 0;
    for (size_t end = head.find('\n'); end != std::string::npos; start = end + 1, end = head.find('\n', start))
    {
        std::string line = head.substr(start, end - start);
        // Bare LF endings are accepted, and the blank last line of the head adds no header.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (start == 0)
        {
            m_status = StatusOf(line);
            continue;
        }
        const size_t colon = line.find(':');
        // Lines without a colon, with an empty name or starting with whitespace (continuations)
        // are ignored; names are lowered for case-insensitive lookup.
        if (colon != std::string::npos && colon > 0 && line[0] != ' ' && line[0] != '\t')
            m_headers.emplace_back(Lower(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return m_status != 0;
}

CHttpExchange::Outcome CHttpExchange::Request(const std::string& host, unsigned short port,
                                              const std::string& path)
{
    const Outcome connected = Connect(host, port);
    if (connected != Done)
        return connected;
    // An IPv6 literal contains colons, so it is bracketed in the Host header; the port is added
    // unless it is 80.
    const std::string hostName = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const std::string request = "GET " + EncodedPath(path) + " HTTP/1.0\r\nHost: " + hostName +
                                (port != 80 ? ":" + std::to_string(port) : std::string()) +
                                "\r\nContent-type: text/html; charset=utf-8\r\n\r\n";
    const Outcome sent = SendAll(request);
    // The head is read only after the whole request has been sent.
    return sent == Done ? ReadHead() : sent;
}

std::vector<std::string> CHttpExchange::HeaderValues(const std::string& name) const
{
    std::vector<std::string> values;
    const std::string wanted = Lower(name);
    // Every header with that name is returned, in the order it was received.
    for (const auto& [headerName, value] : m_headers)
        if (headerName == wanted)
            values.push_back(value);
    return values;
}

CHttpExchange::Outcome CHttpExchange::ReadBody(char* data, size_t size, size_t& got)
{
    if (m_pending.empty())
        return Receive(data, size, got);
    // got holds the copied bytes even when the deadline has passed and TimedOut is returned.
    got = std::min(size, m_pending.size());
    std::memcpy(data, m_pending.data(), got);
    m_pending.erase(0, got);
    return Clock::now() >= m_deadline ? TimedOut : Done;
}
