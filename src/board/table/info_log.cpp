// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/table/info_log.h"

#include "board/table/log_accessibility.h"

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
}  // namespace

InfoLog::InfoLog(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallLogAccessibility();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    lineStarts_.push_back(0);
    frame_.setSingleShot(true);
    connect(&frame_, &QTimer::timeout, this, &InfoLog::CatchUp);
}

void InfoLog::Append(std::string_view text) {
    // The notes are plain ASCII: they go in without a temporary string.
    if (std::all_of(text.begin(), text.end(), [](char c) { return (unsigned char)c < 0x80; }))
        text_ += QLatin1StringView(text.data(), qsizetype(text.size()));
    else
        text_ += QString::fromUtf8(text.data(), qsizetype(text.size()));
    text_ += kSeparator;
    if (text_.size() > kMaxChars) {
        // Drop whole entries from the front, a quarter of the limit at a time. The lines after
        // the cut keep their breaks; the first one starts wherever the cut fell.
        qsizetype cut = text_.indexOf(kSeparator, text_.size() - kMaxChars * 3 / 4);
        cut = cut < 0 ? text_.size() : cut + kSeparator.size();
        text_.remove(0, cut);
        dropped_ += cut;
        const auto kept = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), cut);
        lineStarts_.erase(lineStarts_.begin(), kept);
        for (qsizetype& start : lineStarts_)
            start -= cut;
        lineStarts_.insert(lineStarts_.begin(), 0);
        lastLineStart_ = std::max<qsizetype>(0, lastLineStart_ - cut);
    }
    behind_ = true;
    if (!frame_.isActive()) {
        const qreal rate = screen() ? screen()->refreshRate() : 0;
        frame_.start(rate >= 1 ? std::max(1, int(1000 / rate)) : 16);
    }
}

void InfoLog::SetText(const QString& text) {
    text_ = text;
    dropped_ = 0;
    Relayout();
    UpdateScrollBar(true);
    viewport()->update();
}

QString InfoLog::Tail() const {
    if (text_.size() <= kKeptChars)
        return text_;
    // The entry that starts within the last kKeptChars: after the separator that ends the one
    // before it.
    const qsizetype from =
        text_.indexOf(kSeparator, std::max<qsizetype>(0, text_.size() - kKeptChars - kSeparator.size()));
    return from < 0 ? QString() : text_.mid(from + kSeparator.size());
}

void InfoLog::RestoreTo(qint64 length, const QString& tail) {
    const qint64 end = length - dropped_;
    if (end >= tail.size() && length <= Length() &&
        QStringView(text_).sliced(qsizetype(end) - tail.size(), tail.size()) == tail) {
        text_.truncate(qsizetype(end));
    } else {
        text_ = tail;
        dropped_ = std::max<qint64>(0, length - tail.size());
    }
    Relayout();
    UpdateScrollBar(true);
    viewport()->update();
}

void InfoLog::CatchUp() {
    if (!behind_)
        return;
    QScrollBar* bar = verticalScrollBar();
    const bool follow = bar->value() >= bar->maximum();
    behind_ = false;
    WrapFrom(lastLineStart_);
    UpdateScrollBar(follow);
    viewport()->update();
}

int InfoLog::LineCount() {
    CatchUp();
    return int(lineStarts_.size());
}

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
    while (!lineStarts_.empty() && lineStarts_.back() > start)
        lineStarts_.pop_back();
    if (lineStarts_.empty() || lineStarts_.back() != start)
        lineStarts_.push_back(start);
    const qreal available = AvailableWidth();
    qreal width = 0;
    qsizetype pos = start;
    lastLineStart_ = start;
    const QChar* text = text_.constData();
    const qsizetype size = text_.size();
    // A line breaks before a word that would pass the right edge; spaces hang at the line's end.
    while (pos < size) {
        qreal word = 0;
        qsizetype wordEnd = pos;
        for (; wordEnd < size && text[wordEnd] != u' '; ++wordEnd)
            word += Advance(text[wordEnd].unicode());
        qreal spaces = 0;
        qsizetype spaceEnd = wordEnd;
        for (; spaceEnd < size && text[spaceEnd] == u' '; ++spaceEnd)
            spaces += Advance(u' ');
        if (width > 0 && width + word > available) {
            lineStarts_.push_back(pos);
            lastLineStart_ = pos;
            width = 0;
        }
        width += word + spaces;
        pos = spaceEnd;
    }
}

qreal InfoLog::Advance(char16_t c) {
    // A word's width is the sum of its letters' advances: a frame's worth of notes wraps at a
    // few nanoseconds a letter instead of a shaping per word. Kerning, left out, moves a line by
    // a pixel or so, which the margins take up.
    if (c >= advances_.size())
        return QFontMetricsF(font()).horizontalAdvance(QChar(c));
    if (!advancesKnown_) {
        const QFontMetricsF metrics(font());
        for (std::size_t i = 0; i < advances_.size(); ++i)
            advances_[i] = metrics.horizontalAdvance(QChar(char16_t(i)));
        advancesKnown_ = true;
    }
    return advances_[c];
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
    const int last = std::min(LineCount(), first + VisibleLines() + 1);
    for (int line = first; line < last; ++line)
        p.drawText(kMargin, kMargin + (line - first) * height + fm.ascent(), Line(line));
}

void InfoLog::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
    UpdateScrollBar(true);
}

void InfoLog::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        advancesKnown_ = false;
        Relayout();
        UpdateScrollBar(true);
    }
}

}  // namespace trickmere
