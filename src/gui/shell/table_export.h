#pragma once

#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace vr {

class DocumentSession;

struct TextExport {
    QString dialogTitle;         // "Export Route Sheet Text"
    std::string_view nameSuffix; // "_Route_Sheet"
    std::string text;            // what the file gets
};

// Proposes the name from the document's path, asks where to write, and
// writes the text whole (atomically); a failure shows "File error ...".
// Returns the path written, or an empty text.
QString ExportText(QWidget* parent, const DocumentSession& session, const TextExport& exportText);

} // namespace vr
