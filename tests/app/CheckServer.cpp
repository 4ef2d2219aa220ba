/*
 * Starts a small python3 HTTP server in a child process for the update-check tests and talks to it
 * through one pipe on the child's standard output. The constructor forks, runs the embedded script
 * with the mode's name, the served folder and a status, then blocks until the script prints its
 * port; that first line is consumed there. Every later line the script prints marks one request,
 * and Requests drains those lines without blocking. The destructor stops and reaps the child and
 * closes the pipe.
 */
#include "CheckServer.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The script takes mode, folder and status from its arguments. Silent mode never reaches the HTTP
// server: it keeps each accepted socket in a list so none is closed. Drip sends the first 75 bytes
// one per 0.2 s, 15 s in all. The huge modes repeat one entry until the body nears 100 MiB,
// writing up to 10000 entries per write. Every other mode name falls to the plain file handler
// rooted at the folder.
const char* const kScript = R"(
import functools, http.server, socket, sys, time
mode, folder, status = sys.argv[1], sys.argv[2], int(sys.argv[3])
def note_request():
    print('request', flush=True)
if mode == 'silent':
    listener = socket.socket()
    listener.bind(('127.0.0.1', 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    held = []
    while True:
        held.append(listener.accept()[0])
        note_request()
def drip(write, data):
    for byte in data[:75]:
        write(bytes([byte]))
        time.sleep(0.2)
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        note_request()
        try:
            self.answer()
        except (BrokenPipeError, ConnectionResetError):
            pass
    def answer(self):
        if mode == 'truncate':
            self.send_response(200)
            self.send_header('Content-Length', '1000')
            self.end_headers()
            self.wfile.write(b'<?xml version="1.0"?><Update><File ')
        elif mode == 'status':
            with open(folder + '/Updates/Molvanta.xml', 'rb') as manifest:
                body = manifest.read()
            self.send_response(status)
            self.send_header('Content-Length', str(len(body)))
            if 300 <= status < 400:
                self.send_header('Location', self.path)
            self.end_headers()
            self.wfile.write(body)
        elif mode == 'drip_headers':
            self.wfile.write(b'HTTP/1.0 200 OK\r\n')
            drip(self.wfile.write, b'X-Drip: ' + b'x' * 100)
        elif mode == 'drip_body':
            self.send_response(200)
            self.send_header('Content-Length', '1000')
            self.end_headers()
            drip(self.wfile.write, b'<?xml version="1.0"?>\n<Update>\n' + b' ' * 1000)
        elif mode == 'raw':
            with open(folder + '/Updates/Molvanta.xml.raw', 'rb') as answer:
                self.wfile.write(answer.read())
        elif mode.startswith('huge'):
            self.send_huge(mode == 'huge')
        else:
            super().do_GET()
    def send_huge(self, announced):
        head = b'<?xml version="1.0" encoding="UTF-8"?>\n<Update>\n'
        entry = b'  <File source="a" target="vandelor" date="2000-01-01"/>\n'
        tail = b'</Update>\n'
        count = (100 * 1024 * 1024 - len(head) - len(tail)) // len(entry)
        self.send_response(200)
        if announced:
            self.send_header('Content-Length', str(len(head) + count * len(entry) + len(tail)))
        self.end_headers()
        self.wfile.write(head)
        block = entry * 10000
        while count > 0:
            self.wfile.write(block[:min(count, 10000) * len(entry)])
            count -= 10000
        self.wfile.write(tail)
server = http.server.HTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=folder))
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// Each mode maps to the word the script compares against; SERVE_FOLDER falls to "folder", which
// matches none of the script's names and so gets the plain file handler.
const char* ModeName(CheckServer::Mode mode)
{
    switch (mode)
    {
    case CheckServer::STATUS: return "status";
    case CheckServer::TRUNCATE: return "truncate";
    case CheckServer::SILENT: return "silent";
    case CheckServer::DRIP_HEADERS: return "drip_headers";
    case CheckServer::DRIP_BODY: return "drip_body";
    case CheckServer::HUGE_BODY: return "huge";
    case CheckServer::HUGE_UNANNOUNCED: return "huge_unannounced";
    case CheckServer::RAW: return "raw";
    default: return "folder";
    }
}

// The port the server prints once it listens; 0 when nothing comes in time.
// A loaded machine (and an interpreter started through a version manager's
// shim) can take many seconds to get there.
unsigned short ReadPort(int fd)
{
    std::string line;
    pollfd wait{fd, POLLIN, 0};
    char c;
    // Each byte waits up to 60 s; the loop also stops at end of file, which comes when the child
    // exits without printing, for instance after a failed exec.
    while (poll(&wait, 1, 60000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    // atoi gives 0 for an empty or non-numeric line, which IsRunning reads as not started.
    return static_cast<unsigned short>(std::atoi(line.c_str()));
}
}

CheckServer::CheckServer(Mode mode, const wxString& folder, int status)
{
    int out[2];
    // Without a pipe the object keeps pid -1 and port 0: the destructor has nothing to stop and
    // IsRunning is false.
    if (pipe(out) != 0)
        return;
    // An empty folder serves the current directory.
    const std::string served(folder.empty() ? "." : folder.utf8_str().data());
    const std::string statusText = std::to_string(status);
    m_pid = fork();
    if (m_pid == 0)
    {
        // The script's prints must reach the parent, so stdout becomes the write end; both
        // original ends are then closed so that only stdout holds the pipe.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/usr/bin/python3", "python3", "-c", kScript, ModeName(mode), served.c_str(),
              statusText.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec failed; the pipe then closes with no port line, so the parent
        // reads port 0.
        _exit(127);
    }
    // Closing the parent's write end lets a dead child give end of file at once instead of a read
    // that waits out the poll.
    close(out[1]);
    m_output = out[0];
    // When fork failed (pid -1) no port is read and the server counts as not running; the read end
    // is still closed by the destructor.
    m_port = m_pid > 0 ? ReadPort(m_output) : 0;
}

CheckServer::~CheckServer()
{
    if (m_pid > 0)
    {
        // SIGTERM ends serve_forever; waitpid reaps the child so that it, with its sockets, is
        // gone before the destructor returns.
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    if (m_output >= 0)
        close(m_output);
}

int CheckServer::Requests()
{
    // A zero timeout reads only what is already in the pipe, so the call never blocks.
    pollfd ready{m_output, POLLIN, 0};
    char line[256];
    ssize_t got;
    while (poll(&ready, 1, 0) > 0 && (got = read(m_output, line, sizeof line)) > 0)
        m_requests += static_cast<int>(std::count(line, line + got, '\n'));
    return m_requests;
}

wxString CheckServer::Address() const
{
    // With port 0 from a failed start, the address names a port nothing listens on.
    return wxString::Format("127.0.0.1:%u", static_cast<unsigned>(m_port));
}
