// The small buttons of the zone, room and plant pages: typical values of the standards, the
// calculator dialogs whose result they write back, and the zone's loss recalculation. A button
// that writes a field of the real-time set does so with the zone handlers detached, and then
// recalculates the losses once when real-time mode is on.

#include "shell/project_window/pratica_form.h"

#include "archives/envelope/ui/calcola_eta_d_form.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/generators/ui/calc_potenza_terminali_form.h"
#include "archives/generators/ui/scegli_coeff_correttivi_rfc_form.h"
#include "calc/engine/results/riferimento_edificio.h"
#include "calc/routines/ventilation/coefficienti_ventilazione.h"
#include "common/messages.h"
#include "common/ui/formula_form.h"
#include "common/numbers.h"
#include "common/table_routines.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/db/restore_on_exit.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pages/righe_pagina.h"
#include "shell/project_window/pages/valori_pulsanti.h"
#include "shell/dialogs/ventilazione_vano_form.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// The zone handlers detached while a button writes, attached again on every way out; the losses
// are recalculated (in real-time mode) once the write is done, never on the way out of a failure.
class ZonaProtetta {
public:
    // Create it once the dialogs have been answered, so that a cancelled one neither detaches the
    // handlers nor starts a calculation.
    explicit ZonaProtetta(TPraticaForm &f) : f_(f) { AgganciaEventiZona(f_, false); }
    ~ZonaProtetta()
    {
        // Runs when the scope ends without Ricalcola(), by an early return or an exception. After
        // Ricalcola() the handlers are already attached and must not be attached a second time.
        if (staccata_)
            db::restoreOnExit([&] { AgganciaEventiZona(f_, true); });
    }
    // To be called last, after the post: the recalculation then reads the stored value. A method
    // that leaves it out still gets its handlers back, but without a recalculation.
    void Ricalcola()
    {
        // Cleared before the handlers are attached, so that a failure in either of the next two
        // calls does not make the destructor attach them again.
        staccata_ = false;
        AgganciaEventiZona(f_, true);
        RicalcoloSeTempoReale(f_);
    }
    // Not copyable, since two guards for one detachment would attach the handlers twice.
    ZonaProtetta(const ZonaProtetta &) = delete;
    ZonaProtetta &operator=(const ZonaProtetta &) = delete;

private:
    TPraticaForm &f_;
    bool staccata_ = true;
};

// True when the table is open and has a current row to read; the click methods check it before
// they touch a field.
bool RigaPulsanteCorrente(db::Table &t) { return t.active() && !t.isEmpty(); }

// A number typed loosely: blanks and brackets dropped, either decimal separator.
std::optional<double> NumeroDigitatoLibero(QString testo)
{
    // "[ 55.5 ]" becomes "55,5" before conversion. The dot is taken as a decimal separator, never
    // as a thousands mark, so "1.200" is read as 1,2. Text that is still no number gives an empty
    // optional, which the caller must test.
    testo.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('['))
        .remove(QLatin1Char(']'));
    testo.replace(QLatin1Char('.'), QLatin1Char(','));
    return TestoInNumero(testo);
}

// Writes one field of the current row and posts it.
void ScriviCampoPulsante(db::Table &t, const QString &campo, double valore)
{
    // Edits already pending on the row are posted first, so this write gets an edit and a post of
    // its own. The table needs a current row, which the callers have checked.
    PostaSeInModifica(t);
    t.edit();
    t.field(campo).setDouble(valore);
    t.post();
}

} // namespace

