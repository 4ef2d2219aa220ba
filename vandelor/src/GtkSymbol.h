#ifndef VANDELOR_GTKSYMBOL_H
#define VANDELOR_GTKSYMBOL_H

#ifdef __WXGTK__
#include <dlfcn.h>

// A function of the toolkit, found in the running program: wx links GTK but
// installs no GTK headers. Null where the toolkit has none of that name.
template <class Function>
Function GtkSymbol(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
#endif

#endif
