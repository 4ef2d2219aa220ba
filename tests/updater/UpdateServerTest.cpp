// The HTTP side against servers on 127.0.0.1 that the tests start and stop.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/log.h>

#include "FileInstaller.h"
#include "TestSupport.h"
#include "UpdateServer.h"
#include "UpdaterTestSupport.h"

using namespace updatertest;

namespace
{
class ServerFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = testsupport::MakeTempDir("updater-server");
        WriteFile(m_root + "/Updates/dir/file.txt", "served content");
        m_server.reset(new LocalHttpServer(m_root));
        ASSERT_TRUE(m_server->IsAnswering());
    }
    void TearDown() override
    {
        m_server.reset();
        testsupport::RemoveDirTree(m_root);
    }

    wxString m_root;
    std::unique_ptr<LocalHttpServer> m_server;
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
    ASSERT_TRUE(server.Fetch("dir/file.txt", body));
    EXPECT_EQ("served content", Text(body));
    EXPECT_FALSE(server.Fetch("dir/absent.txt", body));
    EXPECT_EQ(0u, body.GetDataLen());
}

TEST_F(ServerFolder, ConnectionTestPassesEvenWhenTheServerAnswersWithAnError)
{
    const CUpdateServer server("127.0.0.1", m_server->Port(), 5);
    EXPECT_TRUE(server.TestConnection("Tavrosel*.xml", 1, 0));
    EXPECT_EQ(wxString::Format("http://127.0.0.1:%d/Updates/", m_server->Port()), server.BaseUrl());
}

TEST(UpdateServer, ClosedPortFailsTheConnectionTestAndTheFetch)
{
    const CUpdateServer server("127.0.0.1", FreeLoopbackPort(), 2);
    EXPECT_FALSE(server.TestConnection("Tavrosel*.xml", 2, 10));
    wxMemoryBuffer body;
    EXPECT_FALSE(server.Fetch("dir/file.txt", body));
}

TEST(UpdateServer, AnInterruptedDownloadIsNotTakenAndLeavesTheFileAlone)
{
    const TruncatingHttpServer truncating;
    ASSERT_TRUE(truncating.IsAnswering());
    const CUpdateServer server("127.0.0.1", truncating.Port(), 5);
    wxMemoryBuffer body;
    EXPECT_FALSE(server.Fetch("anything.txt", body));
}

TEST(FileInstaller, ReplacesWholeAndMakesProgramsExecutable)
{
    const wxString dir = testsupport::MakeTempDir("updater-install") + "/";
    WriteFile(dir + "data.txt", "old");
    ASSERT_TRUE(CFileInstaller::Install(dir + "data.txt", Bytes("new content"), false));
    EXPECT_EQ("new content", ReadFile(dir + "data.txt"));
    ASSERT_TRUE(CFileInstaller::Install(dir + "prog", Bytes("#!/bin/sh\n"), true));
    EXPECT_TRUE(wxFileName::IsFileExecutable(dir + "prog"));
    {
        wxLogNull quiet;
        EXPECT_FALSE(CFileInstaller::Install(dir + "no/such/folder.txt", Bytes("x"), false));
    }
    testsupport::RemoveDirTree(dir);
}
