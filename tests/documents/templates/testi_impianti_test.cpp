// The descriptive texts of zones, plants and generators, against the texts a report must read.

#include "composizione_fixture.h"

#include "documents/templates/testi_pratica.h"

namespace {

// Starts each test without plants or generators, so the texts describe just what the test adds.
// Impianto and Generatore fill the working tables; Testo reads a finished text of the report,
// while Righe asks for the lines of a single generator.
class TestiImpiantiTest : public ComponiDocumentoTest {
protected:
    void SetUp() override
    {
        // The base class prepares the data that the two deletions work on, so it has to run first.
        ComponiDocumentoTest::SetUp();
        // Plants are the EDIFICIO rows of type 10, the type that Impianto passes to Voce. Zones
        // and the building's own row are left in place.
        Elimina("DELETE FROM EDIFICIO WHERE TIPO = 10");
        Elimina("DELETE FROM GENERATORE");
    }
    // Returns the new plant's id, which Generatore needs. ordine settles the plant's place in the
    // joined texts.
    qint64 Impianto(const char *nome, int ordine, ValoriProva altri = {}) { return Voce(10, nome, ordine, altri); }
    // Inserts the generator with the three fields that every test gives, then writes the others in
    // a second step on the stored row. The texts are taken as UTF-8, since kinds and fuels may
    // have accents. Returns the generator's id.
    qint64 Generatore(qint64 impianto, const char *descrizione, const char *tipo, ValoriProva altri = {})
    {
        const qint64 id = Aggiungi("GENERATORE", {{"IDIMPIANTO", impianto}, {"DESCRIZIONE", QString::fromUtf8(descrizione)},
                                                  {"TIPOGENERATORE", QString::fromUtf8(tipo)}});
        db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
        g.open();
        // Imposta changes the row the table stands on, so the new generator has to be found first;
        // otherwise another generator's fields would be overwritten.
        g.locate(QStringLiteral("IDUNICO"), id);
        if (altri.size() > 0)
            Imposta(g, altri);
        return id;
    }
    // The lines that describe the generator by its kind.
    QString Righe(qint64 id)
    {
        // Uses a table of its own placed on the generator, because RigheGeneratore describes the
        // row it is given. The data are read afresh on each call, and pratica's own tables are not
        // moved.
        db::Table g(Lavoro(), QStringLiteral("GENERATORE"));
        g.open();
        g.locate(QStringLiteral("IDUNICO"), id);
        return RigheGeneratore(*pratica, g).testo();
    }
};

// The two lines on water meters that open a plant's block. %1 takes "Si" or "No" according to
// CONTATORE_VOL_ACS, and a plant that leaves the field unset reads "No".
const QString kAcqua = QStringLiteral(
    "Installazione di un contatore del volume di acqua calda sanitaria: %1\r\n"
    "Installazione di un contatore del volume di acqua di reintegro dell'impianto: No\r\n");

TEST_F(TestiImpiantiTest, OnePlantHasNoLabelAndItsOnlyBoilerItsEfficiencies)
{
    // DESCRIZIONECONTATORI is left unset on purpose: the last check of this test expects an empty
    // text for it.
    const qint64 i = Impianto("Impianto centrale", 1,
                              {{"DESCRIZIONEIMPIANTO", QStringLiteral("Caldaia murale e radiatori")},
                               {"CONTATORE_VOL_ACS", true}, {"DESCRIZIONESISTEMIREGOLAZIONE", QStringLiteral("Cronotermostato")},
                               {"DESCRIZIONEFOTOVOLTAICO", QStringLiteral("Campo da 3 kWp")}});
    Generatore(i, "Caldaia", "CALDAIA A GAS A CONDENSAZIONE",
               {{"FLUIDOTERMOVETTORE", QStringLiteral("Acqua")}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                {"POTENZANOMINALE", 24.0}, {"RENDIMENTOUTILE100", 97.5}, {"RENDIMENTOUTILE30", 107.0}});
    // The generator's kind comes before the plant's own description, with a comma between them,
    // and with one plant there is no " - NAME: " in front.
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONEIMPIANTO"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE, Caldaia murale e radiatori"));
    // Fluid and fuel are written in capitals, "Metano" becoming "METANO". The two efficiency lines
    // appear because this plant has a single boiler. The space after "Kw" belongs to the expected
    // text.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI"),
              kAcqua.arg(QStringLiteral("Si"))
                  + QStringLiteral("Fluido termovettore: ACQUA\r\n"
                                   "Valore nominale della potenza termica utile: 24,00 Kw \r\n"
                                   "Rendimento termico utile (o di combustione per generatori ad aria calda) al 100% Pn: 97,50 %\r\n"
                                   "Rendimento termico utile al 30% Pn: 107,00 %\r\n"
                                   "Combustibile utilizzato: METANO\r\n"));
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONESISTEMIREGOLAZIONE"), QStringLiteral("Cronotermostato"));
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONEFOTOVOLTAICO"), QStringLiteral("Campo da 3 kWp"));
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONECONTATORI"), QString());
}

