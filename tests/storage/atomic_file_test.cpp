// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file: whatever stands at the target, and whatever goes wrong part way, the
// target ends up whole (old or new), nothing odd is written into, and no temporary is left.

#include "storage/atomic_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <vector>

#include "oddity_type.h"
#include "scratch_folder.h"

namespace trickmere::tests {
namespace {

// Runs WriteFileAtomically, CheckReplaceable and RemoveLeftoverTemporaries on real files, links,
// pipes, sockets and devices. A test lays out its own ScratchFolder, makes the call, then checks
// the returned error (empty on success), the bytes read back and the names present. Conditions
// that belong to a whole process are kept from leaking into later tests: a dropped user id and a
// killed writer live in forked children, and the file size limit lasts one scope. Bytes turns
// readable text into the buffer the writer takes.
std::vector<unsigned char> Bytes(const std::string& text) {
    return std::vector<unsigned char>(text.begin(), text.end());
}

// --- What stands at the target --------------------------------------------------------------

struct OddTarget {
    Oddity Kind;
    bool ThroughLink;
};

std::string OddTargetName(const testing::TestParamInfo<OddTarget>& info) {
    // Indexed by the enumerator's value, so the order here must follow the declaration of Oddity.
    // The suffix keeps the two cases of one kind apart, as googletest needs unique names: {Fifo,
    // true} becomes "FifoThroughLink".
    const char* const names[] = {"Fifo", "Folder", "Socket", "Device"};
    return std::string(names[int(info.param.Kind)]) + (info.param.ThroughLink ? "ThroughLink" : "");
}

class OddTargets : public testing::TestWithParam<OddTarget> {};

TEST_P(OddTargets, AreRefusedByNameAndLeftAsTheyWere) {
    ScratchFolder folder;
    const OddTarget odd = GetParam();
    const std::filesystem::path thing = MakeOddity(odd.Kind, folder / "thing");
    const std::filesystem::path target = odd.ThroughLink ? folder / "Bidding.hst" : thing;
    if (odd.ThroughLink)
        std::filesystem::create_symlink(thing, target);
    // stat follows links and opens nothing, so it describes the thing itself and cannot block on a
    // pipe without a peer.
    struct stat before {};
    ASSERT_EQ(stat(thing.c_str(), &before), 0);
    const std::set<std::string> names = folder.Names();

    const auto error = WriteFileAtomically(target, Bytes("table"));
    ASSERT_TRUE(error.has_value());
    // The refusal comes from the file's type, not from a failed system call, so there is no errno
    // to carry.
    EXPECT_EQ(error->Code, 0);
    EXPECT_EQ(error->What, FileError::Kind::NotRegular);
    EXPECT_EQ(error->Type, OddityType(odd.Kind));
    // The error names what the link leads to, not the link. Where the thing is itself a link,
    // following it ends at yet another path, so the comparison is left out.
    if (odd.ThroughLink && !std::filesystem::is_symlink(thing)) {
        EXPECT_EQ(error->Target, thing);
    }
    // Called before the second stat, so the comparisons below cover this check as well as the
    // write.
    EXPECT_TRUE(CheckReplaceable(target).has_value());

    struct stat after {};
    ASSERT_EQ(stat(thing.c_str(), &after), 0);
    // A regular file renamed over the thing would show here as another inode and another mode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (odd.ThroughLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(target));
    }
    EXPECT_EQ(folder.Names(), names);  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(PipeFolderSocketDevice, OddTargets,
                         testing::Values(OddTarget{Oddity::Fifo, false}, OddTarget{Oddity::Fifo, true},
                                         OddTarget{Oddity::Folder, false}, OddTarget{Oddity::Folder, true},
                                         OddTarget{Oddity::Socket, false}, OddTarget{Oddity::Socket, true},
                                         OddTarget{Oddity::Device, true}),
                         OddTargetName);

TEST(AtomicFile, ALinkStaysALinkAndItsTargetIsReplaced) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "elsewhere");
    const std::filesystem::path real = folder / "elsewhere" / "table";
    WriteBytes(real, "old");
    // chmod is not trimmed by the umask, so the mode is exactly 0640 whatever mode WriteBytes
    // created the file with.
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    const std::filesystem::path link = folder / "Bidding.hst";
    std::filesystem::create_symlink("elsewhere/table", link);  // relative, as users make them

