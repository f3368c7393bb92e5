/*
 * Writes the settings and year-parameter records as JSON objects, one field per member under the
 * member's own name and in declaration order; the optional labels and password reach the writer as
 * optionals.
 */
#include "commands/store_records.hpp"

namespace tiram {

void write_json(JsonWriter& w, const Settings& s) {
  w.begin_object();
  w.field("establishment_name", s.establishment_name);
  w.field("current_school_year", s.current_school_year);
  w.field("ia_label", s.ia_label);
  w.field("ief_label", s.ief_label);
  w.field("excel_password", s.excel_password);
  w.end_object();
}

void write_json(JsonWriter& w, const YearParameters& p) {
  w.begin_object();
  w.field("school_year", p.school_year);
  w.field("enrolled_students_count", p.enrolled_students_count);
  w.end_object();
}

}  // namespace tiram
