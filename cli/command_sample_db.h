#pragma once

namespace hoofline {

// `hoofline sample-db DIR [--seed N] [--races N] [--end YYYY-MM-DD] [--force]`: writes a
// generated, always identical (for the same arguments) sample race database and its SAMPLE marker
// into DIR, racing ending on --end (default: yesterday); all files complete or none. A DIR that
// holds a database is refused unless --force. `argv[0]` is "sample-db". Returns 0, 2 for bad
// arguments, 3 when the files cannot be written or DIR holds a database.
int RunSampleDbCommand(int argc, char** argv);

}  // namespace hoofline
