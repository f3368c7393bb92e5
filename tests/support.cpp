/*
 * Implements the test fixtures. TempDataHome points XDG_DATA_HOME at a new directory under /tmp
 * and restores the earlier value on destruction. CoreFixture::SetUp creates that directory before
 * opening the database, so the database is placed inside it. call_with parses the argument text as
 * JSON and sends it through dispatch_command, then flattens the answer into an Outcome. ok and err
 * call it and fail the test when the outcome is the unexpected one.
 */
#include "support.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "commands/database.hpp"

namespace tiram::test {

TempDataHome::TempDataHome() {
  char pattern[] = "/tmp/tiram-test-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, which is why pattern is a writable array rather than a
  // literal pointer.
  root_ = mkdtemp(pattern);
  // The earlier value, if any, is kept so that the destructor can put it back instead of unsetting
  // the variable.
  if (const char* old = std::getenv("XDG_DATA_HOME")) {
    previous_ = old;
    had_previous_ = true;
  }
  setenv("XDG_DATA_HOME", root_.c_str(), 1);
}

TempDataHome::~TempDataHome() {
  if (had_previous_) setenv("XDG_DATA_HOME", previous_.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  // Owner permissions are added back to the root before removal, so it can be entered and emptied
  // even if a test restricted it. Errors go to ec, so the destructor never throws.
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(root_, ec);
}

std::filesystem::path TempDataHome::data_dir() const { return root_ / "com.carveno.tiram.public"; }

Outcome call_with(CommandContext& context, const std::string& name, const std::string& args_json) {
  const nlohmann::json args = nlohmann::json::parse(args_json);
  auto answer = dispatch_command(context, name, Payload{&args, false});
  Outcome out;
  // An empty answer means no command has this name, and the message comes from not_found_text.
  if (!answer) {
    out.found = false;
    out.error = not_found_text(name);
    return out;
  }
  out.ok = answer->ok;
  out.json = answer->json;
  // A failing answer carries its error as a JSON string, which is parsed back into plain text.
  if (!answer->ok) out.error = nlohmann::json::parse(answer->json).get<std::string>();
  return out;
}

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void CoreFixture::SetUp() {
  // The data home must exist before open_database runs so that the database file is created inside
  // it.
  home_ = std::make_unique<TempDataHome>();
  auto connection = open_database(context_.app);
  ASSERT_TRUE(connection.has_value()) << connection.error();
  state_ = std::make_unique<DbState>(std::move(*connection));
  context_.db = state_.get();
}

Outcome CoreFixture::call(const std::string& name, const std::string& args_json) {
  return call_with(context_, name, args_json);
}

std::string CoreFixture::ok(const std::string& name, const std::string& args_json) {
  auto out = call(name, args_json);
  EXPECT_TRUE(out.found && out.ok) << name << " " << args_json << " -> " << out.error;
  return out.json;
}

std::string CoreFixture::err(const std::string& name, const std::string& args_json) {
  auto out = call(name, args_json);
  EXPECT_FALSE(out.ok) << name << " " << args_json << " unexpectedly succeeded: " << out.json;
  return out.error;
}

}  // namespace tiram::test
