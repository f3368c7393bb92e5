#pragma once
// Calls into the core the way the headless driver does: the arguments as the JSON text of
// one input line, parsed into a payload and handed to the real dispatcher.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/dispatcher.hpp"
#include "lib/json_writer.hpp"

namespace tiram::bench {

// The arguments of one call, written as the page writes them (camelCase keys).
class Args {
 public:
  Args() { w_.begin_object(); }
  Args& text(std::string_view key, std::string_view value) { w_.key(key); w_.string(value); return *this; }
  Args& real(std::string_view key, double value) { w_.key(key); w_.number(value); return *this; }
  Args& integer(std::string_view key, std::int64_t value) { w_.key(key); w_.integer(value); return *this; }
  Args& opt_text(std::string_view key, const std::optional<std::string>& value) {
    return value ? text(key, *value) : *this;
  }
  Args& opt_real(std::string_view key, std::optional<double> value) { return value ? real(key, *value) : *this; }
  std::string json() const { return w_.text() + "}"; }

 private:
  JsonWriter w_;
};

// The answer to one call through `dispatch_command`.
Answer call(CommandContext& context, std::string_view name, const std::string& args_json);

// The value of a call that must succeed; ends the program with the error text otherwise.
std::string call_ok(CommandContext& context, std::string_view name, const std::string& args_json);

// The "id" field of a record's JSON.
std::string id_of(const std::string& record_json);

}  // namespace tiram::bench
