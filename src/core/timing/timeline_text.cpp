#include "timing/timeline_text.h"

#include "route/action_vocabulary.h"

#include <cstring>
#include <vector>

namespace vr {

namespace {

// Writes at a cursor into storage sized beforehand: no formatting call and
// no growth check per character.
class Cursor {
public:
    explicit Cursor(char* at) : m_at(at) {}
    char* At() const { return m_at; }
    void Put(char c) { *m_at++ = c; }
    void Put(std::string_view text) {
        std::memcpy(m_at, text.data(), text.size());
        m_at += text.size();
    }
    // The decimal digits of a value that is not negative.
    void Digits(std::uint64_t value) {
        // Most fields are hours, loops, speeds and whole miles: three digits at most.
        if (value < 10) {
            Put(static_cast<char>('0' + value));
            return;
        }
        if (value < 100) {
            TwoDigits(static_cast<std::int64_t>(value));
            return;
        }
        if (value < 1000) {
            Put(static_cast<char>('0' + value / 100));
            TwoDigits(static_cast<std::int64_t>(value % 100));
            return;
        }
        char digits[20];
        int length = 0;
        do {
            digits[length++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (length > 0)
            *m_at++ = digits[--length];
    }
    void Signed(std::int64_t value) {
        if (value < 0) {
            Put('-');
            Digits(static_cast<std::uint64_t>(-(value + 1)) + 1);
        } else {
            Digits(static_cast<std::uint64_t>(value));
        }
    }
    void TwoDigits(std::int64_t value) {
        Put(static_cast<char>('0' + value / 10));
        Put(static_cast<char>('0' + value % 10));
    }
    // "%d:%02d:%02d"; a negative time takes printf's signs on every field.
    void TimeOfDay(std::int32_t seconds) {
        if (seconds < 0) {
            Signed(seconds / 3600);
            Put(':');
            Field(seconds % 3600 / 60);
            Put(':');
            Field(seconds % 60);
            return;
        }
        Digits(static_cast<std::uint64_t>(seconds / 3600));
        Put(':');
        TwoDigits(seconds % 3600 / 60);
        Put(':');
        TwoDigits(seconds % 60);
    }
    // "%02d" of a value from -59 to 59.
    void Field(std::int32_t value) {
        if (value >= 0) {
            TwoDigits(value);
        } else {
            Put('-');
            Digits(static_cast<std::uint64_t>(-value)); // printf pads "-5" to width 2 as it is
        }
    }
    // A mileage without leading blanks: "-0.50", "12.34".
    void Mile(std::int32_t hundredths) {
        const std::int64_t value = hundredths;
        const std::int64_t magnitude = value < 0 ? -value : value;
        if (value < 0)
            Put('-');
        Digits(static_cast<std::uint64_t>(magnitude / 100));
        Put('.');
        TwoDigits(magnitude % 100);
    }

private:
    char* m_at;
};

// The longest line a record can make: keyword, four numbers of up to 11
// characters, a time of up to 22, separators.
constexpr std::size_t kLongestLine = 128;

void WriteLine(Cursor& cursor, const RouteEntry& record) {
    cursor.Put(record.action == kExcluded ? std::string_view("excluded")
                                          : ActionKeyword(record.action));
    cursor.Put('\t');
    cursor.TimeOfDay(record.time);
    cursor.Put('\t');
    cursor.Signed(record.loop);
    cursor.Put('\t');
    cursor.Mile(record.mile);
    cursor.Put('\t');
    cursor.Mile(record.routeMile);
    cursor.Put('\t');
    cursor.Signed(record.speed);
    cursor.Put('\n');
}

} // namespace

bool WriteTimelineText(std::ostream& out, const EntryList& timeline) {
    constexpr std::size_t kPiece = 1 << 16;
    std::vector<char> buffer(kPiece + kLongestLine);
    Cursor cursor(buffer.data());
    for (const RouteEntry& record : timeline) {
        WriteLine(cursor, record);
        if (static_cast<std::size_t>(cursor.At() - buffer.data()) >= kPiece) {
            if (!out.write(buffer.data(), cursor.At() - buffer.data()))
                return false;
            cursor = Cursor(buffer.data());
        }
    }
    out.write(buffer.data(), cursor.At() - buffer.data());
    return static_cast<bool>(out);
}

} // namespace vr
