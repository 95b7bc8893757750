// The verbs of the window archive beyond the tree's own (a named new type, renaming, the data
// sheet, the drawing of either window), the value pickers of the detail pages, and the chosen
// types appended to the project.

#include "archives/envelope/ui/tabella_infissi_form.h"

#include "archives/envelope/windows/appendi_infissi.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/common/scelta_valore_archivi.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "archives/envelope/ui/prospetti_infissi_form.h"
#include "archives/envelope/ui/wizard_pt_form.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "common/drawing/window_drawing.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/physics/elementi_progetto.h"
#include "common/table_routines.h"
#include "common/ui/view_img_form.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"

#include <QPushButton>

namespace {

const QString kDescrizioneInfisso = QStringLiteral("DESCRIZIONEBREVE");

// A value chosen in a picker into the row: the row's key of the table first (no trigger
// watches it), then the value, whose trigger computes the row again.
void ScriviScelta(db::Table &t, const QString &chiave, qint64 riga, const QString &campo, double valore)
{
    t.edit();
    t.field(chiave).setInteger(riga);
    t.field(campo).setDouble(valore);
    PostaSeInModifica(t);
}

} // namespace

void TTabellaInfissiForm::NuovoInfisso()
{
    if (lSolaLettura || !albero_ || !DBISAMTableINFISSI.active())
        return;
    QString nome = QStringLiteral("Nuovo Infisso");
    if (!ChiediTesto(QStringLiteral("Nuovo Infisso"), QStringLiteral("Digitare il nome del nuovo infisso: "), nome))
        return;
    albero_->regole().descrizioneNuovaVoce = nome;
    if (albero_->NuovaVoce() > 0)
        Ricalcola();
}

void TTabellaInfissiForm::Rinomina()
{
    db::Table &t = DBISAMTableINFISSI;
    if (lSolaLettura || !t.active() || t.isEmpty())
        return;
    PostaSeInModifica(t);
    QString nome = t.field(kDescrizioneInfisso).asString();
    if (!ChiediTesto(QStringLiteral("Rinomina infisso"), QStringLiteral("Digitare il nuovo nome dell'infisso: "), nome))
        return;
    t.edit();
    t.field(kDescrizioneInfisso).setString(nome);
    t.post();
}

void TTabellaInfissiForm::StampaScheda()
{
    const StampaSchedaArchivi &stampa = StampaSchedaArchiviRegistrata();
    if (!VoceCorrente() || !stampa)
        return;
    PostaSeInModifica(DBISAMTableINFISSI);
    db::Table *elementi = fPraticaForm ? &fPraticaForm->DBISAMTableELEMENTI : nullptr;
    if (elementi && elementi->active() && !elementi->isEmpty())
        stampa(5, elementi->field(QStringLiteral("IDUNICO")).asInteger(), fPraticaForm,
               CategoriaElemento(*elementi, &fPraticaForm->DBISAMTableEDIFICIO));
    else
        stampa(5, DBISAMTableINFISSI.field(QStringLiteral("IDUNICO")).asInteger(), fPraticaForm, -1);
    DBISAMTableINFISSI.refresh();
}

void TTabellaInfissiForm::VediInfisso(bool esterno)
{
    if (!VoceCorrente() || (esterno && !DBISAMTableINFISSI.field(QStringLiteral("INFISSODOPPIO")).asBool()))
        return;
    PostaSeInModifica(DBISAMTableINFISSI);
    QImage disegno;
    DisegnaInfisso(DBISAMTableINFISSI, disegno, esterno, 240, pattern_);
    if (!disegno.isNull())
        MostraImmagine(disegno);
}

void TTabellaInfissiForm::ScegliUg(int finestra) { ScegliDaProspetto(finestra, true); }

void TTabellaInfissiForm::ScegliUf(int finestra) { ScegliDaProspetto(finestra, false); }

void TTabellaInfissiForm::ScegliDaProspetto(int finestra, bool vetro)
{
    db::Table &t = DBISAMTableINFISSI;
    if (!VoceCorrente() || lSolaLettura)
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(t);
    // one key field for both windows: it only puts the picker on the row last chosen
    const QString campoChiave = vetro ? QStringLiteral("PROSPETTOC1ID") : QStringLiteral("PROSPETTOC2ID");
    qint64 chiave = t.field(campoChiave).asInteger();
    double valore = 0;
    if (!(vetro ? ApriPrelevaUGProspettoC1(chiave, valore, this) : ApriTabellaUFProspettoC2(chiave, valore, this)))
        return;  // closed without a choice: the value stays
    ScriviScelta(t, campoChiave, chiave, CampoFinestra(vetro ? "COEFTRASMITTANZAVETRO" : "COEFTRASMITTANZATELAIO", finestra),
                 valore);
}

