/*
 * Keeps the recent file list in memory and mirrors it to the numbered settings 1 to
 * kRecentFileCount. Load and Save translate between those slots and the newest-first vector that
 * Add and Remove edit.
 */
#include "settings/recent_files.h"

#include "settings/settings_table.h"

#include <algorithm>

namespace vr {

void RecentFiles::Load(const SettingsStore& store) {
    m_paths.clear();
    for (int number = 1; number <= kRecentFileCount; ++number) {
        std::string path = ReadTextSetting(store, RecentFileSetting(number));
        // Empty slots and repeated paths are skipped, so gaps close up: slots 1 and 3 set, with 2
        // empty, load as two entries.
        if (!path.empty() && std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(std::move(path));
    }
}

void RecentFiles::Save(SettingsStore& store) const {
    for (int number = 1; number <= kRecentFileCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // Slots past the end of the list are written empty, so entries left there from before are
        // cleared.
        store.Write(RecentFileSetting(number),
                    SettingValue{index < m_paths.size() ? m_paths[index] : std::string()});
    }
}

void RecentFiles::Add(const std::string& path) {
    // Removing first moves a path that is already listed to the front instead of listing it twice.
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > static_cast<std::size_t>(kRecentFileCount))
        m_paths.resize(kRecentFileCount);
}

void RecentFiles::Remove(const std::string& path) {
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
}

std::string RecentFiles::MenuText(const std::string& path) {
    const std::size_t limit = kMenuTextLength;
    if (path.size() <= limit)
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string ellipsis = "...";
    // A name of 40 characters becomes its first 27 characters followed by "...".
    if (name.size() + ellipsis.size() + 1 > limit)
        return name.substr(0, limit - ellipsis.size()) + ellipsis;
    // Keep as much of the start of the path as fits before ".../name".
    const std::size_t head = limit - ellipsis.size() - 1 - name.size();
    // A 35-character path ending in "/rally.rs" keeps its first 18 characters: 18 + 3 + 1 + 8 =
    // 30.
    return path.substr(0, head) + ellipsis + "/" + name;
}

} // namespace vr
