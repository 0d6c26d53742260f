// SPDX-License-Identifier: GPL-3.0-or-later
// Training on the real board window: four computer seats play hand after hand with the window
// shown, the log written and the window's events handled between slices of hands, with the
// analyzer hidden or beside the board and every observer the game attaches. The table's file is
// kept as the game keeps it, checked for its autosave after every hand. Reports hands per second and, for the long run, the resident
// memory along the way, which must level off once the log has reached its cap.
//
//   trickmere_board_bench [--benchmark_filter=...]         the two rates
//   trickmere_board_bench --rss HANDS                       resident memory over a long run

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/analyzer/ai_analyzer.h"
#include "board/table/board_window.h"
#include "board/dialogs/options_dialog.h"
#include "core/game_observer.h"
#include "core/random.h"
#include "host/ui_language.h"
#include "learning/table_file.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"

namespace {

using namespace trickmere;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// What a training run gave: its hands, and the seconds from the click that started it to the
// end of its last hand. The simulator's rate counts its hands loop alone, not its start or its
// last save; the board's counts the training alike, not the window's build before it or
// "End Game" after it (a fixed cost of about 0.1 s that would otherwise weigh on the rate
// the fewer hands a run plays).
struct TrainingRun {
    std::int64_t Hands = 0;
    double Seconds = 0;
};

// One training game on a shown board, started as the user starts it (Start Game, the options
// dialog with training ticked) and played by the board's own slices of hands on the event loop,
// with every observer the game attaches (the statistics, the hand records, the table's
// autosave), until afterHand returns false; then "End Game".
template <typename AfterHand>
TrainingRun Train(bool showStatistics, AfterHand afterHand) {
    using Clock = std::chrono::steady_clock;
    QTemporaryDir dir;
    WinRateTable table;
    TableFile file(dir.filePath("Bidding.hst"), [](const FileProblem&) {});
    file.LoadWinRates(table);
    const std::filesystem::path folder = QFile::encodeName(dir.path()).toStdString();
    StatisticsFile statisticsFile(folder / kStatisticsFileName, true, {});
    StatisticsKeeper statistics(statisticsFile, SecondsNow);
    HandRecorder recorder(table, HandsFolder(folder / HandsFolder::kFolderName), SecondsNow, {});
    GameBoard board(table, Random(1));
    board.SetRecords(&statistics, &recorder);
    board.show();
    QApplication::processEvents();

    // What main attaches: the table saved now and then between hands.
    struct Observer final : GameObserver {
        TableFile& file;
        WinRateTable& table;
        AfterHand& afterHand;
        std::int64_t hands = 0;
        bool stop = false;
        Clock::time_point stopped;
        Observer(TableFile& f, WinRateTable& t, AfterHand& a) : file(f), table(t), afterHand(a) {}
        unsigned Followed() const override { return kHandCompleted; }
        bool HandCompleted(const Game&) override {
            file.SaveIfDue(table);
            if (!stop && !afterHand(++hands)) {
                stop = true;
                stopped = Clock::now();
            }
            return true;
        }
    } observer(file, table, afterHand);
    board.SetGameObserver(&observer);

    board.findChild<QPushButton*>("cmdStartGame")->click();
    while (!board.OpenDialog())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto* options = qobject_cast<OptionsDialog*>(board.OpenDialog());
    options->findChild<QCheckBox*>("chkBuildAI")->setChecked(true);
    options->findChild<QCheckBox*>("chkShowStats")->setChecked(showStatistics);
    const Clock::time_point started = Clock::now();
    options->findChild<QPushButton*>("cmdStart")->click();
    while (!observer.stop)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    board.findChild<QPushButton*>("cmdStartGame")->click();
    while (!board.OpenDialog())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (auto* box = qobject_cast<QMessageBox*>(board.OpenDialog()))
        box->button(QMessageBox::Yes)->click();
    if (AIAnalyzer* analyzer = board.findChild<AIAnalyzer*>())
        analyzer->close();
    return {observer.hands, std::chrono::duration<double>(observer.stopped - started).count()};
}

// The hands of one measurement: TRICKMERE_BENCH_HANDS, 100000 by default.
std::int64_t HandsToMeasure() {
    const char* hands = std::getenv("TRICKMERE_BENCH_HANDS");
    const long long n = hands ? std::strtoll(hands, nullptr, 10) : 0;
    return n > 0 ? n : 100000;
}

void BoardTraining(benchmark::State& state, bool showStatistics) {
    const std::int64_t hands = HandsToMeasure();
    std::int64_t played = 0;
    double seconds = 0;
    for (auto _ : state) {
        const TrainingRun run = Train(showStatistics, [&](std::int64_t done) { return done < hands; });
        played += run.Hands;
        seconds += run.Seconds;
        state.SetIterationTime(run.Seconds);
    }
    state.counters["hands/s"] = benchmark::Counter(seconds > 0 ? double(played) / seconds : 0.0);
}

void BM_BoardTrainingAnalyzerHidden(benchmark::State& state) {
    BoardTraining(state, false);
}
void BM_BoardTrainingAnalyzerVisible(benchmark::State& state) {
    BoardTraining(state, true);
}
BENCHMARK(BM_BoardTrainingAnalyzerHidden)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_BoardTrainingAnalyzerVisible)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// What the game's start spends on its language: the game's translation and Qt's own, found and
// installed (German), or looked for and not found (a language the game does not have).
void BM_InstallTranslations(benchmark::State& state) {
    const QLocale locale(state.range(0) ? QStringLiteral("de") : QStringLiteral("fr"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            InstallTranslations(*QCoreApplication::instance(), locale, {QStringLiteral(TRICKMERE_QM_DIR)}));
        state.PauseTiming();
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallTranslations)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Prints the resident memory ten times along a long run.
int ResidentMemoryRun(std::int64_t hands) {
    const std::int64_t step = std::max<std::int64_t>(1, hands / 10);
    std::printf("resident memory before the board: %ld kB\n", ResidentKb());
    const double seconds = Train(false, [&](std::int64_t done) {
                               if (done % step == 0)
                                   std::printf("after %lld hands: %ld kB\n", static_cast<long long>(done), ResidentKb());
                               return done < hands;
                           }).Seconds;
    std::printf("%lld hands in %.1f s, %.0f hands/s\n", static_cast<long long>(hands), seconds,
                double(hands) / seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--rss") == 0)
        return ResidentMemoryRun(std::strtoll(argv[2], nullptr, 10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
