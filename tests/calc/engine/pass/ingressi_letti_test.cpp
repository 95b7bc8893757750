// Inputs of the sample house swept one at a time through the whole calculation: each changes
// the figures as UNI/TS 11300 has it change them, or is one that the method of the sample does
// not read (its figures stay: EPgl,nren 103.62 kWh/m², QH,nd 5,044.32 kWh).

#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "platform/db/database.h"
#include "support/documento_prova.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class IngressiLetti : public testing::Test {
protected:
    static void SetUpTestSuite() { documento_ = DocumentoEsempio(QStringLiteral("IngressiLetti")); }
    static void TearDownTestSuite() { documento_.reset(); }
    Pratica &pratica() { return *documento_->pratica; }
    // The sample with `sql` run on its work folder, calculated.
    IndiciCalcolo Calcola(const QString &sql)
    {
        const db::DatabasePtr cartella = db::Database::openFolder(pratica().cArchivioPath);
        for (const QString &istruzione : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            cartella->exec(istruzione);
        for (db::Table *t : {&pratica().DBISAMTableEDIFICIO, &pratica().DBISAMTableELEMENTI, &pratica().DBISAMTableDATI,
                             &pratica().DBISAMTableORIENTAMENTO, &pratica().DBISAMTableINFISSI})
            t->refresh();
        FinestraSenzaVideo finestra;
        const EsitoCalcoloPratica esito = EseguiCalcoloPratica(pratica(), finestra);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        pratica().DBISAMTableDATI.refresh();
        return LeggiIndiciCalcolo(pratica());
    }
    // Σ of the design loss without the sky term of the walls facing north, W.
    double DispersioneNord()
    {
        db::Table e(db::Database::openFolder(pratica().cArchivioPath), QStringLiteral("ELEMENTI"));
        e.open();
        double somma = 0;
        for (e.first(); !e.eof(); e.next())
            if (e.field(QStringLiteral("TIPO")).asInteger() == 3 && e.field(QStringLiteral("ORIENTAMENTO")).asString() == QLatin1String("Nord"))
                somma += e.field(QStringLiteral("DISPERSIONETOTALE")).asDouble() - e.field(QStringLiteral("DISPERSIONETOTINFRAROSSA")).asDouble();
        return somma;
    }
    static inline std::unique_ptr<DocumentoProva> documento_;
};

// UNI/TS 11300-1 has no exposure coefficient: under the 2015 regime of the sample's date no value
// of the north row (0 included, which used to take the north walls out of the balance) changes a
// figure. Only the 192 regime multiplies the design loss of an element by it.
TEST_F(IngressiLetti, TheExposureCoefficientWeighsTheLossesOnlyInThe192Regime)
{
    const QString nord = QStringLiteral(";UPDATE ORIENTAMENTO SET VALORE = %1 WHERE ORIENTAMENTO = 'NORD'");
    double perditaNord = 0;
    for (const double valore : {1.2, 0.0, 1.0, 1.5, 12.0}) {
        SCOPED_TRACE(valore);
        const IndiciCalcolo r = Calcola(QStringLiteral("UPDATE DATI SET DATAAPPLICAZIONE = '2024-03-01'") + nord.arg(valore));
        EXPECT_NEAR(r.QHnd, 5044.32, 0.01);
        EXPECT_NEAR(r.EPglNren, 103.62, 0.005);
        if (valore == 1.2)
            perditaNord = DispersioneNord();
        EXPECT_GT(perditaNord, 0.0);
        EXPECT_NEAR(DispersioneNord(), perditaNord, 0.005);
    }
    // 8 October 2005 to 1 February 2007: the loss of the north walls is proportional to the
    // coefficient, and so the need grows with it
    const QString data192 = QStringLiteral("UPDATE DATI SET DATAAPPLICAZIONE = '2006-06-01'");
    const IndiciCalcolo uno = Calcola(data192 + nord.arg(1.2));
    const double nordUno = DispersioneNord();
    const IndiciCalcolo doppio = Calcola(data192 + nord.arg(2.4));
    EXPECT_NEAR(DispersioneNord(), 2 * nordUno, 0.05);  // each stored to two decimals
    EXPECT_GT(doppio.QHnd, uno.QHnd);
    const IndiciCalcolo zero = Calcola(data192 + nord.arg(0.0));
    EXPECT_NEAR(DispersioneNord(), 0.0, 1e-9);
    EXPECT_LT(zero.QHnd, uno.QHnd);
    Calcola(QStringLiteral("UPDATE DATI SET DATAAPPLICAZIONE = '2024-03-01'") + nord.arg(1.2));
}

