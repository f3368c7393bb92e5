#include "commands/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>

namespace tiram {
namespace {

// A path is handed to the system whole or not at all: a NUL would cut it short.
std::optional<std::string> unusable_path(const std::string& path) {
  if (path.find('\0') != std::string::npos) return "file name contained an unexpected NUL byte";
  return std::nullopt;
}

Result<Null> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(os_error_text(errno));
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return Null{};
}

// The size of an open regular file; a folder, a pipe, a device or a socket is refused.
Result<std::uintmax_t> regular_file_size(const FileDescriptor& file) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return fail(os_error_text(errno));
  if (S_ISDIR(info.st_mode)) return fail(os_error_text(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail(std::string(kNotRegularFile));
  return static_cast<std::uintmax_t>(info.st_size);
}

// Opened without waiting (a pipe with no reader fails at once) and emptied only once the
// descriptor is known to be a regular file.
Result<Null> write_in_place(const std::string& path, std::string_view bytes) {
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
  if (file.get() < 0) {
    if (errno == ENXIO) return fail(std::string(kNotRegularFile));  // a pipe with no reader
    return fail(os_error_text(errno));
  }
  if (auto size = regular_file_size(file); !size) return fail(size.error());
  if (::ftruncate(file.get(), 0) != 0) return fail(os_error_text(errno));
  if (auto written = write_all(file.get(), bytes); !written) return written;
  return file.close();
}

struct TempFile {
  std::string path;
  int fd;
};

// A new hidden file beside the target, created with the usual permissions.
std::optional<TempFile> create_temp_beside(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  static std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string candidate = folder + "." + name + "." + std::to_string(random() % 1000000000) + ".tmp";
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return TempFile{candidate, fd};
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

Result<Null> fill_and_rename(TempFile& temp, const std::string& path, std::string_view bytes,
                             std::optional<mode_t> keep_mode) {
  FileDescriptor file(temp.fd);
  if (keep_mode && ::fchmod(file.get(), *keep_mode) != 0) return fail(os_error_text(errno));
  if (auto written = write_all(file.get(), bytes); !written) return written;
  if (::fsync(file.get()) != 0) return fail(os_error_text(errno));
  if (auto closed = file.close(); !closed) return closed;
  if (::rename(temp.path.c_str(), path.c_str()) != 0) return fail(os_error_text(errno));
  return Null{};
}

struct OpenedFile {
  FileDescriptor file;
  std::uintmax_t size;
};

// The one open behind open_regular_file and read_whole_file, answering the size it checked.
Result<OpenedFile> open_for_reading(const std::string& path) {
  if (auto refused = unusable_path(path)) return fail(*refused);
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return fail(os_error_text(errno));
  auto size = regular_file_size(file);
  if (!size) return fail(size.error());
  return OpenedFile{std::move(file), *size};
}

}  // namespace

Result<FileDescriptor> open_regular_file(const std::string& path) {
  auto opened = open_for_reading(path);
  if (!opened) return fail(opened.error());
  return std::move(opened->file);
}

Result<std::string> read_whole_file(const std::string& path) {
  auto opened = open_for_reading(path);
  if (!opened) return fail(opened.error());
  if (opened->size > kLargestReadFile) return fail(std::string(kFileTooLarge));
  FileDescriptor& file = opened->file;
  std::string content;
  content.reserve(static_cast<std::size_t>(opened->size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(os_error_text(errno));
    }
    if (n == 0) return content;
    // A file that grows while it is read is held to the same limit.
    if (content.size() + static_cast<std::size_t>(n) > kLargestReadFile) return fail(std::string(kFileTooLarge));
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

Result<Null> replace_whole_file(const std::string& path, std::string_view bytes) {
  if (auto refused = unusable_path(path)) return fail(*refused);
  struct stat existing {};
  std::optional<mode_t> keep_mode;
  if (::lstat(path.c_str(), &existing) == 0) {
    const bool plain_file_of_ours =
        S_ISREG(existing.st_mode) && existing.st_nlink == 1 && existing.st_uid == ::geteuid();
    if (!plain_file_of_ours) return write_in_place(path, bytes);
    keep_mode = existing.st_mode & 07777;
  } else if (errno != ENOENT) {
    return write_in_place(path, bytes);
  }
  auto temp = create_temp_beside(path);
  // A missing folder or one we may not add to: the direct write answers the error for the path.
  if (!temp) return write_in_place(path, bytes);
  auto done = fill_and_rename(*temp, path, bytes, keep_mode);
  if (!done) ::unlink(temp->path.c_str());
  return done;
}

}  // namespace tiram
