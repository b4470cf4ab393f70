#pragma once

#include "settings/settings_store.h"

#include <string>
#include <vector>

namespace vr {

// The File menu's list of the last files opened or saved, newest first.
class RecentFiles {
public:
    static constexpr int kMenuTextLength = 30;

    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;

    // Puts path first; an entry already there moves up; at most nine.
    void Add(const std::string& path);
    void Remove(const std::string& path);
    const std::vector<std::string>& Paths() const { return m_paths; }

    // The path shortened to 30 characters for the menu: the folders give
    // way to "..." first, the file name only when it alone is too long.
    static std::string MenuText(const std::string& path);

private:
    std::vector<std::string> m_paths;
};

} // namespace vr
