#pragma once
// Reading one command argument from the page's JSON payload, with the bridge's error texts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tiram {

// What the window shell hands over: a JSON value, or (never from our page) raw bytes.
struct Payload {
  const nlohmann::json* json = nullptr;
  bool raw_bytes = false;
};

struct ArgKey {
  std::string_view command;
  std::string_view key;
};

// The deepest nesting of arrays and objects that a call's JSON text may have, its envelope
// {"cmd", "args"} included. Deeper text is refused before it is parsed, so that nothing
// walks it (parsing, copying and freeing a value go down it level by level).
inline constexpr int kDeepestNesting = 64;

// The bridge's text for a call nested deeper than that, "invalid args: nested deeper than
// 64 levels"; nothing when the text is within the limit. Text that is not JSON passes, for
// the parser to refuse.
std::optional<std::string> refuse_deep_nesting(std::string_view json_text);

// Each reader fills `out` and returns nothing, or returns the full error text
// "invalid args `{key}` for command `{command}`: {detail}".
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::string& out);
std::optional<std::string> read_arg(const Payload& p, ArgKey k, double& out);
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::int64_t& out);
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<std::string>& out);
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<double>& out);
std::optional<std::string> read_arg(const Payload& p, ArgKey k, std::optional<std::int64_t>& out);

}  // namespace tiram
