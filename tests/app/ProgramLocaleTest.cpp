// The program's locale sets the number and date form of its language while
// it lives, and hands back the form that was in force before it when it ends.
#include "LanguageForm.h"
#include "LanguageNumbers.h"
#include "ProgramLocale.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/filefn.h>

namespace
{
using LanguageNumbers::kStoredEnglish;
using LanguageNumbers::kStoredGerman;

std::unique_ptr<wxLocale> ProgramLocale(int storedLanguage)
{
    return std::unique_ptr<wxLocale>(CreateProgramLocale(storedLanguage, wxGetCwd()));
}

// The form in force, as numbers and dates take it.
std::string Form()
{
    return std::string((LanguageForm::DecimalSign() + " " + LanguageForm::DateFormat()).utf8_str());
}

const std::string kGermanForm = ", %d.%m.%Y";
const std::string kEnglishForm = ". %m/%d/%Y";

struct LocaleCase
{
    const char* name;
    int before;
    int program;
};

class ProgramLocales : public ::testing::Test
{
protected:
    // Tests that never set up a language run in the English form.
    void TearDown() override { LanguageForm::Use(kStoredEnglish); }
};

class ProgramLocaleForm : public ProgramLocales, public ::testing::WithParamInterface<LocaleCase>
{
protected:
    static std::string FormOf(int storedLanguage) { return storedLanguage == kStoredGerman ? kGermanForm : kEnglishForm; }
};

TEST_P(ProgramLocaleForm, FollowsItsLanguageAndHandsBackTheFormBefore)
{
    LanguageForm::Use(GetParam().before);
    {
        const std::unique_ptr<wxLocale> locale = ProgramLocale(GetParam().program);
        EXPECT_EQ(LanguageForm::InUse(), GetParam().program);
        EXPECT_EQ(Form(), FormOf(GetParam().program));
    }
    EXPECT_EQ(LanguageForm::InUse(), GetParam().before);
    EXPECT_EQ(Form(), FormOf(GetParam().before));
}

INSTANTIATE_TEST_SUITE_P(Language, ProgramLocaleForm,
                         ::testing::Values(LocaleCase{"EnglishAfterGerman", kStoredGerman, kStoredEnglish},
                                           LocaleCase{"GermanAfterEnglish", kStoredEnglish, kStoredGerman},
                                           LocaleCase{"GermanAfterGerman", kStoredGerman, kStoredGerman}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// A locale made while the program's own German one lives, and ended again.
TEST_F(ProgramLocales, EndingOneOfTwoLeavesTheOtherInForce)
{
    const std::unique_ptr<wxLocale> german = ProgramLocale(kStoredGerman);
    ProgramLocale(kStoredEnglish).reset();
    EXPECT_EQ(Form(), kGermanForm);
}
}
