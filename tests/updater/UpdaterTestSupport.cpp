/*
 * Helpers for the updater tests. They cover files written with parent folders created,
 * modification times, update lists built from entries or padded to an exact byte size, polling
 * waits, loopback HTTP servers run as python3 child processes, an Ed25519 key from libsodium, and
 * temporary changes to the process. LoopbackServer::Start reserves a port, starts the script on it
 * and waits until it answers or exits, with up to five attempts. Each guard class undoes in its
 * destructor what its constructor changed: a file size limit or a read-only folder, and
 * XDG_CONFIG_HOME.
 */
#include "UpdaterTestSupport.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sodium.h>
#include <sys/socket.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <algorithm>
#include <vector>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "MarkupShapes.h"
#include "TestSupport.h"

namespace updatertest
{
void WriteFile(const wxString& path, const wxString& text)
{
    // The text is written as UTF-8 with no byte order mark.
    WriteBytes(path, Bytes(text));
}

void WriteBytes(const wxString& path, const wxMemoryBuffer& bytes)
{
    // Every missing parent folder is created first, so a path deep inside a new tree works; mode
    // "wb" replaces any existing content.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    file.Write(bytes.GetData(), bytes.GetDataLen());
}

wxString ReadFile(const wxString& path)
{
    const wxMemoryBuffer bytes = ReadBytes(path);
    // wxString::FromUTF8 gives an empty string for bytes that are not valid UTF-8.
    return wxString::FromUTF8(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
}

wxMemoryBuffer ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    // A missing or unreadable file gives an empty buffer, the same as an empty file.
    if (!file.IsOpened())
        return wxMemoryBuffer();
    // Room for the whole file at once: grown a chunk at a time, a large file
    // is copied again for every chunk.
    const wxFileOffset length = file.Length();
    // Length returns a negative value on error, so space is reserved only for a positive length;
    // the data length starts at 0.
    wxMemoryBuffer bytes(length > 0 ? static_cast<size_t>(length) : 0);
    char chunk[4096];
    size_t got;
    // Reading continues until Read returns 0, at end of file or on an error.
    while ((got = file.Read(chunk, sizeof chunk)) > 0)
        bytes.AppendData(chunk, got);
    return bytes;
}

void SetModified(const wxString& path, const wxDateTime& when)
{
    // Access and modification times are both set to when; the creation time is left alone.
    wxFileName(path).SetTimes(&when, &when, nullptr);
}

long long ModifiedSeconds(const wxString& path)
{
    struct stat status;
    // The result is in whole seconds; -1 means stat failed, for example on a missing file.
    return stat(path.fn_str(), &status) == 0 ? static_cast<long long>(status.st_mtim.tv_sec) : -1;
}

bool SetModifiedSeconds(const wxString& path, long long seconds)
{
    // Access and modification times both get these seconds with 0 nanoseconds; flags 0 makes it
    // follow symlinks.
    const struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    return utimensat(AT_FDCWD, path.fn_str(), times, 0) == 0;
}

long long SecondsOf(const wxDateTime& date)
{
    // wxDateTime holds milliseconds since the epoch, and integer division truncates toward zero.
    return date.GetValue().GetValue() / 1000;
}

void MakeExecutable(const wxString& path)
{
    // The whole mode is replaced by owner read, write and execute only.
    wxFileName(path).SetPermissions(wxS_IRUSR | wxS_IWUSR | wxS_IXUSR);
}

wxMemoryBuffer Bytes(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    wxMemoryBuffer bytes;
    // The length leaves out the terminating NUL.
    bytes.AppendData(utf8.data(), utf8.length());
    return bytes;
}

namespace
{
const char* const kListHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Update>\n";
const char* const kListTail = "</Update>\n";

wxString EntryLine(const wxString& element, const ListEntry& entry)
{
    // Values are inserted as given, with no XML escaping.
    return "  <" + element + " source=\"" + entry.source + "\" target=\"" + entry.target + "\" date=\"" +
           entry.date + "\"/>\n";
}
}

void WriteList(const wxString& path, const wxString& element, const std::initializer_list<ListEntry>& entries)
{
    // element is the tag used for every entry line.
    wxString text = kListHead;
    for (const ListEntry& entry : entries)
        text << EntryLine(element, entry);
    text << kListTail;
    WriteFile(path, text);
}

std::string ListOfSize(size_t bytes, const ListEntry& entry)
{
    // The head's size is counted in UTF-8 bytes.
    const std::string head = kListHead + std::string(EntryLine("File", entry).utf8_str());
    // bytes must be at least the head plus the tail; for 1000 bytes with 150 bytes of head and
    // tail, room is 850.
    const size_t room = bytes - head.size() - std::strlen(kListTail);
    const std::string line = std::string(127, ' ') + '\n';
    // Continuing that example, six 128-byte lines take 768 bytes, 82 spaces follow, and the tail
    // makes exactly 1000 bytes.
    return head + markupshapes::Repeated(line, room / line.size()) + std::string(room % line.size(), ' ') +
           kListTail;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition and timeout are passed to PollFor with an empty step between checks.
    return testsupport::PollFor(condition, timeoutMs, [] {});
}

namespace
{
// Binds a socket to a free loopback port with SO_REUSEADDR and returns it; as
// long as it stays open no other socket is handed that port, while a server
// that also sets SO_REUSEADDR (python's http.server does) can still listen on it.
int ReservePort(unsigned short& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, and getsockname reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}
}

unsigned short FreeLoopbackPort()
{
    unsigned short port = 0;
    // The reservation is closed before returning, so another socket may take the port before the
    // caller uses it.
    close(ReservePort(port));
    return port;
}

namespace
{
bool Answers(unsigned short port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Runs python3 with the given arguments, output discarded.
pid_t StartPython(const std::vector<std::string>& arguments)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        // Output goes to /dev/null, and standard input is inherited.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>("python3"));
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // A fixed interpreter path is used rather than a PATH search; 127 is the exit status if
        // execv fails.
        execv("/usr/bin/python3", argv.data());
        _exit(127);
    }
    return pid;
}
}

