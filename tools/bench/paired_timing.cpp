/*
 * Runs a core and a bare piece of work in interleaved timed pairs and keeps each side's median in
 * milliseconds. Each result prints as one fixed-width row with both medians, their ratio and the
 * target.
 */
#include "paired_timing.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace tiram::bench {
namespace {

double timed_ms(const Work& work, const Work& before) {
  if (before) before();
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts a copy. An odd count gives the middle value and an even count the mean of the two middle
// ones, so {1, 5, 2, 4} gives (2 + 4) / 2 = 3.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

PairTiming time_pair(int rounds, const Work& core, const Work& bare, const Work& before) {
  // Warm-up runs: timed like the others, but their results are dropped.
  timed_ms(core, before);
  timed_ms(bare, before);
  std::vector<double> core_ms, bare_ms;
  for (int i = 0; i < rounds; ++i) {
    if (i % 2 == 0) {
      core_ms.push_back(timed_ms(core, before));
      bare_ms.push_back(timed_ms(bare, before));
    } else {
      bare_ms.push_back(timed_ms(bare, before));
      core_ms.push_back(timed_ms(core, before));
    }
  }
  return PairTiming{median(core_ms), median(bare_ms)};
}

void print_header() {
  std::printf("%-58s %11s %11s %7s %7s\n", "measure (median of alternated runs)", "core ms", "bare ms", "ratio",
              "target");
}

void print_line(std::string_view measure, const PairTiming& timing, double target) {
  // to_string writes six decimals, so 1.5 becomes "1.500000" and prints as "1.5".
  const std::string goal = target > 0 ? std::to_string(target).substr(0, 3) : "-";
  const char* verdict = target <= 0 ? "" : timing.ratio() <= target ? "" : "  above target";
  // The precision is the view's length, because a string_view need not end in a null character.
  std::printf("%-58.*s %11.3f %11.3f %7.2f %7s%s\n", static_cast<int>(measure.size()), measure.data(),
              timing.core_ms, timing.bare_ms, timing.ratio(), goal.c_str(), verdict);
  std::fflush(stdout);
}

}  // namespace tiram::bench