    // The link's text counts from the folder that holds the link; resolved against the working
    // directory it would miss the real file.
    ASSERT_FALSE(WriteFileAtomically(link, Bytes("new table")));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "elsewhere/table");
    EXPECT_EQ(ReadBytes(real), "new table");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    // The mask drops the file type bits: 0100640 becomes 0640.
    EXPECT_EQ(st.st_mode & 07777, 0640u);  // the replaced file keeps its permissions
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "elsewhere"}));
}

TEST(AtomicFile, ALinkToNothingYetCreatesItsTarget) {
    ScratchFolder folder;
    // Looking through this link finds no file, which must count as a first write and not as an
    // error.
    std::filesystem::create_symlink(folder / "real", folder / "Bidding.hst");
    ASSERT_FALSE(WriteFileAtomically(folder / "Bidding.hst", Bytes("x")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Bidding.hst"));
    EXPECT_EQ(ReadBytes(folder / "real"), "x");
}

TEST(AtomicFile, ALoopOfLinksIsReportedWithTheSystemsReason) {
    ScratchFolder folder;
    // Making a link does not check its target, so a can point to b before b exists. Following
    // either one never ends, and the system gives up with ELOOP.
    std::filesystem::create_symlink(folder / "b", folder / "a");
    std::filesystem::create_symlink(folder / "a", folder / "b");
    const auto error = WriteFileAtomically(folder / "a", Bytes("x"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, ELOOP);
    EXPECT_EQ(error->SystemText(), "Too many levels of symbolic links");
}

TEST(AtomicFile, AMissingFolderIsReportedWithTheSystemsReason) {
    ScratchFolder folder;
    // Unlike a missing file, a missing parent folder is not made on the way.
    const auto error = WriteFileAtomically(folder / "none" / "Bidding.hst", Bytes("x"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->SystemText(), "No such file or directory");
}

// Runs check in a child process as an ordinary user (root drops to nobody), returning its
// exit status: permissions only bite below root.
int AsOrdinaryUser(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, for after setuid the process may no longer change it. Status 100
        // means the drop failed and 101 that the child did not exit by itself; both differ from
        // the 0 and 1 the check returns.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(100);
        // _exit keeps the child from returning into the test, where it would delete the parent's
        // scratch folder, and from running the exit handlers it inherited.
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(AtomicFile, AsAnOrdinaryUserTheRealReasonIsGiven) {
    ScratchFolder folder;
    // Open to everybody, so that the refusal of "kept" comes from the file's own mode and not from
    // its folder.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    WriteBytes(folder / "kept", "kept");
    ASSERT_EQ(chmod((folder / "kept").c_str(), 0444), 0);
    std::filesystem::create_symlink("/dev/null", folder / "Bidding.hst");
    // A read-only file is the user's wish, though its folder would let a rename through; and a
    // link to a device is refused for what it is, not for a permission the device lacks.
    EXPECT_EQ(AsOrdinaryUser([&] {
                  const auto readOnly = WriteFileAtomically(folder / "kept", Bytes("x"));
                  const auto device = WriteFileAtomically(folder / "Bidding.hst", Bytes("x"));
                  // A failed EXPECT in the child would be recorded only in the child's memory, so
                  // the verdict travels as the exit status.
                  return readOnly && readOnly->SystemText() == "Permission denied" && device &&
                                 device->What == FileError::Kind::NotRegular &&
                                 device->Type == FileType::CharacterDevice
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(ReadBytes(folder / "kept"), "kept");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst", "kept"}));
}

// --- A full disk ----------------------------------------------------------------------------

// The size limit makes every write past it fail as a full disk would, for any user.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit small = old_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without root.
        small.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    ~FileSizeLimit() {
        // Limit first, handler second: the other way round, a write between the two could still
        // meet the small limit and kill the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST(AtomicFile, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    ScratchFolder folder;
    const std::string old(700, 'o');
    WriteBytes(folder / "Bidding.hst", old);
    std::optional<FileError> error;
    {
        // A write of all 624 bytes can take 300 and return that short count; only the next one
        // fails with EFBIG. The limit covers the whole process, so it ends with this scope, before
        // the checks print or read anything.
        const FileSizeLimit limit(300);
        error = WriteFileAtomically(folder / "Bidding.hst", Bytes(std::string(624, 'n')));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, EFBIG);
    EXPECT_EQ(error->SystemText(), "File too large");
    EXPECT_EQ(ReadBytes(folder / "Bidding.hst"), old);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst"}));
}

// A real file system that fills up, where the test may mount one.
TEST(AtomicFile, AFullFileSystemLeavesTheOldFileWhole) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    ScratchFolder folder;
    const std::filesystem::path disk = folder / "disk";
    std::filesystem::create_directory(disk);
    ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
    const std::string old(700, 'o');
    WriteBytes(disk / "Bidding.hst", old);
    // Fill what is left.
    {
        const int fd = open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        // Whole blocks first, then single bytes, since a block may be refused while a few bytes
        // still fit.
        const std::string block(4096, 'f');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, block.data(), 1) > 0) {
        }
        // An open descriptor would make the umount below fail as busy.
        close(fd);
    }
    const auto error = WriteFileAtomically(disk / "Bidding.hst", Bytes(std::string(8192, 'n')));
    // Contents and names are copied out while the disk is mounted, and judged only after the
    // umount: a failing ASSERT returns at once and would leave the mount behind in the scratch
    // folder.
    const std::string after = ReadBytes(disk / "Bidding.hst");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        names.insert(entry.path().filename().string());
    ASSERT_EQ(umount(disk.c_str()), 0);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code, ENOSPC);
    EXPECT_EQ(error->SystemText(), "No space left on device");
    EXPECT_EQ(after, old);
    EXPECT_EQ(names, (std::set<std::string>{"Bidding.hst", "filler"}));
}

// --- Leftovers ------------------------------------------------------------------------------

TEST(AtomicFile, LeftoverTemporariesGoButAWritersOwnAndOtherFilesStay) {
    ScratchFolder folder;
    WriteBytes(folder / "Bidding.hst", "table");
    for (const char* name :
         {"Bidding.hst.tmp-abc123", "Bidding.hst.tmp-ZZZZZZ", "Bidding.hst.tmp-held00", "Bidding.hst.tmp-abc",
          "Bidding.hst.tmp-abc1234", "Bidding.hst.backup", "Bidding.hst.lock", "Other.hst.tmp-abc123"})
        WriteBytes(folder / name, "x");
    std::filesystem::create_directory(folder / "Bidding.hst.tmp-dir000");
    // A writer at work holds its temporary file locked.
    const int held = open((folder / "Bidding.hst.tmp-held00").c_str(), O_RDONLY);
    // A flock belongs to the open file description, so it shuts out another open of the file even
    // within this process, and the test can play the other writer itself.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    // A leftover has exactly six characters after ".tmp-": abc123 and ZZZZZZ go, while abc (three)
    // and abc1234 (seven) stay. held00 and dir000 fit the pattern but are locked and a folder,
    // which leaves 2.
    EXPECT_EQ(RemoveLeftoverTemporaries(folder / "Bidding.hst"), 2);
    close(held);
    EXPECT_EQ(folder.Names(),
              (std::set<std::string>{"Bidding.hst", "Bidding.hst.tmp-held00", "Bidding.hst.tmp-abc",
                                     "Bidding.hst.tmp-abc1234", "Bidding.hst.backup", "Bidding.hst.lock",
                                     "Other.hst.tmp-abc123", "Bidding.hst.tmp-dir000"}));
}

// Killed at random moments while it replaces a file again and again: each time the file holds
// one whole version, and the next start's clean-up leaves nothing behind.
TEST(AtomicFile, KillsAtAnyMomentLeaveOneWholeVersion) {
    ScratchFolder folder;
    const std::filesystem::path target = folder / "Bidding.hst";
    constexpr std::size_t kSize = 64 * 1024;  // large enough for a kill to land inside a write
    // One letter fills a whole version, so a mix of two shows up as differing bytes. Version 26 is
    // 'a' again.
    auto version = [](int n) { return std::string(kSize, char('a' + n % 26)); };
    WriteBytes(target, version(0));
    std::mt19937 rng(7);
    int versions = 0;
    // The counter hides the system's kill, hence the :: at the call below.
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no end of its own; the child stops only when killed.
            for (int n = 1;; ++n) {
                const std::string next = version(n);
                WriteFileAtomically(target,
                                    std::span(reinterpret_cast<const unsigned char*>(next.data()), kSize));
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the writer is gone and its lock released, without which the clean-up
        // would pass over its temporary file.
        waitpid(child, &status, 0);

        const std::string now = ReadBytes(target);
        ASSERT_EQ(now.size(), kSize) << "kill " << kill;
        ASSERT_EQ(now, std::string(kSize, now[0])) << "kill " << kill;
        // Counts the rounds that end on a letter other than the starting 'a'.
        versions += now[0] != 'a';
        RemoveLeftoverTemporaries(target);
        ASSERT_EQ(folder.Names(), (std::set<std::string>{"Bidding.hst"})) << "kill " << kill;
    }
    EXPECT_GT(versions, 0);  // the writer did get through, now and then
}

}  // namespace
}  // namespace trickmere::tests
