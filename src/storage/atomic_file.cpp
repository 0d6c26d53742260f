// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "storage/link_target.h"

namespace trickmere {

namespace {

// A temporary file is the target's name followed by this and six letters or digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool IsTemporaryName(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryLetters)
        return false;
    if (name.substr(0, targetName.size()) != targetName ||
        name.substr(targetName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : name.substr(targetName.size() + kTemporaryMark.size()))
        if (kLetters.find(c) == std::string_view::npos)
            return false;
    return true;
}

// Names only need to differ between attempts and between processes; a name taken already is
// simply tried again.
std::string TemporaryName(const std::string& targetName, int attempt) {
    std::uint64_t x = std::uint64_t(getpid()) * 0x9E3779B97F4A7C15ull ^
                      std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (std::uint64_t(attempt) << 48);
    std::string name = targetName + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
        x ^= x >> 31;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 29;
        name.push_back(kLetters[x % kLetters.size()]);
    }
    return name;
}

// What replacing target would meet: the file behind the links, and whether one is there.
struct Target {
    std::filesystem::path Final;
    bool Exists = false;
    struct stat Stat {};
};

std::optional<FileError> Inspect(const std::filesystem::path& target, Target& out) {
    if (auto error = FollowLinks(target, out.Final))
        return error;
    if (stat(out.Final.c_str(), &out.Stat) == 0) {
        out.Exists = true;
        if (!S_ISREG(out.Stat.st_mode))
            return NotARegularFile(target, out.Final, out.Stat.st_mode);
        // A file the user made read-only is not ours to replace, even though its folder would
        // let a rename through.
        if (access(out.Final.c_str(), W_OK) != 0)
            return SystemError(errno);
    } else if (errno != ENOENT) {
        return SystemError(errno);
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::span<const unsigned char> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

// Makes the rename itself durable. A file system that cannot flush a folder (some network
// ones) says EINVAL; the rename has happened all the same.
std::optional<FileError> SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return SystemError(errno);
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    close(fd);
    if (!synced)
        return SystemError(code);
    return std::nullopt;
}

}  // namespace

std::optional<FileError> CheckReplaceable(const std::filesystem::path& target) {
    Target t;
    if (auto error = Inspect(target, t))
        return error;
    if (access(FolderOf(t.Final).c_str(), W_OK | X_OK) != 0)
        return SystemError(errno);
    return std::nullopt;
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& target,
                                             std::span<const unsigned char> bytes) {
    Target t;
    if (auto error = Inspect(target, t))
        return error;
    const std::filesystem::path folder = FolderOf(t.Final);
    const std::string name = t.Final.filename().string();

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = folder / TemporaryName(name, attempt);
        // A new file gets the permissions the user's umask gives; a replaced one keeps its own.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                  t.Exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return SystemError(errno);
    }
    if (fd < 0)
        return SystemError(EEXIST);
    // Held while it is written, so that a start-up's clean-up of leftovers passes it by.
    flock(fd, LOCK_EX | LOCK_NB);

    auto fail = [&](int code) {
        if (fd >= 0)
            close(fd);
        unlink(temporary.c_str());
        return SystemError(code);
    };
    if (t.Exists) {
        if (fchmod(fd, t.Stat.st_mode & 07777) != 0)
            return fail(errno);
        // Root saving a user's file must not hand it to root; anyone else cannot, and need not.
        if (geteuid() == 0 && (t.Stat.st_uid != 0 || t.Stat.st_gid != 0) &&
            fchown(fd, t.Stat.st_uid, t.Stat.st_gid) != 0)
            return fail(errno);
    }
    if (!WriteAll(fd, bytes) || fsync(fd) != 0)
        return fail(errno);
    const int closed = close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (rename(temporary.c_str(), t.Final.c_str()) != 0)
        return fail(errno);
    return SyncFolder(folder);
}

int RemoveLeftoverTemporaries(const std::filesystem::path& target) {
    std::filesystem::path final;
    if (FollowLinks(target, final))
        return 0;
    const std::string name = final.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(FolderOf(final), error);
    if (error)
        return 0;
    int removed = 0;
    for (const auto& entry : entries) {
        const std::filesystem::path path = entry.path();
        if (!IsTemporaryName(path.filename().string(), name))
            continue;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // A writer holds its temporary file locked until the rename; one nobody holds is left
        // from a killed run.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            unlink(path.c_str()) == 0)
            ++removed;
        close(fd);
    }
    return removed;
}

}  // namespace trickmere
