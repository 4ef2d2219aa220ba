#ifndef UPDATER_TESTS_UPDATERTESTSUPPORT_H
#define UPDATER_TESTS_UPDATERTESTSUPPORT_H

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <wx/buffer.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Helpers for the updater's tests: files, a loopback HTTP server, a signing
// key made at test time and the updater's settings file.
namespace updatertest
{
void WriteFile(const wxString& path, const wxString& text);
void WriteBytes(const wxString& path, const wxMemoryBuffer& bytes);
wxString ReadFile(const wxString& path);
wxMemoryBuffer ReadBytes(const wxString& path);
void SetModified(const wxString& path, const wxDateTime& when);
// Modification times in whole seconds since the epoch, 64 bits wide; -1 when the file is missing.
long long ModifiedSeconds(const wxString& path);
bool SetModifiedSeconds(const wxString& path, long long seconds);
long long SecondsOf(const wxDateTime& date);
void MakeExecutable(const wxString& path);
wxMemoryBuffer Bytes(const wxString& text);

// An update list or local list file: root "Update", one element per entry.
struct ListEntry
{
    wxString source;
    wxString target;
    wxString date;
};
void WriteList(const wxString& path, const wxString& element, const std::initializer_list<ListEntry>& entries);
// An update list of exactly the given size: the one File entry, then blank lines.
std::string ListOfSize(size_t bytes, const ListEntry& entry);

// Polls condition() without touching the event loop (for tests without an
// application object) until it holds or timeoutMs passes. As with WaitFor, a
// condition first seen to hold past the deadline counts as not met.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

// A TCP port on 127.0.0.1 that nothing listens on right now.
unsigned short FreeLoopbackPort();

// A python3 server on 127.0.0.1 at a free port, stopped with the object.
class LoopbackServer
{
public:
    ~LoopbackServer();
    bool IsAnswering() const;
    unsigned short Port() const { return m_port; }

protected:
    LoopbackServer();
    // Starts python3 with the arguments made for a reserved free port and
    // waits until the port answers; a server that could not bind is started
    // again on a new port.
    void Start(const std::function<std::vector<std::string>(unsigned short port)>& arguments);

private:
    pid_t m_pid;
    unsigned short m_port;
};

// python3's http.server serving a folder.
class LocalHttpServer : public LoopbackServer
{
public:
    explicit LocalHttpServer(const wxString& folder);
};

// A server that promises more bytes than it sends, then hangs up.
class TruncatingHttpServer : public LoopbackServer
{
public:
    TruncatingHttpServer();
};

// A hostile server for a folder: a request for P is answered with the bytes of
// P.raw when that file exists (status line, headers and body as they are), with
// the head in P.endless followed by an endless body when that exists, with the
// pieces of P.pieces (split at each byte 0x01) 30 ms apart, with the bytes of
// P.drip one a second, with the head in P.dripbody at once and its
// body one byte a second, else with P itself as a 200 answer with its length,
// or 404. Given a request log, it appends each request's path to that file
// as the request comes, one line each.
class HostileHttpServer : public LoopbackServer
{
public:
    explicit HostileHttpServer(const wxString& folder, const wxString& requestLog = wxString());
};

// An Ed25519 key pair made for the test run. A signature is Ed25519ph over
// "Vandelor update signature 1\n" + target + "\n" + date + "\n" + content.
class SigningKey
{
public:
    SigningKey();
    wxString PublicKeyHex() const;
    wxString PublicKeyBase64() const;
    wxMemoryBuffer Sign(const wxString& target, const wxString& date, const wxMemoryBuffer& content) const;
    // Writes content to path and its signature to path + ".sig".
    void WriteSigned(const wxString& path, const wxString& target, const wxString& date,
                     const wxMemoryBuffer& content) const;

private:
    unsigned char m_public[32];
    unsigned char m_secret[64];
};

// Every entry of a folder, hidden ones included, sorted.
std::vector<wxString> FolderEntries(const wxString& folder);

// A block device under path, never to be opened: a node of device 0:0, which
// no driver serves (root may make one), else a link to a block device of
// /dev. False when neither can be had.
bool MakeBlockDevice(const wxString& path);

// Stops writes to a folder while it lives: a read-only folder, or, where the
// process may write anyway (root), a file-size limit of 4 KiB for this
// process, with the limit signal ignored so that writes fail instead.
class WriteBarrier
{
public:
    enum Kind
    {
        ReadOnlyFolder,
        FileSizeLimit
    };
    WriteBarrier(const wxString& folder, Kind kind);
    ~WriteBarrier();

private:
    wxString m_folder;
    bool m_limited;
};

// Points $XDG_CONFIG_HOME at a temporary folder holding the updater's settings
// file with the given lines below [settings]; restores it afterwards.
class SettingsFile
{
public:
    explicit SettingsFile(const wxString& lines);
    ~SettingsFile();

private:
    wxString m_folder;
    wxString m_previous;
    bool m_hadPrevious;
};
}

#endif