void TTabellaInfissiForm::ScegliTrasmissioneSolare()
{
    db::Table &t = DBISAMTableINFISSI;
    const ScegliValoreArchivi &scegli = ScegliValoreArchiviRegistrato();
    if (!VoceCorrente() || lSolaLettura || !scegli)
        return;
    ui::commitFocusedControl();
    PostaSeInModifica(t);
    // a value picked here starts no recalculation; one typed does
    StaccaAttaccaMetodi(false);
    struct Riattacca {
        TTabellaInfissiForm *f;
        ~Riattacca() { db::restoreOnExit([&] { f->StaccaAttaccaMetodi(true); }); }
    } riattacca{this};
    double valore = t.field(QStringLiteral("TRASMISSIONESOLAREVETRO")).asDouble();
    if (!scegli(30, valore))
        return;
    t.edit();
    t.field(QStringLiteral("TRASMISSIONESOLAREVETRO")).setDouble(ArrotondaDecimali(2, valore));
    t.post();
}

void TTabellaInfissiForm::EmissivitaDefault()
{
    db::Table &t = DBISAMTableINFISSI;
    if (!VoceCorrente() || lSolaLettura)
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Impostare il valore di default per i vetri senza deposito superficiale come "
                                                "da UNI 11300-1:2014, punto 11.4?"),
                                 QStringLiteral("OK")))
        return;
    PostaSeInModifica(t);
    t.edit();
    t.field(QStringLiteral("EMISSIVITARADIAZIONIVETRI")).setDouble(0.837);
    t.post();
}

void TTabellaInfissiForm::ButtonAPPENDIClick()
{
    if (!lSelezione || !fPraticaForm) {
        accept();
        return;
    }
    ui::Hourglass attesa;
    if (lSostituisci && VoceCorrente())
        nSelezionati += albero_->CommutaSelezione();  // the type focused is the one chosen
    Pratica &p = *fPraticaForm;
    const QList<qint64> scelte = albero_->VociScelte();
    CondizioniInfissiProgetto condizioni;
    condizioni.adduttanzaEsterna = p.nAdduttanzaExtStrutture;
    condizioni.temperaturaEsterna = p.DBISAMTableDATI.active() && !p.DBISAMTableDATI.isEmpty()
                                        ? p.DBISAMTableDATI.field(QStringLiteral("TEMPERATURA")).asDouble()
                                        : 0.0;
    EsitoAppendiInfissi esito;
    DBISAMTableINFISSI.disableControls();
    {
        struct Riabilita {
            TTabellaInfissiForm *f;
            Pratica &p;
            ~Riabilita()
            {
                db::restoreOnExit([&] {
                    f->DBISAMTableINFISSI.enableControls();
                    for (db::Table *t : {&p.DBISAMTableELEMENTI, &p.DBISAMTableINFISSI, &p.DBISAMTableSTRUTTUREV,
                                         &p.DBISAMTablePONTITERMICI})
                        if (t->active())
                            t->refresh();
                });
            }
        } riabilita{this, p};
        esito = AppendiInfissiAlProgetto({&DBISAMTableINFISSI, &DBISAMTablePONTITERMICI}, scelte,
                                         db::Database::openFolder(p.cArchivioPath), condizioni,
                                         lSostituisci ? ModoAppendiInfissi::Sostituisci : ModoAppendiInfissi::Appendi,
                                         VanoCorrente(p), lSostituisci ? QString() : cResult);
    }
    // replace mode answers only with the type chosen: nothing on a category
    cResult = esito.risultato;
    // each bridge brought round a window gets its formula's values in the wizard
    for (const qint64 ponte : std::as_const(esito.pontiAggiunti)) {
        if (!p.DBISAMTableELEMENTI.locate(QStringLiteral("IDUNICO"), ponte))
            continue;
        ApriWizardPT(&p, nullptr, true, AggiornaVariabilePonte, this);
        p.DBISAMTableELEMENTI.refresh();
    }
    accept();
}

QString ApriTabellaInfissi(Pratica *pratica, bool selezione, bool archivioSistema, bool sostituisci,
                           const QString &codiceInfisso, qint64 idElemento, bool interventiMigliorativi, QWidget *parent,
                           std::function<void(db::Table &, const QString &)> aggiornaVariabilePonte)
{
    TTabellaInfissiForm f(parent);
    f.fPraticaForm = pratica;
    f.lSelezione = selezione || sostituisci;
    f.lArchivioSistema = archivioSistema || !pratica;
    f.lSostituisci = sostituisci;
    f.cCodiceInfisso = codiceInfisso;
    f.nIDUnicoElemento = idElemento;
    f.lInterventiMigliorativi = interventiMigliorativi;
    f.AggiornaVariabilePonte = std::move(aggiornaVariabilePonte);
    f.lSolaLettura = f.lArchivioSistema && !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
    return f.cResult;
}
