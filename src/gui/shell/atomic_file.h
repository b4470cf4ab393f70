#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace vr {

// A file name from the program (a dialog, its command line) as the core's
// file functions take it: the file system's own bytes on POSIX systems,
// UTF-16 on Windows, so that any name the program can show it can also open.
std::filesystem::path FileSystemPath(const QString& path);

// The program's saves and exports: the bytes are written whole or not at
// all by the one writer the command line uses too (links followed, devices
// and pipes written directly, read-only files refused). Returns why it
// failed, or an empty text.
QString WriteFileAtomically(const QString& path, const std::string& bytes);
// The same for what is made from the route shown (an export, a PDF): refused
// when path is the route's own file (route: its name as the document keeps
// it; empty when it has none).
QString WriteOutputOf(const std::string& route, const QString& path, std::string_view bytes);
// True when path leads to the route's own file (route as the document keeps
// it; empty when it has none), also through a link: asked before an output is
// made, so that the user hears of it at once.
bool IsRouteFile(const std::string& route, const QString& path);
// The core's reason for a failed write ("it is a folder", "No such file or
// directory") as a sentence: a capital first letter and a full stop.
QString ReasonSentence(const QString& reason);

} // namespace vr
