/*
 * Looks up the first word among the commands and runs the match, whose return value becomes the
 * exit status. Usage goes to standard output when asked for, and to standard error with status 2
 * when the command is missing or unknown.
 */
#include "cli/cli.h"

#include <cstring>
#include <iostream>
#include <string>

#include "cli/command.h"

namespace hoofline {

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: hoofline <command> [arguments]\n"
         "       hoofline <command> --help\n"
         "\n"
         "Commands:\n";
  for (const Command& command : Commands()) {
    out << "  " << command.name << " " << command.synopsis << "\n"
        << "      " << command.summary << "\n";
  }
  out << "\nExit status: 0 done, 1 not found, 2 bad arguments, 3 database or file error.\n";
}

}  // namespace

int RunCli(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "hoofline: a command is needed\n";
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string word = argv[1];
  if (word == "--help" || word == "-h" || word == "help") {
    if (argc >= 3) {  // "hoofline help info" is "hoofline info --help"
      for (const Command& command : Commands()) {
        if (std::strcmp(argv[2], command.name) == 0) {
          // A writable array, because run takes char pointers that a string literal cannot supply.
          char help[] = "--help";
          char* args[] = {argv[2], help, nullptr};
          return command.run(2, args);
        }
      }
      std::cerr << "hoofline: unknown command \"" << argv[2] << "\"\n";
      PrintUsage(std::cerr);
      return 2;
    }
    PrintUsage(std::cout);
    return 0;
  }
  for (const Command& command : Commands()) {
    // The command's own name becomes its argv[0]: "hoofline info x" reaches it as two words,
    // "info" and "x".
    if (word == command.name) return command.run(argc - 1, argv + 1);
  }
  std::cerr << "hoofline: unknown command \"" << word << "\"\n";
  PrintUsage(std::cerr);
  return 2;
}

}  // namespace hoofline
