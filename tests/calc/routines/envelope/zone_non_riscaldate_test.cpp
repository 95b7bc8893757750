/*
 * Exercises unheated-zone temperatures, sunlit areas, plant ventilation factors and the choice of
 * a minimum air flow against values worked out by hand. The calculations take whole tables and
 * work on the current record, so each test first creates or locates the row it needs, runs the
 * routine and reads the result back from the same table. Tables and row helpers come from the
 * shared project fixture, and a second fixture adds a plant with its zones. Within a test the
 * cases run in sequence on the same rows, so the order of the steps matters.
 */
#include "calc/routines/envelope/calcola_superficie_volume_vani.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "calc/routines/ventilation/minimo_aria_ventilazione.h"
#include "calc/routines/base/agganci_progetto.h"
#include "calc/routines/ventilation/ventilazione_impianto.h"
#include "calc/routines/envelope/zone_non_riscaldate.h"
#include "../progetto_prova.h"

#include <gtest/gtest.h>

class ZoneNonRiscaldate : public ProgettoProva {};

TEST_F(ZoneNonRiscaldate, TemperaturaPerFattoreDiRiduzione)
{
    // The zone starts at 13.5 °C, a value no formula here yields, so finding it again proves the
    // routine left the row alone. Otherwise the result is 20 − (20 − 5) × btr: code "3" stands for
    // 0.6 and gives 11 °C, and an unknown code gives the outdoor 5 °C.
    struct Caso { int tipo; bool marcata; int valutazione; const char *btr; double attesa; };
    const Caso casi[] = {
        {9, true, 2, "3", 20 - 15 * 0.6},  // 11 °C at 5 °C outdoors
        {9, true, 2, "10", 20.0},          // btr 0: as heated
        {9, true, 2, "7", 20 - 15 * 1.0},  // unknown code: 1
        {9, false, 1, "3", 20.0},          // not marked: always 20 °C
        {9, true, 1, "3", 13.5},           // design evaluation keeps its value
        {1, true, 2, "3", 13.5},           // not an unheated zone
    };
    for (const Caso &c : casi) {
        nodo(c.tipo, 1, {{"ZONANONRISCALDATA", c.marcata}, {"TIPOVALUTAZIONE", c.valutazione},
                         {"FATTOREBTRX", c.btr}, {"TEMPERATURAINTERNA", 13.5}});
        CalcolaTemperaturaZonaNonRiscaldata(edificio, 5.0);
        EXPECT_DOUBLE_EQ(v(edificio, "TEMPERATURAINTERNA"), c.attesa) << c.tipo << c.marcata << c.valutazione;
        // The routine must post its change; a record left in edit mode would fail here.
        EXPECT_FALSE(edificio.editing());
    }
}

