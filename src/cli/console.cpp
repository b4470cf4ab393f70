#include "cli/console.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace vr {

#ifdef _WIN32

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int wide = static_cast<int>(std::wcslen(argv[i]));
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
        if (size > 0)
            WideCharToMultiByte(CP_UTF8, 0, argv[i], wide, arg.data(), size, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    return args;
}

#else

void UseBinaryStandardStreams() {} // POSIX streams are bytes already

#endif

} // namespace vr
