#pragma once

#include <string>
#include <string_view>

namespace vr {

// Writes bytes to path whole or not at all: into a new file beside it,
// flushed and closed, then renamed over it. On any failure (a full disk, a
// folder that cannot be written) the existing file is left as it was, the
// new one removed, and the reason returned; an empty text means success.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace vr