// Needs controlliZona_ filled by the page beforehand. The three helpers below differ in where the
// button is: pulsante makes a new one, collega connects one that is already on the page, and
// bottoneCampo adds one inside an existing edit. The last two skip names they do not find.
void TPraticaForm::CreaPulsantiZona()
{
    RighePagina r(PageControlZONA, controlliZona_);
    const auto pulsante = [this, &r](const char *nome, const char *testo, std::function<void()> azione) {
        QPushButton *b = r.pulsante(nome, testo);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] {
            // Brings a value still being typed into the table before the action reads it.
            ui::commitFocusedControl();
            azione();
        });
    };
    const auto collega = [this](const char *nome, std::function<void()> azione) {
        if (QWidget *w = controlliZona_.value(QLatin1String(nome)))
            if (auto *b = w->findChild<QPushButton *>())
                connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] {
                    ui::commitFocusedControl();
                    azione();
                });
    };
    const auto bottoneCampo = [this](const char *nome, std::function<void()> azione) {
        if (QWidget *w = controlliZona_.value(QLatin1String(nome)))
            if (auto *e = w->findChild<ui::DbLineEdit *>()) {
                e->addButton();
                connect(e, &ui::DbLineEdit::buttonClicked, this, [azione = std::move(azione)] { azione(); });
            }
    };

    r.continua("TabSheetZONAVENTILAZIONE", &dsEDIFICIO);
    collega("btnVENTILAZIONE_NATURALE", [this] { btnVENTILAZIONE_NATURALEClick(); });
    pulsante("btnVENTILAZIONE_FCVE", "Valori da UNI/TS 11300-1 - Prospetto 11", [this] { btnVENTILAZIONE_FCVEClick(); });
    r.continua("TabSheetZONAPARAMETRI", &dsEDIFICIO);
    pulsante("btnRicalcolaCapacitaTermica", "Ricalcola capacità termica", [this] { btnRicalcolaCapacitaTermicaClick(); });
    r.continua("TabSheetZONAACS", &dsEDIFICIO);
    pulsante("btnEtaWerZONADefault", "Imposta a valore tipico da UNI 11300-2", [this] { btnEtaWerZONADefaultClick(); });
    collega("BtnCalcolaEtadwZona", [this] { SpeedButton7Click(false); });
    r.continua("TabSheetZONARISCALDAMENTO", &dsIMPIANTIPERZONA);
    // ticked, the calculation writes the design power from the zone's losses over what is typed
    r.spunta("CALCOLOTERMINALI", "Potenza termica di progetto dei terminali calcolata dalle dispersioni della zona");
    r.edit("POTENZATERMICA_PRG", " Potenza termica di progetto dei terminali [kW]:");
    pulsante("btnCalcolaPOTENZATERMICA_PRG", " Calcola potenza termica di progetto dei terminali ",
             [this] { btnCalcolaPOTENZATERMICA_PRGClick(); });
    // the circuit pumps of the zone's plant, whose electricity the heating's auxiliaries take
    r.edit("ENERGIAPOMPE", " Potenza elettrica pompe di distribuzione [W]:");
    // The field holds the number paired with the chosen text, 1.0 or 0.6, and not the position in
    // the list.
    r.scelta("VELOCITAPOMPA", " Velocità delle pompe:", {{1.0, "a velocità Costante"}, {0.6, "a velocità Variabile"}});
    collega("BtnProspetto36", [this] { btnAuxEmisioneP36Click(); });
    collega("SpeedButtonCalcolaETADZONA", [this] { SpeedButtonCalcolaETADClick(QStringLiteral("SpeedButtonCalcolaETADZONA")); });
    bottoneCampo("FATTCORREMISSIONE", [this] { cxDBButtonEditFATTCORREMISSIONEClick(); });
    bottoneCampo("ETAE__FEMB_ULATOINT", [this] { cxDBTextEditETAE__FEMBClick(true); });
    bottoneCampo("ETAE__FEMB_ULATOEXT", [this] { cxDBTextEditETAE__FEMBClick(false); });
    r.continua("TabSheetZONARAFFRESCAMENTO", &dsEDIFICIO);
    // The plant page edits these same EDIFICIO fields, so the control names carry a suffix that
    // keeps the two sets apart.
    r.edit("POTENZANOMINALE_RFC", " Potenza nominale [kW]:", "cxDBTextEditPOTENZANOMINALE_RFCZONA");
    r.edit("W_AUX_EMISSIONE_RFC", " Potenza ausiliari di emissione [W]:", "cxDBTextEditW_AUX_EMISSIONE_RFCZONA");
    pulsante("btnProspetto8ZONA", "Valori da UNI/TS 11300-3 - Prospetto 8", [this] { btnProspetto8Click(true); });
    r.edit("W_AUX_GENERAZIONE_RFC", " Potenza ausiliari di generazione [W]:", "cxDBTextEditW_AUX_GENERAZIONE_RFCZONA");
    pulsante("btnProspetto9ZONA", "Valori da UNI/TS 11300-3 - Prospetto 9", [this] { btnProspetto9Click(true); });
    pulsante("btnAppendiceDZona", "Imposta coefficienti di correzione", [this] { btnAppendiceDClick(true); });
}

