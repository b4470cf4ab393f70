#pragma once

#include <streambuf>
#include <string>
#include <string_view>

// The one place that decides how the text the programs write ends its lines.
// Text is made with "\n" everywhere; on its way out it passes through a
// LineEndBuffer, which writes each "\n" as the platform's line end. Nothing
// is left to a C runtime's text mode. Route sheet files are the exception:
// they end their lines with "\n" on every platform, and the reader takes
// both, so a file reads the same wherever it was written.
namespace vr {

#ifdef _WIN32
inline constexpr std::string_view kTextLineEnd = "\r\n";
#else
inline constexpr std::string_view kTextLineEnd = "\n";
#endif

// Hands what is written to target, each "\n" as lineEnd. Unbuffered: every
// piece goes on at once, so the caller's flush and error state stay those
// of the target.
class LineEndBuffer : public std::streambuf {
public:
    LineEndBuffer(std::streambuf& target, std::string_view lineEnd);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    std::streambuf& m_target;
    std::string m_lineEnd;
};

} // namespace vr
