#ifndef VANDELOR_GRIDEDITMENU_H
#define VANDELOR_GRIDEDITMENU_H

class wxClipboard;
class wxString;
class wxWindow;

// Edit-menu state shared by the two grid pages (Values and Events).
namespace GridEditMenu
{
// Copy and Cut follow the grid's selection, on the Edit menu of the page's frame.
void EnableCopyCut(const wxWindow* page, bool hasSelection);
// Paste follows whether the clipboard holds rows the page could take.
void EnablePaste(const wxWindow* page, bool canPaste);
// Whether Edit › Undo has a saved project to return to.
bool CanUndo(const wxWindow* page);
// Whether the page is the one its frame's notebook shows.
bool IsCurrentPage(const wxWindow* page);
// Hands the text to the clipboard; false when the clipboard did not take it.
bool PutClipboardText(const wxString& text);
// The clipboard PutClipboardText writes to, for tests of a clipboard that
// refuses; null restores the system's.
void UseClipboardForCopies(wxClipboard* clipboard);
}

#endif
