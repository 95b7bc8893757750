/*
 * Checks the table of legal checks and the rules that feed it. A PassaggioVerificheLegge supplies
 * the empty table, AggiungiRigaVerificaLegge adds rows to it, and Concludi() finishes the pass,
 * replacing the checks with error rows when DatiMancanti holds messages. Tests therefore read the
 * rows back after Concludi(), through a cursor of their own, and look at finestra for what the
 * window was told. The other tests call single rules: legal regime by date, public building,
 * heat-loss element and summer limit.
 */
#include "calc/routines/base/determina_regime_legislativo.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/schema/memoria.h"
#include "verifiche_fixture.h"

class RigheVerificaTest : public VerificheTest {
protected:
    // Every row of the check table, the invisible ones too, by ORDINE then append order.
    std::unique_ptr<db::Table> righe()
    {
        // A second cursor on the same memory table, so that the view settings of pratica's own
        // cursor do not hide rows. The table must already exist when this is called.
        auto t = std::make_unique<db::Table>(db::Database::memory(), pratica->DBISAMTableVERIFICHELEGGE.tableName());
        t->open();
        return t;
    }
    FinestraVerificheSenzaVideo finestra;
};

TEST_F(RigheVerificaTest, RegimeByApplicationDateBothSidesOfEverySwitch)
{
    impostaDati({{"LEGGIREGIONALI", true}, {"REGIONE", "PIEMONTE"}});
    struct Caso {
        QDate data;
        int regime;
        const char *variante;
    };
    // The dates stand on both sides of each change of regime: 7 October 2005 still gives 0, the
    // 8th gives 192. Regime 192 has no regional variant even with the regional laws switched on.
    // An invalid date gives 0 but keeps the variant.
    const Caso casi[] = {
        {QDate(2005, 10, 7), 0, "Piemonte"},  {QDate(2005, 10, 8), 192, ""}, {QDate(2007, 2, 1), 192, ""},
        {QDate(2007, 2, 2), 311, "Piemonte"}, {QDate(2008, 3, 1), 311, "Piemonte"},
        {QDate(2009, 6, 24), 311, "Piemonte"}, {QDate(2009, 6, 25), 59, "Piemonte"},
        {QDate(2015, 9, 30), 59, "Piemonte"}, {QDate(2015, 10, 1), 2015, "Piemonte"}, {QDate(), 0, "Piemonte"},
    };
    for (const Caso &c : casi) {
        // The placeholder text shows that the variant is overwritten in every case, also when the
        // result is empty.
        QString variante = QStringLiteral("x");
        EXPECT_EQ(DeterminaRegimeLegislativo(dati(), variante, c.data), c.regime) << qPrintable(c.data.toString());
        EXPECT_EQ(variante, QString::fromLatin1(c.variante)) << qPrintable(c.data.toString());
    }
    QString variante;
    // LEGGIREGIONALI is still true from the first call, so this changes only the letter case of
    // the region, which must not matter.
    impostaDati({{"REGIONE", "piemonte"}});
    DeterminaRegimeLegislativo(dati(), variante, QDate(2010, 1, 1));
    EXPECT_EQ(variante, QStringLiteral("Piemonte"));
    impostaDati({{"REGIONE", "LOMBARDIA"}});
    // variante still holds Piemonte here, so a region without a variant has to clear it.
    DeterminaRegimeLegislativo(dati(), variante, QDate(2010, 1, 1));
    EXPECT_TRUE(variante.isEmpty());
    impostaDati({{"REGIONE", "PIEMONTE"}, {"LEGGIREGIONALI", false}});
    DeterminaRegimeLegislativo(dati(), variante, QDate(2010, 1, 1));
    EXPECT_TRUE(variante.isEmpty());
}

