#pragma once

#include <atomic>

namespace hoofline {

// Marks the steps of the viewer's start, for a benchmark program that times them: each step
// calls StartupMark with its name, on whatever thread it runs. Nothing happens unless such a
// program has set the hook (the programs themselves never do).
using StartupMarkHook = void (*)(const char* step);

inline std::atomic<StartupMarkHook>& StartupMarkHookSlot() {
  static std::atomic<StartupMarkHook> hook{nullptr};
  return hook;
}

inline void StartupMark(const char* step) {
  if (const StartupMarkHook hook = StartupMarkHookSlot().load(std::memory_order_relaxed)) {
    hook(step);
  }
}

}  // namespace hoofline
