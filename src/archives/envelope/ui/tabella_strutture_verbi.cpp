// The verbs of the structures archive's layer menu (append, delete, duplicate, move, the
// material's detail, the section, the data sheet, the condensation check) and the chosen
// structures appended to the project.

#include "archives/envelope/ui/tabella_strutture_form.h"

#include "archives/envelope/condensation/glaser_mese.h"
#include "archives/envelope/structures/materiali_archivio.h"
#include "archives/envelope/common/posizione_archivio.h"
#include "archives/envelope/common/stampa_scheda_archivi.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/condensa_form.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "common/drawing/structure_section.h"
#include "common/physics/elementi_progetto.h"
#include "common/record_order.h"
#include "common/table_routines.h"
#include "common/ui/view_img_form.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/hourglass.h"
#include "project/document/pratica.h"

namespace {

// The design temperatures of the structure row as the conditions of a Glaser month.
void TemperatureDiProgettoInGlaser(db::Table &s)
{
    // Any edit still open on the row is closed first, so that the two temperatures go in as a
    // write of their own.
    PostaSeInModifica(s);
    s.edit();
    // The design values replace whatever conditions the row held and are posted with it: a
    // structure designed for 20 inside and 0 outside ends with GLASER_TI 20 and GLASER_TE 0.
    s.field(QStringLiteral("GLASER_TE")).setValue(s.field(QStringLiteral("TEMPERATURAESTERNA")).value());
    s.field(QStringLiteral("GLASER_TI")).setValue(s.field(QStringLiteral("TEMPERATURAINTERNA")).value());
    s.post();
}

} // namespace

// The layers are not added here: the materials archive receives this form as its
// StruttureChiamante and reaches the layer table through it. Type 0 and the empty code mean that
// no material is asked for, unlike in DettaglioMateriale.
void TTabellaStruttureForm::AppendiStrato()
{
    if (!Calcolata() || lSolaLettura)
        return;
    PostaSeInModifica(DBISAMTableSTRUTTURE);
    ApriTabellaMateriali(this, 0, {}, lArchivioSistema, CartellaPratica(), true, this);
    // The layer table is read again before the calculation, which runs even when the archive was
    // closed without a choice.
    DBISAMTableSTRATI.refresh();
    Ricalcola();
}

void TTabellaStruttureForm::EliminaStrato()
{
    if (!Calcolata() || lSolaLettura || DBISAMTableSTRATI.isEmpty())
        return;
    // With no row selected the focused one is taken, so the verb also works on a plain click.
    QList<int> righe = cxGridSTRATI->selectedRows();
    if (righe.isEmpty() && cxGridSTRATI->focusedRow() >= 0)
        righe << cxGridSTRATI->focusedRow();
    // Row numbers become IDUNICO keys before anything is deleted, because the numbers shift as
    // rows go: with rows 1 and 2 chosen, deleting row 1 would make the old row 3 the new row 2.
    QList<qint64> chiavi;
    const int campo = DBISAMTableSTRATI.fieldIndex(QStringLiteral("IDUNICO"));
    for (int r : righe)
        chiavi << DBISAMTableSTRATI.valueAt(r, campo).toLongLong();
    if (EliminaStrati(DBISAMTableSTRATI, chiavi))
        Ricalcola();
}

void TTabellaStruttureForm::DuplicaStrato()
{
    if (!Calcolata() || lSolaLettura || DBISAMTableSTRATI.isEmpty())
        return;
    // The leading :: is needed: the method's own name hides the free function that copies the row.
    if (::DuplicaStrato(DBISAMTableSTRATI))
        Ricalcola();
    cxGridSTRATI->followCursor();
}

void TTabellaStruttureForm::SpostaStrato(bool su)
{
    if (!Calcolata() || lSolaLettura || DBISAMTableSTRATI.isEmpty())
        return;
    // Moving a layer changes its place in the record order, so the values are computed again, but
    // only when a move is reported.
    if (SpostaRecordPerOrdine(DBISAMTableSTRATI, su, false))
        Ricalcola();
    cxGridSTRATI->followCursor();
}

