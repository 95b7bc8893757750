/*
 * Checks how expandName turns a pattern into field names: a series in angle brackets gives one
 * name per month or number, keeping the text around it, and a plain name gives itself.
 */
#include "project/schema/table_layout.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandName, SeriesStandForTheirFieldsInOrder)
{
    const struct {
        const char *pattern;
        QStringList names;
    } cases[] = {
        {"COMUNE", {"COMUNE"}},
        {"ORESPEGNIMENTO8-16", {"ORESPEGNIMENTO8-16"}},
        {"PRESSIONE<mese>", {"PRESSIONEGEN", "PRESSIONEFEB", "PRESSIONEMAR", "PRESSIONEAPR",
                             "PRESSIONEMAG", "PRESSIONEGIU", "PRESSIONELUG", "PRESSIONEAGO",
                             "PRESSIONESET", "PRESSIONEOTT", "PRESSIONENOV", "PRESSIONEDIC"}},
        {"<mese>", {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"}},
        {"EER<1..4>_RFC", {"EER1_RFC", "EER2_RFC", "EER3_RFC", "EER4_RFC"}},
        {"MESE<9..12>_2015", {"MESE9_2015", "MESE10_2015", "MESE11_2015", "MESE12_2015"}},
        {"COMMA<344..344>", {"COMMA344"}},
    };
    // Bounds are inclusive and numbers are not padded: 9..12 gives four names, from MESE9_2015 to
    // MESE12_2015, and 344..344 gives one.
    for (const auto &c : cases)
        EXPECT_EQ(schema::expandName(QLatin1String(c.pattern)), c.names) << c.pattern;
}

TEST(ExpandName, MalformedSeriesIsAnError)
{
    // In turn: no range, a descending range, a range without its end, and an unknown series word.
    for (const char *pattern : {"MESE<n>", "MESE<12..1>", "MESE<1..>", "ORE<mesi>"})
        EXPECT_THROW(schema::expandName(QLatin1String(pattern)), db::Error) << pattern;
}

} // namespace
