#include "commands/database.hpp"

#include <system_error>

#include "commands/restore_candidate.hpp"
#include "commands/schema.hpp"
#include "lib/identity.hpp"

namespace tiram {
namespace {

// Columns added since the first versions; on an up-to-date file each fails and is ignored.
constexpr std::string_view kColumnMigrations[] = {
    "ALTER TABLE equipment ADD COLUMN acquisition_mode TEXT NOT NULL DEFAULT 'achat'",
    "ALTER TABLE equipment ADD COLUMN source TEXT",
    "ALTER TABLE transactions ADD COLUMN receipt_number TEXT",
    "ALTER TABLE transactions ADD COLUMN quantity REAL",
    "ALTER TABLE transactions ADD COLUMN unit_price REAL",
    "ALTER TABLE transactions ADD COLUMN account TEXT NOT NULL DEFAULT 'caisse'",
    "ALTER TABLE transactions ADD COLUMN funded_by_category TEXT",
    "ALTER TABLE finance_categories ADD COLUMN rubrique TEXT",
    "ALTER TABLE equipment_movements ADD COLUMN quantity INTEGER",
    "ALTER TABLE equipment_movements ADD COLUMN unit_price REAL",
    "ALTER TABLE equipment_movements ADD COLUMN transaction_id TEXT",
    "ALTER TABLE equipment_maintenance ADD COLUMN transaction_id TEXT",
};

// A committed command must survive a crash or a power cut, and the file must stay one
// self-contained database between commands (copies, restores): a rollback journal deleted
// at commit (never WAL and its side files), every commit synced, the directory included
// once the journal is gone. Both are set on every open, since a restored file may carry
// another journal mode; the mode is set after the schema script, which is what refuses a
// file that is not a database.
Result<Null> bring_up_to_date(db::Connection& c) {
  if (auto done = c.exec("PRAGMA synchronous = EXTRA"); !done) return fail(done.error());
  if (auto done = c.exec(kSchemaScript); !done) return fail(done.error());
  if (auto done = c.exec("PRAGMA journal_mode = DELETE"); !done) return fail(done.error());
  for (std::string_view statement : kColumnMigrations) (void)c.exec(statement);
  if (auto done = c.run("UPDATE transactions SET category = 'Maintenance/entretien' "
                        "WHERE kind = 'depense' AND category = 'Entretien / Réparations'");
      !done)
    return fail(done.error());
  auto marker = db::query_one_integer(c, "SELECT COUNT(*) FROM settings WHERE key = 'rubriques_migration_v1'");
  if (!marker) return fail(marker.error());
  if (*marker != 0) return Null{};
  // The one-time replacement of the finance categories runs as one transaction: an
  // interrupted reseed leaves the old categories, never half of the new ones.
  return db::transaction(c, [&]() -> Result<Null> {
    if (auto done = c.run("DELETE FROM finance_categories"); !done) return fail(done.error());
    if (auto done = seed_default_categories(c); !done) return done;
    if (auto done = c.run("INSERT INTO settings (key, value) VALUES ('rubriques_migration_v1', 'done')"); !done)
      return fail(done.error());
    return Null{};
  });
}

}  // namespace

Result<std::filesystem::path> database_path(const AppHandle& app) {
  auto folder = app.app_data_dir();
  if (!folder) return fail(folder.error());
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (ec) return fail(ec.message());
  return *folder / std::string(kDatabaseFileName);
}

Result<db::Connection> open_database_file(const std::filesystem::path& path) {
  auto connection = db::Connection::open(path.string());
  if (!connection) return fail(connection.error());
  if (auto done = bring_up_to_date(*connection); !done) return fail(done.error());
  return connection;
}

Result<db::Connection> open_database(const AppHandle& app) {
  auto path = database_path(app);
  if (!path) return fail(path.error());
  // Never renamed into place, it holds nothing of the live data; the data folder's lock is
  // held, so no restore of another program is under way.
  remove_staged(staging_path(*path));
  return open_database_file(*path);
}

}  // namespace tiram
