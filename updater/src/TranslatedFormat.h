#ifndef UPDATER_TRANSLATEDFORMAT_H
#define UPDATER_TRANSLATEDFORMAT_H

#include <wx/string.h>

// The translation of a printf format, taken only when it expects the same
// arguments as the English source: a catalogue with other placeholders would
// make the formatting read arguments that are not there.
class CTranslatedFormat
{
public:
    // source is marked with wxTRANSLATE so the catalogue tools find it.
    static wxString Of(const char* source);
    // The same for a text with a count: the form the language uses for n.
    static wxString OfCount(const char* singular, const char* plural, unsigned n);

    // True when both formats take arguments of the same kinds in the same order.
    static bool SamePlaceholders(const wxString& first, const wxString& second);
};

#endif
