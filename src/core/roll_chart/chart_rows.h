#pragma once

#include "roll_chart/roll_chart_table.h"
#include "route/mile_text.h"
#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The rows of the roll chart as they are made, one timeline record after the
// other: the table of the window and the printer takes them, and so does the
// text export, which writes them as they come.
namespace vr {

inline constexpr Rgb kRcLightGreen{204, 255, 204};
inline constexpr Rgb kRcPink{255, 204, 204};
inline constexpr Rgb kRcLavender{204, 204, 255};
inline constexpr Rgb kRcLightYellow{255, 255, 204};
inline constexpr Rgb kRcLightCyan{204, 255, 255};
inline constexpr Rgb kRcWhite{255, 255, 255};

// Which of columns 1 and 2 holds the time and which the mileage.
struct ChartColumns {
    int time;
    int mile;
};
ChartColumns ChartColumnsFor(const ProgramSettings& settings);

// "\n" written in a note or title is a line break on the chart.
std::string WithLineBreaks(const std::string& text);
// "%1.2f" of the hundredths.
std::string ChartMilesText(std::int32_t hundredths);
// The mileage column: tenths, whole miles past 99 keeping their last two digits.
std::string ChartMileageText(std::int32_t mile);
// The time column: the minute of the hour, two digits.
std::string ChartMinuteText(std::int32_t time);

// Feeds sink the rows of every timeline record, in order. A sink has
//   Label(key, text, points, colour): one row whose text spans the strip;
//   Data(key, minute, mileage, speed, colour, speedPoints, speedColour):
//     one row of cells; speed is empty when speeds are not shown;
//   or, instead of Data, DataLook(key, colour, speedPoints, speedColour):
//     the same row without its texts.
// key is the route mile of the record the row belongs to.
template <typename Sink> class ChartRows {
public:
    ChartRows(Sink& sink, const ProgramSettings& settings)
        : m_sink(sink), m_showSpeeds(settings.showSpeeds != 0) {}

    void Records(const EntryList& timeline) {
        for (std::size_t i = 0; i < timeline.size(); ++i)
            Record(timeline[i], i == 0);
    }

    void Record(const RouteEntry& e, bool first) {
        m_key = e.routeMile;
        switch (e.action) {
        case kPossible:
            Data(e, std::nullopt, kRcLabelPointSize, kRcWhite);
            break;
        case kSpeed:
            if (m_showSpeeds)
                Data(e, kRcLightGreen, kRcStandardPointSize, kRcLightGreen);
            else if (first)
                Label("Start " + std::to_string(e.speed) + " mph", kRcDetailPointSize,
                      kRcLightGreen);
            else
                Event("Change", "at " + ChartMilesText(e.mile), std::to_string(e.speed) + " mph",
                      kRcLightGreen);
            break;
        case kReset:
            Event("Reset", "from " + ChartMilesText(e.mile), "   to " + ChartMilesText(e.resetTo),
                  kRcPink);
            break;
        case kFreeTime:
        case kBreak:
            Event("Free Time", "at " + ChartMilesText(e.mile), std::to_string(e.minutes) + " min",
                  kRcLavender);
            break;
        case kFreeZone:
            Event("Free Zone", "from " + ChartMilesText(e.mile), "to " + ChartMilesText(e.zoneEnd),
                  kRcLavender);
            break;
        case kGasStop:
            Event("Gas Stop", "at " + ChartMilesText(e.mile), FormatTimeOfDay(e.time),
                  kRcLightYellow);
            break;
        case kReset0:
            Label("Reset to 0", kRcLabelPointSize, kRcLightYellow);
            Label("at " + ChartMilesText(e.mile), kRcDetailPointSize, kRcLightYellow);
            break;
        case kKnown:
        case kStart:
            Label(e.action == kKnown ? "Known Ctrl" : "Start Ctrl", kRcLabelPointSize,
                  kRcLightCyan);
            Data(e, kRcLightCyan, kRcLabelPointSize, kRcLightCyan);
            break;
        case kNote:
            Label(WithLineBreaks(e.note), kRcLabelPointSize, kRcWhite);
            break;
        case kEnd:
            Label("END", kRcLabelPointSize, kRcWhite);
            Label("at " + ChartMilesText(e.mile), kRcLabelPointSize, kRcWhite);
            break;
        default:
            break;
        }
    }

private:
    void Label(std::string text, int points, Rgb colour) {
        m_sink.Label(m_key, std::move(text), points, colour);
    }

    // An event of the route: its name, then two lines of detail.
    void Event(const char* name, std::string detail, std::string more, Rgb colour) {
        Label(name, kRcLabelPointSize, colour);
        Label(std::move(detail), kRcDetailPointSize, colour);
        Label(std::move(more), kRcDetailPointSize, colour);
    }

    void Data(const RouteEntry& e, std::optional<Rgb> colour, int speedPoints, Rgb speedColour) {
        // A sink that only counts rows and their looks is spared the texts.
        if constexpr (requires { m_sink.DataLook(m_key, colour, speedPoints, speedColour); })
            m_sink.DataLook(m_key, colour, speedPoints, speedColour);
        else
            m_sink.Data(m_key, ChartMinuteText(e.time), ChartMileageText(e.mile),
                        m_showSpeeds ? std::to_string(e.speed) : std::string(), colour, speedPoints,
                        speedColour);
    }

    Sink& m_sink;
    bool m_showSpeeds;
    std::int32_t m_key = 0;
};

} // namespace vr
