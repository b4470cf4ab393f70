#include "gui/shell/atomic_file.h"

#include "io/atomic_file.h"

#include <QFile>

namespace vr {

QString WriteFileAtomically(const QString& path, const std::string& bytes) {
    // The name as the file system spells it, so that any name the program
    // can show is also one it can write.
    const std::string reason =
        vr::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    return QString::fromLocal8Bit(reason);
}

} // namespace vr
