#pragma once

#include <atomic>
#include <cstddef>

namespace hoofline {

// Keeps a database file that is cut while it is mapped from killing the process.
//
// A mapped file that someone truncates raises SIGBUS when a page past its new end is touched.
// The guard's SIGBUS handler looks the faulting address up among the registered mappings. For
// one of them it puts zero-filled anonymous pages over that whole mapping (so the faulting read,
// which the kernel restarts, and every later read of it see zero bytes instead of faulting), marks
// the mapping as faulted and returns. The reader then checks the mark (RecordFile::CheckIntact
// after every copy out of the mapping, and before every record look-up) and raises the error that
// abandons the command; the next command re-maps the file.
//
// This is used instead of sigsetjmp/siglongjmp out of the handler: a long jump across the
// command's C++ frames would skip their destructors (leaking or leaving half-built objects),
// which the language leaves undefined. Here no frame is skipped and the handler does nothing but
// one mmap system call and one store.
//
// A SIGBUS at any other address, or one sent by another process, gets the action that was in
// place before the guard (by default: the process ends with SIGBUS and a core dump).
class ReadGuard {
 public:
  // Registers [begin, begin + length) (begin page-aligned, as mmap returns it). Returns the slot
  // to pass to the other calls, or -1 when every slot is in use (the mapping is then unguarded).
  // Installs the handler on first use.
  static int Register(const void* begin, std::size_t length);
  // Forgets the slot; call before unmapping.
  static void Unregister(int slot);
  // Whether a read of this mapping faulted since it was registered.
  static bool Faulted(int slot);
  // The mark Faulted reads, for a check without a call; slot -1 gives a mark that never changes.
  static const std::atomic<bool>* FaultMark(int slot);
};

}  // namespace hoofline