TEST_F(TestiImpiantiTest, TwoPlantsAreLabelledAndJoined)
{
    const qint64 a = Impianto("Centrale termica", 1,
                              {{"DESCRIZIONEIMPIANTO", QStringLiteral("Due caldaie in cascata")},
                               {"DESCRIZIONEISOLAMENTORETE", QStringLiteral("Coppelle in poliuretano")},
                               {"DESCRIZIONEFOTOVOLTAICO", QStringLiteral("FV nord")}});
    // This plant has no description of its own, so its line in the joined text ends with the comma
    // and space that follow the kinds.
    const qint64 b = Impianto("Pompa di calore", 2, {{"DESCRIZIONEFOTOVOLTAICO", QStringLiteral("FV sud")}});
    // The two boilers write fluid and fuel with different capitals, "acqua" and "Acqua", "Gasolio"
    // and "gasolio". The report must list each once, so the comparison cannot depend on case.
    // Their powers are added: 30 + 20 gives 50,00.
    Generatore(a, "Caldaia 1", "CALDAIA A COMBUSTIONE",
               {{"FLUIDOTERMOVETTORE", QStringLiteral("acqua")}, {"COMBUSTIBILE", QStringLiteral("Gasolio")},
                {"POTENZANOMINALE", 30.0}});
    Generatore(a, "Caldaia 2", "CALDAIA A BASSA TEMPERATURA",
               {{"FLUIDOTERMOVETTORE", QStringLiteral("Acqua")}, {"COMBUSTIBILE", QStringLiteral("gasolio")},
                {"POTENZANOMINALE", 20.0}});
    // In capitals the accented last letter becomes a plain A with an apostrophe, so "Elettricità"
    // is expected as "ELETTRICITA'".
    Generatore(b, "PdC", "POMPA DI CALORE",
               {{"FLUIDOTERMOVETTORE", QStringLiteral("Aria")}, {"COMBUSTIBILE", QStringLiteral("Elettricità")},
                {"POTENZANOMINALE", 8.0}});
    // The photovoltaics' 3 kW do count in the plant's power, 8 + 3 giving 11,00, though their fuel
    // is left out.
    Generatore(b, "FV", "FOTOVOLTAICO", {{"COMBUSTIBILE", QStringLiteral("Solare")}, {"POTENZANOMINALE", 3.0}});
    // With more than one plant each line opens with " - " and the plant's name in capitals; the
    // kinds of its generators are joined with " + " in the order they were added.
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONEIMPIANTO"),
              QStringLiteral(" - CENTRALE TERMICA: CALDAIA A COMBUSTIONE + CALDAIA A BASSA TEMPERATURA, Due caldaie in "
                             "cascata\r\n - POMPA DI CALORE: POMPA DI CALORE + FOTOVOLTAICO, "));
    // Two boilers: no efficiencies; the fuel of the photovoltaics is not listed.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI"),
              QStringLiteral(" - CENTRALE TERMICA\r\n") + kAcqua.arg(QStringLiteral("No"))
                  + QStringLiteral("Fluido termovettore: ACQUA\r\n"
                                   "Valore nominale della potenza termica utile: 50,00 Kw \r\n"
                                   "Combustibile utilizzato: GASOLIO\r\n"
                                   "\r\n - POMPA DI CALORE\r\n")
                  + kAcqua.arg(QStringLiteral("No"))
                  + QStringLiteral("Fluido termovettore: ARIA\r\n"
                                   "Valore nominale della potenza termica utile: 11,00 Kw \r\n"
                                   "Combustibile utilizzato: ELETTRICITA'\r\n"));
    // The second plant has none, but the text already held one.
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONEISOLAMENTORETE"), QStringLiteral(" - CENTRALE TERMICA: Coppelle in poliuretano\r\n"));
    // Photovoltaic descriptions are joined with a comma and carry no plant label, unlike the
    // insulation text above.
    EXPECT_EQ(Testo("EDIFICIO.DESCRIZIONEFOTOVOLTAICO"), QStringLiteral("FV nord, FV sud"));
    // The distribution text gathers the fluids of both plants on one line without repeats: the two
    // boilers share ACQUA and the heat pump adds ARIA.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.DISTRIBUZIONE"), QStringLiteral("Fluido termovettore: ACQUA, ARIA"));
}

