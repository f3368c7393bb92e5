// tiram-bench: fills a database with ten school years of a large establishment through the
// core's commands, then times what the page does most against the same work done bare on the
// SQLite C API, on the same file. One line per measure: both median times and their ratio.
// It asserts nothing; the figures are for reading.
//   --dir FOLDER   where the data folder goes (default: bench-data beside this program); keep it
//                  on the disk the application would use, since commits wait on its syncs. A
//                  database there that this program did not fill is never touched.
//   --reuse        measure the database already filled there instead of filling a new one
//   --years N      fill N school years instead of ten (each as large; the last is current)
//   --fill-only    fill and stop, measuring nothing: a large school for the window's tests
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "commands/database.hpp"
#include "lib/allocator.hpp"
#include "measures.hpp"
#include "paired_timing.hpp"
#include "school_data.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tiram;

fs::path default_folder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::current_path() : self.parent_path()) / "bench-data";
}

[[noreturn]] void usage(const std::string& arg) {
  std::cerr << "tiram-bench: unknown option " << arg
            << "\nusage: tiram-bench [--dir FOLDER] [--reuse] [--years N] [--fill-only]\n";
  std::exit(2);
}

int years_option(const std::string& text) {
  int years = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), years);
  if (error != std::errc() || end != text.data() + text.size() || years < 1 || years > 50) {
    std::cerr << "tiram-bench: --years takes a number of school years from 1 to 50\n";
    std::exit(2);
  }
  return years;
}

}  // namespace

int main(int argc, char** argv) {
  keep_large_buffers_for_reuse();  // as the application and tiram-cmd start
  fs::path folder = default_folder();
  bool reuse = false, fill_only = false;
  bench::SchoolSize size;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc) folder = argv[++i];
    else if (arg == "--reuse") reuse = true;
    else if (arg == "--fill-only") fill_only = true;
    else if (arg == "--years" && i + 1 < argc) size.years = years_option(argv[++i]);
    else usage(arg);
  }
  folder = fs::absolute(folder);
  // The core finds its data folder by the desktop's rule; here it is the bench's folder.
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  const AppHandle app;
  const auto data = app.app_data_dir();
  if (!data) {
    std::cerr << "tiram-bench: " << data.error() << "\n";
    return 1;
  }
  const fs::path database = *data / "tiram.sqlite3";
  // Only a database this program filled is ever replaced: --dir may name a real data folder.
  const fs::path marker = *data / "filled-by-tiram-bench";
  if (fs::exists(database) && !fs::exists(marker)) {
    std::cerr << "tiram-bench: " << database.string() << " was not filled by tiram-bench; choose another --dir\n";
    return 1;
  }
  const bool filled = reuse && fs::exists(database);
  if (!filled) {
    fs::remove(database);
    fs::remove(database.string() + "-journal");
    fs::remove(marker);
  }

  auto connection = open_database(app);
  if (!connection) {
    std::cerr << "tiram-bench: " << connection.error() << "\n";
    return 1;
  }
  auto state = std::make_unique<DbState>(std::move(*connection));
  CommandContext context{app, state.get()};

  const auto years = bench::past_school_years(size.years);
  if (!filled) {
    const auto start = std::chrono::steady_clock::now();
    bench::fill_school(context, years, size);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "filled " << years.size() << " school years through the commands in " << seconds << " s\n";
    std::ofstream{marker};
  }
  if (fill_only) {
    std::cout << "database: " << database.string() << "\n";
    return 0;
  }
  bench::Bench bench{context, database, *data, years.back()};
  std::cout << "database: " << bench.database.string() << "\n";
  bench::print_header();
  bench::measure_reading(bench);
  bench::measure_recording(bench);
  bench::measure_backup(bench);
  bench::measure_start(bench);
  return 0;
}
