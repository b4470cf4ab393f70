#pragma once

#include "editing/document_session.h"
#include "gui/shell/window_directory.h"
#include "settings/recent_files.h"
#include "settings/rs_settings.h"
#include "settings/settings_store.h"

namespace vr {

// What the windows of one program share: the document, the settings record
// and the store behind it, the recent files and the window directory.
struct AppContext {
    explicit AppContext(SettingsStore& settingsStore) : store(settingsStore) {}

    DocumentSession session;
    CRsSettings settings;
    SettingsStore& store;
    RecentFiles recent;
    WindowDirectory directory;
};

} // namespace vr
