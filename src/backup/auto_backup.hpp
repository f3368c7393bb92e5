#pragma once
#include "lib/app_handle.hpp"

namespace tiram {

class DbState;

// Body of the automatic-backup thread: today's copy at once when missing, then every hour.
[[noreturn]] void auto_backup_loop(AppHandle app, DbState& state);

}  // namespace tiram
