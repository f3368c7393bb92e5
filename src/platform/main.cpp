// The application: the window shell, the set-up step and the event loop.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "lib/allocator.hpp"
#include "lib/data_folder_lock.hpp"
#include "lib/identity.hpp"
#include "lib/setup.hpp"
#include "platform/french_locale.hpp"
#include "platform/gtk_shell.hpp"

namespace {

constexpr std::chrono::seconds kRestartPatience{3};

[[noreturn]] void fatal(const std::string& message) {
  std::cerr << "TIRAM : " << message << "\n";
  std::exit(101);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tiram;
  keep_large_buffers_for_reuse();
  std::vector<std::string> arguments(argv, argv + argc);
  platform::use_french_locale();
  if (!gtk_init_check(&argc, &argv)) fatal("l'application n'a pas pu démarrer : affichage indisponible");
  g_set_prgname("tiram");
  g_set_application_name(std::string(kProductName).c_str());

  AppHandle app;
  auto data_dir = app.app_data_dir();
  if (!data_dir) fatal("démarrage impossible : " + data_dir.error());
  // One program per data folder. Held until the process ends; the program's own restart
  // waits here for the ending process to let it go.
  auto lock = lock_data_folder(*data_dir, kRestartPatience);
  if (!lock) fatal("démarrage impossible : " + lock.error());
  if (!*lock) {
    // Not a failure: the program the user asked for is open.
    std::cerr << "TIRAM : " << kAlreadyOpen << " (" << data_dir->string() << ").\n";
    return 0;
  }

  // The window exists from the start, maximized and hidden; its page begins to load.
  platform::GtkShell shell(*data_dir, arguments);
  shell.context().app = app;
  shell.load_page();

  // Set-up runs before the loop, so no page message is handled before it returns.
  if (auto done = setup_application(shell, app); !done) fatal("démarrage impossible : " + done.error());
  gtk_main();
  std::_Exit(0);  // nothing else is done at exit; the detached threads end with the process
}
