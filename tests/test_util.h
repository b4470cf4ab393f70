#pragma once

#include "io/path_text.h"
#include "route/rs_doc.h"
#include "route/rs_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vr::test {

// path is UTF-8.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string Sample(const std::string& name) {
    return std::string(VR_SAMPLES_DIR) + "/" + name;
}
inline std::string Data(const std::string& name) {
    return std::string(VR_TEST_DATA_DIR) + "/" + name;
}

// A document read from route sheet text, which must have no bad line.
inline CRsDoc DocFromText(const std::string& text) {
    CRsDoc doc;
    doc.ResetContents();
    doc.DeleteContents();
    const RsReadResult result = ReadRouteSheet(text, doc);
    if (result.badLine)
        throw std::runtime_error("bad line in test route: " + result.diagnostics.front());
    return doc;
}

} // namespace vr::test
