// The economics of the diagnosis's measures on their rows: every measure rebuilt when a
// parameter changes, one measure when its costs change.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "project/document/documento.h"
#include "support/progetto_diagnosi.h"
#include "support/righe_prova.h"

#include <gtest/gtest.h>

namespace {

// These tests drive the economics of the improvement measures through the diagnosis's own tables:
// they edit a field, post it, then read back the derived figures. The first follows two measures
// through a change of plant life, a typed cost and a new yearly fuel cost. The second saves small
// improvement projects as documents and offers them to the diagnosis, which refuses them with a
// message or turns them into a measure. Figures are read from a table's current record, so each
// check depends on the cursor having been placed first.
int RigheIntervento(DiagnosiPratica &d, qint64 id)
{
    db::Table &a = d.DBISAMTableANALISIECONOMICA;
    int n = 0;
    for (a.first(); !a.eof(); a.next())
        n += a.field(QStringLiteral("IDINTERVENTO")).asInteger() == id;
    return n;
}

// Reads the record the cursor stands on, so a caller holding several measures must locate the
// right one first.
double Campo(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

} // namespace

TEST(EconomiaDiagnosi, ThePlantsLifeRebuildsEveryMeasureAndACostOnlyItsOwn)
{
    ProgettoDiagnosi p;
    // Both measures are in the work database before the diagnosis opens its tables. One costs
    // 10000 and saves 1000 a year, the other saves 500 with no investment, so the two paths of the
    // calculation run side by side.
    const qint64 primo = AggiungiRigaProva(p.Lavoro(), QStringLiteral("RACCOMANDAZIONI_DGN"),
                                           {{"PADRE", 999}, {"COSTOINTERVENTO", 10000}, {"RISPARMIORISCALDAMENTO", 1000}});
    const qint64 secondo = AggiungiRigaProva(p.Lavoro(), QStringLiteral("RACCOMANDAZIONI_DGN"),
                                             {{"PADRE", 999}, {"COSTOINTERVENTO", 0}, {"RISPARMIORISCALDAMENTO", 500}});
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    d.CreaTabelleMemoriaDGN();
    db::Table &m = d.DBISAMTableRACCOMANDAZIONI_DGN;
    d.RicalcolaInterventi();
    // Ten years of life give eleven rows, year 0 with the investment included. The measure without
    // a cost gets its rows too, although its figures stay at 0.
    EXPECT_EQ(RigheIntervento(d, primo), 11);
    EXPECT_EQ(RigheIntervento(d, secondo), 11);
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), primo));
    // Ten savings of 1000 just cancel the 10000 spent. Breaking even does not count as paying
    // back, so the return time stays at 0.
    EXPECT_EQ(Campo(m, "VAN"), 0);
    EXPECT_EQ(Campo(m, "TIR"), 0);
    EXPECT_EQ(Campo(m, "TEMPORITORNO"), 0);

    // twelve years of life: every measure has thirteen rows, the first one pays back in year 11
    db::Table &dgn = d.DBISAMTableDATI_DGN;
    // No recalculation is called here: posting the new life must by itself rebuild the rows of
    // both measures.
    dgn.edit();
    dgn.field(QStringLiteral("VITAIMPIANTI")).setInteger(12);
    dgn.post();
    EXPECT_EQ(RigheIntervento(d, primo), 13);
    EXPECT_EQ(RigheIntervento(d, secondo), 13);
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), primo));
    // 12 × 1000 − 10000 = 2000, and 2000 / 10000 = 0.2. The running total is 0 after year 10 and
    // first positive in year 11.
    EXPECT_NEAR(Campo(m, "VAN"), 2000, 0.01);
    EXPECT_NEAR(Campo(m, "IP"), 0.2, 0.001);
    EXPECT_EQ(Campo(m, "TEMPORITORNO"), 11);
    // the measure without investment stays at 0
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), secondo));
    EXPECT_EQ(Campo(m, "VAN"), 0);

    // a cost typed recomputes that measure alone
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), primo));
    m.edit();
    m.field(QStringLiteral("COSTOINTERVENTO")).setDouble(6000);
    // Typing the cost may already have posted the record through its handlers, so it is posted
    // here only if still being edited.
    if (m.state() != db::State::Browse)
        m.post();
    // 12 × 1000 − 6000 = 6000. The total is 0 after six years and positive in the seventh.
    EXPECT_NEAR(Campo(m, "VAN"), 6000, 0.01);
    EXPECT_EQ(Campo(m, "TEMPORITORNO"), 7);

    // after a calculation the savings follow the diagnosis's yearly cost (3000 € in the comparison)
    AggiungiRigaProva(d.DBISAMTableRAFFRONTO, {{"ANNO", 2024}, {"COSTO_DGN", 3000}});
    // The saving is the diagnosis's yearly cost less the measure's own: 3000 − 2000 = 1000 for the
    // first, 3000 − 2600 = 400 for the second.
    for (const auto &[id, costo] : {std::pair{primo, 2000.0}, std::pair{secondo, 2600.0}}) {
        ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), id));
        m.edit();
        m.field(QStringLiteral("COSTOCOMBUSTIBILE")).setDouble(costo);
        m.post();
    }
    d.AggiornaRisparmiInterventi();
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), secondo));
    EXPECT_NEAR(Campo(m, "RISPARMIORISCALDAMENTO"), 400, 0.01);
    ASSERT_TRUE(m.locate(QStringLiteral("IDUNICO"), primo));
    EXPECT_NEAR(Campo(m, "RISPARMIORISCALDAMENTO"), 1000, 0.01);
    // The first measure's saving comes out at 1000 again, so its present value must not move.
    EXPECT_NEAR(Campo(m, "VAN"), 6000, 0.01);
    EXPECT_EQ(DiagnosiPratica::EtichettaTempoRitorno(false),
              QStringLiteral(" Tempo di ritorno dell'investimento: (INVESTIMENTO NON CONVENIENTE)"));
}

