// Another program from which the user drags a text, as from a word
// processor: a small window at the place its arguments name, whose text a
// press and a drag take away as a copy or, with Shift held, as a move.
//   text_drag_source X Y
// Each line read from standard input is the text to offer next; the program
// answers "ready X Y", the screen point to press on, once its window shows.
// It writes "begin" when a drag begins, and after it "end TAKEN DELETE
// FAILED": whether the program it dropped on told it the drop succeeded,
// whether it asked it to delete the text (it then has deleted it), and
// whether the drag failed on its way (no drop, or a drop nobody answered).
// Ends when standard input closes.
// GTK is loaded at run time: its headers are not installed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace
{
using Callback = void (*)();

struct Gtk
{
    void* library = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_GLOBAL);

    template <class Function>
    Function Find(const char* name) const
    {
        return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    }

    void (*init)(int*, char***) = Find<decltype(init)>("gtk_init");
    void* (*windowNew)(int) = Find<decltype(windowNew)>("gtk_window_new");
    void (*move)(void*, int, int) = Find<decltype(move)>("gtk_window_move");
    void (*sizeRequest)(void*, int, int) = Find<decltype(sizeRequest)>("gtk_widget_set_size_request");
    void* (*eventBoxNew)() = Find<decltype(eventBoxNew)>("gtk_event_box_new");
    void* (*labelNew)(const char*) = Find<decltype(labelNew)>("gtk_label_new");
    void (*labelSetText)(void*, const char*) = Find<decltype(labelSetText)>("gtk_label_set_text");
    void (*ellipsize)(void*, int) = Find<decltype(ellipsize)>("gtk_label_set_ellipsize");
    void (*add)(void*, void*) = Find<decltype(add)>("gtk_container_add");
    void (*sourceSet)(void*, int, void*, int, int) = Find<decltype(sourceSet)>("gtk_drag_source_set");
    void (*addTextTargets)(void*) = Find<decltype(addTextTargets)>("gtk_drag_source_add_text_targets");
    unsigned long (*connect)(void*, const char*, Callback, void*, void*, int) =
        Find<decltype(connect)>("g_signal_connect_data");
    int (*setText)(void*, const char*, int) = Find<decltype(setText)>("gtk_selection_data_set_text");
    int (*succeeded)(void*) = Find<decltype(succeeded)>("gdk_drag_drop_succeeded");
    void* (*widgetWindow)(void*) = Find<decltype(widgetWindow)>("gtk_widget_get_window");
    int (*origin)(void*, int*, int*) = Find<decltype(origin)>("gdk_window_get_origin");
    int (*width)(void*) = Find<decltype(width)>("gtk_widget_get_allocated_width");
    int (*height)(void*) = Find<decltype(height)>("gtk_widget_get_allocated_height");
    void (*showAll)(void*) = Find<decltype(showAll)>("gtk_widget_show_all");
    unsigned (*fdAdd)(int, int, int (*)(int, int, void*), void*) = Find<decltype(fdAdd)>("g_unix_fd_add");
    void (*run)() = Find<decltype(run)>("gtk_main");
    void (*quit)() = Find<decltype(quit)>("gtk_main_quit");

    bool Loaded() const
    {
        return init && windowNew && move && sizeRequest && eventBoxNew && labelNew && labelSetText && ellipsize
            && add && sourceSet && addTextTargets && connect && setText && succeeded && widgetWindow && origin
            && width && height && showAll && fdAdd && run && quit;
    }
};

constexpr int kToplevel = 0;
constexpr int kButton1Mask = 1 << 8;
constexpr int kCopy = 1 << 1;
constexpr int kMove = 1 << 2;
constexpr int kEllipsizeEnd = 3;
constexpr int kInput = 1;

struct Source
{
    const Gtk* gtk = nullptr;
    void* box = nullptr;
    void* label = nullptr;
    std::string text;
    std::string pending;
    bool mapped = false;
    bool awaitingReady = false;
    bool deleted = false;
    bool failed = false;
};

