// The HTTP side against servers on 127.0.0.1 that the tests start and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "FileInstaller.h"
#include "HttpExchange.h"
#include "TestSupport.h"
#include "UpdateServer.h"
#include "UpdaterTestSupport.h"

using namespace updatertest;

namespace
{
// A folder served on 127.0.0.1 by a server of the test's choice.
class ServedFolder : public ::testing::Test
{
protected:
    void SetUp() override { m_root = testsupport::MakeTempDir("updater-server"); }
    void TearDown() override
    {
        m_server.reset();
        testsupport::RemoveDirTree(m_root);
    }
    template <class Server>
    void StartServer()
    {
        m_server.reset(new Server(m_root));
        ASSERT_TRUE(m_server->IsAnswering());
    }

    // head.bin with its head dripped one byte a second, body.bin with its
    // body, and the connection test's answer dripped too.
    void ServeDrippedAnswers()
    {
        WriteBytes(m_root + "/Updates/head.bin.drip", Bytes("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello"));
        WriteBytes(m_root + "/Updates/body.bin.dripbody",
                   Bytes("HTTP/1.0 200 OK\r\nContent-Length: 30\r\n\r\n" + wxString('x', 30)));
        WriteBytes(m_root + "/Updates/Tavrosel*.xml.drip", Bytes("HTTP/1.0 404 Not Found\r\n\r\n"));
        StartServer<HostileHttpServer>();
    }

    wxString m_root;
    std::unique_ptr<LoopbackServer> m_server;
};

const wxString kSpacedName = wxString::FromUTF8("with space \xc3\xa4.txt");

class ServerFolder : public ServedFolder
{
protected:
    void SetUp() override
    {
        ServedFolder::SetUp();
        WriteFile(m_root + "/Updates/dir/file.txt", "served content");
        WriteFile(m_root + "/Updates/dir/" + kSpacedName, "spaced content");
        StartServer<LocalHttpServer>();
    }
};

wxString Text(const wxMemoryBuffer& body)
{
    return wxString::FromUTF8(static_cast<const char*>(body.GetData()), body.GetDataLen());
}
}

TEST_F(ServerFolder, FetchesWholeFilesAndRefusesMissingOnes)
{
    const CUpdateServer server("127.0.0.1", m_server->Port(), 5);
    wxMemoryBuffer body;
    ASSERT_EQ(CUpdateServer::Fetched, server.Fetch("dir/file.txt", 1000, body));
    EXPECT_EQ("served content", Text(body));
    EXPECT_EQ(CUpdateServer::Failed, server.Fetch("dir/absent.txt", 1000, body));
    EXPECT_EQ(0u, body.GetDataLen());
    // A name with a space and a letter beyond ASCII reaches the server as the same name.
    ASSERT_EQ(CUpdateServer::Fetched, server.Fetch(wxString("dir/") + kSpacedName, 1000, body));
    EXPECT_EQ("spaced content", Text(body));
}

TEST_F(ServerFolder, ABodyOfTheLimitIsTakenOneByteMoreIsRefused)
{
    const CUpdateServer server("127.0.0.1", m_server->Port(), 5);
    const wxULongLong_t length = wxString("served content").length();
    wxMemoryBuffer body;
    ASSERT_EQ(CUpdateServer::Fetched, server.Fetch("dir/file.txt", length, body));
    EXPECT_EQ("served content", Text(body));
    EXPECT_EQ(CUpdateServer::TooLarge, server.Fetch("dir/file.txt", length - 1, body));
    EXPECT_EQ(0u, body.GetDataLen());
}

TEST_F(ServerFolder, ConnectionTestPassesEvenWhenTheServerAnswersWithAnError)
{
    const CUpdateServer server("127.0.0.1", m_server->Port(), 5);
    EXPECT_TRUE(server.TryConnection("Tavrosel*.xml"));
    EXPECT_EQ(wxString::Format("http://127.0.0.1:%d/Updates/", m_server->Port()), server.BaseUrl());
}

TEST(UpdateServer, ClosedPortFailsTheConnectionTestAndTheFetch)
{
    const CUpdateServer server("127.0.0.1", FreeLoopbackPort(), 2);
    EXPECT_FALSE(server.TryConnection("Tavrosel*.xml"));
    wxMemoryBuffer body;
    EXPECT_EQ(CUpdateServer::Failed, server.Fetch("dir/file.txt", 1000, body));
}

TEST(UpdateServer, AnInterruptedDownloadIsNotTakenAndLeavesTheFileAlone)
{
    const TruncatingHttpServer truncating;
    ASSERT_TRUE(truncating.IsAnswering());
    const CUpdateServer server("127.0.0.1", truncating.Port(), 5);
    wxMemoryBuffer body;
    EXPECT_EQ(CUpdateServer::Failed, server.Fetch("anything.txt", 10000, body));
    EXPECT_EQ(0u, body.GetDataLen());
}

