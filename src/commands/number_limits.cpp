/*
 * Checks numbers against ±kLargestStoredNumber. The optional overloads let an absent value pass
 * and hand a present one to the plain overloads. The moved-quantity check adds first, catching any
 * overflow, and then checks the sum's range.
 */
#include "commands/number_limits.hpp"

#include <cmath>
#include <string>

namespace tiram {
namespace {

std::unexpected<std::string> out_of_range(std::string_view label) {
  return fail(std::string(label) + " sort des limites admises (au plus 9 007 199 254 740 991 en valeur absolue).");
}

}  // namespace

Result<Null> check_in_range(double value, std::string_view label) {
  // isfinite rejects NaN and both infinities. Casting 2^53−1 to double is exact, so
  // 9007199254740992.0 fails.
  if (std::isfinite(value) && std::fabs(value) <= static_cast<double>(kLargestStoredNumber)) return Null{};
  return out_of_range(label);
}

Result<Null> check_in_range(std::int64_t value, std::string_view label) {
  if (value >= -kLargestStoredNumber && value <= kLargestStoredNumber) return Null{};
  return out_of_range(label);
}

Result<Null> check_in_range(const std::optional<double>& value, std::string_view label) {
  if (!value) return Null{};
  return check_in_range(*value, label);
}

Result<Null> check_in_range(const std::optional<std::int64_t>& value, std::string_view label) {
  if (!value) return Null{};
  return check_in_range(*value, label);
}

Result<Null> check_moved_quantity(std::int64_t stored, std::int64_t change, std::string_view label) {
  std::int64_t moved = 0;
  // If the addition wraps, for example a stored INT64_MAX plus 1, the call fails instead of
  // checking a wrong sum.
  if (__builtin_add_overflow(stored, change, &moved)) return out_of_range(label);
  return check_in_range(moved, label);
}

}  // namespace tiram
