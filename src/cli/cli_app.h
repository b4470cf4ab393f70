#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// vavorazer-cli: args without the program name. Returns the exit status:
// 0 fine, 1 the route has a bad line or route messages, 2 usage or file error.
// Paths in args are UTF-8. Every "\n" of the text it writes, to out, err or
// a file, is written as lineEnd; a route sheet file (format) keeps its "\n".
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::string_view lineEnd = "\n");

} // namespace vr
