#ifndef VANDELOR_UPDATEMANIFEST_H
#define VANDELOR_UPDATEMANIFEST_H

#include <cstddef>
#include <wx/string.h>

#include "XmlBounds.h"

class wxXmlNode;

// True when the file is missing, or was last modified before the day given
// as "%Y-%m-%d" (midnight, local time). A date that does not read never makes
// an existing file older; a file whose time cannot be read is older.
bool IsFileOlderThan(const wxString& path, const wxString& date);

// The update server's manifest as fetched: an "Update" root whose "File"
// entries name installed files ("target", relative to the program folder)
// and the day of their current version ("date"). Reads the bytes without
// any window, so the update-check dialog only shows the verdict. Bytes that
// do not keep the bounds of a manifest are not valid and never parsed.
class CUpdateManifest
{
public:
    enum Verdict
    {
        NOT_VALID,
        UP_TO_DATE,
        UPDATE_NEEDED
    };

    // A manifest lists the program's files, a few dozen entries of some 60
    // bytes one level below the root, markup only; the bounds leave room for
    // thousands. Two paths of 4,096 characters, each written as a six-byte
    // entity, fit in one tag; tags up to that length cost the parse of the
    // whole megabyte well under a second, so none counts as a long one.
    static constexpr CXmlBounds::Markup kMarkup = {64 * 1024, 64 * 1024, 1024 * 1024, 16, 100000, 100000};
    static constexpr CXmlBounds kBounds = CXmlBounds(1024 * 1024, 8).MarkupOnly(kMarkup);

    static Verdict Check(const void* data, size_t length, const wxString& programDir);
    // A name from the manifest as a path in the program folder, whatever it
    // starts with; empty stays empty and so names no file.
    static wxString ProgramFile(const wxString& name, const wxString& programDir);

private:
    // The first listed file that is older decides; the rest is not looked at.
    static bool NeedsUpdate(const wxXmlNode& root, const wxString& programDir);
};

#endif
