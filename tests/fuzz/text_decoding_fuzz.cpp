// The text-file decoder on arbitrary bytes. Oracles: a second UTF-8 check written the other
// way round (decode each sequence, then judge its code point), and for the Windows-1252
// fallback, mapping every character back to its byte.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "commands/text_decoding.hpp"
#include "lib/utf8.hpp"

namespace {

// Decodes one sequence at s[i] into its code point and length; false when malformed.
bool next_code_point(std::string_view s, std::size_t& i, char32_t& cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  std::size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return false;
  cp = len == 1 ? lead : len == 2 ? lead & 0x1F : len == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return false;
    cp = cp << 6 | (b(i + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
  i += len;
  return true;
}

bool valid_utf8_oracle(std::string_view s) {
  char32_t cp = 0;
  for (std::size_t i = 0; i < s.size();)
    if (!next_code_point(s, i, cp)) return false;
  return true;
}

// The code page read backwards, from the decoder itself on each single byte.
const std::map<char32_t, unsigned char>& byte_of_character() {
  static const auto map = [] {
    std::map<char32_t, unsigned char> m;
    for (int byte = 0; byte < 256; ++byte) {
      const std::string one = tiram::decode_windows_1252(std::string(1, static_cast<char>(byte)));
      std::size_t i = 0;
      char32_t cp = 0;
      if (!next_code_point(one, i, cp) || i != one.size()) std::abort();
      if (cp != 0xFFFD && !m.emplace(cp, static_cast<unsigned char>(byte)).second) std::abort();
    }
    return m;
  }();
  return map;
}

bool undefined_in_code_page(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = tiram::decode_text_file(bytes);
  const bool utf8 = valid_utf8_oracle(bytes);
  if (utf8 != tiram::is_valid_utf8(bytes) || !valid_utf8_oracle(text)) std::abort();
  if (utf8) {
    const std::string_view mark = "\xEF\xBB\xBF";
    if (text != (bytes.starts_with(mark) ? bytes.substr(mark.size()) : bytes)) std::abort();
    return 0;
  }
  // Windows-1252: one character per byte, each mapping back to its byte.
  std::size_t i = 0, k = 0;
  char32_t cp = 0;
  for (; i < text.size(); ++k) {
    next_code_point(text, i, cp);
    if (k >= size) std::abort();
    const auto b = static_cast<unsigned char>(bytes[k]);
    if (cp == 0xFFFD ? !undefined_in_code_page(b) : byte_of_character().at(cp) != b) std::abort();
  }
  if (k != size) std::abort();
  return 0;
}
