/*
 * Tests that NoteText, the string holder for entry notes, behaves as a value when copied,
 * reassigned, assigned to itself, moved and cleared, and checks the size of the RouteEntry that
 * holds one.
 */
#include "route/note_text.h"
#include "route/route_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vr {
namespace {

TEST(NoteText, CopiesAreIndependentAndEmptyTextHoldsNothing) {
    NoteText a;
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.Str(), "");
    a = std::string("Water crossing");
    // Changing b after the copy must leave a unchanged, so a copy never shares text with its
    // source.
    NoteText b = a;
    b = std::string("Gate");
    EXPECT_EQ(a, "Water crossing");
    EXPECT_EQ(b, "Gate");
    a = b;
    b = std::string();
    EXPECT_EQ(a, "Gate");
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(a.size(), 4u);
    const NoteText& same = a;
    // Assigning a reference to the same object must leave the text as it was.
    a = same; // onto itself
    EXPECT_EQ(a, "Gate");
    NoteText moved = std::move(a);
    EXPECT_EQ(moved, "Gate");
    moved.clear();
    EXPECT_EQ(moved, NoteText());
}

TEST(NoteText, KeepsTheTimelineRecordSmall) {
    // Ten numbers and a pointer: a long timeline is mostly these records.
    EXPECT_EQ(sizeof(RouteEntry), 10 * sizeof(std::int32_t) + sizeof(void*));
}

} // namespace
} // namespace vr
