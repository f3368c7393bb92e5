// A command that has answered is in the file, even when the process is killed right after.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "commands/database.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// Runs the headless driver, sends one line, reads its answer, then kills the driver at once.
std::string answer_then_kill(const std::string& line) {
  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) return "pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(to_child[0], 0);
    dup2(from_child[1], 1);
    close(to_child[1]);
    close(from_child[0]);
    execl(TIRAM_CMD_PATH, TIRAM_CMD_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  const std::string request = line + "\n";
  (void)!write(to_child[1], request.data(), request.size());
  std::string answer;
  char c;
  while (read(from_child[0], &c, 1) == 1 && c != '\n') answer.push_back(c);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(to_child[1]);
  close(from_child[0]);
  return answer;
}

TEST(Durability, AnAnsweredCommandSurvivesTheProcessBeingKilled) {
  TempDataHome home;
  const std::string answer =
      answer_then_kill(R"({"cmd":"set_current_school_year","args":{"year":"2024-2025"}})");
  ASSERT_EQ(answer.rfind(R"({"ok":)", 0), 0u) << answer;
  const auto file = home.data_dir() / "tiram.sqlite3";
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
  auto c = open_database(AppHandle{});
  ASSERT_TRUE(c.has_value()) << c.error();
  EXPECT_EQ(db::query_one_text(*c, "SELECT value FROM settings WHERE key = 'current_school_year'").value(),
            "2024-2025");
  EXPECT_EQ(db::query_one_text(*c, "SELECT year FROM school_years").value(), "2024-2025");
}

}  // namespace
}  // namespace tiram::test
