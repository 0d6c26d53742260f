// SPDX-License-Identifier: GPL-3.0-or-later
// The lock of a run: one holder at a time, and nothing a dead run left can block a new one.

#include "storage/run_lock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "scratch_folder.h"

namespace trickmere::tests {
namespace {

TEST(RunLock, OneHolderAtATimeAndTheFileGoesWithIt) {
    ScratchFolder folder;
    const std::filesystem::path path = folder / "Bidding.hst.lock";
    {
        RunLock first = RunLock::Take(path);
        ASSERT_TRUE(first.Held());
        EXPECT_TRUE(std::filesystem::exists(path));
        const RunLock second = RunLock::Take(path);
        EXPECT_EQ(second.Status(), RunLock::State::HeldElsewhere);
        RunLock moved = std::move(first);
        EXPECT_EQ(RunLock::Take(path).Status(), RunLock::State::HeldElsewhere);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(RunLock::Take(path).Held());
}

// What earlier runs may have left: an empty file (killed between creating and writing it), an
// older version's lock naming a process, its removal marker, and a lock whose holder was
// killed while holding it.
TEST(RunLock, NothingLeftBehindBlocksANewRun) {
    ScratchFolder folder;
    const std::filesystem::path path = folder / "Bidding.hst.lock";
    for (const char* content : {"", "2147483000\ntrickmere\nsomehost\n", "12\n"}) {
        SCOPED_TRACE(content);
        WriteBytes(path, content);
        WriteBytes(folder / "Bidding.hst.lock.rmlock", "");
        EXPECT_TRUE(RunLock::Take(path).Held());
    }

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const RunLock lock = RunLock::Take(path);
        const char held = lock.Held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = write(ready[1], &held, 1);
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(RunLock::Take(path).Status(), RunLock::State::HeldElsewhere);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(std::filesystem::exists(path));  // left by the kill, and harmless
    EXPECT_TRUE(RunLock::Take(path).Held());
}

TEST(RunLock, APlaceThatCannotHoldALockSaysWhy) {
    ScratchFolder folder;
    struct Case {
        const char* what;
        std::filesystem::path path;
        FileError error;
    } cases[] = {
        {"folder",
         MakeOddity(Oddity::Folder, folder / "a.lock"),
         {FileError::Kind::NotRegular, 0, FileType::Folder, {}}},
        {"pipe",
         MakeOddity(Oddity::Fifo, folder / "b.lock"),
         {FileError::Kind::NotRegular, 0, FileType::NamedPipe, {}}},
        {"missing folder", folder / "none" / "c.lock", SystemError(ENOENT)},
    };
    std::filesystem::create_symlink(folder / "elsewhere", folder / "d.lock");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunLock lock = RunLock::Take(c.path);
        EXPECT_EQ(lock.Status(), RunLock::State::Failed);
        EXPECT_EQ(lock.Error(), c.error);
    }
    const RunLock linked = RunLock::Take(folder / "d.lock");
    EXPECT_EQ(linked.Status(), RunLock::State::Failed);
    EXPECT_EQ(linked.Error(), (FileError{FileError::Kind::NotRegular, 0, FileType::SymbolicLink, {}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace trickmere::tests
