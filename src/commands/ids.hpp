#pragma once
#include <string>

namespace tiram {

// A random version-4 UUID, lower-case and hyphenated (36 characters).
std::string new_id();

}  // namespace tiram
