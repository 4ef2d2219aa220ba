#include "Liste.h"

#include <wx/arrimpl.cpp>
#include <wx/filename.h>

#include "RegularFileBytes.h"
#include "UpdaterFiles.h"

WX_DEFINE_OBJARRAY(ArrayOfCListe);

CListe::CListe() : m_state(0) {}

namespace
{
// Invalid dates count as -1, so a missing local file needs any valid server date.
wxLongLong MillisOf(const wxDateTime& date)
{
    return date.IsValid() ? date.GetValue() : wxLongLong(-1);
}

void TakeLocalTime(CListe& entry, const wxString& path)
{
    if (!wxFileExists(path))
        return;
    entry.m_localDate = wxFileName(path).GetModificationTime();
    entry.m_state |= LISTE_LOCAL_EXISTS;
}
}

void CListe::CompareWithLocal(const wxString& appDir)
{
    m_state |= LISTE_CHECKED;
    TakeLocalTime(*this, appDir + m_target);
    // A downloaded, not yet installed new copy of the updater counts as installed,
    // when it is one the next start would install.
    const wxString newCopy = appDir + updaterfiles::kNewCopy;
    if (m_target == updaterfiles::kProgram &&
        CRegularFileBytes::KindOf(newCopy, CRegularFileBytes::RefuseLinks) == CRegularFileBytes::Read)
        TakeLocalTime(*this, newCopy);
    if (IsLater(m_date, m_localDate))
        m_state |= LISTE_NEEDS_UPDATE;
}

bool CListe::IsLater(const wxDateTime& date, const wxDateTime& than)
{
    return MillisOf(date) > MillisOf(than);
}

bool CListe::IsAvailable(bool updateAll) const
{
    return (m_state & LISTE_CHECKED) && ((m_state & LISTE_NEEDS_UPDATE) || updateAll);
}
