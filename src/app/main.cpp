// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the board window is the start-up window. The learned table is read before the board
// opens, saved now and then between hands, and saved again whenever the program ends: by the
// window's close box at any moment, by a termination signal, by the window being destroyed
// from outside, or by the window system's connection breaking. A save that fails as the
// program ends is told and makes the exit status 1.
//
// An interactive game in play is kept beside the table at every wait for the user and again
// as the program ends, and the next start plays it on from where it waited. Only the copy
// that holds the table keeps a game: a second copy neither resumes nor writes one.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "board/dialogs/exit_message.h"
#include "board/table/board_window.h"
#include "board/table/window_place.h"
#include "board/words/words.h"
#include "control/resume_policy.h"
#include "core/game_observer.h"
#include "core/random.h"
#include "host/font_config_ahead.h"
#include "host/last_chance_save.h"
#include "host/session_bus.h"
#include "host/shutdown_signals.h"
#include "host/signalled_end.h"
#include "host/table_path.h"
#include "host/ui_language.h"
#include "host/window_destroyed_watch.h"
#include "learning/table_file.h"
#include "learning/win_rate_table.h"
#include "records/hand_recorder.h"
#include "records/statistics_file.h"
#include "records/statistics_keeper.h"
#include "savegame/kept_files.h"
#include "savegame/save_file.h"

