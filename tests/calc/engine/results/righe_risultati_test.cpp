#include "calc/engine/pass/accesso_righe.h"
#include "calc/engine/results/righe_risultati.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/schema/memoria.h"

#include <QVariantList>
#include <gtest/gtest.h>

namespace {

class RigheRisultati : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            const QString nome = QStringLiteral("RIGHEPROVA%1").arg(i);
            db::Database::memory()->dropTableIfExists(nome);
            schema::CreaMemoriaRisultatiMensili(nome);
            tabelle[i].setDatabase(db::Database::memory());
            tabelle[i].setTableName(nome);
            tabelle[i].open();
        }
    }
    void TearDown() override
    {
        for (db::Table &t : tabelle) {
            const QString nome = t.tableName();
            t.close();
            db::Database::memory()->dropTableIfExists(nome);
        }
    }

    db::Table &h() { return tabelle[0]; }
    db::Table &c() { return tabelle[1]; }

    static Mensili Tutti(double v)
    {
        Mensili m;
        m.fill(v);
        return m;
    }
    // A row of twelve equal values, total summed.
    static void Scrivi(db::Table &t, qint64 id, int ordine, double valore, const QString &suffisso = {},
                       const QString &simbolo = QStringLiteral("X"), const QString &unita = QStringLiteral("MJ"),
                       qint64 impianto = -1, const QString &descrizione = QStringLiteral("riga"))
    {
        ScriviRigaRisultatiMensili(t, id, ordine, 7, simbolo, descrizione, unita, MesiCalendario(), Tutti(valore), 0,
                                   false, true, 1, suffisso, false, impianto, false);
    }
    static bool Esiste(db::Table &t, qint64 id, int ordine, qint64 impianto = -1)
    {
        return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }
    static double Campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

    db::Table tabelle[4];
};

TEST_F(RigheRisultati, LaStessaChiaveDueVolteLasciaUnaRigaConISecondiTesti)
{
    NomiMesi nomi = MesiCalendario();
    ScriviRigaRisultatiMensili(h(), 5, 7, 7, "QH,nd", "prima", "MJ", nomi, Tutti(1), 99, false, false, 3, {}, false, -1, false);
    std::rotate(nomi.begin(), nomi.begin() + 9, nomi.end());
    ScriviRigaRisultatiMensili(h(), 5, 7, 6, "QH,nd2", "seconda", "kWh", nomi, Tutti(2), 50, false, false, 4, {}, true, -1, false);
    EXPECT_EQ(h().recordCount(), 1);
    ASSERT_TRUE(Esiste(h(), 5, 7));
    EXPECT_EQ(h().field("DESCRIZIONE").asString(), "seconda");
    EXPECT_EQ(h().field("TIPOCALCOLO").asString(), "QH,nd2");
    EXPECT_EQ(h().field("UNITAMISURA").asString(), "kWh");
    EXPECT_EQ(h().field("NOMEMESE1").asString(), "OTT");
    EXPECT_EQ(h().field("MESIRISCALDAMENTO").asInteger(), 6);
    EXPECT_EQ(h().field("INDICE").asInteger(), 4);
    EXPECT_TRUE(h().field("BOLD").asBool());
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE3"), 2);
    EXPECT_DOUBLE_EQ(Campo(h(), "TOTALE"), 50);

    // Another plant is another row; an appended row never replaces one.
    ScriviRigaRisultatiMensili(h(), 5, 7, 6, "a", "b", "MJ", nomi, Tutti(2), 0, false, true, 4, {}, false, 9, false);
    ScriviRigaRisultatiMensili(h(), 5, 7, 6, "a", "b", "MJ", nomi, Tutti(2), 0, true, true, 4, {}, false, 9, false);
    EXPECT_EQ(h().recordCount(), 3);
}

