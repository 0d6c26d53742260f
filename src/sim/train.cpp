// SPDX-License-Identifier: GPL-3.0-or-later
// trickmere-sim train: headless training into the game's own table (or another one).

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "host/shutdown_signals.h"
#include "host/table_path.h"
#include "learning/table_file.h"
#include "learning/training.h"
#include "learning/win_rate_table.h"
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
    std::optional<QString> Table;
    std::optional<bool> LowestClubFirst;
};

int Usage() {
    std::fprintf(
        stderr,
        "usage: trickmere-sim train [--hands N] [--seed S] [--table PATH] [--lowest-club-first 0|1]\n"
        "  --hands N               hands to play (default %lld)\n"
        "  --seed S                seed for a repeatable run (default: random)\n"
        "  --table PATH            the table to train (default: the game's own)\n"
        "  --lowest-club-first 0|1 the option of that name (default: the options dialog's)\n",
        static_cast<long long>(kDefaultHands));
    return 2;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& out) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<TrainArguments> Parse(int argc, char** argv) {
    TrainArguments args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;  // every option takes a value
        const std::string_view value = argv[++i];
        if (option == "--hands") {
            if (!ParseWhole(value, args.Hands) || args.Hands < 0)
                return std::nullopt;
        } else if (option == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseWhole(value, seed))
                return std::nullopt;
            args.Seed = seed;
        } else if (option == "--table") {
            if (value.empty())
                return std::nullopt;
            args.Table = QString::fromLocal8Bit(value.data(), qsizetype(value.size()));
        } else if (option == "--lowest-club-first") {
            if (value != "0" && value != "1")
                return std::nullopt;
            args.LowestClubFirst = value == "1";
        } else {
            return std::nullopt;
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
    const std::optional<TrainArguments> args = Parse(argc, argv);
    if (!args)
        return Usage();

    // From the very start: a signal that comes while the table loads still ends the run with a save.
    const ShutdownFlag shutdown;

    // The executable's folder comes from the application object on every platform.
    int appArgc = 1;
    char appName[] = "trickmere-sim";
    char* appArgv[] = {appName, nullptr};
    QCoreApplication app(appArgc, appArgv);

    TableFile file(args->Table ? *args->Table : DefaultTablePath(), PrintToStderr);
    WinRateTable table;
    file.LoadWinRates(table);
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
