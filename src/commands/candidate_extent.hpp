#pragma once
// How much of a file chosen for a restore the engine would read as the database, judged from
// its first hundred bytes (and the first header of a rollback journal beside it) before a
// single byte is copied: a file that is no database, or one far larger than the database its
// header declares (a copy padded by a damaged transfer, a huge file of zeros), is refused at
// once instead of being copied whole.
#include <cstdint>
#include <filesystem>

#include "lib/file_descriptor.hpp"
#include "lib/result.hpp"

namespace tiram {

// Bytes a file may hold beyond its declared database and still be taken (the tail is left out).
inline constexpr std::uint64_t kTailSlack = std::uint64_t{1} << 20;

// The number of leading bytes of `file` (opened from `source`) to stage: the database's
// declared size, or the whole file when its header declares none that can be trusted (a file
// last written by an engine older than 2010). A journal or log beside `source` may need the
// pages past the declared end or hold them itself, so a longer file is then cut, not refused.
// Refusals: "Ce fichier ne ressemble pas à une sauvegarde TIRAM valide." for a file without a
// database header, "Sauvegarde endommagée, restauration refusée : …" for one much larger than
// its database.
Result<std::uint64_t> bytes_to_stage(const FileDescriptor& file, const std::filesystem::path& source);

// A size for a message: "52 Kio", "3,4 Mio", "8,0 Gio".
std::string size_text(std::uint64_t bytes);

}  // namespace tiram
