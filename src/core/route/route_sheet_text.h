#pragma once

#include "route/mile_text.h"
#include "route/route.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The .rs route sheet file: one line per title, key time or route entry.
namespace vr {

struct RouteReadResult {
    bool badLine = false;
    // The progress callback asked to stop: the document is half read.
    bool stopped = false;
    std::vector<std::string> diagnostics;
};

// Told now and then how many of the file's bytes have been read, out of
// how many; returning false stops the reading. Reading a file at the size
// limit takes long enough that a window wants to show it.
using ReadProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Sets the document's titles, key time and entries from the file's bytes,
// stopping at the first bad line, then tidies the entries. Zero bytes read
// nothing and tidy nothing.
RouteReadResult ReadRouteSheet(std::string_view bytes, Route& doc,
                               const ReadProgress& progress = {});

// The file as the program writes it, "\n" line ends.
std::string WriteRouteSheet(const Route& doc);
// The length of the line the file gives an entry.
std::size_t RouteSheetLineBytes(const RouteEntry& entry);

// After every read and write: numbers loops from the reset_0 entries, sorts
// and links, and puts an 18 mph speed entry in front when the route does not
// begin with a speed at 0.00. Returns the messages for the user.
std::vector<std::string> CleanUpEntries(EntryList& entries);

// The message texts, with their line break.
inline constexpr const char* kMissingSpeedMessage = "Missing a speed at 0, using 18";
inline constexpr const char* kUtf16Message =
    "Route sheet file error\nthe file is UTF-16 (Unicode) text: save it as UTF-8 or ANSI "
    "text and open it again";
inline constexpr const char* kNoteTooLongMessage = "a note may have at most 10000 characters";
// A note far longer than any route's, so that no file can make every step
// of the windows and printouts slow.
inline constexpr std::size_t kMaxNoteLength = 10'000;
std::string FileErrorLineMessage(int line, std::string_view text);
// A bad line as a message quotes it: its first kQuotedLineLength bytes, then
// "..." when there is more, and control bytes as \xNN, so that a line of a
// megabyte or of binary junk still makes a readable message.
inline constexpr std::size_t kQuotedLineLength = 80;
std::string QuotedLine(std::string_view text);

// Reader limits.
inline constexpr std::int32_t kMaxSpeed = 999;
inline constexpr std::int32_t kMaxMinutes = 999;

} // namespace vr
