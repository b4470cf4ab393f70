#pragma once

#include <QString>

#include <string>

namespace vr {

// File names between the windows and the core. The core takes a name as
// the file system's own bytes (UTF-8 text on Windows); Qt's own conversion
// turns bytes that are not UTF-8, such as a Latin-1 "caf\xE9.rs", into
// U+FFFD and loses the file. These keep every byte (see io/path_text.h).
QString PathText(const std::string& bytes);
std::string PathBytes(const QString& path);
// For captions and messages: a kept byte shown as its Latin-1 letter.
QString ShownPath(const QString& path);
// A name from a file dialog, which shows every name through Qt's lossy
// conversion, or typed there as the program shows it ("café.rs" for a
// Latin-1 "caf\xE9.rs"): when no such file exists, the one file in its
// folder that shows as that name, else the name as it was.
QString FindShownFile(const QString& path);
// The program's arguments with every byte of a file name kept.
QStringList ArgumentsOf(int argc, char* argv[]);

} // namespace vr
