#pragma once
// The measures: each the core's way (through the dispatcher) against the same work on the
// bare SQLite C API, on the same file.
#include <filesystem>
#include <string>

#include "lib/dispatcher.hpp"

namespace tiram::bench {

struct Bench {
  CommandContext& context;
  std::filesystem::path database;  // the file both sides work on
  std::filesystem::path folder;    // where the copies go
  std::string year;                // the school year read and written
};

void measure_reading(Bench& bench);
void measure_recording(Bench& bench);
void measure_backup(Bench& bench);
void measure_start(Bench& bench);

}  // namespace tiram::bench