// The plant's counterpart of CreaPulsantiZona. It is bound to the same dsEDIFICIO and shares the
// click methods, which are told which page called by their bool argument; the flag's sense
// differs, since SpeedButton7Click takes true for the plant and the others take true for the zone.
void TPraticaForm::CreaPulsantiImpianto()
{
    RighePagina r(PageControlIMPIANTO, controlliImpianto_);
    const auto pulsante = [this, &r](const char *nome, const char *testo, std::function<void()> azione) {
        QPushButton *b = r.pulsante(nome, testo);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [azione = std::move(azione)] {
            ui::commitFocusedControl();
            azione();
        });
    };
    if (QWidget *w = controlliImpianto_.value(QStringLiteral("SpeedButtonCalcolaETADWIMPIANTO")))
        if (auto *b = w->findChild<QPushButton *>())
            connect(b, &QPushButton::clicked, this, [this] {
                ui::commitFocusedControl();
                SpeedButton7Click(true);
            });
    r.continua("TabSheetIMPIANTORAFFRESCAMENTO", &dsEDIFICIO);
    r.edit("POTENZANOMINALE_RFC", " Potenza nominale [kW]:", "cxDBTextEditPOTENZANOMINALE_RFCIMPIANTO");
    r.edit("W_AUX_EMISSIONE_RFC", " Potenza ausiliari di emissione [W]:", "cxDBTextEditW_AUX_EMISSIONE_RFCIMPIANTO");
    pulsante("btnProspetto8EDIFICIO", "Valori da UNI/TS 11300-3 - Prospetto 8", [this] { btnProspetto8Click(false); });
    r.edit("W_AUX_GENERAZIONE_RFC", " Potenza ausiliari di generazione [W]:", "cxDBTextEditW_AUX_GENERAZIONE_RFCIMPIANTO");
    pulsante("btnProspetto9EDIFICIO", "Valori da UNI/TS 11300-3 - Prospetto 9", [this] { btnProspetto9Click(false); });
    pulsante("btnAppendiceDEdificio", "Imposta coefficienti di correzione", [this] { btnAppendiceDClick(false); });
}

// Gives the measurement edits a button that opens the formula dialog. It must run after those
// edits exist: null members are skipped, and the room page is searched for the two EDIFICIO fields
// by data source and field name.
void TPraticaForm::CreaPulsantiFormula()
{
    QList<ui::DbLineEdit *> edit{EditDimensioneParete, EditAltezzaParete, EditLarghezzaFinestra, EditAltezzaFinestra,
                                 EditDimensioneSolaio};
    // The room page's net area and floor on the ground, bound to EDIFICIO.
    if (TabSheetVANO)
        for (ui::DbLineEdit *e : TabSheetVANO->findChildren<ui::DbLineEdit *>())
            if (e->link().source() == &dsEDIFICIO
                && (e->link().fieldName() == QLatin1String("SUPERFICIENETTA")
                    || e->link().fieldName() == QLatin1String("SUPERFICIEVERSOTERRENO")))
                edit << e;
    for (ui::DbLineEdit *e : edit) {
        if (!e)
            continue;
        e->addButton();
        // The lambda may hold the bare pointer because the edit is also the sender: when it is
        // destroyed the connection goes with it.
        connect(e, &ui::DbLineEdit::buttonClicked, this, [this, e] { FormulaMisuraClick(e); });
    }
}

