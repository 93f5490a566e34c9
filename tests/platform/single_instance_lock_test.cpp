/*
 * Exercises a lock that one holder per user and name can have, using real files and, where a
 * holder must die or outlast a wait, forked child processes. The folder of the lock file comes
 * from XDG_RUNTIME_DIR or, failing that, from the user's cache folder, so a test sets the
 * environment before it asks for a path or a lock. TryAcquire and Acquire, which also takes a wait
 * in milliseconds, both return an object whose state() tells a lock held by another from one that
 * could not be tried.
 */
#include "platform/single_instance_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

namespace hoofline {
namespace {

using fixture::ScopedVariable;

// Contains characters that have to be escaped in a file name, so taking this lock goes through the
// escaping too.
constexpr char kName[] = "!Hoofline@@@";

// Every test gets its own runtime folder, so its locks never meet another run's.
class SingleInstanceLockTest : public ::testing::Test {
 protected:
  // Keeps a copy of the old value, and separately whether there was one, so that TearDown can tell
  // an unset variable from an empty one.
  void SetUp() override {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    hadRuntime_ = saved != nullptr;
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
      SingleInstanceLock lock = SingleInstanceLock::TryAcquire(kName);
      const char answer = lock.held() ? 'y' : 'n';
      // If the byte cannot be sent the child ends with status 2, which differs from the 0 of a
      // normal end.
      if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
      if (holdMilliseconds < 0) {
        // pause returns after a handled signal, hence the loop.
        for (;;) ::pause();
      }
      ::usleep(static_cast<useconds_t>(holdMilliseconds) * 1000);
      ::_exit(0);  // no destructors: the kernel drops the lock
    }
    ::close(ready[1]);
    char answer = 0;
    // Blocks until the child has tried the lock, so callers can rely on it being held once this
    // method returns. The parent's write end is closed first; otherwise a child that died early
    // would leave this read waiting forever.
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, 'y') << "the child could not take the lock";
    // The caller has to reap the child with waitpid.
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
  EXPECT_EQ(FileNameSafe("!Hoofline32@@@"), "%21Hoofline32%40%40%40");
  EXPECT_EQ(FileNameSafe("a/b"), "a%2Fb");
  // The percent sign must be escaped as well, or these two names would share one lock file.
  EXPECT_NE(FileNameSafe("a/b"), FileNameSafe("a%2Fb"));
  EXPECT_EQ(FileNameSafe("Plain-name_1.x"), "Plain-name_1.x");
}

// The permission bits of `path` (not followed when a link).
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Without a usable runtime folder the lock goes to a private folder under the user's cache
// folder, made 0700, never to the shared temporary folder.
TEST_F(SingleInstanceLockTest, UnusableRuntimeFolderFallsBackToAPrivateCacheFolder) {
  fixture::TempDir home;
  fixture::TempDir shared;
  ::chmod(shared.Path().c_str(), 0777);  // a folder others may write into, as /tmp
  const std::string cacheLocks = home.Path() + "/.cache/hoofline";
  const std::string expected =
      cacheLocks + "/hoofline-" + std::to_string(::getuid()) + "-%21Hoofline%40%40%40.lock";
  ScopedVariable homeVariable("HOME", home.Path().c_str());
  ScopedVariable cacheVariable("XDG_CACHE_HOME", nullptr);

  // Unset, empty, relative, missing, and lastly a folder that exists but that others may write
  // into.
  const char* const unusable[] = {nullptr, "", "relative/run", "/no/such/folder/anywhere",
                                  shared.Path().c_str()};
  for (const char* runtime : unusable) {
    // Replaces the folder from SetUp for this pass only.
    ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime);
    const std::string label = runtime ? runtime : "(unset)";
    EXPECT_EQ(SingleInstanceLockPath(kName), expected) << label;
    SingleInstanceLock lock = SingleInstanceLock::TryAcquire(kName);
    EXPECT_TRUE(lock.held()) << label;
    EXPECT_EQ(ModeOf(cacheLocks), static_cast<mode_t>(0700)) << label;
    // The file needs no bits for group and others: 0600 passes, 0640 leaves 0040 and fails.
    EXPECT_EQ(ModeOf(expected) & 0077, 0u) << label;
    EXPECT_EQ(SingleInstanceLock::TryAcquire(kName).state(), SingleInstanceLock::State::HeldByOther)
        << label;
  }

  // XDG_CACHE_HOME names the cache folder when it is set; a folder made wider by hand is
  // narrowed again.
  fixture::TempDir cache;
  ::mkdir((cache.Path() + "/hoofline").c_str(), 0777);
  ::chmod((cache.Path() + "/hoofline").c_str(), 0777);
  ScopedVariable xdgCache("XDG_CACHE_HOME", cache.Path().c_str());
  ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", nullptr);
  // The temporary lock is gone after this statement, but the narrowed mode of the folder stays and
  // is checked next.
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
  EXPECT_EQ(ModeOf(cache.Path() + "/hoofline"), static_cast<mode_t>(0700));
}

