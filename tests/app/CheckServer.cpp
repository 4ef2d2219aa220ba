#include "CheckServer.h"

#include <csignal>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char* const kScript = R"(
import functools, http.server, socket, sys
mode, folder = sys.argv[1], sys.argv[2]
if mode == 'silent':
    listener = socket.socket()
    listener.bind(('127.0.0.1', 0))
    listener.listen(8)
    print(listener.getsockname()[1], flush=True)
    held = []
    while True:
        held.append(listener.accept()[0])
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        if mode == 'truncate':
            self.send_response(200)
            self.send_header('Content-Length', '1000')
            self.end_headers()
            self.wfile.write(b'<?xml version="1.0"?><Update><File ')
            return
        super().do_GET()
server = http.server.HTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=folder))
print(server.server_address[1], flush=True)
server.serve_forever()
)";

const char* ModeName(CheckServer::Mode mode)
{
    switch (mode)
    {
    case CheckServer::TRUNCATE: return "truncate";
    case CheckServer::SILENT: return "silent";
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
    while (poll(&wait, 1, 60000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return static_cast<unsigned short>(std::atoi(line.c_str()));
}
}

CheckServer::CheckServer(Mode mode, const wxString& folder)
{
    int out[2];
    if (pipe(out) != 0)
        return;
    const std::string served(folder.empty() ? "." : folder.utf8_str().data());
    m_pid = fork();
    if (m_pid == 0)
    {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl("/usr/bin/python3", "python3", "-c", kScript, ModeName(mode), served.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    m_port = m_pid > 0 ? ReadPort(out[0]) : 0;
    close(out[0]);
}

CheckServer::~CheckServer()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
}

wxString CheckServer::Address() const
{
    return wxString::Format("127.0.0.1:%u", static_cast<unsigned>(m_port));
}
