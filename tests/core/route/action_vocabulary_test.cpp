/*
 * Checks the mapping between action codes and their file keywords, display labels, colours and
 * choice-list text. ActionKeyword and ActionFromKeyword convert in both directions, ActionLabel
 * and ActionFromLabel do the same for labels, and ActionStyle fills a label and a colour in one
 * call. Each test calls these free functions and compares them with literal values, so no state
 * passes between tests.
 */
#include "route/action_vocabulary.h"
#include "route/route_entry.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// kTitle1 reads from both "title1" and "title" but is written as "title". The codes 7, kExcluded
// and -1 all write "invalid", so the text alone cannot tell them apart.
TEST(ActionVocabulary, KeywordsWriteTheFirstOfTwoAndFallBackToInvalid) {
    EXPECT_EQ(ActionKeyword(kTitle1), "title");
    EXPECT_EQ(ActionKeyword(kFreeTime), "free_time");
    EXPECT_EQ(ActionKeyword(kPossible), "possible");
    EXPECT_EQ(ActionKeyword(kReset0), "reset_0");
    EXPECT_EQ(ActionKeyword(7), "invalid");
    EXPECT_EQ(ActionKeyword(kExcluded), "invalid");
    EXPECT_EQ(ActionKeyword(-1), "invalid");
}

// Lookup is exact. A capital letter or a trailing space gives kInvalid, and "invalid" itself reads
// as kInvalid rather than as an entry kind.
TEST(ActionVocabulary, KeywordsReadExactlyAndCaseSensitively) {
    EXPECT_EQ(ActionFromKeyword("title1"), kTitle1);
    EXPECT_EQ(ActionFromKeyword("title"), kTitle1);
    EXPECT_EQ(ActionFromKeyword("free"), kFreeTime);
    EXPECT_EQ(ActionFromKeyword("end"), kEnd);
    EXPECT_EQ(ActionFromKeyword("Speed"), kInvalid);
    EXPECT_EQ(ActionFromKeyword("speed "), kInvalid);
    EXPECT_EQ(ActionFromKeyword(""), kInvalid);
    EXPECT_EQ(ActionFromKeyword("invalid"), kInvalid);
}

// Streaming the code into the failure message makes a broken code name itself.
TEST(ActionVocabulary, EveryKeywordOfAnEntryReadsBackToItsCode) {
    for (std::int32_t code = kSpeed; code <= kEnd; ++code)
        EXPECT_EQ(ActionFromKeyword(ActionKeyword(code)), code) << code;
}

TEST(ActionVocabulary, LabelsAndStyles) {
    EXPECT_EQ(ActionLabel(kPossible), "error");
    EXPECT_EQ(ActionLabel(kFreeZone), "Free to");
    EXPECT_EQ(ActionLabel(20), "error");

    // Starting at -5 shows that a failed ActionFromLabel writes 0 rather than leaving the output
    // as it was.
    std::int32_t code = -5;
    EXPECT_TRUE(ActionFromLabel("Reset to 0", code));
    EXPECT_EQ(code, kReset0);
    EXPECT_TRUE(ActionFromLabel("Reset To", code));
    EXPECT_EQ(code, kReset);
    EXPECT_FALSE(ActionFromLabel("speed", code));
    EXPECT_EQ(code, 0);

    std::string label;
    Rgb colour;
    // Even when it returns false, ActionStyle fills in the "error" label and a grey colour, so
    // both outputs always hold something drawable.
    EXPECT_FALSE(ActionStyle(kInvalid, label, colour));
    EXPECT_EQ(label, "error");
    EXPECT_EQ(colour, (Rgb{0xCC, 0xCC, 0xCC}));
    EXPECT_TRUE(ActionStyle(kReset, label, colour));
    EXPECT_EQ(label, "Reset To");
    EXPECT_EQ(colour, (Rgb{0xFF, 0xCC, 0xCC}));
    EXPECT_TRUE(ActionStyle(kKnown, label, colour));
    EXPECT_EQ(colour, (Rgb{0xCC, 0xFF, 0xFF}));
}

// Eleven labels joined by newlines, with none after the last one.
TEST(ActionVocabulary, LabelListIsTheChoiceListInOrder) {
    std::string text;
    ActionLabelList(text);
    EXPECT_EQ(text, "Speed\nReset To\nFree Time\nBreak\nReset to 0\nGas Stop\nKnown\nStart\nNote\n"
                    "Free to\nEnd");
    // The "x" prefix survives, which shows that ActionLabelList appends to its argument rather
    // than assigning it.
    std::string prefixed = "x";
    ActionLabelList(prefixed);
    EXPECT_EQ(prefixed.substr(0, 6), "xSpeed");
}

} // namespace
} // namespace vr
