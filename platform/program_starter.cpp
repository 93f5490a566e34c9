#include "platform/program_starter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace hoofline {

namespace {

// The files execve tries, in order: the program itself when it names a path, else the program
// in each PATH folder (as execvp does, but worked out before forking, where allocating is safe).
std::vector<std::string> Candidates(const std::string& program) {
  if (program.find('/') != std::string::npos) return {program};
  const char* pathVar = std::getenv("PATH");
  const std::string path = pathVar != nullptr ? pathVar : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> candidates;
  std::string::size_type begin = 0;
  for (;;) {
    const auto end = path.find(':', begin);
    std::string folder = path.substr(begin, end == std::string::npos ? end : end - begin);
    if (folder.empty()) folder = ".";
    folder += '/';
    folder += program;
    candidates.push_back(std::move(folder));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return candidates;
}

void WriteError(int fd, int error) {
  const char* bytes = reinterpret_cast<const char*>(&error);
  std::size_t done = 0;
  while (done < sizeof error) {
    const ssize_t n = ::write(fd, bytes + done, sizeof error - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Runs in the grandchild, between fork and exec: async-signal-safe calls only.
[[noreturn]] void ExecGrandchild(int reportFd, const char* workingFolder,
                                 const std::vector<const char*>& files, char* const* argv) {
  ::setsid();  // outlives the starter's terminal and process group
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &defaults, nullptr);

  if (workingFolder != nullptr && ::chdir(workingFolder) != 0) {
    WriteError(reportFd, errno);
    ::_exit(127);
  }
  int error = ENOENT;
  for (const char* file : files) {
    ::execve(file, argv, environ);
    // Keep looking past folders without the file; remember a file found but not runnable.
    if (errno == EACCES) {
      error = EACCES;
    } else if (errno != ENOENT && errno != ENOTDIR) {
      error = errno;
      break;
    }
  }
  WriteError(reportFd, error);
  ::_exit(127);
}

}  // namespace

bool StartProgram(const ProgramStart& start, int* error) {
  int failure = 0;
  if (error == nullptr) error = &failure;
  *error = 0;
  if (start.program.empty()) {
    *error = ENOENT;
    return false;
  }

  // Everything the child needs is built here: after fork only async-signal-safe calls are made.
  const std::vector<std::string> candidates = Candidates(start.program);
  std::vector<const char*> files;
  files.reserve(candidates.size());
  for (const auto& candidate : candidates) files.push_back(candidate.c_str());
  std::vector<char*> argv;
  argv.reserve(start.arguments.size() + 2);
  argv.push_back(const_cast<char*>(start.program.c_str()));
  for (const auto& argument : start.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const char* workingFolder = start.workingFolder.empty() ? nullptr : start.workingFolder.c_str();

  // The grandchild reports a failure through the pipe; a successful exec closes it (O_CLOEXEC)
  // with nothing written.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    *error = errno;
    return false;
  }

  // Double fork: the middle child ends at once and is reaped here; the program, orphaned, is
  // adopted and reaped by init (or the session's subreaper), so no SIGCHLD handling is needed.
  const pid_t middle = ::fork();
  if (middle < 0) {
    *error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (middle == 0) {
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild == 0) ExecGrandchild(report[1], workingFolder, files, argv.data());
    if (grandchild < 0) WriteError(report[1], errno);
    ::_exit(0);
  }

  ::close(report[1]);
  while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
  }
  int reported = 0;
  std::size_t got = 0;
  char* bytes = reinterpret_cast<char*>(&reported);
  for (;;) {
    const ssize_t n = ::read(report[0], bytes + got, sizeof reported - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    if (got == sizeof reported) break;
  }
  ::close(report[0]);
  if (got == sizeof reported) {
    *error = reported;
    return false;
  }
  return true;
}

}  // namespace hoofline
