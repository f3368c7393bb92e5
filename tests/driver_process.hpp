#pragma once
// The headless driver as a live process on the current data folder ($XDG_DATA_HOME): one
// line in, its answer line out, for tests that need it running while something else happens.
#include <sys/types.h>

#include <string>

namespace tiram::test {

class DriverProcess {
 public:
  DriverProcess();   // starts build/tiram-cmd
  ~DriverProcess();  // kills it when still running
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Sends one line and reads its answer; "" when the driver has ended.
  std::string call(const std::string& line);
  // Ends it with SIGKILL, as a crash or a power cut would, and waits for it.
  void kill();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

}  // namespace tiram::test
