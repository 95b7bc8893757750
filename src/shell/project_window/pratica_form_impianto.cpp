// The hot-water, air-distribution and transport tabs of the plant page, brought into line
// with the plant's data.

#include "shell/project_window/pratica_form.h"

#include "common/table_routines.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/stati_zona.h"

// Each row is filed in controlliImpianto_ under its explicit control name or, where none is given,
// under its field name. AggiornaPannelliImpianto looks the rows up by those same names, and a name
// it doesn't find is passed over silently, so a renamed row would just stop being enabled and
// disabled.
void TPraticaForm::CreaSchedeImpianto()
{
    RighePagina r(PageControlIMPIANTO, controlliImpianto_);
    // The rows that follow go to the tab opened last, so the order of the calls decides both the
    // tab and the position. The fields belong to the plant's own row in the tree table.
    r.scheda("TabSheetIMPIANTOACS", QStringLiteral(" A.C.S. "), &dsEDIFICIO);
    r.spunta("ACS_LOCALEPERZONA",
             "Generatori di ACS locali per ogni singola zona termica (calcolati con UNI/TS 11300-2:2014)");
    r.spunta("ACSCONRICIRCOLO", "Sistemi con tubazione di ricircolo", "cxDBCheckBoxACSCONRICIRCOLOIMP");
    r.edit("ACSENERGIAPOMPE", " Potenza elettrica pompe A.C.S. [W]:");
    // The numbers are the values stored in METODO_ETADW. Value 1 is also written by
    // AggiornaPannelliImpianto when the recirculation rule requires appendix A, so it must keep
    // that meaning.
    r.scelta("METODO_ETADW", " Metodo di distribuzione A.C.S.:",
             {{1, "Appendice A (valutazione di progetto)"}, {2, "Prospetto 30"}, {3, "Rendimento definito dall'utente"}});
    // This row has no field behind it: its text is set by AggiornaPannelliImpianto from the state
    // of the hot-water panel.
    r.etichetta("cxLabelETADWMETODOIMPIANTO");
    r.percentuale("RENDIMENTODISTRIBW", " Rendimento di distribuzione A.C.S. [%]:", "cxDBTextEditRENDIMENTODISTRIBWIMPIANTO");
    r.spunta("ACSPRECEDENTE76", "Impianto precedente al 1976", "cxDBCheckBoxACSPRECEDENTE76IMPIANTO");
    r.pulsante("SpeedButtonCalcolaETADWIMPIANTO", "Calcola perdite di distribuzione A.C.S.");
    r.scelta("POMPASEMPREACCESA_ACS", " Funzionamento della pompa di ricircolo:", kFunzionamentoPompa,
             "cxDBImageComboBoxPOMPASEMPREACCESA_ACS");
    r.spunta("ACSAMBIENTECLIMA", "Rete in ambiente climatizzato", "cxDBCheckBoxACSAMBIENTECLIMA");
    r.spunta("ACCUMULATORERSC", "Accumulatore per riscaldamento");
    r.spunta("ACCUMULATORERSCINTERNO", "Accumulatore interno");
    // The same caption appears again for the hot-water store below. The control names tell the two
    // apart.
    r.spunta("ACCUMULATORERSCCALCOLATO", "Dispersione calcolata", "cxDBCheckBoxACCUMULATORERSCCALCOLATO_IMPIANTO");
    r.edit("RSCTEMPERATURACALDA", " Temperatura accumulo [°C]:", "cxDBTextEditRSCTEMPERATURACALDA_IMPIANTO");
    r.edit("ACCUMULATORERSCKBOLL", " Perdite accumulatore [W/K]:", "cxDBTextEditACCUMULATORERSCKBOLL_IMPIANTO");
    r.spunta("ACCUMULATORECOMBINATO", "Accumulatore combinato", "cxDBCheckBoxACCUMULATORECOMBINATO");
    r.spunta("ACCUMULATOREACS", "Accumulatore per A.C.S.", "cxDBCheckBoxACCUMULATOREACS");
    r.spunta("ACCUMULATOREACSINTERNO", "Accumulatore A.C.S. interno");
    r.spunta("ACCUMULATOREACSCALCOLATO", "Dispersione calcolata", "cxDBCheckBoxACCUMULATOREACSCALCOLATO_IMPIANTO");
    r.edit("ACCUMULATOREVOLUMEACS", " Volume accumulo A.C.S. [l]:", "cxDBTextEditACCUMULATOREVOLUMEACS");
    r.edit("ACCUMULATOREACSKBOLL", " Perdite accumulatore A.C.S. [W/K]:", "cxDBTextEditACCUMULATOREACSKBOLL_IMPIANTO");
    r.edit("POTENZASCAMBIATORE", " Potenza scambiatore [kW]:", "cxDBTextEditPOTENZASCAMBIATORE");

    r.scheda("TabSheetIMPIANTOAERAULICA", QStringLiteral(" AERAULICA "), &dsEDIFICIO);
    r.spunta("DIST_ARIA_PRESENTE", "Distribuzione dell'aria presente");
    r.etichetta("LabelMetodoDistribuzioneAria");
    r.scelta("METODO_ETADARIA", " Metodo:", {{1, "Metodo analitico"}, {2, "Metodo semplificato"}});
    r.spunta("RSC_UTA", "Unità di trattamento aria per il riscaldamento");
    r.spunta("RSC_UTA_VENT_RIPRESA", "Ventilatore di ripresa");
    r.spunta("RSC_UTA_CONRECUPERO", "Recuperatore di calore");
    r.spunta("RSC_UTA_VENT_MANDATA", "Ventilatore di mandata");

    r.scheda("TabSheetIMPIANTOTRASPORTO", QStringLiteral(" TRASPORTO "), &dsEDIFICIO);
    r.spunta("IMPIANTITRASPORTO", "Impianti di trasporto presenti");
    // The cooling controls go into the same map as the other plant rows. The closing false matches
    // the one AggiornaPannelliImpianto passes to AggiornaRaffrescamento, so the two calls should
    // change together.
    CreaSchedaRaffrescamento(PageControlIMPIANTO, controlliImpianto_, false);
    CreaPulsantiImpianto();
}

