#ifndef VANDELOR_WINDOWFONT_H
#define VANDELOR_WINDOWFONT_H

class wxFont;
class wxWindow;

// Gives a window's children and their children the window font.
void SetFontOnChildren(wxWindow* window, const wxFont& font);

#endif
