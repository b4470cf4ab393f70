#pragma once

#include "editing/document_session.h"
#include "settings/program_settings.h"

#include <cstdint>
#include <string>
#include <string_view>

// The texts of the Setup dialog's fields and how they read back, so that the
// dialog only moves text.
namespace vr {

// The key time field: "%3d:%02d" of minutes since midnight (" 8:00" has two
// blanks in front).
std::string FormatKeyTimeField(std::int32_t minutes);
// "H:M" with hours 0-23 and minutes 0-59 ("7:5" is 7:05).
bool ReadKeyTimeField(std::string_view text, std::int32_t& minutes);
// The message for a key time that does not read back.
std::string KeyTimeProblemMessage(std::string_view text);

// The free zone distances: 0.01 to 10 miles, held in hundredths.
inline constexpr float kMinZoneMiles = 0.01f;
inline constexpr float kMaxZoneMiles = 10.0f;
// The field text of hundredths as the single-precision number of miles:
// 20 gives "0.2", 1000 gives "10".
std::string FormatZoneField(std::int32_t hundredths);

struct ZoneRead {
    bool ok = false;
    std::int32_t hundredths = 0;
    std::string message; // why the text was refused
};
// The whole text must be one number (blanks around it allowed) from 0.01 to
// 10; it is held in single precision and converted as miles * 100 + 0.5,
// truncated, so 0.25 gives 25 and 0.015 gives 1.
ZoneRead ReadZoneField(std::string_view text);

// What the Setup dialog's fields hold, as text and check states.
struct SetupFields {
    std::string title1;
    std::string title2;
    std::string title3;
    std::string keyTime;
    bool timeOnLeft = false;
    bool showSpeeds = true;
    bool freeZoneAroundResets = false;
    std::string milesBefore;
    std::string milesAfter;
};

enum class SetupField { None, MilesBefore, MilesAfter, KeyTime };

// The fields of a document and its settings, as the dialog opens.
SetupFields SetupFieldsFor(const DocumentSession::SetupValues& values,
                           const ProgramSettings& settings);

struct SetupRead {
    bool ok = false;
    SetupField failed = SetupField::None; // the field to go back to
    std::string message;                  // what to tell the user
    DocumentSession::SetupValues values;
    ProgramSettings settings;
};
// Reads every field back, in the dialog's order (titles, check boxes, miles
// before, miles after, key time); the first that does not read stops it.
// Only a read that is ok may be applied or saved: a partly read dialog
// would save a mix of old and new values although it stays open.
// Distances are read and checked even while their fields are disabled.
SetupRead ReadSetupFields(const SetupFields& fields, const ProgramSettings& current);

} // namespace vr
