#pragma once
// Business dates are "%Y-%m-%d" texts; the core's today is the local date.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

// Reads "YYYY-MM-DD" exactly (four-digit year, two-digit month and day, a real calendar day).
std::optional<std::chrono::year_month_day> parse_date(std::string_view text);

std::chrono::year_month_day local_today();
// Local time formatted with strftime.
std::string local_time_text(const char* format);

// "{label} invalide." when the text is not a date, "{label} ne peut pas être dans le futur."
// when it is after today's local date.
Result<Null> validate_date(std::string_view date, std::string_view label);

// The school year (starting on 1 August) of a valid date: 2024-08-01 -> "2024-2025".
std::string school_year_of_date(std::string_view date);

}  // namespace tiram
