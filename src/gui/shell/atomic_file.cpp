#include "gui/shell/atomic_file.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace vr {

QString WriteFileAtomically(const QString& path, const std::string& bytes) {
    // Unbuffered, so a short write (a full disk) shows in write's count here
    // rather than being lost in a buffer flushed at commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || file.error() != QFileDevice::NoError) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate(
                      "vr", "Not all of the file could be written (is the disk full?)");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vr
