/*
 * Exercises the lock that keeps a second copy of the program from running, both inside one process
 * and against a forked child. The fixture points XDG_RUNTIME_DIR at a temporary folder before each
 * test and restores it afterwards, since the lock file's path depends on it. `ChildHolding`
 * returns once the child has reported that it holds the lock, so tests can rely on the lock being
 * taken without sleeping. The tests that use it must reap the child themselves.
 */
#include "platform/single_instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace hoofline {
namespace {

constexpr char kName[] = "!Hoofline@@@";

// Every test gets its own runtime folder, so its locks never meet another run's.
class SingleInstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Unset and empty are different states, so the flag records which one `TearDown` has to
    // restore.
    hadRuntime_ = saved != nullptr;
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    if (saved) savedRuntime_ = saved;
    ::setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
  }
  void TearDown() override {
    if (hadRuntime_) {
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
  }

  // A child process that takes the lock, says so through a pipe, then holds it for
  // `holdMilliseconds` (or until killed when negative) and ends without any clean-up.
  pid_t ChildHolding(int holdMilliseconds) {
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      // Kept in a named variable: a temporary would give up the lock at the end of the statement.
      SingleInstanceLock lock = SingleInstanceLock::TryAcquire(kName);
      const char answer = lock.held() ? 'y' : 'n';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
      if (holdMilliseconds < 0) {
        // `pause` returns after a handled signal, hence the loop.
        for (;;) ::pause();
      }
      ::usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
      ::_exit(0);  // no destructors: the kernel drops the lock
    }
    ::close(ready[1]);
    // The parent has closed its own write end, so if the child dies before answering, `read`
    // returns 0 and the check fails instead of blocking for ever.
    char answer = 0;
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y') << "the child could not take the lock";
    return child;
  }

  fixture::TempDir runtime_;
  bool hadRuntime_ = false;
  std::string savedRuntime_;
};

TEST_F(SingleInstanceLockTest, LockFileIsNamedFromTheNameAndTheUser) {
  EXPECT_EQ(
      SingleInstanceLockPath(kName),
      runtime_.Path() + "/hoofline-" + std::to_string(::getuid()) + "-%21Hoofline%40%40%40.lock");
  // Characters outside the plain set become a percent sign and their hex code: '!' is 0x21 and '@'
  // is 0x40.
  EXPECT_EQ(FileNameSafe("!Hoofline32@@@"), "%21Hoofline32%40%40%40");
  EXPECT_EQ(FileNameSafe("a/b"), "a%2Fb");
  // The percent sign must be escaped too, or both names would end up as "a%2Fb" and share one lock
  // file.
  EXPECT_NE(FileNameSafe("a/b"), FileNameSafe("a%2Fb"));
  EXPECT_EQ(FileNameSafe("Plain-name_1.x"), "Plain-name_1.x");

  // A runtime folder that is relative or does not exist is passed over in favour of /tmp.
  for (const char* unusable : {"relative/run", "/no/such/folder/anywhere"}) {
    ::setenv("XDG_RUNTIME_DIR", unusable, 1);
    EXPECT_EQ(SingleInstanceLockPath(kName).rfind("/tmp/hoofline-", 0), 0u) << unusable;
  }
}

TEST_F(SingleInstanceLockTest, TakenRefusedAndFreed) {
  SingleInstanceLock first = SingleInstanceLock::TryAcquire(kName);
  ASSERT_EQ(first.state(), SingleInstanceLock::State::Held);

  // Refusal works within a single process as well, not just between processes.
  SingleInstanceLock second = SingleInstanceLock::TryAcquire(kName);
  EXPECT_EQ(second.state(), SingleInstanceLock::State::HeldByOther);
  EXPECT_TRUE(SingleInstanceLock::TryAcquire("!Hoofline32@@@").held()) << "names are independent";

  first.Release();
  EXPECT_EQ(first.state(), SingleInstanceLock::State::Released);
  // `first` is still in scope here, so it is `Release` and not the destructor that freed the lock.
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, MovedLockStaysHeldUntilItsLastOwnerEnds) {
  SingleInstanceLock moved = SingleInstanceLock::TryAcquire(kName);
  {
    SingleInstanceLock owner = std::move(moved);
    EXPECT_TRUE(owner.held());
    EXPECT_FALSE(moved.held());  // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_FALSE(SingleInstanceLock::TryAcquire(kName).held());
  }
  // `moved` is still alive at this point; a moved-from object that kept a share of the lock would
  // make this fail.
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, HolderKilledLeavesTheLockFree) {
  const pid_t child = ChildHolding(-1);
  EXPECT_EQ(SingleInstanceLock::TryAcquire(kName).state(), SingleInstanceLock::State::HeldByOther);
  ::kill(child, SIGKILL);
  // `kill` returns before the child is gone. Waiting for its end makes sure the kernel has dropped
  // the lock before the next attempt.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, WaitEndsWithTheLockWhenTheHolderEndsInTime) {
  // The child holds for 300 ms and the wait allows 10000 ms, which leaves a wide margin on a slow
  // machine.
  const pid_t child = ChildHolding(300);
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 10000);
  EXPECT_TRUE(lock.held());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder ended normally";
}

TEST_F(SingleInstanceLockTest, WaitGivesUpWhileTheHolderLives) {
  const pid_t child = ChildHolding(-1);
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 200);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::HeldByOther);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(SingleInstanceLockTest, UnopenableLockFileIsUnavailableNotHeldByOther) {
  // A folder cannot be opened for writing, which gives a failure unrelated to any other holder.
  std::filesystem::create_directory(SingleInstanceLockPath(kName));  // a folder in its place
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 50);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::Unavailable);
  EXPECT_NE(lock.error(), 0);
}

}  // namespace
}  // namespace hoofline
