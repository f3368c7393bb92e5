#pragma once
// Times the core and its bare counterpart in alternation, so that a load on the machine
// weighs on both alike, and keeps the median of each side.
#include <functional>
#include <string_view>

namespace tiram::bench {

using Work = std::function<void()>;

struct PairTiming {
  double core_ms = 0;
  double bare_ms = 0;
  double ratio() const { return bare_ms > 0 ? core_ms / bare_ms : 0; }
};

// One unmeasured run of each side, then `rounds` timed runs of each, the side going first
// alternating. `before`, when given, runs untimed before every run (clearing a copy's target).
PairTiming time_pair(int rounds, const Work& core, const Work& bare, const Work& before = {});

void print_header();
// One line: the measure, both median times, their ratio and the target (0 = none).
void print_line(std::string_view measure, const PairTiming& timing, double target);

}  // namespace tiram::bench
