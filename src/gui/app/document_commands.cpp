/*
 * Runs the File and Edit commands over the shared AppContext. Each command first settles edits
 * through the callbacks it was given, asks before losing changes, and shows failures as warnings.
 * Opening reads and calculates the route, either under a progress dialog or from a read started
 * ahead by Prepare, then adopts it. Saving checks that the bytes can be read back before writing
 * them atomically. Opening and saving both keep the recent-files list and its stored copy in step
 * and emit recentFilesChanged.
 */
#include "gui/app/document_commands.h"

#include "gui/app/app_context.h"
#include "gui/shell/atomic_file.h"
#include "gui/shell/latin1.h"
#include "gui/shell/path_name.h"
#include "gui/shell/prompts.h"
#include "gui/shell/step_progress.h"
#include "route/route_file.h"
#include "settings/settings_table.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>
#include <utility>

namespace vr {

// parent is asked for the owner of each prompt at the moment it is shown; a false from commitEdits
// stops Save, Save As and the question about unsaved changes.
DocumentCommands::DocumentCommands(AppContext& app, std::function<QWidget*()> parent,
                                   std::function<bool()> commitEdits,
                                   std::function<bool()> dropEdits, QObject* owner)
    : QObject(owner), m_app(app), m_parent(std::move(parent)),
      m_commitEdits(std::move(commitEdits)), m_dropEdits(std::move(dropEdits)) {}

QString DocumentCommands::FileFilter() {
    return tr("Route Sheet (*.rs);;All Files (*)");
}

void DocumentCommands::ShowDiagnostics(const std::vector<std::string>& diagnostics) {
    // No messages shows nothing; otherwise all of them go into one warning, separated by blank
    // lines, each converted from Latin-1.
    if (diagnostics.empty())
        return;
    QStringList lines;
    for (const std::string& message : diagnostics)
        lines << FromLatin1(message);
    Prompts::Warning(m_parent(), lines.join(QStringLiteral("\n\n")));
}

// True lets the caller go on (nothing modified, saved, or No chosen); false comes from a failed
// commit, Cancel or a failed save.
bool DocumentCommands::SaveModified() {
    if (!m_commitEdits())
        return false;
    if (!m_app.document.Session().IsModified())
        return true;
    const QString name = ShownPath(PathText(m_app.document.Session().GetDisplayTitle()));
    const auto answer = Prompts::Question(m_parent(), tr("Save changes to %1?").arg(name),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                          QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return Save();
    return answer == QMessageBox::No;
}

void DocumentCommands::New() {
    if (!SaveModified())
        return;
    m_app.document.New();
}

void DocumentCommands::Undo() {
    // A true from m_dropEdits takes the place of the document's Undo, while Redo below runs in
    // either case.
    if (!m_dropEdits())
        m_app.document.Undo();
}

void DocumentCommands::Redo() {
    m_dropEdits();
    m_app.document.Redo();
}

bool DocumentCommands::Open(const QString& path) {
    if (!SaveModified())
        return false;
    const QString full = QFileInfo(path).absoluteFilePath();
    m_busy = true;
    const std::optional<DocumentSession::OpenResult> opened = ReadAndAdopt(full);
    m_busy = false;
    if (!opened)
        return false; // cancelled or declined: the route shown and the recent files stay
    if (!opened->ok) {
        Prompts::Warning(m_parent(), tr("Cannot open \u201C%1\u201D:\n%2")
                                         .arg(ShownPath(QDir::toNativeSeparators(full)),
                                              QString::fromStdString(opened->error)));
        // A file that cannot be opened leaves the recent list, and the list is stored at once.
        m_app.recent.Remove(PathBytes(full));
        m_app.recent.Save(m_app.store);
        emit recentFilesChanged();
        return false;
    }
    m_app.recent.Add(PathBytes(full));
    m_app.recent.Save(m_app.store);
    emit recentFilesChanged();
    ShowDiagnostics(opened->diagnostics);
    return true;
}

namespace {

// How opening the file shows its progress, by its size.
DocumentSession::OpenPace PaceOfOpening(const QString& full) {
    std::error_code code;
    // A size that cannot be read is passed on as nothing, and DocumentSession picks the pace for
    // that case.
    const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(full), code);
    return DocumentSession::PaceOfOpening(code ? std::nullopt
                                               : std::optional<std::uintmax_t>(size));
}

} // namespace

void DocumentCommands::Prepare(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (PaceOfOpening(full) != DocumentSession::OpenPace::AtOnce)
        return; // opened with its progress dialog
    // The read and the calculation run on another thread with the path and settings copied as they
    // are now. A later Open of the same path takes the result. A new Prepare replaces any earlier
    // one, and the replaced future waits for its thread when destroyed.
    m_prepared =
        Prepared{full, std::async(std::launch::async, [path = PathBytes(full),
                                                       settings = m_app.document.Settings()] {
                     RouteDocument::Opening opening = RouteDocument::ReadToOpen(path);
                     RouteDocument::CalculateToOpen(opening, settings);
                     return opening;
                 })};
}

std::optional<DocumentSession::OpenResult> DocumentCommands::ReadAndAdopt(const QString& full) {
    const QString fileName = ShownPath(QFileInfo(full).fileName());
    const std::string path = PathBytes(full);
    // Taking m_prepared out means a prepared result serves at most one Open; one prepared for
    // another path is dropped here.
    std::optional<Prepared> prepared = std::exchange(m_prepared, std::nullopt);
    const bool ready = prepared && prepared->full == full;
    // A prepared file was small enough to open at once.
    StepProgress progress(m_parent(), tr("Opening %1").arg(fileName),
                          ready ? DocumentSession::OpenPace::AtOnce : PaceOfOpening(full));
    RouteDocument::Opening opening;
    // get waits for the thread if it has not finished yet.
    if (ready)
        opening = prepared->opening.get();
    else if (!progress.Run(tr("Reading \u201C%1\u201D\u2026").arg(fileName),
                           [&](const ReadProgress& report) {
                               opening = RouteDocument::ReadToOpen(path, report);
                           }))
        return std::nullopt;
    const auto acceptSize = [&](std::size_t entries) {
        return Prompts::Question(
                   m_parent(),
                   tr("\u201C%1\u201D holds %2 entries, far more than any enduro route (a "
                      "three-loop club route has about 150). Every change to it will be slow."
                      "\n\nOpen it anyway?")
                       .arg(fileName)
                       .arg(static_cast<qulonglong>(entries)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    // Declines may ask through acceptSize, whose default button is No; a refusal returns nothing,
    // as a cancel does.
    if (DocumentSession::Declines(opening.read, acceptSize))
        return std::nullopt;
    // A calculation made with other settings is made again when adopted.
    const ProgramSettings settings = m_app.document.Settings();
    // A prepared opening was already calculated with the settings copied in Prepare, so only a
    // fresh read is calculated here.
    if (!ready && !progress.Run(tr("Calculating the route\u2026"), [&](const ReadProgress&) {
            RouteDocument::CalculateToOpen(opening, settings);
        }))
        return std::nullopt;
    progress.Finishing();
    // Adopt's result carries ok, error and diagnostics back to Open.
    return m_app.document.Adopt(std::move(opening));
}

void DocumentCommands::OpenWithDialog() {
    // The very first File Open of a user starts in the "samples" folder of
    // the current directory, if there is one.
    const bool first = ReadIntegerSetting(m_app.store, kFirstOpenSetting, 1) != 0;
    // The flag is cleared before the dialog opens, so a cancelled first dialog still counts as the
    // first.
    m_app.store.Write(kFirstOpenSetting, SettingValue{0});
    QString start;
    if (first) {
        const QDir samples(QDir::current().filePath(QStringLiteral("samples")));
        // Only an existing, readable samples folder becomes the start; otherwise start stays
        // empty.
        if (samples.exists() && QFileInfo(samples.path()).isReadable())
            start = samples.path();
    }
    const QString path = Prompts::OpenFileName(m_parent(), tr("Open"), start, FileFilter());
    // The dialog shows a name that is not UTF-8 with U+FFFD in it.
    if (!path.isEmpty())
        Open(FindShownFile(path));
}

bool DocumentCommands::Save() {
    if (!m_commitEdits())
        return false;
    // A route never saved goes to Save As.
    if (!m_app.document.Session().HasFile())
        return SaveAs();
    const QString path = PathText(m_app.document.Session().PathName());
    // The default is No, so the partly read file is replaced only on an explicit Yes.
    if (m_app.document.Session().ReadOnlyUpToBadLine()) {
        const auto answer = Prompts::Question(
            m_parent(),
            tr("\u201C%1\u201D was read only up to a line with a mistake; the lines after it "
               "are not in the route shown.\n\nSaving replaces the whole file with the route "
               "shown, and those lines are lost. Save anyway?\n\n(Choose No and use Save As to "
               "keep the file as it is.)")
                .arg(ShownPath(PathText(m_app.document.Session().GetDisplayTitle()))),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return WriteTo(path);
}

bool DocumentCommands::SaveAs() {
    if (!m_commitEdits())
        return false;
    QString start;
    // The dialog starts at the current file, or at the proposed name in the current directory.
    if (m_app.document.Session().HasFile())
        start = PathText(m_app.document.Session().PathName());
    else
        start = QDir::current().filePath(FromLatin1(m_app.document.Session().ProposedFileName()));
    QString path = Prompts::SaveFileName(m_parent(), tr("Save As"), start, FileFilter());
    if (path.isEmpty())
        return false;
    // A name without an extension gets .rs, so route becomes route.rs.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".rs");
    return WriteTo(path);
}

bool DocumentCommands::WriteTo(const QString& path) {
    const std::string bytes = m_app.document.SaveBytes();
    // A route the program could not open again is not saved.
    QString reason = FromLatin1(WhyNotReadBack(bytes));
    // The file is written only when WhyNotReadBack gave no reason; a reason from either step ends
    // in the warning below with false.
    if (reason.isEmpty())
        reason = WriteFileAtomically(path, bytes);
    const bool written = reason.isEmpty();
    if (!written) {
        Prompts::Warning(m_parent(), tr("Cannot save \u201C%1\u201D:\n%2\n\nThe file was not "
                                        "changed, and the route is still here to save elsewhere.")
                                         .arg(ShownPath(QDir::toNativeSeparators(path)), reason));
        return false;
    }
    const QString full = QFileInfo(path).absoluteFilePath();
    // Saved takes the absolute path and returns messages, which are shown after the recent list is
    // updated.
    const std::vector<std::string> messages = m_app.document.Saved(PathBytes(full));
    m_app.recent.Add(PathBytes(full));
    m_app.recent.Save(m_app.store);
    emit recentFilesChanged();
    ShowDiagnostics(messages);
    return true;
}

} // namespace vr