namespace {

// A problem with the table's file is told without stopping the game: the box does not wait.
void ReportInBox(const QString& message) {
    std::fprintf(stderr, "trickmere: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Trickmere"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void PrintLoss(const QString& message) {
    std::fprintf(stderr, "trickmere: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Saves what was learned now and then, between hands.
class AutosaveAfterHands final : public trickmere::GameObserver {
  public:
    explicit AutosaveAfterHands(trickmere::KeptFiles& files) : files_(files) {}
    unsigned Followed() const override { return kHandCompleted; }
    bool HandCompleted(const trickmere::Game&) override {
        files_.HandPlayed();
        return true;
    }

  private:
    trickmere::KeptFiles& files_;
};

}  // namespace

int main(int argc, char** argv) {
    // Read while the application connects to the window system, not when the board first
    // measures a text.
    trickmere::FontConfigAhead fontConfig;
    QApplication app(argc, argv);
    // Made while the table loads and the window is built, not in the middle of building it.
    trickmere::ConnectSessionBusAhead();
    fontConfig.Wait();
    QApplication::setApplicationName(QStringLiteral("Trickmere"));
    // Wayland desktops find the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.trickmere.Trickmere"));
    // Before any window or message is made: they read their texts in the user's language.
    trickmere::InstallTranslations(app);
    // From the very start: a signal that comes while the table loads waits in its pipe until the
    // board is there to close.
    trickmere::ShutdownSignals shutdownSignals;

    trickmere::WinRateTable table;
    // Once the program is ending, a failed save is told by the exit's own message, not by a
    // second box beside it.
    bool ending = false;
    trickmere::TableFile file(trickmere::DefaultTableFile(),
                              [&ending](const trickmere::FileProblem& problem) {
                                  if (!ending)
                                      ReportInBox(trickmere::Words::FileProblemText(problem));
                              });
    file.LoadWinRates(table);

    // No screen is left to show a box on. The game before the table: a table ahead of the kept
    // game is taken for learning it never saw, while a table behind it is simply caught up.
    const trickmere::GameKeeper* keeper = nullptr;
    trickmere::KeptFiles* keptFiles = nullptr;
    const trickmere::LastChanceSave lastChance([&] {
        ending = true;
        if (keeper)
            keeper->WriteAgain();
        if (keptFiles && !keptFiles->AtExit())
            PrintLoss(trickmere::Words::FileProblemText(keptFiles->LossAtExit()));
    });

    // The statistics and the hands' records live beside the table, and only the copy that
    // holds the table's lock writes them.
    const std::filesystem::path dataFolder = std::filesystem::absolute(file.NativePath()).parent_path();
    const bool keepsFiles = !file.MemoryOnly();
    const auto report = [](const trickmere::FileProblem& problem) {
        ReportInBox(trickmere::Words::FileProblemText(problem));
    };
    trickmere::StatisticsFile statisticsFile(dataFolder / trickmere::kStatisticsFileName, keepsFiles, report);
    trickmere::StatisticsKeeper statistics(statisticsFile, trickmere::SecondsNow);
    std::optional<trickmere::HandsFolder> hands;
    if (keepsFiles)
        hands.emplace(dataFolder / trickmere::HandsFolder::kFolderName);
    trickmere::HandRecorder recorder(table, hands, trickmere::SecondsNow, report);

    // The game kept by the last run, if this copy may keep one.
    std::optional<trickmere::GameSaveFile> saveFile;
    std::optional<trickmere::SavedGame> resumed;
    if (keepsFiles) {
        // Once the program is ending, a failed save is told by the exit's own message.
        saveFile.emplace(dataFolder / trickmere::kSaveFileName,
                         [&ending](const trickmere::FileProblem& problem) {
                             if (!ending)
                                 ReportInBox(trickmere::Words::FileProblemText(problem));
                         });
        trickmere::ResumeChoice choice = trickmere::ChooseResume(saveFile->Load(), table);
        if (choice.Damaged)
            saveFile->SetAside(trickmere::ContentProblem::Damaged);
        resumed = std::move(choice.Game);
    }

    // The table is written with the kept game, never ahead of it.
    trickmere::KeptFiles kept(file, table, saveFile ? &*saveFile : nullptr);
    keptFiles = &kept;
    trickmere::GameBoard board(table, trickmere::Random::FromEntropy());
    keeper = &board.Keeper();
    board.Keeper().SetWriter([&kept](const trickmere::SavedGame* saved) { kept.Write(saved); });
    board.SetClearTableHandler([&] { file.ClearWinRates(table); });
    board.SetTableLocation(file.DisplayPath());
    // The records follow every step first, then the table's autosave.
    board.SetRecords(&statistics, &recorder);
    AutosaveAfterHands autosave(kept);
    board.SetGameObserver(&autosave);
    trickmere::SignalledEnd signalledEnd([&board] { board.close(); },
                                         [](int status) { QCoreApplication::exit(status); });
    board.SetCloseHandler([&] {
        ending = true;
        board.Keeper().WriteAgain();
        if (!kept.AtExit()) {
            // The program ends once the user has read what was lost, or at once when a signal
            // ended it (nobody is there to read it).
            const QString loss = trickmere::Words::FileProblemText(kept.LossAtExit());
            signalledEnd.TellLoss([&] { PrintLoss(loss); },
                                  [&] {
                                      board.StayShownWhileClosing();
                                      trickmere::WaitOnLossAtExit(&board, loss,
                                                                  [] { QCoreApplication::exit(1); });
                                  });
            if (signalledEnd.Signalled())
                QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });

    QObject::connect(&shutdownSignals, &trickmere::ShutdownSignals::shutdownRequested, &board,
                     [&signalledEnd](int signalNumber) { signalledEnd.Signal(signalNumber); });

    if (const QScreen* screen = board.screen())
        board.move(screen->availableGeometry().center() - board.rect().center());
    // Where the user last left the window, if a screen still has that place.
    trickmere::KeepWindowPlace(board);
    board.show();

    trickmere::WindowDestroyedWatch destroyedWatch(board.winId());
    QObject::connect(&destroyedWatch, &trickmere::WindowDestroyedWatch::destroyedFromOutside, &board,
                     [&board] { board.close(); });
    // Played from the event loop, as a game started with the button is.
    if (resumed)
        QTimer::singleShot(0, &board, [&board, &resumed] { board.ResumeGame(*resumed); });
    return app.exec();
}
