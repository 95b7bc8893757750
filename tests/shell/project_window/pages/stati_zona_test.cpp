// What the zone and plant pages enable and caption, as tables of cases.

#include "shell/project_window/pages/stati_zona.h"

#include <gtest/gtest.h>

namespace {

// Runs the kind of ventilation, the kind of flow and three marks through
// StatoPannelloVentilazione. The first row sets all three marks with ventilation "1" and still
// expects the mechanical controls off, so the kind has to be tested before the marks.
TEST(StatoVentilazione, FollowsTheKindOfVentilationAndOfFlow)
{
    struct Caso {
        // tv is the kind of ventilation and tf the kind of flow, both kept as text codes. Flow "2"
        // and "3" with ventilation "2" open the pre-heating and recovery choices; the rows with
        // flow "1" leave them shut.
        const char *tv, *tf;
        // A mark counts where its control is open. In the rows with ventilation "2", pre-heating
        // opens theta and recovery opens the Appendice F data, one row for each.
        bool preriscaldamento, recuperatore, freeCooling;
        // free tells whether the free cooling choice is offered, escursione whether its
        // temperature range is. Row 2/3 offers the choice with the mark off, so the range stays
        // closed; row 2/2 has the mark on and opens both.
        bool tipoFlusso, portate, preRec, theta, appendiceF, free, escursione, perVano;
        const char *testo;
    };
    const Caso casi[] = {
        {"1", "3", true, true, true, false, false, false, false, false, false, false, true, " Dispersione a volume: "},
        {"2", "2", true, false, true, true, true, true, true, false, true, true, false, " Dispersione complessiva: "},
        {"2", "3", false, true, false, true, true, true, false, true, true, false, false, " Dispersione complessiva: "},
        {"3", "1", true, true, true, true, true, false, false, false, false, false, false, " Dispersione complessiva: "},
        // from the air plant with an extract fan: flow and FCVE yes, pre-heating and recovery no
        {"4", "1", true, true, false, true, false, false, false, false, false, false, false, " Dispersione complessiva: "},
    };
    for (const Caso &c : casi) {
        DatiVentilazione d;
        d.tipoVentilazione = QLatin1String(c.tv);
        d.tipoFlusso = QLatin1String(c.tf);
        d.preriscaldamento = c.preriscaldamento;
        d.recuperatore = c.recuperatore;
        d.freeCooling = c.freeCooling;
        const StatoVentilazione s = StatoPannelloVentilazione(d);
        SCOPED_TRACE(std::string(c.tv) + "/" + c.tf);
        EXPECT_EQ(s.tipoFlusso, c.tipoFlusso);
        // The FCVE factor has no column of its own because it opens and closes with the kind of
        // flow. portate does need one: ventilation "4" has the first but not the second.
        EXPECT_EQ(s.fcve, c.tipoFlusso);
        EXPECT_EQ(s.portate, c.portate);
        EXPECT_EQ(s.preriscaldamentoRecuperatore, c.preRec);
        EXPECT_EQ(s.thetaSup, c.theta);
        EXPECT_EQ(s.appendiceF, c.appendiceF);
        EXPECT_EQ(s.freeCooling, c.free);
        EXPECT_EQ(s.escursioneFreeCooling, c.escursione);
        EXPECT_EQ(s.perVano, c.perVano);
        EXPECT_EQ(s.testoDispersione, QLatin1String(c.testo));
        // The unit must agree with the caption: a loss per volume is in W/m³, a total loss in W.
        // The same column decides both, since the total appears where the kind of flow applies.
        EXPECT_EQ(s.unitaDispersione, c.tipoFlusso ? QStringLiteral("W") : QStringLiteral("W/m³"));
    }
    DatiVentilazione perVano;
    perVano.perVano = true;
    // Working room by room closes the natural ventilation panel for the whole zone; the other
    // fields stay at their defaults here.
    EXPECT_FALSE(StatoPannelloVentilazione(perVano).ventilazioneNaturale);
}

// Two conditions run through the table: the zone's own data follow zonaConAcs, the local panels
// follow acsLocale, and generation needs both. The first and last rows set one condition each, and
// in both of them the storage and efficiency controls stay closed although storage is marked.
TEST(StatoAcsZona, ZoneHotWaterNeedsTheZoneMarkAndLocalGenerators)
{
    struct Caso {
        // z is handed to zonaConAcs and l to acsLocale. interno tells that the storage stands
        // inside, which closes the choice of its zone. calcolato decides between the storage data
        // and the KBoll value: the second row, with it on, opens the data, the third, with it off,
        // opens KBoll.
        bool z, l, accumulatore, interno, calcolato, produttore, ricircolo;
        // 1 is the design evaluation, 2 Prospetto 30, 3 the user's value. Recirculation outweighs
        // it: the fourth row has method 2, yet shows the design caption, offers the calculation
        // and the pump choice, and closes the method picker.
        int metodo;
        // p31 and etagn exclude each other. With generation open, produttore off gives Prospetto
        // 31 (rows two and four) and produttore on gives the entered efficiency (row three); with
        // generation closed both are off.
        bool dati, locali, generazione, zonaAcc, datiAcc, kboll, p31, etagn, rendimento, metodoDist, calcola, p76,
            pompa, forza1;
        const char *etichetta;
    };
    // Shared by three rows with different reasons for it: recirculation with and without local
    // generators, and a plain method 1 in the last row.
    const char *design = " UNI/TS 11300-2 Appendice A (valutazione di progetto)";
    const Caso casi[] = {
        // hot water in the zone but no plant makes it locally: only the zone's own data
        {true, false, true, false, true, false, false, 2, true, false, false, false, false, false, false, false, false,
         false, false, false, false, false, " UNI/TS 11300-2 Prospetto 30"},
        {true, true, true, false, true, false, false, 2, true, true, true, true, true, false, true, false, false, true,
         false, true, false, false, " UNI/TS 11300-2 Prospetto 30"},
        {true, true, true, true, false, true, false, 3, true, true, true, false, false, true, false, true, true, true,
         false, false, false, false, " Rendimento definito dall'utente"},
        {true, true, false, false, false, false, true, 2, true, true, true, false, false, false, true, false, false,
         false, true, false, true, false, design},
        // recirculation without local generators: the method falls back to 1
        {true, false, false, false, false, false, true, 2, true, false, false, false, false, false, false, false, false,
         false, false, false, false, true, design},
        {false, true, true, false, true, false, false, 1, false, true, false, false, false, false, false, false, false,
         false, false, false, false, false, design},
    };
    for (const Caso &c : casi) {
        // Built anew for each row, so a mark left over from an earlier row can't open a control in
        // a later one.
        DatiAcsZona d;
        d.zonaConAcs = c.z;
        d.acsLocale = c.l;
        d.accumulatore = c.accumulatore;
        d.accumulatoreInterno = c.interno;
        d.accumulatoreCalcolato = c.calcolato;
        d.rendimentoProduttore = c.produttore;
        d.ricircolo = c.ricircolo;
        d.metodoEtadw = c.metodo;
        const StatoAcsZona s = StatoPannelloAcsZona(d);
        // Shows the row's index, counted from 0, since the rows have no name. c must stay a
        // reference for this subtraction to work.
        SCOPED_TRACE(&c - casi);
        EXPECT_EQ(s.datiZona, c.dati);
        EXPECT_EQ(s.panelliLocali, c.locali);
        EXPECT_EQ(s.generazione, c.generazione);
        EXPECT_EQ(s.zonaAccumulatore, c.zonaAcc);
        EXPECT_EQ(s.accumulatoreDati, c.datiAcc);
        EXPECT_EQ(s.accumulatoreKBoll, c.kboll);
        EXPECT_EQ(s.prospetto31, c.p31);
        EXPECT_EQ(s.etagn, c.etagn);
        EXPECT_EQ(s.rendimentoDistribuzione, c.rendimento);
        EXPECT_EQ(s.metodoDistribuzione, c.metodoDist);
        EXPECT_EQ(s.calcolaDistribuzione, c.calcola);
        EXPECT_EQ(s.precedente76, c.p76);
        EXPECT_EQ(s.pompaSempreAccesa, c.pompa);
        // Set in the fifth row alone, where recirculation meets a zone without local generators.
        // In the fourth row the generators are local, so recirculation changes the caption but
        // doesn't raise this flag.
        EXPECT_EQ(s.metodoEtadwA1, c.forza1);
        EXPECT_EQ(s.etichettaDistribuzione, QLatin1String(c.etichetta));
    }
}

// The letter of the destination picks the quantity that sizes the hot water need, and also whether
// bathrooms are asked for.
TEST(StatoAcsZona, TheSizingQuantityAndTheBathroomsFollowTheDestination)
{
    const std::pair<const char *, const char *> etichette[] = {
        {"E", " Numero di bambini: "}, {"D", " Numero di allievi: "}, {"F", " Numero di docce: "},
        {"M", " Numero di docce: "},   {"I", " Numero di coperti: "}, {"L", " Numero di coperti: "},
        {"P", " Numero di ospiti: "},  {"Q", " Volume medio di ACS richiesto (l/gg): "}, {"O", " Numero di letti: "}};
    for (const auto &[destinazione, testo] : etichette)
        EXPECT_EQ(EtichettaQuantitaAcs(QLatin1String(destinazione)), QLatin1String(testo)) << destinazione;
    DatiAcsZona d;
    // With hot water in the zone set once for both checks, the destination is the one value that
    // changes below, so it alone explains a closed field.
    d.zonaConAcs = true;
    for (const char *senza : {"1", "G", "H", "N"}) {
        d.destinazione = QLatin1String(senza);
        EXPECT_FALSE(StatoPannelloAcsZona(d).numeroBagni) << senza;
    }
    // The counterpart of the loop: without one destination that does ask for bathrooms, a rule
    // that always answered no would pass.
    d.destinazione = QStringLiteral("E");
    EXPECT_TRUE(StatoPannelloAcsZona(d).numeroBagni);
}

// The first argument tells a plant row from a zone row, the second is the method. The design
// evaluation computes losses and the asset one an efficiency, which is why the text of the button
// changes as well as the caption.
TEST(StatoDistribuzione, DesignOrAssetOnPlantAndZoneRows)
{
    const StatoDistribuzione impiantoProgetto = StatoMetodoDistribuzione(true, 1, 5);
    EXPECT_EQ(impiantoProgetto.pulsante, QStringLiteral("Calcola perdite di distribuzione"));
    EXPECT_EQ(impiantoProgetto.etichetta, QStringLiteral(" UNI/TS 11300-2 Appendice A (valutazione di progetto)"));
    // In the design evaluation the efficiency is a result of the calculation, so its field is
    // closed, while the control and pump data that feed Appendice A open.
    EXPECT_FALSE(impiantoProgetto.rendimento);
    EXPECT_TRUE(impiantoProgetto.regolazioneAppendiceA && impiantoProgetto.velocitaPompa && impiantoProgetto.energiaPompe);
    const StatoDistribuzione impiantoAsset = StatoMetodoDistribuzione(true, 2, 5);
    EXPECT_EQ(impiantoAsset.pulsante, QStringLiteral("Calcola rendimento di distribuzione"));
    EXPECT_EQ(impiantoAsset.etichetta, QStringLiteral(" UNI/TS 11300-2 Prospetti 21 (valutazione standard)"));
    EXPECT_TRUE(impiantoAsset.rendimento);
    EXPECT_FALSE(impiantoAsset.regolazioneAppendiceA || impiantoAsset.velocitaPompa || impiantoAsset.energiaPompe);
    // The third argument matters with method 2: 3 opens the energy of the pumps, while 5 in the
    // checks above keeps it closed. With method 1 the same 5 has it open.
    EXPECT_TRUE(StatoMetodoDistribuzione(true, 2, 3).energiaPompe);
    EXPECT_FALSE(StatoMetodoDistribuzione(false, 1, 0).rendimento);
    // A zone row counts from 0: method 0 opens the efficiency field and method 1 closes it,
    // whereas on a plant row 1 closes it and 2 opens it. Passing a zone's index as a plant's
    // method would give the wrong state.
    EXPECT_TRUE(StatoMetodoDistribuzione(false, 0, 0).rendimento);
}

// Follows the central hot water and the two storages, one for heating and one for hot water,
// through recirculation, a combined storage and hot water made in the zones.
TEST(StatoAcsImpianto, CentralHotWaterAndStorageOfThePlant)
{
    struct Caso {
        bool locale, ricircolo;
        int metodo;
        // The second row shows how the storages affect each other: combinato makes one storage
        // serve both, so the hot water storage closes with its temperature and data, although
        // accAcs and acsCalcolato are on. The heating storage is inside there, so its temperature
        // and volume close too.
        bool accRsc, rscInterno, rscCalcolato, combinato, accAcs, acsInterno, acsCalcolato;
        // rscDati and rscKboll are alternatives decided by rscCalcolato: on in the first row opens
        // the data, off in the other two opens KBoll. The third row keeps this heating part open,
        // since hot water made in the zones closes the hot water side and the combined choice but
        // not the heating storage.
        bool metodoDist, rendimento, p76, pompa, ambiente, rscTemp, rscDati, rscKboll, combCheck, acsCheck, acsTemp,
            acsDati, scambiatore;
    };
    const Caso casi[] = {
        // recirculation: the method picker is off, the pump choice on
        {false, true, 2, true, false, true, false, true, false, true, false, false, false, true, true, true, true,
         false, true, true, true, true, true},
        {false, false, 3, true, true, false, true, true, false, true, true, true, false, false, false, false, false,
         true, true, false, false, false, true},
        // local hot water in the zones: the plant offers no hot-water data
        {true, false, 2, true, false, false, false, true, false, true, false, false, false, false, false, true, false,
         true, false, false, false, false, false},
    };
    for (const Caso &c : casi) {
        DatiAcsImpianto d;
        d.acsLocale = c.locale;
        d.ricircolo = c.ricircolo;
        d.metodoEtadw = c.metodo;
        d.accumulatoreRsc = c.accRsc;
        d.accumulatoreRscInterno = c.rscInterno;
        d.accumulatoreRscCalcolato = c.rscCalcolato;
        d.combinato = c.combinato;
        d.accumulatoreAcs = c.accAcs;
        d.accumulatoreAcsInterno = c.acsInterno;
        d.accumulatoreAcsCalcolato = c.acsCalcolato;
        const StatoAcsImpianto s = StatoPannelloAcsImpianto(d);
        SCOPED_TRACE(&c - casi);
        // Needs no column: whether recirculation can be chosen is simply the opposite of local hot
        // water.
        EXPECT_EQ(s.ricircolo, !c.locale);
        EXPECT_EQ(s.metodoDistribuzione, c.metodoDist);
        EXPECT_EQ(s.rendimentoDistribuzione, c.rendimento);
        EXPECT_EQ(s.precedente76, c.p76);
        EXPECT_EQ(s.pompaSempreAccesa, c.pompa);
        EXPECT_EQ(s.ambienteClima, c.ambiente);
        EXPECT_EQ(s.rscTemperaturaVolume, c.rscTemp);
        EXPECT_EQ(s.rscDati, c.rscDati);
        EXPECT_EQ(s.rscKBoll, c.rscKboll);
        EXPECT_EQ(s.combinato, c.combCheck);
        EXPECT_EQ(s.acsCheck, c.acsCheck);
        EXPECT_EQ(s.acsTemperaturaVolume, c.acsTemp);
        EXPECT_EQ(s.acsDati, c.acsDati);
        EXPECT_EQ(s.scambiatore, c.scambiatore);
    }
}

// The first argument says that the zone is unheated, the second is the evaluation method, and the
// third a mark that opens the lighting category.
TEST(StatoZonaNonRiscaldata, PanelsAndCaptionsByEvaluation)
{
    const StatoZonaNonRiscaldata progetto = StatoPannelloZonaNonRiscaldata(true, 1, false);
    EXPECT_TRUE(progetto.fattoreBtrx && progetto.fattoreBtrxDesign && progetto.metodo && progetto.serraIlluminazione);
    EXPECT_FALSE(progetto.temperaturaFissa || progetto.categoriaIlluminazione);
    EXPECT_EQ(progetto.etichettaMetodo,
              QStringLiteral(" Calcolo dettagliato, UNI/TS 11300-1 e UNI EN ISO 13789:2008 (valutazione di progetto)"));
    // Method 3 takes the indoor temperatures as known, so the fixed temperature opens; with method
    // 1 it is closed. The mark is on here, and the lighting category opens with it.
    const StatoZonaNonRiscaldata note = StatoPannelloZonaNonRiscaldata(true, 3, true);
    EXPECT_TRUE(note.temperaturaFissa && note.categoriaIlluminazione);
    EXPECT_EQ(note.etichettaMetodo, QStringLiteral(" Temperature interne note, preimpostate dall'utente."));
    // Checks just the end of the title, the table it cites for method 2, so the wording before it
    // may change without breaking the test.
    EXPECT_TRUE(StatoPannelloZonaNonRiscaldata(true, 2, false).titoloBtrx.endsWith(QStringLiteral("Prospetto 7)")));
    // A heated zone closes the whole panel. The mark is on again, which shows that it can't open
    // the lighting category unless the zone is unheated.
    const StatoZonaNonRiscaldata riscaldata = StatoPannelloZonaNonRiscaldata(false, 1, true);
    EXPECT_FALSE(riscaldata.fattoreBtrx || riscaldata.fattoreBtrxDesign || riscaldata.metodo
                 || riscaldata.serraIlluminazione || riscaldata.categoriaIlluminazione);
}

// Heating opens the emission, control and distribution panels; the kind of terminal and the two
// methods then choose what is open inside them.
TEST(StatoRendimentiZona, EmissionKindAndMethods)
{
    struct Caso {
        // Cooling without heating opens the power of the terminals and nothing else, and with
        // neither service that closes as well. In both cases the caption is empty, not the one of
        // method 0.
        bool rsc, rfc;
        int emissione;
        // The mark counts with a fitting terminal and a calculated efficiency. Kind 11 with method
        // 0 opens the check, the transmittances and the correction factor; kind 9 with method 2
        // has the mark on and opens none of them.
        bool femb;
        // For emission 0 means calculated, while 1 and 2 both give the manual caption and open the
        // efficiency and the auxiliaries. For control 0 opens the choice of the system and 1 the
        // efficiency, never both.
        int metodoEtae, metodoEtar;
        // p36 and altezza look alike but differ: both need the calculated method, yet the wall
        // panels of the first row have the height of the terminal and no Prospetto 36.
        bool pannelli, terminali, checkFemb, trasmittanze, p36, energia, fattore, ausiliari, etae, altezza, etar,
            regolazione;
        const char *captionEtae;
    };
    const Caso casi[] = {
        // wall panels: the embedded-panel check and the correction factor both
        {true, false, 11, true, 0, 0, true, true, true, true, false, false, true, false, false, true, false, true, " Calcolato "},
        {true, false, 1, false, 0, 1, true, true, false, false, true, true, false, false, false, true, true, false, " Calcolato "},
        // entered emission efficiency with convectors: no Prospetto 36, auxiliaries by hand
        {true, false, 1, false, 1, 0, true, true, false, false, false, true, false, true, true, false, false, true, " Manuale "},
        {true, false, 9, true, 2, 0, true, true, false, false, false, true, false, true, true, false, false, true, " Manuale "},
        // no heating: the terminals follow cooling, the rest is off
        {false, true, 9, true, 0, 0, false, true, false, false, false, false, false, false, false, false, false, false, ""},
        {false, false, 9, true, 0, 0, false, false, false, false, false, false, false, false, false, false, false, false, ""},
    };
    for (const Caso &c : casi) {
        DatiRendimentiZona d;
        d.rsc = c.rsc;
        d.rfc = c.rfc;
        d.tipoEmissione = c.emissione;
        d.femb = c.femb;
        d.metodoEtae = c.metodoEtae;
        d.metodoEtar = c.metodoEtar;
        const StatoRendimentiZona s = StatoPannelliRendimentiZona(d);
        SCOPED_TRACE(&c - casi);
        // The three panels share one column because heating opens them together.
        EXPECT_EQ(s.emissione && s.regolazione && s.distribuzione, c.pannelli);
        EXPECT_EQ(s.potenzaTerminali, c.terminali);
        EXPECT_EQ(s.femb, c.checkFemb);
        EXPECT_EQ(s.trasmittanzeFemb, c.trasmittanze);
        EXPECT_EQ(s.prospetto36, c.p36);
        EXPECT_EQ(s.energiaEmissione, c.energia);
        EXPECT_EQ(s.fattoreCorrettivo, c.fattore);
        EXPECT_EQ(s.ausiliariSempre, c.ausiliari);
        EXPECT_EQ(s.etae, c.etae);
        EXPECT_EQ(s.altezzaTerminale, c.altezza);
        EXPECT_EQ(s.etar, c.etar);
        EXPECT_EQ(s.sistemaRegolazione, c.regolazione);
        EXPECT_EQ(s.captionEtae, QLatin1String(c.captionEtae));
    }
}

// Cooling has two groups of controls, central and local, and generation kind 2 or 3 chooses
// between them. The two objects are built so that one group is open while the other must stay
// shut.
TEST(StatoRaffrescamento, CentralAndLocalGroups)
{
    DatiRaffrescamento centrale;
    centrale.tipoGenerazione = 2;
    centrale.zonaConRfc = centrale.servita = true;
    // Value 2 lets the water distribution and the storage open. The local case below uses 1 and
    // finds the storage shut even though it is marked.
    centrale.tipoQldw = 2;
    centrale.accumulatore = true;
    centrale.vettore = 2;
    StatoRaffrescamento s = StatoPannelliRaffrescamento(centrale);
    EXPECT_TRUE(s.centrale.gruppo && s.centrale.distribuzioneAcqua && s.centrale.accumulatore && s.centrale.datiAccumulo
                && s.centrale.combustibile);
    EXPECT_FALSE(s.locale.gruppo || s.locale.accumulatore);  // central cooling: the zone's own is off
    // Changes one field of a state that was fully open: Appendice A then closes the water
    // distribution.
    centrale.appendiceA = true;
    EXPECT_FALSE(StatoPannelliRaffrescamento(centrale).centrale.distribuzioneAcqua);

    DatiRaffrescamento locale;
    locale.tipoGenerazione = 3;
    locale.zonaConRfc = true;
    // The zone has cooling marked, but without a link to the local plant neither the group nor the
    // zone's mark is available. Setting servita afterwards opens both with the rest unchanged.
    locale.servita = false;  // not linked to the local plant
    s = StatoPannelliRaffrescamento(locale);
    EXPECT_FALSE(s.locale.gruppo || s.zonaConRfc);
    locale.servita = true;
    locale.tipoQldw = 1;
    locale.accumulatore = true;
    s = StatoPannelliRaffrescamento(locale);
    EXPECT_TRUE(s.locale.gruppo && s.zonaConRfc);
    // The storage stays closed here because of tipoQldw 1, not because the group is: the line
    // above has just found the local group open.
    EXPECT_FALSE(s.locale.accumulatore || s.locale.datiAccumulo || s.centrale.gruppo);
}

// Starts from an air plant that isn't there and adds to the same object, so each block shows what
// the newly set fields open.
TEST(StatoDistribuzioneAria, AirPlantPanels)
{
    DatiDistribuzioneAria d;
    StatoDistribuzioneAria s = StatoPannelloDistribuzioneAria(d);
    // With no plant there is no method to name, so the caption is empty and not the one of a
    // default method.
    EXPECT_TRUE(s.etichettaMetodo.isEmpty());
    EXPECT_FALSE(s.metodo || s.sceltaUta || s.datiUta || s.batterie);
    d.presente = true;
    d.metodo = 1;
    // Set before the air-handling unit on purpose: the return duct is marked, but its data stay
    // closed until uta is on in the next block.
    d.ripresa = true;
    s = StatoPannelloDistribuzioneAria(d);
    EXPECT_EQ(s.etichettaMetodo, QStringLiteral(" UNI/TS 11300-2 Appendice A.4.2 (metodo analitico)"));
    EXPECT_TRUE(s.metodo && s.sceltaUta);
    EXPECT_FALSE(s.datiUta || s.batterie || s.datiRipresa);  // no air-handling unit
    d.uta = d.mandata = true;
    d.metodo = 2;
    s = StatoPannelloDistribuzioneAria(d);
    EXPECT_EQ(s.etichettaMetodo, QStringLiteral(" UNI/TS 11300-2 Appendice A.4.3 (metodo semplificato)"));
    EXPECT_TRUE(s.datiUta && s.batterie && s.datiRipresa && s.datiMandata);
    // Heat recovery data don't come with the unit: they stay closed even with uta, return and
    // supply all on.
    EXPECT_FALSE(s.datiRecupero);
}

// Each kind of transport opens its own few controls, and the other fields matter just for some
// kinds.
TEST(StatoTrasporto, ControlsByKindOfTransport)
{
    struct Caso {
        // The lighting code depends on the kind: "3" opens the switching-off choice for kind "2"
        // but not for the goods lift "3", and "5" closes it for kind "2". tipologia closes the
        // winch in the goods lift row, where it is "2".
        const char *tipo, *tipologia, *illuminazione;
        // Collective control needs more than one installation, but the number isn't enough: kind
        // "2" with three doesn't get it, the goods lift with two does.
        int numero;
        bool manovra, argano, spegnimento, funzionamento;
        // Filled for kind "5" alone: tipologia "1" is measured by its height difference and also
        // opens the operation by slope, "2" by its length. The other kinds leave the caption
        // empty.
        const char *lunghezza;
    };
    const Caso casi[] = {
        {"1", "1", "4", 1, false, true, true, false, ""},
        {"3", "2", "3", 2, true, false, false, false, ""},  // a goods lift with two installations
        {"2", "1", "3", 3, false, false, true, false, ""},
        {"2", "1", "5", 3, false, false, false, false, ""},
        {"4", "1", "4", 3, false, false, false, false, ""},  // escalators depend on nothing
        {"5", "1", "4", 3, false, false, false, true, " Dislivello:"},
        {"5", "2", "4", 3, false, false, false, false, " Lunghezza:"},
    };
    for (const Caso &c : casi) {
        // Filled by position, so the values must follow the order of the fields in DatiTrasporto:
        // presence, kind, type, lighting, number. Three neighbours are texts, and swapping two of
        // them would still compile.
        DatiTrasporto d{true, QLatin1String(c.tipo), QLatin1String(c.tipologia), QLatin1String(c.illuminazione), c.numero};
        const StatoTrasporto s = StatoPannelliTrasporto(d);
        SCOPED_TRACE(&c - casi);
        EXPECT_TRUE(s.pannelli);
        EXPECT_EQ(s.manovraCollettiva, c.manovra);
        EXPECT_EQ(s.argano, c.argano);
        EXPECT_EQ(s.spegnimentoIlluminazione, c.spegnimento);
        EXPECT_EQ(s.funzionamentoInclinazione, c.funzionamento);
        EXPECT_EQ(s.etichettaLunghezza, QLatin1String(c.lunghezza));
    }
    // Without the presence mark the panels stay closed, even with a valid kind and two
    // installations.
    EXPECT_FALSE(StatoPannelliTrasporto(DatiTrasporto{false, QStringLiteral("1"), {}, {}, 2}).pannelli);
}

} // namespace
