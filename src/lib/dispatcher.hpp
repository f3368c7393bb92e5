#pragma once
// The command dispatcher: finds one of the 55 commands by its exact name, reads its inputs
// (application handle, DbState, then each argument by key and type) and runs its body.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/app_handle.hpp"
#include "lib/args.hpp"

namespace tiram {

class DbState;

// What the host provides to commands: the application handle and the registered state
// (null until set-up has registered it).
struct CommandContext {
  AppHandle app;
  DbState* db = nullptr;
};

// The answer to one call: a JSON value on success, or the error text as a JSON string.
struct Answer {
  bool ok = false;
  std::string json;
};

// nullopt when the name matches no command (the host then answers not_found_text).
std::optional<Answer> dispatch_command(CommandContext& context, std::string_view name, const Payload& payload);

std::string not_found_text(std::string_view name);

// The catalogue as data: used by the headless driver and by the tests that hold the
// page's command layer against the core.
enum class ArgType { Text, Real, Integer };
struct ArgInfo {
  std::string_view key;
  ArgType type;
  bool optional;
};
struct CommandInfo {
  std::string_view name;
  bool needs_app;
  bool needs_db;
  std::vector<ArgInfo> args;
};
std::vector<CommandInfo> command_catalogue();

}  // namespace tiram
