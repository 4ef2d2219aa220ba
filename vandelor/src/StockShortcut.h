#ifndef VANDELOR_STOCKSHORTCUT_H
#define VANDELOR_STOCKSHORTCUT_H

// Platform layer for GTK. There wxWidgets gives a menu item with a standard
// id the toolkit's stock shortcut whenever the item names none of its own, so
// Edit › Paste would show and take Ctrl+V, the key of View › Insert Values.
// This takes the key out of the toolkit's stock entry for Paste; it must run
// before the menu item is made, and holds for every later relabelling.
namespace StockShortcut
{
void ClearPaste();
}

#endif
