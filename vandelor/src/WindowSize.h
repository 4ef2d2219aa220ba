#ifndef VANDELOR_WINDOWSIZE_H
#define VANDELOR_WINDOWSIZE_H

#include <wx/gdicmn.h>
#include <wx/string.h>

// The main window's size as the settings file keeps it ("width,height").
namespace WindowSize
{
// Four fifths of the display, but never below 512 x 384 on small displays.
wxSize DefaultFor(const wxSize& display);

// "%d,%d" of the size.
wxString Format(const wxSize& size);

// Reads a stored "width,height"; a text that does not give a usable window
// (missing numbers, zero, negative or tiny sizes) yields the default for the
// display, so the frame never opens as a sliver.
wxSize Parse(const wxString& text, const wxSize& display);

// Smallest stored size that is still taken as a window the user chose.
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 150;
}

#endif
