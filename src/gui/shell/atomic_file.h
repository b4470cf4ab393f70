#pragma once

#include <QString>

#include <string>

namespace vr {

// Writes the bytes to a temporary file beside path and renames it into place,
// so an existing file is replaced whole or not at all. Returns why it failed,
// or an empty text.
QString WriteFileAtomically(const QString& path, const std::string& bytes);

} // namespace vr
