// The regional contexts open their one record in the project, append it once, and mark the
// project modified when the record is posted.

#include "certificates/documents/certificato_fixture.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/piemonte/contesto_sicee.h"

namespace {

using ContestoRegionaleTest = CertificatoTest;

TEST_F(ContestoRegionaleTest, TheRecordIsAppendedOnceAndItsPostMarksTheProject)
{
    // Each pass builds a new context over the same project, so the second ApriRecord meets the
    // record the first one left; a second append would make the count 2 at volta 1.
    for (int volta = 0; volta < 2; ++volta) {
        ContestoSICEE sicee(*pratica, -1);
        sicee.ApriRecord();
        EXPECT_EQ(sicee.DBISAMTableQUADROSICEE.recordCount(), 1) << volta;
    }
    ContestoSACE sace(*pratica, 7);
    sace.ApriRecord();
    EXPECT_EQ(sace.DBISAMTableQUADROSACE.recordCount(), 1);
    EXPECT_EQ(sace.nIDUnicoZona, 7);
    // Cleared after ApriRecord, so that nothing done while opening can satisfy the check below:
    // only the edit and post that follow can set it again.
    pratica->lPraticaModificata = false;
    sace.Record.edit();
    sace.Campo(QStringLiteral("COMUNE")).setValue(QStringLiteral("BOLOGNA"));
    sace.Record.post();
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(ContestoRegionaleTest, OnlyTheThreeResidentialUsesArePerSquareMetre)
{
    ContestoSICEE sicee(*pratica);
    sicee.ApriRecord();
    // The match is exact: an empty use and the lower-case "e1 (1)" both count as non-residential,
    // though "E1 (1)" does not.
    const struct {
        const char *destinazione;
        bool nonResidenziale;
    } casi[] = {{"E1 (1)", false}, {"E1 (2)", false}, {"E1 (3)", false}, {"E2", true}, {"", true}, {"e1 (1)", true}};
    for (const auto &c : casi) {
        // Every case overwrites the same record, and the answer is asked only once the new use is
        // posted.
        sicee.Record.edit();
        sicee.Campo(QStringLiteral("DESTINAZIONEUSO")).setValue(QString::fromLatin1(c.destinazione));
        sicee.Record.post();
        EXPECT_EQ(sicee.ControllaNonResidenziale(), c.nonResidenziale) << c.destinazione;
    }
}

}  // namespace
