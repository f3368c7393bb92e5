/*
 * Encodes bytes as standard padded Base64 and decodes it strictly. kValues, built at compile time
 * from kAlphabet, maps each byte to its 6-bit value or to kNotInAlphabet. Decoding first scans and
 * validates the whole text: symbols, padding position, length and unused bits. Only then does it
 * rebuild the bytes from the symbols in a 24-bit accumulator.
 */
#include "commands/base64.hpp"

#include <array>
#include <cstdint>

namespace tiram {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> kValues = [] {
  std::array<std::uint8_t, 256> values{};
  // Every byte outside the alphabet, '=' included, keeps the 0xFF marker.
  values.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return values;
}();

// "symbol" or "last symbol", with the byte's value and its position.
std::string invalid(std::string_view what, unsigned char byte, std::size_t offset) {
  return "Invalid " + std::string(what) + " " + std::to_string(byte) + ", offset " + std::to_string(offset) + ".";
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  // Example: 5 bytes reserve (5 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(group >> shift) & 0x3F]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Example: a single remaining byte 0x4D gives group 0x4D0000, which yields symbols 19 and 16,
    // "TQ", followed by "==".
    const std::uint32_t group = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0);
    out.push_back(kAlphabet[(group >> 18) & 0x3F]);
    out.push_back(kAlphabet[(group >> 12) & 0x3F]);
    out.push_back(rest == 2 ? kAlphabet[(group >> 6) & 0x3F] : '=');
    out.push_back('=');
  }
  return out;
}

// One left-to-right pass finds the symbols and where padding starts; the structure
// (length, then padding) is checked before the unused bits of the last symbol.
Result<std::string> base64_decode(std::string_view text) {
  std::size_t symbols = 0;
  std::size_t padding_at = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '=') {
      // Only the first '=' is recorded; later ones just lengthen the padding.
      if (padding_at == text.size()) padding_at = i;
    } else if (kValues[byte] == kNotInAlphabet) {
      return fail(invalid("symbol", byte, i));
    } else if (padding_at != text.size()) {
      // A symbol after "=": that "=" stands where padding may not.
      return fail(invalid("symbol", '=', padding_at));
    } else {
      ++symbols;
    }
  }
  const std::size_t tail = symbols % 4;
  // One leftover symbol holds 6 bits, fewer than a byte.
  if (tail == 1) return fail("Invalid input length: " + std::to_string(symbols));
  const std::size_t padding = text.size() - padding_at;
  // The padding must complete the last group: two symbols need "==", three need "=", and full
  // groups need none. "QQ=" fails here.
  if (padding != (4 - tail) % 4) return fail(std::string("Invalid padding"));
  if (tail != 0) {
    // All symbols precede the padding, so the last symbol sits at index symbols - 1.
    const std::size_t last = symbols - 1;
    // Two symbols carry 12 bits for one byte, leaving the low 4 bits unused. Three carry 18 bits
    // for two bytes, leaving the low 2 unused.
    const std::uint8_t unused_bits = tail == 2 ? 0x0F : 0x03;
    if ((kValues[static_cast<unsigned char>(text[last])] & unused_bits) != 0)
      return fail(invalid("last symbol", static_cast<unsigned char>(text[last]), last));
  }

  std::string out;
  out.reserve(symbols / 4 * 3 + 2);
  std::uint32_t bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < symbols; ++i) {
    // The mask keeps 24 bits. A byte is emitted whenever 8 bits are held, and the final leftover
    // bits, already checked to be zero, are dropped.
    bits = (bits << 6 | kValues[static_cast<unsigned char>(text[i])]) & 0xFFFFFF;
    held += 6;
    if (held >= 8) {
      held -= 8;
      out.push_back(static_cast<char>((bits >> held) & 0xFF));
    }
  }
  return out;
}

}  // namespace tiram
