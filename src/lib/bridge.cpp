#include "lib/bridge.hpp"

#include <string>

#include "lib/grants.hpp"
#include "lib/json_writer.hpp"

namespace tiram {

Answer error_answer(std::string_view text) { return Answer{false, json_quote(text)}; }

void route_call(CommandContext& context, HostOperations& host, std::string_view window_label, std::string_view name,
                const Payload& payload, const Reply& reply) {
  if (name.substr(0, kHostOperationPrefix.size()) == kHostOperationPrefix) {
    if (!is_granted(name, window_label)) {
      reply(error_answer(not_allowed_text(name)));
      return;
    }
    try {
      host.call(name, payload, reply);
    } catch (const std::exception& e) {
      reply(error_answer(e.what()));
    }
    return;
  }
  if (auto answer = dispatch_command(context, name, payload)) reply(std::move(*answer));
  else reply(error_answer(not_found_text(name)));
}

}  // namespace tiram
