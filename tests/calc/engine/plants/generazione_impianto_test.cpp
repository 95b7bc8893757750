/*
 * Tests the generation side of a plant at two levels. The first test runs a whole energy
 * calculation over a small project and checks that the steps reached both generators of the plant,
 * by looking for preset values that must have been overwritten. The second calls the indicator
 * step alone and checks which flags it derives from the generator types. In both, a generator of
 * another plant stands in the same table, and the table's filter must come out as it went in.
 */
#include "calc/engine/pass/calcolo_energetico.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/plants/generazione_impianto.h"
#include "../generatori_motore.h"
#include "../progetto_motore.h"

namespace {

// A whole pass over a zone whose plant has two generators: the generation steps run for each
// of them and leave the generator table as they found it.
class GenerazioneNelPassaggio : public ProgettoMotore {
protected:
    void TearDown() override
    {
        for (db::Table *t : {&pratica.DBISAMTableVERIFICHEMENSILI, &pratica.DBISAMTableVERIFICHEMENSILIRFC,
                             &pratica.DBISAMTableVERIFICHEMENSILIILL, &pratica.DBISAMTableVERIFICHEMENSILITRA}) {
            // The name is read before the table is closed because the memory copy is then dropped
            // by name. This happens before the base class tears down the project, while its tables
            // can still be reached.
            const QString nome = t->tableName();
            t->close();
            CancellaMemoria(nome);
        }
        ProgettoMotore::TearDown();
    }
    FinestraSenzaVideo finestra;
};

TEST_F(GenerazioneNelPassaggio, OgniGeneratoreDellImpianto)
{
    // TIPO tells the records of one table apart: 0 the building, 1 a zone, 10 a plant.
    Aggiungi(edificio(), {{"TIPO", 0}, {"DESCRIZIONEBREVE", "Edificio"}, {"VOLUMENETTO", 300}});
    const qint64 zona = Aggiungi(edificio(), {{"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona 1"}, {"DISPERSIONETRASMISSIONE", 2500},
                                              {"SUPERFICIENETTA", 100}, {"TEMPERATURAINTERNA", 20}});
    const qint64 impianto = Aggiungi(edificio(), {{"TIPO", 10}, {"DESCRIZIONEBREVE", "Impianto"}});
    db::Table legami(database, QStringLiteral("IMPIANTIPERZONA"));
    legami.open();
    Aggiungi(legami, {{"IDZONA", zona}, {"IDIMPIANTO", impianto}, {"RSC", true}});
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    // No nominal power is given, which must raise the error. The distribution efficiency of 0.5 is
    // a leftover value: the pass has to replace it with 1, which shows that a generator in error
    // still goes through its steps.
    const qint64 senzaPotenza = Aggiungi(generatori, {{"IDIMPIANTO", impianto}, {"ORDINE", 1}, {"SERVIZIO_RSC", true},
                                                      {"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"},
                                                      {"DESCRIZIONE", "Caldaia A"}, {"RENDIMENTODISTRIB", 0.5}});
    // This boiler is complete and must not be listed. Its 77 of fuel is a leftover that has to
    // become 0.
    const qint64 caldaia = Aggiungi(generatori, {{"IDIMPIANTO", impianto}, {"ORDINE", 2}, {"SERVIZIO_RSC", true},
                                                 {"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"},
                                                 {"DESCRIZIONE", "Caldaia B"}, {"POTENZANOMINALE", 24},
                                                 {"METODO_ETAGN", 1}, {"ETAGN", 0.95}, {"FABBCOMBUSTIBILE", 77}});
    // This generator also has no power, but its plant is not in the project, so it must stay out
    // of the error list and be there at the end: the count of 3 includes it.
    Aggiungi(generatori, {{"IDIMPIANTO", impianto + 100}, {"ORDINE", 1}, {"TIPOGENERATORE", "CALDAIA ELETTRICA"},
                          {"DESCRIZIONE", "Altro impianto"}});

    ASSERT_TRUE(EseguiCalcoloEnergetico(pratica, finestra, dati(), pratica.DBISAMTableVERIFICHEMENSILI, generatori,
                                        pratica.DBISAMTableVERIFICHEMENSILIRFC, pratica.DBISAMTableTUBAZIONI,
                                        pratica.DBISAMTableVERIFICHEMENSILIILL, pratica.DBISAMTableVERIFICHEMENSILITRA,
                                        false, {}, true, false, false));
    EXPECT_FALSE(generatori.filtered());
    EXPECT_EQ(generatori.recordCount(), 3);

    // The generator without power is listed once, under its key; the others are not.
    int senza = 0;
    for (errori().first(); !errori().eof(); errori().next())
        if (errori().field(QStringLiteral("CODICERRORE")).asString() == QLatin1String("01")) {
            ++senza;
            EXPECT_EQ(errori().field(QStringLiteral("IDRECORD")).asInteger(), senzaPotenza);
            EXPECT_TRUE(errori().field(QStringLiteral("DESCRIZIONE")).asString().contains(QLatin1String("[Caldaia A]")));
        }
    EXPECT_EQ(senza, 1);
    // Every generator of the plant went through its steps: no circuit of its own, nothing burnt.
    ASSERT_TRUE(generatori.locate(QStringLiteral("IDUNICO"), senzaPotenza));
    EXPECT_DOUBLE_EQ(generatori.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), 1);
    ASSERT_TRUE(generatori.locate(QStringLiteral("IDUNICO"), caldaia));
    EXPECT_DOUBLE_EQ(generatori.field(QStringLiteral("FABBCOMBUSTIBILE")).asDouble(), 0);
}

using IndicatoriImpianto = GeneratoriMotore;

TEST_F(IndicatoriImpianto, ProduzioneLocaleDaFotovoltaicoOCogeneratore)
{
    struct Caso {
        const char *tipo;
        bool assente, cogeneratore, fotovoltaico;
    } casi[] = {
        {"Fotovoltaico", false, false, true},
        {"COGENERATORE", false, true, false},
        {"IMPIANTO RISCALDAMENTO ASSENTE", true, false, false},
        {"CALDAIA A GAS A CONDENSAZIONE", false, false, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        database->emptyTable(QStringLiteral("GENERATORE"));
        // The rows were removed through the database, so the open table has to be refreshed before
        // new ones are added.
        stato->TabGeneratori->refresh();
        Generatore(c.tipo, {});
        // Another plant's panels do not count.
        Aggiungi(*stato->TabGeneratori, {{"TIPOGENERATORE", "FOTOVOLTAICO"}, {"IDIMPIANTO", impianto + 1}});
        // The filter is set on the other plant, which hides the generator under test and shows the
        // foreign panels. A step that trusted the cursor as it stands would report photovoltaics
        // in all four cases; it has to look at its own plant and then put the filter back.
        stato->TabGeneratori->setFilter(QStringLiteral("IDIMPIANTO=%1").arg(impianto + 1));
        stato->TabGeneratori->setFiltered(true);
        ImpostaIndicatoriImpianto(*stato);
        EXPECT_EQ(stato->ImpiantoAssente, c.assente);
        EXPECT_EQ(stato->HaCogeneratore, c.cogeneratore);
        EXPECT_EQ(stato->HaFotovoltaico, c.fotovoltaico);
        EXPECT_EQ(stato->ProduzioneLocale, c.cogeneratore || c.fotovoltaico);
        EXPECT_TRUE(stato->TabGeneratori->filtered());  // the cursor's filter comes back
        stato->TabGeneratori->setFiltered(false);
    }
}

} // namespace