// The time-out bounds the whole exchange: a head or a body dripped one byte a
// second ends there, and the idle function runs while the exchange waits.
TEST_F(ServedFolder, ADrippingServerEndsEachExchangeAtTheTimeout)
{
    ServeDrippedAnswers();
    int idleCalls = 0;
    const CUpdateServer server("127.0.0.1", m_server->Port(), 1, [&] {
        ++idleCalls;
        return true;
    });
    // Each exchange of 1 s ends far below the built-in minute and below the
    // 26 s or more that each drip takes in full; a lost time-out stops the test early.
    const long kBoundMs = 20000;
    wxMemoryBuffer body;
    wxStopWatch exchange;
    EXPECT_EQ(CUpdateServer::TimedOut, server.Fetch("head.bin", 1000, body));
    ASSERT_LT(exchange.Time(), kBoundMs) << "head";
    exchange.Start();
    EXPECT_EQ(CUpdateServer::TimedOut, server.Fetch("body.bin", 1000, body));
    ASSERT_LT(exchange.Time(), kBoundMs) << "body";
    EXPECT_EQ(0u, body.GetDataLen());
    exchange.Start();
    EXPECT_FALSE(server.TryConnection("Tavrosel*.xml"));
    EXPECT_LT(exchange.Time(), kBoundMs) << "connection test";
    EXPECT_GT(idleCalls, 3);
}

// An idle function that asks to stop ends the exchange at its next wait, long
// before the time-out: the head, the body and the connection test alike.
TEST_F(ServedFolder, AnIdleFunctionAskingToStopEndsEachExchangeAtOnce)
{
    ServeDrippedAnswers();
    int idleCalls = 0;
    const CUpdateServer server("127.0.0.1", m_server->Port(), 3600, [&] { return ++idleCalls < 3; });
    // Far above three slices of the exchange's wait, far below the drips' 26 s and more.
    const long kBoundMs = 10000;
    wxMemoryBuffer body;
    for (const char* source : {"head.bin", "body.bin"})
    {
        idleCalls = 0;
        const wxStopWatch exchange;
        EXPECT_EQ(CUpdateServer::Stopped, server.Fetch(source, 1000, body)) << source;
        EXPECT_LT(exchange.Time(), kBoundMs) << source;
        EXPECT_EQ(3, idleCalls) << source;
        EXPECT_EQ(0u, body.GetDataLen()) << source;
    }
    idleCalls = 0;
    const wxStopWatch exchange;
    EXPECT_FALSE(server.TryConnection("Tavrosel*.xml"));
    EXPECT_LT(exchange.Time(), kBoundMs) << "connection test";
    EXPECT_EQ(3, idleCalls);
}

// The deadline bounds the body too when its bytes came with the head and
// need no wait on the socket.
TEST_F(ServedFolder, ABodyThatCameWithTheHeadIsNotReadPastTheDeadline)
{
    WriteBytes(m_root + "/Updates/file.bin.raw", Bytes("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello"));
    StartServer<HostileHttpServer>();
    const wxStopWatch started;
    CHttpExchange exchange(1, CHttpExchange::Idle());
    ASSERT_EQ(CHttpExchange::Done, exchange.Request("127.0.0.1", m_server->Port(), "/Updates/file.bin"));
    // The whole answer arrived at once; the exchange's one second passes before its body is taken.
    wxMilliSleep(std::max(0L, 1200 - started.Time()));
    char body[16];
    size_t got = 0;
    EXPECT_EQ(CHttpExchange::TimedOut, exchange.ReadBody(body, sizeof body, got));
}

namespace
{
// An answer sent in pieces, split where '|' stands, and whose head's end
// arrives in more than one read.
struct PiecesCase
{
    const char* name;
    const char* answer;
};

void PrintTo(const PiecesCase& c, std::ostream* out)
{
    *out << c.name;
}

class SplitHead : public ServedFolder, public ::testing::WithParamInterface<PiecesCase>
{
};

// Every byte of the head in a piece of its own.
std::string BytewiseHead(const std::string& head)
{
    std::string pieces;
    for (const char c : head)
        pieces += std::string(1, c) + "|";
    return pieces;
}
}

