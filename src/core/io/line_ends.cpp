/*
 * Implements LineEndBuffer, which passes text to the target stream buffer unchanged except that
 * each newline byte is written as the configured line end; single characters take the same path as
 * runs, through xsputn.
 */
#include "io/line_ends.h"

#include <cstring>

namespace vr {

LineEndBuffer::LineEndBuffer(std::streambuf& target, std::string_view lineEnd)
    : m_target(target), m_lineEnd(lineEnd) {}

LineEndBuffer::int_type LineEndBuffer::overflow(int_type c) {
    // End-of-file is not a character, so nothing is written and success is reported.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize LineEndBuffer::xsputn(const char* text, std::streamsize count) {
    const auto lineEndSize = static_cast<std::streamsize>(m_lineEnd.size());
    std::streamsize done = 0;
    // Each loop writes the text up to the next newline as one run, then the line end in its place.
    // The count is of input characters, so a newline counts as one even when the line end is two
    // bytes: with "\r\n", "ab\ncd" sends "ab", "\r\n" and "cd" and returns 5.
    while (done < count) {
        const auto left = static_cast<std::size_t>(count - done);
        const void* found = std::memchr(text + done, '\n', left);
        const std::streamsize run = found ? static_cast<const char*>(found) - (text + done)
                                          : static_cast<std::streamsize>(left);
        // On a short write to the target, only the characters that fully went through are
        // reported.
        if (m_target.sputn(text + done, run) != run)
            return done;
        done += run;
        if (!found)
            break;
        if (m_target.sputn(m_lineEnd.data(), lineEndSize) != lineEndSize)
            return done;
        ++done;
    }
    return done;
}

int LineEndBuffer::sync() {
    return m_target.pubsync();
}

} // namespace vr
