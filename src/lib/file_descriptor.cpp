/*
 * Texts for system errors, and the closing of a FileDescriptor.
 */
#include "lib/file_descriptor.hpp"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tiram {

std::string os_error_text(int code) {
  return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

std::string errno_text() { return std::system_category().message(errno); }

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Result<Null> FileDescriptor::close() {
  // fd_ becomes -1 first, so the destructor never closes it again; an EINTR from close counts as
  // closed.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) return fail(os_error_text(errno));
  return Null{};
}

}  // namespace tiram
