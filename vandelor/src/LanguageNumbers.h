#ifndef VANDELOR_LANGUAGENUMBERS_H
#define VANDELOR_LANGUAGENUMBERS_H

// The settings file keeps the language numbers of the framework series the
// program was first released with (88 German, 57 English). The framework in
// use numbers its languages differently, so every translation between the two
// happens here and nowhere else.
namespace LanguageNumbers
{
constexpr int kStoredGerman = 88;
constexpr int kStoredEnglish = 57;

// True for the numbers the settings file may legitimately hold.
bool IsKnownStored(int stored);

// The framework's language code for a stored number; unknown numbers give -1.
int ToFramework(int stored);

// The stored number for a framework language code: any German variant is
// German, every other language runs the program in English.
int FromFramework(int frameworkLanguage);

// The stored number of the system's language.
int SystemStored();

// A stored number as the program uses it: known numbers stay, anything else
// (another framework's number, garbage) becomes the system language's number.
int Normalise(int stored);

inline bool IsGerman(int stored) { return stored == kStoredGerman; }
}

#endif
