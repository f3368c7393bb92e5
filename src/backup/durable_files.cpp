/*
 * Writes files so that a crash leaves either the old content or the complete new one.
 * copy_file_synced creates or empties the destination, pumps bytes through copy_bytes, then fsyncs
 * and closes it, and removes it on any failure. rename_over swaps a finished file into place and
 * syncs its folder so that the rename itself persists. sync_file flushes files written elsewhere,
 * such as VACUUM output.
 */
#include "backup/durable_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "commands/file_io.hpp"

namespace tiram::backup {
namespace {

// Copies from where `from` stands to its end, or until `limit` bytes are copied.
Result<Null> copy_bytes(int from, int to, std::uint64_t limit) {
  char buffer[1 << 16];
  // limit counts down. The path overload passes the largest uint64, so only end of file stops the
  // copy.
  while (limit > 0) {
    // Each read asks for at most 64 KiB or what remains of the limit.
    const ssize_t got = ::read(from, buffer, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, limit)));
    if (got == 0) return Null{};
    if (got < 0) {
      // The call was interrupted by a signal, so the same read is retried.
      if (errno == EINTR) continue;
      return fail(errno_text());
    }
    // A write may take only part of the buffer, so the loop resumes at the first unwritten byte.
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return fail(errno_text());
      }
      done += put;
    }
    limit -= static_cast<std::uint64_t>(got);
  }
  return Null{};
}

}  // namespace

Result<Null> sync_file(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return fail(errno_text());
  if (::fsync(fd.get()) != 0) return fail(errno_text());
  return Null{};
}

void sync_folder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) (void)::fsync(fd.get());
}

Result<Null> copy_file_synced(const std::filesystem::path& source, const std::filesystem::path& destination) {
  auto in = open_regular_file(source.string());
  if (!in) return fail(in.error());
  return copy_file_synced(*in, destination, std::numeric_limits<std::uint64_t>::max());
}

Result<Null> copy_file_synced(const FileDescriptor& source, const std::filesystem::path& destination,
                              std::uint64_t length) {
  FileDescriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (out.get() < 0) return fail(errno_text());
  auto copied = copy_bytes(source.get(), out.get(), length);
  // Each step runs only if the previous one succeeded: there is no sync after a failed copy and no
  // close after a failed sync.
  if (copied && ::fsync(out.get()) != 0) copied = fail(errno_text());
  if (copied) copied = out.close();
  if (!copied) {
    std::error_code ignored;
    // The partial destination is removed so that no truncated file remains under the name.
    std::filesystem::remove(destination, ignored);
  }
  return copied;
}

Result<Null> rename_over(const std::filesystem::path& complete, const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::rename(complete, target, ec);
  if (ec) return fail(ec.message());
  // The folder is synced after the rename so that the new entry itself reaches the disk.
  sync_folder(target.parent_path());
  return Null{};
}

}  // namespace tiram::backup
