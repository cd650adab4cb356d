/*
 * Writes and reads dates by pattern. ReadDateFormat splits a pattern into fields, which
 * WriteDateField turns into text one at a time and DateReader matches against the text from the
 * left, so both directions share one reading of the pattern. DateReader does not stop at a
 * mismatch: it marks itself invalid, reads on, and Result alone decides whether there is a date.
 * Parse drives the same reader with small patterns and steps over the optional parts between them.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace Engine {
namespace {

// Index 0 is January, so a month number is one more than its index. The day names below follow the
// order of DayOfWeek.
constexpr std::array<std::string_view, 12> c_MonthNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> c_DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
// A tick is 100 ns, so seven digits hold a fraction of a second exactly.
constexpr int c_FractionDigits = 7;

/// A run of one pattern letter, or literal text when the letter is 0.
struct DateField {
    char letter = 0;
    int width = 0;
    // Points into the pattern, which must outlive the field.
    std::string_view literal;
};

// These short forms count only when the letter is the whole pattern, so "s" alone is a full date
// while "ss" is seconds. GMT is quoted because its M would otherwise be read as a month.
std::string_view ExpandDateFormat(std::string_view format) {
    if (format == "s") {
        return "yyyy-MM-ddTHH:mm:ss";
    }
    if (format == "o" || format == "O") {
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    }
    if (format == "u") {
        return "yyyy-MM-dd HH:mm:ssZ";
    }
    return format == "r" || format == "R" ? "ddd, dd MMM yyyy HH:mm:ss 'GMT'" : format;
}

std::vector<DateField> ReadDateFormat(std::string_view format) {
    format = ExpandDateFormat(format);
    std::vector<DateField> fields;
    while (!format.empty()) {
        std::size_t length = 1;
        if (std::string_view("yMdHhmsftKz").find(format[0]) != std::string_view::npos) {
            // A run that reaches the end of the pattern finds no other letter and gets npos, which
            // the minimum turns into the remaining length.
            length = std::min(format.find_first_not_of(format[0]), format.size());
            fields.push_back({format[0], static_cast<int>(length)});
        } else if (format[0] == '\'') {
            // A quote that is never closed takes the rest of the pattern. For 'GMT' the closing
            // quote is at 4, so three characters are taken and five are stepped over, quotes
            // included.
            fields.push_back({.literal = format.substr(1, format.find('\'', 1) - 1)});
            length = fields.back().literal.size() + 2;
        } else {
            // A backslash is dropped and the character after it is taken as it is, even a pattern
            // letter. A backslash at the very end gives an empty literal.
            length = format[0] == '\\' ? 2 : 1;
            fields.push_back({.literal = format.substr(length - 1, 1)});
        }
        // The lengths above can run past the end after an open quote or a final backslash, hence
        // the minimum.
        format.remove_prefix(std::min(length, format.size()));
    }
    return fields;
}

std::string_view ShortenName(std::string_view name, int width) {
    // Three letters ask for the short name and any other width for the full one.
    return width == 3 ? name.substr(0, 3) : name;
}

std::string WriteZone(const DateTime& time) {
    // Subtraction looks at the ticks alone, so local ticks minus UTC ticks is the offset. An
    // unspecified kind is treated as local, and a UTC time gives +00:00.
    const TimeSpan offset = time.WithKind(DateTimeKind::Local) - time.ToUniversalTime();
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan::Zero() ? '-' : '+', offset.Duration().Hours(),
                       offset.Duration().Minutes());
}

std::string WriteDateField(const DateTime& time, const DateField& field) {
    // Pads with zeros up to the width but never cuts: day 15 under "d" is still "15".
    const auto number = [&field](int value) { return fmt::format("{:0{}}", value, field.width); };
    const auto name = [&field](std::string_view full) { return std::string(ShortenName(full, field.width)); };
    switch (field.letter) {
        case 'y':
            return number(field.width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return field.width > 2 ? name(c_MonthNames[time.Month() - 1]) : number(time.Month());
        case 'd':
            return field.width > 2 ? name(c_DayNames[static_cast<int>(time.DayOfWeek())]) : number(time.Day());
        case 'H':
            return number(time.Hour());
        case 'h':
            // Turns 0 to 23 into 12, 1 to 11 and again 12, 1 to 11: hour 0 gives 11 % 12 + 1 = 12,
            // and hour 13 gives 24 % 12 + 1 = 1.
            return number((time.Hour() + 11) % 12 + 1);
        case 'm':
            return number(time.Minute());
        case 's':
            return number(time.Second());
        case 'f':
            // Writes all seven digits and cuts them, without rounding: 1299999 ticks under "ff"
            // give "12".
            return fmt::format("{:07}", time.Ticks() % TimeSpan::c_TicksPerSecond).substr(0, field.width);
        case 't':
            return time.Hour() < 12 ? "AM" : "PM";
        case 'z':
            return WriteZone(time);
        case 'K':
            if (time.Kind() == DateTimeKind::Local) {
                return WriteZone(time);
            }
            return time.Kind() == DateTimeKind::Utc ? "Z" : "";
        default:
            return std::string(field.literal);
    }
}

/// Collects the fields of a date from the left. The first that does not match spoils the result.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_Rest(text) {}

    // Steps over the text if it comes next, else leaves everything as it is. A miss does not spoil
    // the result by itself, which lets callers probe for optional parts.
    bool Skip(std::string_view expected) {
        const bool found = m_Rest.starts_with(expected);
        m_Rest.remove_prefix(found ? expected.size() : 0);
        return found;
    }

    void Read(std::string_view format) {
        for (const DateField& field : ReadDateFormat(format)) {
            ReadField(field);
        }
    }

    void ReadFraction(int minDigits, int maxDigits) {
        std::string digits(TakeDigits(minDigits, maxDigits));
        // Brings the digits to ticks by filling up or cutting to seven: "5" becomes 5000000, half
        // a second, and "123456789" becomes 1234567.
        digits.resize(c_FractionDigits, '0');
        m_Fraction = std::stoi(digits);
    }

    std::optional<DateTime> Result() const {
        // Text left over after the last field counts as a mismatch.
        if (!m_Valid || !m_Rest.empty()) {
            return std::nullopt;
        }
        try {
            // With AM or PM, 12 counts as 0 before the half day is added: 12 AM is 0, 12 PM is 12
            // and 1 PM is 13. This waits until here because the marker can come before or after
            // the hour.
            const int hour = m_Afternoon ? m_Hour % 12 + (*m_Afternoon ? 12 : 0) : m_Hour;
            const DateTime time = DateTime(m_Year, m_Month, m_Day, hour, m_Minute, m_Second).AddTicks(m_Fraction);
            // The offset is how far the written time is ahead of UTC, so it is subtracted:
            // 18:30+01:00 becomes 17:30 UTC.
            return m_Zone ? time.WithKind(DateTimeKind::Utc) - *m_Zone : time;
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }

private:
    std::string_view TakeDigits(int minCount, int maxCount) {
        // Takes the run of digits at the front, but at most `maxCount`, so that "yyyyMMdd" can
        // split "20250301".
        const std::string_view digits = m_Rest.substr(0, m_Rest.find_first_not_of("0123456789")).substr(0, maxCount);
        m_Valid = m_Valid && std::ssize(digits) >= minCount;
        m_Rest.remove_prefix(digits.size());
        return digits;
    }

    // A single letter accepts one or two digits, "ss" exactly two and "yyyy" exactly four. The
    // leading "0" keeps std::stoi from throwing when no digit was found; the field is already
    // marked invalid then.
    int TakeNumber(int width) { return std::stoi("0" + std::string(TakeDigits(width, std::clamp(width, 2, 4)))); }

    int TakeName(std::span<const std::string_view> names, int width) {
        // Skip inside the search also consumes the name that matches. Without a match the index
        // returned is one past the last name, which does no harm because Result gives up on an
        // invalid reader before using it.
        const auto found = std::ranges::find_if(names, [&](auto name) { return Skip(ShortenName(name, width)); });
        m_Valid = m_Valid && found != names.end();
        return static_cast<int>(found - names.begin());
    }

    // A missing zone is no mismatch, since "K" writes nothing for an unspecified kind; m_Zone then
    // stays empty and the date unspecified. After a sign, two digits of hours and two of minutes
    // are required, with or without the colon.
    void ReadZone() {
        if (Skip("Z")) {
            m_Zone = TimeSpan::Zero();
        } else if (const bool behind = Skip("-"); behind || Skip("+")) {
            const int hours = TakeNumber(2);
            Skip(":");
            const TimeSpan offset(hours, TakeNumber(2), 0);
            m_Zone = behind ? -offset : offset;
        }
    }

    void ReadField(const DateField& field) {
        constexpr std::array<std::string_view, 2> c_HalvesOfDay = {"AM", "PM"};
        switch (field.letter) {
            case 'y':
                // One or two letters place the year in the 2000s, so "99" is read as 2099.
                m_Year = TakeNumber(field.width) + (field.width <= 2 ? 2000 : 0);
                break;
            case 'M':
                m_Month = field.width > 2 ? TakeName(c_MonthNames, field.width) + 1 : TakeNumber(field.width);
                break;
            case 'd':
                if (field.width > 2) {
                    // The weekday name is matched and stepped over; the date itself comes from the
                    // other fields.
                    TakeName(c_DayNames, field.width);
                } else {
                    m_Day = TakeNumber(field.width);
                }
                break;
            case 'H':
            case 'h':
                m_Hour = TakeNumber(field.width);
                break;
            case 'm':
                m_Minute = TakeNumber(field.width);
                break;
            case 's':
                m_Second = TakeNumber(field.width);
                break;
            case 'f':
                ReadFraction(field.width, field.width);
                break;
            case 't':
                m_Afternoon = TakeName(c_HalvesOfDay, 2) == 1;
                break;
            case 'K':
            case 'z':
                ReadZone();
                break;
            default:
                // Keeps an earlier mismatch: once m_Valid is false, a literal that matches does
                // not restore it.
                m_Valid = Skip(field.literal) && m_Valid;
        }
    }

    std::string_view m_Rest;
    bool m_Valid = true;
    int m_Year = 1;
    int m_Month = 1;
    int m_Day = 1;
    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;
    int m_Fraction = 0;  // ticks
    std::optional<bool> m_Afternoon;
    std::optional<TimeSpan> m_Zone;
};

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    for (const DateField& field : ReadDateFormat(format)) {
        text += WriteDateField(*this, field);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateReader reader(text);
    reader.Read(format);
    return reader.Result();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr int c_NanosecondDigits = 9;
    DateReader reader(text);
    // A slash anywhere selects the default format, with the month first. The single letters accept
    // one or two digits, so "3/1/2025" and "03/01/2025" both match.
    reader.Read(text.find('/') == std::string_view::npos ? "yyyy-MM-dd" : "M/d/yyyy");
    // The time is optional, and so are its seconds, fraction and zone. Whatever none of these
    // probes consumes stays in the reader and makes Result fail.
    if (reader.Skip("T") || reader.Skip(" ")) {
        reader.Read("H:mm");
        if (reader.Skip(":")) {
            reader.Read("ss");
        }
        if (reader.Skip(".")) {
            // Accepts fractions down to the nanosecond, of which the digits after the seventh are
            // dropped.
            reader.ReadFraction(1, c_NanosecondDigits);
        }
        reader.Read("K");
    }
    return reader.Result();
}

}  // namespace Engine
