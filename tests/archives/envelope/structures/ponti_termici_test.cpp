// The numbering of the thermal-bridge archive: personal bridges from 300 on, a project's
// custom bridges at the lowest free number outside the formula bridges (100 to 199).

#include "support/archivi_prova.h"
#include "support/righe_prova.h"

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "project/schema/elementi.h"

#include <QStringList>

namespace {

// Gives each test an empty PONTITERMICI table to number from. The tests fill it with codes through
// Codici and then ask for the next one, which is worked out from the rows present and not from a
// stored counter.
class NumerazionePontiTest : public ArchiviProva {
protected:
    void SetUp() override
    {
        // The base class must run first, since the folder and the database used below come from
        // it. The table must exist before it is opened.
        ArchiviProva::SetUp();
        schema::CreaTabellaPONTITERMICI(schema::PercorsoArchivi(radice.path()), true);
        ponti.setDatabase(archivi);
        ponti.setTableName(QStringLiteral("PONTITERMICI"));
        ponti.open();
    }
    // The flag marks the rows as part of the abacus, which personal numbering ignores. Rows are
    // added in the order given, so a test can put the highest number first.
    void Codici(const QStringList &codici, bool sistema = false)
    {
        for (const QString &c : codici)
            AggiungiRigaProva(ponti, {{"TIPO", 1}, {"CODICE", c}, {"PTDISISTEMA", sistema}});
    }
    db::Table ponti;
};

TEST_F(NumerazionePontiTest, PersonalBridgesStartAt300AndGoOnFromTheHighest)
{
    EXPECT_EQ(CodicePontePersonale(ponti), QStringLiteral("PTR.300")) << "an empty personal archive";
    Codici({QStringLiteral("PTR.001"), QStringLiteral("PTR.150")}, true);
    EXPECT_EQ(CodicePontePersonale(ponti), QStringLiteral("PTR.300")) << "the abacus does not count";
    // PTR.30X has no valid number and is skipped; 305 comes before 301, so taking the last row
    // would wrongly give 302.
    Codici({QStringLiteral("PTR.305"), QStringLiteral("PTR.301"), QStringLiteral("PTR.30X")});
    EXPECT_EQ(CodicePontePersonale(ponti), QStringLiteral("PTR.306")) << "the highest, not the last made";
    // Past 999 the code simply grows a digit. The comparison has to be between numbers, because as
    // text PTR.1000 sorts before PTR.305.
    Codici({QStringLiteral("PTR.1000")});
    EXPECT_EQ(CodicePontePersonale(ponti), QStringLiteral("PTR.1001"));
}

TEST_F(NumerazionePontiTest, CustomBridgesTakeTheLowestFreeNumberOutsideTheFormulaBridges)
{
    struct Caso {
        QStringList codici;
        const char *atteso;
    };
    QStringList daUnoANovantanove;
    for (int n = 1; n <= 99; ++n)
        daUnoANovantanove << CodicePonte(n);
    // The search starts at 1 and fills gaps, so 1, 2 and 4 give 3. With 1 to 99 taken it jumps
    // over 100 to 199 and lands on 200, or on 201 if 200 is taken as well.
    const Caso casi[] = {
        {{}, "PTR.001"},
        {{"PTR.001", "PTR.002", "PTR.004"}, "PTR.003"},
        {daUnoANovantanove, "PTR.200"},
        {daUnoANovantanove + QStringList{"PTR.200", "PTR.101"}, "PTR.201"},  // never a code that exists
        {{"PTR.001", "STR.002"}, "PTR.003"},  // the number counts whatever the prefix
    };
    for (const Caso &c : casi) {
        // The rows are deleted through SQL while the table is closed, and opening it again reads
        // the emptied table, so no case sees the codes of the one before.
        ponti.close();
        archivi->exec(QStringLiteral("DELETE FROM PONTITERMICI"));
        ponti.open();
        Codici(c.codici);
        EXPECT_EQ(CodicePonteProgetto(ponti), QLatin1String(c.atteso)) << c.codici.join(u',').left(40).toStdString();
    }
}

// The first four characters are skipped and all the rest must be a number: PTR.01A gives -1, not
// 1, and so does an empty rest. Codes are padded to three digits.
TEST(CodiciPonti, NumberIsWhatFollowsTheFourthCharacter)
{
    EXPECT_EQ(NumeroCodicePonte(QStringLiteral("PTR.012")), 12);
    EXPECT_EQ(NumeroCodicePonte(QStringLiteral("PTR.")), -1);
    EXPECT_EQ(NumeroCodicePonte(QStringLiteral("PTR.01A")), -1);
    EXPECT_EQ(CodicePonte(7), QStringLiteral("PTR.007"));
}

} // namespace