TEST_F(RigheRisultati, AccumulaConESenzaSommaDeiMesi)
{
    const NomiMesi &nomi = MesiCalendario();
    // With the month sum: months add up, the total is the sum of the stored months (two decimals).
    ScriviRigaRisultatiMensili(h(), 1, 2, 7, "a", "b", "MJ", nomi, Tutti(1.114), 0, false, true, 1, {}, false, -1, true);
    ScriviRigaRisultatiMensili(h(), 1, 2, 7, "a", "b", "MJ", nomi, Tutti(2), 0, false, true, 1, {}, false, -1, true);
    ASSERT_TRUE(Esiste(h(), 1, 2));
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE12"), 3.11);
    EXPECT_NEAR(Campo(h(), "TOTALE"), 12 * 3.11, 1e-9);

    // Without it: months and total both add up.
    ScriviRigaRisultatiMensili(h(), 1, 3, 7, "a", "b", "MJ", nomi, Tutti(1), 10, false, false, 1, {}, false, -1, true);
    ScriviRigaRisultatiMensili(h(), 1, 3, 7, "a", "b", "MJ", nomi, Tutti(1), 5, false, false, 1, {}, false, -1, true);
    ASSERT_TRUE(Esiste(h(), 1, 3));
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE1"), 2);
    EXPECT_DOUBLE_EQ(Campo(h(), "TOTALE"), 15);

    // A pass writes only its own columns.
    ScriviRigaRisultatiMensili(h(), 1, 3, 7, "a", "b", "MJ", nomi, Tutti(4), 0, false, true, 1, "_2015", false, -1, true);
    ASSERT_TRUE(Esiste(h(), 1, 3));
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE1"), 2);
    EXPECT_DOUBLE_EQ(Campo(h(), "TOTALE_2015"), 48);
}

TEST_F(RigheRisultati, ConversioneInKWhDelleRigheDellEdificio)
{
    Scrivi(h(), -1, 9, 36, "_2015", "QW,nd");             // building, MJ -> kWh
    Scrivi(h(), -2, 20, 36, "_2015", "QH,aux,el");        // auxiliaries -> kWh,el
    Scrivi(h(), -1, 252, 36, "_2015", "Qcg,el,out");      // code 252 -> kWh,el
    Scrivi(h(), -1, -6, 36, "_2015", "QH,l,a");           // negative codes too
    Scrivi(h(), -1, 7, 36, "_2015", "QH,nd");             // codes 0..7 stay in MJ
    Scrivi(h(), 4, 9, 36, "_2015", "QW,nd");              // zone rows stay in MJ
    Scrivi(h(), -1, 19, 36, "_2015", "etaGn", "%");       // not an energy
    Scrivi(h(), -1, 30, 36, {}, "Ep,W,tot");              // another pass's columns
    Scrivi(c(), -1, 22, 36, "_2015", "QC,aux,el");
    Scrivi(c(), -1, 11, 36, "_2015", "QC,nd");
    ConvertiUnitaRisultati(h(), c(), "_2015");

    struct Caso {
        db::Table *t;
        qint64 id;
        int ordine;
        const char *unita;
        double valore;
    } casi[] = {
        {&h(), -1, 9, "kWh", 10},  {&h(), -2, 20, "kWh,el", 10}, {&h(), -1, 252, "kWh,el", 10},
        {&h(), -1, -6, "kWh", 10}, {&h(), -1, 7, "MJ", 36},       {&h(), 4, 9, "MJ", 36},
        {&h(), -1, 19, "%", 36},   {&c(), -1, 22, "kWh,el", 10},  {&c(), -1, 11, "kWh", 10},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.ordine);
        ASSERT_TRUE(Esiste(*k.t, k.id, k.ordine));
        EXPECT_EQ(k.t->field("UNITAMISURA").asString(), QLatin1String(k.unita));
        EXPECT_DOUBLE_EQ(Campo(*k.t, "MESE5_2015"), k.valore);
        EXPECT_DOUBLE_EQ(Campo(*k.t, "TOTALE_2015"), k.valore * 12);
    }
    // The pass's conversion leaves the other passes' values as they are (the row's unit is shared).
    ASSERT_TRUE(Esiste(h(), -1, 30));
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE1"), 36);
    EXPECT_DOUBLE_EQ(Campo(h(), "MESE1_2015"), 0);
}