TEST_F(RigheVerificaTest, SecondSetOfValuesFrom2019ForPublicAnd2021ForOthers)
{
    EXPECT_FALSE(RequisitiDal2021InVigore(true, QDate(2018, 12, 31)));
    EXPECT_TRUE(RequisitiDal2021InVigore(true, QDate(2019, 1, 1)));
    EXPECT_FALSE(RequisitiDal2021InVigore(false, QDate(2020, 12, 31)));
    EXPECT_TRUE(RequisitiDal2021InVigore(false, QDate(2021, 1, 1)));
    // An invalid date does not count as late enough, even for a public building.
    EXPECT_FALSE(RequisitiDal2021InVigore(true, QDate()));
}

TEST_F(RigheVerificaTest, TrafficLightFollowsTheOutcomeText)
{
    // A passed check gives 1 and a failed one 0, also with a list of elements after it. Texts that
    // merely contain a similar word, such as "non verificabile" or "Verifica non richiesta", give
    // -1 like an empty text.
    const std::pair<const char *, int> casi[] = {
        {"VERIFICATO", 1}, {"VERIFICATA", 1}, {"NON Verificato", 0}, {"NON Verificata [STR.001, INF.002]", 0},
        {"Verifica non richiesta (D.Lgs. 192/2005)", -1}, {"", -1}, {"non verificabile", -1},
    };
    PassaggioVerificheLegge passaggio(*pratica, finestra);
    for (const auto &[esito, immagine] : casi) {
        EXPECT_EQ(ImmagineEsito(QString::fromUtf8(esito)), immagine) << esito;
        // All rows share ORDINE 10, so they are read back in the order of appending and row i
        // matches casi[i].
        AggiungiRigaVerificaLegge(passaggio.Tabella(), 10, QStringLiteral("EPi"), QStringLiteral("d"), QStringLiteral("u"),
                                  1, 2, QString::fromUtf8(esito), RigaOrdinaria, true);
    }
    passaggio.Concludi();
    auto t = righe();
    int i = 0;
    for (t->first(); !t->eof(); t->next(), ++i)
        EXPECT_EQ(t->field(QStringLiteral("IMMAGINE")).asInteger(), casi[i].second) << casi[i].first;
    // Without this count an empty table would pass, as the loop would compare nothing.
    EXPECT_EQ(i, 7);
}

TEST_F(RigheVerificaTest, RowFieldsFlagsAndOrder)
{
    PassaggioVerificheLegge passaggio(*pratica, finestra);
    db::Table &t = passaggio.Tabella();
    // The rows are appended as 20, 5, 20. Sorting must bring 5 to the front and keep the two rows
    // of 20 in the order they were added.
    AggiungiRigaVerificaLegge(t, 20, QStringLiteral("U lim"), QStringLiteral("secondo"), {}, 0, 0,
                              QStringLiteral("VERIFICATA"), RigaULimDivisori, false);
    AggiungiRigaVerificaLegge(t, 5, QStringLiteral("EPi"), QStringLiteral("primo"), QStringLiteral("kWh/m²"), 12.345, 30,
                              QStringLiteral("VERIFICATO"), RigaOrdinaria, true);
    AggiungiRigaVerificaLegge(t, 20, QStringLiteral("ggl+sh"), QStringLiteral("terzo"), {}, 1, 0.35,
                              QStringLiteral("NON Verificata [INF.001]"), RigaGglSh, true);
    passaggio.Concludi();
    auto r = righe();
    QStringList ordine;
    for (r->first(); !r->eof(); r->next())
        ordine << r->field(QStringLiteral("DESCRIZIONE")).asString();
    EXPECT_EQ(ordine, (QStringList{"primo", "secondo", "terzo"}));

    r->first();
    EXPECT_DOUBLE_EQ(r->field(QStringLiteral("CALCOLATO")).asDouble(), 12.35);  // two decimals
    r->next();
    EXPECT_TRUE(r->field(QStringLiteral("CALCOLATO")).isNull());  // a computed 0 stays empty
    // The limit is also 0 but is stored as a value, unlike the computed one.
    EXPECT_FALSE(r->field(QStringLiteral("LIMITE")).isNull());
    EXPECT_TRUE(r->field(QStringLiteral("CALCOLATO")).displayText().isEmpty());
    EXPECT_TRUE(r->field(QStringLiteral("VERIFICAULIMDIVISORI")).asBool());
    // The kind of row sets its own flag alone; the similarly named one stays off.
    EXPECT_FALSE(r->field(QStringLiteral("VERIFICAULIM")).asBool());
    EXPECT_FALSE(r->field(QStringLiteral("VISIBILE")).asBool());
    r->next();
    EXPECT_TRUE(r->field(QStringLiteral("VERIFICAGGLSH")).asBool());
    EXPECT_FALSE(r->field(QStringLiteral("VERIFICAULIMDIVISORI")).asBool());
    EXPECT_TRUE(finestra.colonneEsito);
    EXPECT_EQ(finestra.titolo, QStringLiteral(" Verifiche di legge"));

    // the window's cursor shows a stored 0 as an empty cell, other values with two decimals
    ASSERT_TRUE(t.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("terzo")));
    // Uses t and not r, because the display format belongs to the pass's own cursor. 1234.5 shows
    // a point between thousands and a comma before the decimals.
    imposta(t, {{"LIMITE", 0.0}, {"CALCOLATO", 1234.5}});
    EXPECT_TRUE(t.field(QStringLiteral("LIMITE")).displayText().isEmpty());
    EXPECT_EQ(t.field(QStringLiteral("CALCOLATO")).displayText(), QStringLiteral("1.234,50"));
}

