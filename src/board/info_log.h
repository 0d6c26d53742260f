#pragma once
// The information log under the table: one growing run of notes, each followed by ", ".
//
// A log may grow for hours in a training run, so an entry costs the same on a long log as on an
// empty one: the text is appended at the end and only the last wrapped line is laid out again.
// The oldest entries are dropped once the text passes a megabyte (a quarter at a time, so the
// full re-layout that follows is rare). The user reads it but cannot type into it; the view
// follows the newest entry unless the user has scrolled back to read.

#include <QAbstractScrollArea>
#include <QString>
#include <string_view>
#include <vector>

namespace trickmere {

class InfoLog : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr qsizetype kMaxChars = 1'000'000;

    explicit InfoLog(QWidget* parent = nullptr);

    // Appends text and ", ".
    void Append(std::string_view text);
    const QString& Text() const { return text_; }
    // The wrapped lines, for the painting and for tests.
    int LineCount() const { return int(lineStarts_.size()); }
    QString Line(int line) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    void Relayout();
    // Wraps text_ from offset start onwards, which begins a line.
    void WrapFrom(qsizetype start);
    void UpdateScrollBar(bool follow);
    int LineHeight() const;
    int VisibleLines() const;
    int AvailableWidth() const;

    QString text_;
    std::vector<qsizetype> lineStarts_;
    qsizetype lastLineStart_ = 0;
};

}  // namespace trickmere