void Say(const char* line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

void SayReady(Source& source)
{
    int x = 0;
    int y = 0;
    source.gtk->origin(source.gtk->widgetWindow(source.box), &x, &y);
    char line[64];
    std::snprintf(line, sizeof line, "ready %d %d\n", x + source.gtk->width(source.box) / 2,
                  y + source.gtk->height(source.box) / 2);
    Say(line);
    source.awaitingReady = false;
}

// The start of a text, whole characters of it: the label shows no more, and
// laying out tens of thousands of tabs or direction changes takes minutes.
std::string Start(const std::string& text)
{
    const size_t most = 64;
    size_t end = std::min(text.size(), most);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void Offer(Source& source, const std::string& text)
{
    source.text = text;
    source.gtk->labelSetText(source.label, Start(text).c_str());
    source.awaitingReady = true;
    if (source.mapped)
        SayReady(source);
}

int OnMapped(void*, void*, void* data)
{
    auto& source = *static_cast<Source*>(data);
    source.mapped = true;
    if (source.awaitingReady)
        SayReady(source);
    return 0;
}

void OnBegin(void*, void*, void* data)
{
    auto& source = *static_cast<Source*>(data);
    source.deleted = false;
    source.failed = false;
    Say("begin\n");
}

void OnDataGet(void*, void*, void* selection, unsigned, unsigned, void* data)
{
    auto& source = *static_cast<Source*>(data);
    source.gtk->setText(selection, source.text.c_str(), static_cast<int>(source.text.size()));
}

// Asked to delete: the text was moved away, as a move takes it.
void OnDelete(void*, void*, void* data)
{
    auto& source = *static_cast<Source*>(data);
    source.deleted = true;
    source.text.clear();
    source.gtk->labelSetText(source.label, "");
}

// Handled, so that no animation holds the end of the drag back.
int OnFailed(void*, void*, int, void* data)
{
    static_cast<Source*>(data)->failed = true;
    return 1;
}

void OnEnd(void*, void* context, void* data)
{
    auto& source = *static_cast<Source*>(data);
    char line[64];
    std::snprintf(line, sizeof line, "end %d %d %d\n", source.gtk->succeeded(context) ? 1 : 0, source.deleted ? 1 : 0,
                  source.failed ? 1 : 0);
    Say(line);
}

int OnInput(int fd, int, void* data)
{
    auto& source = *static_cast<Source*>(data);
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0)
    {
        source.gtk->quit();
        return 0;
    }
    source.pending.append(buffer, static_cast<size_t>(got));
    for (size_t end = source.pending.find('\n'); end != std::string::npos; end = source.pending.find('\n'))
    {
        Offer(source, source.pending.substr(0, end));
        source.pending.erase(0, end + 1);
    }
    return 1;
}

template <class Handler>
void Connect(const Gtk& gtk, void* widget, const char* signal, Handler handler, Source* source)
{
    gtk.connect(widget, signal, reinterpret_cast<Callback>(handler), source, nullptr, 0);
}
}

int main(int argc, char** argv)
{
    const Gtk gtk;
    if (argc < 3 || !gtk.Loaded())
        return 2;
    gtk.init(&argc, &argv);
    Source source;
    source.gtk = &gtk;
    void* window = gtk.windowNew(kToplevel);
    gtk.move(window, std::atoi(argv[1]), std::atoi(argv[2]));
    source.box = gtk.eventBoxNew();
    gtk.sizeRequest(source.box, 400, 60);
    source.label = gtk.labelNew("");
    gtk.ellipsize(source.label, kEllipsizeEnd);
    gtk.add(source.box, source.label);
    gtk.add(window, source.box);
    gtk.sourceSet(source.box, kButton1Mask, nullptr, 0, kCopy | kMove);
    gtk.addTextTargets(source.box);
    Connect(gtk, window, "map-event", &OnMapped, &source);
    Connect(gtk, source.box, "drag-begin", &OnBegin, &source);
    Connect(gtk, source.box, "drag-data-get", &OnDataGet, &source);
    Connect(gtk, source.box, "drag-data-delete", &OnDelete, &source);
    Connect(gtk, source.box, "drag-failed", &OnFailed, &source);
    Connect(gtk, source.box, "drag-end", &OnEnd, &source);
    gtk.fdAdd(STDIN_FILENO, kInput, &OnInput, &source);
    gtk.showAll(window);
    gtk.run();
    return 0;
}
