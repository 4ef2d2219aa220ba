// A device context that draws on another one and keeps every text it is
// given: a test reads what a printout or painter wrote on a page, whatever
// kind of device context the page is.
#ifndef VANDELOR_TEXTRECORDINGDC_H
#define VANDELOR_TEXTRECORDINGDC_H

#include <vector>

#include <wx/dc.h>

class TextRecordingDC : public wxDC
{
public:
    struct DrawnText
    {
        wxString text;
        wxPoint device;   // top left corner in the page's device pixels
        int deviceWidth;  // width in device pixels, in the font it was drawn with
    };

    // Draws on page, which must outlive this.
    explicit TextRecordingDC(wxDC& page);

    const std::vector<DrawnText>& Texts() const { return m_texts; }

private:
    friend class TextRecordingDCImpl;
    std::vector<DrawnText> m_texts;
};

#endif
