#pragma once
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

// The answer of a command whose body is not built yet: nothing pretends to succeed.
inline std::unexpected<std::string> not_available(std::string_view command) {
  return fail("Cette fonction n'est pas encore disponible (" + std::string(command) + ").");
}

}  // namespace tiram