TEST_F(RigheVerificaTest, MissingDataReplaceTheChecksWithErrorRows)
{
    {
        // The inner block ends this pass before the second one below begins on the same table.
        PassaggioVerificheLegge passaggio(*pratica, finestra);
        AggiungiRigaVerificaLegge(passaggio.Tabella(), 10, QStringLiteral("EPi"), QStringLiteral("check"), {}, 1, 2,
                                  QStringLiteral("VERIFICATO"), RigaOrdinaria, true);
        passaggio.DatiMancanti << QStringLiteral("Manca la zona climatica") << QStringLiteral("Manca il volume lordo");
        passaggio.Concludi();
    }
    auto r = righe();
    // Headline, blank line and two messages make four rows; the check added above is gone although
    // it had passed.
    ASSERT_EQ(r->recordCount(), 4);
    const char *attese[] = {"IMPOSSIBILE EFFETTUARE CORRETTAMENTE I CALCOLI E LE VERIFICHE DI LEGGE", "",
                            "Manca la zona climatica", "Manca il volume lordo"};
    // The error rows are numbered from 1 without gaps, so ORDINE also serves as index into attese:
    // row 3 is attese[2].
    int ordine = 1;
    for (r->first(); !r->eof(); r->next(), ++ordine) {
        EXPECT_EQ(r->field(QStringLiteral("ORDINE")).asInteger(), ordine);
        EXPECT_EQ(r->field(QStringLiteral("DESCRIZIONE")).asString(), QString::fromUtf8(attese[ordine - 1]));
        // the headline and its blank line have no outcome; each message under them blocks
        EXPECT_EQ(r->field(QStringLiteral("ESITO")).asString(), ordine > 2 ? QStringLiteral("BLOCCANTE") : QString());
        EXPECT_EQ(r->field(QStringLiteral("IMMAGINE")).asInteger(), -1);
        EXPECT_TRUE(r->field(QStringLiteral("VISIBILE")).asBool());
    }
    EXPECT_FALSE(finestra.colonneEsito);

    // the next pass starts from an empty table
    PassaggioVerificheLegge secondo(*pratica, finestra);
    // No row is added between construction and this call, so a count of 0 shows that the four
    // error rows were cleared. The outcome columns must come back as well.
    secondo.Concludi();
    EXPECT_EQ(righe()->recordCount(), 0);
    EXPECT_TRUE(finestra.colonneEsito);
}

