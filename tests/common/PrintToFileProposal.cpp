/*
 * Reads the file that the toolkit's print dialog offers to print to. Driver hooks the first
 * wxPrintDialogBase shown and polls the on-screen GTK print dialog on a timer through a small
 * state machine. First it clicks the printer list's row for the print-to-file printer until the
 * toolkit reports that printer selected. Then it reads the output URI from the dialog's settings.
 * Then it clicks Cancel until the dialog closes. On timeout it gives up and sends the dialog the
 * cancel response. Toolkit calls not in GtkLookup are found by name in PrintDialogCalls. Done
 * holds only when the dialog closed after a file was read.
 */
#include "PrintToFileProposal.h"

#include "GtkLookup.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <optional>
#include <wx/modalhook.h>
#include <wx/printdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace
{
const wxDialog* s_answering = nullptr;
using namespace answering;

constexpr int kResponseCancel = -6;  // GTK_RESPONSE_CANCEL

template <class Function>
Function Find(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Same layout as the toolkit's tree iterator (a stamp and three pointers), so the toolkit can fill
// it in place.
struct TreeIter
{
    int stamp;
    void* data[3];
};

// Same layout as the toolkit's rectangle, filled in by the cell area call.
struct Rect
{
    int x, y, width, height;
};

// The toolkit's print dialog, its printer list and its buttons, seen through
// the calls GtkLookup does not have.
struct PrintDialogCalls
{
    // Each member is null when its symbol is not loaded; IsLoaded checks them all before any is
    // used.
    size_t (*dialogType)() = Find<decltype(dialogType)>("gtk_print_unix_dialog_get_type");
    void* (*selectedPrinter)(void*) = Find<decltype(selectedPrinter)>("gtk_print_unix_dialog_get_selected_printer");
    void* (*dialogSettings)(void*) = Find<decltype(dialogSettings)>("gtk_print_unix_dialog_get_settings");
    const char* (*setting)(void*, const char*) = Find<decltype(setting)>("gtk_print_settings_get");
    char* (*pathOfUri)(const char*, char**, void*) = Find<decltype(pathOfUri)>("g_filename_from_uri");
    void (*gFree)(void*) = Find<decltype(gFree)>("g_free");
    void (*unref)(void*) = Find<decltype(unref)>("g_object_unref");
    int (*isA)(void*, size_t) = Find<decltype(isA)>("g_type_check_instance_is_a");
    const char* (*typeName)(void*) = Find<decltype(typeName)>("g_type_name_from_instance");
    size_t (*printerType)() = Find<decltype(printerType)>("gtk_printer_get_type");
    void* (*backend)(void*) = Find<decltype(backend)>("gtk_printer_get_backend");
    size_t (*containerType)() = Find<decltype(containerType)>("gtk_container_get_type");
    void (*forAll)(void*, void (*)(void*, void*), void*) = Find<decltype(forAll)>("gtk_container_forall");
    size_t (*treeViewType)() = Find<decltype(treeViewType)>("gtk_tree_view_get_type");
    void* (*model)(void*) = Find<decltype(model)>("gtk_tree_view_get_model");
    int (*columns)(void*) = Find<decltype(columns)>("gtk_tree_model_get_n_columns");
    size_t (*columnType)(void*, int) = Find<decltype(columnType)>("gtk_tree_model_get_column_type");
    int (*isType)(size_t, size_t) = Find<decltype(isType)>("g_type_is_a");
    int (*firstRow)(void*, TreeIter*) = Find<decltype(firstRow)>("gtk_tree_model_get_iter_first");
    int (*nextRow)(void*, TreeIter*) = Find<decltype(nextRow)>("gtk_tree_model_iter_next");
    // Variadic: column, pointer to receive the value, then -1 to end the list.
    void (*rowValues)(void*, TreeIter*, ...) = Find<decltype(rowValues)>("gtk_tree_model_get");
    void* (*rowPath)(void*, TreeIter*) = Find<decltype(rowPath)>("gtk_tree_model_get_path");
    void (*freePath)(void*) = Find<decltype(freePath)>("gtk_tree_path_free");
    void* (*column)(void*, int) = Find<decltype(column)>("gtk_tree_view_get_column");
    void (*cellArea)(void*, void*, void*, Rect*) = Find<decltype(cellArea)>("gtk_tree_view_get_cell_area");
    void* (*binWindow)(void*) = Find<decltype(binWindow)>("gtk_tree_view_get_bin_window");
    void* (*responseWidget)(void*, int) = Find<decltype(responseWidget)>("gtk_dialog_get_widget_for_response");
    int (*translate)(void*, void*, int, int, int*, int*) =
        Find<decltype(translate)>("gtk_widget_translate_coordinates");
    int (*width)(void*) = Find<decltype(width)>("gtk_widget_get_allocated_width");
    int (*height)(void*) = Find<decltype(height)>("gtk_widget_get_allocated_height");
    void* (*window)(void*) = Find<decltype(window)>("gtk_widget_get_window");
    int (*origin)(void*, int*, int*) = Find<decltype(origin)>("gdk_window_get_origin");
    void (*respond)(void*, int) = Find<decltype(respond)>("gtk_dialog_response");

    static const PrintDialogCalls& Get()
    {
        // Function-local static: the symbols are looked up once, on first use.
        static const PrintDialogCalls calls;
        return calls;
    }

    bool IsLoaded() const
    {
        return dialogType && selectedPrinter && dialogSettings && setting && pathOfUri && gFree && unref && isA
            && typeName && printerType && backend && containerType && forAll && treeViewType && model && columns
            && columnType && isType && firstRow && nextRow && rowValues && rowPath && freePath && column && cellArea
            && binWindow && responseWidget && translate && width && height && window && origin && respond;
    }

    // The toolkit's printer that prints to a file.
    bool PrintsToFile(void* printer) const
    {
        // No selected printer, or one without a backend, gives false; otherwise the backend's
        // runtime type name is compared.
        void* printerBackend = printer ? backend(printer) : nullptr;
        return printerBackend && wxString(typeName(printerBackend)) == "GtkPrintBackendFile";
    }

    // The list of printers inside widget, or null.
    void* PrinterList(void* widget) const
    {
        // Depth-first search that stops at the first tree view whose model has a printer column.
        Search search{this, nullptr};
        Visit(widget, &search);
        return search.found;
    }

    // The centre of the printer list's row of the printer that prints to a
    // file, on the screen.
    std::optional<wxPoint> FilePrinterRow(void* list) const
    {
        void* rows = model(list);
        TreeIter row{};
        // The first row holding the file printer wins; a null or empty model gives nullopt.
        for (bool more = rows && firstRow(rows, &row); more; more = nextRow(rows, &row))
            if (HoldsFilePrinter(rows, &row))
                return RowCentre(list, rows, &row);
        return std::nullopt;
    }

    // The centre of widget on the screen.
    wxPoint Centre(void* widget, void* toplevel) const
    {
        int x = 0, y = 0, left = 0, top = 0;
        // The centre is moved into the top-level window's coordinates, then offset by that
        // window's screen origin: an 80x30 widget at (200,400) in a window at (100,50) gives
        // (340,465).
        translate(widget, toplevel, width(widget) / 2, height(widget) / 2, &x, &y);
        origin(window(toplevel), &left, &top);
        return wxPoint(left + x, top + y);
    }

    // The file the dialog offers to print to; empty until it offers one.
    wxString OfferedFile(void* dialog) const
    {
        void* settings = dialogSettings(dialog);
        const char* uri = settings ? setting(settings, "output-uri") : nullptr;
        // An empty URI counts as no offer; a URI with no file path gives null and so an empty
        // result.
        char* path = uri && *uri ? pathOfUri(uri, nullptr, nullptr) : nullptr;
        const wxString offered = path ? wxString::FromUTF8(path) : wxString();
        // g_free accepts null; the path was already copied into offered.
        gFree(path);
        if (settings)
            unref(settings);
        return offered;
    }

private:
    struct Search
    {
        const PrintDialogCalls* calls;
        void* found;
    };

    static void Visit(void* widget, void* data)
    {
        auto* search = static_cast<Search*>(data);
        const PrintDialogCalls& calls = *search->calls;
        // Once a list is found, the remaining widgets the toolkit walks return at once.
        if (search->found)
            return;
        // A tree view is also a container; one that lists no printers falls through and its
        // children are searched.
        if (calls.isA(widget, calls.treeViewType()) && calls.ListsPrinters(calls.model(widget)))
            search->found = widget;
        else if (calls.isA(widget, calls.containerType()))
            calls.forAll(widget, &PrintDialogCalls::Visit, data);
    }

    // A column can hold a printer.
    bool HoldsPrinters(void* rows, int c) const { return isType(printerType(), columnType(rows, c)); }

    bool ListsPrinters(void* rows) const
    {
        // A null model lists no printers.
        for (int c = 0; rows && c < columns(rows); ++c)
            if (HoldsPrinters(rows, c))
                return true;
        return false;
    }

    bool HoldsFilePrinter(void* rows, TreeIter* row) const
    {
        for (int c = 0; c < columns(rows); ++c)
        {
            if (!HoldsPrinters(rows, c))
                continue;
            void* object = nullptr;
            // The toolkit hands out an object value with a reference of its own, which is dropped
            // below whether or not it matched.
            rowValues(rows, row, c, &object, -1);
            const bool found = object && isA(object, printerType()) && PrintsToFile(object);
            if (object)
                unref(object);
            if (found)
                return true;
        }
        return false;
    }

    std::optional<wxPoint> RowCentre(void* list, void* rows, TreeIter* row) const
    {
        void* path = rowPath(rows, row);
        Rect area{};
        // Column 0's cell area is in the tree view's bin window coordinates, so the bin window's
        // screen origin is added afterwards.
        cellArea(list, path, column(list, 0), &area);
        freePath(path);
        void* bin = binWindow(list);
        // A row with no height is not laid out yet; nullopt lets a later tick try again.
        if (!bin || area.height <= 0)
            return std::nullopt;
        int left = 0, top = 0;
        origin(bin, &left, &top);
        // With the bin window at (300,200) and a cell at (0,48) of 150x24, the click goes to
        // (375,260).
        return wxPoint(left + area.x + area.width / 2, top + area.y + area.height / 2);
    }
};
}

class PrintToFileProposal::Driver : public wxModalDialogHook
{
public:
    Driver()
    {
        m_tick.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        Register();
    }

    ~Driver() override
    {
        Unregister();
        Finish();
    }

    bool m_done = false;
    wxString m_offered;

protected:
    int Enter(wxDialog* dialog) override
    {
        // A print dialog is claimed only while none is held; after Finish the next one would be
        // claimed.
        if (!m_printDialog && dynamic_cast<wxPrintDialogBase*>(dialog))
        {
            if (!PrintDialogCalls::Get().IsLoaded() || !GtkLookup::Get().IsLoaded())
            {
                ADD_FAILURE() << "the print dialog can only be read on GTK";
                // Cancelling from the hook stops the dialog from being shown; the failure is
                // already recorded.
                return wxID_CANCEL;
            }
            m_printDialog = dialog;
            s_answering = dialog;
            m_clock.Start();
            m_tick.Start(kTickMs);
        }
        return wxID_NONE;
    }

    void Exit(wxDialog* dialog) override
    {
        if (dialog != m_printDialog)
            return;
        // A dialog closed before the offer was read, or after giving up, leaves Done false.
        m_done = m_step == Step::WaitForClose && !m_offered.empty();
        Finish();
    }

private:
    enum class Step
    {
        ChooseFilePrinter,
        ReadOffer,
        WaitForClose,
        GiveUp
    };

    void Finish()
    {
        m_tick.Stop();
        if (s_answering == m_printDialog)
            s_answering = nullptr;
        m_printDialog = nullptr;
    }

    void Tick()
    {
        // A pointer simulator runs the event loop, and with it this tick.
        if (m_busy)
            return;
        m_busy = true;
        Advance();
        m_busy = false;
    }

    void Advance()
    {
        const PrintDialogCalls& calls = PrintDialogCalls::Get();
        void* dialog = GtkLookup::Get().ShownWindowOfType(calls.dialogType());
        // Until the toolkit's dialog is on screen ticks do nothing, including the timeout check.
        if (!dialog)
            return;
        // GiveUp is entered once, so the failure is reported once; every later tick repeats the
        // cancel response.
        if (m_step != Step::GiveUp && m_clock.Time() > kTimeoutMs)
        {
            ADD_FAILURE() << "the print dialog did not offer a file to print to: step " << static_cast<int>(m_step);
            m_step = Step::GiveUp;
        }
        switch (m_step)
        {
        case Step::ChooseFilePrinter:
            // The step moves on only when the toolkit reports the file printer selected; a dropped
            // click is repeated after kRetryMs.
            if (calls.PrintsToFile(calls.selectedPrinter(dialog)))
                m_step = Step::ReadOffer;
            else if (IsRetryDue())
                if (void* list = calls.PrinterList(dialog))
                    if (const std::optional<wxPoint> row = calls.FilePrinterRow(list))
                        Click(*row);
            break;
        case Step::ReadOffer:
            // Read on each tick until the dialog fills in an output file.
            m_offered = calls.OfferedFile(dialog);
            if (!m_offered.empty())
                m_step = Step::WaitForClose;
            break;
        case Step::WaitForClose:
            // The dialog can drop a click that comes while it is still busy.
            if (IsRetryDue())
                if (void* cancel = calls.responseWidget(dialog, kResponseCancel))
                    Click(calls.Centre(cancel, dialog));
            break;
        case Step::GiveUp:
            // Responds directly, without the pointer, so the dialog closes even if clicks keep
            // being dropped.
            calls.respond(dialog, kResponseCancel);
            break;
        }
    }

    // With m_lastClickAt starting at -kRetryMs, the first click is due at once.
    bool IsRetryDue() const { return m_clock.Time() - m_lastClickAt >= kRetryMs; }

    void Click(const wxPoint& where)
    {
        m_lastClickAt = m_clock.Time();
        wxUIActionSimulator pointer;
        // The point is in screen coordinates, as Centre and RowCentre give it.
        pointer.MouseMove(where);
        pointer.MouseClick();
    }

    const wxDialog* m_printDialog = nullptr;
    Step m_step = Step::ChooseFilePrinter;
    bool m_busy = false;
    long m_lastClickAt = -kRetryMs;
    wxStopWatch m_clock;
    wxTimer m_tick;
};

PrintToFileProposal::PrintToFileProposal() : m_driver(new Driver) {}

PrintToFileProposal::~PrintToFileProposal() = default;

bool PrintToFileProposal::Done() const { return m_driver->m_done; }
// Empty unless the dialog offered a file before it closed.
wxString PrintToFileProposal::ProposedFile() const { return m_driver->m_offered; }

bool PrintToFileProposal::IsAnswering(const wxDialog* dialog)
{
    return dialog && dialog == s_answering;
}
