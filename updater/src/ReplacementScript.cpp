#include "ReplacementScript.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/ffile.h>

#include "UpdaterFiles.h"

wxString CReplacementScript::Quoted(const wxString& name)
{
    wxString escaped = name;
    escaped.Replace("'", "'\\''");
    return "'" + escaped + "'";
}

wxString CReplacementScript::Text()
{
    const wxString newCopy = Quoted(updaterfiles::kNewCopy);
    const wxString tempCopy = Quoted(wxString("./") + updaterfiles::kTempCopy);
    wxString text;
    text << "#!/bin/sh\n"
         << "# Puts the downloaded updater in place; written and started by the updater.\n"
         << "mv -f " << newCopy << " " << tempCopy << " && " << tempCopy << "\n"
         << "rm -f " << Quoted(updaterfiles::kScript) << "\n";
    return text;
}

bool CReplacementScript::Write(const wxString& appDir)
{
    wxFFile file(appDir + updaterfiles::kScript, "w");
    if (!file.IsOpened())
        return false;
    const bool written = file.Write(Text());
    return file.Close() && written;
}

bool CReplacementScript::Start(const wxString& appDir)
{
    const wxScopedCharBuffer dir = appDir.fn_str();
    // Fork twice so the script is nobody's child to wait for and outlives the updater.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        if (fork() == 0 && chdir(dir.data()) == 0)
            execl("/bin/sh", "sh", updaterfiles::kScript, static_cast<char*>(nullptr));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}
