// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/table_file.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryDir>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <sys/stat.h>

#include <unistd.h>
#include <csignal>
#endif

namespace trickmere {
namespace {

// The factor 13 is odd, so 256 bytes in a row all differ and a shifted or missing stretch shows in
// a comparison. The sum wraps to a byte: with salt 0, byte 19 is 247 and byte 20 is 260 - 256 = 4.
// Another salt gives other content of the same size.
QByteArray Pattern(int size, int salt = 0) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 13 + salt);
    return bytes;
}

// Each test gets a fresh fixture, hence its own folder and an empty list of reports. Locks,
// left-overs and tables of one test can't reach another.
class TableFileTest : public testing::Test {
  protected:
    QString PathIn(const QString& name = QStringLiteral("Bidding.hst")) const { return dir.filePath(name); }

    // The ASSERT macros need a void function, and a failure leaves this helper alone: the test
    // body carries on. Opening with WriteOnly truncates, so earlier content doesn't linger behind
    // shorter bytes.
    void Write(const QByteArray& bytes) const {
        QFile f(PathIn());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A file that can't be opened reads as empty, just like a file of no bytes. Where the
    // difference matters, a test must ask for existence as well.
    QByteArray Read() const {
        QFile f(PathIn());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Builds a file object whose reports land in messages.
    std::unique_ptr<TableFile> Open() {
        // The callback holds a pointer to the fixture, so the file object must not outlive the
        // test.
        return std::make_unique<TableFile>(PathIn(), [this](const FileProblem& p) { messages.push_back(p); });
    }

    // With a positive salt no field of any entry is zero, so a sample can't pass for a cleared
    // table. Sample(3) gives entry 1 the values 4, 5 and 0.01.
    static WinRateTable Sample(int salt) {
        WinRateTable t;
        for (int k = 1; k <= kStatEntries; ++k)
            t(k) = {k + salt, 2 * k + salt, float(k) / 100.0f};
        return t;
    }

    QTemporaryDir dir;
    // Reports of all file objects made by Open() gather here in order; tests that loop over cases
    // clear the list at the start of each round.
    std::vector<FileProblem> messages;
};

TEST_F(TableFileTest, MissingFileIsCreatedEmptyAndTheTableIsZero) {
    auto file = Open();
    // Filled beforehand, so the zeros checked below must come from the load and not from a fresh
    // table.
    WinRateTable table = Sample(1);
    file->LoadWinRates(table);
    EXPECT_TRUE(QFile::exists(PathIn()));
    // Loading creates the name but writes no table yet; the file grows to its full size at the
    // first save.
    EXPECT_EQ(QFile(PathIn()).size(), 0);
    EXPECT_EQ(EncodeWinRates(table), WinRateBytes{});
    EXPECT_FALSE(file->MemoryOnly());
    EXPECT_TRUE(messages.empty());
}

TEST_F(TableFileTest, SaveThenLoadGivesTheTableBack) {
    const WinRateTable saved = Sample(3);
    {
        // The inner scope ends this object before the next one opens the same path. If both were
        // alive, the second would find the table in use.
        auto file = Open();
        WinRateTable table;
        // A save is refused until the same object has loaded, so the load goes into a table of its
        // own that is then ignored.
        file->LoadWinRates(table);
        ASSERT_TRUE(file->SaveWinRates(saved));
    }
    // 52 entries of 12 bytes each: two 4-byte counts and a 4-byte rate.
    EXPECT_EQ(Read().size(), 624);
    auto file = Open();
    WinRateTable loaded;
    file->LoadWinRates(loaded);
    EXPECT_EQ(EncodeWinRates(loaded), EncodeWinRates(saved));
}

// A short file loads what it has; a long one keeps what lies beyond the table through a save.
TEST_F(TableFileTest, ShortAndLongFilesThroughLoadAndSave) {
    // One size below the table's 624 bytes, one equal to it and one above.
    for (const int size : {100, 624, 700}) {
        SCOPED_TRACE(size);
        messages.clear();
        const QByteArray original = Pattern(size, size);
        Write(original);
        auto file = Open();
        WinRateTable table;
        file->LoadWinRates(table);
        // The first 100 bytes exist in all three files, so one comparison serves them all. Passing
        // them through decode and encode compares table content in the same form on both sides.
        const WinRateBytes expected =
            EncodeWinRates(DecodeWinRates(reinterpret_cast<const unsigned char*>(original.constData()), 100));
        const WinRateBytes got = EncodeWinRates(table);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 100, expected.begin()));
        // 100 bytes are eight whole records (96 bytes) and the Wins of entry 9. Its Plays would
        // start at byte 100, so that field and everything after it must be zero.
        if (size == 100) {
            EXPECT_EQ(table(9).Plays, 0);
            EXPECT_EQ(table(10).Wins, 0);
        }
        // Entry 52 is the last, at bytes 612 to 623, so the change shows that the save reaches the
        // table's end, even from the 100-byte file.
        table(52).Wins = 12345;
        ASSERT_TRUE(file->SaveWinRates(table));
        const QByteArray after = Read();
        ASSERT_EQ(after.size(), std::max(size, 624));
        EXPECT_EQ(after.left(624),
                  QByteArray(reinterpret_cast<const char*>(EncodeWinRates(table).data()), 624));
        // For sizes 100 and 624 both sides are empty, which also shows that nothing was added
        // after the table.
        EXPECT_EQ(after.mid(624), original.mid(624));  // the last 76 bytes of the 700
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(TableFileTest, ClearWritesZerosAndKeepsTheTail) {
    Write(Pattern(700));
    auto file = Open();
    WinRateTable table;
    file->LoadWinRates(table);
    // No save follows: clearing has to reach the file by itself.
    file->ClearWinRates(table);
    EXPECT_EQ(EncodeWinRates(table), WinRateBytes{});
    const QByteArray after = Read();
    EXPECT_EQ(after.left(624), QByteArray(624, '\0'));
    EXPECT_EQ(after.mid(624), Pattern(700).mid(624));
}

TEST_F(TableFileTest, SecondInstanceLearnsInMemoryAndNeverOverwritesTheFirst) {
    const WinRateTable firstTable = Sample(5);
    // This object stays alive, and so keeps the table locked, until the reset near the end of the
    // test.
    auto first = Open();
    WinRateTable a;
    first->LoadWinRates(a);
    ASSERT_TRUE(first->SaveWinRates(firstTable));

    std::vector<FileProblem> secondMessages;
    TableFile second(PathIn(), [&](const FileProblem& p) { secondMessages.push_back(p); });
    WinRateTable b;
    second.LoadWinRates(b);
    EXPECT_TRUE(second.MemoryOnly());
    ASSERT_EQ(secondMessages.size(), 1);
    EXPECT_EQ(secondMessages[0].What, FileProblem::Kind::TableInUse);
    EXPECT_EQ(EncodeWinRates(b), EncodeWinRates(firstTable));  // it still bids from what was learned

    // A zeroed table differs from the first one's sample, so a write that slipped through any of
    // the next three calls would show in the file.
    b.Zero();
    EXPECT_FALSE(second.SaveWinRates(b));
    second.ClearWinRates(b);
    // An hour is far beyond the save interval, so the refusal comes from the memory-only state and
    // not from the clock.
    EXPECT_FALSE(second.SaveIfDue(b, TableFile::Clock::now() + std::chrono::hours(1)));
    EXPECT_EQ(secondMessages.size(), 1);
    EXPECT_EQ(Read(), QByteArray(reinterpret_cast<const char*>(EncodeWinRates(firstTable).data()), 624));

    // Once the first has gone, the table is free again.
    first.reset();
    TableFile third(PathIn(), {});
    WinRateTable c;
    third.LoadWinRates(c);
    EXPECT_FALSE(third.MemoryOnly());
}

TEST_F(TableFileTest, NothingIsWrittenBeforeTheTableIsLoaded) {
    Write(Pattern(30));
    auto file = Open();
    // Without a load the object has not taken over the existing content. Had this save gone
    // through, the 30 bytes would have become 624.
    EXPECT_FALSE(file->SaveWinRates(Sample(1)));
    EXPECT_EQ(Read(), Pattern(30));
}

// An older version's lock naming a dead process, an empty one left by a kill before it was
// written, and the marker of an interrupted removal: none of them is a lock any more.
TEST_F(TableFileTest, NothingAnEarlierRunLeftBlocksTheTable) {
    // The first line is a process id beyond the largest that Linux hands out, and the last is this
    // machine's own name, so the content reads as the lock of a local process that is gone.
    const QByteArray old =
        QByteArray("2147483000\ntrickmere\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    for (const QByteArray& content : {old, QByteArray()}) {
        SCOPED_TRACE(content.size());
        messages.clear();
        for (const QString& name :
             {QStringLiteral("Bidding.hst.lock"), QStringLiteral("Bidding.hst.lock.rmlock")}) {
            QFile lock(PathIn(name));
            ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        }
        auto file = Open();
        WinRateTable table;
        file->LoadWinRates(table);
        EXPECT_FALSE(file->MemoryOnly());
        EXPECT_TRUE(messages.empty());
        // Checked while the table is still held. The .lock name itself can't be checked here,
        // since the running object uses it; that waits until the loop's last object is gone.
        EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("Bidding.hst.lock.rmlock"))));
        EXPECT_TRUE(file->SaveWinRates(table));
    }
    EXPECT_FALSE(QFile::exists(PathIn(QStringLiteral("Bidding.hst.lock"))));  // gone with its run
}

