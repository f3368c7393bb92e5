#pragma once
#include <filesystem>

#include "lib/result.hpp"

namespace tiram {

// What a command or a thread reaches of the running application: here, its data folder.
class AppHandle {
 public:
  // The per-user data folder joined with the identifier, not created: $XDG_DATA_HOME when set,
  // else ~/.local/share (the rule of GLib's user data folder).
  Result<std::filesystem::path> app_data_dir() const;
};

}  // namespace tiram
