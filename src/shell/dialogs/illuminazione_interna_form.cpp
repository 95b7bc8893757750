/*
 * Edits the lighting data of a room or unheated zone on one row of the project's ILLUMINAZIONE
 * table, through a table object of its own. The constructor prepares the row, takes the snapshot
 * that Annulla goes back to, binds the controls and then installs the change handlers. Those
 * handlers call three Regola methods, which turn the flags of the row into enabled controls and
 * list lines. The angle calculator and the list of illuminances write into the same row and post
 * at once, and the base class can still undo this.
 */
#include "shell/dialogs/illuminazione_interna_form.h"

#include "archives/envelope/ui/calcola_angolo_form.h"
#include "common/field_display.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "shell/dialogs/illuminamento_mantenuto_form.h"
#include "shell/dialogs/illuminazione_vano.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The shading angles of the detailed daylight method, with the kind of their calculator.
struct AngoloLuce {
    const char *campo, *didascalia;
    // Passed to the angle calculator, and also decides whether the edit shows a degree sign.
    int tipo;
};
// The rows appear in this order on screen, which is not the order of the kinds: horizontal
// projections are 3 and vertical ones 2.
const AngoloLuce kAngoli[] = {
    {"OSTRUZIONI", " Ostruzioni lineari:", 1},  {"SPORGENZEH", " Sporgenze orizzontali:", 3},
    {"SPORGENZEV", " Sporgenze verticali:", 2}, {"CORTILIATRI", " Cortili e atri:", 4},
    {"DOPPIEFACCIATE", " Doppie facciate in vetratura:", 5},
};

// Kept in one list so that the constructor and the destructor set and clear handlers on the same
// fields.
const QStringList kCampiOccupazione = {QStringLiteral("ATTIVAMENTOCENTRALE"), QStringLiteral("AREAMAGGIORE30M"),
                                       QStringLiteral("SALARIUNIONI")};

} // namespace