TEST_F(ZoneNonRiscaldate, AreaSoleggiataDiPareteESolaio)
{
    schema::CreaTabellaSTRUTTURE(dir.path(), true, false);
    schema::CreaTabellaSTRUTTURE(dir.path(), false, false);
    // The tables must exist on disk before the table objects below can open them.
    schema::CreaTabellaELEMENTI(dir.path(), false);
    db::Table pareti(db, QStringLiteral("STRUTTUREVNON_RISC")), solai(db, QStringLiteral("STRUTTUREHNON_RISC"));
    db::Table elemento(db, QStringLiteral("ELEMENTINON_RISC"));
    for (db::Table *t : {&pareti, &solai, &elemento})
        t->open();
    // Wall and floor get the same values, so both are expected to reach the same area when exposed
    // to the sun.
    for (db::Table *t : {&pareti, &solai}) {
        t->append();
        imposta(*t, {{"CODICE", "STR.001"}, {"TRASMITTANZA", 0.5}, {"ADDUTTANZAESTERNA", 25}});
    }
    elemento.append();
    imposta(elemento, {{"PARETEINTERNA", false}, {"COEFFICIENTEASSORBIMENTOSOLARE", 0.6}});

    // Transmittance × area ÷ external conductance × absorption: 0.5 × 10 / 25 × 0.6 = 0.12 m².
    CalcolaAreaSoleggiataOpacoNonRiscaldato(elemento, pareti, 10, errori.get());
    EXPECT_NEAR(v(elemento, "AREAEFFETTIVASOLEGGIATA"), 0.5 * 10 / 25 * 0.6, 1e-9);
    struct Caso { const char *tipoSolaio; double area; };
    // Only floor types "3" and "4" receive sun. The exposed types come first, so the zeros that
    // follow must overwrite an area of 0.12 left by the previous call.
    for (const Caso &c : {Caso{"3", 0.12}, Caso{"4", 0.12}, Caso{"1", 0.0}, Caso{"2", 0.0}, Caso{"5", 0.0}}) {
        imposta(elemento, {{"TIPOSOLAIO", c.tipoSolaio}});
        CalcolaAreaSoleggiataOpacoNonRiscaldato(elemento, solai, 10, errori.get());
        EXPECT_NEAR(v(elemento, "AREAEFFETTIVASOLEGGIATA"), c.area, 1e-9) << c.tipoSolaio;
    }
    imposta(elemento, {{"PARETEINTERNA", true}});
    CalcolaAreaSoleggiataOpacoNonRiscaldato(elemento, pareti, 10, errori.get());
    EXPECT_EQ(v(elemento, "AREAEFFETTIVASOLEGGIATA"), 0.0);
    // A zero area for an inner wall or an unexposed floor is a valid result and must not be
    // reported.
    EXPECT_TRUE(descrizioniErrori().isEmpty());

    // a structure without external conductance is an error, not a division by zero
    imposta(elemento, {{"PARETEINTERNA", false}});
    imposta(pareti, {{"ADDUTTANZAESTERNA", 0}});
    CalcolaAreaSoleggiataOpacoNonRiscaldato(elemento, pareti, 10, errori.get());
    EXPECT_EQ(v(elemento, "AREAEFFETTIVASOLEGGIATA"), 0.0);
    EXPECT_EQ(descrizioniErrori().size(), 1);
}

TEST_F(ZoneNonRiscaldate, AreaSoleggiataDiUnInfisso)
{
    crea(QStringLiteral("PARAMETRIEDIFICIORIF"), {"TABELLA:I", "ZONA:S:1", "U2015", "U2021"});
    // This row supplies the 0.35 that the second call below uses as total solar transmission.
    riga(QStringLiteral("PARAMETRIEDIFICIORIF"), {{"TABELLA", 6}, {"ZONA", "A"}, {"U2021", 0.35}});
    db::Table parametri(db, QStringLiteral("PARAMETRIEDIFICIORIF"));
    elementi.append();
    elementi.post();
    infissi.append();
    imposta(infissi, {{"INFISSOCALCOLATO", true}, {"SUPERFICIEVETRO", 1.5}, {"SUPERFICIETELAIO", 0.5},
                      {"FATTORETELAIO", 0.7}, {"TRASMISSIONESOLAREVETRO", 0.6}});

    // The window area is glass plus frame, 1.5 + 0.5 = 2.0 m², so the sunlit area is 2.0 × 0.7 ×
    // 0.6 = 0.84 m².
    CalcolaAreaSoleggiataInfissoNonRiscaldato(elementi, infissi, false, &parametri);
    EXPECT_DOUBLE_EQ(v(infissi, "FATTORETELAIO"), 0.7);  // a given fraction stays
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 2.0 * 0.7 * 0.6, 1e-9);

    // A frame factor of 0 counts as not given and is derived as glass over total, 1.5 / 2.0 =
    // 0.75. With the flag true the solar transmission comes from the reference table instead of
    // the glass, giving 2.0 × 0.75 × 0.35 = 0.525 m².
    imposta(infissi, {{"FATTORETELAIO", 0}});
    CalcolaAreaSoleggiataInfissoNonRiscaldato(elementi, infissi, true, &parametri);
    EXPECT_DOUBLE_EQ(v(infissi, "FATTORETELAIO"), 0.75);
    EXPECT_DOUBLE_EQ(v(infissi, "TRASMISSIONESOLARETOTALE"), 0.35);
    EXPECT_NEAR(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 2.0 * 0.75 * 0.35, 1e-9);

    // Once the window is no longer marked as calculated, its glass and frame areas are ignored and
    // the entered area of 0 applies. The 0.75 stored by the previous call must become 0, with no
    // division by the zero area.
    imposta(infissi, {{"INFISSOCALCOLATO", false}, {"SUPERFICIEINFISSO", 0}});
    CalcolaAreaSoleggiataInfissoNonRiscaldato(elementi, infissi, false, &parametri);
    EXPECT_EQ(v(infissi, "FATTORETELAIO"), 0.0);
    EXPECT_EQ(v(elementi, "AREAEFFETTIVASOLEGGIATA"), 0.0);
    EXPECT_FALSE(infissi.editing());
    EXPECT_FALSE(elementi.editing());
}