void TPraticaForm::FormulaMisuraClick(ui::DbLineEdit *e)
{
    db::Table *t = e->link().source() ? e->link().source()->table() : nullptr;
    if (!t || !RigaPulsanteCorrente(*t))
        return;
    // Moves the typed text into the field first, so the dialog and the comparison below start from
    // what the user sees.
    e->commit();
    const QString campo = e->link().fieldName();
    const double valore = ApriFormulaCampo(campo, *t);
    // The same number back means nothing to store: the row is not put in edit and no change
    // handler runs.
    if (valore == t->field(campo).asDouble())
        return;
    // The field's own change handler does what its typing would.
    if (!t->editing())
        t->edit();
    t->field(campo).setDouble(valore);
    t->post();
}

void TPraticaForm::btnEtaWerZONADefaultClick()
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z)
        || !ChiediConfermaOkAnnulla(QStringLiteral("Impostare a valore di default come da UNI 11300-2 punto 6.9.1 ?"),
                                    QStringLiteral("CANCEL")))
        return;
    // Reached only after the confirmation. The order from here is the same in the methods below:
    // detach, write and post, then attach and recalculate once.
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(z, QStringLiteral("ETAWER"), 1.0);
    protetta.Ricalcola();
}

// The row's key is passed as zone in both cases and as plant only when impianto is true. With key
// 7 the plant page sends zone 7 and plant 7, the zone page zone 7 and plant -1. A result of zero
// or less writes nothing.
void TPraticaForm::SpeedButton7Click(bool impianto)
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    const qint64 chiave = z.field(QStringLiteral("IDUNICO")).asInteger();
    const double risultato =
        ApriCalcolaEtaD(pratica, 1, true, -1, chiave, -1, impianto ? chiave : -1, ServiziDistribuzione());
    if (risultato > 0)
        ScriviCampoPulsante(z, QStringLiteral("RENDIMENTODISTRIBW"), risultato);
}

// The zone stores the picked value multiplied by its nominal power, the plant stores it as picked.
// With 20 chosen and 5 kW, the zone gets 20 * 5 = 100 and the plant 20. The nominal power must
// therefore be entered first on the zone page.
void TPraticaForm::btnProspetto8Click(bool zona)
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    const SceltaValore scelta = ScegliValoreDaTabella(10, z.field(QStringLiteral("W_AUX_EMISSIONE_RFC")).asDouble());
    if (!scelta.ok)
        return;  // cancelled: the field stays, also where the value would be multiplied
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(z, QStringLiteral("W_AUX_EMISSIONE_RFC"),
                        zona ? scelta.valore * z.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble() : scelta.valore);
    protetta.Ricalcola();
}

// Here the product is on the plant's side: with 20 chosen and 5 kW the plant stores 100 and the
// zone stores 20. The flag thus works the opposite way from btnProspetto8Click.
void TPraticaForm::btnProspetto9Click(bool zona)
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    const SceltaValore scelta = ScegliValoreDaTabella(11, z.field(QStringLiteral("W_AUX_GENERAZIONE_RFC")).asDouble());
    if (!scelta.ok)
        return;
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(z, QStringLiteral("W_AUX_GENERAZIONE_RFC"),
                        zona ? scelta.valore : scelta.valore * z.field(QStringLiteral("POTENZANOMINALE_RFC")).asDouble());
    protetta.Ricalcola();
}

void TPraticaForm::btnVENTILAZIONE_NATURALEClick()
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    MinimoAriaDaTabella(*this, this);
}

