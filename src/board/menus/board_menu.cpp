// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/menus/board_menu.h"

#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStringList>

#include "board/dialogs/help_pages.h"
#include "board/dialogs/help_window.h"
#include "board/table/board_controls.h"
#include "board/table/table_frame.h"

namespace trickmere {

namespace {

// The names under which choices are stored; under a changed name an earlier choice is no longer
// found and the default applies.
constexpr char kShowLegalCardsKey[] = "View/ShowLegalCards";
constexpr char kCardSpeedKey[] = "View/CardSpeed";
constexpr char kComputerPlayersKey[] = "Game/ComputerPlayers";

// The user's own choices of the view, in ~/.config/Trickmere/Trickmere.conf. The game's options
// are not among them: those are asked for afresh every game.
QSettings ViewSettings() {
    // Each call makes a short-lived object, and its destruction writes out whatever was set
    // through it.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trickmere"),
                     QStringLiteral("Trickmere"));
}

// "F2, Ctrl+N": every key of the action, as the menu writes one.
QString ShortcutsText(const QAction& action) {
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

}  // namespace

// The window is the QObject parent and deletes the menu with itself. The controls are held by
// reference, so they must live as long as the menu. Sync comes last because it touches actions
// from several of the menus built here.
BoardMenu::BoardMenu(QMainWindow& window, BoardControls& controls)
    : QObject(&window), window_(window), c_(controls) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName("menuBar");

