#pragma once
// Test fixtures: a fresh data folder per test, the real database opened in it, and calls
// through the real dispatcher with the JSON text the page would send.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "commands/db.hpp"
#include "lib/dispatcher.hpp"

namespace tiram::test {

// A temporary XDG_DATA_HOME, removed at the end.
class TempDataHome {
 public:
  TempDataHome();
  ~TempDataHome();
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path data_dir() const;  // root / the application identifier

 private:
  std::filesystem::path root_;
  std::string previous_;
  bool had_previous_ = false;
};

// The outcome of one call, as the page receives it.
struct Outcome {
  bool found = true;  // false when the name matched no command
  bool ok = false;
  std::string json;   // the value's JSON, or the error as a JSON string
  std::string error;  // the error text itself
};

// A database opened the way start-up opens it, in a fresh data folder.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  Outcome call(const std::string& name, const std::string& args_json = "{}");
  // The value of a successful call, failing the test otherwise.
  std::string ok(const std::string& name, const std::string& args_json = "{}");
  // The error text of a failing call, failing the test otherwise.
  std::string err(const std::string& name, const std::string& args_json = "{}");

  std::unique_ptr<TempDataHome> home_;
  std::unique_ptr<DbState> state_;
  CommandContext context_;
};

Outcome call_with(CommandContext& context, const std::string& name, const std::string& args_json);

// The whole content of a file ("" when it cannot be read).
std::string file_bytes(const std::filesystem::path& path);

}  // namespace tiram::test
