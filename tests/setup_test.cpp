// The set-up step's order and its failure, with a recording window shell.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "lib/setup.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// A WindowShell that performs nothing itself: each call appends a readable step, handlers and the
// managed state are kept, and every call reports success.
class RecordingShell : public WindowShell {
 public:
  void manage(std::unique_ptr<DbState> state) override {
    steps.push_back("manage");
    kept = std::move(state);
  }
  void listen(std::string_view event, std::function<void()> handler) override {
    steps.push_back("listen " + std::string(event));
    handlers.push_back(std::move(handler));
  }
  bool show_window(std::string_view label, bool focus) override {
    steps.push_back(std::string(focus ? "show+focus " : "show ") + std::string(label));
    return true;
  }
  bool spawn_detached(std::function<void()>) override {
    steps.push_back("thread");
    return true;  // the bodies are not run: the backup loop never returns
  }
  std::vector<std::string> steps;
  std::vector<std::function<void()>> handlers;
  std::unique_ptr<DbState> kept;
};

// Setup must hand over the opened state, start one thread, subscribe to frontend-ready and then
// start a second thread. It must also create tiram.sqlite3 in the data folder.
TEST(Setup, OpensRegistersThenStartsThreadsAndListens) {
  TempDataHome home;
  RecordingShell shell;
  ASSERT_TRUE(setup_application(shell, AppHandle{}).has_value());
  EXPECT_EQ(shell.steps, (std::vector<std::string>{"manage", "thread", "listen frontend-ready", "thread"}));
  EXPECT_TRUE(std::filesystem::exists(home.data_dir() / "tiram.sqlite3"));
  // Every emission of the page's event shows and focuses the window.
  shell.handlers.at(0)();
  shell.handlers.at(0)();
  EXPECT_EQ(std::count(shell.steps.begin(), shell.steps.end(), "show+focus main"), 2);
  show_window_fallback(shell);
  EXPECT_EQ(shell.steps.back(), "show main");
}

// XDG_DATA_HOME is pointed below a regular file, so the data folder cannot be created. Setup must
// then return a non-empty error before making any shell call.
TEST(Setup, AFolderThatCannotBeMadeStopsBeforeAnythingStarts) {
  TempDataHome home;
  const auto file = home.root() / "plain-file";
  std::ofstream(file) << "x";
  setenv("XDG_DATA_HOME", (file / "below").c_str(), 1);
  RecordingShell shell;
  const auto result = setup_application(shell, AppHandle{});
  ASSERT_FALSE(result.has_value());
  EXPECT_FALSE(result.error().empty());
  EXPECT_TRUE(shell.steps.empty());
}

}  // namespace
}  // namespace tiram::test