    QMenu* game = bar->addMenu(tr("&Game"));
    startGame = game->addAction(tr("&Start Game"));
    startGame->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // A menu shows an item's first shortcut only, unless its text carries the keys after a tab.
    startGame->setText(startGame->text() + u'\t' + ShortcutsText(*startGame));
    endGame = game->addAction(tr("&End Game"));
    endGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    undo = game->addAction(tr("&Undo"));
    undo->setObjectName("mnuUndo");
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    hint = game->addAction(tr("H&int"));
    hint->setObjectName("mnuHint");
    hint->setShortcut(QKeySequence(Qt::Key_H));
    hint->setEnabled(false);
    viewAI = game->addAction(tr("&View AI"));
    game->addSeparator();
    // Chosen between games; a game in play keeps the players it was started with.
    QMenu* players = game->addMenu(tr("&Computer Players"));
    players->setObjectName("menuComputerPlayers");
    // The group is exclusive: checking one level unchecks the other.
    auto* levels = new QActionGroup(this);
    learnerPlayers = players->addAction(tr("&Learner"));
    expertPlayers = players->addAction(tr("&Expert"));
    for (QAction* level : {learnerPlayers, expertPlayers}) {
        level->setCheckable(true);
        levels->addAction(level);
    }
    // Any saved text that LevelNamed does not turn into Expert leaves Learner checked.
    const QString saved = ViewSettings().value(kComputerPlayersKey).toString();
    (LevelNamed(saved.toStdString()) == ComputerLevel::Expert ? expertPlayers : learnerPlayers)
        ->setChecked(true);
    // triggered comes from the user's choice and not from setChecked, so restoring the saved level
    // does not write it back. The check mark has already moved by then, so ComputerPlayers() gives
    // the new level.
    connect(levels, &QActionGroup::triggered, this, [this] {
        ViewSettings().setValue(kComputerPlayersKey, QString::fromUtf8(LevelName(ComputerPlayers()).data()));
    });
    game->addSeparator();
    // What the program keeps of the games played (RecordsMenu enables and answers them).
    statistics = game->addAction(tr("S&tatistics"));
    saveHandAs = game->addAction(tr("Save &Hand As..."));
    reviewLastHand = game->addAction(tr("&Review Last Hand"));
    reviewLastHand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    game->addSeparator();
    quit = game->addAction(tr("&Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // These connect signal to signal: the menu passes the choice on and changes nothing itself.
    connect(startGame, &QAction::triggered, this, &BoardMenu::StartGameChosen);
    connect(endGame, &QAction::triggered, this, &BoardMenu::EndGameChosen);
    connect(viewAI, &QAction::triggered, this, &BoardMenu::ViewAIChosen);
    connect(quit, &QAction::triggered, this, &BoardMenu::QuitChosen);
    connect(undo, &QAction::triggered, this, &BoardMenu::UndoChosen);
    connect(hint, &QAction::triggered, this, &BoardMenu::HintChosen);

    QMenu* view = bar->addMenu(tr("&View"));
    showLegalCards = view->addAction(tr("Show &Legal Cards"));
    showLegalCards->setCheckable(true);
    // On until the user has chosen otherwise. It is set before the connection below because
    // toggled, unlike triggered, also fires on setChecked and would save and announce the value at
    // startup.
    showLegalCards->setChecked(ViewSettings().value(kShowLegalCardsKey, true).toBool());
    connect(showLegalCards, &QAction::toggled, this, [this](bool show) {
        ViewSettings().setValue(kShowLegalCardsKey, show);
        emit ShowLegalCardsChanged(show);
    });
    fourColourDeck = view->addAction(tr("&Four-Colour Deck"));
    fourColourDeck->setObjectName("mnuFourColourDeck");
    fourColourDeck->setCheckable(true);
    fourColourDeck->setChecked(ChosenDeckColours() == DeckColours::Four);
    // The table is told directly, since the toggled handler is not connected yet and would miss
    // the initial state.
    c_.SetDeckColours(ChosenDeckColours());
    connect(fourColourDeck, &QAction::toggled, this, [this](bool four) {
        const DeckColours deck = four ? DeckColours::Four : DeckColours::Two;
        // The choice is recorded and the table updated before the signal goes out, so a listener
        // that asks for ChosenDeckColours() gets the new deck.
        ChooseDeckColours(deck);
        c_.SetDeckColours(deck);
        emit DeckColoursChanged(deck);
    });
    // How fast the computer's cards come: at once (as they always have), or one after the other.
    QMenu* speed = view->addMenu(tr("Card &Speed"));
    speed->setObjectName("menuCardSpeed");
    auto* speeds = new QActionGroup(this);
    const int savedSpeed = ViewSettings().value(kCardSpeedKey, 0).toInt();
    // The delay in milliseconds travels as the item's data, which both the saving below and
    // CardSpeedMs read back. Another speed needs just another pair here.
    for (const auto& [text, ms] : {std::pair{tr("&Instant"), 0}, {tr("&Normal"), 400}, {tr("S&low"), 800}}) {
        QAction* item = speed->addAction(text);
        item->setCheckable(true);
        item->setData(ms);
        item->setChecked(ms == savedSpeed);
        speeds->addAction(item);
        cardSpeeds.push_back(item);
    }
    // A saved value that matches no item, such as 500, would leave the group with nothing checked;
    // Instant takes its place.
    if (!speeds->checkedAction())
        cardSpeeds.front()->setChecked(true);
    connect(speeds, &QActionGroup::triggered, this,
            [](QAction* item) { ViewSettings().setValue(kCardSpeedKey, item->data().toInt()); });
    view->addSeparator();
    zoomIn = view->addAction(tr("Zoom &In"));
    // Ctrl+= is there for keyboards on which plus needs Shift.
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOut = view->addAction(tr("Zoom &Out"));
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize = view->addAction(tr("&Actual Size"));
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomIn, &QAction::triggered, this, [this] { Zoom(&TableFrame::ZoomInFrom); });
    connect(zoomOut, &QAction::triggered, this, [this] { Zoom(&TableFrame::ZoomOutFrom); });
    // Zoom takes a plain function pointer, so this lambda may not capture anything. It ignores the
    // current scale and answers 1.
    connect(actualSize, &QAction::triggered, this, [this] { Zoom([](qreal) { return qreal(1); }); });

    QMenu* help = bar->addMenu(tr("&Help"));
    howToPlay = help->addAction(tr("&How to Play"));
    howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    keys = help->addAction(tr("&Keys"));
    help->addSeparator();
    about = help->addAction(tr("&About Trickmere"));
    connect(howToPlay, &QAction::triggered, this, [this] { ShowHelp(kHowToPlayPage); });
    connect(keys, &QAction::triggered, this, [this] { ShowHelp(kKeysPage); });
    connect(about, &QAction::triggered, this, [this] { ShowHelp(kAboutPage); });

    // The shortcuts work in the window, with the menu closed.
    for (QAction* action :
         {startGame, endGame, undo, hint, viewAI, statistics, saveHandAs, reviewLastHand, quit, showLegalCards,
          fourColourDeck, zoomIn, zoomOut, actualSize, howToPlay, keys, about})
        window.addAction(action);
    // What is not a move at the table answers from every window of the game: the bid box, the
    // review, the help and the analyzer do not hide Quit, the last hand or the help.
    for (QAction* action : {reviewLastHand, quit, howToPlay})
        action->setShortcutContext(Qt::ApplicationShortcut);

    // The buttons lead and the menu follows: each change of their enabled state arrives in
    // eventFilter and runs Sync.
    c_.cmdStartGame->installEventFilter(this);
    c_.cmdViewAI->installEventFilter(this);
    Sync();
}

bool BoardMenu::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends EnabledChange after the state has changed, so Sync already reads the new value. The
    // event is only watched and still reaches the button.
    if (event->type() == QEvent::EnabledChange)
        Sync();
    return QObject::eventFilter(watched, event);
}

