// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a kept file: a pipe, a device or a folder in its place is refused at once, by name.

#include "storage/regular_file.h"

#include <gtest/gtest.h>

#include "oddity_type.h"
#include "scratch_folder.h"

namespace trickmere::tests {
namespace {

// A pipe with no writer would block a plain open for ever; this returning at all is the test.
TEST(RegularFile, OddFilesAreRefusedWithoutWaiting) {
    ScratchFolder folder;
    for (const Oddity kind : {Oddity::Fifo, Oddity::Folder, Oddity::Socket, Oddity::Device}) {
        const std::string name = std::string("thing") + char('0' + int(kind));
        const std::filesystem::path thing = MakeOddity(kind, folder / name);
        for (const bool throughLink : {false, true}) {
            SCOPED_TRACE(std::string(OddityName(kind)) + (throughLink ? " through a link" : ""));
            std::filesystem::path path = thing;
            if (throughLink) {
                path = folder / (name + ".link");
                std::filesystem::create_symlink(thing, path);
            }
            std::vector<unsigned char> bytes{1, 2, 3};
            const auto error = ReadRegularFile(path, bytes);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Code, 0);
            EXPECT_EQ(error->What, FileError::Kind::NotRegular);
            EXPECT_EQ(error->Type, OddityType(kind));
            // Through a link the refusal names where it leads, for the link looks like a file.
            EXPECT_EQ(error->Target.empty(), !throughLink && !std::filesystem::is_symlink(thing));
            if (throughLink && !std::filesystem::is_symlink(thing)) {
                EXPECT_EQ(error->Target, thing);
            }
            EXPECT_TRUE(bytes.empty());
        }
    }
    std::vector<unsigned char> bytes;
    const auto zero = ReadRegularFile("/dev/zero", bytes);  // one that would never end
    ASSERT_TRUE(zero);
    EXPECT_EQ(*zero, (FileError{FileError::Kind::NotRegular, 0, FileType::CharacterDevice, {}}));
}

TEST(RegularFile, MissingEmptyLimitedAndWhole) {
    ScratchFolder folder;
    std::vector<unsigned char> bytes;
    const auto missing = ReadRegularFile(folder / "none", bytes);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Code, ENOENT);
    EXPECT_EQ(missing->SystemText(), "No such file or directory");

    WriteBytes(folder / "empty", "");
    EXPECT_FALSE(ReadRegularFile(folder / "empty", bytes));
    EXPECT_TRUE(bytes.empty());

    const std::string big(200000, 'b');
    WriteBytes(folder / "big", big);
    EXPECT_FALSE(ReadRegularFile(folder / "big", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), big);
    EXPECT_FALSE(ReadRegularFile(folder / "big", bytes, 624));
    EXPECT_EQ(bytes.size(), 624u);
}

}  // namespace
}  // namespace trickmere::tests
