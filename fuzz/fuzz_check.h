#pragma once
// The checks of the fuzz targets. A failed check aborts, which libFuzzer
// reports as a finding and a replay of the corpus as a failed test.

#include <cstdio>
#include <cstdlib>

namespace orbilan {

[[noreturn]] inline void fuzz_check_failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace orbilan

#define FUZZ_CHECK(condition) \
  ((condition) ? void() : ::orbilan::fuzz_check_failed(#condition, __FILE__, __LINE__))
