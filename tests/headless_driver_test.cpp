// The headless driver's protocol, run as a real process on a fresh data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "driver_process.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

// What one driver run left behind: its exit status and everything it wrote on each output.
struct Run {
  // -1 also stands for a process that did not exit normally.
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the driver to completion on the given input. The input and both outputs go through files in
// data_home, which is also handed to the driver as XDG_DATA_HOME. The shell call blocks until the
// driver reaches the end of its input.
Run run_driver(const std::string& data_home, const std::string& input) {
  const std::string dir = data_home;
  {
    std::ofstream(dir + "/in.txt") << input;
  }
  // Single quotes protect the paths from the shell. TIRAM_CMD_PATH must be a string literal, since
  // it is joined to the literals beside it.
  const std::string command = "XDG_DATA_HOME='" + data_home + "' " TIRAM_CMD_PATH " < '" + dir + "/in.txt' > '" +
                              dir + "/out.txt' 2> '" + dir + "/err.txt'";
  Run run;
  const int raw = std::system(command.c_str());
  // A driver ended by a signal gives -1, not an invented exit code.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream out, err;
  out << std::ifstream(dir + "/out.txt").rdbuf();
  err << std::ifstream(dir + "/err.txt").rdbuf();
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Each input line gets one output line, in the same order and errors included, and the end of
// input ends the driver with status 0.
TEST(HeadlessDriver, AnswersOneLinePerLineInOrderAndEndsAtEof) {
  TempDataHome home;
  const auto run = run_driver(home.root().string(),
                              "{\"cmd\":\"nope\"}\n"
                              "{\"cmd\":\"plugin:process|exit\",\"args\":{}}\n"
                              "{\"cmd\":\"plugin:app|version\"}\n"
                              "not json\n"
                              "{\"cmd\":\"set_enrolled_students_count\",\"args\":{\"schoolYear\":\"2024-2025\"}}\n");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line)) got.push_back(line);
  // Five lines in, five lines out: the unparsable line is answered rather than skipped.
  ASSERT_EQ(got.size(), 5u) << run.out;
  EXPECT_EQ(got[0], R"({"err":"Command nope not found"})");
  // plugin:process|exit is refused by the ACL, unlike plugin:app|version, which answers.
  EXPECT_EQ(got[1], R"({"err":"Command plugin:process|exit not allowed by ACL"})");
  EXPECT_EQ(got[2], R"({"ok":"1.0.0"})");
  // Only the start of the parse error is fixed here.
  EXPECT_EQ(got[3].rfind("{\"err\":", 0), 0u);
  EXPECT_EQ(got[4],
            "{\"err\":\"invalid args `count` for command `set_enrolled_students_count`: command "
            "set_enrolled_students_count missing required key count\"}");
  // The database file exists after the run even though every database command failed.
  EXPECT_TRUE(std::filesystem::exists(home.data_dir() / "tiram.sqlite3"));
}

// The driver exits with status 101 and writes a message on stderr when its data folder cannot be
// made.
TEST(HeadlessDriver, AnUnusableDataFolderEndsWith101) {
  TempDataHome home;
  std::ofstream(home.root() / "plain-file") << "x";
  // The driver's data folder would lie below a regular file.
  const std::string command = "XDG_DATA_HOME='" + (home.root() / "plain-file" / "below").string() +
                              "' " TIRAM_CMD_PATH " </dev/null >/dev/null 2>'" + (home.root() / "e.txt").string() + "'";
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 101);
  std::stringstream err;
  err << std::ifstream(home.root() / "e.txt").rdbuf();
  EXPECT_FALSE(err.str().empty());
}

// One hundred thousand levels of brackets are refused with the 64-level limit in the message. The
// next line is still answered, so the driver neither crashes nor stops.
TEST(HeadlessDriver, ArgumentsNestedTooDeeplyAreRefusedAndTheDriverGoesOn) {
  TempDataHome home;
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string lines =
      R"({"cmd":"add_transaction","args":{"amount":)" + deep + "}}\n" + R"({"cmd":"plugin:app|version"})" + "\n";
  const auto run = run_driver(home.root().string(), lines);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"err\":\"invalid args: nested deeper than 64 levels\"}\n{\"ok\":\"1.0.0\"}\n");
}

TEST(HeadlessDriver, OneDriverPerDataFolderAndAKilledOneLeavesNoGuard) {
  TempDataHome home;
  const std::string rename = R"({"cmd":"set_establishment_name","args":{"name":"Second"}})";
  const std::string read_name = R"({"cmd":"get_settings"})";
  // first keeps running between its call() calls and holds the data folder. run_driver, by
  // contrast, starts a second process that runs to the end of its input.
  DriverProcess first;
  ASSERT_TRUE(first.call(R"({"cmd":"set_establishment_name","args":{"name":"Premier"}})").starts_with("{\"ok\":"));

  // A second start on the same folder writes nothing and says why, in one line.
  const auto second = run_driver(home.root().string(), rename + "\n");
  // The same status 101 as for an unusable folder, with nothing on stdout.
  EXPECT_EQ(second.status, 101);
  EXPECT_EQ(second.out, "");
  EXPECT_EQ(second.err,
            "tiram-cmd: le programme est déjà ouvert sur ce dossier de données (" + home.data_dir().string() + ")\n");
  // The first driver still answers and still has the name it set.
  EXPECT_NE(first.call(read_name).find("\"Premier\""), std::string::npos);

  // Killed, the first leaves the lock file behind but not the guard.
  first.kill();
  EXPECT_TRUE(std::filesystem::exists(home.data_dir() / "tiram.lock"));
  // The leftover lock file alone does not stop a new start, which applies the rename and then
  // reads it back.
  const auto third = run_driver(home.root().string(), rename + "\n" + read_name + "\n");
  EXPECT_EQ(third.status, 0) << third.err;
  EXPECT_NE(third.out.find("\"Second\""), std::string::npos) << third.out;
}

}  // namespace
}  // namespace tiram::test
