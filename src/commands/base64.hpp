#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding) for the bytes that cross the bridge.
// Decoding is strict: canonical padding, zero unused bits, no other character at all.
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

std::string base64_encode(std::string_view bytes);

// The error is one of the four texts the page shows after its own prefix.
Result<std::string> base64_decode(std::string_view text);

}  // namespace tiram
