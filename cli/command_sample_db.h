#pragma once

namespace hoofline {

// `hoofline sample-db DIR [--seed N] [--races N] [--end YYYY-MM-DD]`: writes a generated, always
// identical (for the same arguments) sample race database into DIR, racing ending on --end
// (default: yesterday). `argv[0]` is "sample-db". Returns 0, 2 for bad arguments, 3 when the files
// cannot be written.
int RunSampleDbCommand(int argc, char** argv);

}  // namespace hoofline
