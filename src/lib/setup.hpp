#pragma once
// The set-up step that runs once on the event-loop thread before any page message, and the
// two ways the hidden window "main" becomes visible.
#include <functional>
#include <memory>
#include <string_view>

#include "lib/app_handle.hpp"
#include "lib/result.hpp"

namespace tiram {

class DbState;

// What set-up needs of the window shell. Show and focus may be called from any thread:
// the shell forwards them to the event-loop thread.
class WindowShell {
 public:
  virtual ~WindowShell() = default;
  // Keeps the shared state for the life of the process and hands it to every command.
  virtual void manage(std::unique_ptr<DbState> state) = 0;
  // Calls the handler on every emission of the named page event, for good.
  virtual void listen(std::string_view event, std::function<void()> handler) = 0;
  // Finds the window by label and shows it (and focuses it); false when there is no such window.
  virtual bool show_window(std::string_view label, bool focus) = 0;
  // Starts a detached thread; false when it cannot be started.
  virtual bool spawn_detached(std::function<void()> body) = 0;
};

// Opens the database, registers DbState, starts the automatic-backup thread, listens for
// "frontend-ready" and starts the five-second fallback. Returns the first failure's text.
Result<Null> setup_application(WindowShell& shell, const AppHandle& app);

// Listener of "frontend-ready": shows and focuses "main", ignoring failures.
void on_frontend_ready(WindowShell& shell);

// Body of the fallback thread: after the delay, shows "main" without focusing it.
void show_window_fallback(WindowShell& shell);

}  // namespace tiram
