/*
 * Converts file names between QString and the bytes the core takes. On Windows names are UTF-8
 * both ways and shown as they are; elsewhere every byte goes through io/path_text's conversions,
 * and ShownNameText gives the form shown to the user. FindShownFile maps a name from a file dialog
 * back onto an existing file by comparing the names in its folder.
 */
#include "gui/shell/path_name.h"

#include "io/path_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace vr {

#ifdef _WIN32

QString PathText(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

std::string PathBytes(const QString& path) {
    return path.toStdString();
}

QString ShownPath(const QString& path) {
    return path;
}

QString FindShownFile(const QString& path) {
    return path;
}

// argc and argv are not used here; Qt's own argument list is taken.
QStringList ArgumentsOf(int, char*[]) {
    return QCoreApplication::arguments();
}

#else

namespace {

std::u16string_view Utf16(const QString& text) {
    // A view on the string's UTF-16 units, valid only while text lives unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString FromUtf16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString PathText(const std::string& bytes) {
    return FromUtf16(TextFromNameBytes(bytes));
}

std::string PathBytes(const QString& path) {
    return NameBytesFromText(Utf16(path));
}

QString ShownPath(const QString& path) {
    return FromUtf16(ShownNameText(Utf16(path)));
}

QString FindShownFile(const QString& path) {
    std::error_code code;
    const std::filesystem::path asGiven(PathBytes(path));
    // An empty name, or one naming anything that exists, folders included, is kept as given; an
    // error from exists counts as not there.
    if (path.isEmpty() || std::filesystem::exists(asGiven, code))
        return path;
    const QFileInfo info(path);
    // The folder is found the same way first, level by level up to a part that exists, so a shown
    // name at any level of the path is matched.
    const QString folder = FindShownFile(info.path());
    QString found;
    // Listing stops at the first error, keeping whatever was found so far.
    for (std::filesystem::directory_iterator entry(std::filesystem::path(PathBytes(folder)), code),
         end;
         !code && entry != end; entry.increment(code)) {
        const std::string name = entry->path().filename().string();
        // As the dialog shows it, or as the user reads and types it (a
        // Latin-1 byte as its letter: "café.rs" for "caf\xE9.rs").
        if (QFile::decodeName(QByteArray::fromStdString(name)) != info.fileName() &&
            ShownPath(PathText(name)) != info.fileName())
            continue;
        if (!found.isEmpty())
            return path; // two files show alike: neither is taken for the other
        // Built from the folder's bytes and the entry's own bytes, so no byte is lost.
        found = PathText(PathBytes(folder) + '/' + name);
    }
    // No match, or an unreadable folder: the name as it was.
    return found.isEmpty() ? path : found;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    // Every argument, the program's own name included, converted byte for byte.
    for (int i = 0; i < argc; ++i)
        arguments << PathText(argv[i]);
    return arguments;
}

#endif

} // namespace vr
