/*
 * Bench-side entry into the core: each call parses its argument text as JSON and hands it to the
 * real dispatcher, and call_ok ends the program on any failure.
 */
#include "core_call.hpp"

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

namespace tiram::bench {

Answer call(CommandContext& context, std::string_view name, const std::string& args_json) {
  const nlohmann::json args = nlohmann::json::parse(args_json);
  const Payload payload{&args, false};
  // An empty result means no command has this name, which becomes a failed answer carrying the
  // quoted not-found text.
  if (auto answer = dispatch_command(context, name, payload)) return std::move(*answer);
  return Answer{false, json_quote(not_found_text(name))};
}

std::string call_ok(CommandContext& context, std::string_view name, const std::string& args_json) {
  Answer answer = call(context, name, args_json);
  if (!answer.ok) {
    std::cerr << "tiram-bench: " << name << " " << args_json << " -> " << answer.json << "\n";
    std::exit(1);
  }
  return std::move(answer.json);
}

std::string id_of(const std::string& record_json) {
  return nlohmann::json::parse(record_json).at("id").get<std::string>();
}

}  // namespace tiram::bench
