// Italian syllables at line ends, on words whose division a reader of Italian knows.

#include "certificates/documents/sillabazione.h"

#include <gtest/gtest.h>

namespace {

TEST(SillabazioneTest, WordsSplitAtTheirSyllables)
{
    const struct {
        const char *parola, *sillabe;
    } casi[] = {
        {"casa", "ca-sa"},
        {"terra", "ter-ra"},
        {"cappotto", "cap-pot-to"},
        {"ombrello", "om-brel-lo"},
        {"strada", "stra-da"},
        {"mostra", "mo-stra"},
        {"astro", "a-stro"},
        {"riscaldamento", "ri-scal-da-men-to"},
        {"prestazione", "pre-sta-zio-ne"},
        {"psicologia", "psi-co-lo-gia"},
        {"PSICOLOGIA", "PSI-CO-LO-GIA"},
        {"architettura", "ar-chi-tet-tu-ra"},
        {"qualificazione", "qua-li-fi-ca-zio-ne"},
        {"treno", "t-re-no"},  // a start of two consonants that is no group splits after its first letter
        {"sport", "spor-t"},   // a group needs a letter after it
        {"abc", "ab-c"},
        {"energetica", "e-ner-ge-ti-ca"},
        {"isolamento", "i-so-la-men-to"},
        {"aiuola", "aiuo-la"},
        {"citt\u00e0", "cit-t\u00e0"},
        {"a", "a"},
        {"ab", "ab"},
        {"ss", "ss"},
        {"sta", "sta"},
        {"", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(HyphenateWord(QString::fromUtf8(c.parola)), QString::fromUtf8(c.sillabe)) << c.parola;
}

TEST(SillabazioneTest, GroupsVowelsAndLongWords)
{
    EXPECT_TRUE(GruppoInseparabile("sopra", 3));
    EXPECT_TRUE(GruppoInseparabile("SOPRA", 3));
    EXPECT_FALSE(GruppoInseparabile("sopr", 3));  // nothing after the group
    EXPECT_FALSE(GruppoInseparabile("astro", 3)); // "TR" is not a group
    EXPECT_TRUE(Vocale(QChar(0x00E9)));
    EXPECT_FALSE(Vocale(QChar(0x00C8)));  // upper-case accented letters are not vowels
    EXPECT_FALSE(Vocale(QChar(0x00F3)));
    EXPECT_FALSE(Vocale(QLatin1Char('1')));

    // more than twenty places to split are all kept
    const QString lunga = QString("ca").repeated(30);
    PuntiSillabe punti;
    PuntiDivisione(lunga, punti);
    EXPECT_EQ(punti.size(), 29);
    EXPECT_EQ(HyphenateWord(lunga).count('-'), 29);
}

TEST(SillabazioneTest, TheLineEndHyphen)
{
    EXPECT_EQ(AggiungiTrattino("riscal"), "riscal-");
    EXPECT_EQ(AggiungiTrattino("casa,"), "casa,");
    EXPECT_EQ(AggiungiTrattino("(vedi)"), "(vedi)");
    EXPECT_EQ(AggiungiTrattino("100 \u20ac"), "100 \u20ac");
    EXPECT_EQ(AggiungiTrattino(""), "-");
}

}  // namespace
