#ifndef VANDELOR_TESTSUPPORT_H
#define VANDELOR_TESTSUPPORT_H

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <wx/string.h>

// Helpers shared by the GUI tests.
namespace testsupport
{
// Checks condition() until it holds or timeoutMs passes, calling
// betweenChecks and resting a few milliseconds between checks; returns whether
// it held in time. A condition that holds at the start is met at once; one first
// seen to hold after the deadline is not, so that a call that blocked past the
// deadline cannot pass a test of a time-out.
bool PollFor(const std::function<bool()>& condition, int timeoutMs, const std::function<void()>& betweenChecks);

// PollFor with the event loop pumped between checks. Use it instead of fixed sleeps.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Processes every pending event once.
void PumpEvents();

// The piece written times times over.
wxString Repeated(const wxString& piece, size_t times);

// A fresh, empty folder below the system temporary folder; removed by the caller.
wxString MakeTempDir(const wxString& prefix);
void RemoveDirTree(const wxString& dir);

// A file's bytes written or read as they are; empty when it cannot be read.
void WriteFileBytes(const wxString& path, const std::string& bytes);
std::string ReadFileBytes(const wxString& path);

// While it lives, files of this process cannot grow beyond the given size:
// a write past it fails half-way, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_oldLimit;
    void (*m_oldHandler)(int);
};

// Sets an environment variable back to a value read earlier; empty unsets it.
void RestoreEnv(const wxString& name, const wxString& value);

// The locale the test main starts the C runtime in: the one named by
// VANDELOR_TEST_SYSTEM_LOCALE, as a user's system would give it to the
// program, else C.UTF-8, the same on every machine.
void UseStartLocale();

// Whether the run is in the setting it was started to show: with
// VANDELOR_TEST_SYSTEM_LOCALE the runtime's numbers still come from that
// locale (the program's language must not depend on it), with
// VANDELOR_TEST_HIDDEN_LOCALE that locale cannot be had at all. A run asking
// for neither is always right. The number and date tests of both languages
// assert this first, so that a machine which cannot produce the setting
// fails them instead of passing them in another.
::testing::AssertionResult LocaleAsTheRunAsks();
}

#endif