// There is no read-only guard here, unlike in the verbs that change layers: the detail can be
// opened on a read-only archive, and the state is passed on as !lSolaLettura.
void TTabellaStruttureForm::DettaglioMateriale()
{
    if (!Calcolata() || DBISAMTableSTRATI.isEmpty())
        return;
    PostaSeInModifica(DBISAMTableSTRATI);
    const QString codice = DBISAMTableSTRATI.field(QStringLiteral("CODICESTRATO")).asString();
    // The code alone decides which materials archive to open; 0 means that it matches none, and
    // nothing is shown.
    const int tipo = TipoMaterialiDaCodice(codice);
    if (tipo == 0)
        return;
    ApriTabellaMateriali(this, tipo, codice, lArchivioSistema, CartellaPratica(), !lSolaLettura, this);
    DBISAMTableSTRATI.refresh();
}

void TTabellaStruttureForm::Stratigrafia()
{
    if (!Calcolata())
        return;
    PostaSeInModifica(DBISAMTableSTRATI);
    // The handlers stay detached while the calculation and the drawing use the same tables as the
    // form. The guard below attaches them again on leaving the method, also when one of the calls
    // throws.
    StaccaAttaccaMetodi(false);
    struct Riattacca {
        TTabellaStruttureForm *f;
        ~Riattacca() { db::restoreOnExit([&] { f->StaccaAttaccaMetodi(true); }); }
    } riattacca{this};
    // The order matters: the temperatures must be on the row before the month is calculated, and
    // the section is drawn after that.
    TemperatureDiProgettoInGlaser(DBISAMTableSTRUTTURE);
    CalcolaGlaserMese(DBISAMTableSTRUTTURE, DBISAMTableSTRATI, nullptr, Archivi(), false, lStrutturaHSuperiore);
    QImage sezione;
    const ArchiviPattern archivi{&DBISAMTableMATERIALI, &DBISAMTableSOLAI, &DBISAMTableMURATURE, pattern_.get()};
    DisegnaSezioneStruttura(DBISAMTableSTRUTTURE, DBISAMTableSTRATI, archivi, sezione, false, true, 240, true,
                            lStrutturaHSuperiore);
    if (!sezione.isNull())
        MostraImmagine(sezione);
}

void TTabellaStruttureForm::StampaScheda()
{
    const StampaSchedaArchivi &stampa = StampaSchedaArchiviRegistrata();
    if (!Calcolata() || !stampa)
        return;
    // The print routine is given a key, not the values on screen, so pending edits of both tables
    // are posted before the call.
    PostaSeInModifica(DBISAMTableSTRUTTURE);
    PostaSeInModifica(DBISAMTableSTRATI);
    const int tipo = nTipoArchivio == kStruttureVerticali ? 3 : 4;
    // With a project whose element table is open and not empty, the sheet is that of the current
    // element, with its category. Otherwise the key is the structure's own and -1 stands for no
    // category.
    db::Table *elementi = fPraticaForm ? &fPraticaForm->DBISAMTableELEMENTI : nullptr;
    if (elementi && elementi->active() && !elementi->isEmpty())
        stampa(tipo, elementi->field(QStringLiteral("IDUNICO")).asInteger(), fPraticaForm,
               CategoriaElemento(*elementi, &fPraticaForm->DBISAMTableEDIFICIO));
    else
        stampa(tipo, DBISAMTableSTRUTTURE.field(QStringLiteral("IDUNICO")).asInteger(), fPraticaForm, -1);
    DBISAMTableSTRUTTURE.refresh();
    DBISAMTableSTRATI.refresh();
}

// The check works on the elements and data of a project, so it does nothing without one or on the
// shared archive.
void TTabellaStruttureForm::VerificaCondensa()
{
    if (!Calcolata() || !fPraticaForm || lArchivioSistema)
        return;
    TemperatureDiProgettoInGlaser(DBISAMTableSTRUTTURE);
    PostaSeInModifica(DBISAMTableSTRATI);
    StaccaAttaccaMetodi(false);
    // On leaving, the handlers are attached before the two refreshes, so the rows read again after
    // the check find them in place.
    struct Riattacca {
        TTabellaStruttureForm *f;
        ~Riattacca()
        {
            db::restoreOnExit([&] {
                f->StaccaAttaccaMetodi(true);
                f->DBISAMTableSTRUTTURE.refresh();
                f->DBISAMTableSTRATI.refresh();
            });
        }
    } riattacca{this};
    ApriCondensa(DBISAMTableSTRUTTURE.field(QStringLiteral("CODICE")).asString(), DBISAMTableSTRUTTURE, fPraticaForm->DBISAMTableELEMENTI,
                 lStrutturaHSuperiore, fPraticaForm->DBISAMTableDATI, this);
}

