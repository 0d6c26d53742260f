// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/analyzer/analyzer_number_format.h"

#include <cmath>
#include <cstdio>

namespace trickmere {

// Turns floats into short texts with the locale's decimal point and group separator. Each Append
// method scales its value by a power of ten and passes it to AppendDigits, which rounds once to an
// integer and peels its digits off from the back. The QString methods take the same path through a
// NumberText of their own. Both separators are read from the locale here, so a later change of the
// default locale does not reach an existing object.
NumberFormat::NumberFormat(const QLocale& locale)
    : decimalPoint_(locale.decimalPoint()), groupSeparator_(locale.groupSeparator()) {}

void NumberFormat::AppendPercent(float rate, NumberText& text) const {
    // The factor is 100 for the percent times 10^3 for the decimals: 0.75 becomes 75000 and prints
    // as 75.000%.
    AppendDigits(double(rate) * 100000.0, 3, 3, false, text);
    text.Append(QLatin1Char('%'));
}

void NumberFormat::AppendFiveDecimals(float value, NumberText& text) const {
    AppendDigits(double(value) * 100000.0, 5, 5, false, text);
}

void NumberFormat::AppendGroupedUpToThreeDecimals(float value, NumberText& text) const {
    AppendDigits(double(value) * 1000.0, 3, 1, true, text);
}

QString NumberFormat::Percent(float rate) const {
    NumberText text;
    AppendPercent(rate, text);
    return text.ToString();
}

QString NumberFormat::FiveDecimals(float value) const {
    NumberText text;
    AppendFiveDecimals(value, text);
    return text.ToString();
}

QString NumberFormat::GroupedUpToThreeDecimals(float value) const {
    NumberText text;
    AppendGroupedUpToThreeDecimals(value, text);
    return text.ToString();
}

void NumberFormat::AppendDigits(double scaled, int decimals, int keptDecimals, bool grouped,
                                NumberText& text) const {
    // A float times a power of ten up to 10^5 is exact in a double, so this rounds the true
    // value: halves away from zero, as the patterns do (1/64 gives 1.563%).
    const double rounded = std::round(std::abs(scaled));
    // Written as a negated comparison because NaN fails every comparison and must land here,
    // before the cast to an integer below.
    if (!(rounded < 1e15)) {  // beyond any count the table can hold, or not a number
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", 6, scaled / std::pow(10.0, decimals));
        text.Append(QLatin1StringView(buffer));
        return;
    }
    auto n = static_cast<unsigned long long>(rounded);

    char fraction[8];
    for (int i = decimals - 1; i >= 0; --i) {
        fraction[i] = char('0' + n % 10);
        n /= 10;
    }
    int fractionLength = decimals;
    // 1234.5 arrives as 1234500 with the fraction 500, cut to 5; for 12 the fraction 000 stops at
    // one 0.
    while (fractionLength > keptDecimals && fraction[fractionLength - 1] == '0')
        --fractionLength;

    char integer[24];
    int integerLength = 0;
    // The body runs before the test, so a value below one still gets its leading 0.
    do {
        integer[integerLength++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0);

    // Testing the rounded value too keeps a tiny negative from printing as minus zero.
    if (scaled < 0 && rounded != 0)
        text.Append(QLatin1Char('-'));
    for (int i = integerLength - 1; i >= 0; --i) {
        text.Append(QLatin1Char(integer[i]));
        // i digits are still to come: in 1234 the separator follows the 1, where i is 3.
        if (grouped && i > 0 && i % 3 == 0)
            text.Append(QStringView(groupSeparator_));
    }
    if (fractionLength > 0) {
        text.Append(QStringView(decimalPoint_));
        for (int i = 0; i < fractionLength; ++i)
            text.Append(QLatin1Char(fraction[i]));
    }
}

}  // namespace trickmere