TEST_F(RigheVerificaTest, HintOfTheKindOfWorks)
{
    for (int tipo = 1; tipo <= 8; ++tipo) {
        impostaDati({{"TIPOINTERVENTO", QString::number(tipo)}});
        // A known starting text tells a hint that was written from one that was left alone. It is
        // set again for each kind because finestra outlives the pass.
        finestra.suggerimento = QStringLiteral("prima");
        PassaggioVerificheLegge passaggio(*pratica, finestra);
        passaggio.Concludi();
        EXPECT_TRUE(finestra.suggerimento.startsWith(QStringLiteral("OPERE RELATIVE A "))) << tipo;
        EXPECT_TRUE(finestra.suggerimento.contains(QStringLiteral("D.Lgs. 192/2005"))) << tipo;
    }
    EXPECT_EQ(SuggerimentoTipoIntervento(1),
              QStringLiteral("OPERE RELATIVE A EDIFICI DI NUOVA COSTRUZIONE (D.Lgs. 192/2005 - art. 3, comma 1)"));
    EXPECT_TRUE(SuggerimentoTipoIntervento(7).contains(QStringLiteral("(Potenza < 100 kW)")));
    EXPECT_NE(SuggerimentoTipoIntervento(6), SuggerimentoTipoIntervento(7));
    // Kinds outside 1 to 8, empty or not numeric, must leave the window's hint as it was.
    for (const char *altro : {"9", "", "x"}) {
        impostaDati({{"TIPOINTERVENTO", altro}});
        finestra.suggerimento = QStringLiteral("prima");
        PassaggioVerificheLegge passaggio(*pratica, finestra);
        passaggio.Concludi();
        EXPECT_EQ(finestra.suggerimento, QStringLiteral("prima")) << altro;
    }
}

TEST_F(RigheVerificaTest, PublicBuildingAndHeatLossElement)
{
    impostaDati({{"EDIFICIOPUBBLICO", false}, {"EDIFICIOUSOPUBBLICO", false}});
    EXPECT_FALSE(ControllaEdificioPubblico(dati()));
    // Either flag alone makes the building public; EDIFICIOPUBBLICO is still false from the call
    // before.
    impostaDati({{"EDIFICIOUSOPUBBLICO", true}});
    EXPECT_TRUE(ControllaEdificioPubblico(dati()));
    impostaDati({{"EDIFICIOPUBBLICO", true}, {"EDIFICIOUSOPUBBLICO", false}});
    EXPECT_TRUE(ControllaEdificioPubblico(dati()));

    // Three neighbours for an internal wall. The last has the same TIPO as the first but is
    // heated, so TIPO alone cannot decide.
    const qint64 nonRiscaldata = progetto("EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", true}});
    const qint64 riscaldata = progetto("EDIFICIO", {{"TIPO", 1}});
    const qint64 tipo9Servita = progetto("EDIFICIO", {{"TIPO", 9}, {"ZONANONRISCALDATA", false}});
    db::Table edificio(lavoro, QStringLiteral("EDIFICIO"));
    edificio.open();
    db::Table elemento(lavoro, QStringLiteral("ELEMENTI"));
    elemento.open();
    struct Caso {
        bool interna;
        qint64 confine;
        bool disperdente;
    };
    // An external element loses heat whatever its neighbour. An internal one does so only towards
    // the zone marked as not heated: a heated zone, no neighbour (0) and an id that matches no
    // zone all give false.
    const Caso casi[] = {{false, 0, true}, {true, 0, false}, {true, nonRiscaldata, true}, {true, riscaldata, false},
                         {true, tipo9Servita, false}, {true, 999999, false}};
    for (const Caso &c : casi) {
        elemento.append();
        elemento.field(QStringLiteral("PARETEINTERNA")).setBool(c.interna);
        elemento.field(QStringLiteral("CONFINE")).setInteger(c.confine);
        elemento.post();
        // Reads the element row just posted, on which the cursor still stands.
        EXPECT_EQ(ControllaElementoDisperdente(elemento, edificio), c.disperdente) << c.confine;
    }
}