TEST_F(TestiImpiantiTest, PhotovoltaicsAloneAndCogeneratorModules)
{
    const qint64 fv = Impianto("Solo FV", 1);
    Generatore(fv, "FV", "FOTOVOLTAICO", {{"COMBUSTIBILE", QStringLiteral("Solare")}});
    // A plant with nothing but photovoltaics gives no block at all, not even the lines on the
    // water meters.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI"), QString());

    // Only the active modules count, for the power and for the numbering of their lines.
    Elimina("DELETE FROM EDIFICIO WHERE TIPO = 10");
    // Repeats the deletions of SetUp, so that the cogenerator's plant is again the only one and
    // gets no label.
    Elimina("DELETE FROM GENERATORE");
    const qint64 i = Impianto("Cogenerazione", 1);
    // The generator's own nominal power of 100 must not reach the report: for a cogenerator the
    // active modules' powers are used instead.
    const qint64 g = Generatore(i, "Micro CHP", "COGENERATORE",
                                {{"COMBUSTIBILE", QStringLiteral("Metano")}, {"POTENZANOMINALE", 100.0},
                                 {"B2_TMANDATAESERCIZIO", 70.0}, {"B2_TRITORNOESERCIZIO", 50.5}, {"CG_TIPOMOTORE", 2},
                                 {"CG_METODOCALCOLO", 2}});
    // The second module is switched off. The thermal power is therefore 12.5 + 7.5 = 20, without
    // the 30 of the module that is off.
    for (const auto &[attivo, termica, elettrica] :
         {std::tuple{true, 12.5, 5.0}, std::tuple{false, 30.0, 10.0}, std::tuple{true, 7.5, 3.0}})
        Aggiungi("COGENERATORI", {{"IDGENERATORE", g}, {"MODULOATTIVO", attivo}, {"P_TH_OUT_NOM", termica},
                                  {"P_EL_OUT_NOM", elettrica}, {"ETA_EL_NOM", 0.3}, {"ETA_TH_NOM", 0.55},
                                  {"FC_EL_MIN", 1.5}});
    // A text was already read before the plants were replaced, so the variables are worked out
    // again before the next one.
    Variabili();
    EXPECT_TRUE(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.GENERATORI")
                    .contains(QLatin1String("Valore nominale della potenza termica utile: 20,00 Kw ")));
    // The third module stored is the second active one and is numbered 2, with no gap for the
    // module that is off. Numbers have as many decimals as they need: 70.0 is written "70" and
    // 50.5 is written "50,5". The engine code 2 reads "Turbina a gas".
    EXPECT_EQ(Righe(g), QStringLiteral("Temperatura dell'acqua di mandata: 70 °C\r\n"
                                       "Temperatura dell'acqua di ritorno: 50,5 °C\r\n"
                                       "Tipo motore: Turbina a gas\r\n"
                                       "Unità n. 1 - Potenza elettrica nominale:5 W\r\n"
                                       "Unità n. 1 - Potenza termica nominale:12,5 W\r\n"
                                       "Unità n. 1 - Rendimento elettrico nominale:0,3\r\n"
                                       "Unità n. 1 - Rendimento termico nominale:0,55\r\n"
                                       "Unità n. 1 - Fattore di carico elettrico minimo:1,5 W\r\n"
                                       "Unità n. 2 - Potenza elettrica nominale:3 W\r\n"
                                       "Unità n. 2 - Potenza termica nominale:7,5 W\r\n"
                                       "Unità n. 2 - Rendimento elettrico nominale:0,3\r\n"
                                       "Unità n. 2 - Rendimento termico nominale:0,55\r\n"
                                       "Unità n. 2 - Fattore di carico elettrico minimo:1,5 W\r\n"));
}

