// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analyzer's number texts, with the decimal point and thousands separator of a locale.
// Training refreshes the analyzer after every hand, so formatting avoids QLocale's general
// number conversion, printf and the heap: the separators are looked up once and the digits are
// written straight from the rounded integer into a fixed buffer.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace trickmere {

// A short text built in place; appends beyond its room are dropped.
class NumberText {
  public:
    void Append(QChar c) {
        if (size_ < kRoom)
            chars_[size_++] = c;
    }
    void Append(QStringView text) {
        for (QChar c : text)
            Append(c);
    }
    void Append(QLatin1StringView text) {
        for (char c : text)
            Append(QLatin1Char(c));
    }
    QStringView View() const { return QStringView(chars_, size_); }
    QString ToString() const { return View().toString(); }

  private:
    static constexpr int kRoom = 96;
    QChar chars_[kRoom];
    int size_ = 0;
};

class NumberFormat {
  public:
    explicit NumberFormat(const QLocale& locale = QLocale());

    // "##0.000%": the rate times 100 with three decimals (0.75 gives 75.000%).
    void AppendPercent(float rate, NumberText& text) const;
    // "#0.00000": five decimals (3.25 gives 3.25000).
    void AppendFiveDecimals(float value, NumberText& text) const;
    // "#,###,###,##0.0##": thousands separators and one to three decimals (12 gives 12.0,
    // 1234.5 gives 1,234.5, 1/3 gives 0.333).
    void AppendGroupedUpToThreeDecimals(float value, NumberText& text) const;

    QString Percent(float rate) const;
    QString FiveDecimals(float value) const;
    QString GroupedUpToThreeDecimals(float value) const;

  private:
    // scaled is the value times 10^decimals; trailing zeros beyond keptDecimals are dropped.
    void AppendDigits(double scaled, int decimals, int keptDecimals, bool grouped, NumberText& text) const;

    QString decimalPoint_;
    QString groupSeparator_;
};

}  // namespace trickmere
