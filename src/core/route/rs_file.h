#pragma once

#include "route/mile_text.h"
#include "route/rs_doc.h"

#include <string>
#include <string_view>
#include <vector>

// The .rs route sheet file: one line per title, key time or route entry.
namespace vr {

struct RsReadResult {
    bool badLine = false;
    std::vector<std::string> diagnostics;
};

// Sets the document's titles, key time and entries from the file's bytes,
// stopping at the first bad line, then tidies the entries. Zero bytes read
// nothing and tidy nothing.
RsReadResult ReadRouteSheet(std::string_view bytes, CRsDoc& doc);

// The file as the program writes it, "\n" line ends.
std::string WriteRouteSheet(const CRsDoc& doc);

// After every read and write: numbers loops from the reset_0 entries, sorts
// and links, and puts an 18 mph speed entry in front when the route does not
// begin with a speed at 0.00. Returns the messages for the user.
std::vector<std::string> CleanUpEntries(CRsEntryArray& entries);

// The message texts, with their line break.
inline constexpr const char* kMissingSpeedMessage = "Missing a speed at 0, using 18";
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
