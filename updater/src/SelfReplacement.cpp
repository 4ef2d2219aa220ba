#include "SelfReplacement.h"

#include <cstring>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "ReplacementScript.h"
#include "UpdaterFiles.h"

namespace
{
bool SameContent(const wxString& first, const wxString& second)
{
    wxFFile a(first, "rb");
    wxFFile b(second, "rb");
    if (!a.IsOpened() || !b.IsOpened() || a.Length() != b.Length())
        return false;
    char bufferA[65536];
    char bufferB[65536];
    for (;;)
    {
        const size_t readA = a.Read(bufferA, sizeof bufferA);
        const size_t readB = b.Read(bufferB, sizeof bufferB);
        if (readA != readB || memcmp(bufferA, bufferB, readA) != 0)
            return false;
        if (readA == 0)
            return a.Eof() && b.Eof();
    }
}
}

CSelfReplacement::CSelfReplacement(const wxString& programPath)
{
    const wxFileName program(programPath);
    m_programName = program.GetFullName();
    m_appDir = program.GetPath();
    if (m_appDir.empty())
        m_appDir = wxGetCwd();
    m_appDir += wxFileName::GetPathSeparator();
}

// The installing copy stays only while it still differs from the updater: then
// its own copy failed and it goes back to be installed again.
void CSelfReplacement::RemoveLeftoverCopy()
{
    const wxString tempCopy = m_appDir + updaterfiles::kTempCopy;
    if (!wxFileExists(tempCopy))
        return;
    wxLogNull quiet;
    if (SameContent(tempCopy, m_appDir + updaterfiles::kProgram) ||
        wxFileExists(m_appDir + updaterfiles::kNewCopy))
        wxRemoveFile(tempCopy);
    else
        wxRenameFile(tempCopy, m_appDir + updaterfiles::kNewCopy, false);
}

// Copies beside the updater and renames over it, so a half-written copy never
// takes its place; the result is compared with the source.
bool CSelfReplacement::InstallTempCopy()
{
    wxLogNull quiet;
    const wxString source = m_appDir + updaterfiles::kTempCopy;
    const wxString target = m_appDir + updaterfiles::kProgram;
    const wxString staging = wxFileName::CreateTempFileName(target);
    if (staging.empty())
        return false;
    if (!wxCopyFile(source, staging, true) || !SameContent(source, staging) ||
        !wxRenameFile(staging, target, true))
    {
        wxRemoveFile(staging);
        return false;
    }
    return SameContent(source, target);
}

CSelfReplacement::Outcome CSelfReplacement::Run()
{
    if (m_programName == updaterfiles::kProgram)
        RemoveLeftoverCopy();
    if (m_programName == updaterfiles::kTempCopy)
        return InstallTempCopy() ? CopiedItself : CopyFailed;
    if (wxFileExists(m_appDir + updaterfiles::kNewCopy))
    {
        if (!CReplacementScript::Write(m_appDir) || !CReplacementScript::Start(m_appDir))
            return ScriptFailed;
        return ScriptStarted;
    }
    return ShowDialog;
}
