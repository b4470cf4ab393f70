#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vr {

// vavorazer-cli: args without the program name. Returns the exit status:
// 0 fine, 1 the route has a bad line or route messages, 2 usage or file error.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vr
