// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/ai_analyzer.h"

#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "board/analyzer/analyzer_colours.h"
#include "board/analyzer/stats_grid.h"
#include "board/analyzer/win_rate_graph.h"
#include "board/widgets/twips.h"
#include "board/words/words.h"
#include "core/cards.h"

namespace trickmere {

namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kTotalsRow = 14;
constexpr int kTotalRow = 15;

// Places in twips from the top left of the client area.
constexpr int kClientWidth = 7335;
constexpr int kClientHeight = 4095;
constexpr TwipsRect kGridPlace{105, 105, 3525, 3450};
constexpr TwipsRect kGraphPlace{3735, 120, 3525, 3855};
constexpr TwipsRect kClearPlace{120, 3600, 3495, 375};

// The largest and smallest grid font tried: the largest at which all of the grid fits its place
// is taken, so that nothing needs scrolling.
constexpr int kLargestGridFont = 12;
constexpr int kSmallestGridFont = 7;
constexpr int kButtonFontPixels = 11;

// Suit i (1..4) in the table's order: "Spades" ...
QString SuitName(int i) {
    return Words::SuitName(Suit(i - 1));
}

// Rank j (1..13): "Ace" ...
QString RankName(int j) {
    return Words::RankName(j);
}

}  // namespace

AIAnalyzer::AIAnalyzer(WinRateTable& table, std::function<void()> clearAll, QWidget* parent)
    : QDialog(parent), table_(table), clearAll_(std::move(clearAll)), deck_(ChosenDeckColours()) {
    setObjectName(QStringLiteral("frmAIAnalyzer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Trickmere Analyzer"));
    // A tool window stays off the task bar; the close box is its only button. It opens at its
    // own size and may be made larger (or smaller), its contents growing with it.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(TwipsSize(kClientWidth, kClientHeight));
    setMinimumSize(TwipsSize(kClientWidth, kClientHeight) / 2);
    QFont font = this->font();
    font.setPixelSize(kButtonFontPixels);
    setFont(font);

    grid_ = new StatsGrid(1, 1, this);
    grid_->setObjectName(QStringLiteral("flexAIAnalyzer"));
    grid_->setGeometry(kGridPlace.ToPixels());

    graph_ = new WinRateGraph(this);
    graph_->setGeometry(kGraphPlace.ToPixels());

    clearButton_ = new QPushButton(tr("Clear ALL Artificial Intelligence"), this);
    clearButton_->setObjectName(QStringLiteral("cmdClearAI"));
    clearButton_->setGeometry(kClearPlace.ToPixels());
    clearButton_->setDefault(true);
    connect(clearButton_, &QPushButton::clicked, this, &AIAnalyzer::cmdClearAI_Click);

    BuildGrid();
    ShowStats();
    DrawGraph();
}

void AIAnalyzer::BuildGrid() {
    QString format;
    for (int i = 1; i <= kSuits; ++i)
        format += QLatin1Char('|') + SuitName(i);
    //: The analyzer grid's first column heading; the ';' before it is markup, keep it.
    format += tr(";Card");
    for (int j = 1; j <= kRanks; ++j)
        format += QLatin1Char('|') + RankName(j);
    //: The analyzer grid's last two row headings, after '|' each (markup, keep them).
    format += tr("|Totals|Total");

    QFont font = grid_->font();
    const int largest = int(std::lround(kLargestGridFont * scale_));
    const int smallest = std::max(1, int(std::lround(kSmallestGridFont * scale_)));
    for (int pixels = largest; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        grid_->setFont(font);
        grid_->SetFormatString(format);
        // Equal suit columns, as wide as the "Diamonds" heading and wide enough for 100.000%.
        const int suitWidth = std::max(grid_->ColWidth(kSuits), grid_->CellWidthFor(format_.Percent(1.0f)));
        for (int i = 1; i <= kSuits; ++i)
            grid_->SetColWidth(i, suitWidth);
        const QSize content = grid_->ContentSize();
        if (content.width() <= grid_->width() && content.height() <= grid_->height())
            break;
    }
    // The rows share the grid's height rather than leave a strip of it empty.
    grid_->SetMinRowHeight(grid_->height() / grid_->Rows());

    PaintLegend();
    grid_->SetColAlignment(0, Qt::AlignCenter);
    for (int j = 1; j <= kRanks; ++j)
        grid_->SetCellBackColor(j, 0, RankGrey(j));

    grid_->SetMergeCells(StatsGrid::MergeMode::RestrictRows);
    grid_->SetMergeRow(kTotalRow, true);
    grid_->SetCellAlignment(kTotalRow, 1, Qt::AlignCenter);
}

