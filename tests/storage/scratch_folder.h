// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of its own for each test, removed with everything in it, and the few ways of
// making the odd files that stand where a program expects its own.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace trickmere::tests {

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "trickmere-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no scratch folder: " << std::strerror(errno);
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names in the folder, hidden ones too.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.insert(entry.path().filename().string());
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The kinds of thing that can stand where a file belongs.
enum class Oddity { Fifo, Folder, Socket, Device };

inline const char* OddityName(Oddity kind) {
    switch (kind) {
        case Oddity::Fifo:
            return "a named pipe";
        case Oddity::Folder:
            return "a folder";
        case Oddity::Socket:
            return "a socket";
        case Oddity::Device:
            return "a character device";
    }
    return "";
}

// Makes one at path; a device cannot be made without privileges, so it is a link to /dev/null
// when followLink is asked for, and otherwise /dev/null itself is returned to stand for one.
inline std::filesystem::path MakeOddity(Oddity kind, const std::filesystem::path& path) {
    switch (kind) {
        case Oddity::Fifo:
            EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
            return path;
        case Oddity::Folder:
            std::filesystem::create_directory(path);
            return path;
        case Oddity::Socket: {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
                << std::strerror(errno);
            close(fd);
            return path;
        }
        case Oddity::Device:
            return "/dev/null";
    }
    return path;
}

}  // namespace trickmere::tests
