#include "commands/database.hpp"

#include <system_error>

#include "lib/identity.hpp"

namespace tiram {

Result<std::filesystem::path> database_path(const AppHandle& app) {
  auto folder = app.app_data_dir();
  if (!folder) return fail(folder.error());
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (ec) return fail(ec.message());
  return *folder / std::string(kDatabaseFileName);
}

Result<db::Connection> open_database(const AppHandle& app) {
  auto path = database_path(app);
  if (!path) return fail(path.error());
  auto connection = db::Connection::open(path->string());
  if (!connection) return fail(connection.error());
  if (auto done = connection->exec("PRAGMA foreign_keys = ON;"); !done) return fail(done.error());
  return connection;
}

}  // namespace tiram