// January is a whole month of every season: its whole-month mean is the month's own temperature,
// so a whole-month field at odds with it is replaced by it. The month's temperature is read:
// QW,nd = V · days · c · (θw − θ̄), θ̄ the mean of the twelve months (UNI/TS 11300-2), so 2 K more
// in January lower the hot-water need by the share 2/12 / (θw − θ̄).
TEST_F(IngressiLetti, JanuaryIsReadFromItsMonthAndItsWholeMonthMeanIsThatMonth)
{
    const IndiciCalcolo base = Calcola(QString());
    for (const double intero : {0.0, 12.0}) {
        SCOPED_TRACE(intero);
        const IndiciCalcolo r = Calcola(QStringLiteral("UPDATE DATI SET TEMPERATUREMESIINTERI_GEN = %1").arg(intero));
        EXPECT_NEAR(r.QHnd, base.QHnd, 1e-6);
        EXPECT_NEAR(r.QWnd, base.QWnd, 1e-6);
        EXPECT_DOUBLE_EQ(pratica().DBISAMTableDATI.field(QStringLiteral("TEMPERATUREMESIINTERI_GEN")).asDouble(), 6.1);
    }
    // the sample's months (°C) and its hot water at 40 °C
    const double mesi[] = {6.1, 7.7, 10.8, 13.9, 18, 22, 24.8, 24.5, 21, 15.9, 10.7, 7.3};
    double media = 0;
    for (double t : mesi)
        media += t / 12;
    const IndiciCalcolo caldo = Calcola(QStringLiteral("UPDATE DATI SET GLASER_TEMPEXT_GEN = 8.1"));
    EXPECT_NEAR(caldo.QWnd / base.QWnd, (40 - media - 2.0 / 12) / (40 - media), 1e-4);
    EXPECT_LT(caldo.QHnd, base.QHnd);
    EXPECT_DOUBLE_EQ(pratica().DBISAMTableDATI.field(QStringLiteral("TEMPERATUREMESIINTERI_GEN")).asDouble(), 8.1);
    Calcola(QStringLiteral("UPDATE DATI SET GLASER_TEMPEXT_GEN = 6.1"));
}

// The general data's ground conductivity is what a new floor on the ground starts with and what a
// buried pipe is embedded in: each floor of the sample keeps its own (UNI EN ISO 13370), which is
// read, and a larger one loses more through the crawl space.
TEST_F(IngressiLetti, EachFloorOnTheGroundReadsItsOwnConductivity)
{
    for (const double lambda : {1.5, 2.0, 3.5}) {
        SCOPED_TRACE(lambda);
        const IndiciCalcolo r = Calcola(QStringLiteral("UPDATE DATI SET CONDUTTANZATERRENO = %1").arg(lambda));
        EXPECT_NEAR(r.QHnd, 5044.32, 0.01);
    }
    const IndiciCalcolo piu = Calcola(QStringLiteral("UPDATE TERRENO SET CONDUTTIVITATERRENO = 3.5"));
    EXPECT_GT(piu.QHnd, 5044.32 + 1);
    const IndiciCalcolo meno = Calcola(QStringLiteral("UPDATE TERRENO SET CONDUTTIVITATERRENO = 1.5"));
    EXPECT_LT(meno.QHnd, 5044.32 - 1);
    EXPECT_NEAR(Calcola(QStringLiteral("UPDATE TERRENO SET CONDUTTIVITATERRENO = 2")).QHnd, 5044.32, 0.01);
}

// The glazing's Ug: computed from its panes for the two windows (the value typed is replaced),
// and for the door, whose Uw the maker declares, not part of its Uw; taken for a window whose
// Uw is computed from it (method 3 of the glass, frame by EN ISO 10077-1): more Ug, more need.
TEST_F(IngressiLetti, TheGlazingTransmittanceEntersWhereTheWindowsUwIsComputedFromIt)
{
    for (const char *sql : {"UPDATE INFISSI SET COEFTRASMITTANZAVETRO = 3 WHERE CODICE = 'INF.001'",
                            "UPDATE INFISSI SET COEFTRASMITTANZAVETRO = 3 WHERE CODICE = 'INF.003'"}) {
        SCOPED_TRACE(sql);
        EXPECT_NEAR(Calcola(QLatin1String(sql)).QHnd, 5044.32, 0.01);
    }
    const IndiciCalcolo base = Calcola(QStringLiteral("UPDATE INFISSI SET TIPOCALCOLOVETRO = 3, COEFTRASMITTANZAVETRO = 1.1 WHERE CODICE = 'INF.001'"));
    const IndiciCalcolo piu = Calcola(QStringLiteral("UPDATE INFISSI SET COEFTRASMITTANZAVETRO = 2.2 WHERE CODICE = 'INF.001'"));
    EXPECT_GT(piu.QHnd, base.QHnd + 1);
    Calcola(QStringLiteral("UPDATE INFISSI SET TIPOCALCOLOVETRO = 1 WHERE CODICE = 'INF.001'"));
}

} // namespace
