#ifndef VANDELOR_SVGLOADERWARMUP_H
#define VANDELOR_SVGLOADERWARMUP_H

#include <thread>

// Platform layer (GTK): loads the image library's SVG module on a worker
// thread while the toolkit starts. The GTK theme draws check boxes and radio
// buttons from SVG images; loading that module and its renderer (a large
// library) on the GUI thread, when the side panes were built, held up the
// first frame by tens of milliseconds. Elsewhere the worker finds nothing to
// do. Wait() returns once the worker is done; the destructor waits too.
class CSvgLoaderWarmUp
{
public:
    CSvgLoaderWarmUp();
    ~CSvgLoaderWarmUp();
    CSvgLoaderWarmUp(const CSvgLoaderWarmUp&) = delete;
    CSvgLoaderWarmUp& operator=(const CSvgLoaderWarmUp&) = delete;

    void Wait();

private:
    std::thread m_worker;
};

#endif
