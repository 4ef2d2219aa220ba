#include "StockShortcut.h"

#include <dlfcn.h>

namespace
{
// GTK's headers are not needed for two calls: they are looked up in the
// toolkit that wxWidgets has loaded.
struct StockItem
{
    char* stockId;
    char* label;
    unsigned modifier;
    unsigned keyval;
    char* translationDomain;
};

using Lookup = int (*)(const char*, StockItem*);
using Add = void (*)(const StockItem*, unsigned);
}

namespace StockShortcut
{
void ClearPaste()
{
    const auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, "gtk_stock_lookup"));
    const auto add = reinterpret_cast<Add>(dlsym(RTLD_DEFAULT, "gtk_stock_add"));
    StockItem paste{};
    if (!lookup || !add || !lookup("gtk-paste", &paste) || paste.keyval == 0)
        return;
    paste.keyval = 0;
    paste.modifier = 0;
    // The toolkit copies the entry.
    add(&paste, 1);
}
}
