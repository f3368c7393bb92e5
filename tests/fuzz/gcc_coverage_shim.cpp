// g++ traces floating-point comparisons too; clang's libFuzzer has no hooks for them.
#include <cstdint>

extern "C" {
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
