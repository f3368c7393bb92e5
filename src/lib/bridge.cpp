/*
 * Routes one page call to exactly one reply. Names starting with the host prefix are checked
 * against the window's grants and then handed to the shell's handler; any other name goes to the
 * command dispatcher. route_call_text first refuses over-deep text, then parses the JSON, checks
 * its shape and calls route_call with the args referred to in place. An exception from parsing or
 * from a host handler becomes an error answer.
 */
#include "lib/bridge.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "lib/grants.hpp"
#include "lib/json_writer.hpp"

namespace tiram {

// The text is JSON-quoted, so the answer's body is a JSON string.
Answer error_answer(std::string_view text) { return Answer{false, json_quote(text)}; }

void route_call(CommandContext& context, HostOperations& host, std::string_view window_label, std::string_view name,
                const Payload& payload, const Reply& reply) {
  // A prefix test; substr makes a name shorter than the prefix compare as its whole text and fail.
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
  // dispatch_command gives nothing only for an unknown name.
  if (auto answer = dispatch_command(context, name, payload)) reply(std::move(*answer));
  else reply(error_answer(not_found_text(name)));
}

void route_call_text(CommandContext& context, HostOperations& host, std::string_view window_label,
                     std::string_view text, std::string_view invalid_prefix, std::string_view shape_text,
                     const Reply& reply) {
  if (auto refused = refuse_deep_nesting(text)) {
    reply(error_answer(*refused));
    return;
  }
  try {
    const nlohmann::json call = nlohmann::json::parse(text);
    if (!call.is_object() || !call.contains("cmd") || !call["cmd"].is_string()) {
      reply(error_answer(shape_text));
      return;
    }
    // Referred to, not copied: a call's args can be megabytes (a file's bytes, an import).
    static const nlohmann::json kNoArgs = nlohmann::json::object();
    const nlohmann::json& args = call.contains("args") ? call["args"] : kNoArgs;
    route_call(context, host, window_label, call["cmd"].get_ref<const std::string&>(), Payload{&args, false}, reply);
  } catch (const std::exception& e) {
    // Parse errors and any other standard exception from the parse and dispatch are answered as
    // the prefix, " : ", then the exception's text.
    reply(error_answer(std::string(invalid_prefix) + " : " + e.what()));
  }
}

}  // namespace tiram