// Builds one plant serving three zones with ventilation types "2", "4" and "1". Only the "4" zone,
// at index 1, has rooms, because its infiltration depends on their volume.
class VentilazioneImpianto : public ProgettoProva {
protected:
    void SetUp() override
    {
        dati.first();
        imposta(dati, {{"PERMEABILITAALVENTO", "Media"}, {"RESIDENZIALEMONOFAMILIARE", false},
                       {"PROTEZIONEVENTO", "Posizione media"}, {"PIUFACCEALVENTO", true}});
        impianto = nodo(10, 0);
        db::Table ipz(db, QStringLiteral("IMPIANTIPERZONA"));
        ipz.open();
        for (const auto &[ventilazione, naturale, fcve] :
             {std::tuple{"2", 0.1, 0.8}, std::tuple{"4", 0.05, 0.9}, std::tuple{"1", 0.2, 0.5}}) {
            const qint64 zona = nodo(1, 1, {{"TIPOVENTILAZIONE", ventilazione}, {"VENTILAZIONENATURALE", naturale},
                                            {"VENTILAZIONE_FCVE", fcve}});
            zone.push_back(zona);
            ipz.append();
            ipz.field(QStringLiteral("IDZONA")).setInteger(zona);
            ipz.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
            ipz.post();
        }
        // a zone of another plant does not count
        nodo(1, 1, {{"TIPOVENTILAZIONE", "2"}, {"VENTILAZIONENATURALE", 1.0}, {"VENTILAZIONE_FCVE", 0.1}});
        // the rooms of the zone ventilated from the air-conditioning plant: 100 m² × 3 m
        nodo(2, zone[1], {{"SUPERFICIENETTA", 60}, {"ALTEZZAMEDIA", 3}});
        nodo(2, zone[1], {{"SUPERFICIENETTA", 40}, {"ALTEZZAMEDIA", 3}});
    }
    qint64 impianto = 0;
    std::vector<qint64> zone;
};

TEST_F(VentilazioneImpianto, FattoreMedioEPortataPesata)
{
    double superficie = 0;
    // 60 × 3 + 40 × 3 = 300 m³ is returned, while the 100 m² come back through the reference
    // argument.
    EXPECT_DOUBLE_EQ(CalcolaSuperficieVolumeVani(zone[1], dir.path(), superficie), 300.0);
    EXPECT_DOUBLE_EQ(superficie, 100.0);

    // The cursor is put on the last zone so that the final check can show that the calculation,
    // which has to visit the plant's other zones, restores the caller's position.
    ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), zone[2]));
    double pesata = 0;
    const double fattore = CalcolaVentilazioneImpianto(edificio, dati, impianto, pesata);
    // Flows are stored per second and weighted per hour: 360 and 180 m³/h. The type "1" zone adds
    // nothing, so the factor is (0.8 × 360 + 0.9 × 180) / 540 ≈ 0.833.
    const double q1 = 0.1 * 3600, q2 = 0.05 * 3600;
    EXPECT_NEAR(fattore, (0.8 * q1 + 0.9 * q2) / (q1 + q2), 1e-9);
    // n50 4, e 0.07, f 15 over the 300 m³ of the rooms, the supply flow unbalanced
    const double r = q2 / (300 * 4);
    // With r = 180 / 1200 = 0.15, infiltration is 84 / 5.82 ≈ 14.4 m³/h. It enters the weighted
    // flow, about 463 m³/h, but not the mean factor above.
    const double infiltrazione = 300 * 4 * 0.07 / (1 + 15 / 0.07 * r * r);
    EXPECT_NEAR(pesata, 0.8 * q1 + 0.9 * (q2 + infiltrazione), 1e-6);
    EXPECT_EQ(edificio.field(QStringLiteral("IDUNICO")).asInteger(), zone[2]);
}

