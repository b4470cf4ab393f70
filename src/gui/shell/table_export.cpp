/*
 * Exports a table's text to a file the user picks. It proposes a .txt name built from the
 * document's path, adds .txt when the chosen name has no suffix, writes the text, and warns when
 * writing fails.
 */
#include "gui/shell/table_export.h"

#include "editing/document_session.h"
#include "gui/shell/atomic_file.h"
#include "gui/shell/path_name.h"
#include "gui/shell/prompts.h"
#include "table/export_text.h"

#include <QFileInfo>

namespace vr {

QString ExportText(QWidget* parent, const DocumentSession& session, const TextExport& exportText) {
    const QString proposal = PathText(ExportFileName(session.PathName(), exportText.nameSuffix)) +
                             QStringLiteral(".txt");
    QString path = Prompts::SaveFileName(parent, exportText.dialogTitle, proposal,
                                         QStringLiteral("text file (*.txt);;all files (*.*)"));
    if (path.isEmpty())
        return {};
    // A name like "route" becomes "route.txt"; "route.csv" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // A document with no file passes an empty path instead of its name.
    const QString reason = WriteOutputOf(session.HasFile() ? session.PathName() : std::string(),
                                         path, exportText.text);
    if (!reason.isEmpty()) {
        Prompts::Warning(parent, QString::fromStdString(FileErrorMessage(
                                     reason.toStdString(), PathBytes(ShownPath(path)))));
        // An empty result tells the caller that nothing was written.
        return {};
    }
    return path;
}

} // namespace vr
