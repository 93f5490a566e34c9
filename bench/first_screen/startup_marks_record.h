#pragma once

#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>

#include "platform/startup_marks.h"

namespace hoofline::bench {

// Records the viewer's start-up marks (platform/startup_marks.h) with the time of each, and prints
// them: milliseconds since the first mark (the top of main) and since the mark before.
class StartupMarksRecord {
 public:
  // Sets the hook and makes the first mark.
  static void Begin(const char* step) {
    StartupMarkHookSlot().store(&Record);
    Record(step);
  }

  static void Print(std::FILE* to) {
    const int count = std::min(used().load(), kMarks);
    double previous = 0;
    for (int i = 0; i < count; ++i) {
      const Mark& mark = marks()[static_cast<std::size_t>(i)];
      if (!mark.made.load(std::memory_order_acquire)) continue;  // a worker's, being written
      const double ms = (mark.seconds - marks()[0].seconds) * 1000;
      std::fprintf(to, "%8.2f ms %+7.2f  %s\n", ms, ms - previous, mark.step);
      previous = ms;
    }
  }

 private:
  static constexpr int kMarks = 64;
  struct Mark {
    const char* step = nullptr;
    double seconds = 0;
    std::atomic<bool> made{false};  // set once step and seconds are written
  };

  static std::array<Mark, kMarks>& marks() {
    static std::array<Mark, kMarks> all{};
    return all;
  }
  static std::atomic<int>& used() {
    static std::atomic<int> count{0};
    return count;
  }

  static void Record(const char* step) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const int slot = used().fetch_add(1);
    if (slot >= kMarks) return;
    Mark& mark = marks()[static_cast<std::size_t>(slot)];
    mark.step = step;
    mark.seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    mark.made.store(true, std::memory_order_release);
  }
};

}  // namespace hoofline::bench
