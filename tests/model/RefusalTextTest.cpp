// The sentence under the program's message when the parser stopped: the
// line when the parser named one, no line at all when it did not.
#include <gtest/gtest.h>

#include "ProjectFileReason.h"
#include "XmlBounds.h"

namespace
{
const CXmlBounds kBounds(1024, 8);

CXmlBounds::Outcome Damaged(int line)
{
    CXmlBounds::Outcome outcome;
    outcome.refusal = CXmlBounds::MALFORMED;
    outcome.line = line;
    return outcome;
}

TEST(DamagedFileReason, NamesTheLineOnlyWhenTheParserGaveOne)
{
    EXPECT_EQ(ProjectFileReason::Refused(Damaged(7), kBounds), "The file is damaged near line 7.");
    EXPECT_EQ(ProjectFileReason::Refused(Damaged(1), kBounds), "The file is damaged near line 1.");
    EXPECT_EQ(ProjectFileReason::Refused(Damaged(0), kBounds), "The file is damaged.");
}
}