TEST_F(TableFileTest, TemporariesOfAKilledSaveGoAtTheNextStart) {
    Write(Pattern(624));
    // 300 bytes, less than a full table, stand for a save that was cut off in the middle.
    for (const QString& name :
         {QStringLiteral("Bidding.hst.tmp-Ab12Cd"), QStringLiteral("Bidding.hst.tmp-000000")}) {
        QFile left(PathIn(name));
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(Pattern(300));
    }
    auto file = Open();
    WinRateTable table;
    file->LoadWinRates(table);
    // Hidden files are listed too, so a temporary can't escape the check by its name. The lock
    // belongs in the list because the file object is still alive.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("Bidding.hst"), QStringLiteral("Bidding.hst.lock")}));
}

// Two names of one table (a link beside the file) share its lock.
TEST_F(TableFileTest, ACopyThroughALinkIsASecondCopy) {
    // The link is made before its target exists; the first load then creates the table it points
    // to.
    ASSERT_TRUE(QFile::link(PathIn(), PathIn(QStringLiteral("Link.hst"))));
    auto first = Open();
    WinRateTable a;
    first->LoadWinRates(a);
    std::vector<FileProblem> secondMessages;
    TableFile second(PathIn(QStringLiteral("Link.hst")),
                     [&](const FileProblem& p) { secondMessages.push_back(p); });
    WinRateTable b;
    second.LoadWinRates(b);
    EXPECT_TRUE(second.MemoryOnly());
    ASSERT_EQ(secondMessages.size(), 1);
    EXPECT_EQ(secondMessages[0].What, FileProblem::Kind::TableInUse);
}

