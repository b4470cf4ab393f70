#include "gui/shell/atomic_file.h"

#include "gui/shell/path_name.h"
#include "io/atomic_file.h"
#include "io/path_text.h"

#include <QFile>

namespace vr {

std::filesystem::path FileSystemPath(const QString& path) {
    return PathFromUtf8(PathBytes(path));
}

QString WriteFileAtomically(const QString& path, const std::string& bytes) {
    const std::string reason = vr::WriteFileAtomically(FileSystemPath(path), bytes);
    return QString::fromLocal8Bit(reason);
}

QString WriteOutputOf(const std::string& route, const QString& path, std::string_view bytes) {
    const std::filesystem::path routePath =
        route.empty() ? std::filesystem::path() : PathFromUtf8(route);
    return QString::fromLocal8Bit(vr::WriteOutputOf(routePath, FileSystemPath(path), bytes));
}

bool IsRouteFile(const std::string& route, const QString& path) {
    return !route.empty() && !path.isEmpty() &&
           vr::IsSameFile(PathFromUtf8(route), FileSystemPath(path));
}

QString ReasonSentence(const QString& reason) {
    QString text = reason.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

} // namespace vr
