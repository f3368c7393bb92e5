#include "lib/json_writer.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "lib/utf8.hpp"

namespace tiram {
namespace {

// Printable ASCII but the quote and the backslash: written as it is.
constexpr bool is_plain_ascii(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// Whether any of eight bytes is not plain ASCII (the classic bit tests for "a byte below n"
// and "a zero byte", which tell exactly whether there is one, not where).
constexpr bool any_not_plain(std::uint64_t v) {
  constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
  const auto any_zero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
  const std::uint64_t below_space = (v - ones * 0x20) & ~v & highs;
  return (below_space | any_zero(v ^ (ones * '"')) | any_zero(v ^ (ones * '\\')) | (v & highs)) != 0;
}

// Where the run of text that is copied as it is (plain ASCII and valid UTF-8) ends.
std::size_t plain_run_end(std::string_view text, std::size_t i) {
  while (i < text.size()) {
    if (i + 8 <= text.size()) {
      std::uint64_t block;
      std::memcpy(&block, text.data() + i, 8);
      if (!any_not_plain(block)) {
        i += 8;
        continue;
      }
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (is_plain_ascii(c)) ++i;
    else if (c < 0x80) break;
    else if (const std::size_t len = utf8_sequence_length(text, i); len != 0) i += len;
    else break;
  }
  return i;
}

void append_escape(std::string& out, std::uint32_t unit) {
  static constexpr char hex[] = "0123456789abcdef";
  const char escape[] = {'\\', 'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15], hex[unit & 15]};
  out.append(escape, sizeof escape);
}

void append_quoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of plain text and valid UTF-8 are copied at once; most texts are one such run.
    const std::size_t end = plain_run_end(text, i);
    out.append(text.data() + i, end - i);
    i = end;
    if (i == text.size()) break;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c >= 0x80) out += "\xEF\xBF\xBD";  // not valid UTF-8
        else append_escape(out, c);
    }
  }
  out.push_back('"');
}

// The code point of the valid UTF-8 sequence of `len` bytes at s[i].
std::uint32_t code_point(std::string_view s, std::size_t i, std::size_t len) {
  static constexpr unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  std::uint32_t cp = static_cast<unsigned char>(s[i]) & lead_bits[len];
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
  return cp;
}

}  // namespace

void append_ascii_json(std::string& out, std::string_view json) {
  constexpr std::uint64_t highs = 0x8080808080808080;
  std::size_t i = 0;
  while (i < json.size()) {
    // Runs of ASCII, found eight bytes at a time, are copied at once.
    std::size_t end = i;
    for (std::uint64_t block; end + 8 <= json.size(); end += 8) {
      std::memcpy(&block, json.data() + end, 8);
      if (block & highs) break;
    }
    while (end < json.size() && static_cast<unsigned char>(json[end]) < 0x80) ++end;
    out.append(json.data() + i, end - i);
    i = end;
    if (i == json.size()) break;
    const std::size_t len = utf8_sequence_length(json, i);
    if (len == 0) {
      append_escape(out, 0xfffd);
      ++i;
      continue;
    }
    const std::uint32_t cp = code_point(json, i, len);
    if (cp < 0x10000) {
      append_escape(out, cp);
    } else {
      append_escape(out, 0xd800 + ((cp - 0x10000) >> 10));
      append_escape(out, 0xdc00 + ((cp - 0x10000) & 0x3ff));
    }
    i += len;
  }
}

std::string json_quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  append_quoted(out, text);
  return out;
}

void JsonWriter::separate() {
  if (need_comma_) out_.push_back(',');
  need_comma_ = true;
}

void JsonWriter::null() { separate(); out_ += "null"; }
void JsonWriter::boolean(bool value) { separate(); out_ += value ? "true" : "false"; }

void JsonWriter::integer(std::int64_t value) {
  separate();
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.append(buffer, end);
}

void JsonWriter::number(double value) {
  if (!std::isfinite(value)) { null(); return; }
  separate();
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  out_.append(digits);
  if (digits.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::string(std::string_view text) { separate(); append_quoted(out_, text); }

void JsonWriter::begin_object() { separate(); out_.push_back('{'); need_comma_ = false; }
void JsonWriter::end_object() { out_.push_back('}'); need_comma_ = true; }
void JsonWriter::begin_array() { separate(); out_.push_back('['); need_comma_ = false; }
void JsonWriter::end_array() { out_.push_back(']'); need_comma_ = true; }

void JsonWriter::key(std::string_view name) {
  separate();
  out_.push_back('"');
  out_.append(name);
  out_.append("\":", 2);
  need_comma_ = false;
}

void write_json(JsonWriter& w, Null) { w.null(); }
void write_json(JsonWriter& w, bool value) { w.boolean(value); }
void write_json(JsonWriter& w, std::int64_t value) { w.integer(value); }
void write_json(JsonWriter& w, double value) { w.number(value); }
void write_json(JsonWriter& w, const std::string& value) { w.string(value); }

}  // namespace tiram
