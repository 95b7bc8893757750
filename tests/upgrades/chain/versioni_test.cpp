#include "project/document/versioni.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionePrecedente, ComparesDigitHundredthsLetterAndSixthCharacter)
{
    const struct {
        const char *a, *b;
        bool precedente;
    } casi[] = {
        {"1.02", "1.02e", true},   // no letter sorts first
        {"1.02e", "1.02", false},
        {"1.02e", "1.03", true},
        {"1.10", "1.09z", false},  // hundredths before the letter
        {"7.02f", "8.01", true},
        {"8.01r", "8.01s", true},
        {"8.01s", "8.01s", false},
        {"8.01s", "8.01r", false},
        {"8.01s", "8.01sa", true}, // five characters before six
        {"8.01sa", "8.01sb", true},
        {"8.01sb", "8.01sa", false},
        {"", "8.01s", true},       // a document without a version is older than any
        {"6.02e", "6.01l", false},
        {"3.02c", "4.01", true},
        {"4.01", "4.01e", true},
        {"4.01e", "4.01", false},
        {"8.01sa", "8.01s", false},
        {"8.01S", "8.01s", true},  // by character code: upper case first
    };
    for (const auto &c : casi)
        EXPECT_EQ(VersionePrecedente(QLatin1String(c.a), QLatin1String(c.b)), c.precedente) << c.a << " / " << c.b;
}

} // namespace
