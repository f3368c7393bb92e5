#pragma once
// One program per data folder: an advisory lock on "tiram.lock" in the data folder, held
// for the life of the process. The system releases it when the process ends, however it
// ends, so a killed program leaves nothing behind; the file itself means nothing.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "lib/file_descriptor.hpp"
#include "lib/result.hpp"

namespace tiram {

inline constexpr std::string_view kLockFileName = "tiram.lock";

// What a start that finds another program on its data folder says, before the folder.
inline constexpr std::string_view kAlreadyOpen = "le programme est déjà ouvert sur ce dossier de données";

// Holds the lock: closing the descriptor releases it.
class DataFolderLock {
 public:
  explicit DataFolderLock(FileDescriptor fd) : fd_(std::move(fd)) {}

 private:
  FileDescriptor fd_;
};

// Takes the lock of the data folder, creating the folder when absent. While another process
// holds it, tries again for up to `patience` (the program's own restart starts while the old
// process ends), then answers nothing. A folder or lock file that cannot be made answers the
// system's text.
Result<std::optional<DataFolderLock>> lock_data_folder(const std::filesystem::path& data_dir,
                                                       std::chrono::milliseconds patience);

}  // namespace tiram
