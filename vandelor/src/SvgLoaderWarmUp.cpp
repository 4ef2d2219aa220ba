#include "SvgLoaderWarmUp.h"

#include <dlfcn.h>

#include <initializer_list>

namespace
{
const char kTinySvg[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\">"
                        "<rect width=\"2\" height=\"2\"/></svg>";

// The image library's functions, taken from the copy the toolkit has already
// loaded (RTLD_NOLOAD): no library is looked up by a name from outside.
struct ImageLibrary
{
    using NewLoader = void* (*)();
    using Write = int (*)(void*, const unsigned char*, unsigned long, void**);
    using Close = int (*)(void*, void**);
    using Unref = void (*)(void*);

    void* pixbuf = dlopen("libgdk_pixbuf-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    void* gobject = dlopen("libgobject-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    NewLoader newLoader = reinterpret_cast<NewLoader>(Find(pixbuf, "gdk_pixbuf_loader_new"));
    Write write = reinterpret_cast<Write>(Find(pixbuf, "gdk_pixbuf_loader_write"));
    Close close = reinterpret_cast<Close>(Find(pixbuf, "gdk_pixbuf_loader_close"));
    Unref unref = reinterpret_cast<Unref>(Find(gobject, "g_object_unref"));

    ~ImageLibrary()
    {
        for (void* handle : {gobject, pixbuf})
            if (handle)
                dlclose(handle);
    }
    bool IsComplete() const { return newLoader && write && close && unref; }

    static void* Find(void* handle, const char* name) { return handle ? dlsym(handle, name) : nullptr; }
};

// Decodes a tiny SVG through the library's own format detection, so it finds
// and loads the SVG module exactly as the theme's images will. Errors are of
// no interest: the GUI thread then simply loads the module itself.
void DecodeTinySvg()
{
    ImageLibrary library;
    if (!library.IsComplete())
        return;
    void* loader = library.newLoader();
    if (!loader)
        return;
    library.write(loader, reinterpret_cast<const unsigned char*>(kTinySvg), sizeof kTinySvg - 1,
                  nullptr);
    library.close(loader, nullptr);
    library.unref(loader);
}
}

CSvgLoaderWarmUp::CSvgLoaderWarmUp() : m_worker(DecodeTinySvg) {}

CSvgLoaderWarmUp::~CSvgLoaderWarmUp()
{
    Wait();
}

void CSvgLoaderWarmUp::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}
