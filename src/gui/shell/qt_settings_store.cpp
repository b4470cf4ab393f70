#include "gui/shell/qt_settings_store.h"

#include <QEvent>
#include <QFileInfo>
#include <QMetaType>
#include <QStandardPaths>
#include <QTimer>

namespace vr {

namespace {

// Settings are read from a plain file only: a pipe in its place would hold
// start-up until something writes into it (QSettings reads its file as it
// is made), and a device may never end. Such a store is left alone, and the
// program runs on its defaults.
bool IsPlainFileOrNone(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

std::unique_ptr<QSettings> OpenIni(const QString& path) {
    if (!IsPlainFileOrNone(path))
        return nullptr;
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
    explicit LaterWrite(QSettings& settings) : m_settings(settings) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(kDelayMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { m_settings.sync(); });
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
    QSettings& m_settings;
    QTimer m_timer;
};

std::unique_ptr<QObject> WriteLater(QSettings* settings) {
    if (!settings)
        return nullptr;
    return std::make_unique<LaterWrite>(*settings);
}

} // namespace

QtSettingsStore::QtSettingsStore() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    m_settings = std::make_unique<QSettings>(QStringLiteral("TarnovaTools"),
                                             QStringLiteral("Tarnova Vavo Razer"));
#else
    // The file QSettings would choose for the user, named here so that it can
    // be looked at before it is opened.
    m_settings = OpenIni(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/TarnovaTools/Tarnova Vavo Razer.conf"));
#endif
    m_laterWrite = WriteLater(m_settings.get());
}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : m_settings(OpenIni(iniPath)), m_laterWrite(WriteLater(m_settings.get())) {}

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
    if (!m_settings)
        return;
    m_settings->sync();
}

} // namespace vr