TEST_F(TestiImpiantiTest, TheLinesOfEachGeneratorKind)
{
    // The reflectance of the surroundings belongs to the general data and not to the generator;
    // the photovoltaic and solar cases below show it as 0,2.
    ImpostaDati({{"RIFLETTANZACIRCOSTANTE", 0.2}});
    const qint64 i = Impianto("Impianto", 1);
    // Each case gives a kind, the fields to set and the exact lines expected. Fields left out show
    // how a missing value is written: the combustion lines print zeros, such as "0 W" or "0,00 %",
    // while the cut-off temperatures of a heat pump and the angles of a solar collector keep label
    // and unit around an empty value.
    const struct {
        // A kind may come more than once, since a method field chooses among its lines. METODO_PDC
        // 1 describes engine, pump type and sources, and 2 gives output, air flow and water
        // temperatures. METODO_SOLARE 1 describes circulation and pipes, and 2 the collector's
        // coefficients and storage.
        const char *tipo;
        // For a heat pump of method 1 the values also change the labels: the electric compression
        // pump has a "C.O.P." and the gas absorption pump a "G.U.E.". An empty PDC_FONTESORGFREDDA
        // drops the line "Fonte energetica" altogether, whereas an empty fluid leaves "Sorgente
        // calda: " in place.
        std::vector<std::pair<const char *, QVariant>> campi;
        // Compared as a whole, so the order of the lines, the spacing and the final line break are
        // part of what is checked.
        const char *righe;
    } casi[] = {
        {"GENERATORE A BIOMASSA",  // any other kind: the combustion lines
         {{"POTENZANOMINALE", 25.0}, {"POTENZANOMINALEINT", 7.5}, {"ENERGIABRUCIATORE", 120}, {"RENDIMENTOUTILE100", 91.2}},
         "Potenza termica utile nominale: 25,00 kW\r\nPotenza termica utile a carico intermedio: 7,50 kW\r\n"
         "Potenza elettrica ausiliari (a carico nominale): 120 W\r\nPotenza elettrica ausiliari (a carico intermedio): 0 W\r\n"
         "Potenza elettrica ausiliari (a carico nullo): 0 W\r\nRendimento utile al 100% di potenza: 91,20 %\r\n"
         "Rendimento utile al 30% di potenza: 0,00 %\r\n"},
        {"POMPA DI CALORE",
         {{"METODO_PDC", 1}, {"COMBUSTIBILE", QStringLiteral("Elettricità")}, {"PDC_TIPOLOGIAPOMPA", QStringLiteral("1")},
          {"POTENZANOMINALE", 8.0}, {"COPPOMPA", 3.85}, {"PDC_PN_AUX_ESTERNI", 45.0},
          {"FLUIDOTERMOVETTORE", QStringLiteral("Acqua")}, {"PDC_FONTESORGFREDDA", QStringLiteral("2")},
          {"PDC_T_FREDDA_OFF", -15.0}, {"PDC_T_CALDA_OFF", 35.0}, {"PDC_T_SORGFREDDA", 7.0}, {"PDC_T_POZZOCALDO_H", 45.0}},
         "Tipo motore: Elettrico\r\nTipo pompa: a Compressione\r\nPotenza termica utile nominale: 8,00 kW\r\n"
         "C.O.P. pompa di calore: 3,85\r\nPotenza elettrica ausiliari: 45,00 W\r\nSorgente calda: Acqua\r\n"
         "Fonte energetica: Aria esterna\r\nTemperatura minima di Cut-Off: -15 °C\r\n"
         "Temperatura massima di Cut-Off: 35 °C\r\nTemperatura della Sorgente Fredda :7 °C\r\n"
         "Temperatura del Pozzo Caldo: 45 °C\r\n"},
        {"POMPA DI CALORE",
         {{"METODO_PDC", 1}, {"COMBUSTIBILE", QStringLiteral("Metano")}, {"PDC_TIPOLOGIAPOMPA", QStringLiteral("2")},
          {"COPPOMPA", 1.4}, {"PDC_FONTESORGFREDDA", QStringLiteral("")}},
         "Tipo motore: Endotermico\r\nTipo pompa: ad Assorbimento\r\nPotenza termica utile nominale: 0,00 kW\r\n"
         "G.U.E. pompa di calore: 1,4\r\nPotenza elettrica ausiliari: 0,00 W\r\nSorgente calda: \r\n"
         "Temperatura minima di Cut-Off:  °C\r\nTemperatura massima di Cut-Off:  °C\r\n"
         "Temperatura della Sorgente Fredda : °C\r\nTemperatura del Pozzo Caldo:  °C\r\n"},
        {"POMPA DI CALORE",
         {{"METODO_PDC", 2}, {"POTENZANOMINALE", 2.5}, {"PDC_POTENZAELETTRICAASSOR", 0.6}, {"COPPOMPA", 3.2},
          {"PDC_PORTATAARIAMAX", 450.0}, {"ACCUMULATOREACSKBOLL", 1.25}, {"PDC_TEMPMINIMAARIA", -7.0},
          {"PDC_TEMPMAXARIA", 35.0}, {"PDC_TEMPMAXACQUAPOMPA", 55.0}, {"PDC_TEMPMAXACQUARESISTENZA", 65.0}},
         "Potenza termica resa: 2,5 kW\r\nPotenza elettrica assorbita: 0,6 kW\r\nCOP Pompa: 3,2\r\n"
         "Portata d'aria max: 450\r\nDispersione termica accumulatore (K_boll): 1,25\r\n"
         "Temperatura minima aria ingresso: -7 °C\r\nTemperatura massima aria ingresso: 35 °C\r\n"
         "Temperatura massima acqua prodotta solo pompa: 55 °C\r\n"
         "Temperatura massima acqua prodotta con resistenza: 65 °C\r\n"},
        {"FOTOVOLTAICO",
         {{"INCLINAZIONE", 30}, {"AZIMUT", 0}, {"FATTOREOMBREGGIATURA", 0.8}, {"FV_SUPERFICIE", 16.5},
          {"FV_FATTOREEFFICIENZA", 0.75}, {"FV_FATTOREPOTENZA", 0.19}},
         "Inclinazione: 30 °\r\nAngolo azimutale: 0 °\r\nFattore di ombreggiatura (0..1) 0,8\r\n"
         "Riflettanza superficie circostante: 0,2\r\nSuperficie di captazione al netto del telaio: 16,5 m²\r\n"
         "Fattore di efficienza: 0,75\r\nFattore di potenza: 0,19 kW/m²\r\n"},
        {"TELERISCALDAMENTO",
         {{"POTENZANOMINALE", 40.0}, {"TR_KSS_NOTO", false}, {"TR_TETA_SS_W", 70.0}, {"FC_EPNR", 1.5}},
         "Potenza nominale della sottostazione: 40 kW\r\nFattore di perdita della sottostazione: Non noto\r\n"
         "Temperatura media del fluido termovettore nella sottostazione: 70 °C\r\n"
         "Fattore di conversione energia termica in energia primaria: 1,5\r\n"},
        {"SOLARE TERMICO",
         {{"INCLINAZIONE", 45}, {"AZIMUT", -10}, {"METODO_SOLARE", 1}, {"ST_TIPOSISTEMA", 2},
          {"ST_TIPOCIRCOLAZIONE", 2}, {"ST_TUBAZIONIISOLAMENTO", 1}, {"ST_TUBAZIONIUBICAZIONE", 2}},
         "Inclinazione: 45 °\r\nAngolo azimutale: -10 °\r\nFattore di ombreggiatura (0..1) \r\n"
         "Riflettanza superficie circostante: 0,2\r\n"
         "Tipo di sistema: Sistema collegato ad accumulo (con integrazione termica)\r\nTipo di circolazione: Forzata\r\n"
         "Isolamento delle tubazioni: Isolate\r\nUbicazione delle tubazioni: Esterno\r\n"},
        {"SOLARE TERMICO",
         {{"METODO_SOLARE", 2}, {"ST_TIPOSISTEMA", 1}, {"ST_SUPERFICIE", 4.2}, {"ST_VOLUMEACCUMULO", 300.0},
          {"ST_ETAPERDITEZERO", 0.78}, {"ST_A1", 3.5}, {"ST_A2", 0.015}, {"ST_IAM", 0.94},
          {"ST_ETALOOP_CALCOLATO", true}, {"ST_UST", 120.0}, {"ST_COEFFCONTROLLO", 0.75}, {"ST_VOLUMEBACKUP", 150.0},
          {"ST_WAUX", 50.0}, {"ST_TAUX", 2000}},
         "Inclinazione:  °\r\nAngolo azimutale:  °\r\nFattore di ombreggiatura (0..1) \r\n"
         "Riflettanza superficie circostante: 0,2\r\nTipo di sistema: Sistema collegato ad accumulo\r\n"
         "Superficie di apertura collettore solare: 4,2 m²\r\nCapacità nominale di accumulo: 300 l\r\n"
         "Rendimento del collettore a perdite nulle: 0,78\r\n"
         "Coefficiente di primo ordine di dispersione del collettore: 3,5 W/(m²K)\r\n"
         "Coefficiente di secondo ordine di dispersione del collettore: 0,015 W/(m²K)\r\n"
         "Modificatore dell'angolo di incidenza: 0,94 °\r\n"
         "Coefficiente di scambio termico dello scambiatore di calore: 120W/K\r\n"
         "Tipo di integrazione (coefficiente di controllo): Integrazione solo notturna (x=0,75)\r\n"
         "Volume riscaldato del sistema di backup: 150 l\r\nPotenza nominale complessiva dei circolatori: 50 W\r\n"
         "Ore annuali di funzionamento del circolatore: 2000 h\r\n"},
    };
    for (const auto &c : casi) {
        // The generators of earlier rounds stay in the same plant. They do no harm, as Righe looks
        // up a single generator by its id.
        const qint64 g = Generatore(i, "G", c.tipo);
        db::Table t(Lavoro(), QStringLiteral("GENERATORE"));
        t.open();
        t.locate(QStringLiteral("IDUNICO"), g);
        t.edit();
        for (const auto &[campo, valore] : c.campi)
            t.field(QLatin1String(campo)).setValue(valore);
        // The fields must be posted before Righe is called, because it reads the row through
        // another table.
        t.post();
        EXPECT_EQ(Righe(g), QString::fromUtf8(c.righe)) << c.tipo;
    }
}

