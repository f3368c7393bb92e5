#include "commands/store.hpp"

#include "commands/not_available.hpp"

namespace tiram {

Result<Null> backup_database(DbState&, const std::string&) { return not_available("backup_database"); }
Result<Null> restore_database(const AppHandle&, DbState&, const std::string&) { return not_available("restore_database"); }
Result<Null> list_auto_backups(const AppHandle&) { return not_available("list_auto_backups"); }
Result<Null> restore_auto_backup(const AppHandle&, DbState&, const std::string&) { return not_available("restore_auto_backup"); }
Result<Null> reset_all_data(const AppHandle&, DbState&) { return not_available("reset_all_data"); }
Result<Null> seed_demo_data(DbState&, const std::string&) { return not_available("seed_demo_data"); }

}  // namespace tiram