// Whatever stands in the table's place, the game starts at once with an empty table in memory,
// says what is there, and leaves it alone.
TEST_F(TableFileTest, APipeFolderOrDeviceInsteadOfTheTable) {
    struct Case {
        const char* what;
        QString target;  // what the table's name leads to
        bool link;
        FileType kind;
    };
    const QString fifo = PathIn(QStringLiteral("fifo"));
    // Opening a pipe for reading normally waits for a writer, so a plain open would hang the test
    // here.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = PathIn(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const Case cases[] = {
        {"pipe through a link", fifo, true, FileType::NamedPipe},
        {"folder through a link", folder, true, FileType::Folder},
        {"device through a link", QStringLiteral("/dev/null"), true, FileType::CharacterDevice},
        {"pipe", fifo, false, FileType::NamedPipe},
        {"folder", folder, false, FileType::Folder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const QString path = c.link ? PathIn() : c.target;
        // Removes the link of the previous case, not what it points to. Without this the next link
        // could not be made, as the name would be taken.
        QFile::remove(PathIn());
        if (c.link) {
            ASSERT_TRUE(QFile::link(c.target, PathIn()));
        }
        TableFile file(path, [this](const FileProblem& p) { messages.push_back(p); });
        WinRateTable table = Sample(4);
        file.LoadWinRates(table);
        EXPECT_TRUE(file.MemoryOnly());
        EXPECT_EQ(EncodeWinRates(table), WinRateBytes{});
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].What, FileProblem::Kind::TableCannotRead);
        EXPECT_EQ(messages[0].Path, QFile::encodeName(file.DisplayPath()).toStdString());
        EXPECT_EQ(messages[0].Error.What, FileError::Kind::NotRegular);
        EXPECT_EQ(messages[0].Error.Type, c.kind);
        // The refused save adds no second report; the load has already told the problem.
        EXPECT_FALSE(file.SaveWinRates(table));
        EXPECT_EQ(messages.size(), 1);
    }
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo(folder).isDir());
    struct stat st {};
    // isFile() is also false for a path that doesn't exist, so only this call proves that the pipe
    // is still there and still a pipe.
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(TableFileTest, UnwritablePlaceIsReportedOnceAndPlayGoesOnInMemory) {
    Write(Pattern(10));
    // A path below a regular file can be neither created nor locked, even by root.
    TableFile file(PathIn() + QStringLiteral("/Bidding.hst"),
                   [this](const FileProblem& p) { messages.push_back(p); });
    WinRateTable table = Sample(2);
    file.LoadWinRates(table);
    EXPECT_TRUE(file.MemoryOnly());
    EXPECT_EQ(EncodeWinRates(table), WinRateBytes{});
    EXPECT_FALSE(file.SaveWinRates(table));
    file.ClearWinRates(table);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Read(), Pattern(10));
}

