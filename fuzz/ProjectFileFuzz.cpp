// The project file as a user may receive it: loaded, then the trend range
// marked and the series calculated, as the program does after opening.
#include "FuzzSupport.h"
#include "Project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::Init();
    const wxString path = fuzzsupport::WriteInput("project.vdr", data, size);
    CProject project;
    if (project.Load(path))
    {
        project.MarkTrendRange();
        project.Calculate();
    }
    return 0;
}
