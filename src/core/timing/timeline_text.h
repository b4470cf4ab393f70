#pragma once

#include "route/entry_list.h"

#include <ostream>

namespace vr {

// The timeline as text, one record a line, fields separated by a TAB:
// action keyword ("excluded" for a ruled-out point), time of day, loop, mile
// and route mile without their leading blanks, speed. Handed to the stream
// in pieces of 64 KB; false when it failed.
bool WriteTimelineText(std::ostream& out, const EntryList& timeline);

} // namespace vr
