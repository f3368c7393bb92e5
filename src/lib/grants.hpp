#pragma once
// The host operations ("plugin:module|operation") that the page of the window "main" may call.
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

inline constexpr std::string_view kHostOperationPrefix = "plugin:";

// Whether the full operation name is granted to the embedded pages of the given window.
bool is_granted(std::string_view operation, std::string_view window_label);

// "Command {name} not allowed by ACL".
std::string not_allowed_text(std::string_view operation);

// The opener opens only mailto:, tel:, http:// and https:// addresses.
Result<Null> check_open_url(std::string_view url);

}  // namespace tiram
