#pragma once
// Plain decimal texts of numbers, never with an exponent.
#include <cstdint>
#include <string>

namespace tiram {

// Shortest text that reads back to the same double, fixed notation, no trailing ".0":
// 5 -> "5", 2.5 -> "2.5", 1e21 -> "1000000000000000000000". Used inside messages.
std::string number_text(double value);
std::string number_text(std::int64_t value);

// The same digits, with ".0" after a whole value (5 -> "5.0"): how the argument
// errors quote a floating-point value that was received.
std::string float_text_with_point(double value);

}  // namespace tiram
