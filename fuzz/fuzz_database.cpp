// The libFuzzer entry: every input is one viewer run over twelve database files and a
// History.Lst (see database_container.h for the format).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hoofline::fuzz::RunFuzzInput(data, size);
  return 0;
}
