// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information log under the table: one growing run of notes, each followed by ", ".
//
// A log may grow for hours in a training run, where every seat writes notes and the board pumps
// its events only between hands, so an entry costs well under a microsecond whatever the log's
// length: it is appended to the text and nothing else. The wrapping, the scroll bar and the
// painting catch up at most once per screen frame, from a timer, and lay out only what arrived
// since; whoever reads the lines first gets them laid out at once. The oldest entries are dropped
// once the text passes a million characters (a quarter at a time, so the copy that follows is
// rare), and the lines after the cut keep their breaks. The user reads it but cannot type into
// it; the view follows the newest entry unless the user has scrolled back to read.

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>
#include <array>
#include <string_view>
#include <vector>

namespace trickmere {

class InfoLog : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr qsizetype kMaxChars = 1'000'000;
    // What a kept game holds of the log: what the box shows and a good deal of scrollback.
    static constexpr qsizetype kKeptChars = 2'000;

    explicit InfoLog(QWidget* parent = nullptr);

    // Appends text and ", ".
    void Append(std::string_view text);
    const QString& Text() const { return text_; }
    // The log as it stood at a moment taken back to or resumed at, scrolled to its end.
    void SetText(const QString& text);
    // How long the log has grown in all, counting what was dropped from its front.
    qint64 Length() const { return dropped_ + text_.size(); }
    // The newest part a kept game holds: at most kKeptChars, from the start of an entry.
    QString Tail() const;
    // Back to a kept moment: the log as it was at length, whose newest part is tail. A log that
    // still holds that moment (a card taken back) is cut back to it, older entries and all;
    // otherwise (a game resumed) it is the tail alone.
    void RestoreTo(qint64 length, const QString& tail);
    // The wrapped lines, for the painting and for tests; laid out up to the newest entry.
    int LineCount();
    QString Line(int line);
    // Lays out what arrived since the last frame and shows it; the board calls it as it comes to
    // wait, so that what it shows then is the whole log.
    void CatchUp();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    void Relayout();
    // Wraps text_ from offset start onwards, which begins a line.
    void WrapFrom(qsizetype start);
    // A letter's advance in the log's font, measured once per font for ASCII.
    qreal Advance(char16_t c);
    void UpdateScrollBar(bool follow);
    int LineHeight() const;
    int VisibleLines() const;
    int AvailableWidth() const;

    QString text_;
    qint64 dropped_ = 0;  // the characters cut from the front, or never held (a resumed tail)
    std::vector<qsizetype> lineStarts_;
    qsizetype lastLineStart_ = 0;
    // Entries appended but not yet wrapped; a cut at the front was already applied to the lines.
    bool behind_ = false;
    QTimer frame_;
    std::array<qreal, 128> advances_{};
    bool advancesKnown_ = false;
};

}  // namespace trickmere
