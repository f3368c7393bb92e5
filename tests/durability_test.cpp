// A command that has answered is in the file, even when the process is killed right after.
#include <string>

#include "commands/database.hpp"
#include "driver_process.hpp"
#include "support.hpp"

namespace tiram::test {
namespace {

TEST(Durability, AnAnsweredCommandSurvivesTheProcessBeingKilled) {
  TempDataHome home;
  DriverProcess driver;
  const std::string answer = driver.call(R"({"cmd":"set_current_school_year","args":{"year":"2024-2025"}})");
  driver.kill();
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
