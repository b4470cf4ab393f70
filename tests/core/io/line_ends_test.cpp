// Text leaves the programs with the platform's line ends, made in one place.
#include "io/line_ends.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vr {
namespace {

// Writes text through a LineEndBuffer: whole, then byte by byte, then in
// pieces of three, which split "\n" runs and line ends in every way.
std::vector<std::string> Through(const std::string& text, std::string_view lineEnd) {
    std::vector<std::string> results;
    for (const std::size_t piece : {text.size(), std::size_t{1}, std::size_t{3}}) {
        std::ostringstream target;
        LineEndBuffer buffer(*target.rdbuf(), lineEnd);
        std::ostream out(&buffer);
        for (std::size_t at = 0; at < text.size(); at += std::max<std::size_t>(piece, 1)) {
            const std::string_view part = std::string_view(text).substr(at, piece);
            if (part.size() == 1)
                out.put(part[0]);
            else
                out.write(part.data(), static_cast<std::streamsize>(part.size()));
        }
        out.flush();
        EXPECT_TRUE(out.good());
        results.push_back(target.str());
    }
    return results;
}

TEST(LineEnds, EveryLineFeedIsWrittenAsTheLineEndAndNothingElseChanges) {
    struct Case {
        std::string text;
        std::string_view lineEnd;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a\tb\nc\n", "\r\n", "a\tb\r\nc\r\n"},
        {"\n\n\n", "\r\n", "\r\n\r\n\r\n"},
        {"no line end", "\r\n", "no line end"},
        {"last line open\nend", "\r\n", "last line open\r\nend"},
        {"", "\r\n", ""},
        // A carriage return already in the text is a byte like any other.
        {"cr\r\n", "\r\n", "cr\r\r\n"},
        {std::string("nul\0\n", 5), "\r\n", std::string("nul\0\r\n", 6)},
        {"a\nb\n", "\n", "a\nb\n"},
    };
    for (const Case& c : cases)
        for (const std::string& result : Through(c.text, c.lineEnd))
            EXPECT_EQ(result, c.expected) << '"' << c.text << '"';
}

TEST(LineEnds, ALongTextIsConvertedWhole) {
    std::string text, expected;
    for (int i = 0; i < 100000; ++i) {
        text += "line " + std::to_string(i) + "\n";
        expected += "line " + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(Through(text, "\r\n").front(), expected);
}

TEST(LineEnds, AFailingTargetFailsTheStream) {
    // Failing inside a line, and between the two bytes of a line end.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{2}, std::size_t{3}}) {
        test::FailingBuffer target(limit);
        LineEndBuffer buffer(target, "\r\n");
        std::ostream out(&buffer);
        out << "ab\ncd\n" << std::flush;
        EXPECT_FALSE(out.good()) << limit;
        EXPECT_EQ(target.written, std::string("ab\r\n").substr(0, limit));
    }
}

} // namespace
} // namespace vr
