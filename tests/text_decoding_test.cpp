// How imported text files read: UTF-8 as it stands, otherwise the whole file as
// Windows-1252; one leading byte-order mark removed from UTF-8 only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/text_decoding.hpp"
#include "lib/utf8.hpp"

namespace tiram {
namespace {

// One case: a label for failure output, the raw file bytes, and the UTF-8 text expected from them.
struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string text;  // UTF-8
};

// UTF-8 input passes unchanged, NUL and CRLF included, and only one leading mark is dropped. A
// single invalid sequence anywhere in the file sends every byte of it through Windows-1252,
// including bytes that were valid UTF-8 and a leading mark. That invalid sequence can be a stray
// byte, an overlong form, a surrogate, a value beyond the Unicode range or a cut-off tail.
TEST(TextDecoding, ReadsBytesAsTheirText) {
  const std::vector<DecodeCase> cases = {
      {"empty", "", ""},
      {"plain ASCII with NUL and CRLF kept", std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
      {"UTF-8 as it stands", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"mark removed", "\xEF\xBB\xBFNom;Prix", "Nom;Prix"},
      {"a file of only the mark is empty", "\xEF\xBB\xBF", ""},
      {"only the first mark removed", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
      {"a mark later on is kept", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
      {"Windows-1252 e-acute and euro", "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"one stray byte turns the whole file to Windows-1252", "\xC3\xA9t\xE9", "\xC3\x83\xC2\xA9t\xC3\xA9"},
      {"a mark on a non-UTF-8 file reads as its three characters", "\xEF\xBB\xBF\xE9",
       "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9"},
      {"the five undefined bytes", "\x81\x8D\x8F\x90\x9D",
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"defined bytes of 0x80-0x9F", "\x82\x83\x8A\x91\x92\x96\x97\x99\x9F",
       "\xE2\x80\x9A\xC6\x92\xC5\xA0\xE2\x80\x98\xE2\x80\x99\xE2\x80\x93\xE2\x80\x94\xE2\x84\xA2\xC5\xB8"},
      {"0xA0-0xFF are Latin-1", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      // Strictness: each of these alone makes the file Windows-1252.
      {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},
      {"cut-off sequence at the end", "ok\xC3", "ok\xC3\x83"},
  };
  // The case label is printed when a case fails.
  for (const auto& c : cases) EXPECT_EQ(decode_text_file(c.bytes), c.text) << c.what;
}

// All 256 byte values are decoded at once. The result must be valid UTF-8 and split into exactly
// 256 sequences, so every byte yields one character and none is dropped or merged.
TEST(TextDecoding, EveryByteIsOneCharacterOfValidText) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string text = decode_windows_1252(all);
  ASSERT_TRUE(is_valid_utf8(text));
  std::size_t characters = 0;
  // utf8_sequence_length moves the index past one whole character at a time.
  for (std::size_t i = 0; i < text.size(); i += utf8_sequence_length(text, i)) ++characters;
  EXPECT_EQ(characters, 256u);
}

}  // namespace
}  // namespace tiram
