/*
 * Defines the settings and year-parameter commands so that none of them touches the database: each
 * ignores its arguments and returns what not_available builds from its own command name.
 */
#include "commands/store.hpp"

#include "commands/not_available.hpp"

namespace tiram {

// The name passed is the text the catalogue registers for the command, e.g. "get_settings".
Result<Null> get_settings(DbState&) { return not_available("get_settings"); }
Result<Null> set_establishment_name(DbState&, const std::string&) { return not_available("set_establishment_name"); }
Result<Null> set_ia_label(DbState&, const std::string&) { return not_available("set_ia_label"); }
Result<Null> set_ief_label(DbState&, const std::string&) { return not_available("set_ief_label"); }
Result<Null> set_excel_password(DbState&, const std::string&) { return not_available("set_excel_password"); }
Result<Null> set_current_school_year(DbState&, const std::string&) { return not_available("set_current_school_year"); }
Result<Null> list_school_years(DbState&) { return not_available("list_school_years"); }
Result<Null> get_year_parameters(DbState&, const std::string&) { return not_available("get_year_parameters"); }
Result<Null> set_enrolled_students_count(DbState&, const std::string&, std::int64_t) { return not_available("set_enrolled_students_count"); }

}  // namespace tiram
