#pragma once

#include <QString>

#include <string>

namespace vr {

// The program's saves and exports: the bytes are written whole or not at
// all by the one writer the command line uses too (links followed, devices
// and pipes written directly, read-only files refused). Returns why it
// failed, or an empty text.
QString WriteFileAtomically(const QString& path, const std::string& bytes);

} // namespace vr