LoopbackServer::LoopbackServer() : m_pid(-1), m_port(0) {}

void LoopbackServer::Start(const std::function<std::vector<std::string>(unsigned short port)>& arguments)
{
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        // The port stays reserved while python starts, and the script binds with SO_REUSEADDR in
        // spite of it.
        const int reservation = ReservePort(m_port);
        // arguments is called again on each attempt, with that attempt's port.
        m_pid = StartPython(arguments(m_port));
        bool exited = false;
        // The wait ends when the child exits, for example after losing the port, or when the port
        // accepts a connection.
        WaitUntil(
            [&] {
                int status = 0;
                exited = waitpid(m_pid, &status, WNOHANG) == m_pid;
                return exited || IsAnswering();
            },
            60000);  // python starts slowly on a loaded machine
        close(reservation);
        // A server still running after the wait is kept, whether it answers or not.
        if (!exited)
            return;
        // After five exits, m_pid stays -1 and m_port holds the last port tried.
        m_pid = -1;
    }
}

LoopbackServer::~LoopbackServer()
{
    if (m_pid <= 0)
        return;
    // SIGTERM is followed by a blocking wait that reaps the child.
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

bool LoopbackServer::IsAnswering() const
{
    return Answers(m_port);
}

LocalHttpServer::LocalHttpServer(const wxString& folder)
{
    const std::string served(folder.utf8_str());
    Start([&](unsigned short port) {
        return std::vector<std::string>{"-m", "http.server", "--bind", "127.0.0.1", std::to_string(port),
                                        "--directory", served};
    });
}

TruncatingHttpServer::TruncatingHttpServer()
{
    // Each request gets a header promising 1000 bytes of body, only 10 bytes are sent, and the
    // connection is then closed.
    const std::string script =
        "import socket,sys\n"
        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind(('127.0.0.1', int(sys.argv[1]))); s.listen(5)\n"
        "while True:\n"
        "  c,_=s.accept(); c.recv(65536)\n"
        "  c.sendall(b'HTTP/1.0 200 OK\\r\\nContent-Length: 1000\\r\\n\\r\\n' + b'x'*10)\n"
        "  c.close()\n";
    Start([&](unsigned short port) { return std::vector<std::string>{"-c", script, std::to_string(port)}; });
}

HostileHttpServer::HostileHttpServer(const wxString& folder, const wxString& requestLog)
{
    // For each requested path, URL-decoded and appended to requestLog when one is given, a sibling
    // file picks the answer. A .raw file is sent verbatim as the whole response, and a .endless
    // file is sent followed by endless x bytes. A .pieces file is split at 0x01 bytes and sent
    // with 30 ms pauses and Nagle off. A .drip file is sent one byte a second, and a .dripbody
    // file sends its header at once and its body a byte a second. Otherwise the plain file is sent
    // with a Content-Length, or a 404 if it is missing. Each connection runs in its own daemon
    // thread.
    const std::string script =
        "import os,socket,sys,threading,time,urllib.parse\n"
        "root=sys.argv[2]\n"
        "log=sys.argv[3] if len(sys.argv)>3 else ''\n"
        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind(('127.0.0.1', int(sys.argv[1]))); s.listen(16)\n"
        "def read(p):\n"
        "  with open(p,'rb') as f: return f.read()\n"
        "def drip(c, head, rest):\n"
        "  c.sendall(head)\n"
        "  for i in range(len(rest)):\n"
        "    c.sendall(rest[i:i+1]); time.sleep(1)\n"
        "def serve(c):\n"
        "  try:\n"
        "    request=b''\n"
        "    while b'\\r\\n\\r\\n' not in request:\n"
        "      got=c.recv(65536)\n"
        "      if not got: return\n"
        "      request+=got\n"
        "    path=urllib.parse.unquote(request.split(b' ')[1].decode())\n"
        "    if log:\n"
        "      with open(log,'a') as f: f.write(path+'\\n')\n"
        "    local=os.path.join(root, path.lstrip('/'))\n"
        "    if os.path.isfile(local+'.raw'): c.sendall(read(local+'.raw'))\n"
        "    elif os.path.isfile(local+'.endless'):\n"
        "      c.sendall(read(local+'.endless'))\n"
        "      while True: c.sendall(b'x'*65536)\n"
        "    elif os.path.isfile(local+'.pieces'):\n"
        "      c.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)\n"
        "      for piece in read(local+'.pieces').split(b'\\x01'):\n"
        "        c.sendall(piece); time.sleep(0.03)\n"
        "    elif os.path.isfile(local+'.drip'): drip(c, b'', read(local+'.drip'))\n"
        "    elif os.path.isfile(local+'.dripbody'):\n"
        "      answer=read(local+'.dripbody'); end=answer.index(b'\\r\\n\\r\\n')+4\n"
        "      drip(c, answer[:end], answer[end:])\n"
        "    elif os.path.isfile(local):\n"
        "      body=read(local)\n"
        "      c.sendall(b'HTTP/1.0 200 OK\\r\\nContent-Length: %d\\r\\n\\r\\n' % len(body) + body)\n"
        "    else: c.sendall(b'HTTP/1.0 404 Not Found\\r\\nContent-Length: 0\\r\\n\\r\\n')\n"
        "  except OSError: pass\n"
        "  finally: c.close()\n"
        "while True:\n"
        "  c,_=s.accept()\n"
        "  threading.Thread(target=serve, args=(c,), daemon=True).start()\n";
    const std::string served(folder.utf8_str());
    const std::string log(requestLog.utf8_str());
    Start([&](unsigned short port) {
        return std::vector<std::string>{"-c", script, std::to_string(port), served, log};
    });
}

SigningKey::SigningKey()
{
    // The process aborts if libsodium cannot initialise; each key holds a new key pair.
    if (sodium_init() < 0)
        abort();
    crypto_sign_keypair(m_public, m_secret);
}

wxString SigningKey::PublicKeyHex() const
{
    // A 32-byte key needs 64 hex characters plus a NUL.
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, m_public, sizeof m_public);
    return hex;
}

