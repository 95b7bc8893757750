// The zones and rooms of the CELESTE file: which unheated zones go in, the coupling factor,
// the air-flow groups and the mechanical ventilation, the plant data and the rooms' lighting.

#include "../celeste_fixture.h"

namespace {

// Unlike a fixture with a ready building, this one prepares only the general data. Each test adds
// the zones, rooms and plant rows it needs, then changes single columns between one export and the
// next.
class ZoneCelesteTest : public CelesteTest {
protected:
    void SetUp() override
    {
        CelesteTest::SetUp();
        CompletaLiguria();
    }
    // Inserts an unheated zone as a row of the same table that holds the heated ones, and returns
    // its key. The counter is raised before use, so zones made one after the other have rising
    // order numbers. The default 12.0 of floor area and 30.0 of volume let a calculated zone be
    // exported without further data.
    qint64 ZonaNonRiscaldata(const char *nome, int valutazione, const char *fattore, ValoriProva altri = {})
    {
        const qint64 id = Riga("EDIFICIO", {{"PADRE", 1}, {"ORDINE", ++ordineZone}, {"TIPO", 9},
                                            {"DESCRIZIONEBREVE", QLatin1String(nome)}, {"ZONANONRISCALDATA", true},
                                            {"TIPOVALUTAZIONE", valutazione}, {"FATTOREBTRX", QLatin1String(fattore)},
                                            {"SUPERFICIENETTA", 12.0}, {"VOLUMENETTO", 30.0}});
        // Applied after the insertion, so a caller's values win over the defaults: the box of the
        // last test passes 14.5 and 36.25 and replaces 12.0 and 30.0.
        ImpostaZona(id, altri);
        return id;
    }
    // Serves heated and unheated zones alike. Tests rely on the columns not named keeping their
    // values, for example when only the evaluation changes.
    void ImpostaZona(qint64 id, ValoriProva valori) { ImpostaTabella("EDIFICIO", id, valori); }
    // A zone that was not exported gives a null element, and the tests use this to check that it
    // was left out.
    static xml::Element ZonaFile(const xml::Document &d, qint64 id)
    {
        return Voce(d, "elenco_zone", "ID", QString::number(id));
    }
};

TEST_F(ZoneCelesteTest, UnheatedZonesByTheirEvaluationAndTabledFactor)
{
    const qint64 riscaldata = Zona("E1 (2)", false, "1", 0);
    // With evaluation 2 the factor decides: "12" and "13" keep the zone out, while "5" is written
    // as a tabled choice "1" with coefficient "4". With 1 or 3 the zone goes in whatever its
    // factor, and both fields are "0". With 0 it stays out.
    const struct {
        int valutazione;
        const char *fattore;
        bool esportata;
        const char *calcolo, *coefficiente;
    } casi[] = {
        {2, "12", false, "", ""}, {2, "13", false, "", ""}, {2, "5", true, "1", "4"},
        {1, "12", true, "0", "0"}, {3, "13", true, "0", "0"}, {0, "5", false, "", ""},
    };
    std::vector<qint64> zone;
    // All of them have the same name, so only the key can tell them apart. Keys are stored in the
    // order of casi, which lets one index serve both lists.
    for (const auto &c : casi)
        zone.push_back(ZonaNonRiscaldata("Cantina", c.valutazione, c.fattore));
    // Evaluation 1 alone would bring it into the file, as the fourth case shows, so its absence
    // below is due to the false flag.
    const qint64 nonMarcata = Riga("EDIFICIO", {{"PADRE", 1}, {"TIPO", 9}, {"ZONANONRISCALDATA", false},
                                               {"TIPOVALUTAZIONE", 1}});
    const xml::Document d = Scrivi();
    EXPECT_EQ(Testo(ZonaFile(d, riscaldata), "IDunitaimmobiliare"), QStringLiteral("998"));
    EXPECT_TRUE(ZonaFile(d, nonMarcata).isNull());
    for (size_t i = 0; i < zone.size(); ++i) {
        const auto &c = casi[i];
        const xml::Element z = ZonaFile(d, zone[i]);
        // An unheated zone also appears as a room, under the zone's own key. The two must come and
        // go together, and the room's IDZona points back to the same number.
        const xml::Element a = Voce(d, "elenco_ambienti", "ID", QString::number(zone[i]));
        // Comparing the two booleans catches both a zone wrongly left out and one wrongly written.
        // It stops the test because the fields read below need the element.
        ASSERT_EQ(z.isNull(), !c.esportata) << c.valutazione << c.fattore;
        EXPECT_EQ(a.isNull(), !c.esportata) << c.valutazione << c.fattore;
        if (!c.esportata)
            continue;
        EXPECT_EQ(Testo(z, "tipo"), QStringLiteral("3"));
        EXPECT_EQ(Testo(z, "IDunitaimmobiliare"), QStringLiteral("0"));
        EXPECT_EQ(Testo(z, "calcolo_cofficiente_accoppiamento_esterno"), QLatin1String(c.calcolo));
        EXPECT_EQ(Testo(z, "cofficiente_accoppiamento_esterno"), QLatin1String(c.coefficiente));
        EXPECT_EQ(Testo(a, "IDZona"), QString::number(zone[i]));
    }
    // the coupling factor's order: after the ventilation, before the capacity
    const QStringList figli = Figli(ZonaFile(d, zone[2]));
    EXPECT_EQ(figli.indexOf(QStringLiteral("calcolo_cofficiente_accoppiamento_esterno")),
              figli.indexOf(QStringLiteral("ventilazione")) + 1);
    // The distance is three because the two coupling tags, the kind of calculation and the
    // coefficient, stand between ventilation and capacity.
    EXPECT_EQ(figli.indexOf(QStringLiteral("calcolo_capacita_termica")), figli.indexOf(QStringLiteral("ventilazione")) + 3);
}

TEST_F(ZoneCelesteTest, TheUnheatedElementsAreDescribedOnlyForACalculatedZone)
{
    const qint64 zona = Zona("E1 (2)", false, "1", 0);
    const qint64 vano = Vano(zona, "Soggiorno");
    const qint64 tabellata = ZonaNonRiscaldata("Box", 2, "5");
    // One wall on each side, in separate tables and with different structure codes, so that the
    // number of surfaces tells whether the unheated table was read: one means heated only, two
    // means both.
    Elemento("ELEMENTINON_RISC", tabellata, 3, "PAR.NR", {{"ORIENTAMENTO", QStringLiteral("Nord")}, {"DIMENSIONE", 3.0}});
    Elemento("ELEMENTI", vano, 3, "PAR.R", {{"ORIENTAMENTO", QStringLiteral("Sud")}, {"DIMENSIONE", 9.0}, {"ALTEZZA", 3.0}});
    EXPECT_EQ(Voci(Scrivi(), "elenco_superfici_scambianti").size(), 1u);  // a tabled factor: the heated elements only

    // The evaluation changes together with the sizes, and the new sizes differ from the helper's
    // defaults, so a fixed or default figure in the file would be noticed.
    ImpostaZona(tabellata, {{"TIPOVALUTAZIONE", 1}, {"SUPERFICIENETTA", 14.5}, {"VOLUMENETTO", 36.25}});
    const xml::Document d = Scrivi();
    EXPECT_EQ(Voci(d, "elenco_superfici_scambianti").size(), 2u);
    const xml::Element a = Voce(d, "elenco_ambienti", "ID", QString::number(tabellata));
    EXPECT_EQ(Testo(a, "superficie_utile_netta"), QStringLiteral("14.50"));
    EXPECT_EQ(Testo(a, "volume_netto"), QStringLiteral("36.25"));
    // The room of a calculated zone has the long form with 15 children, the same number as a room
    // with lighting, although no lighting row was entered for it.
    EXPECT_EQ(Figli(a).size(), 15);
    // Only the evaluation is changed, so 14.5 and 36.25 are still in the row and must come out the
    // same for both calculated kinds.
    ImpostaZona(tabellata, {{"TIPOVALUTAZIONE", 3}});  // calculated the other way: still its own figures
    const xml::Element b = Voce(Scrivi(), "elenco_ambienti", "ID", QString::number(tabellata));
    EXPECT_EQ(Testo(b, "superficie_utile_netta"), QStringLiteral("14.50"));
    EXPECT_EQ(Testo(b, "volume_netto"), QStringLiteral("36.25"));
    // a zone whose floor area is not known: a missing-data line and no file, never a stand-in 1
    ImpostaZona(tabellata, {{"SUPERFICIENETTA", 0.0}});
    // The exports above succeeded, so a file from them would make the last check fail for the
    // wrong reason.
    QFile::remove(File());
    const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("- Superficie utile netta e volume netto della zona non riscaldata \"Box\" "
                                                     "non specificati")))
        << esito.errori.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(ZoneCelesteTest, AirFlowGroupByCategoryAndMechanicalVentilation)
{
    const qint64 uffici = Zona("E2", false, "G", 0);
    // The flow per floor area is zero here, so the flow per person has to be used. The figure is
    // divided by 3.6 to pass from m³/h to l/s: 36 / 3.6 = 10.
    ImpostaZona(uffici, {{"VENTILAZIONEQOS", 0.0}, {"MINIMOARIAQOP", 36.0}, {"MINIMOARIAAFFOLLAMENTO", 0.12},
                         {"TIPOVENTILAZIONE", QStringLiteral("1")}, {"VENTILAZIONEFVET", 0.6}});
    const qint64 negozi = Zona("E5", false, "H", 0);
    // A flow per floor area is given, so the "superficie" form is expected: 5.4 / 3.6 = 1.5.
    // Supply and extract are equal, 120 and 120, which makes the system balanced and gives code
    // "2" below.
    ImpostaZona(negozi, {{"VENTILAZIONEQOS", 5.4}, {"TIPOVENTILAZIONE", QStringLiteral("3")},
                         {"VENTILAZIONE_QVE_SUP", 120.0}, {"VENTILAZIONE_QVE_EXT", 120.0}, {"VENTILAZIONE_FCVE", 0.9},
                         {"VENTILAZIONE_RECUPERATORE", true}, {"VENTILAZIONE_ETAHRUN", 0.75}});
    const qint64 casa = Zona("E1 (1)", false, "1", 0);
    // The dwelling gives air changes per hour instead of a flow, so it exercises the other
    // formula. It has no heat recovery, and its free cooling excursion of 2.5 is to come out as
    // the night ventilation.
    ImpostaZona(casa, {{"TASSORICAMBIOARIA", 0.5}, {"TIPOVENTILAZIONE", QStringLiteral("2")},
                       {"VENTILAZIONE_QVE_SUP", 80.0}, {"VENTILAZIONE_QVE_EXT", 100.0},
                       {"USA_FREECOOLING", true}, {"ESCURSIONE_FREECOOLING", 2.5}});
    const qint64 scuola = Zona("E7", false, "D", 0);
    // Supply exceeds extract, 200 against 150. With the balanced shop and the dwelling, which
    // extracts more, the three possible relations are covered: "1", "2" and "0".
    ImpostaZona(scuola, {{"VENTILAZIONEQOS", 1.0}, {"TIPOVENTILAZIONE", QStringLiteral("4")},
                         {"VENTILAZIONE_QVE_SUP", 200.0}, {"VENTILAZIONE_QVE_EXT", 150.0}});
    // The wind data are set once for the project and not for a zone, and they must be in place
    // before the single export that all four zones are read from.
    ImpostaDati({{"PERMEABILITAALVENTO", QStringLiteral("ALTA")}, {"RESIDENZIALEMONOFAMILIARE", false},
                 {"PROTEZIONEVENTO", QStringLiteral("POSIZIONE PROTETTA")}, {"PIUFACCEALVENTO", true}});
    const xml::Document d = Scrivi();

    const xml::Element v1 = ZonaFile(d, uffici).child(QStringLiteral("ventilazione"));
    // For natural ventilation the group ends after IDuta, so none of the tags for fans, wind
    // exposure or heat recovery may appear.
    EXPECT_EQ(Figli(v1), (QStringList{QStringLiteral("tipo"), QStringLiteral("formula33_units11300_1"),
                                      QStringLiteral("tasso_ricambio_aria_ventilazione_natuale"),
                                      QStringLiteral("frazione_tempo"), QStringLiteral("IDuta")}));
    EXPECT_EQ(Testo(v1, "tipo"), QStringLiteral("0"));
    // The flow sits two levels down, under the formula and then under the form chosen, so reading
    // it from the ventilation element itself would find nothing.
    const xml::Element persona = v1.child(QStringLiteral("formula33_units11300_1")).child(QStringLiteral("persona"));
    EXPECT_EQ(Testo(persona, "portata_aria_per_unita"), QStringLiteral("10.00"));  // 36 m³/h = 10 l/s
    EXPECT_EQ(Testo(persona, "definizione_affollamento"), QStringLiteral("1"));
    EXPECT_EQ(Testo(persona, "indice_affollamento"), QStringLiteral("0.12"));
    EXPECT_EQ(Testo(persona, "affollamento"), QStringLiteral("0"));
    EXPECT_EQ(Testo(v1, "frazione_tempo"), QStringLiteral("0.60"));

    const xml::Element v2 = ZonaFile(d, negozi).child(QStringLiteral("ventilazione"));
    EXPECT_EQ(Testo(v2.child(QStringLiteral("formula33_units11300_1")).child(QStringLiteral("superficie")),
                    "portata_aria_per_unita"),
              QStringLiteral("1.50"));  // 5.4 m³/h m² = 1.5 l/s m²
    EXPECT_EQ(Testo(v2, "tipo"), QStringLiteral("2"));
    EXPECT_EQ(Testo(v2, "ventilazione_meccanica"), QStringLiteral("2"));
    EXPECT_EQ(Testo(v2, "risultati_interno_esterno"), QStringLiteral("8"));
    EXPECT_EQ(Testo(v2, "coeff_esposizione_vento_f"), QStringLiteral("15.00"));
    EXPECT_EQ(Testo(v2, "ore"), QStringLiteral("8"));
    EXPECT_EQ(Testo(v2, "efficienza_recuperatore_calore"), QStringLiteral("0.75"));
    // This zone has no free cooling, so the tag is still written but with a plain "0"; the
    // dwelling below shows the other case.
    EXPECT_EQ(Testo(v2, "portata_ventilazione_notturna"), QStringLiteral("0"));
    EXPECT_EQ(Figli(v2).last(), QStringLiteral("portata_ventilazione_notturna"));

    const xml::Element v3 = ZonaFile(d, casa).child(QStringLiteral("ventilazione"));
    EXPECT_EQ(Testo(v3.child(QStringLiteral("formula34_units11300_1")), "tasso_ricambio_aria"), QStringLiteral("0.50"));
    EXPECT_EQ(Testo(v3, "ventilazione_meccanica"), QStringLiteral("0"));  // more extract than supply
    EXPECT_EQ(Testo(v3, "ore"), QStringLiteral("24"));
    // The tag stays in the group even without a recovery unit, with "0" as its value, whereas the
    // shop with the unit gives its 0.75.
    EXPECT_EQ(Testo(v3, "efficienza_recuperatore_calore"), QStringLiteral("0"));
    EXPECT_EQ(Testo(v3, "portata_ventilazione_notturna"), QStringLiteral("2.50"));
    EXPECT_EQ(Testo(ZonaFile(d, scuola).child(QStringLiteral("ventilazione")), "ventilazione_meccanica"), QStringLiteral("1"));
}

