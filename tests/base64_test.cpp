// The Base64 codec of the bytes that cross the bridge: standard alphabet, padded, and a
// strict decoder whose four error texts reach the page as they are.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "commands/base64.hpp"

namespace tiram {
namespace {

TEST(Base64, EncodesWithPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
      {std::string("\0\0\0", 3), "AAAA"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes) << text;
  }
}

TEST(Base64, RoundTripsEveryLengthAndByte) {
  std::mt19937 random(7);
  for (std::size_t length = 0; length < 300; ++length) {
    std::string bytes(length, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    EXPECT_EQ(base64_decode(base64_encode(bytes)), bytes) << length;
  }
}

TEST(Base64, RefusesAnythingButCanonicalInputWithItsText) {
  const std::pair<std::string, std::string> cases[] = {
      {"QUJD\nRA==", "Invalid symbol 10, offset 4."},
      {"QUJDRA==\r\n", "Invalid symbol 13, offset 8."},
      {" QUJD", "Invalid symbol 32, offset 0."},
      {"QUJD\xC3\xA9", "Invalid symbol 195, offset 4."},
      {"QU-_", "Invalid symbol 45, offset 2."},  // the URL-safe alphabet is not ours
      {std::string("QU\0=", 4), "Invalid symbol 0, offset 2."},
      {"QQ==QQ==", "Invalid symbol 61, offset 2."},  // padding in the middle
      {"Q=JD", "Invalid symbol 61, offset 1."},
      {"Q", "Invalid input length: 1"},
      {"QUJDR", "Invalid input length: 5"},
      {"QUJDR===", "Invalid input length: 5"},
      {"QQ", "Invalid padding"},       // missing
      {"QUI", "Invalid padding"},      // missing
      {"QQ=", "Invalid padding"},      // not canonical
      {"QQ===", "Invalid padding"},    // in excess
      {"QUJD=", "Invalid padding"},    // none is due
      {"=", "Invalid padding"},
      {"QR", "Invalid padding"},       // structure is checked before the last symbol's bits
      {"QR==", "Invalid last symbol 82, offset 1."},
      {"QUK=", "Invalid last symbol 75, offset 2."},
      {"AAAAQUK=", "Invalid last symbol 75, offset 6."},
  };
  for (const auto& [text, error] : cases) {
    const auto decoded = base64_decode(text);
    ASSERT_FALSE(decoded.has_value()) << text;
    EXPECT_EQ(decoded.error(), error) << text;
  }
}

}  // namespace
}  // namespace tiram
