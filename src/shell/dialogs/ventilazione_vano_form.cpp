/*
 * Edits the natural-ventilation data of one room directly in the window's EDIFICIO row, or fills
 * them from the standards' table. The constructor moves the shared cursor to the room, hands the
 * affected fields to Ricorda and then binds the boxes, an order that matters because all of these
 * work on the current row. The button goes through MinimoAriaDaTabella, a free function that works
 * on the current row and so does not need this dialog.
 */
#include "shell/dialogs/ventilazione_vano_form.h"

#include "archives/envelope/ui/tabella_ventilazione_minima_form.h"
#include "calc/routines/base/agganci_progetto.h"
#include "calc/routines/ventilation/minimo_aria_ventilazione.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/field_link.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What the dialog and its button may change in the room's row.
const QStringList kCampiVentilazione = {
    QStringLiteral("MINIMOARIAAFFOLLAMENTO"), QStringLiteral("MINIMOARIAQOP"),     QStringLiteral("VENTILAZIONEQOS"),
    QStringLiteral("VENTILAZIONEFVET"),       QStringLiteral("TASSORICAMBIOARIA"), QStringLiteral("MINIMOARIABAGNI"),
    QStringLiteral("MINIMOARIATIPOLOGIA"),    QStringLiteral("DESTINAZIONEUSOPRODVAPORE")};

} // namespace

TVentilazioneVanoForm::TVentilazioneVanoForm(TPraticaForm &finestra, qint64 vano, QWidget *parent)
    : DialogoAnnullabile(parent), finestra_(finestra)
{
    setObjectName(QStringLiteral("VentilazioneVanoForm"));
    db::Table &z = finestra_.pratica.DBISAMTableEDIFICIO;
    // A pending edit is posted before the cursor may move to another room.
    PostaSeInModifica(z);
    // The move is skipped when the cursor is already on the room.
    if (z.field(QStringLiteral("IDUNICO")).asInteger() != vano)
        z.locate(QStringLiteral("IDUNICO"), vano);
    setWindowTitle(QStringLiteral("Dati ventilazione naturale vano [") + z.field(QStringLiteral("DESCRIZIONEBREVE")).asString()
                   + QLatin1Char(']'));
    // The list must cover what the button writes as well as what the boxes edit:
    // MINIMOARIATIPOLOGIA and DESTINAZIONEUSOPRODVAPORE have no box here. It is taken after the
    // move, so that it concerns the right room.
    Ricorda(z, kCampiVentilazione);
    auto *ds = new ui::DataSource(&z, this);
    auto *layout = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    layout->addLayout(f);
    dialogo::numero(f, ds, "MINIMOARIAAFFOLLAMENTO", " Indice affollamento: ", "persone/m²");
    dialogo::numero(f, ds, "MINIMOARIAQOP", " Portata d'aria per persona: ", "m³/h");
    dialogo::numero(f, ds, "VENTILAZIONEQOS", " Portata d'aria per superficie: ", "m³/h");
    dialogo::numero(f, ds, "VENTILAZIONEFVET", " Fattore di correzione: ");
    dialogo::numero(f, ds, "TASSORICAMBIOARIA", " Tasso ricambio d'aria di progetto:", "vol/h");
    dialogo::spunta(f, ds, "MINIMOARIABAGNI",
                    " Considera questa zona come cucine, bagni, corridoi o locali di servizio ai fini del ricambio d'aria");
    btnVENTILAZIONE_NATURALE = new QPushButton(QStringLiteral("Valori da UNI 10339 e 11300-1"));
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could open the table
    // instead of confirming.
    btnVENTILAZIONE_NATURALE->setAutoDefault(false);
    f->addRow(QString(), btnVENTILAZIONE_NATURALE);
    AggiungiOkAnnulla(layout, ButtonOK, ButtonANNULLA);
    connect(btnVENTILAZIONE_NATURALE, &QPushButton::clicked, this, &TVentilazioneVanoForm::btnVENTILAZIONE_NATURALEClick);
    AttaccaGestoriEditor(this);
}

void TVentilazioneVanoForm::btnVENTILAZIONE_NATURALEClick()
{
    // Text still being typed goes into the row first, so that it cannot be committed later over
    // the values taken from the table.
    ui::commitFocusedControl();
    MinimoAriaDaTabella(finestra_, this);
}

void MinimoAriaDaTabella(TPraticaForm &finestra, QWidget *parent)
{
    // The hooks give the calculation routine what it needs from the window. The structure is local
    // and passed by pointer, and its lambda holds the window by reference, so both serve for the
    // duration of the call.
    AgganciProgetto agganci;
    agganci.pratica = &finestra.pratica;
    agganci.agganciaEventiZona = [&finestra](bool attacca) { AgganciaEventiZona(finestra, attacca); };
    agganci.calcolaElementiDisperdenti = finestra.CalcolaElementiDisperdenti;
    // The routine receives the picker as a callback and gets the user's choice back through the
    // scelta reference; the dialog's parent stays known to this side alone.
    ImpostaMinimoAriaVentilazione(
        [parent](bool archivio, const QString &categoria, int chiave, DatiVentilazioneRec &scelta) {
            ApriTabellaVentilazioneMinima(archivio, categoria, chiave, scelta, parent);
        },
        &agganci, finestra.pratica.DBISAMTableEDIFICIO, QString());
}

void ApriVentilazioneVano(TPraticaForm &finestra, qint64 vano)
{
    db::Table &z = finestra.pratica.DBISAMTableEDIFICIO;
    // Without a current row there is nothing to bind, so no dialog opens.
    if (!z.active() || z.isEmpty())
        return;
    TVentilazioneVanoForm form(finestra, vano, &finestra);
    form.exec();
}
