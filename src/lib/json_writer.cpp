#include "lib/json_writer.hpp"

#include <charconv>
#include <cmath>

#include "lib/utf8.hpp"

namespace tiram {
namespace {

void append_quoted(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t len = utf8_sequence_length(text, i);
      if (len == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(text.substr(i, len));
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

}  // namespace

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
  append_quoted(out_, name);
  out_.push_back(':');
  need_comma_ = false;
}

void write_json(JsonWriter& w, Null) { w.null(); }
void write_json(JsonWriter& w, bool value) { w.boolean(value); }
void write_json(JsonWriter& w, std::int64_t value) { w.integer(value); }
void write_json(JsonWriter& w, double value) { w.number(value); }
void write_json(JsonWriter& w, const std::string& value) { w.string(value); }

}  // namespace tiram
