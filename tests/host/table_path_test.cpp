// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/table_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace trickmere {
namespace {

TEST(TablePath, BesideTheExecutableWhenThatFolderIsWritable) {
    QTemporaryDir exe;
    QTemporaryDir data;
    EXPECT_EQ(ChooseTablePath(exe.path(), data.path()),
              QDir(exe.path()).filePath(QStringLiteral("Bidding.hst")));
    EXPECT_TRUE(QDir(exe.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // the probe is gone
}

TEST(TablePath, OtherwiseInTheDataFolderWhichIsCreated) {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("share/Trickmere"));
    // A folder that cannot hold a file: it lies below a regular file.
    QFile plain(root.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(FolderIsWritable(plain.fileName()));
    EXPECT_EQ(ChooseTablePath(plain.fileName(), data), QDir(data).filePath(QStringLiteral("Bidding.hst")));
    EXPECT_TRUE(QDir(data).exists());
}

// A folder whose name is not valid text is still a folder: tested and used by its bytes, so the
// table (and everything kept beside it) stays beside the executable.
TEST(TablePath, AFolderNamedInAnotherEncodingIsStillBesideTheExecutable) {
    QTemporaryDir root;
    const std::filesystem::path exe = std::filesystem::path(root.path().toStdString()) / "ab\xff\xfe";
    const std::filesystem::path data = std::filesystem::path(root.path().toStdString()) / "data";
    std::filesystem::create_directory(exe);
    EXPECT_TRUE(FolderIsWritable(exe));
    EXPECT_EQ(ChooseTableFile(exe, data), exe / "Bidding.hst");
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(exe), {}), 0);  // the probe is gone
    EXPECT_EQ(ChooseTableFile(exe / "none", data), data / "Bidding.hst");
}

TEST(TablePath, DefaultIsBesideThisTestProgram) {
    int argc = 1;
    char name[] = "learning_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    EXPECT_EQ(DefaultTablePath(),
              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Bidding.hst")));
    EXPECT_EQ(DefaultTableFile(), std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
                                      "Bidding.hst");
}

}  // namespace
}  // namespace trickmere
