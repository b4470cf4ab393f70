/*
 * Converts between the Setup dialog's field texts and a document's setup values and program
 * settings. SetupFieldsFor fills the fields from the titles, key time and settings.
 * ReadSetupFields reads them back onto a copy of the current settings, stopping at the first field
 * that does not read and naming that field with a message. Distances pass through FormatZoneField
 * and ReadZoneField, and the key time through ParseTimeOfDay.
 */
#include "editing/setup_values.h"

#include "route/mile_text.h"
#include "route/number_scan.h"
#include "route/text_format.h"

#include <cmath>
#include <cstdio>

namespace vr {

std::string FormatKeyTimeField(std::int32_t minutes) {
    // Minutes are split into hours and minutes, so 510 gives "  8:30".
    return Format("%3d:%02d", minutes / 60, minutes % 60);
}

bool ReadKeyTimeField(std::string_view text, std::int32_t& minutes) {
    return ParseTimeOfDay(text, minutes);
}

std::string KeyTimeProblemMessage(std::string_view text) {
    return "The key time '" + std::string(text) +
           "' is not a time of day.\nWrite it as H:MM, for example 8:30.";
}

std::string FormatZoneField(std::int32_t hundredths) {
    // The product is taken in double and then narrowed, so 20 becomes the float nearest 0.2, which
    // "%.6g" prints as "0.2".
    const float miles = static_cast<float>(hundredths * 0.01);
    // Six significant digits, as a single-precision number is shown; the
    // C locale's decimal point is not involved ("%g" is only used on digits).
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(miles));
    std::string text = buffer;
    // snprintf follows the current numeric locale, which may write a decimal comma; it is turned
    // into a point whatever the locale.
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

ZoneRead ReadZoneField(std::string_view text) {
    ZoneRead read;
    float miles = 0.0f;
    std::string_view rest = text;
    // The scan must succeed and leave only blanks, so "1.5 miles" is refused as not a number.
    if (ScanFloat(rest, miles) != ScanStatus::Ok || !Trim(rest).empty()) {
        read.message = "Please enter a number.";
        return read;
    }
    // Written negated so that a NaN also fails; both bounds are included.
    if (!(miles >= kMinZoneMiles && miles <= kMaxZoneMiles)) {
        read.message = "Please enter a number between 0.01 and 10.";
        return read;
    }
    read.ok = true;
    // Adding 0.5 and truncating rounds to the nearest hundredth: 2.5 gives 250.5, truncated to
    // 250.
    read.hundredths = static_cast<std::int32_t>(static_cast<double>(miles) * 100.0 + 0.5);
    return read;
}

SetupFields SetupFieldsFor(const DocumentSession::SetupValues& values,
                           const ProgramSettings& settings) {
    SetupFields fields;
    fields.title1 = values.title1;
    fields.title2 = values.title2;
    fields.title3 = values.title3;
    fields.keyTime = FormatKeyTimeField(values.keyTime);
    // The settings hold these as integers, so any nonzero value shows as checked.
    fields.timeOnLeft = settings.timeOnLeft != 0;
    fields.showSpeeds = settings.showSpeeds != 0;
    fields.freeZoneAroundResets = settings.resetFreeZone != 0;
    fields.milesBefore = FormatZoneField(settings.freeZoneBeforeReset);
    fields.milesAfter = FormatZoneField(settings.freeZoneAfterReset);
    return fields;
}

namespace {

// One distance field into hundredths, or the field and its message on read.
bool ReadZoneInto(const std::string& text, SetupField field, std::int32_t& hundredths,
                  SetupRead& read) {
    const ZoneRead zone = ReadZoneField(text);
    if (!zone.ok) {
        read.failed = field;
        read.message = zone.message;
        return false;
    }
    hundredths = zone.hundredths;
    return true;
}

} // namespace

SetupRead ReadSetupFields(const SetupFields& fields, const ProgramSettings& current) {
    SetupRead read;
    // Starting from the current settings keeps every setting the dialog does not hold.
    read.settings = current;
    read.values.title1 = fields.title1;
    read.values.title2 = fields.title2;
    read.values.title3 = fields.title3;
    read.settings.timeOnLeft = fields.timeOnLeft ? 1 : 0;
    read.settings.showSpeeds = fields.showSpeeds ? 1 : 0;
    // Before is read ahead of after. On failure the returned settings already hold the check boxes
    // and perhaps the before distance, which is why only an ok read is applied.
    if (!ReadZoneInto(fields.milesBefore, SetupField::MilesBefore,
                      read.settings.freeZoneBeforeReset, read) ||
        !ReadZoneInto(fields.milesAfter, SetupField::MilesAfter, read.settings.freeZoneAfterReset,
                      read))
        return read;
    // Set only after both distances have read.
    read.settings.resetFreeZone = fields.freeZoneAroundResets ? 1 : 0;
    if (!ReadKeyTimeField(fields.keyTime, read.values.keyTime)) {
        read.failed = SetupField::KeyTime;
        read.message = KeyTimeProblemMessage(fields.keyTime);
        return read;
    }
    read.ok = true;
    return read;
}

} // namespace vr
