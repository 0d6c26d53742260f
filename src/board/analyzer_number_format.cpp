/*
 * Turns floats into display text in two steps: snprintf fixes the number of decimals, then
 * Localise swaps the point and, where asked, inserts group separators. Both separators are read
 * from the locale at construction, so an object keeps them for its whole life.
 */
#include "board/analyzer_number_format.h"

#include <cstdio>
#include <cstring>

namespace trickmere {

NumberFormat::NumberFormat(const QLocale& locale)
    : decimalPoint_(locale.decimalPoint()), groupSeparator_(locale.groupSeparator()) {}

QString NumberFormat::Percent(float rate) const {
    char buffer[64];
    // Widened to double first, the largest float times 100 neither overflows nor exceeds 41 digits
    // before the point, so it fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.3f", double(rate) * 100.0);
    return Localise(buffer, false) + QLatin1Char('%');
}

QString NumberFormat::FiveDecimals(float value) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5f", double(value));
    return Localise(buffer, false);
}

QString NumberFormat::GroupedUpToThreeDecimals(float value) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", double(value));
    // The pattern's optional decimals: drop trailing zeros but keep the one required decimal.
    std::size_t length = std::strlen(buffer);
    while (length > 0 && buffer[length - 1] == '0' && buffer[length - 2] != '.')
        --length;
    buffer[length] = '\0';
    return Localise(buffer, true);
}

QString NumberFormat::Localise(const char* digits, bool grouped) const {
    const char* point = std::strchr(digits, '.');
    const char* integerEnd = point ? point : digits + std::strlen(digits);
    const char* integerStart = digits;
    QString text;
    if (*integerStart == '-') {
        text += QLatin1Char('-');
        ++integerStart;
    }
    const auto integerDigits = integerEnd - integerStart;
    for (const char* p = integerStart; p != integerEnd; ++p) {
        const auto remaining = integerEnd - p;
        // remaining counts the digits from here to the point: in 1234.5 the 2 has three left and
        // gets a separator before it, while 123 gets no leading one.
        if (grouped && p != integerStart && remaining % 3 == 0)
            text += groupSeparator_;
        text += QLatin1Char(*p);
    }
    if (integerDigits == 0)
        text += QLatin1Char('0');
    if (point) {
        text += decimalPoint_;
        text += QLatin1String(point + 1);
    }
    return text;
}

}  // namespace trickmere
