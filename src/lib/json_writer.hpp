#pragma once
// A small JSON writer that appends straight into one string: results go to the page
// without an intermediate document. Texts are written as valid UTF-8 whatever they hold
// (an invalid sequence becomes U+FFFD), and a number that is not finite is written as null.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/result.hpp"

namespace tiram {

class JsonWriter {
 public:
  void null();
  void boolean(bool value);
  void integer(std::int64_t value);
  void number(double value);
  void string(std::string_view text);

  void begin_object();
  // A field's name: one of the code's own snake_case names, written as it is (never a text
  // that comes from outside).
  void key(std::string_view name);
  void end_object();
  void begin_array();
  void end_array();

  template <class T>
  void field(std::string_view name, const T& value);

  const std::string& text() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void separate();
  std::string out_;
  bool need_comma_ = false;
};

// A value already written as JSON, handed over as it is (a long list written record by
// record as its rows are read).
struct JsonText {
  std::string text;
};

// Encodes a text as a JSON string literal.
std::string json_quote(std::string_view text);

// Appends a JSON text in plain ASCII: every character beyond ASCII (only ever inside a string)
// becomes its \u escape, surrogate pairs beyond U+FFFF, so the text reads back as the same
// value. An invalid UTF-8 sequence becomes U+FFFD, as the writer does.
void append_ascii_json(std::string& out, std::string_view json);

void write_json(JsonWriter& w, Null);
void write_json(JsonWriter& w, bool value);
void write_json(JsonWriter& w, std::int64_t value);
void write_json(JsonWriter& w, double value);
void write_json(JsonWriter& w, const std::string& value);

template <class T>
void write_json(JsonWriter& w, const std::optional<T>& value) {
  if (value) write_json(w, *value);
  else w.null();
}

template <class T>
void write_json(JsonWriter& w, const std::vector<T>& values) {
  w.begin_array();
  for (const auto& v : values) write_json(w, v);
  w.end_array();
}

template <class T>
void JsonWriter::field(std::string_view name, const T& value) {
  key(name);
  write_json(*this, value);
}

template <class T>
std::string to_json_text(const T& value) {
  JsonWriter w;
  write_json(w, value);
  return w.take();
}
inline std::string to_json_text(JsonText&& value) { return std::move(value.text); }

}  // namespace tiram