// Compares one generator under two application dates. The date of 2008 must give the lines on fuel
// and energy needs, that of 2016 must not.
TEST_F(TestiImpiantiTest, FuelNeedsOnlyUnderTheRegimesOf2007To2015InTheUnitOfTheOwnFuel)
{
    const qint64 i = Impianto("Impianto", 1);
    // The fuel need for heating, 1234.5, must come out as "1.234,50 kg". The need for energy from
    // local production is not set and is expected as "0,00 kWh", so a missing need is still
    // listed.
    const qint64 g = Generatore(i, "Caldaia a gasolio", "CALDAIA A COMBUSTIONE",
                                {{"COMBUSTIBILE", QStringLiteral("Gasolio")}, {"FABBCOMBUSTIBILE", 1234.5},
                                 {"FABBENERGIARETE", 80.0}, {"FABBCOMBUSTIBILEACQUA", 210.0}});
    pratica->DBISAMTableCOMBUSTIBILI.first();  // the window stands on another fuel
    // Guards the test's own premise: if the first fuel were Gasolio, the unit kg could come from
    // the current row of the fuels' table, and the test would not show that the generator's fuel
    // is looked up.
    ASSERT_NE(pratica->DBISAMTableCOMBUSTIBILI.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Gasolio"));
    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2008, 3, 1)}});
    const QString regime311 = Testo("GENERATORE.CALCOLI");
    const QString atteso = QStringLiteral(
        "<UNDERLINE><BOLD>GENERATORE: Caldaia a gasolio</BOLD></UNDERLINE>\r\n\r\nTipologia: CALDAIA A COMBUSTIONE\r\n");
    // The beginning, the needs and the end are checked apart, which leaves the lines in between,
    // those on the generator's kind and its plant, free to change.
    EXPECT_TRUE(regime311.startsWith(atteso));
    // The table placeholder and the style tags are still in the text at this stage, since
    // expanding them belongs to the composition of the document. The placeholder carries the
    // generator's id, put in by arg. Hot water has a fuel line here too, in the same unit: 210,00
    // kg.
    EXPECT_TRUE(regime311.contains(
        QStringLiteral("\r\n$TABELLA.CALCOLIGENERATORE.%1$\r\n<ITALIC>Per i dettagli mensili si rimanda alla lettura "
                       "della scheda allegata.</ITALIC>\r\n<ITALIC>\r\nFabbisogni per climatizzazione invernale</ITALIC>\r\n"
                       " Fabbisogno di combustibile: 1.234,50 kg\r\n"
                       " Fabbisogno di energia elettrica da rete: 80,00 kWh \r\n"
                       " Fabbisogno di energia da produzione locale: 0,00 kWh \r\n"
                       "\r\n<ITALIC>Fabbisogni per produzione di acqua calda sanitaria</ITALIC>\r\n"
                       " Fabbisogno di combustibile: 210,00 kg\r\n")
            .arg(g)));
    // After the last generator come the building's data, its results table, the final checks and
    // the references, and the text ends on the last placeholder without a line break. The plant's
    // efficiency is not set and reads 0,0000 %.
    EXPECT_TRUE(regime311.endsWith(
        QStringLiteral("\r\n<UNDERLINE><BOLD>DATI DEL SISTEMA EDIFICIO-IMPIANTO</UNDERLINE></BOLD>\r\n\r\n"
                       "<UNDERLINE>Rendimento di distribuzione (UNI/TS 11300-2 Prospetti 21)</UNDERLINE>\r\n"
                       "Rendimento impianto: 0,0000 %\r\n\r\n$TABELLA.CALCOLIEDIFICIO$\r\n<ITALIC>Per i dettagli "
                       "mensili si rimanda alla lettura della scheda allegata.</ITALIC>\r\n\r\n"
                       "$TABELLA.VERIFICHEFINALI$\r\n$TABELLA.NORMERIFERIMENTO$")));

    ImpostaDati({{"DATAAPPLICAZIONE", QDate(2016, 3, 1)}});
    // With METODO_ETAD at 1 the distribution efficiency is no longer a single number: the line
    // reads "Calcolato mensilmente" instead of a percentage.
    ImpostaEdificio({{"METODO_ETAD", 1}});
    // Date and method changed after the first text was read, so the variables are worked out
    // again; otherwise the second text could still be that of 2008.
    Variabili();
    const QString regime2015 = Testo("GENERATORE.CALCOLI");
    // The bare word is searched for, so neither the headings nor the lines of the needs may
    // remain, whether for heating or for hot water.
    EXPECT_FALSE(regime2015.contains(QLatin1String("Fabbisogno")));
    EXPECT_TRUE(regime2015.contains(QLatin1String("Appendice A)</UNDERLINE>\r\nRendimento impianto: Calcolato mensilmente")));
}