TEST_F(VentilazioneImpianto, SoloVentilazioneNaturale)
{
    for (const qint64 zona : zone) {
        ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), zona));
        imposta(edificio, {{"TIPOVENTILAZIONE", "1"}});
    }
    // Starting from −1 shows that the output is written even when no zone has mechanical
    // ventilation. The factor is then a neutral 1 rather than 0 / 0.
    double pesata = -1;
    EXPECT_DOUBLE_EQ(CalcolaVentilazioneImpianto(edificio, dati, impianto, pesata), 1.0);
    EXPECT_EQ(pesata, 0.0);
}

TEST_F(ZoneNonRiscaldate, MinimoAriaDallaTabella)
{
    const qint64 zona = nodo(1, 1, {{"CATEGORIAZONA", "E2"}, {"MINIMOARIATIPOLOGIA", 0}, {"MINIMOARIAQOP", 5}});
    QString categoria;
    int preselezione = 0;
    bool scegli = false;
    // Stands in for the selection dialog: it records what it was asked and, while scegli is false,
    // leaves scelta untouched, which the caller must take as a cancel.
    const ApriTabellaVentilazioneMinimaFn tabella = [&](bool archivio, const QString &c, int chiave,
                                                        DatiVentilazioneRec &scelta) {
        EXPECT_FALSE(archivio);
        categoria = c;
        preselezione = chiave;
        if (scegli)
            scelta = {11.0, 0.12, 1.5, 0.9, 7, QStringLiteral("Uffici singoli")};
    };
    std::vector<bool> agganci;
    int ricalcoli = 0;
    AgganciProgetto progetto;
    // Logs each detach (false) and attach (true) of the zone events, so the order can be checked
    // as well as the count.
    progetto.agganciaEventiZona = [&](bool attacca) { agganci.push_back(attacca); };
    progetto.calcolaElementiDisperdenti = [&] { ++ricalcoli; };

    ImpostaMinimoAriaVentilazione(tabella, &progetto, edificio, QString());  // cancelled
    EXPECT_EQ(categoria, QStringLiteral("E2"));
    // A stored typology of 0 means nothing chosen yet and reaches the table as −1, not as key 0.
    EXPECT_EQ(preselezione, -1);
    EXPECT_DOUBLE_EQ(v(edificio, "MINIMOARIAQOP"), 5.0);
    EXPECT_TRUE(agganci.empty());

    scegli = true;
    ImpostaMinimoAriaVentilazione(tabella, &progetto, edificio, QString());
    ASSERT_TRUE(edificio.locate(QStringLiteral("IDUNICO"), zona));
    EXPECT_DOUBLE_EQ(v(edificio, "MINIMOARIAQOP"), 11.0);
    EXPECT_DOUBLE_EQ(v(edificio, "MINIMOARIAAFFOLLAMENTO"), 0.12);
    EXPECT_DOUBLE_EQ(v(edificio, "VENTILAZIONEQOS"), 1.5);
    EXPECT_DOUBLE_EQ(v(edificio, "VENTILAZIONEFVET"), 0.9);
    EXPECT_EQ(edificio.field(QStringLiteral("MINIMOARIATIPOLOGIA")).asInteger(), 7);
    EXPECT_EQ(edificio.field(QStringLiteral("DESTINAZIONEUSOPRODVAPORE")).asString(), QStringLiteral("Uffici singoli"));
    // Events are detached before the fields are written and attached again afterwards, exactly
    // once each.
    EXPECT_EQ(agganci, (std::vector<bool>{false, true}));
    EXPECT_EQ(ricalcoli, 0);  // no project data, no real-time switch to read

    // The key 7 saved by the previous choice must now come back as the preselected row.
    ImpostaMinimoAriaVentilazione(tabella, &progetto, edificio, QString());
    EXPECT_EQ(preselezione, 7);
}
