#ifndef VANDELOR_MAPEVENTWATCH_H
#define VANDELOR_MAPEVENTWATCH_H

class wxWindow;

// Notices when the display has mapped a top-level window. Until then the
// toolkit may still deliver the map and mark a window hidden meanwhile as
// shown again, so a test that hides a window right after showing it waits
// for this first. Must not outlive the window.
class MapEventWatch
{
public:
    explicit MapEventWatch(wxWindow* window);
    ~MapEventWatch();

    bool Mapped() const { return m_mapped; }

private:
    static int OnMapEvent(void* widget, void* event, void* self);

    void* m_widget;
    unsigned long m_handler;
    bool m_mapped;
};

#endif
