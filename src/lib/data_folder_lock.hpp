#pragma once
// One program per data folder: an advisory lock on "tiram.lock" in the data folder, held
// for the life of the process. The system releases it when the process ends, however it
// ends, so a killed program leaves nothing behind; the file itself means nothing.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "lib/result.hpp"

namespace tiram {

inline constexpr std::string_view kLockFileName = "tiram.lock";

// What a start that finds another program on its data folder says, before the folder.
inline constexpr std::string_view kAlreadyOpen = "le programme est déjà ouvert sur ce dossier de données";

class DataFolderLock {
 public:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();  // releases the lock

 private:
  int fd_;
};

// Takes the lock of the data folder, creating the folder when absent. While another process
// holds it, tries again for up to `patience` (the program's own restart starts while the old
// process ends), then answers nothing. A folder or lock file that cannot be made answers the
// system's text.
Result<std::optional<DataFolderLock>> lock_data_folder(const std::filesystem::path& data_dir,
                                                       std::chrono::milliseconds patience);

}  // namespace tiram