// A path that is not valid text names its file all the same: the table is read and written
// there, not at a look-alike name.
TEST_F(TableFileTest, APathNamedInAnotherEncodingIsTheFileItself) {
    // The byte 0xFF occurs nowhere in valid UTF-8, so turning this path into text and back would
    // lose the name.
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "ab\xff";
    std::filesystem::create_directory(folder);
    const std::filesystem::path path = folder / "Bidding.hst";
    {
        TableFile file(path, nullptr);
        WinRateTable table;
        file.LoadWinRates(table);
        EXPECT_FALSE(file.MemoryOnly());
        table(3).Plays = 9;
        ASSERT_TRUE(file.SaveWinRates(table));
    }
    TableFile again(path, nullptr);
    WinRateTable table;
    again.LoadWinRates(table);
    EXPECT_EQ(table(3).Plays, 9);
    // The one entry is the folder made above. A path changed by conversion would have left a
    // second one beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()), {}), 1);
}

// The interval counts across runs: a run that starts 25 seconds after the last save, and is
// killed after ten, has saved on the way, so short runs do not lose everything learned.
TEST_F(TableFileTest, TheIntervalRunsFromTheLastSaveOfAnyRun) {
    {
        auto first = Open();
        WinRateTable table;
        first->LoadWinRates(table);
        table(1).Wins = 1;
        ASSERT_TRUE(first->SaveWinRates(table));
    }
    // Setting the file's modification time back stands in for the 25 seconds, so the test needn't
    // wait.
    std::filesystem::last_write_time(
        PathIn().toStdString(), std::filesystem::file_time_type::clock::now() - std::chrono::seconds(25));
    auto file = Open();
    WinRateTable table;
    file->LoadWinRates(table);
    const auto start = TableFile::Clock::now();
    table(1).Wins = 2;
    // 25 + 1 = 26 seconds since the last save is too early; 25 + 6 = 31 is enough. Counted from
    // this run's start, neither would be due.
    EXPECT_FALSE(file->SaveIfDue(table, start + std::chrono::seconds(1)));
    EXPECT_TRUE(file->SaveIfDue(table, start + std::chrono::seconds(6)));
    // Wins of entry 1 comes first in the file, lowest byte first, so a small count can be read
    // straight from byte 0.
    EXPECT_EQ(Read()[0], 2);
}

