/*
 * Declares the data store commands that the catalogue binds to page command names: reading and
 * editing settings, listing school years and their parameters, database copies and restores,
 * erase-all and demonstration data. All but list_auto_backups take the shared DbState. Each
 * returns a Result carrying either the record the page receives or Null.
 */
#pragma once
// Data store commands: settings, school years and year parameters, copies, restore,
// erase-all and demonstration data.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/db.hpp"
#include "commands/store_records.hpp"
#include "lib/app_handle.hpp"
#include "lib/result.hpp"

namespace tiram {

Result<Settings> get_settings(DbState& state);
Result<Settings> set_establishment_name(DbState& state, const std::string& name);
Result<Settings> set_ia_label(DbState& state, const std::string& name);
Result<Settings> set_ief_label(DbState& state, const std::string& name);
Result<Settings> set_excel_password(DbState& state, const std::string& password);
Result<Settings> set_current_school_year(DbState& state, const std::string& year);
Result<std::vector<std::string>> list_school_years(DbState& state);
Result<YearParameters> get_year_parameters(DbState& state, const std::string& school_year);
Result<YearParameters> set_enrolled_students_count(DbState& state, const std::string& school_year, std::int64_t count);

Result<Null> backup_database(DbState& state, const std::string& path);
// Restore, the automatic-copy listing and restore, and erase-all also take an AppHandle, whose
// shown method locates the per-user data folder.
Result<Null> restore_database(const AppHandle& app, DbState& state, const std::string& backup_path);
Result<std::vector<AutoBackupEntry>> list_auto_backups(const AppHandle& app);
Result<Null> restore_auto_backup(const AppHandle& app, DbState& state, const std::string& file_name);
Result<Null> reset_all_data(const AppHandle& app, DbState& state);
Result<Null> seed_demo_data(DbState& state, const std::string& school_year);

}  // namespace tiram
