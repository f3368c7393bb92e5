#pragma once
// Records of the settings and of the per-year parameters, as the page receives them.
#include <cstdint>
#include <optional>
#include <string>

#include "lib/json_writer.hpp"

namespace tiram {

struct Settings {
  std::string establishment_name;
  std::string current_school_year;
  std::optional<std::string> ia_label;        // absent when unset or ""
  std::optional<std::string> ief_label;       // absent when unset or ""
  std::optional<std::string> excel_password;  // absent when unset or "": the page's default applies
};

struct YearParameters {
  std::string school_year;
  std::int64_t enrolled_students_count = 0;
};

void write_json(JsonWriter& w, const Settings& s);
void write_json(JsonWriter& w, const YearParameters& p);

// One copy of the automatic-backup folder, as the settings page lists it.
struct AutoBackupEntry {
  std::string file_name;
  std::string kind;
  std::string label;
  std::int64_t size_bytes = 0;
};
void write_json(JsonWriter& w, const AutoBackupEntry& entry);

}  // namespace tiram
