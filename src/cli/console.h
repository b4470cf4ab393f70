#pragma once

#include <string>
#include <vector>

// What the command line needs from the system it runs on.
namespace vr {

// Standard output and standard error take the bytes as the program writes
// them; the line ends are the program's own doing (io/line_ends.h).
void UseBinaryStandardStreams();

#ifdef _WIN32
// The arguments after the program name, as UTF-8.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv);
#endif

} // namespace vr
