/*
 * Answers what the command line asks of the platform: whether standard output is a terminal,
 * binary standard streams, and on Windows the UTF-16 arguments as UTF-8. TerminalSafeBuffer sets
 * no buffer of its own, so each character reaches overflow singly.
 */
#include "cli/console.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#ifdef _WIN32
#define VR_ISATTY(fd) _isatty(fd)
#else
#include <unistd.h>
#define VR_ISATTY(fd) ::isatty(fd)
#endif

namespace vr {

bool StandardOutputIsTerminal() {
    return VR_ISATTY(1) != 0;
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
    // An end-of-file value carries no character; not_eof reports success without writing anything.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const auto byte = static_cast<unsigned char>(traits_type::to_char_type(c));
    // ESC (0x1B), for example, becomes the four bytes \x1B, while tab, newline, carriage return
    // and bytes from 0xA0 up pass unchanged.
    const bool control = (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') ||
                         (byte >= 0x7F && byte <= 0x9F);
    if (!control)
        return m_target.sputc(static_cast<char>(byte));
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char escaped[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    // If the target takes fewer than four bytes, this returns eof, which fails the stream.
    return m_target.sputn(escaped, 4) == 4 ? c : traits_type::eof();
}

#ifdef _WIN32

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int wide = static_cast<int>(std::wcslen(argv[i]));
        // A first call with no buffer gives the byte count. The explicit length keeps the
        // terminator out, so an empty argument gives size 0 and an empty string.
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
