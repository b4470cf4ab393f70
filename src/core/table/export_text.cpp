#include "table/export_text.h"

namespace vr {

std::string ExportFileName(std::string_view documentPath, std::string_view suffix) {
    // Only a dot in the file name starts an extension: a dot in a folder name
    // ("Runs.2026/spring") must not send the export to another folder.
    const std::size_t slash = documentPath.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = documentPath.rfind('.');
    std::string name(documentPath);
    if (dot != std::string_view::npos && dot >= nameStart)
        name.resize(dot);
    name += suffix;
    return name;
}

std::string FileErrorMessage(std::string_view description, std::string_view path) {
    std::string text = "File error\n'";
    text += description.substr(0, 255);
    text += "'\nfile '";
    text += path;
    text += "'";
    return text;
}

} // namespace vr