TEST_F(TestiImpiantiTest, ZoneBlocksWithTheirServices)
{
    // The first zone has natural ventilation only. Its three values show three ways of rounding:
    // 0.5 is written 0,50, 0.0125 keeps its four decimals and 0.17 is written 0,1700.
    const qint64 soggiorno = Zona("Soggiorno", 1, {{"TASSORICAMBIOARIA", 0.5}, {"VENTILAZIONENATURALE", 0.0125},
                                                   {"VENTILAZIONE_COEFFICIENTE", 0.17}});
    // The second zone is ventilated mechanically, so its block must have hours, recovery
    // efficiency and air flow under a heading of their own.
    const qint64 uffici = Zona("Uffici", 2, {{"VENTILAZIONEMECC_PRESENTE", true}, {"VENTILAZIONEMECC_ORE", 10},
                                             {"VENTILAZIONEMECC_EFFICIENZA", 0.7}, {"VENTILAZIONEMECC_PORTATA", 300.0}});
    // Three services of the same zone, with gaps on purpose: the first has emission type 0, which
    // names no terminal, and the third has an empty regulation system. The second and third share
    // emission type 4, and the product is the same in all three.
    for (const auto &[ordine, emissione, regolazione] :
         {std::tuple{1, 0, "Climatica"}, std::tuple{2, 4, "Per ambiente"}, std::tuple{3, 4, ""}})
        Aggiungi("IMPIANTIPERZONA", {{"IDZONA", soggiorno}, {"ORDINE", ordine}, {"TIPOEMISSIONE", emissione},
                                     {"SISTEMAREGOLAZIONE", QString::fromUtf8(regolazione)},
                                     {"TIPOPRODOTTO", QStringLiteral("On-off")}});
    // In the zone's block the services are listed one after the other, repeats included: "On-off"
    // three times, the radiators twice, and a trailing ", " for the empty regulation system.
    // Emission type 0 adds nothing. The literal runs on to the next zone's title, so the blank
    // line between two blocks is checked as well.
    const QString blocco = QStringLiteral(
        "<UNDERLINE><BOLD>ZONA: Soggiorno</BOLD></UNDERLINE>\r\n\r\n"
        "<UNDERLINE>Ventilazione naturale (UNI/TS 11300-1 12)</UNDERLINE>\r\n"
        "Numero ricambi d'aria: 0,50 vol/h\r\nPortata minima di progetto di aria esterna: 0,0125 mc/s\r\n"
        "<UNDERLINE>Coefficiente di dispersione termica per ventilazione  (UNI/TS 11300-1)</UNDERLINE>\r\n"
        "Dispersione a volume: 0,1700 W/m³\r\n"
        "<UNDERLINE>Rendimento di regolazione (UNI/TS 11300-2)</UNDERLINE>\r\n"
        "Sistema di regolazione: Climatica, Per ambiente, \r\nTipologia di prodotto: On-off, On-off, On-off\r\n"
        "<UNDERLINE>Rendimento di emissione (UNI/TS 11300-2)</UNDERLINE>\r\n"
        "Terminale di erogazione: Radiatori su parete esterna isolata, Radiatori su parete esterna isolata\r\n"
        "\r\n$TABELLA.CALCOLIZONE.%1$\r\n"
        "<ITALIC>Per i dettagli mensili si rimanda alla lettura delle schede allegate.</ITALIC>\r\n\r\n"
        "<UNDERLINE><BOLD>ZONA: Uffici</BOLD></UNDERLINE>\r\n\r\n");
    const QString zone = Testo("ZONE.CALCOLI");
    EXPECT_TRUE(zone.startsWith(blocco.arg(soggiorno))) << zone.toStdString();
    EXPECT_TRUE(zone.contains(QStringLiteral("<UNDERLINE>Ventilazione meccanica (UNI/TS 11300-1 12)</UNDERLINE>\r\n"
                                             "Ore di accensione: 10\r\nEfficienza recuperatore di calore: 0,70\r\n"
                                             "Portata d'aria dell'impianto: 300,00 m³/h\r\n")));
    // The last zone's block closes without a line break, unlike the one before it, so line breaks
    // stand between blocks and not after the last.
    EXPECT_TRUE(zone.endsWith(QStringLiteral("$TABELLA.CALCOLIZONE.%1$\r\n<ITALIC>Per i dettagli mensili si rimanda alla "
                                             "lettura delle schede allegate.</ITALIC>")
                                  .arg(uffici)));
    // The building's summary lists the same services differently from the zone's block: repeated
    // names appear once and the empty one is skipped, so the radiators are named once and no comma
    // is left at the end of the regulation systems.
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.EMISSIONE"), QStringLiteral("Radiatori su parete esterna isolata"));
    EXPECT_EQ(Testo("EDIFICIO.IMPIANTO.SPECIFICHE.REGOLAZIONE"),
              QStringLiteral("Sistema di regolazione: Climatica, Per ambiente\r\nTipologia di prodotto: On-off"));
}

} // namespace
