#pragma once

#include "settings/settings_store.h"

#include <QObject>
#include <QSettings>

#include <memory>

namespace vr {

// The per-user store of the program: QSettings under "TarnovaTools" /
// "Tarnova Vavo Razer" (the registry on Windows, an INI file elsewhere), names
// under the "Settings" group unless they carry a group of their own. A file
// that is not a plain, small one, or whose lock is not, is neither read nor
// written: defaults are used.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    // A store in a file of its own, for tests.
    explicit QtSettingsStore(const QString& iniPath);
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    std::optional<SettingValue> Read(const std::string& name) const override;
    void Write(const std::string& name, const SettingValue& value) override;
    // Writes what changed to the file at once.
    void Sync();

private:
    static QString Key(const std::string& name);
    std::unique_ptr<QObject> WriteLater();
    // False, with a warning the first time, when the file or its lock is no
    // longer a plain, small file.
    bool SafeToWrite();

    // The INI file; empty for the registry.
    QString m_path;
    bool m_warned = false;
    // None when the file or its lock is not a plain, small file.
    std::unique_ptr<QSettings> m_settings;
    // Writes the file a moment after a change rather than at the next turn
    // of the event loop (see the source).
    std::unique_ptr<QObject> m_laterWrite;
};

} // namespace vr