// The tree must already stand on the room or zone, because the title and the kind are read from
// its current row, while `vano` picks the lighting row.
TIlluminazioneInternaForm::TIlluminazioneInternaForm(TPraticaForm &finestra, const QString &categoria, qint64 vano,
                                                     QWidget *parent)
    : DialogoAnnullabile(parent), finestra_(finestra), categoria_(categoria)
{
    setObjectName(QStringLiteral("IlluminazioneInternaForm"));
    db::Table &albero = finestra_.pratica.DBISAMTableEDIFICIO;
    // Besides the title, this rules out the detailed daylight panel at the end of the constructor.
    const bool zonaNonClimatizzata = albero.field(QStringLiteral("TIPO")).asInteger() == 9;
    const QString descrizione = albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    setWindowTitle(zonaNonClimatizzata ? QStringLiteral("Dati illuminazione zona non climatizzata [") + descrizione + QLatin1Char(']')
                                       : QStringLiteral("Dati illuminazione interna vano [") + descrizione + QLatin1Char(']'));

    db::Table &t = DBISAMTableILLUMINAZIONE;
    t.setDatabase(db::Database::openFolder(finestra_.pratica.cArchivioPath));
    t.setTableName(QStringLiteral("ILLUMINAZIONE"));
    t.open();
    ImpostaTestoNumeroCampi(t);
    // This has to come before the snapshot, which needs the row of this room to be the current
    // one.
    PreparaRigaIlluminazione(t, vano);
    // With no fields named, every field but the key is remembered. Annulla therefore gives back
    // the row as prepared above, and OK knows which table to post.
    Ricorda(t);
    ds_ = new ui::DataSource(&t, this);

    const auto numero = [this](QFormLayout *f, const char *campo, const char *didascalia, const char *unita) {
        return dialogo::numero(f, ds_, campo, didascalia, unita);
    };
    const auto spunta = [this](QFormLayout *f, const char *campo, const char *testo) {
        return dialogo::spunta(f, ds_, campo, testo);
    };
    const auto scelta = [this](QFormLayout *f, const char *campo, const char *didascalia) {
        return dialogo::scelta(f, ds_, campo, didascalia, 420);
    };

    auto *layout = new QVBoxLayout(this);
    auto *potenza = new QGroupBox(QStringLiteral(" Potenza installata "));
    auto *fp = new QFormLayout(potenza);
    cxDBTextEditPOTENZAAPPARECCHI = numero(fp, "POTENZAAPPARECCHI", " Potenza apparecchi illuminazione:", "W");
    layout->addWidget(potenza);

    auto *occupazione = new QGroupBox(QStringLiteral(" Fattore di dipendenza dall'occupazione (Fo) "));
    auto *fo = new QFormLayout(occupazione);
    cxDBCheckBoxATTIVAMENTOCENTRALE = spunta(fo, "ATTIVAMENTOCENTRALE", "Illuminazione attivata centralmente");
    cxDBCheckBoxAREAMAGGIORE30M = spunta(fo, "AREAMAGGIORE30M", "Area di illuminazione maggiore di 30 m²");
    cxDBCheckBoxSALARIUNIONI = spunta(fo, "SALARIUNIONI", " Sala riunioni");
    cxDBImageComboBoxVALOREFOC = scelta(fo, "VALOREFOC", " Sistema di controllo dell'illuminazione:");
    for (const VoceIlluminazione &v : SistemiControlloIlluminazione())
        cxDBImageComboBoxVALOREFOC->addItem(v.valore, v.testo);
    cxDBImageComboBoxTIPOCALCOLO = scelta(fo, "TIPOCALCOLO", " Tipo di calcolo:");
    cxDBImageComboBoxTIPOCALCOLO->addItem(QStringLiteral("1"), QStringLiteral("Complessivo per l'edificio"));
    cxDBImageComboBoxTIPOCALCOLO->addItem(QStringLiteral("2"), QStringLiteral("Locale per locale"));
    // Left without lines here: they depend on TIPOCALCOLO, so RegolaLista fills them below and
    // again at each change of that field.
    cxDBImageComboBoxVALOREFA = scelta(fo, "VALOREFA", " Tipo di edificio/locale:");
    layout->addWidget(occupazione);

    auto *luce = new QGroupBox(QStringLiteral(" Fattore di dipendenza dalla luce diurna (Fd) "));
    auto *fd = new QFormLayout(luce);
    cxDBCheckBoxACCESSOLUCEDIURNA = spunta(fd, "ACCESSOLUCEDIURNA", "Zona/locale con penetrazione della luce diurna");
    btnUNI12464 = new QPushButton(QStringLiteral("Valore da UNI 12464"));
    // Push buttons in a dialog are auto-default, so without this Enter in an edit could open the
    // list of values.
    btnUNI12464->setAutoDefault(false);
    cxDBTextEditILLUMINAMENTOMANTENUTO =
        dialogo::numero(fd, ds_, "ILLUMINAMENTOMANTENUTO", " Illuminamento mantenuto zona/locale:", "lux", btnUNI12464);
    cxDBCheckBoxCONTROLLOAUTOILLUMIN =
        spunta(fd, "CONTROLLOAUTOILLUMIN", "Controllo automatico del sistema di illuminazione artificiale");
    cxDBCheckBoxORARIOOPERATIVO817 = spunta(fd, "ORARIOOPERATIVO817", "Orario operativo quotidiano dalle ore 08:00 alle 17:00");
    layout->addWidget(luce);

    PanelLUCEDIURNADETTAGLIATO = new QGroupBox(QStringLiteral(" Metodo dettagliato "));
    auto *fdd = new QFormLayout(PanelLUCEDIURNADETTAGLIATO);
    // Collects the edits of the detailed method, to which the loop below adds the angles, so that
    // RegolaFd can switch them together.
    luceDiurna_ << numero(fdd, "PROFONDITAZONA", " Profondità dell'ambiente:", "m")
                << numero(fdd, "HAREAOPERATIVA", " Altezza dell'area operativa rispetto al pavimento:", "m")
                << numero(fdd, "LARGHEZZAZONA", " Larghezza dell'ambiente:", "m");
    auto *ostruzioni = new QGroupBox(QStringLiteral(" Indice di ostruzione IO "));
    auto *fio = new QFormLayout(ostruzioni);
    for (const AngoloLuce &a : kAngoli) {
        // Kinds 1 to 3 are shown in degrees, the others without a unit: SPORGENZEH, kind 3, gets
        // the sign and CORTILIATRI, kind 4, does not.
        ui::DbLineEdit *e = numero(fio, a.campo, a.didascalia, a.tipo <= 3 ? "°" : "");
        e->addButton();
        const QString campo = QLatin1String(a.campo);
        const int tipo = a.tipo;
        connect(e, &ui::DbLineEdit::buttonClicked, this, [this, campo, tipo] { PulsanteAngoloClick(campo, tipo); });
        luceDiurna_ << e;
    }
    fdd->addRow(ostruzioni);
    layout->addWidget(PanelLUCEDIURNADETTAGLIATO);

    PanelLUCEDIURNASEMPLIFICATO = new QGroupBox(QStringLiteral(" Metodo semplificato "));
    auto *fds = new QFormLayout(PanelLUCEDIURNASEMPLIFICATO);
    cxDBComboBoxPENETRAZIONELUCE = scelta(fds, "PENETRAZIONELUCE", " Fattore di disponibilità della luce diurna:");
    cxDBComboBoxPENETRAZIONELUCE->setMinimumWidth(160);
    // Plain texts, without the separate stored value that the lists filled with addItem have.
    cxDBComboBoxPENETRAZIONELUCE->setTextItems({QStringLiteral("Debole"), QStringLiteral("Media"), QStringLiteral("Forte")});
    layout->addWidget(PanelLUCEDIURNASEMPLIFICATO);

    AggiungiOkAnnulla(layout, ButtonOK, ButtonANNULLA);
    connect(btnUNI12464, &QPushButton::clicked, this, &TIlluminazioneInternaForm::btnUNI12464Click);
    AttaccaGestoriEditor(this);

    // Installed only now because the Regola methods touch controls from all the groups, which must
    // exist by then.
    for (const QString &c : kCampiOccupazione)
        t.setOnChange(c, [this](db::Field) { RegolaFo(); });
    t.setOnChange(QStringLiteral("TIPOCALCOLO"), [this](db::Field) { RegolaLista(); });
    t.setOnChange(QStringLiteral("ACCESSOLUCEDIURNA"), [this](db::Field) { RegolaFd(); });
    // Nothing has changed yet, so the handlers have not run; these three calls match the controls
    // to the stored row.
    RegolaFo();
    RegolaLista();
    RegolaFd();

    // The detailed daylight method of the project, for rooms only.
    const bool dettagliato =
        finestra_.pratica.DBISAMTableDATI.field(QStringLiteral("TIPOCALCOLOFATTORELUCE")).asString() == QLatin1String("1")
        && !zonaNonClimatizzata;
    // Exactly one of the two panels shows. With the project set to "1" a room gets the detailed
    // one, while a zone of TIPO 9 still gets the simplified one. The hidden panel's controls stay
    // bound to the row.
    PanelLUCEDIURNADETTAGLIATO->setVisible(dettagliato);
    PanelLUCEDIURNASEMPLIFICATO->setVisible(!dettagliato);
    // Comes after the choice of panel, so that the window takes the size of what is visible.
    adjustSize();
}