void AIAnalyzer::PaintLegend() {
    for (int i = 1; i <= kSuits; ++i)
        grid_->SetCellBackColor(0, i, SuitColour(i, deck_));
    graph_->SetDeckColours(deck_);
}

void AIAnalyzer::SetDeckColours(DeckColours deck) {
    if (deck == deck_)
        return;
    deck_ = deck;
    PaintLegend();
    grid_->update();
}

void AIAnalyzer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize natural = TwipsSize(kClientWidth, kClientHeight);
    const qreal scale = std::min(qreal(width()) / natural.width(), qreal(height()) / natural.height());
    if (scale <= 0)
        return;
    // The contents in the middle of the window, drawn scale times their own size.
    const QPoint offset((width() - int(std::lround(natural.width() * scale))) / 2,
                        (height() - int(std::lround(natural.height() * scale))) / 2);
    grid_->setGeometry(kGridPlace.ToPixels(scale).translated(offset));
    graph_->setGeometry(kGraphPlace.ToPixels(scale).translated(offset));
    graph_->SetScale(scale);
    clearButton_->setGeometry(kClearPlace.ToPixels(scale).translated(offset));
    if (scale == scale_)
        return;
    scale_ = scale;
    QFont font = this->font();
    font.setPixelSize(int(std::lround(kButtonFontPixels * scale)));
    setFont(font);
    BuildGrid();
    grid_->DeferFill([this] { FillGrid(); });
}

void AIAnalyzer::ShowStats() {
    // The count at once, the grid's texts when it is next read or painted: from the rates as
    // they are now, so that the grid still shows this hand however the table goes on.
    float rounds = 0;
    for (int k = 1; k <= kSuits * kRanks; ++k) {
        const CardStat& stat = table_(k);
        rounds = float(double(rounds) + double(stat.Plays));
        shownRates_[std::size_t(k - 1)] = stat.Rate;
    }
    roundsAnalyzed_ = rounds / 52.0f;
    grid_->DeferFill([this] { FillGrid(); });
}

void AIAnalyzer::FillGrid() {
    float total = 0;
    for (int i = 1; i <= kSuits; ++i) {
        float suitSum = 0;
        for (int j = 1; j <= kRanks; ++j) {
            const float rate = shownRates_[std::size_t((i - 1) * kRanks + j - 1)];
            NumberText text;
            format_.AppendPercent(rate, text);
            grid_->SetTextMatrix(j, i, text.View());
            suitSum += rate;
        }
        NumberText text;
        format_.AppendFiveDecimals(suitSum, text);
        grid_->SetTextMatrix(kTotalsRow, i, text.View());
        total += suitSum;
    }
    const QString totalText = tr("Tricks Accounted For: ") + format_.FiveDecimals(total);
    for (int i = 1; i <= kSuits; ++i)
        grid_->SetTextMatrix(kTotalRow, i, totalText);
}

void AIAnalyzer::DrawGraph() {
    graph_->Draw(table_, roundsAnalyzed_);
}

void AIAnalyzer::cmdClearAI_Click() {
    auto* question = new QMessageBox(QMessageBox::Critical, tr("Clear ALL Artificial Intelligence?"),
                                     tr("Are you sure?"), QMessageBox::Yes | QMessageBox::No, this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::ApplicationModal);
    // A slip of the Enter key must not wipe what took hours of training to learn.
    question->setDefaultButton(QMessageBox::No);
    connect(question, &QMessageBox::finished, this, [this, question] {
        if (question->clickedButton() != question->button(QMessageBox::Yes))
            return;
        if (clearAll_) {
            clearAll_();
        } else {
            table_ = WinRateTable{};
        }
        ShowStats();
        DrawGraph();
    });
    question->show();
}

}  // namespace trickmere