// An improvement project saved as a document, with its own diagnosis results and version.
static QString DocumentoMiglioramento(const QTemporaryDir &dir, const QString &nome, const QString &versione, double epgl,
                               const QString &classe)
{
    const QString cartella = dir.filePath(nome);
    CopiaDatabaseProva(ProgettoModelloProva().progetto, cartella);
    {
        // The database and its table live only in this block, so they are released before the
        // folder is saved as a document.
        const db::DatabasePtr lavoro = db::Database::openFolder(cartella);
        db::Table dati(lavoro, QStringLiteral("DATI"));
        dati.open();
        dati.first();
        dati.edit();
        dati.field(QStringLiteral("VERSIONEDATABASE")).setString(versione);
        dati.post();
        AggiungiRigaProva(lavoro, QStringLiteral("DATI_DGN"),
                          {{"EPGLRAGG_DGN", epgl}, {"CLASSERAGG_DGN", classe}, {"COSTOCOMBUSTIBILE_DGN", 1800},
                           {"EMISSIONICO2_DGN", 2500}});
    }
    const QString documento = dir.filePath(nome + QStringLiteral(".QVN"));
    // An ASSERT cannot be used in a function that returns a value, so a failed save is recorded
    // and the test goes on.
    EXPECT_TRUE(SalvaPratica(cartella, documento));
    return documento;
}

TEST(EconomiaDiagnosi, AnImprovementProjectGivesAMeasureWhenItIsCurrentAndRatedOtherwise)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    d.CreaTabelleMemoriaDGN();
    db::Table &dgn = d.DBISAMTableDATI_DGN;
    // The diagnosis is rated 120 in class E. The cases below are measured against this pair, so it
    // has to be posted before any project is offered.
    dgn.edit();
    dgn.field(QStringLiteral("EPGLRAGG_DGN")).setDouble(120);
    dgn.field(QStringLiteral("CLASSERAGG_DGN")).setString(QStringLiteral("E"));
    dgn.post();
    AggiungiRigaProva(d.DBISAMTableRAFFRONTO, {{"ANNO", 2024}, {"COSTO_DGN", 2400}});
    QTemporaryDir dir;
    const QString nonCalcolata = QStringLiteral("Attenzione nella pratica di miglioramento non è stato effettuato il "
                                                "calcolo della diagnosi energetica. E' necessario prima: Aprire la "
                                                "pratica, Lanciare il calcolo diagnosi energetica, Salvare.");
    // The count of measures is that of the whole table after the case. The refused projects come
    // first, so it stays at 0 until the last one is taken.
    struct Caso {
        const char *nome, *versione;
        double epgl;
        QString messaggio;
        int misure;
    };
    for (const Caso &c : {Caso{"vecchia", "8.01p", 95, QStringLiteral("Pratica di miglioramento non aggiornata alla "
                                                                       "versione 8.01s. E' necessario prima: Aprire la "
                                                                       "pratica, Lanciare il calcolo diagnosi energetica, "
                                                                       "Salvare."), 0},
                          Caso{"uguale", "8.01s", 120, nonCalcolata, 0},
                          // better in EPgl within the same class: taken
                          Caso{"migliore", "8.01s", 105, QString(), 1}}) {
        SCOPED_TRACE(c.nome);
        const QString documento = DocumentoMiglioramento(dir, QLatin1String(c.nome), QLatin1String(c.versione), c.epgl,
                                                         QStringLiteral("E"));
        // Listed after the document has been built, so that only folders left behind by the import
        // itself can make the two lists differ.
        const QStringList prima = QDir(os::programSettings().TempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(d.PrelevaIntervento(documento), c.messaggio);
        EXPECT_EQ(d.DBISAMTableRACCOMANDAZIONI_DGN.recordCount(), c.misure);
        // the improvement project's work folder is gone
        EXPECT_EQ(QDir(os::programSettings().TempPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), prima);
    }
    db::Table &m = d.DBISAMTableRACCOMANDAZIONI_DGN;
    m.first();
    EXPECT_EQ(m.field(QStringLiteral("PADRE")).asInteger(), 999);
    EXPECT_DOUBLE_EQ(Campo(m, "EPGLRAGG"), 105);
    // 2400 a year for the diagnosis less 1800 for the improvement project.
    EXPECT_NEAR(Campo(m, "RISPARMIORISCALDAMENTO"), 600, 0.01);
    EXPECT_NEAR(Campo(m, "COSTOCOMBUSTIBILE"), 1800, 0.01);
}
