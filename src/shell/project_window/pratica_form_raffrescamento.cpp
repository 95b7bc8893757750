// The cooling tabs of the zone page (local plants) and of the plant page (central plant).

#include "shell/project_window/pratica_form.h"

#include "calc/routines/cooling/raffrescamento.h"
#include "platform/db/database.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/stati_zona.h"

// Builds the cooling tab for a zone or for the plant, and sets which of its controls can be used.
// CreaSchedaRaffrescamento binds the fields to the current EDIFICIO record and registers the
// widgets in the caller's hash. AggiornaRaffrescamento finds them there by name, so it needs the
// same hash and the same zona flag. It gathers the record's values in DatiRaffrescamento, leaves
// the decision to StatoPannelliRaffrescamento and applies the answer to the widgets.
void TPraticaForm::CreaSchedaRaffrescamento(QTabWidget *tabs, QHash<QString, QWidget *> &controlli, bool zona)
{
    RighePagina r(tabs, controlli);
    r.scheda(zona ? "TabSheetZONARAFFRESCAMENTO" : "TabSheetIMPIANTORAFFRESCAMENTO", QStringLiteral(" RAFFRESCAMENTO "),
             &dsEDIFICIO);
    if (zona)
        r.spunta("ZONACONRFC", "Zona dotata di impianto di climatizzazione estiva");
    else
        r.scelta("TIPOGENERAZIONERFC", " Generazione:",
                 {{1, "Assente"}, {2, "Impianto centralizzato"}, {3, "Impianti locali per ogni zona termica"}});
    r.spunta("RFC_QLD_APPENDICEA",
             "Perdite impianto di distribuzione ad acqua calcolate da UNI 11300-2:2014 - Appendice A");
    r.edit("TIPOQLDWRFC", " Distribuzione dell'acqua:");
    r.spunta("ACCUMULATORERFC", "Impianto dotato di serbatoio di accumulo");
    r.edit("VETTOREENERGETICO_RFC", " Vettore energetico:");
    r.edit("COMBUSTIBILERFC", " Combustibile:");
    r.spunta("FIAMMADIRETTA_RFC", "Fiamma diretta");
}

void TPraticaForm::AggiornaRaffrescamento(QHash<QString, QWidget *> &controlli, bool zona)
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const qint64 chiave = albero.field(QStringLiteral("IDUNICO")).asInteger();
    DatiRaffrescamento d;
    // Starts as the current record's key and is read again as IDIMPIANTO after
    // LeggiTipoGenerazioneRaffrescamento has received it, so that call must stay ahead of the
    // lookup.
    qint64 impianto = chiave;
    if (zona) {
        d.tipoGenerazione = LeggiTipoGenerazioneRaffrescamento(impianto, pratica);
        // A table object of its own keeps this search off the cursors the pages are bound to. The
        // zone counts as served when one row pairs its key with the plant's.
        db::Table righe(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("IMPIANTIPERZONA"));
        righe.open();
        d.servita = righe.locate(QStringLiteral("IDZONA;IDIMPIANTO"), {chiave, impianto});
        d.zonaConRfc = albero.field(QStringLiteral("ZONACONRFC")).asBool();
    } else {
        d.tipoGenerazione = int(albero.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger());
    }
    d.appendiceA = albero.field(QStringLiteral("RFC_QLD_APPENDICEA")).asBool();
    d.tipoQldw = int(albero.field(QStringLiteral("TIPOQLDWRFC")).asInteger());
    d.accumulatore = albero.field(QStringLiteral("ACCUMULATORERFC")).asBool();
    d.vettore = int(albero.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger());
    const StatoRaffrescamento s = StatoPannelliRaffrescamento(d);
    const StatoGruppoRaffrescamento &g = zona ? s.locale : s.centrale;
    const auto abilita = [&controlli](const char *nome, bool stato) {
        // value() gives a null pointer for a name that is not in the hash, so a control the tab
        // does not have is skipped.
        if (QWidget *w = controlli.value(QLatin1String(nome)))
            w->setEnabled(stato);
    };
    if (zona)
        abilita("ZONACONRFC", s.zonaConRfc);
    abilita("RFC_QLD_APPENDICEA", g.gruppo);
    abilita("TIPOQLDWRFC", g.distribuzioneAcqua);
    abilita("ACCUMULATORERFC", g.accumulatore);
    abilita("VETTOREENERGETICO_RFC", g.gruppo);
    // Fuel and direct flame share one condition, so they are enabled and disabled together.
    abilita("COMBUSTIBILERFC", g.combustibile);
    abilita("FIAMMADIRETTA_RFC", g.combustibile);
}
