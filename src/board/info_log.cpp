/*
 * Wraps a growing run of text lazily: appending only extends the string and arms a one-shot timer,
 * and CatchUp does the wrapping once per screen frame, or sooner when someone asks for a line. The
 * breaks are kept as offsets into that one string, so a wrapped line is the text between two
 * neighbouring offsets. New text is wrapped from the start of the last line, while a resize or
 * font change rebuilds every break. Painting then fetches just the lines in view.
 */
#include "board/info_log.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace trickmere {

namespace {
constexpr int kMargin = 3;
const QString kSeparator = QStringLiteral(", ");
// Arbitrary text would otherwise grow the table of measured words without end.
constexpr std::size_t kMaxMeasuredWords = 4096;
}  // namespace

InfoLog::InfoLog(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Even an empty log has one line, starting at 0.
    lineStarts_.push_back(0);
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, &InfoLog::CatchUp);
}

void InfoLog::Append(std::string_view text) {
    text_ += QString::fromUtf8(text.data(), qsizetype(text.size()));
    text_ += kSeparator;
    if (text_.size() > kMaxChars) {
        // Drop whole entries from the front, a quarter of the limit at a time. The lines after
        // the cut keep their breaks; the first one starts wherever the cut fell.
        qsizetype cut = text_.indexOf(kSeparator, text_.size() - kMaxChars * 3 / 4);
        // With 1,000,010 characters the search starts at 250,010, so about 750,000 stay. The cut
        // falls after the separator, so the kept text begins with a whole entry.
        cut = cut < 0 ? text_.size() : cut + kSeparator.size();
        text_.remove(0, cut);
        // Starts at or before the cut go and the rest shift down: 0, 40, 80 with a cut at 50
        // become 0, 30.
        const auto kept = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), cut);
        lineStarts_.erase(lineStarts_.begin(), kept);
        for (qsizetype& start : lineStarts_)
            start -= cut;
        lineStarts_.insert(lineStarts_.begin(), 0);
        // If the last known line began before the cut, wrapping resumes from the new beginning of
        // the text.
        lastLineStart_ = std::max<qsizetype>(0, lastLineStart_ - cut);
    }
    behind_ = true;
    // A running timer is left alone, so a burst of entries costs one wrap and a steady stream
    // cannot postpone it. At 60 Hz the wait is 16 ms.
    if (!frame_.isActive()) {
        const qreal rate = screen() ? screen()->refreshRate() : 0;
        frame_.start(rate >= 1 ? std::max(1, int(1000 / rate)) : 16);
    }
}

void InfoLog::CatchUp() {
    if (!behind_)
        return;
    QScrollBar* bar = verticalScrollBar();
    // Read before wrapping, since the new range would make a view at the end look scrolled back.
    const bool follow = bar->value() >= bar->maximum();
    // Cleared before UpdateScrollBar, which calls LineCount and so comes back here; otherwise the
    // two would recurse without end.
    behind_ = false;
    WrapFrom(lastLineStart_);
    UpdateScrollBar(follow);
    viewport()->update();
}

int InfoLog::LineCount() {
    CatchUp();
    return int(lineStarts_.size());
}

// The index is not checked: line must be from 0 to LineCount() - 1.
QString InfoLog::Line(int line) {
    CatchUp();
    const qsizetype start = lineStarts_[std::size_t(line)];
    const qsizetype end =
        std::size_t(line) + 1 < lineStarts_.size() ? lineStarts_[std::size_t(line) + 1] : text_.size();
    return text_.mid(start, end - start);
}

int InfoLog::LineHeight() const {
    return QFontMetrics(font()).lineSpacing();
}
int InfoLog::VisibleLines() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / LineHeight());
}
int InfoLog::AvailableWidth() const {
    return std::max(1, viewport()->width() - 2 * kMargin);
}

void InfoLog::Relayout() {
    behind_ = false;
    lineStarts_.assign(1, 0);
    lastLineStart_ = 0;
    WrapFrom(0);
}

void InfoLog::WrapFrom(qsizetype start) {
    // Breaks after start are about to be found again; keeping them would list them twice.
    while (!lineStarts_.empty() && lineStarts_.back() > start)
        lineStarts_.pop_back();
    if (lineStarts_.empty() || lineStarts_.back() != start)
        lineStarts_.push_back(start);
    const int available = AvailableWidth();
    int width = 0;
    qsizetype pos = start;
    lastLineStart_ = start;
    // A line breaks before a word that would pass the right edge; spaces hang at the line's end.
    while (pos < text_.size()) {
        qsizetype wordEnd = pos;
        while (wordEnd < text_.size() && text_[wordEnd] != u' ')
            ++wordEnd;
        qsizetype spaceEnd = wordEnd;
        while (spaceEnd < text_.size() && text_[spaceEnd] == u' ')
            ++spaceEnd;
        const int word = WordWidth(pos, wordEnd);
        // With 100 pixels available, 80 used and a word of 30, the word moves down. A word wider
        // than the view stays whole on its own line, because width is 0 there.
        if (width > 0 && width + word > available) {
            lineStarts_.push_back(pos);
            lastLineStart_ = pos;
            width = 0;
        }
        width += word + WordWidth(wordEnd, spaceEnd);
        pos = spaceEnd;
    }
}

int InfoLog::WordWidth(qsizetype start, qsizetype end) {
    if (start == end)
        return 0;
    // The notes use a handful of words over and over: shaping each once keeps the wrapping of a
    // frame's worth of entries to a few table look-ups apiece.
    const std::u16string_view word(reinterpret_cast<const char16_t*>(text_.constData() + start),
                                   std::size_t(end - start));
    // The look-up key is a view into text_, so nothing is copied unless the word is new.
    if (const auto found = wordWidths_.find(word); found != wordWidths_.end())
        return found->second;
    if (wordWidths_.size() >= kMaxMeasuredWords)
        wordWidths_.clear();
    const int width = QFontMetrics(font()).horizontalAdvance(text_.mid(start, end - start));
    wordWidths_.emplace(std::u16string(word), width);
    return width;
}

void InfoLog::UpdateScrollBar(bool follow) {
    QScrollBar* bar = verticalScrollBar();
    const int visible = VisibleLines();
    bar->setRange(0, std::max(0, LineCount() - visible));
    bar->setPageStep(visible);
    bar->setSingleStep(1);
    if (follow)
        bar->setValue(bar->maximum());
}

void InfoLog::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm(font());
    const int height = LineHeight();
    const int first = verticalScrollBar()->value();
    // One line more than fits, to fill the partial row at the bottom.
    const int last = std::min(LineCount(), first + VisibleLines() + 1);
    for (int line = first; line < last; ++line)
        p.drawText(kMargin, kMargin + (line - first) * height + fm.ascent(), Line(line));
}

void InfoLog::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
    // Resizing jumps to the newest entry, even if the user had scrolled back.
    UpdateScrollBar(true);
}

void InfoLog::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The stored widths belong to the old font and must go before the lines are wrapped again.
        wordWidths_.clear();
        Relayout();
        UpdateScrollBar(true);
    }
}

}  // namespace trickmere