void BoardMenu::Sync() {
    const QPushButton* start = c_.cmdStartGame;
    // Without a callback no game counts as running. The one button both starts and ends a game, so
    // its enabled state goes to just one of the two items: enabled during a game, it gives Start
    // Game off and End Game on.
    const bool startsGame = !running_ || !running_();
    startGame->setEnabled(start->isEnabled() && startsGame);
    endGame->setEnabled(start->isEnabled() && !startsGame);
    // The levels depend on the game alone, not on whether the button is enabled.
    learnerPlayers->setEnabled(startsGame);
    expertPlayers->setEnabled(startsGame);
    viewAI->setEnabled(c_.cmdViewAI->isEnabled());
}

// step receives the current scale and returns the wanted one. Nothing happens while the window's
// central widget is not a TableFrame.
void BoardMenu::Zoom(qreal (*step)(qreal)) {
    if (auto* frame = qobject_cast<TableFrame*>(window_.centralWidget()))
        frame->ZoomTo(step(frame->Scale()));
}

ComputerLevel BoardMenu::ComputerPlayers() const {
    // Answers from the check mark, not the settings, so it holds even if the choice could not be
    // saved.
    return expertPlayers->isChecked() ? ComputerLevel::Expert : ComputerLevel::Learner;
}

int BoardMenu::CardSpeedMs() const {
    for (const QAction* item : cardSpeeds)
        if (item->isChecked())
            return item->data().toInt();
    return 0;
}

bool BoardMenu::ShowsLegalCards() const {
    return showLegalCards->isChecked();
}

// Null while no help window exists: help_ is a QPointer and clears itself when the window is
// destroyed.
HelpWindow* BoardMenu::Help() const {
    return help_;
}

void BoardMenu::ShowHelp(int page) {
    if (!help_) {
        // Closing the window destroys it and empties help_, so the next request builds a new one.
        // The main window as parent removes one still open at exit.
        help_ = new HelpWindow(&window_);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Built afresh on every request, whichever page is wanted, because the user can turn to About
    // from there. It is empty if no builder was set.
    help_->SetAboutPage(aboutPage_ ? aboutPage_() : QString());
    help_->ShowPage(page);
}

}  // namespace trickmere
