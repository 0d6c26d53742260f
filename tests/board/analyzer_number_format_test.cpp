// SPDX-License-Identifier: GPL-3.0-or-later
// The analyzer's number texts: the patterns' digits and the locale's separators.

#include <gtest/gtest.h>

#include "board/analyzer/analyzer_number_format.h"

namespace trickmere {
namespace {

// Runs a list of float values through NumberFormat's three patterns in an English and a German
// locale and compares the whole text. Each row names its pattern by enumerator, Apply() turns that
// into the matching formatter call, and a single loop checks both languages, so digits and
// separators are tested together.
enum class Pattern { Percent, FiveDecimals, Grouped };

struct FormatCase {
    Pattern Kind;
    float Value;
    const char* English;
    const char* German;
};

QString Apply(const NumberFormat& format, Pattern kind, float value) {
    switch (kind) {
        case Pattern::Percent:
            return format.Percent(value);
        case Pattern::FiveDecimals:
            return format.FiveDecimals(value);
        case Pattern::Grouped:
            return format.GroupedUpToThreeDecimals(value);
    }
    // Gives the path past the switch a return value, for a kind that matches no enumerator.
    return {};
}

TEST(AnalyzerNumberFormat, PatternsInEnglishAndGerman) {
    // 12.999999f reads 13.00000 because rounding at the fifth decimal carries into the whole part.
    // Grouped keeps at least one decimal and at most three: 12 gives 12.0, a third gives 0.333.
    const FormatCase cases[] = {
        {Pattern::Percent, 0.0f, "0.000%", "0,000%"},
        {Pattern::Percent, 0.75f, "75.000%", "75,000%"},
        {Pattern::Percent, 1.0f, "100.000%", "100,000%"},
        {Pattern::Percent, 1.0f / 3.0f, "33.333%", "33,333%"},
        {Pattern::Percent, 0.0625f, "6.250%", "6,250%"},
        {Pattern::Percent, 1.0f / 64.0f, "1.563%", "1,563%"},  // an exact half rounds away from zero
        {Pattern::FiveDecimals, 0.0f, "0.00000", "0,00000"},
        {Pattern::FiveDecimals, 3.25f, "3.25000", "3,25000"},
        {Pattern::FiveDecimals, 13.0f, "13.00000", "13,00000"},
        {Pattern::FiveDecimals, 12.999999f, "13.00000", "13,00000"},
        {Pattern::Grouped, 0.0f, "0.0", "0,0"},
        {Pattern::Grouped, 12.0f, "12.0", "12,0"},
        {Pattern::Grouped, 1234.5f, "1,234.5", "1.234,5"},
        {Pattern::Grouped, 1.0f / 3.0f, "0.333", "0,333"},
        {Pattern::Grouped, 0.25f, "0.25", "0,25"},
        {Pattern::Grouped, 999.0f, "999.0", "999,0"},
        {Pattern::Grouped, 1000.0f, "1,000.0", "1.000,0"},
        {Pattern::Grouped, 1234567.0f, "1,234,567.0", "1.234.567,0"},
    };
    // Both locales are named outright, so the result does not depend on the machine's language
    // settings.
    const NumberFormat english(QLocale(QLocale::English, QLocale::UnitedStates));
    const NumberFormat german(QLocale(QLocale::German, QLocale::Germany));
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.English);
        EXPECT_EQ(Apply(english, c.Kind, c.Value).toStdString(), c.English);
        EXPECT_EQ(Apply(german, c.Kind, c.Value).toStdString(), c.German);
    }
}

}  // namespace
}  // namespace trickmere