TEST_F(RigheRisultati, RigheVuoteEliminateConLeEccezioni)
{
    db::Table &l = tabelle[2], &t = tabelle[3];
    Scrivi(h(), 3, 1, 0);          // empty: deleted
    Scrivi(h(), 3, 2, 5);          // kept
    Scrivi(h(), -1, 21, 0);        // kept though empty
    Scrivi(h(), -2, 9, 4);         // a row 9 with a total ...
    Scrivi(h(), -1, 24, 0);        // ... keeps the empty row 24 of the building
    Scrivi(h(), -1, 151, 0);       // no row 150 before it: deleted
    Scrivi(h(), -1, 96, 5);        // no local electricity: deleted even with values
    Scrivi(h(), -1, 97, 5);
    Scrivi(h(), 3, 40, 0, {});
    Scrivi(h(), 3, 40, 7, "_2021");  // empty in this pass, not in the reference pass: kept
    Scrivi(c(), -1, 25, 5);        // deleted without local electricity
    Scrivi(c(), -1, 23, 0);        // kept
    Scrivi(c(), 3, 23, 0);         // a zone's: deleted
    Scrivi(l, -1, 1, 3);
    Scrivi(l, -1, 4, 0);           // kept after a row 1 with a total
    Scrivi(l, -1, 5, 0);
    Scrivi(t, -1, 9, 0);           // no row 6: deleted
    CancellaRigheVuote(h(), c(), l, t, {}, {});

    EXPECT_FALSE(Esiste(h(), 3, 1));
    EXPECT_TRUE(Esiste(h(), 3, 2));
    EXPECT_TRUE(Esiste(h(), -1, 21));
    EXPECT_TRUE(Esiste(h(), -1, 24));
    EXPECT_FALSE(Esiste(h(), -1, 151));
    EXPECT_FALSE(Esiste(h(), -1, 96));
    EXPECT_FALSE(Esiste(h(), -1, 97));
    EXPECT_TRUE(Esiste(h(), 3, 40));
    EXPECT_FALSE(Esiste(c(), -1, 25));
    EXPECT_TRUE(Esiste(c(), -1, 23));
    EXPECT_FALSE(Esiste(c(), 3, 23));
    EXPECT_TRUE(Esiste(l, -1, 4));
    EXPECT_FALSE(Esiste(l, -1, 5));
    EXPECT_FALSE(Esiste(t, -1, 9));
}

TEST_F(RigheRisultati, ConElettricitaLocaleESoloImpiantoAssente)
{
    db::Table &l = tabelle[2], &t = tabelle[3];
    Scrivi(h(), -1, 252, 1);       // local electricity from cogeneration
    Scrivi(h(), -1, 96, 5);
    Scrivi(c(), -1, 25, 5);
    for (int o : {14, 16, 17, 18})
        Scrivi(h(), -2, o, 5);
    Scrivi(h(), -2, 19, 5, {}, "etaGn", "%", -1, "Rendimento di Generazione");
    Scrivi(h(), -2, 19, 5, {}, "etaGn", "%", 8, "Altro rendimento");
    RegoleRigheVuote regole;
    regole.soloImpiantoAssente = true;
    CancellaRigheVuote(h(), c(), l, t, {}, regole);
    EXPECT_TRUE(Esiste(h(), -1, 96));
    EXPECT_TRUE(Esiste(c(), -1, 25));
    EXPECT_TRUE(Esiste(h(), -2, 14));   // before October 2015 it stays
    for (int o : {16, 17, 18})
        EXPECT_FALSE(Esiste(h(), -2, o)) << o;
    EXPECT_FALSE(Esiste(h(), -2, 19, -1));
    EXPECT_TRUE(Esiste(h(), -2, 19, 8));

    regole.dal2015 = true;
    CancellaRigheVuote(h(), c(), l, t, {}, regole);
    EXPECT_FALSE(Esiste(h(), -2, 14));
}

TEST_F(RigheRisultati, RigheDiBackupEliminate)
{
    Scrivi(h(), -2, 118, 5);
    Scrivi(h(), -2, 122, 5);
    Scrivi(h(), -2, 119, 5);
    CancellaRigheBackup(h());
    EXPECT_EQ(h().recordCount(), 1);
    EXPECT_TRUE(Esiste(h(), -2, 119));
}

