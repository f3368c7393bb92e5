// Arbitrary payloads through argument reading and the database commands: no crash, every
// call answered exactly once with a JSON value or a JSON string. The file, backup and
// restore commands are left out: they would write wherever the input says.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/database.hpp"
#include "lib/dispatcher.hpp"

namespace {

using namespace tiram;

struct Core {
  Core() {
    char pattern[] = "/tmp/tiram-fuzz-XXXXXX";
    setenv("XDG_DATA_HOME", mkdtemp(pattern), 1);
    auto connection = open_database(AppHandle{});
    if (!connection) std::abort();
    state = std::make_unique<DbState>(std::move(*connection));
    context.db = state.get();
    for (const auto& c : command_catalogue()) {
      const std::string_view n = c.name;
      if (c.needs_app || !c.needs_db || n == "backup_database" || n == "seed_demo_data") continue;
      names.emplace_back(n);
    }
  }
  std::unique_ptr<DbState> state;
  CommandContext context;
  std::vector<std::string> names;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Core core;
  if (size == 0) return 0;
  const std::string& name = core.names[data[0] % core.names.size()];
  const auto args = nlohmann::json::parse(data + 1, data + size, nullptr, false);
  if (args.is_discarded()) return 0;
  const auto answer = dispatch_command(core.context, name, Payload{&args, false});
  if (!answer) std::abort();
  // The answer must itself be valid JSON, an error being a JSON string.
  const auto decoded = nlohmann::json::parse(answer->json, nullptr, false);
  if (decoded.is_discarded() || (!answer->ok && !decoded.is_string())) std::abort();
  return 0;
}
