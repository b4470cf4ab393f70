#pragma once

#include "settings/settings_store.h"

#include <QObject>
#include <QSettings>

#include <memory>

namespace vr {

// The per-user store of the program: QSettings under "TarnovaTools" /
// "Tarnova Vavo Razer" (the registry on Windows, an INI file elsewhere), names
// under the "Settings" group unless they carry a group of their own. A file
// that is not a plain one is neither read nor written: defaults are used.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    // A store in a file of its own, for tests.
    explicit QtSettingsStore(const QString& iniPath);

    std::optional<SettingValue> Read(const std::string& name) const override;
    void Write(const std::string& name, const SettingValue& value) override;
    // Writes what changed to the file at once.
    void Sync();

private:
    static QString Key(const std::string& name);
    // None when a pipe or device stands where the file should.
    std::unique_ptr<QSettings> m_settings;
    // Writes the file a moment after a change rather than at the next turn
    // of the event loop (see the source).
    std::unique_ptr<QObject> m_laterWrite;
};

} // namespace vr
