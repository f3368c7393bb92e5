/*
 * Writes numbers as fixed decimal text by moving the decimal point within the shortest scientific
 * digits.
 */
#include "lib/numbers.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tiram {

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return "0";  // no "-0"
  // Shortest round-trip digits, then written out without exponent: 2^64 prints as
  // 18446744073709552000, not with every digit of its exact value.
  char buffer[64];
  // Scientific form gives the shortest round-trip digits and their exponent: -150 gives
  // "-1.5e+02", so digits "15" and exponent 2.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (ec != std::errc{}) return "NaN";
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  const bool negative = text.front() == '-';
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits.push_back(c);
  const int exponent = std::stoi(std::string(text.substr(e + 1)));
  const int point = exponent + 1;  // digits before the decimal point
  std::string out = negative ? "-" : "";
  // For -150, point 3 exceeds the two digits, so one zero is padded to give "-150". For 0.00125
  // ("1.25e-03", point -2) the result is "0.00125".
  if (point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

std::string number_text(std::int64_t value) { return std::to_string(value); }

std::string float_text_with_point(double value) {
  // number_text writes either zero as "0", so negative zero is handled here.
  if (value == 0 && std::signbit(value)) return "-0.0";  // reads back as the value received
  std::string text = number_text(value);
  if (std::isfinite(value) && text.find('.') == std::string::npos) text += ".0";
  return text;
}

}  // namespace tiram
