/*
 * Reads, checks and classifies the "YYYY-MM-DD" texts used as business dates. parse_date reads
 * fixed positions through digits and lets year_month_day::ok refuse impossible days. validate_date
 * and school_year_of_date both build on it. validate_date compares with local_today, which is
 * taken from the same localtime_r snapshot that local_time_text formats.
 */
#include "commands/dates.hpp"

#include <ctime>

namespace tiram {
namespace {

// Only ASCII digits pass, so a sign or a space makes the field unreadable; callers pass at most
// four characters, so the value cannot overflow.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  // localtime_r fills this caller-owned tm instead of a shared static buffer, so concurrent
  // callers do not overwrite each other's fields.
  localtime_r(&now, &parts);
  return parts;
}

}  // namespace

std::optional<std::chrono::year_month_day> parse_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto y = digits(text.substr(0, 4));
  const auto m = digits(text.substr(5, 2));
  const auto d = digits(text.substr(8, 2));
  if (!y || !m || !d) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  // "2023-02-29" or month "13" pass the digit check but fail here.
  if (!date.ok()) return std::nullopt;
  return date;
}

std::chrono::year_month_day local_today() {
  const std::tm parts = local_now();
  return std::chrono::year_month_day{std::chrono::year(parts.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(parts.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(parts.tm_mday))};
}

std::string local_time_text(const char* format) {
  const std::tm parts = local_now();
  char buffer[64];
  // strftime returns 0 when the text would not fit in 64 bytes, giving an empty string.
  const std::size_t n = std::strftime(buffer, sizeof buffer, format, &parts);
  return std::string(buffer, n);
}

Result<Null> validate_date(std::string_view date, std::string_view label) {
  const auto parsed = parse_date(date);
  if (!parsed) return fail(std::string(label) + " invalide.");
  // Only a strictly later day is refused; today itself is accepted.
  if (std::chrono::sys_days(*parsed) > std::chrono::sys_days(local_today()))
    return fail(std::string(label) + " ne peut pas être dans le futur.");
  return Null{};
}

std::string school_year_of_date(std::string_view date) {
  const auto parsed = parse_date(date);
  if (!parsed) return {};
  const int year = static_cast<int>(parsed->year());
  // 2025-03-10 has month 3 < 8, so start is 2024 and the result is "2024-2025"; an unreadable date
  // gives "".
  const int start = static_cast<unsigned>(parsed->month()) >= 8 ? year : year - 1;
  return std::to_string(start) + "-" + std::to_string(start + 1);
}

}  // namespace tiram