void TPraticaForm::btnAppendiceDClick(bool zona)
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    const int chiave = int(z.field(QStringLiteral("IDUNICO")).asInteger());
    // The key goes in as zone or as plant, with -1 in the other place. The dialog is given the
    // archive path and not the table, which is why pending edits are posted before it opens.
    ApriScegliCoeffCorrettiviRFC(int(z.field(QStringLiteral("TIPOMACCHINA_RFC")).asInteger()), zona ? chiave : -1,
                                 pratica.cArchivioPath, QString(), zona ? -1 : chiave);
    // Reads the row again, so that coefficients stored by the dialog show on the page.
    z.refresh();
}

void TPraticaForm::btnAuxEmisioneP36Click()
{
    db::Table &r = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!RigaPulsanteCorrente(r))
        return;
    PostaSeInModifica(r);
    // Zero means that the emission type has no list to choose from. No picker opens then, and the
    // auxiliary power is set to 0 instead of keeping a value left from another type.
    const int lista = ListaProspetto36(int(r.field(QStringLiteral("TIPOEMISSIONE")).asInteger()));
    double valore = 0;
    if (lista) {
        const SceltaValore scelta = ScegliValoreDaTabella(lista, r.field(QStringLiteral("ENERGIAEMISSIONE")).asDouble());
        if (!scelta.ok)
            return;
        valore = scelta.valore;
    }
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(r, QStringLiteral("ENERGIAEMISSIONE"), valore);
    protetta.Ricalcola();
}

void TPraticaForm::btnCalcolaPOTENZATERMICA_PRGClick()
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    db::Table &r = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    {
        // The losses must be current before they are read below. In real-time mode they already
        // are, so the calculation runs only when that mode is off, and only if the callable is
        // set. The block ends the guard at once, which attaches the handlers again without a
        // recalculation.
        ZonaProtetta protetta(*this);
        if (!pratica.DBISAMTableDATI.field(QStringLiteral("CALCOLIREALTIME")).asBool() && CalcolaElementiDisperdenti)
            CalcolaElementiDisperdenti();
    }
    // A second guard covers the dialog and the write. Ricalcola() is not called on it, so storing
    // the design power does not start the losses again.
    ZonaProtetta protetta(*this);
    const auto numero = [&z](const char *campo) { return z.field(QLatin1String(campo)).asDouble(); };
    DispersioniProgetto d;
    d.ventilazione = numero("DISPERSIONEVENTILAZIONE");
    // Losses to the ground count as transmission: 1200 and 300 go in as 1500, next to the
    // ventilation share.
    d.trasmissione = numero("DISPERSIONETRASMISSIONE") + numero("DISPERSIONETERRENO");
    d.superficieUtile = numero("SUPERFICIENETTA");
    // Without losses there is nothing to size the terminals on, so the dialog is not opened and
    // the power already stored stays.
    if (d.ventilazione + d.trasmissione <= 0) {
        MostraMessaggio(QStringLiteral("Impossibile calcolare la potenza termica dei terminali perchè la zona è priva di dispersioni"));
        return;
    }
    if (!r.active())
        return;
    // The row is read again after the calculation, and emptiness is tested only then, on the fresh
    // state.
    r.refresh();
    if (r.isEmpty())
        return;
    // The field holds kW, the dialog answers in W: the current value goes in as W, so that a
    // cancelled dialog gives it back unchanged.
    const double attuale = r.field(QStringLiteral("POTENZATERMICA_PRG")).asDouble();
    // With 12.5 kW stored the dialog receives 12500 and the division on writing brings 12500 back
    // to 12.5.
    const double watt = ApriCalcPotenzaTerminali(z, false, this, d, attuale * 1000);
    // The dialog was handed the zone's table, so an edit it left open is posted before the result
    // goes to the plant row.
    PostaSeInModifica(z);
    ScriviCampoPulsante(r, QStringLiteral("POTENZATERMICA_PRG"), watt / 1000);
}

