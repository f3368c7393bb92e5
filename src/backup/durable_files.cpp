#include "backup/durable_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tiram::backup {
namespace {

std::string errno_text() { return std::system_category().message(errno); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the failure of the last write-back.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

Result<Null> copy_bytes(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return Null{};
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(errno_text());
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return fail(errno_text());
      }
      done += put;
    }
  }
}

}  // namespace

Result<Null> sync_file(const std::filesystem::path& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return fail(errno_text());
  if (::fsync(fd.get()) != 0) return fail(errno_text());
  return Null{};
}

void sync_folder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) (void)::fsync(fd.get());
}

Result<Null> copy_file_synced(const std::filesystem::path& source, const std::filesystem::path& destination) {
  Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) return fail(errno_text());
  Descriptor out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (out.get() < 0) return fail(errno_text());
  auto copied = copy_bytes(in.get(), out.get());
  if (copied && ::fsync(out.get()) != 0) copied = fail(errno_text());
  if (copied && !out.close()) copied = fail(errno_text());
  if (!copied) {
    std::error_code ignored;
    std::filesystem::remove(destination, ignored);
  }
  return copied;
}

Result<Null> rename_over(const std::filesystem::path& complete, const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::rename(complete, target, ec);
  if (ec) return fail(ec.message());
  sync_folder(target.parent_path());
  return Null{};
}

}  // namespace tiram::backup
