#pragma once
// One call from the page, routed: a host operation ("plugin:...") goes through the window's
// grants to the shell's handler; any other name goes to the command dispatcher.
#include <functional>
#include <string_view>

#include "lib/dispatcher.hpp"

namespace tiram {

using Reply = std::function<void(Answer)>;

// The shell's own operations (window buttons, dialogs, opener, restart, events). A handler
// may answer later (a dialog answers when the user closes it), but answers exactly once.
class HostOperations {
 public:
  virtual ~HostOperations() = default;
  virtual void call(std::string_view operation, const Payload& payload, Reply reply) = 0;
};

// Answers the call exactly once through `reply`.
void route_call(CommandContext& context, HostOperations& host, std::string_view window_label, std::string_view name,
                const Payload& payload, const Reply& reply);

// Answers exactly once a call given as its JSON text {"cmd": name, "args": value}, the way
// both entry points (the window and the headless driver) take it: too deep a text, text that
// is not JSON or not of that shape is refused with `invalid_prefix` ("<prefix> : <detail>")
// or `shape_text`; missing args are an empty object.
void route_call_text(CommandContext& context, HostOperations& host, std::string_view window_label,
                     std::string_view text, std::string_view invalid_prefix, std::string_view shape_text,
                     const Reply& reply);

Answer error_answer(std::string_view text);

}  // namespace tiram