// No private folder at all: the lock says so (with the reason) rather than passing as free.
TEST_F(SingleInstanceLockTest, NoPrivateFolderIsSaidNotTakenForFree) {
  fixture::TempDir home;
  fixture::TempDir elsewhere;
  std::ofstream(home.File(".cache")) << "a file where the cache folder should be\n";
  ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", nullptr);
  ScopedVariable homeVariable("HOME", home.Path().c_str());

  // Two ways to have no private folder: with null, the default ".cache" under HOME is a plain
  // file; with a name, its "hoofline" entry is a link.
  for (const char* cache : {static_cast<const char*>(nullptr), "linked-cache"}) {
    std::string cacheHome;
    if (cache != nullptr) {
      // A cache folder whose "hoofline" is a link to another folder: never followed.
      cacheHome = home.File(cache);
      ::mkdir(cacheHome.c_str(), 0700);
      ::symlink(elsewhere.Path().c_str(), (cacheHome + "/hoofline").c_str());
    }
    ScopedVariable cacheVariable("XDG_CACHE_HOME", cache ? cacheHome.c_str() : nullptr);
    SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 50);
    EXPECT_EQ(lock.state(), SingleInstanceLock::State::NoPrivateFolder);
    EXPECT_FALSE(lock.held());
    EXPECT_NE(lock.problem().find("XDG_RUNTIME_DIR is not set"), std::string::npos)
        << lock.problem();
    // The problem text has to give the reason for the cache folder as well as for the runtime
    // folder.
    EXPECT_NE(lock.problem().find(cache ? cacheHome + "/hoofline: not a folder"
                                        : home.File(".cache") + ": Not a directory"),
              std::string::npos)
        << lock.problem();
    EXPECT_EQ(SingleInstanceLockPath(kName), "");
    const std::string message = NoLockMessage("Hoofline32", lock);
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with this text.
    EXPECT_EQ(message.rfind("Hoofline32 cannot make sure that only one copy of it runs", 0), 0u);
    EXPECT_NE(message.find(lock.problem()), std::string::npos);
  }
  // Nothing may have been created through the link.
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

TEST_F(SingleInstanceLockTest, TakenRefusedAndFreed) {
  SingleInstanceLock first = SingleInstanceLock::TryAcquire(kName);
  ASSERT_EQ(first.state(), SingleInstanceLock::State::Held);

  // Both objects live in one process, so the lock must belong to the object: one owned by the
  // process as a whole, like an fcntl record lock, would not refuse the second.
  SingleInstanceLock second = SingleInstanceLock::TryAcquire(kName);
  EXPECT_EQ(second.state(), SingleInstanceLock::State::HeldByOther);
  EXPECT_TRUE(SingleInstanceLock::TryAcquire("!Hoofline32@@@").held()) << "names are independent";

  first.Release();
  EXPECT_EQ(first.state(), SingleInstanceLock::State::Released);
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, MovedLockStaysHeldUntilItsLastOwnerEnds) {
  SingleInstanceLock moved = SingleInstanceLock::TryAcquire(kName);
  {
    // The move hands the lock to `owner`, and the end of the block frees it although `moved` still
    // exists.
    SingleInstanceLock owner = std::move(moved);
    EXPECT_TRUE(owner.held());
    EXPECT_FALSE(moved.held());  // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_FALSE(SingleInstanceLock::TryAcquire(kName).held());
  }
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, HolderKilledLeavesTheLockFree) {
  const pid_t child = ChildHolding(-1);
  EXPECT_EQ(SingleInstanceLock::TryAcquire(kName).state(), SingleInstanceLock::State::HeldByOther);
  ::kill(child, SIGKILL);
  // Reaping comes before the next attempt, because kill returns without waiting for the child to
  // end and give up its lock.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  EXPECT_TRUE(SingleInstanceLock::TryAcquire(kName).held());
}

TEST_F(SingleInstanceLockTest, WaitEndsWithTheLockWhenTheHolderEndsInTime) {
  const pid_t child = ChildHolding(300);
  // The child holds for 300 ms against a limit of 10000 ms, so a slow machine still has ample
  // room.
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 10000);
  EXPECT_TRUE(lock.held());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Status 0 shows that the lock came free because the child ran to its own end.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the holder ended normally";
}

TEST_F(SingleInstanceLockTest, WaitGivesUpWhileTheHolderLives) {
  const pid_t child = ChildHolding(-1);
  // The child holds until it is killed, so the 200 ms must run out; the state is then the same as
  // for a refused single attempt.
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 200);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::HeldByOther);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(SingleInstanceLockTest, UnopenableLockFileIsUnavailableNotHeldByOther) {
  // A folder cannot be opened as a lock file, which gives an error that has nothing to do with
  // another holder and must not be reported as one.
  std::filesystem::create_directory(SingleInstanceLockPath(kName));  // a folder in its place
  SingleInstanceLock lock = SingleInstanceLock::Acquire(kName, 50);
  EXPECT_EQ(lock.state(), SingleInstanceLock::State::Unavailable);
  EXPECT_NE(lock.error(), 0);
}

}  // namespace
}  // namespace hoofline
