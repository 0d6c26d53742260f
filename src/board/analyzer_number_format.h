#pragma once
// The analyzer's number texts, with the decimal point and thousands separator of a locale.
// Training refreshes the analyzer after every hand, so formatting avoids QLocale's general
// number conversion: the separators are looked up once and the digits come from snprintf.

#include <QLocale>
#include <QString>

namespace trickmere {

class NumberFormat {
  public:
    explicit NumberFormat(const QLocale& locale = QLocale());

    // "##0.000%": the rate times 100 with three decimals (0.75 gives 75.000%).
    QString Percent(float rate) const;
    // "#0.00000": five decimals (3.25 gives 3.25000).
    QString FiveDecimals(float value) const;
    // "#,###,###,##0.0##": thousands separators and one to three decimals (12 gives 12.0,
    // 1234.5 gives 1,234.5, 1/3 gives 0.333).
    QString GroupedUpToThreeDecimals(float value) const;

  private:
    // digits is plain C-locale output ("-1234.500"); swaps in the locale's separators.
    QString Localise(const char* digits, bool grouped) const;

    QString decimalPoint_;
    QString groupSeparator_;
};

}  // namespace trickmere
