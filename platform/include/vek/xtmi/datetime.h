#pragma once

#include <cstdint>
#include <string>

namespace vek::iface::xtmi {

/// A local date and time, to the minute. The default value, all zero, stands for "never".
class DateTime {
public:
    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    std::int32_t getHours() const { return hours_; }
    std::int32_t getMinutes() const { return minutes_; }

    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }
    void setHours(std::int32_t hours) { hours_ = hours; }
    void setMinutes(std::int32_t minutes) { minutes_ = minutes; }

    bool operator==(const DateTime&) const = default;

private:
    std::int32_t year_ = 0;
    std::int32_t month_ = 0;
    std::int32_t day_ = 0;
    std::int32_t hours_ = 0;
    std::int32_t minutes_ = 0;
};

/// "2024-03-01 09:05", or "never".
std::string ToString(const DateTime& dateTime);

}  // namespace vek::iface::xtmi