// --- the chosen structures into the project ---

void TTabellaStruttureForm::ButtonAPPENDIClick()
{
    // Outside selection mode, or without a project, the button only closes the dialog and cResult
    // is left alone.
    if (!lSelezione || !fPraticaForm) {
        accept();
        return;
    }
    ui::Hourglass attesa;
    if (ModoScelta() && VoceCorrente())
        nSelezionati += albero_->CommutaSelezione();  // the structure focused is the one chosen
    const QList<qint64> scelte = albero_->VociScelte();
    CondizioniStrutturaProgetto condizioni;
    condizioni.adduttanzaEsterna = fPraticaForm->nAdduttanzaExtStrutture;
    condizioni.temperaturaInterna = nTemperaturaINT;
    condizioni.temperaturaEsterna = nTemperaturaEXT;
    // Replace mode is tested first, so it wins if both flags are set.
    const ModoAppendiStrutture modo = lSostituisci          ? ModoAppendiStrutture::Sostituisci
                                      : lRitornaResistenza ? ModoAppendiStrutture::Resistenza
                                                           : ModoAppendiStrutture::Appendi;
    DBISAMTableSTRUTTURE.disableControls();
    DBISAMTableSTRATI.disableControls();
    // The controls come back in the reverse order of their disabling, also after an error, and the
    // project tables that are open are read again to show the appended rows. This happens after
    // accept() below, when the scope ends.
    struct Riabilita {
        TTabellaStruttureForm *f;
        ~Riabilita()
        {
            db::restoreOnExit([&] {
                f->DBISAMTableSTRATI.enableControls();
                f->DBISAMTableSTRUTTURE.enableControls();
                for (db::Table *t : {&f->fPraticaForm->DBISAMTableELEMENTI, &f->fPraticaForm->DBISAMTableSTRUTTUREV,
                                     &f->fPraticaForm->DBISAMTableSTRUTTUREH})
                    if (t->active())
                        t->refresh();
            });
        }
    } riabilita{this};
    AppendiStruttureAlProgetto(DBISAMTableSTRUTTURE, scelte, db::Database::openFolder(fPraticaForm->cArchivioPath),
                               condizioni, modo, VanoCorrente(*fPraticaForm), cResult);
    accept();
}

QString ApriTabellaStrutture(Pratica *pratica, bool selezione, int tipoArchivio, double temperaturaInterna,
                             double temperaturaEsterna, bool archivioSistema, bool sostituisci, bool ritornaResistenza,
                             const QString &codiceStruttura, QWidget *parent)
{
    TTabellaStruttureForm f(parent);
    f.fPraticaForm = pratica;
    // Replace and return modes imply selection, without which ButtonAPPENDIClick would close
    // before reaching the project.
    f.lSelezione = selezione || sostituisci || ritornaResistenza;
    f.nTipoArchivio = tipoArchivio;
    f.nTemperaturaINT = temperaturaInterna;
    f.nTemperaturaEXT = temperaturaEsterna;
    // Without a project there is no copy to work on, so the shared archive is used whatever the
    // caller asked.
    f.lArchivioSistema = archivioSistema || !pratica;
    f.lSostituisci = sostituisci;
    f.lRitornaResistenza = ritornaResistenza;
    f.cCodiceStruttura = codiceStruttura;
    // This needs lArchivioSistema already set. Only a shared archive in a folder that cannot be
    // written becomes read-only; a project's copy does not.
    f.lSolaLettura = f.lArchivioSistema && !CartellaScrivibile(CartellaArchivio(true, {}));
    f.exec();
    return f.cResult;
}
