#include "gui/shell/atomic_file.h"

#include "io/atomic_file.h"
#include "io/path_text.h"

#include <QFile>

namespace vr {

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
    return PathFromUtf8(path.toStdString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString WriteFileAtomically(const QString& path, const std::string& bytes) {
    const std::string reason = vr::WriteFileAtomically(FileSystemPath(path), bytes);
    return QString::fromLocal8Bit(reason);
}

} // namespace vr
