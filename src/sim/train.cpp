// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim train: headless training into the game's own table (or another one).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "host/shutdown_signals.h"
#include "host/table_path.h"
#include "learning/table_file.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"
#include "sim/arguments.h"
#include "sim/commands.h"
#include "sim/file_words.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace trickmere::sim {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kDefaultHands = 1000;

struct TrainArguments {
    std::int64_t Hands = kDefaultHands;
    std::optional<std::uint64_t> Seed;
    std::optional<std::filesystem::path> Table;  // as given, byte for byte
    std::optional<bool> LowestClubFirst;
};

constexpr char kUsage[] =
    "usage: trickmere-sim train [--hands N] [--seed S] [--table PATH] [--lowest-club-first 0|1]\n"
    "  --hands N               hands to play (default 1000)\n"
    "  --seed S                seed for a repeatable run (default: random)\n"
    "  --table PATH            the table to train (default: the game's own)\n"
    "  --lowest-club-first 0|1 the option of that name (default: the options dialog's)\n";

int Usage(const std::string& error) {
    std::fprintf(stderr, "trickmere-sim: %s\n%s", error.c_str(), kUsage);
    return 2;
}

std::optional<TrainArguments> Parse(int argc, char** argv, std::string& error) {
    TrainArguments args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option != "--hands" && option != "--seed" && option != "--table" &&
            option != "--lowest-club-first") {
            error =
                (option.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(option);
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";  // every option takes one
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (option == "--hands") {
            if (!ParseWhole(value, args.Hands) || args.Hands < 0) {
                error = Wrong(option, value, "not a whole number");
                return std::nullopt;
            }
        } else if (option == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseWhole(value, seed)) {
                error = Wrong(option, value, "not a whole number");
                return std::nullopt;
            }
            args.Seed = seed;
        } else if (option == "--table") {
            if (value.empty()) {
                error = "--table needs a path";
                return std::nullopt;
            }
            args.Table = std::filesystem::path(std::string(value));
        } else {
            if (value != "0" && value != "1") {
                error = Wrong(option, value, "not 0 or 1");
                return std::nullopt;
            }
            args.LowestClubFirst = value == "1";
        }
    }
    return args;
}

bool StderrIsTerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

double SecondsSince(Clock::time_point start, Clock::time_point now) {
    return std::chrono::duration<double>(now - start).count();
}

// A one-line bar on standard error, redrawn a few times a second and only on a terminal.
class ProgressBar {
  public:
    ProgressBar(std::int64_t total, Clock::time_point start)
        : total_(total), start_(start), next_(start + kRedraw), enabled_(StderrIsTerminal() && total > 0) {}

    void Update(std::int64_t done, Clock::time_point now) {
        if (!enabled_ || now < next_)
            return;
        next_ = now + kRedraw;
        constexpr int kWidth = 30;
        const int filled = int(done * kWidth / total_);
        char bar[kWidth + 1];
        for (int i = 0; i < kWidth; ++i)
            bar[i] = i < filled ? '#' : '-';
        bar[kWidth] = 0;
        const double seconds = SecondsSince(start_, now);
        std::fprintf(stderr, "\r[%s] %3d%%  %lld/%lld hands  %.0f hands/s ", bar, int(done * 100 / total_),
                     static_cast<long long>(done), static_cast<long long>(total_),
                     seconds > 0 ? double(done) / seconds : 0.0);
        std::fflush(stderr);
        drawn_ = true;
    }

    void Finish() {
        if (!drawn_)
            return;
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
    }

  private:
    // Also the delay before the first drawing: a rate over a handful of hands means nothing.
    static constexpr std::chrono::milliseconds kRedraw{100};

    std::int64_t total_;
    Clock::time_point start_;
    Clock::time_point next_;
    bool enabled_;
    bool drawn_ = false;
};

void PrintToStderr(const FileProblem& problem) {
    std::fprintf(stderr, "trickmere-sim: %s\n", EnglishText(problem).c_str());
}

}  // namespace

int RunTrain(int argc, char** argv) {
    if (argc == 1 && AsksForHelp(argv[0])) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string error;
    const std::optional<TrainArguments> args = Parse(argc, argv, error);
    if (!args)
        return Usage(error);

    // From the very start: a signal that comes while the table loads still ends the run with a save.
    const ShutdownFlag shutdown;

    // The executable's folder comes from the application object on every platform.
    int appArgc = 1;
    char appName[] = "trickmere-sim";
    char* appArgv[] = {appName, nullptr};
    QCoreApplication app(appArgc, appArgv);

    // What loading finds is told once it is known whether the table is another copy's: the
    // game's words for that ("learns for this run only") are not what training does.
    std::vector<FileProblem> found;
    bool loading = true;
    TableFile file(args->Table ? *args->Table : DefaultTableFile(), [&](const FileProblem& problem) {
        if (loading)
            found.push_back(problem);
        else
            PrintToStderr(problem);
    });
    WinRateTable table;
    file.LoadWinRates(table);
    loading = false;
    if (file.InUseElsewhere()) {
        std::fprintf(stderr,
                     "trickmere-sim: the table \"%s\" is in use by another copy of Trickmere or of "
                     "trickmere-sim; not training\n",
                     file.DisplayPath().toLocal8Bit().constData());
        return 1;
    }
    for (const FileProblem& problem : found)
        PrintToStderr(problem);
    if (file.MemoryOnly()) {
        // Learning that can never be saved would be thrown away: better not to start.
        std::fprintf(stderr, "trickmere-sim: not training, since nothing learned could be saved\n");
        return 1;
    }

    const std::uint64_t seed = args->Seed ? *args->Seed : Random::FromEntropy().Next();
    TrainingRun run(table, seed);
    if (args->LowestClubFirst)
        run.Options().LowestClubFirst = *args->LowestClubFirst;

    const Clock::time_point start = Clock::now();
    ProgressBar progress(args->Hands, start);
    const std::int64_t played = run.Play(args->Hands, [&](std::int64_t done) {
        if (done % kHandsPerClockReading == 0) {
            const Clock::time_point now = Clock::now();
            file.SaveIfDue(table, now);  // a crash loses half a minute at most
            progress.Update(done, now);
        }
        return shutdown.Requested() == 0;
    });
    const double seconds = SecondsSince(start, Clock::now());
    progress.Finish();

    const bool saved = file.SaveWinRates(table);
    std::printf("%lld hands, %.3f s, %.0f hands/s, table %s\n", static_cast<long long>(played), seconds,
                seconds > 0 ? double(played) / seconds : 0.0, file.DisplayPath().toLocal8Bit().constData());
    std::fflush(stdout);
    if (!saved) {
        // Told again even when an earlier save already failed: this one was the last chance.
        PrintToStderr(file.LossAtExit());
        return 1;
    }
    if (const int signalNumber = shutdown.Requested())
        return 128 + signalNumber;
    return 0;
}

}  // namespace trickmere::sim
