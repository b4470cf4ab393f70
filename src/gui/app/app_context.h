#pragma once

#include "editing/route_document.h"
#include "gui/app/document_adapter.h"
#include "settings/recent_files.h"
#include "settings/settings_store.h"

namespace vr {

// What the windows of one program share: the store of settings, the
// document (with the settings it uses) and its signals, the recent files.
struct AppContext {
    explicit AppContext(SettingsStore& settingsStore) : store(settingsStore) {}

    SettingsStore& store;
    RouteDocument document;
    DocumentAdapter adapter{document};
    RecentFiles recent;

    // The windows' own settings changed: kept in the document and stored.
    void SaveSettings(const ProgramSettings& settings) {
        document.UseSettings(settings);
        settings.Save(store);
    }
};

} // namespace vr
