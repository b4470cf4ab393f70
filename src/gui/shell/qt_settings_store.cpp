#include "gui/shell/qt_settings_store.h"

#include "io/path_text.h"
#include "settings/settings_file.h"

#include <QEvent>
#include <QFile>
#include <QMetaType>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace vr {

namespace {

// Settings are read from a plain, small file only, and written only while
// their lock file is one too: a pipe in either place would hold the window
// until something wrote into it (QSettings reads its file as it is made, and
// its lock while saving), a device may never end, and a huge file takes long
// to read. Such a store is left alone, and the program runs on its defaults.
std::string WhyUnused(const QString& path) {
    if (path.isEmpty())
        return {};
    return WhySettingsFileUnused(PathFromUtf8(QFile::encodeName(path).toStdString()));
}

void Warn(const std::string& why) {
    qWarning("Settings are not read or saved: %s.", why.c_str());
}

std::unique_ptr<QSettings> OpenIni(const QString& path) {
    if (const std::string why = WhyUnused(path); !why.empty()) {
        Warn(why);
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// QSettings writes its file at the next turn of the event loop after a
// change, and waits for the disk twice (its lock file and the file). Opening
// a route at start-up changes the recent files, so the windows would show
// their contents only after that write. The write waits a moment instead and
// takes every change made meanwhile; leaving the program, or Sync, writes
// at once what is still waiting.
class LaterWrite : public QObject {
public:
    LaterWrite(QSettings& settings, std::function<void()> write) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(kDelayMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, std::move(write));
        settings.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Watching the settings alone: their request to write.
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (!m_timer.isActive())
            m_timer.start();
        return true;
    }

private:
    static constexpr int kDelayMs = 500;
    QTimer m_timer;
};

} // namespace

std::unique_ptr<QObject> QtSettingsStore::WriteLater() {
    if (!m_settings)
        return nullptr;
    return std::make_unique<LaterWrite>(*m_settings, [this] { Sync(); });
}

QtSettingsStore::QtSettingsStore() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    m_settings = std::make_unique<QSettings>(QStringLiteral("TarnovaTools"),
                                             QStringLiteral("Tarnova Vavo Razer"));
#else
    // The file QSettings would choose for the user, named here so that it can
    // be looked at before it is opened.
    m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             QStringLiteral("/TarnovaTools/Tarnova Vavo Razer.conf");
    m_settings = OpenIni(m_path);
#endif
    m_laterWrite = WriteLater();
}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : m_path(iniPath), m_settings(OpenIni(iniPath)), m_laterWrite(WriteLater()) {}

QtSettingsStore::~QtSettingsStore() {
    m_laterWrite.reset();
    // QSettings writes what waits as it goes; when its file or lock has
    // since become something it would hang on, it is let go unwritten.
    if (m_settings && !SafeToWrite())
        (void)m_settings.release();
}

bool QtSettingsStore::SafeToWrite() {
    const std::string why = WhyUnused(m_path);
    if (why.empty())
        return true;
    if (!m_warned)
        Warn(why);
    m_warned = true;
    return false;
}

namespace {

// Text as it is stored: bytes that are not UTF-8 (a Latin-1 file name among
// the recent files) as bytes, which the store keeps as they are.
QVariant StoredText(const std::string& bytes) {
    const QString text = QString::fromStdString(bytes);
    if (text.toStdString() == bytes)
        return text;
    return QByteArray::fromStdString(bytes);
}

} // namespace

QString QtSettingsStore::Key(const std::string& name) {
    const QString key = QString::fromStdString(name);
    return key.contains(QLatin1Char('/')) ? key : QStringLiteral("Settings/") + key;
}

std::optional<SettingValue> QtSettingsStore::Read(const std::string& name) const {
    if (!m_settings)
        return std::nullopt;
    const QVariant value = m_settings->value(Key(name));
    if (!value.isValid())
        return std::nullopt;
    // The registry keeps integers as integers; an INI file gives text back,
    // which the core reads by its rule for stored text.
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt ||
        value.typeId() == QMetaType::LongLong)
        return SettingValue{static_cast<std::int32_t>(value.toLongLong())};
    if (value.typeId() == QMetaType::QString)
        return SettingValue{value.toString().toStdString()};
    if (value.typeId() == QMetaType::QByteArray)
        return SettingValue{value.toByteArray().toStdString()};
    return std::nullopt;
}

void QtSettingsStore::Write(const std::string& name, const SettingValue& value) {
    if (!m_settings)
        return;
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        m_settings->setValue(Key(name), *integer);
    else
        m_settings->setValue(Key(name), StoredText(std::get<std::string>(value)));
}

void QtSettingsStore::Sync() {
    if (!m_settings || !SafeToWrite())
        return;
    m_settings->sync();
}

} // namespace vr
