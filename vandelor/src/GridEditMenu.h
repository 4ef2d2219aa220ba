#ifndef VANDELOR_GRIDEDITMENU_H
#define VANDELOR_GRIDEDITMENU_H

// Edit-menu state shared by the two grid pages (Values and Events).
namespace GridEditMenu
{
// Copy and Cut follow the grid's selection, on the main frame's Edit menu.
void EnableCopyCut(bool hasSelection);
// Paste follows whether the clipboard holds text.
void EnablePaste(bool canPaste);
// Whether the clipboard holds text that a grid could take.
bool ClipboardHasText();
}

#endif
