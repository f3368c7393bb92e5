#pragma once
// The range that every stored amount, quantity, price and count keeps, and the totals made
// from them when they are written.
#include <cstdint>
#include <optional>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

// 2^53 - 1: the largest whole number that the page's numbers and the file's REAL columns
// both hold exactly. Kept within it, no sum that a summary makes can reach infinity.
inline constexpr std::int64_t kLargestStoredNumber = 9'007'199'254'740'991;

// Fails with "{label} sort des limites admises (au plus 9 007 199 254 740 991 en valeur
// absolue)." when the value is not finite or lies beyond the limit on either side; an
// absent value passes.
Result<Null> check_in_range(double value, std::string_view label);
Result<Null> check_in_range(std::int64_t value, std::string_view label);
Result<Null> check_in_range(const std::optional<double>& value, std::string_view label);
Result<Null> check_in_range(const std::optional<std::int64_t>& value, std::string_view label);

// A stored whole quantity moved by a change: the same failure when the result would leave
// the range (whatever the stored value, nothing overflows on the way).
Result<Null> check_moved_quantity(std::int64_t stored, std::int64_t change, std::string_view label);

}  // namespace tiram