TEST_F(TableFileTest, SavesBetweenHandsOnlyOnceTheIntervalHasPassed) {
    auto file = Open();
    WinRateTable table;
    file->LoadWinRates(table);
    const auto start = TableFile::Clock::now();
    table(1).Wins = 1;
    EXPECT_FALSE(file->SaveIfDue(table, start + std::chrono::seconds(5)));
    EXPECT_EQ(Read().size(), 0);
    EXPECT_TRUE(file->SaveIfDue(table, start + std::chrono::seconds(31)));
    EXPECT_EQ(Read().size(), 624);
    table(1).Wins = 2;
    // Only 9 seconds after the save at 31, though 40 after the start: each save starts the
    // interval anew. At 62 seconds, 31 have passed and the next one is due.
    EXPECT_FALSE(file->SaveIfDue(table, start + std::chrono::seconds(40)));
    EXPECT_EQ(Read()[0], 1);
    EXPECT_TRUE(file->SaveIfDue(table, start + std::chrono::seconds(62)));
    EXPECT_EQ(Read()[0], 2);
}

#if defined(__unix__) || defined(__APPLE__)
// The disk fills up part way through writing the new table: the old file must survive whole.
TEST_F(TableFileTest, SaveThatFailsHalfWayLeavesTheOldFileIntact) {
    const QByteArray original = Pattern(700, 9);
    Write(original);
    auto file = Open();
    WinRateTable table;
    file->LoadWinRates(table);
    // The zeroed table differs from the pattern, so even a partly replaced file would be noticed.
    table.Zero();

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    rlimit small = old;
    // The new file would need 700 bytes, table and tail, so writing stops at 300. Lowering just
    // the soft limit lets the process raise it again without special rights.
    small.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The results are kept and checked after the limit and the signal handler are restored. A
    // check that failed in between could leave the test early with both still changed.
    const bool first = file->SaveWinRates(table);
    const bool second = file->SaveWinRates(table);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(messages.size(), 1);  // once while it goes on failing
    EXPECT_TRUE(file->SaveFailing());
    EXPECT_EQ(file->LossAtExit(),
              ProblemOf(FileProblem::Kind::TableLostAtExit,
                        QFile::encodeName(file->DisplayPath()).toStdString(), SystemError(EFBIG)));
    EXPECT_EQ(Read(), original);
    // The half-written temporary must be gone as well, not just the old table kept.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList({QStringLiteral("Bidding.hst"), QStringLiteral("Bidding.hst.lock")}));
    // With room again, the next save goes through.
    EXPECT_TRUE(file->SaveWinRates(table));
    EXPECT_FALSE(file->SaveFailing());
    EXPECT_EQ(Read().left(624), QByteArray(624, '\0'));

    // A save that worked and then fails again is told again.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The handler was restored above, so the signal has to be ignored again or the write would
    // kill the test program.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool third = file->SaveWinRates(table);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(third);
    // The successful save in between ended the first run of failures, so this one counts as new
    // and is reported.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].What, FileProblem::Kind::TableSaveFailed);
    EXPECT_EQ(messages[1].Error, SystemError(EFBIG));
}
#endif

}  // namespace
}  // namespace trickmere