TEST_P(SplitHead, IsReadWhole)
{
    std::string answer = GetParam().answer;
    if (answer.empty())
        answer = BytewiseHead("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n") + "hello";
    std::replace(answer.begin(), answer.end(), '|', '\x01');
    wxMemoryBuffer bytes;
    bytes.AppendData(answer.data(), answer.size());
    WriteBytes(m_root + "/Updates/file.bin.pieces", bytes);
    StartServer<HostileHttpServer>();
    const CUpdateServer server("127.0.0.1", m_server->Port(), 30);
    wxMemoryBuffer body;
    EXPECT_EQ(CUpdateServer::Fetched, server.Fetch("file.bin", 1000, body));
    EXPECT_EQ("hello", Text(body));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, SplitHead,
    ::testing::Values(PiecesCase{"OneByteAtATime", ""},
                      PiecesCase{"BeforeTheLastLineFeed", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r|\nhello"},
                      PiecesCase{"BetweenTheTwoLineEnds", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n|\r\nhello"},
                      PiecesCase{"AfterTheFirstCarriageReturn", "HTTP/1.0 200 OK\r\nContent-Length: 5\r|\n\r\nhello"},
                      PiecesCase{"BetweenBareLineFeeds", "HTTP/1.0 200 OK\nContent-Length: 5\n|\nhello"}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

namespace
{
// One answer of a hostile server and what the download makes of it.
struct AnswerCase
{
    const char* name;
    const char* extension;  // ".raw" answers as written, ".endless" sends the head and then bytes for ever
    std::string answer;
    CUpdateServer::Result result;
    const char* body;
};

const wxULongLong_t kLimit = 1000000;

class HostileAnswers : public ServedFolder, public ::testing::WithParamInterface<AnswerCase>
{
protected:
    void SetUp() override
    {
        ServedFolder::SetUp();
        const AnswerCase& c = GetParam();
        wxMemoryBuffer answer;
        answer.AppendData(c.answer.data(), c.answer.size());
        WriteBytes(m_root + "/Updates/file.bin" + c.extension, answer);
        StartServer<HostileHttpServer>();
    }
};
}

// Nothing but a complete 200 answer of announced length within the limit is
// taken, and no more than that length is ever read.
TEST_P(HostileAnswers, OnlyACompleteAnnouncedAnswerIsTaken)
{
    const AnswerCase& c = GetParam();
    const CUpdateServer server("127.0.0.1", m_server->Port(), 5);
    wxULongLong_t received = 0;
    wxMemoryBuffer body;
    const CUpdateServer::Result result = server.Fetch("file.bin", kLimit, [&](const void* data, size_t size) {
        received += size;
        body.AppendData(data, size);
        return received <= kLimit;
    });
    EXPECT_EQ(c.result, result);
    EXPECT_LE(received, kLimit);
    if (c.result == CUpdateServer::Fetched)
    {
        EXPECT_EQ(c.body, Text(body));
    }
    else if (c.result != CUpdateServer::Failed)
    {
        EXPECT_EQ(0u, received);  // refused before a byte was read
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostileAnswers,
    ::testing::Values(
        AnswerCase{"Ok", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", CUpdateServer::Fetched,
                   "hello"},
        AnswerCase{"ReadingStopsAtTheLength", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA",
                   CUpdateServer::Fetched, "hello"},
        AnswerCase{"NoContent", ".raw", "HTTP/1.0 204 No Content\r\nContent-Length: 5\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"Informational", ".raw",
                   "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"Moved", ".raw",
                   "HTTP/1.0 301 Moved Permanently\r\nLocation: /x\r\nContent-Length: 5\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"Found", ".raw", "HTTP/1.0 302 Found\r\nLocation: /x\r\nContent-Length: 5\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"NotModified", ".raw", "HTTP/1.0 304 Not Modified\r\nContent-Length: 5\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"NoLength", ".raw", "HTTP/1.0 200 OK\r\n\r\nhello", CUpdateServer::NoLength, ""},
        AnswerCase{"NegativeLength", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\nhello",
                   CUpdateServer::NoLength, ""},
        AnswerCase{"GarbageLength", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: 5x\r\n\r\nhello",
                   CUpdateServer::NoLength, ""},
        AnswerCase{"HugeLength", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: 1000000000000\r\n\r\nhello",
                   CUpdateServer::TooLarge, ""},
        AnswerCase{"LengthBeyondEveryInteger", ".raw",
                   "HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nhello",
                   CUpdateServer::NoLength, ""},
        AnswerCase{"EndlessWithHugeLength", ".endless",
                   "HTTP/1.0 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", CUpdateServer::TooLarge, ""},
        AnswerCase{"EndlessWithoutLength", ".endless", "HTTP/1.0 200 OK\r\n\r\n", CUpdateServer::NoLength, ""},
        AnswerCase{"EndlessPastItsLength", ".endless", "HTTP/1.0 200 OK\r\nContent-Length: 7\r\n\r\n",
                   CUpdateServer::Fetched, "xxxxxxx"},
        AnswerCase{"ShortOfItsLength", ".raw", "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhello",
                   CUpdateServer::Failed, ""},
        AnswerCase{"BareLineEnds", ".raw", "HTTP/1.0 200 OK\nContent-Length: 5\n\nhello", CUpdateServer::Fetched,
                   "hello"},
        AnswerCase{"LengthInOtherLetterCase", ".raw", "HTTP/1.0 200 OK\r\ncontent-LENGTH:5\r\n\r\nhello",
                   CUpdateServer::Fetched, "hello"},
        AnswerCase{"TwoLengthsThatDisagree", ".raw",
                   "HTTP/1.0 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nhello",
                   CUpdateServer::NoLength, ""},
        AnswerCase{"ChunkedDespiteItsLength", ".raw",
                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 10\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
                   CUpdateServer::NoLength, ""},
        AnswerCase{"NoHttpAnswer", ".raw", "hello\r\n\r\n", CUpdateServer::Failed, ""},
        AnswerCase{"EndlessHead", ".endless", "HTTP/1.0 200 OK\r\nX-Filler: ", CUpdateServer::Failed, ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });
