/*
 * Runs one whole energy calculation on a project written record by record and reads its monthly
 * result tables back. The fixture empties the transport and lighting inputs beforehand and deletes
 * the in-memory results afterwards. The test adds zone, store and plant first, because the link,
 * lift and lamp rows carry the ids those insertions return. Result rows are found by building id,
 * order and plant: id -2 marks rows that belong to no single zone, plant -1 rows tied to no single
 * plant.
 */
#include "calc/engine/pass/calcolo_energetico.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/results/fattori_elettrici.h"
#include "calc/routines/results/risultati_mensili.h"
#include "../progetto_motore.h"

#include <QVariantList>

namespace {

// A whole pass over a zone with outdoor lighting, a flagged unheated store and a plant with a
// lift: the lighting and transport rows that survive the end of the pass.
class ServiziPassaggio : public ProgettoMotore {
protected:
    void SetUp() override
    {
        ProgettoMotore::SetUp();
        // The expected totals count one lift and one lamp, so rows already in these tables must go
        // first.
        for (const char *t : {"TRASPORTO", "ILLUMINAZIONE"})
            database->emptyTable(QLatin1String(t));
    }
    void TearDown() override
    {
        for (db::Table *t : {&h(), &c(), &l(), &t_()}) {
            // Copied before the table is closed, because the deletion after it still needs the
            // name.
            const QString nome = t->tableName();
            t->close();
            CancellaMemoria(nome);
        }
        ProgettoMotore::TearDown();
    }
    db::Table &h() { return pratica.DBISAMTableVERIFICHEMENSILI; }
    db::Table &c() { return pratica.DBISAMTableVERIFICHEMENSILIRFC; }
    db::Table &l() { return pratica.DBISAMTableVERIFICHEMENSILIILL; }
    db::Table &t_() { return pratica.DBISAMTableVERIFICHEMENSILITRA; }
    // The months land in a local array that is dropped; the checks compare the reader's return
    // value, the year's total.
    static double Totale(db::Table &t, qint64 id, int ordine, qint64 impianto)
    {
        Mensili m{};
        return LeggiRigaRisultatiMensili(t, {}, ordine, m, id, false, false, impianto);
    }
    static bool Trova(db::Table &t, qint64 id, int ordine, qint64 impianto)
    {
        return t.locate(QStringLiteral("IDUNICOEDIFICIO;ORDINE;IDIMPIANTO"), QVariantList{id, ordine, impianto});
    }

    FinestraSenzaVideo finestra;
};

TEST_F(ServiziPassaggio, IlluminazioneETrasportoNelPassaggio)
{
    // TIPO tells the kinds of record in this one table apart: 0 the building, 1 a zone, 9 the
    // store, 10 a plant.
    Aggiungi(edificio(), {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}});
    const qint64 zona = Aggiungi(edificio(), {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona"}, {"CATEGORIAZONA", "E3"},
                                              {"TEMPERATURAINTERNA", 20}, {"POTENZAAPPARECCHIEXT_ILL", 0.5},
                                              {"ZONACONRFC", true}});
    const qint64 deposito = Aggiungi(edificio(), {{"TIPO", 9}, {"DESCRIZIONEBREVE", "Deposito"}, {"CATEGORIAZONA", "E3"},
                                                  {"SUPERFICIENETTA", 50}, {"ZONANONRISCALDATA", true},
                                                  {"ILLUMAZIONEZONENONRSC", true}});
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"},
                                                  {"IMPIANTITRASPORTO", true}, {"TIPOGENERAZIONERFC", 2},
                                                  {"EER1_RFC", 3}, {"EER2_RFC", 3}, {"EER3_RFC", 3}, {"EER4_RFC", 3}});
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    Aggiungi(legami, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RFC", true}});
    db::Table trasporto(database, QStringLiteral("TRASPORTO"));
    trasporto.open();
    Aggiungi(trasporto, {{"IDIMPIANTO", impianto}, {"TIPOTRASPORTO", "1"}, {"QUADROCOMANDO", "1"}});
    db::Table illuminazione(database, QStringLiteral("ILLUMINAZIONE"));
    illuminazione.open();
    Aggiungi(illuminazione, {{"IDVANO", deposito}, {"POTENZAAPPARECCHI", 100}, {"FATTOREMANUTENZIONE", 1}});

    // An ASSERT, since the checks below mean nothing if the calculation stopped halfway.
    ASSERT_TRUE(EseguiCalcoloEnergetico(pratica, finestra, dati(), h(), pratica.DBISAMTableGENERATORE, c(),
                                        pratica.DBISAMTableTUBAZIONI, l(), t_(), false, {}, true, false, false));

    // Outdoor lighting: 0.5 kW for 4200 h; the store: 100 W for 5000 h plus 6 kWh/m².
    EXPECT_NEAR(Totale(l(), zona, 2, -1), 2100, 0.05);
    EXPECT_NEAR(Totale(l(), zona, 8, -1), 2100, 0.05);
    // 2100 and not 2900: the store's 800 kWh stay out of this row.
    EXPECT_NEAR(Totale(l(), -2, 3, -1), 2100, 0.05);
    // 0.1 kW × 5000 h = 500 kWh, plus 6 × 50 m² = 300 kWh.
    EXPECT_NEAR(Totale(l(), deposito, 1, -1), 800, 0.05);
    double fn = 0, fr = 0;
    // The factor is asked of the program instead of being written here, so the check follows
    // whatever the project's data give.
    CalcolaFattoriEnergiaElettrica(pratica, fn, fr, false);
    EXPECT_NEAR(Totale(l(), deposito, 4, -1), fn * 800, 0.1);
    EXPECT_FALSE(Trova(l(), deposito, 2, -1));
    EXPECT_FALSE(Trova(l(), deposito, 8, -1));

    // The lift: 0.8 kWh of standby and 4 of car lighting a day, all to the one zone.
    EXPECT_NEAR(Totale(t_(), -2, 6, impianto), 4.8 * 365, 0.05);
    EXPECT_NEAR(Totale(t_(), zona, 6, -1), 4.8 * 365, 0.05);
    EXPECT_NEAR(Totale(t_(), zona, 11, -1), 4.8 * 365, 0.05);
    EXPECT_FALSE(Trova(t_(), -2, 4, impianto));  // empty rows are gone

    // No cooling season: the cooling plant leaves no rows and no errors.
    EXPECT_FALSE(Trova(c(), zona, 13, impianto));
    // With no errors the loop below does not run; otherwise it prints each description, which the
    // count alone would not show.
    EXPECT_EQ(errori().recordCount(), 0);
    for (errori().first(); !errori().eof(); errori().next())
        ADD_FAILURE() << errori().field("DESCRIZIONE").asString().toStdString();
}

} // namespace
