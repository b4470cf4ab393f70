#pragma once

#include "editing/document_session.h"
#include "editing/route_document.h"

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <optional>

class QWidget;

namespace vr {

struct AppContext;

// File New, Open, Save and Save As over the document session, with the
// prompts a user expects: "Save changes to ...?" before the route is
// replaced, a question before a partly read file is written over, and the
// reason when a file cannot be read or written. Saves go through the one
// writer of every file (written whole, then renamed into place), so a failed
// save leaves the old file whole and the document as it was.
class DocumentCommands : public QObject {
    Q_OBJECT

public:
    // parent: the window that owns the dialogs; commitEdits: stores what is
    // being typed, false when a typed value was refused; dropEdits: drops
    // the edits of a row not yet stored, true when there were any.
    DocumentCommands(AppContext& app, std::function<QWidget*()> parent,
                     std::function<bool()> commitEdits, std::function<bool()> dropEdits,
                     QObject* owner = nullptr);

    // Offers to save a modified document; false when the user cancels or the
    // save fails, so the caller stops.
    bool SaveModified();
    void New();
    // Opens a file after the save prompt; false when it was not opened.
    // A large file is read and calculated with a progress dialog whose
    // Cancel leaves everything as it was.
    bool Open(const QString& path);
    // Reads and calculates a file as small as any route on a thread of its
    // own, for the Open of the same path that follows (at start-up, while
    // the windows are made) to take as it is.
    void Prepare(const QString& path);
    // True while a file is being opened (the window's thread waits in the
    // progress dialog, and timers still run).
    bool Busy() const { return m_busy; }
    // File Open: the open dialog (in "samples" the first time ever).
    void OpenWithDialog();
    bool Save();
    bool SaveAs();
    // Edit Undo: the edits of a row not yet stored go first, then the
    // document's steps one by one. Redo takes the steps back again.
    void Undo();
    void Redo();

    static QString FileFilter();

signals:
    void recentFilesChanged();

private:
    struct Prepared {
        QString full;
        std::future<RouteDocument::Opening> opening;
    };
    std::optional<Prepared> m_prepared;
    // Reads, asks about a very large file, calculates and takes the route
    // in; nothing when the user cancelled or declined.
    std::optional<DocumentSession::OpenResult> ReadAndAdopt(const QString& full);
    bool WriteTo(const QString& path);
    void ShowDiagnostics(const std::vector<std::string>& diagnostics);

    AppContext& m_app;
    std::function<QWidget*()> m_parent;
    std::function<bool()> m_commitEdits;
    std::function<bool()> m_dropEdits;
    bool m_busy = false;
};

} // namespace vr
