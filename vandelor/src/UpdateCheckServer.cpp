/*
 * Fetches one file from the update folder of an HTTP server named in the settings, over a plain
 * socket. Fetch builds an HTTP/1.0 GET with Connection: close, then runs Connect, Send, ReadHead,
 * ReadHeaders and ReadBody in that order. Each step waits no longer than what one shared Deadline
 * has left of the configured timeout. Bytes read past the blank line stay in the same buffer and
 * become the start of the body. Only a 200 answer without a transfer encoding, and with consistent
 * Content-Length headers, is read.
 */
#include "UpdateCheckServer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <wx/confbase.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/socket.h>
#include <wx/stopwatch.h>
#include <wx/thread.h>

namespace
{
const char* const kUpdateFolder = "/Updates/";
// A status line and headers longer than this are no update server's answer.
const size_t kMaxHeadBytes = 16 * 1024;

// The time left of one exchange, counted from its start.
struct Deadline
{
    // A 10-second timeout gives a limitMs of 10000; LeftMs never goes below zero, so callers test
    // left <= 0.
    explicit Deadline(int seconds) : limitMs(seconds * 1000L) {}
    long LeftMs() const { return std::max(0L, limitMs - watch.Time()); }

    long limitMs;
    wxStopWatch watch;
};

enum Received
{
    DATA,
    CLOSED,
    BROKEN  // a failed connection or the time is over
};

// In the main thread with a running event loop the waits let the windows
// answer; elsewhere they block.
wxSocketFlags SocketFlags()
{
    return wxIsMainThread() && wxEventLoopBase::GetActive() ? wxSOCKET_NONE : wxSOCKET_BLOCK;
}

bool Connect(wxSocketClient& socket, const wxString& host, unsigned short port, const Deadline& deadline)
{
    wxIPV4address address;
    if (!address.Hostname(host) || !address.Service(port))
        return false;
    // Connect without waiting returns true only when already connected; otherwise WaitOnConnect
    // waits up to the milliseconds left, and IsConnected tells success from failure.
    if (socket.Connect(address, false))
        return true;
    const long left = deadline.LeftMs();
    return left > 0 && socket.WaitOnConnect(0, left) && socket.IsConnected();
}

bool Send(wxSocketClient& socket, const std::string& request, const Deadline& deadline)
{
    // Write may send only part of the request; LastCount says how much went, and a zero count ends
    // the send as failed rather than looping until the deadline.
    for (size_t sent = 0; sent < request.size();)
    {
        const long left = deadline.LeftMs();
        if (left <= 0 || !socket.WaitForWrite(0, left))
            return false;
        socket.Write(request.data() + sent, request.size() - sent);
        if (socket.LastCount() == 0)
            return false;
        sent += socket.LastCount();
    }
    return true;
}

// Waits, no longer than the exchange has left, for more of the answer.
Received ReadMore(wxSocketClient& socket, std::string& bytes, const Deadline& deadline)
{
    const long left = deadline.LeftMs();
    if (left <= 0 || !socket.WaitForRead(0, left))
        return BROKEN;
    // One read takes at most 64 KiB. A zero count counts as a close only when the socket reports
    // itself closed; otherwise the read failed.
    char chunk[65536];
    socket.Read(chunk, sizeof chunk);
    const size_t got = socket.LastCount();
    if (got == 0)
        return socket.IsClosed() ? CLOSED : BROKEN;
    bytes.append(chunk, got);
    return DATA;
}

// Reads until the blank line after the headers; headEnd is where the body starts.
bool ReadHead(wxSocketClient& socket, const Deadline& deadline, std::string& bytes, size_t& headEnd)
{
    for (;;)
    {
        // Both blank-line forms are tried each round, so a server ending its header lines with
        // bare LF is read too; a blank line found at or beyond kMaxHeadBytes does not count.
        for (const char* blankLine : {"\r\n\r\n", "\n\n"})
        {
            const size_t at = bytes.find(blankLine);
            if (at != std::string::npos && at < kMaxHeadBytes)
            {
                headEnd = at + strlen(blankLine);
                return true;
            }
        }
        // The search runs again over the whole buffer after each read, so a blank line split
        // across two reads is still found.
        if (bytes.size() > kMaxHeadBytes || ReadMore(socket, bytes, deadline) != DATA)
            return false;
    }
}

bool EqualsNoCase(const std::string& text, const char* name)
{
    return wxString::FromUTF8(text).IsSameAs(name, false);
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "HTTP/1.x 200" and the reason, if any.
bool IsOkStatus(const std::string& line)
{
    // The code must follow the first space and be exactly 200: "HTTP/1.1 200 OK" and "HTTP/1.0
    // 200" pass, while "HTTP/1.1 2000" fails because its fourth character after the space is
    // neither a space nor CR.
    const size_t space = line.find(' ');
    return line.compare(0, 5, "HTTP/") == 0 && space != std::string::npos &&
           line.compare(space + 1, 3, "200") == 0 &&
           (line.size() == space + 4 || line[space + 4] == ' ' || line[space + 4] == '\r');
}

// A 200 answer whose body can be read as it comes; length is -1 when the
// server did not announce one and ends the body by closing.
bool ReadHeaders(const std::string& head, long long& length)
{
    length = -1;
    size_t lineStart = head.find('\n');
    if (!IsOkStatus(head.substr(0, lineStart)))
        return false;
    while (lineStart != std::string::npos && lineStart + 1 < head.size())
    {
        const size_t lineEnd = head.find('\n', lineStart + 1);
        const std::string line = head.substr(lineStart + 1, lineEnd - lineStart - 1);
        lineStart = lineEnd;
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = Trimmed(line.substr(0, colon));
        const std::string value = Trimmed(line.substr(colon + 1));
        // Asked as HTTP/1.0, a server must not send pieces; none is read as such.
        if (EqualsNoCase(name, "transfer-encoding"))
            return false;
        if (!EqualsNoCase(name, "content-length"))
            continue;
        // At most 15 digits keeps the value below 10^15, so stoll cannot overflow; a sign, an
        // inner space or an empty value refuses the answer.
        if (value.empty() || value.size() > 15 || value.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const long long announced = std::stoll(value);
        if (length >= 0 && length != announced)
            return false;
        length = announced;
    }
    return true;
}

// The body after what came with the headers: to the announced length, else
// to the end of the connection.
CUpdateCheckServer::Answer ReadBody(wxSocketClient& socket, const Deadline& deadline, long long length,
                                    size_t maxBytes, std::string& bytes)
{
    // An announced length over maxBytes is refused before any more is read.
    if (length > static_cast<long long>(maxBytes))
        return CUpdateCheckServer::TOO_LARGE;
    for (;;)
    {
        if (length >= 0 && bytes.size() >= static_cast<size_t>(length))
        {
            bytes.resize(static_cast<size_t>(length));
            return CUpdateCheckServer::FETCHED;
        }
        // Without an announced length, the buffer can exceed maxBytes by up to one chunk before
        // TOO_LARGE is returned.
        if (bytes.size() > maxBytes)
            return CUpdateCheckServer::TOO_LARGE;
        const Received received = ReadMore(socket, bytes, deadline);
        // A close ends the body only when no length was announced; a close before the announced
        // length arrives is a failed fetch.
        if (received == CLOSED && length < 0)
            return CUpdateCheckServer::FETCHED;
        if (received != DATA)
            return CUpdateCheckServer::NOT_FETCHED;
    }
}
}

CUpdateCheckServer::CUpdateCheckServer(const wxConfigBase* settings)
    : m_host(kDefaultHost), m_port(80), m_timeoutSeconds(kDefaultTimeoutSeconds)
{
    if (!settings)
        return;
    const wxString server = settings->Read("/Update/Server", kDefaultHost).Strip(wxString::both);
    unsigned long port = 0;
    // "host:8080" gives host "host" and port 8080; a value with a colon but no port in 1..65535
    // keeps the default host and port.
    if (server.Contains(":") && server.AfterLast(':').ToULong(&port) && port > 0 && port < 65536)
    {
        m_host = server.BeforeLast(':');
        m_port = static_cast<unsigned short>(port);
    }
    else if (!server.empty() && !server.Contains(":"))
        m_host = server;
    long timeout = 0;
    if (settings->Read("/Update/Timeout", &timeout) && timeout > 0)
        m_timeoutSeconds = static_cast<int>(timeout);
}

wxString CUpdateCheckServer::FolderUrl() const
{
    wxString url = "http://" + m_host;
    if (m_port != 80)
        url << ":" << m_port;
    return url + kUpdateFolder;
}

CUpdateCheckServer::Answer CUpdateCheckServer::Fetch(const wxString& fileName, size_t maxBytes,
                                                     wxMemoryBuffer& body) const
{
    // body is emptied first, so any answer but FETCHED leaves it empty.
    body.SetDataLen(0);
    wxLogNull quiet;
    const Deadline deadline(m_timeoutSeconds);
    wxSocketClient socket(SocketFlags());
    socket.SetTimeout(m_timeoutSeconds);
    const wxString hostField = m_port == 80 ? m_host : m_host + wxString::Format(":%u", m_port);
    // Connection: close lets the server end a body of unknown length by closing, which ReadBody
    // accepts as the end.
    const wxString request = wxString("GET ") + kUpdateFolder + fileName + " HTTP/1.0\r\nHost: " +
                             hostField + "\r\nConnection: close\r\n\r\n";
    std::string bytes;
    size_t headEnd = 0;
    long long length = -1;
    if (!Connect(socket, m_host, m_port, deadline) || !Send(socket, std::string(request.utf8_str()), deadline) ||
        !ReadHead(socket, deadline, bytes, headEnd) || !ReadHeaders(bytes.substr(0, headEnd), length))
        return NOT_FETCHED;
    bytes.erase(0, headEnd);
    const Answer answer = ReadBody(socket, deadline, length, maxBytes, bytes);
    if (answer == FETCHED)
        body.AppendData(bytes.data(), bytes.size());
    return answer;
}
