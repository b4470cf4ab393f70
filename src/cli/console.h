#pragma once

#include <streambuf>
#include <string>
#include <vector>

// What the command line needs from the system it runs on.
namespace vr {

// Standard output and standard error take the bytes as the program writes
// them; the line ends are the program's own doing (io/line_ends.h).
void UseBinaryStandardStreams();

// Whether standard output is a terminal (not a file or a pipe).
bool StandardOutputIsTerminal();

// Passes the bytes on to another buffer with the control bytes that would
// act on a terminal (all but tab and the line ends; DEL and the C1 bytes of
// Latin-1 too) written as \xNN: a note's ESC or BEL is shown, not obeyed.
class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::streambuf& target) : m_target(target) {}

protected:
    int_type overflow(int_type c) override;
    int sync() override { return m_target.pubsync(); }

private:
    std::streambuf& m_target;
};

#ifdef _WIN32
// The arguments after the program name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);
#endif

} // namespace vr
