/*
 * Takes the lock on a temporary folder and checks who else may hold it: a second lock object in
 * this process, a forked child, and a later object once the first is gone. A refused lock still
 * constructs, so the tests read its outcome from state() and reason().
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "runtime/io/FolderLock.h"
#include "tests/support/TempDir.h"

namespace {

using runtime::FolderLock;

TEST(FolderLock, OneHolderAtATimeInThisProgramAndAnyOther) {
    testsupport::TempDir dir;
    // Held in an optional so that reset() can end the lock in mid-test while dir lives on.
    std::optional<FolderLock> first(std::in_place, dir.path());
    ASSERT_EQ(first->state(), FolderLock::State::Held) << first->reason();
    {
        FolderLock second(dir.path());
        EXPECT_EQ(second.state(), FolderLock::State::Taken);
        EXPECT_NE(second.reason().find("locked by another program"), std::string::npos) << second.reason();
    }
    // Another process is refused as well.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The verdict travels as the exit code, 0 for Taken. _exit skips the destructors and exit
    // handlers inherited from the parent, so the child leaves dir and first alone.
    if (child == 0) ::_exit(FolderLock(dir.path()).state() == FolderLock::State::Taken ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Given up, the folder can be locked again; the file stays, and a stale file is no lock.
    first.reset();
    EXPECT_TRUE(std::filesystem::exists(FolderLock::fileIn(dir.path())));
    FolderLock again(dir.path());
    EXPECT_TRUE(again.held()) << again.reason();
}

TEST(FolderLock, AFolderWithoutRoomForTheFileIsUnlockedAndSaysWhy) {
    testsupport::TempDir dir;
    FolderLock lock(dir / "no" / "such" / "folder");
    EXPECT_EQ(lock.state(), FolderLock::State::Unlocked);
    EXPECT_NE(lock.reason().find("cannot open"), std::string::npos) << lock.reason();
}

}  // namespace
