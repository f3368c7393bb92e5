#pragma once
// The file chosen for a restore, taken aside beside the live database and checked there
// before anything is replaced. The chosen file itself is only read, never opened by the
// engine: a pipe, a device or a damaged file cannot stop or harm the live data.
#include <filesystem>
#include <string_view>

#include "lib/result.hpp"

namespace tiram {

inline constexpr std::string_view kNotABackup = "Ce fichier ne ressemble pas à une sauvegarde TIRAM valide.";

// Where a restore takes the chosen file, beside the live `database` ("<name>.restore.tmp").
std::filesystem::path staging_path(const std::filesystem::path& database);

// Copies `source` to `staged` with the rollback journal ("-journal") or write-ahead log
// ("-wal") that may stand beside it, so that the copy holds what the engine would read from
// the file in place, never a part of it. Its header is judged first (bytes_to_stage): only the
// database's own bytes are copied, and only when the data folder has room for them and for the
// safety copy that follows. The engine then opens the copy, resolves its
// journal, and checks it: intact (integrity check), with this system's tables and a settings
// row. It is left in the rollback-journal mode, alone, ready to be renamed over `database`.
// A refusal leaves nothing behind and says why.
Result<Null> stage_candidate(const std::filesystem::path& source, const std::filesystem::path& database,
                             const std::filesystem::path& staged);

// Removes a staged copy and whatever the engine left beside it.
void remove_staged(const std::filesystem::path& staged);

}  // namespace tiram