void TPraticaForm::cxDBButtonEditFATTCORREMISSIONEClick()
{
    db::Table &r = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!RigaPulsanteCorrente(r))
        return;
    // Starting text of the question; accepting it unchanged computes the factor for 55 °C.
    QString testo = QStringLiteral("55");
    if (!ChiediTesto(QStringLiteral("Temperatura di mandata"), QStringLiteral("Digitare la temperatura di mandata [°C]:"), testo))
        return;
    const std::optional<double> t = NumeroDigitatoLibero(testo);
    // Text that is not a number is shown back in the message and the factor stays as it was. The
    // guard is created after this point, so the handlers were never detached.
    if (!t) {
        MostraMessaggioErrore(QStringLiteral("Temperatura di mandata non valida: ") + testo);
        return;
    }
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(r, QStringLiteral("FATTCORREMISSIONE"), FattoreCorrettivoEmissione(*t));
    protetta.Ricalcola();
}

void TPraticaForm::cxDBTextEditETAE__FEMBClick(bool interno)
{
    db::Table &r = pratica.DBISAMTableIMPIANTIPERZONA;
    if (!RigaPulsanteCorrente(r))
        return;
    const std::optional<double> resistenza = TestoInNumero(ApriSelezionaStrutturaIncasso(pratica.cArchivioPath, false));
    // An empty optional covers an answer that is no number. Zero is refused too, because the
    // resistance is the divisor below.
    if (!resistenza || *resistenza == 0)
        return;
    ZonaProtetta protetta(*this);
    // The field takes the reciprocal of the resistance: 0.5 gives 1 / 0.5 = 2. The flag chooses
    // between the field for the inner side and the one for the outer side.
    ScriviCampoPulsante(r, interno ? QStringLiteral("ETAE__FEMB_ULATOINT") : QStringLiteral("ETAE__FEMB_ULATOEXT"), 1 / *resistenza);
    protetta.Ricalcola();
}

void TPraticaForm::btnVENTILAZIONE_FCVEClick()
{
    db::Table &z = pratica.DBISAMTableEDIFICIO;
    if (!RigaPulsanteCorrente(z))
        return;
    PostaSeInModifica(z);
    // What is picked here is not the factor itself but the number that, together with category and
    // use, selects it in LeggiFattoreCorrezioneVentilazione.
    const SceltaValore scelta = ScegliValoreDaTabella(18, z.field(QStringLiteral("VENTILAZIONE_FCVE")).asDouble());
    if (!scelta.ok)
        return;
    QString categoria = z.field(QStringLiteral("CATEGORIAZONA")).asString();
    // Only a row with TIPO 1 uses its own category. For the others LeggiCategoriaPrimaZona gets
    // the variable to fill from the archive, starting from the row's own value.
    if (z.field(QStringLiteral("TIPO")).asInteger() != 1)
        LeggiCategoriaPrimaZona(pratica.cArchivioPath, categoria);
    ZonaProtetta protetta(*this);
    ScriviCampoPulsante(z, QStringLiteral("VENTILAZIONE_FCVE"),
                        LeggiFattoreCorrezioneVentilazione(categoria, z.field(QStringLiteral("DESTINAZIONEUSOPRODVAPORE")).asString(),
                                                           int(scelta.valore)));
    protetta.Ricalcola();
}

// Posts the zone first so that the calculation works on stored values. The handlers are detached
// while it runs and come back when the guard ends; Ricalcola() is left out because the calculation
// has just been done here.
void TPraticaForm::btnRicalcolaCapacitaTermicaClick()
{
    PostaSeInModifica(pratica.DBISAMTableEDIFICIO);
    ZonaProtetta protetta(*this);
    if (CalcolaElementiDisperdenti)
        CalcolaElementiDisperdenti();
}
