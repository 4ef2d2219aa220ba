// A translated printf format is used only when it takes the same arguments.
#include <gtest/gtest.h>

#include "TranslatedFormat.h"

// SamePlaceholders accepts conversions of the same type in the same order, or matched by explicit
// positions like "%2$s: %1$d"; flags, width and precision may differ, and "%%" and "%.0s" still
// count as described. A changed type or length modifier, an extra or missing conversion, "%n", a
// lone "%", a dropped "*" or a position beyond the source's arguments are refused.
TEST(TranslatedFormat, PlaceholdersMustTakeTheSameArguments)
{
    struct Case
    {
        const char* source;
        const char* translation;
        bool same;
    } const cases[] = {
        {"%d File%s available for Update", "Zum Aktualisieren verfügbare Dateien: %d%.0s", true},
        {"%d File%s successful loaded", "%d Datei%s erfolgreich geladen", true},
        {"cant open %s", "%s kann nicht geöffnet werden", true},
        {"cant open %s", "%2$s %1$s", false},
        {"%d of %s", "%2$s: %1$d", true},
        {"%d File%s", "%s Datei%d", false},
        {"%d File%s", "%d Dateien", false},
        {"%d File%s", "%d Datei%s %s", false},
        {"%d File%s", "%ld Datei%s", false},
        {"%d File%s", "%d Datei%n", false},
        {"%d File%s", "%d Datei%", false},
        {"100%% of %s", "100 %% von %s", true},
        {"%5.2f%%", "%-8.3f %%", true},
        {"%*d", "%d", false},
        {"%*d", "%*d", true},
        {"no placeholder", "kein Platzhalter", true},
        {"no placeholder", "%s", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.same, CTranslatedFormat::SamePlaceholders(wxString::FromUTF8(c.source),
                                                              wxString::FromUTF8(c.translation)))
            << c.source << " | " << c.translation;
}
