/*
 * Takes the data folder's exclusive lock with non-blocking flock, polling at a fixed pace until
 * the deadline.
 */
#include "lib/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

namespace tiram {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{50};

}  // namespace

Result<std::optional<DataFolderLock>> lock_data_folder(const std::filesystem::path& data_dir,
                                                       std::chrono::milliseconds patience) {
  std::error_code ec;
  std::filesystem::create_directories(data_dir, ec);
  if (ec) return fail(ec.message());
  const auto path = data_dir / std::string(kLockFileName);
  // Not inherited: a program started from this one (the restart) takes its own.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return fail(errno_text());
  // Wrapped at once, so every failure return below closes the descriptor.
  DataFolderLock held{FileDescriptor(fd)};
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::optional<DataFolderLock>(std::move(held));
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return fail(errno_text());
    // The deadline is checked after a try, so a patience of zero still tries once. With 1000 ms
    // and the 50 ms pause, that makes about twenty tries.
    if (std::chrono::steady_clock::now() >= deadline) return std::optional<DataFolderLock>();
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace tiram
