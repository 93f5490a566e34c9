#pragma once

#include <span>

namespace hoofline {

// One `hoofline` command. A command gets argv[0] = its name and the words after it, writes to
// standard output and standard error, and returns the exit status: 0 done, 1 a result the command
// describes as not found, 2 bad arguments (message and usage on standard error), 3 a database or
// file error (its message on standard error).
struct Command {
  const char* name;
  const char* synopsis;  // the arguments, for `hoofline --help`
  const char* summary;   // one line
  int (*run)(int argc, char** argv);
};

// Every command, in the order `hoofline --help` lists them (cli/command_registry.cpp). A new
// command is one file cli/command_NAME.cpp with its header and one line in that table.
std::span<const Command> Commands();

}  // namespace hoofline
