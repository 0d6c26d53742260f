#include "board/info_log.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace trickmere {

namespace {
constexpr int kMargin = 3;
const QString kSeparator = QStringLiteral(", ");
}  // namespace

InfoLog::InfoLog(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    lineStarts_.push_back(0);
}

void InfoLog::Append(std::string_view text) {
    QScrollBar* bar = verticalScrollBar();
    const bool follow = bar->value() >= bar->maximum();
    text_ += QString::fromUtf8(text.data(), qsizetype(text.size()));
    text_ += kSeparator;
    if (text_.size() > kMaxChars) {
        // Drop whole entries from the front, a quarter of the limit at a time.
        qsizetype cut = text_.indexOf(kSeparator, text_.size() - kMaxChars * 3 / 4);
        cut = cut < 0 ? text_.size() : cut + kSeparator.size();
        text_.remove(0, cut);
        Relayout();
    } else {
        WrapFrom(lastLineStart_);
    }
    UpdateScrollBar(follow);
    viewport()->update();
}

QString InfoLog::Line(int line) const {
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
    lineStarts_.assign(1, 0);
    lastLineStart_ = 0;
    WrapFrom(0);
}

void InfoLog::WrapFrom(qsizetype start) {
    while (!lineStarts_.empty() && lineStarts_.back() > start)
        lineStarts_.pop_back();
    if (lineStarts_.empty() || lineStarts_.back() != start)
        lineStarts_.push_back(start);
    const QFontMetrics fm(font());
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
        const int word = fm.horizontalAdvance(text_.mid(pos, wordEnd - pos));
        if (width > 0 && width + word > available) {
            lineStarts_.push_back(pos);
            lastLineStart_ = pos;
            width = 0;
        }
        width += word + fm.horizontalAdvance(text_.mid(wordEnd, spaceEnd - wordEnd));
        pos = spaceEnd;
    }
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
        Relayout();
        UpdateScrollBar(true);
    }
}

}  // namespace trickmere
