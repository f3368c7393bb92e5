#include "backup/auto_backup.hpp"

#include <chrono>
#include <thread>

#include "commands/db.hpp"

namespace tiram {

void auto_backup_loop(AppHandle, DbState&) {
  // The daily copy is not built yet; the thread only keeps its hourly rhythm.
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace tiram
