// Erase-all: every record of every school year goes, after a safety copy; the settings and
// the list of school years stay, and the default finance categories come back.
#include "backup/backup_names.hpp"
#include "backup/copies.hpp"
#include "commands/dates.hpp"
#include "commands/schema.hpp"
#include "commands/store.hpp"

namespace tiram {
namespace {

// Stock movements go with their items through the cascade.
constexpr std::string_view kEraseRecords =
    "DELETE FROM equipment_maintenance;"
    "DELETE FROM equipment_movements;"
    "DELETE FROM equipment;"
    "DELETE FROM transactions;"
    "DELETE FROM budget_lines;"
    "DELETE FROM stock_items;"
    "DELETE FROM partnerships;"
    "DELETE FROM custom_rubriques;"
    "DELETE FROM year_parameters;"
    "DELETE FROM finance_categories;";

}  // namespace

Result<Null> reset_all_data(const AppHandle& app, DbState& state) {
  // One hold of the lock: the automatic copy never sees a half-erased base.
  auto db = state.lock();
  const std::string stamp = local_time_text(std::string(backup::kSafetyStampFormat).c_str());
  auto folder = backup::auto_backup_dir(app);
  if (!folder) return fail(folder.error());
  auto safety = backup::free_safety_path(*folder, backup::kErasePrefix, stamp);
  if (safety) {
    if (auto done = backup::snapshot_database(*db, *safety); !done) safety = fail(done.error());
  }
  if (!safety) return fail("Copie de sécurité impossible, effacement annulé : " + safety.error());
  backup::prune_backups(*folder, backup::kErasePrefix, backup::kSafetyKept);

  return db::transaction(*db, [&]() -> Result<Null> {
    if (auto done = db->exec(kEraseRecords); !done) return done;
    return seed_default_categories(*db);
  });
}

}  // namespace tiram
