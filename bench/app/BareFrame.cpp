// The baseline of the start-up benchmark: a framework program that does
// nothing but show an empty frame.
#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new wxFrame(nullptr, wxID_ANY, "Bare"))->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
