#include "gui/shell/qt_settings_store.h"

#include <QMetaType>

namespace vr {

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("TarnovaTools"),
                                             QStringLiteral("Tarnova Vavo Razer"))) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

QString QtSettingsStore::Key(const std::string& name) {
    const QString key = QString::fromStdString(name);
    return key.contains(QLatin1Char('/')) ? key : QStringLiteral("Settings/") + key;
}

std::optional<SettingValue> QtSettingsStore::Read(const std::string& name) const {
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
    return std::nullopt;
}

void QtSettingsStore::Write(const std::string& name, const SettingValue& value) {
    if (const auto* integer = std::get_if<std::int32_t>(&value))
        m_settings->setValue(Key(name), *integer);
    else
        m_settings->setValue(Key(name), QString::fromStdString(std::get<std::string>(value)));
}

void QtSettingsStore::Sync() {
    m_settings->sync();
}

} // namespace vr
