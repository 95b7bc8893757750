// The measures page of the diagnosis ("Miglioramenti"): the economic parameters, the list of the
// measures with their economics and the detail of the current one; a measure comes from an
// improvement project whose own diagnosis was calculated.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/grafici_interventi_form.h"
#include "analysis/ui/griglie_diagnosi.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/popup_menu.h"
#include "project/document/pratica.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace diagnosi;

namespace {

// Lets the user enter the economic parameters, import measures from other projects, and view,
// delete or chart them. The parameters are bound to DataSourceDATI_DGN, the list and the detail to
// DataSourceRACCOMANDAZIONI_DGN. An import asks for a file, through a replaceable chooser or the
// Qt dialog, passes it to dati.PrelevaIntervento and reloads the list. Imports, deletions and the
// callbacks set on dati all end in AbilitaInterventi, which brings the page into line with the
// current measure or with an empty list.
SceltaPraticaMiglioramento &Scelta()
{
    // Created at the first call and kept for the whole run, so a chooser set once applies to every
    // form of the process.
    static SceltaPraticaMiglioramento scelta;
    return scelta;
}

// The folder the dialog opened last: the documents folder the first time.
QString &CartellaMiglioramento()
{
    static QString cartella;
    return cartella;
}

// Returns an empty string when nothing was chosen, and the caller takes that as a cancellation.
// The starting folder is settled before either route, so an installed chooser receives a folder
// too.
QString ScegliPraticaMiglioramento(QWidget *parent)
{
    // An empty folder means that none has been remembered yet; later calls skip this step and
    // start from the last one.
    if (CartellaMiglioramento().isEmpty())
        CartellaMiglioramento() = os::programSettings().DataPath;
    if (Scelta())
        return Scelta()(parent, CartellaMiglioramento());
    // The filter lists the extension in both cases, which matters where file names are
    // case-sensitive.
    QFileDialog dialogo(parent, QString(), CartellaMiglioramento(),
                        QStringLiteral("Pratica di Quovara Certificazione Energetica (*.QVN *.qvn)"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("QVN"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    // Remembered only after a file was accepted; a cancelled dialog leaves the earlier folder in
    // place.
    CartellaMiglioramento() = dialogo.directory().absolutePath();
    return dialogo.selectedFiles().front();
}

} // namespace

// Passing an empty function brings the Qt dialog back, since the chooser is tested before it is
// called.
void ImpostaSceltaPraticaMiglioramento(SceltaPraticaMiglioramento scelta) { Scelta() = std::move(scelta); }

// Fills the page from top to bottom: parameters, list, detail. The variable g is pointed at a new
// grid for each section, so a row goes to whichever grid was created last.
QWidget *TDiagnosiForm::CreaPaginaMiglioramenti()
{
    QWidget *pagina = nullptr;
    QVBoxLayout *l = PaginaScorrevole("TabSheetMIGLIORAMENTI", pagina);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Parametri analisi economica"), pagina));
    QGridLayout *g = NuovaGriglia(l);
    // One row for each entry, in this order; a further parameter needs only its field, caption and
    // unit here.
    const struct {
        const char *campo, *etichetta, *unita;
    } parametri[] = {{"VITAIMPIANTI", " Vita tecnica media impianti: ", "anni"},
                     {"TASSOSCONTO", " Tasso di sconto: ", "%"},
                     {"TASSOINFLAZIONE", " Tasso di inflazione: ", "%"},
                     {"AUMENTOENERGIA", " Incremento costo energia: ", "%"}};
    for (const auto &p : parametri)
        Riga(g, QString::fromUtf8(p.etichetta),
             Campo(DataSourceDATI_DGN, QLatin1String(p.campo), QString::fromUtf8(p.etichetta), 90, true),
             QString::fromUtf8(p.unita));

    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Elenco interventi migliorativi"), pagina));
    QPushButton *operazioni = Pulsante("ButtonOPERAZIONIINTERVENTI", QStringLiteral("OPERAZIONI"));
    PopupMenuINTERVENTI = new ui::PopupMenu(this);
    PopupMenuINTERVENTI->addItem(QStringLiteral("Preleva dati da pratica di miglioramento ..."),
                                 [this] { EseguiMostrandoErrore([this] { ItemPrelevaConfrontoClick(); }); })
        ->setObjectName(QStringLiteral("ItemPrelevaConfronto"));
    // AbilitaInterventi refers to this entry by the same string, so the two names must change
    // together.
    PopupMenuINTERVENTI->addItem(QStringLiteral("Elimina"),
                                 [this] { EseguiMostrandoErrore([this] { MenuItemEliminaInterventoClick(); }); })
        ->setObjectName(QStringLiteral("MenuItemEliminaIntervento"));
    // Kept hidden. Its action adds no measure: it only reloads the list and updates the controls.
    QAction *appendi = PopupMenuINTERVENTI->addItem(QStringLiteral("Appendi "), [this] { AggiornaElencoInterventi(); });
    appendi->setObjectName(QStringLiteral("MenuItemAppendiIntervento"));
    appendi->setVisible(false);
    connect(operazioni, &QPushButton::clicked, this, [this, operazioni] { PopupMenuINTERVENTI->popupBelow(operazioni); });
    ButtonGRAFICIINTERVENTO = Pulsante("ButtonGRAFICIINTERVENTO", QStringLiteral("Visualizza grafici relativi all'investimento"));
    connect(ButtonGRAFICIINTERVENTO, &QPushButton::clicked, this,
            [this] { EseguiMostrandoErrore([this] { MostraGraficiIntervento(); }); });
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(operazioni);
    barra->addStretch(1);
    barra->addWidget(ButtonGRAFICIINTERVENTO);
    l->addLayout(barra);

    cxGridINTERVENTI = GrigliaInterventi(DataSourceRACCOMANDAZIONI_DGN);
    // The page scrolls, so its content is not forced to fit the window; the minimum keeps several
    // measures visible.
    cxGridINTERVENTI->setMinimumHeight(140);
    PopupMenuINTERVENTI->attachTo(cxGridINTERVENTI);
    l->addWidget(cxGridINTERVENTI);

    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Dettagli intervento migliorativo"), pagina));
    auto *dettagli = new QWidget;
    // The detail has two faces, the fields and the notice for an empty list, one visible at a
    // time. The fields must be added first, because AbilitaInterventi reaches them as widget 0.
    auto *pila = new QStackedLayout(dettagli);
    auto *campi = new QWidget;
    auto *lc = new QVBoxLayout(campi);
    lc->setContentsMargins(0, 0, 0, 0);
    g = NuovaGriglia(lc);
    ui::DbLineEdit *descrizione = Campo(DataSourceRACCOMANDAZIONI_DGN, QStringLiteral("DESCRIZIONEBREVE"), {}, 420);
    Riga(g, QStringLiteral(" Descrizione intervento: "), descrizione);
    const struct {
        const char *campo, *etichetta, *unita;
    } costi[] = {{"COSTOINTERVENTO", " Costo intervento: ", "€"},
                 {"RISPARMIOGESTIONE", " Risparmio costi di gestione: ", "€/anno"},
                 {"RISPARMIOMANUTENZIONE", " Risparmio costi di manutenzione: ", "€/anno"},
                 {"DETRAZIONI", " Detrazioni fiscali:", "€/anno"}};
    for (const auto &c : costi)
        Riga(g, QString::fromUtf8(c.etichetta),
             Campo(DataSourceRACCOMANDAZIONI_DGN, QLatin1String(c.campo), QString::fromUtf8(c.etichetta), 110, true),
             QString::fromUtf8(c.unita));
    auto *risultati = new QGroupBox(QStringLiteral(" Risultati "));
    auto *lr = new QVBoxLayout(risultati);
    g = NuovaGriglia(lr);
    // For results that the user reads but does not enter; both the link and the editor are locked.
    const auto solaLettura = [this](const char *campo) {
        ui::DbLineEdit *e = Campo(DataSourceRACCOMANDAZIONI_DGN, QLatin1String(campo), {}, 110);
        e->link().setReadOnly(true);
        e->setReadOnly(true);
        return e;
    };
    Riga(g, QStringLiteral(" EPGL,nren - Indice energia primaria da fonti non rinnovabili:"), solaLettura("EPGLRAGG"),
         QStringLiteral("kWh/m²"));
    Riga(g, QStringLiteral(" Classe energetica:"), solaLettura("CLASSERAGG"));
    Riga(g, QStringLiteral(" VAN - Valore attuale netto:"), solaLettura("VAN"), QStringLiteral("€"));
    Riga(g, QStringLiteral(" TIR - Tasso interno di rendimento:"), solaLettura("TIR"), QStringLiteral("%"));
    Riga(g, QStringLiteral(" IP - Indice di profittabilità:"), solaLettura("IP"));
    Riga(g, DiagnosiPratica::EtichettaTempoRitorno(true), solaLettura("TEMPORITORNO"), QStringLiteral("anni"));
    // Fetches the caption that Riga has just created, from column 0 of the last row. It must
    // directly follow that call: with another row in between, the wrong label would be renamed and
    // later rewritten.
    cxLabelTEMPORITORNO = qobject_cast<QLabel *>(g->itemAtPosition(g->rowCount() - 1, 0)->widget());
    cxLabelTEMPORITORNO->setObjectName(QStringLiteral("cxLabelTEMPORITORNO"));
    Riga(g, QStringLiteral(" Emissioni di C02 evitate:"), solaLettura("RISPARMIOCO2"), QStringLiteral("kgCO2"));
    lc->addWidget(risultati);
    lc->addStretch(1);
    pila->addWidget(campi);
    PanelNESSUNINTERVENTO = new QLabel(QStringLiteral("Nessun intervento migliorativo inserito"));
    PanelNESSUNINTERVENTO->setObjectName(QStringLiteral("PanelNESSUNINTERVENTO"));
    PanelNESSUNINTERVENTO->setAlignment(Qt::AlignCenter);
    pila->addWidget(PanelNESSUNINTERVENTO);
    PilaDETTAGLIINTERVENTO = pila;
    l->addWidget(dettagli, 1);

    // Moving to another measure, changing its costs and changing an economic parameter all lead to
    // the same update. The field argument is ignored because AbilitaInterventi works out the whole
    // state again. The callbacks hold the form's pointer, so they must not be called after the
    // form is gone.
    dati.InterventoSpostato = [this] { AbilitaInterventi(); };
    dati.CambioCostiIntervento = [this](db::Field) { AbilitaInterventi(); };
    dati.CambioParametroEconomico = [this](db::Field) { AbilitaInterventi(); };
    return pagina;
}

// A closed table counts as an empty list; isEmpty is asked only of an open one. An empty list
// shows the notice and disables the charts button and the delete command.
void TDiagnosiForm::AbilitaInterventi()
{
    db::Table &m = dati.DBISAMTableRACCOMANDAZIONI_DGN;
    const bool vuoto = !m.active() || m.isEmpty();
    PilaDETTAGLIINTERVENTO->setCurrentWidget(vuoto ? static_cast<QWidget *>(PanelNESSUNINTERVENTO)
                                                   : PilaDETTAGLIINTERVENTO->widget(0));
    ButtonGRAFICIINTERVENTO->setEnabled(!vuoto);
    PopupMenuINTERVENTI->setItemEnabled("MenuItemEliminaIntervento", !vuoto);
    // The caption depends on the sign of VAN: 1500 passes true, while 0, a negative value or an
    // empty list passes false. VAN is not read without a measure.
    cxLabelTEMPORITORNO->setText(
        DiagnosiPratica::EtichettaTempoRitorno(!vuoto && m.field(QStringLiteral("VAN")).asDouble() > 0));
}

// A closed table is not refreshed, but the controls are updated all the same, so the page also
// settles correctly when there is no data.
void TDiagnosiForm::AggiornaElencoInterventi()
{
    db::Table &m = dati.DBISAMTableRACCOMANDAZIONI_DGN;
    if (m.active())
        m.refresh();
    AbilitaInterventi();
}

// Pending edits are committed before the file is chosen, so the import starts from the values the
// user sees. An empty name ends the method without changes.
void TDiagnosiForm::ItemPrelevaConfrontoClick()
{
    ui::commitFocusedControl();
    const QString file = ScegliPraticaMiglioramento(this);
    if (file.isEmpty())
        return;
    QString messaggio;
    {
        // The inner block ends the hourglass before any message is shown, so the user does not
        // answer a message box under a waiting cursor.
        ui::Hourglass clessidra;
        messaggio = dati.PrelevaIntervento(file);
    }
    // Reloaded whether or not a message came back, so the list agrees with the table in both
    // cases.
    AggiornaElencoInterventi();
    // An empty message stands for success, and the grid then moves to the cursor's row.
    if (!messaggio.isEmpty())
        MostraMessaggio(messaggio);
    else
        cxGridINTERVENTI->followCursor();
}

// Deletes the current measure after confirmation, marks the project as modified and only then
// rebuilds the list, so the controls reflect the remaining rows.
void TDiagnosiForm::MenuItemEliminaInterventoClick()
{
    ui::commitFocusedControl();
    db::Table &m = dati.DBISAMTableRACCOMANDAZIONI_DGN;
    // The order of the tests matters: the question is asked only when there is a measure to
    // delete.
    if (!m.active() || m.isEmpty()
        || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare l'intervento migliorativo selezionato?"), QStringLiteral("Annulla")))
        return;
    m.remove();
    dati.pratica.SegnaPraticaModificata();
    AggiornaElencoInterventi();
    MostraPagina(TabSheetMIGLIORAMENTI);
}

// Opens the charts of the current measure, found by its IDUNICO. The commit comes first so that a
// description still being edited is the one passed on.
void TDiagnosiForm::MostraGraficiIntervento()
{
    ui::commitFocusedControl();
    db::Table &m = dati.DBISAMTableRACCOMANDAZIONI_DGN;
    // The button is disabled for an empty list, but the method checks for itself, since it reads
    // fields of the current row.
    if (!m.active() || m.isEmpty())
        return;
    ApriGraficiInterventiMigliorativi(dati.DBISAMTableANALISIECONOMICA, m.field(QStringLiteral("IDUNICO")).asInteger(),
                                      m.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), false, this);
}