TIlluminazioneInternaForm::~TIlluminazioneInternaForm()
{
    // The handlers capture this form and the table is one of its members, so they are removed
    // before the members are torn down.
    db::restoreOnExit([&] {
        db::Table &t = DBISAMTableILLUMINAZIONE;
        for (const QString &c : kCampiOccupazione)
            t.clearOnChange(c);
        t.clearOnChange(QStringLiteral("TIPOCALCOLO"));
        t.clearOnChange(QStringLiteral("ACCESSOLUCEDIURNA"));
    });
}

ui::DbLineEdit *TIlluminazioneInternaForm::EditLuceDiurna(const QString &campo) const
{
    // Searches only the edits of the detailed method, by object name; another field, such as
    // POTENZAAPPARECCHI, gives null.
    for (ui::DbLineEdit *e : luceDiurna_)
        if (e->objectName() == campo)
            return e;
    return nullptr;
}

void TIlluminazioneInternaForm::RegolaFo()
{
    db::Table &t = DBISAMTableILLUMINAZIONE;
    // The rule on which choices exclude each other is kept outside the form. This method only
    // applies its answer to the controls and leaves the three flags as they are.
    const StatoOccupazioneIlluminazione s =
        RegolaOccupazioneIlluminazione(t.field(QStringLiteral("ATTIVAMENTOCENTRALE")).asBool(),
                                       t.field(QStringLiteral("AREAMAGGIORE30M")).asBool(),
                                       t.field(QStringLiteral("SALARIUNIONI")).asBool());
    cxDBCheckBoxSALARIUNIONI->setEnabled(s.salaRiunioni);
    cxDBCheckBoxAREAMAGGIORE30M->setEnabled(s.areaMaggiore);
    for (QWidget *w : {cxDBImageComboBoxVALOREFOC, cxDBImageComboBoxTIPOCALCOLO, cxDBImageComboBoxVALOREFA})
        w->setEnabled(s.liste);
}

