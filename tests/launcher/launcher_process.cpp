/*
 * Runs a program as a child process and follows it until it is reaped. Running does the
 * bookkeeping for a child that ends by itself, and WaitForEnd and Kill both go through it, so a
 * process is never waited for again once reaped. WaitForText is independent of this and just polls
 * a file.
 */
#include "tests/launcher/launcher_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace hoofline::test {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& environment,
                           const std::string& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  // File actions run in order, so standard error can copy descriptor 1 only after the open above
  // has redirected it.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
  std::vector<char*> envp;
  envp.reserve(environment.size() + 1);
  for (const auto& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  // A failed spawn leaves -1, which makes started() false and turns Running and Kill into no-ops.
  if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  Kill();
}

bool ChildProcess::Running() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    ended_ = true;
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  return true;
}

bool ChildProcess::WaitForEnd(int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (Running()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still false for a child that never started.
  return ended_;
}

void ChildProcess::Kill() {
  // This check also reaps a child that has just ended, so no signal goes to a process id that may
  // already be reused.
  if (!Running()) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  ended_ = true;
}

bool WaitForText(const std::string& file, const std::string& text, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // Reopened each round to pick up newly written text; a file that does not exist yet reads as
    // empty.
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    if (all.str().find(text) != std::string::npos) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace hoofline::test
