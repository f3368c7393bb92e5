#pragma once
// Names of the automatic and safety copies: prefixes, stamps, labels and their order.
#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "lib/result.hpp"

namespace tiram::backup {

inline constexpr std::string_view kExtension = ".sqlite3";
inline constexpr std::string_view kDailyPrefix = "quotidienne-";
inline constexpr std::string_view kRestorePrefix = "avant-restauration-";
inline constexpr std::string_view kErasePrefix = "avant-effacement-";
// The three prefixes in listing order.
inline constexpr std::string_view kPrefixes[] = {kDailyPrefix, kRestorePrefix, kErasePrefix};

inline constexpr std::string_view kDailyStampFormat = "%Y-%m-%d";
inline constexpr std::string_view kSafetyStampFormat = "%Y-%m-%d_%Hh%M";

struct BackupName {
  std::string kind;   // "quotidienne", "avant-restauration" or "avant-effacement"
  std::string label;  // the date (and time) for display
};

// Kind and display label of a copy's file name: quotidienne-2025-03-14.sqlite3 gives
// ("quotidienne", "14/03/2025"); a second safety copy of one minute, ..._09h05_2.sqlite3,
// gives "14/03/2025 09:05 (2)".
BackupName parse_backup_name(std::string_view name);

// Chronological order of names of one shape: byte order of the name without its
// same-minute number, then that number (1 for the first copy of the minute).
struct BackupOrder {
  std::string name;
  std::uint64_t sequence = 1;
  auto operator<=>(const BackupOrder&) const = default;
};
BackupOrder backup_order(std::string_view name);

// The listing's sort key: the name without its leading prefixes, so that the stamps of
// every kind compare with each other.
BackupOrder listing_order(std::string_view name);

// A path for a new safety copy that names no existing entry: prefix + stamp + ".sqlite3",
// or, when a copy of that minute exists, prefix + stamp + "_2.sqlite3", "_3"...
Result<std::filesystem::path> free_safety_path(const std::filesystem::path& folder, std::string_view prefix,
                                               std::string_view stamp);

// True for a name that may designate a copy of the folder: one of the three prefixes, the
// ".sqlite3" ending, no separator, no "..", no control character.
bool is_backup_file_name(std::string_view name);

bool is_valid_utf8(std::string_view text);

}  // namespace tiram::backup