TEST_F(RigheRisultati, GiorniDellaStagioneRiletti)
{
    const Mensili estate{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    ScriviRigaRisultatiMensili(c(), -2, -101, 12, "gg C", "g", "gg", MesiCalendario(), estate, 0, false, true, -1, {},
                               false, -1, false);
    ScriviRigaRisultatiMensili(c(), 7, -101, 12, "gg C", "g", "gg", MesiCalendario(), estate, 0, false, true, -1, {},
                               false, -1, false);
    ScriviRigaRisultatiMensili(h(), 7, -101, 12, "gg H", "g", "gg", MesiCalendario(), Mensili{17.9, 30}, 0, false,
                               true, -1, {}, false, -1, false);
    GiorniMensili g{};
    LeggiGiorniStagioneZona(g, "RFC", -2, h(), c(), {});
    EXPECT_EQ(g, (GiorniMensili{0, 0, 0, 15, 31, 30, 31, 31, 30, 14, 0, 0}));
    LeggiGiorniStagioneZona(g, "RFC", 7, h(), c(), {});  // a zone keeps its own days
    EXPECT_EQ(g, (GiorniMensili{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
    LeggiGiorniStagioneZona(g, "RSC", 7, h(), c(), {});
    EXPECT_EQ(g[0], 17);
    EXPECT_EQ(g[1], 30);
    g.fill(3);
    LeggiGiorniStagioneZona(g, "RSC", 99, h(), c(), {});  // no row: unchanged
    EXPECT_EQ(g[5], 3);
}

} // namespace

namespace {

qint64 Numero(db::Table &t) { return t.field(QStringLiteral("IDUNICO")).asInteger(); }

TEST_F(RigheRisultati, UnaRigaDiZonaVuotaAttendeColNumeroCheAvrebbeAvuto)
{
    Scrivi(h(), 1, 1, 5);  // number 1
    {
        RigheVuoteRinviate attesa{&h(), &c()};
        Scrivi(h(), 3, 9, 0);     // waits, keeping number 2
        Scrivi(h(), -1, 9, 0);    // the building's own row is written: 3
        Scrivi(h(), 3, -101, 0);  // and so are a zone's season days: 4
        Scrivi(h(), 4, 9, 2);     // a zone row with values: 5
        Scrivi(tabelle[2], 3, 9, 0);  // a table the waiting does not cover
        EXPECT_EQ(h().recordCount(), 4);
        EXPECT_FALSE(Esiste(h(), 3, 9));
        EXPECT_TRUE(Esiste(tabelle[2], 3, 9));
        ASSERT_TRUE(Esiste(h(), 4, 9));
        EXPECT_EQ(Numero(h()), 5);

        // A second zero write keeps it waiting, with the last writer's texts.
        Scrivi(h(), 3, 9, 0, {}, QStringLiteral("Y"));
        std::vector<RigaRinviata> attese = RigheRinviate(h());
        ASSERT_EQ(attese.size(), 1u);
        EXPECT_EQ(attese[0].idUnico, 2);
        EXPECT_EQ(attese[0].simbolo, "Y");

        // A search finds it as the writer would have left it: zeros, not empty fields.
        ASSERT_TRUE(TrovaRigaRisultati(h(), 3, 9, -1));
        EXPECT_EQ(Numero(h()), 2);
        EXPECT_EQ(h().field("TIPOCALCOLO").asString(), "Y");
        EXPECT_FALSE(h().field("MESE4").isNull());
        EXPECT_FALSE(h().field("BOLD").isNull());
        EXPECT_DOUBLE_EQ(Campo(h(), "TOTALE"), 0);
        EXPECT_TRUE(RigheRinviate(h()).empty());

        // Values for a waiting row make it with its number, after rows made since.
        Scrivi(h(), 5, 9, 0, {}, QStringLiteral("X"), QStringLiteral("MJ"), 7);  // 6
        Scrivi(h(), 5, 9, 1, {}, QStringLiteral("X"), QStringLiteral("MJ"), 8);  // 7
        Scrivi(h(), 5, 9, 4, {}, QStringLiteral("X"), QStringLiteral("MJ"), 7);
        ASSERT_TRUE(Esiste(h(), 5, 9, 7));
        EXPECT_EQ(Numero(h()), 6);
        EXPECT_DOUBLE_EQ(Campo(h(), "TOTALE"), 48);
        ASSERT_TRUE(h().locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE"), QVariantList{5, 9}));
        EXPECT_EQ(h().field("IDIMPIANTO").asInteger(), 7);  // first in the table's order, as if written at once

        // A scan's own rows are made before it; the others keep waiting.
        Scrivi(c(), 6, 18, 0);  // 1 of the cooling table
        Scrivi(c(), 6, 19, 0);  // 2
        ScriviRigheRinviate(c(), [](qint64, int ordine, qint64) { return ordine == 18; });
        EXPECT_TRUE(Esiste(c(), 6, 18));
        EXPECT_FALSE(Esiste(c(), 6, 19));

        Scrivi(h(), 6, 9, 0);   // 8, never made
        Scrivi(h(), -2, 9, 0);  // a plant's row waits too: 9, never made
        EXPECT_FALSE(Esiste(h(), -2, 9));
        attesa.chiudi();
    }
    // Removed with the empty rows, the rows left waiting keep their numbers given.
    Scrivi(h(), 7, 9, 1);
    EXPECT_EQ(Numero(h()), 10);
    Scrivi(c(), 7, 9, 1);
    EXPECT_EQ(Numero(c()), 3);
    // Without the waiting, a zero row is written.
    Scrivi(h(), 8, 9, 0);
    EXPECT_TRUE(Esiste(h(), 8, 9));
}

} // namespace