wxString SigningKey::PublicKeyBase64() const
{
    // The macro's size includes room for the terminating NUL.
    char text[sodium_base64_ENCODED_LEN(32, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(text, sizeof text, m_public, sizeof m_public, sodium_base64_VARIANT_ORIGINAL);
    return text;
}

wxMemoryBuffer SigningKey::Sign(const wxString& target, const wxString& date, const wxMemoryBuffer& content) const
{
    // The signed message is a fixed first line, then target and date on lines of their own, then
    // the content bytes.
    const std::string header =
        "Vandelor update signature 1\n" + std::string(target.utf8_str()) + "\n" + std::string(date.utf8_str()) + "\n";
    crypto_sign_state state;
    // The multi-part API signs with Ed25519ph, so only libsodium's multi-part verify accepts the
    // result, not crypto_sign_verify_detached.
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(header.data()), header.size());
    crypto_sign_update(&state, static_cast<const unsigned char*>(content.GetData()), content.GetDataLen());
    wxMemoryBuffer signature;
    // GetWriteBuf reserves crypto_sign_BYTES, and UngetWriteBuf then sets the buffer's length to
    // it.
    crypto_sign_final_create(&state, static_cast<unsigned char*>(signature.GetWriteBuf(crypto_sign_BYTES)),
                             nullptr, m_secret);
    signature.UngetWriteBuf(crypto_sign_BYTES);
    return signature;
}

void SigningKey::WriteSigned(const wxString& path, const wxString& target, const wxString& date,
                             const wxMemoryBuffer& content) const
{
    WriteBytes(path, content);
    // The signature goes next to the content, with ".sig" appended to the path.
    WriteBytes(path + ".sig", Sign(target, date, content));
}

std::vector<wxString> FolderEntries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // Hidden entries are included; only names are collected, without the folder, and they are
    // sorted afterwards.
    for (bool found = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); found;
         found = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool MakeBlockDevice(const wxString& path)
{
    // mknod of a block device normally needs privilege, so on failure the code falls back to /dev.
    if (mknod(path.fn_str(), S_IFBLK | 0600, makedev(0, 0)) == 0)
        return true;
    for (const wxString& name : FolderEntries("/dev"))
    {
        struct stat status;
        // lstat skips symlinks in /dev; the first real block device in sorted order is linked, and
        // that single symlink's result is returned.
        if (lstat(("/dev/" + name).fn_str(), &status) == 0 && S_ISBLK(status.st_mode))
            return symlink(("/dev/" + name).fn_str(), path.fn_str()) == 0;
    }
    return false;
}

WriteBarrier::WriteBarrier(const wxString& folder, Kind kind) : m_folder(folder), m_limited(false)
{
    // A read-only folder does not stop root.
    if (kind == ReadOnlyFolder && geteuid() != 0)
    {
        chmod(folder.fn_str(), 0555);
        return;
    }
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    // The soft limit of 4096 bytes is inherited by any child forked afterwards, such as the
    // Updater.
    setrlimit(RLIMIT_FSIZE, &limit);
    m_limited = true;
}

WriteBarrier::~WriteBarrier()
{
    if (!m_limited)
    {
        // The folder is set to 0755, not back to its earlier mode.
        chmod(m_folder.fn_str(), 0755);
        return;
    }
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // The soft limit is raised back to the hard limit.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
}

SettingsFile::SettingsFile(const wxString& lines)
    : m_folder(testsupport::MakeTempDir("updater-settings")),
      m_hadPrevious(wxGetEnv("XDG_CONFIG_HOME", &m_previous))
{
    // The given lines are written as given, under a [settings] heading.
    WriteFile(m_folder + "/Updater.conf", "[settings]\n" + lines);
    // Only children started after this point, such as a later UpdaterProcess, read the new value.
    wxSetEnv("XDG_CONFIG_HOME", m_folder);
}

SettingsFile::~SettingsFile()
{
    // A value set before is restored, otherwise the variable is removed, and the folder is deleted
    // last.
    if (m_hadPrevious)
        wxSetEnv("XDG_CONFIG_HOME", m_previous);
    else
        wxUnsetEnv("XDG_CONFIG_HOME");
    testsupport::RemoveDirTree(m_folder);
}
}
