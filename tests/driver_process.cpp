/*
 * Runs the binary at TIRAM_CMD_PATH as a child whose stdin and stdout are pipes held here. call
 * writes one line and reads bytes up to the next newline. kill sends SIGKILL and reaps the child,
 * and the destructor calls kill before closing both pipe ends.
 */
#include "driver_process.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tiram::test {

DriverProcess::DriverProcess() {
  ::signal(SIGPIPE, SIG_IGN);  // a driver that has ended answers "", it does not end the tests
  int to_child[2], from_child[2];
  if (::pipe(to_child) != 0) return;
  if (::pipe(from_child) != 0) {
    ::close(to_child[0]);
    ::close(to_child[1]);
    return;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(to_child[0], 0);
    ::dup2(from_child[1], 1);
    ::close(to_child[1]);
    ::close(from_child[0]);
    ::execl(TIRAM_CMD_PATH, TIRAM_CMD_PATH, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  in_ = to_child[1];
  out_ = from_child[0];
}

DriverProcess::~DriverProcess() {
  kill();
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
}

std::string DriverProcess::call(const std::string& line) {
  const std::string request = line + "\n";
  // pid_ is not positive after a failed pipe or fork and after kill, so those cases return ""
  // without writing.
  if (pid_ <= 0 || ::write(in_, request.data(), request.size()) != static_cast<ssize_t>(request.size())) return {};
  std::string answer;
  char c;
  while (::read(out_, &c, 1) == 1 && c != '\n') answer.push_back(c);
  return answer;
}

void DriverProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace tiram::test
