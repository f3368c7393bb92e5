/*
 * Reads typed command arguments from the page's JSON payload and words each failure in the
 * bridge's own texts. Each public read_arg overload goes to read_required or read_optional, which
 * refuse a bytes payload, look the key up and pass the value to the convert for its type; every
 * message goes through failure(). Each get follows a type check, so a wrong type comes back as
 * text. refuse_deep_nesting stands apart: a scan of the raw text before parsing.
 */
#include "lib/args.hpp"

#include <limits>
#include <nlohmann/json.hpp>

#include "lib/numbers.hpp"

namespace tiram {
namespace {

using json = nlohmann::json;

enum class Kind { Text, Real, Integer };

// The expected-type names used in the invalid type messages.
std::string_view expected_name(Kind kind) {
  switch (kind) {
    case Kind::Text: return "a string";
    case Kind::Real: return "f64";
    case Kind::Integer: return "i64";
  }
  // After a switch over every enumerator; reached only for a value outside the enum.
  return "";
}

// The string as Rust's debug form quotes it: double quotes and backslash escapes.
std::string debug_quoted(const std::string& s) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          out += "\\u{";
          if (c >= 16) out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
          out += "}";
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

// Describes the value that was found, e.g. 7 gives integer `7` and "ab" gives string "ab".
std::string found_text(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return std::string("boolean `") + (v.get<bool>() ? "true" : "false") + "`";
    case json::value_t::number_integer: return "integer `" + std::to_string(v.get<std::int64_t>()) + "`";
    case json::value_t::number_unsigned: return "integer `" + std::to_string(v.get<std::uint64_t>()) + "`";
    case json::value_t::number_float: return "floating point `" + float_text_with_point(v.get<double>()) + "`";
    case json::value_t::string: return "string " + debug_quoted(v.get_ref<const std::string&>());
    case json::value_t::array: return "sequence";
    case json::value_t::object: return "map";
    case json::value_t::binary: return "byte array";
    case json::value_t::discarded: return "unit";
  }
  return "unit";
}

std::string failure(ArgKey k, const std::string& detail) {
  return "invalid args `" + std::string(k.key) + "` for command `" + std::string(k.command) + "`: " + detail;
}

std::string wrong_type(ArgKey k, const json& v, Kind kind) {
  return failure(k, "invalid type: " + found_text(v) + ", expected " + std::string(expected_name(kind)));
}

// Finds the key's value; nullptr when absent. A payload that is not an object has no keys.
const json* lookup(const Payload& p, ArgKey k) {
  // A missing key and a payload that is not an object both give nullptr, which read_required
  // reports as a missing key and read_optional takes as absent.
  if (p.json == nullptr || !p.json->is_object()) return nullptr;
  auto it = p.json->find(std::string(k.key));
  return it == p.json->end() ? nullptr : &*it;
}

std::optional<std::string> bytes_failure(ArgKey k) {
  return failure(k, "command " + std::string(k.command) + " expected a value for key " + std::string(k.key) +
                        " but the IPC call used a bytes payload");
}

// Only a JSON string is accepted; a number is not turned into text.
std::optional<std::string> convert(const json& v, ArgKey k, std::string& out) {
  if (!v.is_string()) return wrong_type(k, v, Kind::Text);
  out = v.get_ref<const std::string&>();
  return std::nullopt;
}

// Any JSON number is accepted, integers included: 5 reads as 5.0.
std::optional<std::string> convert(const json& v, ArgKey k, double& out) {
  if (!v.is_number()) return wrong_type(k, v, Kind::Real);
  out = v.get<double>();
  return std::nullopt;
}

std::optional<std::string> convert(const json& v, ArgKey k, std::int64_t& out) {
  // The parser keeps non-negative integers as unsigned, so these are checked against the int64
  // maximum: 9223372036854775808 is refused with an invalid value text instead of wrapping.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return failure(k, "invalid value: integer `" + std::to_string(u) + "`, expected i64");
    out = static_cast<std::int64_t>(u);
    return std::nullopt;
  }
  if (v.is_number_integer()) {
    out = v.get<std::int64_t>();
    return std::nullopt;
  }
  // A float such as 2.0 ends here with the invalid type text.
  return wrong_type(k, v, Kind::Integer);
}

template <class T>
std::optional<std::string> read_required(const Payload& p, ArgKey k, T& out) {
  // A bytes payload is refused before any key is looked up.
  if (p.raw_bytes) return bytes_failure(k);
  const json* v = lookup(p, k);
  if (v == nullptr)
    return failure(k, "command " + std::string(k.command) + " missing required key " + std::string(k.key));
  return convert(*v, k, out);
}

template <class T>
std::optional<std::string> read_optional(const Payload& p, ArgKey k, std::optional<T>& out) {
  if (p.raw_bytes) return bytes_failure(k);
  const json* v = lookup(p, k);
  // Absent and null both leave the optional empty; a present value of the wrong type is still an
  // error.
  if (v == nullptr || v->is_null()) {
    out.reset();
    return std::nullopt;
  }
  // Converted into a local first, so a failed conversion leaves out untouched.
  T value{};
  if (auto err = convert(*v, k, value)) return err;
  out = std::move(value);
  return std::nullopt;
}

}  // namespace

// Counts brackets outside strings only. Inside a string a backslash skips the next character, so
// \" does not end it. A closer at depth 0 is ignored, so depth never goes negative. Sixty-five
// nested "[" fail at the sixty-fifth.
std::optional<std::string> refuse_deep_nesting(std::string_view json_text) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (const char c : json_text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting)
        return "invalid args: nested deeper than " + std::to_string(kDeepestNesting) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::string& out) { return read_required(p, k, out); }
std::optional<std::string> read_arg(const Payload& p, ArgKey k, double& out) { return read_required(p, k, out); }
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::int64_t& out) { return read_required(p, k, out); }
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<std::string>& out) {
  return read_optional(p, k, out);
}
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<double>& out) {
  return read_optional(p, k, out);
}
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<std::int64_t>& out) {
  return read_optional(p, k, out);
}

}  // namespace tiram
