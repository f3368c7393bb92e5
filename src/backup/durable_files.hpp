#pragma once
// File steps that survive a crash: data synced before a rename, the folder synced after it.
#include <cstdint>
#include <filesystem>

#include "lib/file_descriptor.hpp"
#include "lib/result.hpp"

namespace tiram::backup {

// Flushes a written file to the disk.
Result<Null> sync_file(const std::filesystem::path& path);

// Makes a rename in the folder durable; a folder that cannot be synced is left as it is.
void sync_folder(const std::filesystem::path& folder);

// Copies the bytes of `source` into `destination` (created or emptied) and syncs them.
// Only a regular file is read (see open_regular_file). A failure removes the partial
// destination.
Result<Null> copy_file_synced(const std::filesystem::path& source, const std::filesystem::path& destination);
// The same from a file already opened, read from where it stands, `length` bytes at most.
Result<Null> copy_file_synced(const FileDescriptor& source, const std::filesystem::path& destination,
                              std::uint64_t length);

// Renames a complete file over `target` in one step and syncs the folder: `target` is
// either what it was or the new file, never half of each.
Result<Null> rename_over(const std::filesystem::path& complete, const std::filesystem::path& target);

}  // namespace tiram::backup