TEST_F(RigheVerificaTest, SummerEnvelopeLimitByCategory)
{
    archivio("REQUISITIEPE", {{"ZONA", "E"}, {"E1", 30.0}, {"ALTRI", 10.0}});
    // The part in brackets is ignored when the column is chosen: "E1 (2)" reads E1, while E2 has
    // no column of its own and reads ALTRI.
    EXPECT_DOUBLE_EQ(LeggiRequisitoEpe(QStringLiteral("E1 (2)"), QStringLiteral("E")), 30.0);
    EXPECT_DOUBLE_EQ(LeggiRequisitoEpe(QStringLiteral("E2"), QStringLiteral("E")), 10.0);
    // a zone without a row is a limit the archives lack, named with its window
    QString mancante;
    // -1 marks a missing limit, which a caller must not compare with a computed value.
    EXPECT_DOUBLE_EQ(LeggiRequisitoEpe(QStringLiteral("E1 (1)"), QStringLiteral("F"), &mancante), -1.0);
    EXPECT_TRUE(mancante.startsWith(QStringLiteral("Limite da inserire: REQUISITIEPE, zona F, colonna E1")))
        << mancante.toStdString();
    // The message has to fit in one row of the check table, whose descriptions are held to 150
    // characters in the note test below.
    EXPECT_LE(mancante.size(), 150);
}

// A check whose limit is missing: "non verificabile", no pass and no fail, and the note of what
// to fill under it in rows of its ORDINE, a long one cut at a space into rows the table keeps.
TEST_F(RigheVerificaTest, ANoteLongerThanARowGoesOnInTheNextRows)
{
    // This test runs no pass, so it builds the table itself. The cursor is closed before the table
    // is dropped and opened again once the new one exists.
    db::Table &t = pratica->DBISAMTableVERIFICHELEGGE;
    t.close();
    db::Database::memory()->dropTableIfExists(t.tableName());
    schema::CreaMemoriaVerificheLegge(t.tableName());
    t.open();
    const QString breve = QStringLiteral("Limite da inserire: TABELLA 1");
    // The text starts with 19 characters and grows by 7 until it reaches 200: 19 + 26 * 7 = 201.
    // One row of 150 cannot hold it but two can, and the last space that fits comes after 19 + 18
    // * 7 = 145 characters.
    QString lunga = QStringLiteral("Limite da inserire:");
    while (lunga.size() < 200)
        lunga += QStringLiteral(" parola");
    AggiungiRigaVerdetto(t, 7, QStringLiteral("U lim"), QStringLiteral("Trasmittanze"), QString(), 0.5, 0, false,
                         {breve, lunga}, RigaOrdinaria, true);
    const auto r = righe();
    QStringList testi, esiti;
    for (r->first(); !r->eof(); r->next()) {
        EXPECT_EQ(r->field(QStringLiteral("ORDINE")).asInteger(), 7);
        testi << r->field(QStringLiteral("DESCRIZIONE")).asString();
        esiti << r->field(QStringLiteral("ESITO")).asString();
    }
    // One row for the verdict, one for the short note and two for the long one.
    ASSERT_EQ(testi.size(), 4);
    EXPECT_EQ(esiti, (QStringList{QStringLiteral("non verificabile"), {}, {}, {}}));
    EXPECT_EQ(ImmagineEsito(esiti[0]), -1);
    EXPECT_EQ(testi[1], breve);
    EXPECT_LE(testi[2].size(), 150);
    // The space at the cut is dropped from both pieces, so joining them with one space must give
    // back the whole note.
    EXPECT_EQ(testi[2] + QLatin1Char(' ') + testi[3], lunga);
}