TEST_F(ZoneCelesteTest, PlantDataOfTheZoneAndCapacity)
{
    const qint64 zona = Zona("E1 (2)", false, "1", 0);
    // These values belong to the zone itself and differ from those of its plant rows. The emitter
    // type 4 here competes with the 6 of the first plant row, and 35.0 of pump power with the 25
    // and 5 below.
    ImpostaZona(zona, {{"TIPOEMISSIONE", 4}, {"CAPACITATERMICAZONA", 165.4}, {"APPORTIINTERNI", 450.25},
                       {"ACSENERGIAPOMPE", 35.0}, {"W_AUX_EMISSIONE_RFC", 12.0}});
    const qint64 altra = Zona("E1 (2)", false, "1", 0);
    // Zone powers are summed over its plant rows: 8.5 + 1.5 = 10.00 for the emitters, 40 + 10 =
    // 50.00 for the fans and 25 + 5 = 30.00 for the pumps. Height and emitter type cannot be
    // summed and come from the first row.
    Riga("IMPIANTIPERZONA", {{"IDZONA", zona}, {"POTENZATERMICA_PRG", 8.5}, {"ENERGIAEMISSIONE", 40}, {"ENERGIAPOMPE", 25},
                             {"ALTEZZALOCALI", 4.5}, {"TIPOEMISSIONE", 6}});
    // A row of another zone placed between the two, with a power large enough to be seen: if the
    // rows were not filtered by zone, the sum would be 110 instead of 10.
    Riga("IMPIANTIPERZONA", {{"IDZONA", altra}, {"POTENZATERMICA_PRG", 100.0}, {"TIPOEMISSIONE", 4}});
    // The lower height, 2.7, and the different emitter type must have no effect, since the first
    // row has already given both.
    Riga("IMPIANTIPERZONA", {{"IDZONA", zona}, {"POTENZATERMICA_PRG", 1.5}, {"ENERGIAEMISSIONE", 10}, {"ENERGIAPOMPE", 5},
                             {"ALTEZZALOCALI", 2.7}, {"TIPOEMISSIONE", 9}});
    ImpostaDati({{"TIPOVALUTAZIONECM", 1}});
    // the boiler that heats both, with the design temperatures of its emitters
    const qint64 caldaia = Riga("GENERATORE", {{"IDIMPIANTO", 0}, {"SERVIZIO_RSC", true}, {"DESCRIZIONE", QStringLiteral("Caldaia")},
                                               {"B2_TMANDATAESERCIZIO", 65.0}, {"B2_TRITORNOESERCIZIO", 50.0},
                                               {"CURVATERMINALIEROGAZIONE", 1.25}});
    const xml::Document d = Scrivi();
    const xml::Element z = ZonaFile(d, zona);
    EXPECT_EQ(Testo(z, "calcolo_capacita_termica"), QStringLiteral("0"));
    // The 165.4 of the zone is written as a whole number, unlike the gains on the next line, which
    // keep two decimals.
    EXPECT_EQ(Testo(z, "capacita_termica"), QStringLiteral("165"));
    EXPECT_EQ(Testo(z, "apporti_termici_sensibili"), QStringLiteral("450.25"));
    const xml::Element r = z.child(QStringLiteral("riscaldamento"));
    const xml::Element e = r.child(QStringLiteral("calolo_rendimento_emissione"));
    EXPECT_EQ(Testo(e, "altezza_locali"), QStringLiteral("4.50"));  // the first row's
    EXPECT_EQ(Testo(e, "tipo_terminali"), QStringLiteral("202"));   // radiators on a bare wall, above 4 m
    EXPECT_EQ(Testo(r, "potenza_nominale_terminali"), QStringLiteral("10.00"));
    EXPECT_EQ(Testo(r, "potenza_elettrica_ventilatore"), QStringLiteral("50.00"));
    EXPECT_EQ(Testo(r, "potenza_elettrica_circolazione"), QStringLiteral("30.00"));
    // the circuit as the plant holds it: 65/50 °C, so 37.5 K over a 20 °C room at the mean water
    // temperature and 15 K flow over return, and the generator's exponent
    EXPECT_EQ(Testo(r, "delta_temperatura_nominale"), QStringLiteral("37.50"));
    EXPECT_EQ(Testo(r, "temperatura_mandata"), QStringLiteral("65.00"));
    EXPECT_EQ(Testo(r, "delta_temperatura_mandata_ritorno"), QStringLiteral("15.00"));
    EXPECT_EQ(Testo(r, "esponente_curva_terminali"), QStringLiteral("1.25"));
    const xml::Element c = z.child(QStringLiteral("raffrescamento"));
    EXPECT_EQ(Testo(c, "potenza_nominale_terminali"), QStringLiteral("10.00"));
    // The cooling group takes its fan power from the zone's own column, 12.0, and not from the
    // 50.00 summed for heating, while the emitter power is the same 10.00 in both groups.
    EXPECT_EQ(Testo(c, "potenza_elettrica_ventilatore"), QStringLiteral("12.00"));
    EXPECT_EQ(Testo(z.child(QStringLiteral("acs")), "potenza_elettrica_circolazione"), QStringLiteral("35.00"));

    // without the generator's exponent, the default of UNI/TS 11300-2 for the zone's radiators
    ImpostaTabella("GENERATORE", caldaia, {{"CURVATERMINALIEROGAZIONE", 0.0}});
    EXPECT_EQ(Testo(ZonaFile(Scrivi(), zona).child(QStringLiteral("riscaldamento")), "esponente_curva_terminali"),
              QStringLiteral("1.30"));
    // without the temperatures: a missing-data line naming them and their windows, never a 0
    ImpostaTabella("GENERATORE", caldaia, {{"B2_TMANDATAESERCIZIO", 0.0}});
    QFile::remove(File());
    const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    // The loop reads the first line by index, so an empty list must stop the test here. All the
    // fragments have to be in that one line, which makes it name the data, the windows and the
    // generator together.
    ASSERT_FALSE(esito.errori.isEmpty());
    for (const char *atteso : {"temperature di mandata e di ritorno di progetto", "\"Temperatura di mandata di progetto\"",
                               "\"Calcolo rendimento di generazione\"", "\"Calcolo rendimento di distribuzione\"",
                               "\"Caldaia\""})
        EXPECT_TRUE(esito.errori[0].contains(QString::fromUtf8(atteso))) << atteso << "\n" << esito.errori[0].toStdString();
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(ZoneCelesteTest, RoomsWithAndWithoutLighting)
{
    const qint64 zona = Zona("E1 (2)", false, "1", 0);
    // This room has no lighting row, so the short form with five tags is expected. The area 4.256
    // has three decimals in order to show the rounding to 4.26.
    const qint64 buio = Vano(zona, "Ripostiglio", {{"SUPERFICIENETTA", 4.256}, {"VOLUMENETTO", 11.5}});
    const qint64 luce = Vano(zona, "Studio", {{"ALTEZZAMEDIA", 2.7}});
    const qint64 alto = Vano(zona, "Salone", {{"ALTEZZAMEDIA", 3.6}});
    // The task area is as high as the room, 2.7 and 2.7, so the divisor of the depth index would
    // be 2.7 - 2.7 = 0. The depth itself, 4.20, is expected instead of a division by zero.
    Riga("ILLUMINAZIONE", {{"IDVANO", luce}, {"HAREAOPERATIVA", 2.7}, {"PROFONDITAZONA", 4.2}, {"POTENZAAPPARECCHI", 120.0},
                           {"VALOREFA", 0.4}, {"ILLUMINAMENTOMANTENUTO", 500}, {"ATTIVAMENTOCENTRALE", true},
                           {"CONTROLLOAUTOILLUMIN", true}, {"ORARIOOPERATIVO817", false}, {"FATTOREMANUTENZIONE", 0.8}});
    // Most columns are left unset here, to see what is written when they are missing, such as "2"
    // for the lighting control.
    Riga("ILLUMINAZIONE", {{"IDVANO", alto}, {"HAREAOPERATIVA", 0.8}, {"PROFONDITAZONA", 5.7}, {"ILLUMINAMENTOMANTENUTO", 298}});
    const xml::Document d = Scrivi();
    const xml::Element a = Voce(d, "elenco_ambienti", "ID", QString::number(buio));
    EXPECT_EQ(Figli(a), (QStringList{QStringLiteral("ID"), QStringLiteral("descrizione"), QStringLiteral("IDZona"),
                                     QStringLiteral("superficie_utile_netta"), QStringLiteral("volume_netto")}));
    EXPECT_EQ(Testo(a, "IDZona"), QString::number(zona));
    EXPECT_EQ(Testo(a, "superficie_utile_netta"), QStringLiteral("4.26"));
    const xml::Element b = Voce(d, "elenco_ambienti", "ID", QString::number(luce));
    EXPECT_EQ(Figli(b).size(), 15);
    EXPECT_EQ(Testo(b, "indice_profondita"), QStringLiteral("4.20"));  // no height above the task area
    EXPECT_EQ(Testo(b, "illuminamento_mantenuto"), QStringLiteral("500"));
    EXPECT_EQ(Testo(b, "attivazione_illuminazione_appendice_D_UNIEN15193"), QStringLiteral("1"));
    EXPECT_EQ(Testo(b, "controllo_sistema_illuminazione_artificiale"), QStringLiteral("0"));
    EXPECT_EQ(Testo(b, "orario_operativo"), QStringLiteral("1"));
    // The value agrees with the constant illuminance factor of EN 15193 for a controlled system,
    // (1 + maintenance factor) / 2: with 0.8 this is 1.8 / 2 = 0.90.
    EXPECT_EQ(Testo(b, "fattore_illuminamento_costante"), QStringLiteral("0.90"));
    EXPECT_EQ(Testo(b, "indice_ostruzione"), QStringLiteral("1.00"));
    const xml::Element c = Voce(d, "elenco_ambienti", "ID", QString::number(alto));
    EXPECT_EQ(Testo(c, "indice_profondita"), QStringLiteral("2.04"));  // 5.7 / (3.6 - 0.8)
    // The 298 of the row is not copied: "0" is expected for it, while the 500 of the other room is
    // written as it is.
    EXPECT_EQ(Testo(c, "illuminamento_mantenuto"), QStringLiteral("0"));
    EXPECT_EQ(Testo(c, "controllo_sistema_illuminazione_artificiale"), QStringLiteral("2"));
}

// Two unrelated gaps are made in one project, and both lines are looked for after a single export.
// The export therefore has to collect what is missing and go on, not stop at the first gap.
TEST_F(ZoneCelesteTest, WhatTheProjectCannotGiveIsAMissingLineNeverAMinusOne)
{
    const qint64 riscaldata = Zona("E1 (2)", false, "1", 0);
    // Evaluation 2 takes the factor from the table, so an empty one leaves the zone without a
    // coefficient. With evaluation 1 or 3 the factor would not matter.
    ZonaNonRiscaldata("Cantina", 2, "");
    ImpostaZona(riscaldata, {{"DESCRIZIONEBREVE", QStringLiteral("Abitazione")}, {"TIPOVENTILAZIONE", QString()}});
    const EsitoCeleste esito = EsportaDocumentoCeleste(*liguria, File());
    EXPECT_FALSE(esito);
    // The whole line is compared, zone name included, but other lines may be present: the test
    // does not fix how many there are or their order.
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("- Zona \"Abitazione\": indicare il tipo di ventilazione")))
        << esito.errori.join(u'\n').toStdString();
    EXPECT_TRUE(esito.errori.contains(QStringLiteral("- Zona non riscaldata \"Cantina\": indicare il fattore di correzione b(tr,x)")))
        << esito.errori.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(ZoneCelesteTest, ADoorUsedOnlyInACalculatedUnheatedZoneIsDescribed)
{
    Zona("E1 (2)", false, "1", 0);
    // Evaluation 1 makes the zone a calculated one, so its elements are read even though the
    // tabled factor "5" is filled in. With evaluation 2 this door would not be described.
    const qint64 box = ZonaNonRiscaldata("Box", 1, "5", {{"SUPERFICIENETTA", 14.5}, {"VOLUMENETTO", 36.25}});
    // The door is entered under the same code in the general table and in the one for unheated
    // zones, while no element of the heated zone uses it. Its description can thus come only
    // through the unheated zone.
    Riga("STRUTTUREV", {{"CODICE", QStringLiteral("POR.NR")}, {"TIPOLOGIA", QStringLiteral("Porta")},
                        {"DESCRIZIONEBREVE", QStringLiteral("Basculante")}, {"TRASMITTANZA", 5.8}});
    Riga("STRUTTUREVNON_RISC", {{"CODICE", QStringLiteral("POR.NR")}, {"TIPOLOGIA", QStringLiteral("Porta")},
                                {"DESCRIZIONEBREVE", QStringLiteral("Basculante")}, {"TRASMITTANZA", 5.8}});
    // The size of the door is taken from this element, as the structure rows above give none: 2.5
    // wide and 2.2 high become "2.50x2.20".
    Elemento("ELEMENTINON_RISC", box, 3, "POR.NR", {{"ORIENTAMENTO", QStringLiteral("Nord")}, {"DIMENSIONE", 2.5}, {"ALTEZZA", 2.2}});
    const xml::Document d = Scrivi();
    // Name and size are joined into one string for each door, so that they are checked as
    // belonging to the same entry. Three separate searches could be satisfied by three different
    // doors.
    QStringList porte;
    for (const xml::Element &p : Voci(d, "dati_porte"))
        porte << Testo(p, "descrizione") + QLatin1Char(' ') + Testo(p, "larghezza") + QLatin1Char('x') + Testo(p, "altezza");
    EXPECT_TRUE(porte.contains(QStringLiteral("Basculante 2.50x2.20"))) << porte.join(u',').toStdString();
}

} // namespace
