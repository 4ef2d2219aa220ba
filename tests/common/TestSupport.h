#ifndef VANDELOR_TESTSUPPORT_H
#define VANDELOR_TESTSUPPORT_H

#include <functional>
#include <string>
#include <wx/string.h>

// Helpers shared by the GUI tests.
namespace testsupport
{
// Pumps the event loop until condition() holds or timeoutMs passes; returns
// whether it held. Use it instead of fixed sleeps.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Processes every pending event once.
void PumpEvents();

// A fresh, empty folder below the system temporary folder; removed by the caller.
wxString MakeTempDir(const wxString& prefix);
void RemoveDirTree(const wxString& dir);

// A file's bytes written or read as they are; empty when it cannot be read.
void WriteFileBytes(const wxString& path, const std::string& bytes);
std::string ReadFileBytes(const wxString& path);

// Sets an environment variable back to a value read earlier; empty unsets it.
void RestoreEnv(const wxString& name, const wxString& value);
}

#endif