// Copies the plant's fields into plain structures, lets the rule functions turn them into states,
// and applies those states to the controls. The conditions themselves are in the rule functions;
// here each state is only matched with its controls.
void TPraticaForm::AggiornaPannelliImpianto()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // The tree table also holds zones, rooms and generators, so only a row of TIPO 10 may drive
    // this page. While caricamento_ is set nothing is touched, which also keeps the METODO_ETADW
    // correction below from writing during a load.
    if (!albero.active() || albero.isEmpty() || caricamento_ || albero.field(QStringLiteral("TIPO")).asInteger() != 10)
        return;
    // value() gives a null pointer for a name not in the map, so a state without a control is
    // simply skipped.
    const auto abilita = [this](const char *nome, bool stato) {
        if (QWidget *w = controlliImpianto_.value(QLatin1String(nome)))
            w->setEnabled(stato);
    };
    // The map holds the whole row and the label sits inside it under the same name, hence the
    // second search. Disabling acts on the row instead, and so covers everything in it.
    const auto testo = [this](const char *nome, const QString &t) {
        if (QWidget *w = controlliImpianto_.value(QLatin1String(nome)))
            if (auto *l = w->findChild<QLabel *>(QLatin1String(nome)))
                l->setText(t);
    };
    const auto vero = [&albero](const char *campo) { return albero.field(QLatin1String(campo)).asBool(); };

    DatiAcsImpianto d;
    d.acsLocale = vero("ACS_LOCALEPERZONA");
    d.ricircolo = vero("ACSCONRICIRCOLO");
    d.metodoEtadw = int(albero.field(QStringLiteral("METODO_ETADW")).asInteger());
    d.accumulatoreRsc = vero("ACCUMULATORERSC");
    d.accumulatoreRscInterno = vero("ACCUMULATORERSCINTERNO");
    d.accumulatoreRscCalcolato = vero("ACCUMULATORERSCCALCOLATO");
    d.combinato = vero("ACCUMULATORECOMBINATO");
    d.accumulatoreAcs = vero("ACCUMULATOREACS");
    d.accumulatoreAcsInterno = vero("ACCUMULATOREACSINTERNO");
    d.accumulatoreAcsCalcolato = vero("ACCUMULATOREACSCALCOLATO");
    // The zone rule on the plant's own row: recirculation without local generators is
    // calculated by appendix A.
    DatiAcsZona z;
    // Only these three values are handed to the zone rule; the other members of DatiAcsZona keep
    // their defaults, and only metodoEtadwA1 is used from the result.
    z.acsLocale = d.acsLocale;
    z.ricircolo = d.ricircolo;
    z.metodoEtadw = d.metodoEtadw;
    if (StatoPannelloAcsZona(z).metodoEtadwA1) {
        // An edit already open on the row is posted first, so the user's changes are stored before
        // the correction is written in an edit of its own.
        PostaSeInModifica(albero);
        albero.edit();
        albero.field(QStringLiteral("METODO_ETADW")).setInteger(1);
        albero.post();
        // The copy was taken before the correction. If it kept, say, 2 while the table now holds
        // 1, the states below would be those of the old method.
        d.metodoEtadw = 1;
    }
    const StatoAcsImpianto s = StatoPannelloAcsImpianto(d);
    abilita("cxDBCheckBoxACSCONRICIRCOLOIMP", s.ricircolo);
    abilita("ACSENERGIAPOMPE", s.energiaPompe);
    abilita("METODO_ETADW", s.metodoDistribuzione);
    abilita("cxDBTextEditRENDIMENTODISTRIBWIMPIANTO", s.rendimentoDistribuzione);
    abilita("cxDBCheckBoxACSPRECEDENTE76IMPIANTO", s.precedente76);
    abilita("SpeedButtonCalcolaETADWIMPIANTO", s.calcolaDistribuzione);
    abilita("cxDBImageComboBoxPOMPASEMPREACCESA_ACS", s.pompaSempreAccesa);
    abilita("cxDBCheckBoxACSAMBIENTECLIMA", s.ambienteClima);
    testo("cxLabelETADWMETODOIMPIANTO", s.etichettaDistribuzione);
    // One state governs both the "interno" and the "calcolata" box of the heating store, so they
    // are enabled and disabled together. The hot-water store does the same with acsZonaCalcolato.
    abilita("ACCUMULATORERSCINTERNO", s.rscZonaCalcolato);
    abilita("cxDBCheckBoxACCUMULATORERSCCALCOLATO_IMPIANTO", s.rscZonaCalcolato);
    abilita("cxDBTextEditRSCTEMPERATURACALDA_IMPIANTO", s.rscTemperaturaVolume);
    abilita("cxDBTextEditACCUMULATORERSCKBOLL_IMPIANTO", s.rscKBoll);
    abilita("cxDBCheckBoxACCUMULATORECOMBINATO", s.combinato);
    abilita("cxDBCheckBoxACCUMULATOREACS", s.acsCheck);
    abilita("ACCUMULATOREACSINTERNO", s.acsZonaCalcolato);
    abilita("cxDBCheckBoxACCUMULATOREACSCALCOLATO_IMPIANTO", s.acsZonaCalcolato);
    abilita("cxDBTextEditACCUMULATOREVOLUMEACS", s.acsTemperaturaVolume);
    abilita("cxDBTextEditACCUMULATOREACSKBOLL_IMPIANTO", s.acsKBoll);
    abilita("cxDBTextEditPOTENZASCAMBIATORE", s.scambiatore);

    // Air distribution follows the same path with its own structure; nothing from the hot-water
    // states enters it.
    DatiDistribuzioneAria a;
    a.presente = vero("DIST_ARIA_PRESENTE");
    a.metodo = int(albero.field(QStringLiteral("METODO_ETADARIA")).asInteger());
    a.uta = vero("RSC_UTA");
    a.ripresa = vero("RSC_UTA_VENT_RIPRESA");
    a.recupero = vero("RSC_UTA_CONRECUPERO");
    a.mandata = vero("RSC_UTA_VENT_MANDATA");
    const StatoDistribuzioneAria sa = StatoPannelloDistribuzioneAria(a);
    // An empty text means that the rule has nothing to say about the label, so the one already
    // shown stays.
    if (!sa.etichettaMetodo.isEmpty())
        testo("LabelMetodoDistribuzioneAria", sa.etichettaMetodo);
    abilita("METODO_ETADARIA", sa.metodo);
    abilita("RSC_UTA", sa.sceltaUta);
    // The two fans and the heat recovery unit depend on the same state and change together. The
    // button for the recovery data has a separate state, datiRecupero.
    abilita("RSC_UTA_VENT_RIPRESA", sa.batterie);
    abilita("RSC_UTA_CONRECUPERO", sa.batterie);
    abilita("RSC_UTA_VENT_MANDATA", sa.batterie);
    // The calculation button follows the choice of method: where no method can be chosen, there is
    // none to calculate with.
    abilita("btnCalcolaAeraulica", sa.metodo);
    abilita("btnRecuperatoreUTA", sa.datiRecupero);
    AggiornaPannelliTrasporto();
    AggiornaRaffrescamento(controlliImpianto_, false);
}

bool TPraticaForm::ControlloImpiantoAbilitato(const QString &nome) const
{
    QWidget *w = controlliImpianto_.value(nome);
    // A name not in the map answers false, just like a disabled control. In Qt a widget also
    // counts as disabled when one of its parents is, so a disabled page gives false for all its
    // rows.
    return w && w->isEnabled();
}