void TIlluminazioneInternaForm::RegolaLista()
{
    // The stored VALOREFA stays: only the lines change.
    ui::DbComboBox *c = cxDBImageComboBoxVALOREFA;
    // Without this, changing TIPOCALCOLO from "1" to "2" would add the new lines below the old
    // ones.
    c->clearItems();
    for (const VoceIlluminazione &v :
         TipiEdificioIlluminazione(categoria_, DBISAMTableILLUMINAZIONE.field(QStringLiteral("TIPOCALCOLO")).asString()))
        c->addItem(v.valore, v.testo);
}

void TIlluminazioneInternaForm::RegolaFd()
{
    // The controls are disabled, not emptied, so unticking and ticking the box again finds the
    // earlier values. Those of both panels are switched, whichever is visible, and the box itself
    // stays enabled.
    const bool luce = DBISAMTableILLUMINAZIONE.field(QStringLiteral("ACCESSOLUCEDIURNA")).asBool();
    for (ui::DbLineEdit *e : luceDiurna_)
        e->setEnabled(luce);
    for (QWidget *w : std::initializer_list<QWidget *>{cxDBTextEditILLUMINAMENTOMANTENUTO, btnUNI12464,
                                                       cxDBCheckBoxORARIOOPERATIVO817, cxDBCheckBoxCONTROLLOAUTOILLUMIN,
                                                       cxDBComboBoxPENETRAZIONELUCE})
        w->setEnabled(luce);
}

void TIlluminazioneInternaForm::PulsanteAngoloClick(const QString &campo, int tipo)
{
    db::Table &t = DBISAMTableILLUMINAZIONE;
    // An angle just typed must reach the field first, or the calculator would start from the
    // previous value.
    ui::commitFocusedControl();
    double angolo = t.field(campo).asDouble();
    // `angolo` carries the starting value in and the result out; when the call returns false the
    // field is left alone.
    if (!ApriCalcolaAngolo(t, tipo, angolo, this))
        return;
    // The commit or the calculator may or may not have left the row in editing, so it is checked
    // before the field is set.
    if (!t.editing())
        t.edit();
    t.field(campo).setDouble(angolo);
    // Posted straight away, without waiting for OK. Annulla still takes it back, because it
    // restores the snapshot and does not rely on cancelling an open edit.
    t.post();
}

void TIlluminazioneInternaForm::btnUNI12464Click()
{
    const int lux = ApriTabellaIlluminamentoMantenuto(this);
    // Zero means the list was cancelled, and the value already in the row is kept.
    if (lux <= 0)
        return;
    db::Table &t = DBISAMTableILLUMINAZIONE;
    if (!t.editing())
        t.edit();
    t.field(QStringLiteral("ILLUMINAMENTOMANTENUTO")).setInteger(lux);
    t.post();
}

void ApriIlluminazioneInterna(TPraticaForm &finestra, const QString &categoria, qint64 vano)
{
    TIlluminazioneInternaForm form(finestra, categoria, vano, &finestra);
    form.exec();
}
