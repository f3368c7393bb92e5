// The strict Base64 decoder on arbitrary text: it accepts exactly the canonical encodings
// (so what it accepts re-encodes to the same text), refuses everything else with one of its
// four texts, and every byte string survives encode then decode.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commands/base64.hpp"

namespace {

bool is_known_error(const std::string& e) {
  return e.starts_with("Invalid symbol ") || e.starts_with("Invalid last symbol ") ||
         e.starts_with("Invalid input length: ") || e == "Invalid padding";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto decoded = tiram::base64_decode(input);
  if (decoded) {
    if (tiram::base64_encode(*decoded) != input) std::abort();
  } else if (!is_known_error(decoded.error())) {
    std::abort();
  }
  const auto back = tiram::base64_decode(tiram::base64_encode(input));
  if (!back || *back != input) std::abort();
  return 0;
}
