#pragma once
// An open file's descriptor that closes itself, and the system's texts for a failed call.
#include <string>
#include <utility>

#include "lib/result.hpp"

namespace tiram {

// The system's text for the error `code`, followed by " (os error N)".
std::string os_error_text(int code);

// The system's text for the current errno, alone.
std::string errno_text();

// An open file, closed when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();
  int get() const { return fd_; }
  // Closes now, for the error that a write reports only at close.
  Result<Null> close();

 private:
  int fd_;
};

}  // namespace tiram
