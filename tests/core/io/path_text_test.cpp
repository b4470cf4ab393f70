#include "io/path_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vr {
namespace {

// File names as bytes, against the text a window shows for them.
TEST(PathText, AnyNameComesBackAsTheSameBytes) {
    struct Case {
        std::string bytes;
        std::u16string text;
        std::u16string shown;
    };
    const Case cases[] = {
        {"route.rs", u"route.rs", u"route.rs"},
        {"caf\xC3\xA9.rs", u"caf\u00E9.rs", u"caf\u00E9.rs"},           // UTF-8
        {"caf\xE9.rs", u"caf\xDCE9.rs", u"caf\u00E9.rs"},               // Latin-1
        {"\xE9t\xE9", u"\xDCE9t\xDCE9", u"\u00E9t\u00E9"},              // at both ends
        {"\xC3", u"\xDCC3", u"\u00C3"},                                 // cut short
        {"\xC0\xAF", u"\xDCC0\xDCAF", u"\u00C0\u00AF"},                 // overlong "/"
        {"\xED\xB2\x80", u"\xDCED\xDCB2\xDC80", u"\u00ED\u00B2\u0080"}, // a surrogate
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80", u"\u00F4\u0090\u0080\u0080"},
        {"\xF0\x90\x82\x80", u"\xD800\xDC80", u"\xD800\xDC80"}, // U+10080 stays
        {"\xE6\x9D\xB1\xE4\xBA\xAC", u"\u6771\u4EAC", u"\u6771\u4EAC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFromNameBytes(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(NameBytesFromText(c.text), c.bytes) << c.bytes;
        EXPECT_EQ(ShownNameText(c.text), c.shown) << c.bytes;
    }
    // Every single byte and every pair of bytes survive the round trip.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string bytes{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(NameBytesFromText(TextFromNameBytes(bytes)), bytes) << a << ' ' << b;
        }
    }
}

} // namespace
} // namespace vr
