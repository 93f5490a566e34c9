#include "viewer/database/read_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace hoofline {

namespace {

// Slots are claimed and released by the thread that maps the files; the handler only reads them.
// Lock-free atomics, so a read in the handler never sees a half-written range.
struct Slot {
  std::atomic<std::uintptr_t> begin{~std::uintptr_t{0}};
  std::atomic<std::uintptr_t> end{0};  // 0: the slot is free
  std::atomic<bool> faulted{false};
};

constexpr int kSlots = 256;  // twelve files a database, a few databases open at once
Slot slots[kSlots];

struct sigaction previousAction {};
std::once_flag installed;

std::uintptr_t PageSize() {
  static const auto size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

void PassOn(int signal, siginfo_t* info) {
  // Not ours: the earlier action takes over for good. A fault repeats when the handler returns
  // and then gets that action; a signal sent by someone is raised again.
  ::sigaction(SIGBUS, &previousAction, nullptr);
  if (info == nullptr || info->si_code <= 0) ::raise(signal);
}

void OnBusError(int signal, siginfo_t* info, void* /*context*/) {
  if (info == nullptr || info->si_code <= 0) return PassOn(signal, info);
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Slot& slot : slots) {
    const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
    const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
    if (end == 0 || address < begin || address >= end) continue;
    const std::uintptr_t length = (end - begin + PageSize() - 1) / PageSize() * PageSize();
    // The slots hold the mappings' bounds as integers, compared with the faulting address above;
    // mapping over the faulted one needs its start as a pointer again.
    void* replaced = ::mmap(reinterpret_cast<void*>(begin),  // NOLINT(performance-no-int-to-ptr)
                            length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (replaced == MAP_FAILED) return PassOn(signal, info);
    slot.faulted.store(true, std::memory_order_release);
    return;  // the read is restarted and now sees zero bytes
  }
  PassOn(signal, info);
}

void Install() {
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGBUS, &action, &previousAction);
}

}  // namespace

int ReadGuard::Register(const void* begin, std::size_t length) {
  std::call_once(installed, Install);
  const auto first = reinterpret_cast<std::uintptr_t>(begin);
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    // Claimed with an empty range first (begin > end matches no address), so two threads
    // mapping at once never share a slot.
    std::uintptr_t free = 0;
    if (!slot.end.compare_exchange_strong(free, 1, std::memory_order_acq_rel)) continue;
    slot.faulted.store(false, std::memory_order_relaxed);
    slot.begin.store(~std::uintptr_t{0}, std::memory_order_release);
    slot.end.store(first + length, std::memory_order_release);
    slot.begin.store(first, std::memory_order_release);
    return i;
  }
  return -1;
}

void ReadGuard::Unregister(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  slots[slot].begin.store(~std::uintptr_t{0}, std::memory_order_release);
  slots[slot].faulted.store(false, std::memory_order_relaxed);
  slots[slot].end.store(0, std::memory_order_release);  // free again
}

const std::atomic<bool>* ReadGuard::FaultMark(int slot) {
  static const std::atomic<bool> kNever{false};
  return slot >= 0 && slot < kSlots ? &slots[slot].faulted : &kNever;
}

bool ReadGuard::Faulted(int slot) {
  return slot >= 0 && slot < kSlots && slots[slot].faulted.load(std::memory_order_acquire);
}

}  // namespace hoofline
