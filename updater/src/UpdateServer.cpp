/*
 * Each request builds a fresh CHttpExchange with the server's time-out and idle function and asks
 * for the server folder plus a path. TryConnection only needs an answer. Fetch also needs a 200
 * status and one consistent Content-Length with no Transfer-Encoding. It compares that length with
 * the caller's limit before reading, then passes exactly that many body bytes to a receiver in 64
 * KiB pieces. The buffer overload collects those pieces in memory and leaves the buffer empty
 * unless the whole body arrived.
 */
#include "UpdateServer.h"

#include <algorithm>
#include <limits>

#include "HttpExchange.h"
#include "UpdaterFiles.h"

namespace
{
// Callers pass only outcomes other than Done, so any outcome besides a time-out or a stop means
// Failed.
CUpdateServer::Result ResultOf(CHttpExchange::Outcome outcome)
{
    switch (outcome)
    {
    case CHttpExchange::TimedOut: return CUpdateServer::TimedOut;
    case CHttpExchange::Stopped: return CUpdateServer::Stopped;
    default: return CUpdateServer::Failed;
    }
}

// The one announced length as a plain number; false when there is none, when
// headers disagree, or when a transfer coding would make the body something else.
bool AnnouncedLength(const CHttpExchange& exchange, wxULongLong_t& length)
{
    const std::vector<std::string> values = exchange.HeaderValues("Content-Length");
    if (values.empty() || !exchange.HeaderValues("Transfer-Encoding").empty())
        return false;
    for (const std::string& value : values)
        if (value != values.front() || value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
            return false;
    const wxULongLong_t largest = std::numeric_limits<wxULongLong_t>::max();
    length = 0;
    for (const char digit : values.front())
    {
        const wxULongLong_t value = static_cast<wxULongLong_t>(digit - '0');
        // (largest - value) / 10 is the biggest length that can still take another digit without
        // overflowing, so a length too big for wxULongLong_t is refused instead of wrapping
        // around.
        if (length > (largest - value) / 10)
            return false;
        length = length * 10 + value;
    }
    return true;
}

CUpdateServer::Result ReadExactly(CHttpExchange& exchange, wxULongLong_t length,
                                  const CUpdateServer::Receiver& receive)
{
    char chunk[65536];
    while (length > 0)
    {
        size_t got = 0;
        const CHttpExchange::Outcome read =
            exchange.ReadBody(chunk, static_cast<size_t>(std::min<wxULongLong_t>(sizeof chunk, length)), got);
        if (read != CHttpExchange::Done)
            return ResultOf(read);
        // A read that succeeds with no bytes means the answer ended before its announced length.
        if (got == 0)
            return CUpdateServer::Failed;
        if (!receive(chunk, got))
            return CUpdateServer::NotWritten;
        length -= got;
    }
    return CUpdateServer::Fetched;
}
}

CUpdateServer::CUpdateServer(const wxString& host, unsigned short port, int timeoutSeconds, const Idle& idle)
    : m_host(host), m_port(port), m_timeoutSeconds(timeoutSeconds), m_idle(idle)
{
}

wxString CUpdateServer::BaseUrl() const
{
    wxString url = "http://" + m_host;
    if (m_port != 80)
        url << ":" << m_port;
    return url + updaterfiles::kServerFolder;
}

CHttpExchange::Outcome CUpdateServer::Ask(CHttpExchange& exchange, const wxString& path) const
{
    // The request target is the server folder followed by path, sent as UTF-8.
    return exchange.Request(std::string(m_host.utf8_str()), m_port,
                            std::string((updaterfiles::kServerFolder + path).utf8_str()));
}

bool CUpdateServer::TryConnection(const wxString& path) const
{
    CHttpExchange exchange(m_timeoutSeconds, m_idle);
    // Any answer counts, an error status included: the server was reached.
    return Ask(exchange, path) == CHttpExchange::Done;
}

CUpdateServer::Result CUpdateServer::Fetch(const wxString& source, wxULongLong_t limit,
                                           const Receiver& receive) const
{
    CHttpExchange exchange(m_timeoutSeconds, m_idle);
    const CHttpExchange::Outcome asked = Ask(exchange, source);
    if (asked != CHttpExchange::Done)
        return ResultOf(asked);
    if (exchange.Status() != 200)
        return Failed;
    wxULongLong_t length = 0;
    if (!AnnouncedLength(exchange, length))
        return NoLength;
    // The limit is checked before any body byte is read, so an oversized file is refused without
    // downloading it.
    if (length > limit)
        return TooLarge;
    return ReadExactly(exchange, length, receive);
}

CUpdateServer::Result CUpdateServer::Fetch(const wxString& source, wxULongLong_t limit,
                                           wxMemoryBuffer& body) const
{
    // Emptied first, so a failed fetch and a successful one both start from an empty buffer.
    body.SetDataLen(0);
    const Result result = Fetch(source, limit, [&](const void* data, size_t size) {
        // Grown by halves at least: grown by each piece, a large body is copied over and over.
        if (body.GetDataLen() + size > body.GetBufSize())
            body.SetBufSize(std::max(body.GetBufSize() + body.GetBufSize() / 2, body.GetDataLen() + size));
        body.AppendData(data, size);
        return true;
    });
    if (result != Fetched)
        body.SetDataLen(0);
    return result;
}
