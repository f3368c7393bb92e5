/*
 * Prepares the application at start-up: opens the database, gives the shell its shared state,
 * starts the automatic-backup thread, and makes "main" visible either on "frontend-ready" or by
 * the delayed fallback, whichever comes first.
 */
#include "lib/setup.hpp"

#include <chrono>
#include <thread>

#include "backup/auto_backup.hpp"
#include "commands/database.hpp"
#include "lib/identity.hpp"

namespace tiram {

namespace {
constexpr std::chrono::seconds kFallbackDelay{5};
}

Result<Null> setup_application(WindowShell& shell, const AppHandle& app) {
  auto connection = open_database(app);
  if (!connection) return fail(connection.error());
  auto state = std::make_unique<DbState>(std::move(*connection));
  // The reference is taken before ownership moves to the shell, which keeps the state alive for
  // the backup thread.
  DbState& shared = *state;
  shell.manage(std::move(state));
  if (!shell.spawn_detached([app, &shared] { auto_backup_loop(app, shared); }))
    return fail("impossible de démarrer la sauvegarde automatique");
  shell.listen(kFrontendReadyEvent, [&shell] { on_frontend_ready(shell); });
  if (!shell.spawn_detached([&shell] { show_window_fallback(shell); }))
    return fail("impossible de démarrer l'affichage de secours de la fenêtre");
  return Null{};
}

void on_frontend_ready(WindowShell& shell) { (void)shell.show_window(kMainWindowLabel, true); }

void show_window_fallback(WindowShell& shell) {
  // Shows "main" even when the page never signals that it is ready.
  std::this_thread::sleep_for(kFallbackDelay);
  (void)shell.show_window(kMainWindowLabel, false);
}

}  // namespace tiram
