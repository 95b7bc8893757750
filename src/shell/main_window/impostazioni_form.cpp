/*
 * Edits the general settings on four tabs, whose controls save in two ways. Some are bound to the
 * tables CHIAVE and AUTOUPDATE through data sources; the word processor, the folders and the
 * export values sit in plain controls and are written on closing. The constructor builds the
 * pages, and the first show opens the tables and fills the controls. The close button posts the
 * table edits, then writes the export values, then the folders, and an error in the first two
 * steps keeps the window open. The administrator flag read on show governs the editing and is
 * handed to the writing functions.
 */
#include "shell/main_window/impostazioni_form.h"

#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/picture_loading.h"
#include "common/ui/view_img_form.h"
#include "certificates/regional/common/impostazioni_registri.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "project/document/cartelle.h"
#include "shell/main_window/impostazioni_generali.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TImpostazioniForm::TImpostazioniForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImpostazioniForm"));
    setWindowTitle(QStringLiteral("Impostazioni generali"));
    resize(620, 460);
    // An empty result stands for a cancelled dialog, which BrowseClick takes as no change.
    ScegliCartella = [](QWidget *padre, const QString &cartella) {
        QFileDialog dialogo(padre, QStringLiteral("Selezione directory"), cartella);
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                        : QString();
    };
    // The sources and the tab widget must exist before the page builders run, since these bind
    // their fields to the former and add themselves to the latter.
    sorgenteChiave_ = new ui::DataSource(&DBISAMTableCHIAVE, this);
    sorgenteAggiornamento_ = new ui::DataSource(&DBISAMTableAUTOUPDATE, this);
    auto *layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl, 1);
    CreaPaginaIntestazione();
    CreaPaginaTecnico();
    CreaPaginaOpzioni();
    CreaPaginaEsportazioni();
    auto *riga = new QHBoxLayout;
    riga->addStretch(1);
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    riga->addWidget(chiudi);
    layout->addLayout(riga);
    connect(chiudi, &QPushButton::clicked, this, &TImpostazioniForm::ButtonCHIUDIClick);
}

TImpostazioniForm::~TImpostazioniForm()
{
    // The sources are children of the dialog and outlive the table members, which are destroyed
    // first; detaching them here keeps them from pointing at tables that are gone.
    db::restoreOnExit([&] {
        sorgenteChiave_->setTable(nullptr);
        sorgenteAggiornamento_->setTable(nullptr);
    });
}

namespace {
// The object name is a fixed prefix plus the column name, and Campo() relies on that to find the
// control again.
ui::DbLineEdit *CampoLegato(QWidget *padre, ui::DataSource *sorgente, const char *campo)
{
    auto *e = new ui::DbLineEdit(padre);
    e->setObjectName(QStringLiteral("cxDBTextEdit") + QLatin1String(campo));
    e->bind(sorgente, QLatin1String(campo));
    e->link().setAutoPost(true);
    return e;
}
} // namespace

// Takes the column name: "TECNICONOME" finds the control named "cxDBTextEditTECNICONOME". The
// result is null when no line edit is bound to that column, as for the columns shown in combo
// boxes.
ui::DbLineEdit *TImpostazioniForm::Campo(const QString &nome) const
{
    return findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEdit") + nome);
}

void TImpostazioniForm::CreaPaginaIntestazione()
{
    auto *pagina = new QWidget(this);
    auto *form = new QFormLayout(pagina);
    for (int riga = 2; riga <= 5; ++riga) {
        // Rows 2 to 5 map to the columns INTESTA2 to INTESTA5. The name is kept in a local
        // variable because constData() points into it during the call below.
        const QByteArray campo = "INTESTA" + QByteArray::number(riga);
        form->addRow(QStringLiteral(" Intestazione studio [RIGA %1]").arg(riga), CampoLegato(pagina, sorgenteChiave_, campo.constData()));
    }
    ImageLOGO = new ui::DbImage(pagina);
    ImageLOGO->setObjectName(QStringLiteral("cxDBImageLOGO"));
    ImageLOGO->bind(sorgenteChiave_, QStringLiteral("IMMAGINE"));
    ImageLOGO->setFrameShape(QFrame::StyledPanel);
    ImageLOGO->setMinimumSize(240, 140);
    ImageLOGO->setFocusPolicy(Qt::ClickFocus);
    // With this policy a right click arrives as the signal connected below, which builds the
    // logo's menu.
    ImageLOGO->setContextMenuPolicy(Qt::CustomContextMenu);
    ImageLOGO->setToolTip(QStringLiteral("Logo: tasto destro per inserire, eliminare o visualizzare l'immagine"));
    connect(ImageLOGO, &QWidget::customContextMenuRequested, this, &TImpostazioniForm::MenuLogo);
    form->addRow(QStringLiteral(" Logo"), ImageLOGO);
    PageControl->addTab(pagina, QStringLiteral("Dati intestatario programma "));
}

void TImpostazioniForm::CreaPaginaTecnico()
{
    auto *pagina = new QWidget(this);
    auto *form = new QFormLayout(pagina);
    form->addRow(QStringLiteral(" Nominativo:"), CampoLegato(pagina, sorgenteChiave_, "TECNICONOME"));
    form->addRow(QStringLiteral(" Titolo professionale:"), CampoLegato(pagina, sorgenteChiave_, "TECNICOTITOLO"));
    form->addRow(QStringLiteral(" Iscritto all'"), CampoLegato(pagina, sorgenteChiave_, "TECNICOALBO"));
    form->addRow(QStringLiteral(" al numero:"), CampoLegato(pagina, sorgenteChiave_, "TECNICONUMERO"));
    ComboSESSO = new ui::DbComboBox(pagina);
    ComboSESSO->setObjectName(QStringLiteral("cxDBComboBoxTECNICOSESSO"));
    ComboSESSO->addItem(QStringLiteral("F"), QStringLiteral("Femminile"));
    ComboSESSO->addItem(QStringLiteral("M"), QStringLiteral("Maschile"));
    ComboSESSO->bind(sorgenteChiave_, QStringLiteral("TECNICOSESSO"));
    ComboSESSO->link().setAutoPost(true);
    form->addRow(QStringLiteral(" Sesso:"), ComboSESSO);
    form->addRow(QStringLiteral(" Sede dello studio:"), CampoLegato(pagina, sorgenteChiave_, "TECNICOSEDE"));
    PageControl->addTab(pagina, QStringLiteral("Dati del tecnico "));
}

void TImpostazioniForm::CreaPaginaOpzioni()
{
    auto *pagina = new QWidget(this);
    auto *form = new QFormLayout(pagina);
    ComboWP = new QComboBox(pagina);
    ComboWP->setObjectName(QStringLiteral("cxComboBoxWP"));
    // The position in this list is the number kept as TipoWP: FormShow selects by it and FormClose
    // applies it. Reordering the entries would change the meaning of values already stored.
    ComboWP->addItems({QStringLiteral("Microsoft Word"), QStringLiteral("Pennalo"), QStringLiteral("Formato RTF"),
                       QStringLiteral("Formato HTML")});
    form->addRow(QStringLiteral(" Programma di videoscrittura:"), ComboWP);
    ComboFREQUENZA = new ui::DbComboBox(pagina);
    ComboFREQUENZA->setObjectName(QStringLiteral("cxDBComboBoxFREQUENZA"));
    // Each entry pairs a number of days with its label, 0 standing for no automatic search.
    for (const auto &[giorni, testo] : {std::pair{0, "Mai"}, {7, "Settimanale"}, {30, "Mensile"}, {90, "Trimestrale"}})
        ComboFREQUENZA->addItem(giorni, QLatin1String(testo));
    ComboFREQUENZA->bind(sorgenteAggiornamento_, QStringLiteral("FREQUENZA"));
    ComboFREQUENZA->link().setAutoPost(true);
    form->addRow(QStringLiteral(" Ricerca automatica aggiornamenti:"), ComboFREQUENZA);
    // Builds one folder row and returns its box. The box is read-only, so a path changes through
    // the "..." button, where BrowseClick checks the rights; the button's handler keeps its own
    // copy of the box pointer.
    const auto cartella = [&](const char *nome, const char *didascalia) {
        auto *riga = new QWidget(pagina);
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        auto *casella = new QLineEdit(riga);
        casella->setObjectName(QLatin1String(nome));
        casella->setReadOnly(true);
        auto *sfoglia = new QToolButton(riga);
        sfoglia->setText(QStringLiteral("..."));
        sfoglia->setObjectName(QLatin1String(nome) + QStringLiteral("Sfoglia"));
        h->addWidget(casella, 1);
        h->addWidget(sfoglia);
        connect(sfoglia, &QToolButton::clicked, this, [this, casella] { BrowseClick(casella); });
        form->addRow(QLatin1String(didascalia), riga);
        return casella;
    };
    EditDATAPATH = cartella("cxButtonEditPERCORSODATI", " Percorso dati:");
    EditSTAMPEPATH = cartella("cxButtonEditPERCORSOSTAMPE", " Percorso salvataggio stampe:");
    EditPLANIMETRIEPATH = cartella("cxButtonEditPERCORSOPLANIMETRIE", " Percorso planimetrie:");
    PageControl->addTab(pagina, QStringLiteral("Opzioni "));
}

void TImpostazioniForm::CreaPaginaEsportazioni()
{
    auto *pagina = new QWidget(this);
    auto *colonna = new QVBoxLayout(pagina);
    auto *form = new QFormLayout;
    // Each change of text, typed or set by code, refreshes the list of missing settings. That
    // refresh reads all four boxes and the label, so no text may be set while this page is still
    // being built.
    const auto casella = [&](const char *nome, const char *didascalia, const QString &scopo) {
        auto *e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(nome));
        e->setToolTip(scopo);
        form->addRow(QLatin1String(didascalia), e);
        connect(e, &QLineEdit::textChanged, this, &TImpostazioniForm::AggiornaMancanti);
        return e;
    };
    // The entries are used by position: 0 the certificate number, 1 its date, 2 the Piemonte
    // namespace, 3 the SACE namespace. The list must keep at least these four in this order, or
    // the tooltips end up on the wrong boxes.
    const QList<ImpostazioneRegistri> voci = ImpostazioniRegistri(os::programSettings());
    EditNUMEROCERTIFICATO = casella("EditNUMEROCERTIFICATO", " Numero certificato CTI del software:", voci[0].scopo);
    EditDATACERTIFICATO = casella("EditDATACERTIFICATO", " Data certificato CTI (gg/mm/aaaa):", voci[1].scopo);
    EditNAMESPACEPIEMONTE = casella("EditNAMESPACEPIEMONTE", " Spazio dei nomi XML Piemonte:", voci[2].scopo);
    EditNAMESPACESACE = casella("EditNAMESPACESACE", " Spazio dei nomi XML SACE:", voci[3].scopo);
    colonna->addLayout(form);
    LabelMANCANTI = new QLabel(pagina);
    LabelMANCANTI->setObjectName(QStringLiteral("LabelMANCANTI"));
    LabelMANCANTI->setWordWrap(true);
    LabelMANCANTI->setTextFormat(Qt::PlainText);
    LabelMANCANTI->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    colonna->addWidget(LabelMANCANTI, 1);
    PageControl->addTab(pagina, QStringLiteral("Esportazioni "));
}

ImpostazioniEsportazione TImpostazioniForm::CaselleEsportazione() const
{
    // The values are matched by position, so their order must follow the structure's fields.
    return {EditNUMEROCERTIFICATO->text(), EditDATACERTIFICATO->text(), EditNAMESPACEPIEMONTE->text(),
            EditNAMESPACESACE->text()};
}

void TImpostazioniForm::AggiornaMancanti()
{
    bool dataValida = true;
    // The check runs on settings built from the boxes, so the label speaks of what is written on
    // the page now, even before it is saved.
    const os::ProgramSettings s = ConImpostazioniEsportazione(CaselleEsportazione(), &dataValida);
    QStringList righe = RigheImpostazioniMancanti(ImpostazioniRegistri(s));
    // Adding this line also makes the list non-empty, so an unreadable date prevents the
    // "complete" text even when nothing else is missing.
    if (!dataValida)
        righe.prepend(QStringLiteral("DataCertificatoSoftware: la data scritta non è una data (gg/mm/aaaa)"));
    QString testo = righe.isEmpty() ? QStringLiteral("Le impostazioni dei file dei catasti sono complete.")
                                    : QStringLiteral("Da completare prima di esportare i file dei catasti:\n- ")
                                          + righe.join(QStringLiteral("\n- "));
    if (!lAmministratore)
        testo += QStringLiteral("\n\nPer modificare queste impostazioni è necessario avviare il software come "
                                "amministratore.");
    LabelMANCANTI->setText(testo);
}

void TImpostazioniForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window hidden and shown again gets another show event; filling the controls a second time
    // would overwrite what was typed in them.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TImpostazioniForm::FormShow()
{
    AttaccaGestoriEditor(this);
    const os::ProgramSettings &s = os::programSettings();
    // Must be known before the export boxes are filled, because each text set there triggers
    // AggiornaMancanti, which reads this flag.
    lAmministratore = VerificaDirittiAmministratore();
    try {
        const auto cartella = db::Database::openFolder(s.SystemPath2015);
        DBISAMTableCHIAVE.setDatabase(cartella);
        DBISAMTableCHIAVE.setTableName(QStringLiteral("CHIAVE"));
        DBISAMTableCHIAVE.open();
        // The bound controls need a record to work on, so an empty table is given a blank one. The
        // same is done for AUTOUPDATE below.
        if (DBISAMTableCHIAVE.isEmpty()) {
            DBISAMTableCHIAVE.append();
            DBISAMTableCHIAVE.post();
        }
        CompilaIntestazione(DBISAMTableCHIAVE);
        DBISAMTableAUTOUPDATE.setDatabase(cartella);
        DBISAMTableAUTOUPDATE.setTableName(QStringLiteral("AUTOUPDATE"));
        DBISAMTableAUTOUPDATE.open();
        if (DBISAMTableAUTOUPDATE.isEmpty()) {
            DBISAMTableAUTOUPDATE.append();
            DBISAMTableAUTOUPDATE.post();
        }
    } catch (const db::Error &e) {
        // A failure is reported but does not stop the window: the plain controls are still filled,
        // and the logo menu and the close button check whether the tables are active.
        MostraMessaggioErrore(QStringLiteral("Impossibile aprire i dati dell'intestatario del programma\r\n") + e.message());
    }
    PageControl->setCurrentIndex(0);
    // A stored number outside the list selects nothing: with four entries 0 to 3 are accepted and
    // 4 becomes -1. FormClose then applies no choice unless the user makes one.
    ComboWP->setCurrentIndex(s.TipoWP >= 0 && s.TipoWP < ComboWP->count() ? s.TipoWP : -1);
    EditDATAPATH->setText(s.DataPath);
    EditSTAMPEPATH->setText(s.StampePath);
    EditPLANIMETRIEPATH->setText(s.PlanimetriePath);
    EditNUMEROCERTIFICATO->setText(s.NumeroCertificatoSoftware);
    EditDATACERTIFICATO->setText(s.DataCertificatoSoftware.isValid() ? s.DataCertificatoSoftware.toString(QStringLiteral("dd/MM/yyyy"))
                                                                     : QString());
    EditNAMESPACEPIEMONTE->setText(s.NamespaceXMLPiemonte);
    EditNAMESPACESACE->setText(s.NamespaceXMLSACE);
    for (QLineEdit *e : {EditNUMEROCERTIFICATO, EditDATACERTIFICATO, EditNAMESPACEPIEMONTE, EditNAMESPACESACE})
        e->setReadOnly(!lAmministratore);
    // Needed even though the boxes trigger it themselves: setting an empty text in an empty box
    // emits no signal, so with all four values missing the label would stay blank.
    AggiornaMancanti();
}

void TImpostazioniForm::BrowseClick(QLineEdit *casella)
{
    if (!lAmministratore) {
        MostraMessaggio(QStringLiteral("Per modificare la cartella di salvataggio delle pratiche è necessario avviare il "
                                       "software come amministratore"));
        return;
    }
    // Starts from the box's own folder when it exists, otherwise from the folder chosen last in
    // this window, for whichever box that was.
    const QString inizio = QFileInfo(casella->text()).isDir() ? casella->text() : ultimaCartella_;
    const QString scelta = ScegliCartella(this, inizio);
    if (scelta.isEmpty())
        return;
    ultimaCartella_ = scelta;
    // Only the box changes here; the path is written when the window is closed with "Chiudi". The
    // cleaning removes doubled separators and dots: "C:/Dati/../Stampe" becomes "C:/Stampe".
    casella->setText(QDir::cleanPath(scelta));
}

void TImpostazioniForm::ButtonCHIUDIClick()
{
    // The controls are committed before the tables are examined, since text still held in a box
    // might not yet count as an edit to post.
    sorgenteChiave_->commitControls();
    sorgenteAggiornamento_->commitControls();
    try {
        // A table that failed to open on show is inactive and is skipped, so the window can still
        // be closed.
        for (db::Table *t : {&DBISAMTableCHIAVE, &DBISAMTableAUTOUPDATE})
            if (t->active() && t->editing())
                t->post();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;
    }
    // Comes before the folders, so an error here leaves them unwritten. The export tab, found as
    // the label's parent, is brought forward to show the boxes concerned.
    if (const EsitoImpostazioniEsportazione esito = ScriviImpostazioniEsportazione(CaselleEsportazione(), lAmministratore);
        !esito.errore.isEmpty()) {
        PageControl->setCurrentWidget(LabelMANCANTI->parentWidget());
        MostraMessaggioErrore(esito.errore);
        return;
    }
    // The function returns the names of the settings written; just "DataPath" among them sets the
    // flag, so a change of the print or plan folder alone leaves it false.
    cartellaDatiCambiata = ScriviCartelleCambiate(
                               {EditDATAPATH->text(), EditSTAMPEPATH->text(), EditPLANIMETRIEPATH->text()}, lAmministratore)
                               .contains(QStringLiteral("DataPath"));
    accept();
}

void TImpostazioniForm::FormClose()
{
    // Guards against a second call of done(), so the word processor choice is applied once.
    if (chiusa_)
        return;
    chiusa_ = true;
    if (ComboWP->currentIndex() >= 0)
        ApplicaTipoWP(ComboWP->currentIndex(), lAmministratore);
}

void TImpostazioniForm::done(int risultato)
{
    // Accepting, Esc and the title bar's button all pass through done(). The word processor choice
    // is therefore applied even when the window is dismissed, while the folders and export values
    // need the "Chiudi" button.
    FormClose();  // however the window closes
    QDialog::done(risultato);
}

void TImpostazioniForm::MenuLogo(const QPoint &punto)
{
    ImageLOGO->setFocus();
    // Without an open table there is no image field to work on, so no menu appears.
    if (!DBISAMTableCHIAVE.active())
        return;
    QMenu menu(this);
    const db::Field campo = DBISAMTableCHIAVE.field(QStringLiteral("IMMAGINE"));
    // The handlers capture the local field by reference; this holds because menu.exec() below
    // blocks, and the chosen action runs before this method returns.
    connect(menu.addAction(QStringLiteral("Inserisci immagine")), &QAction::triggered, this, [&] {
        // The record must be in edit state before the field is loaded; when no image is taken,
        // cancelling leaves the record as it was.
        DBISAMTableCHIAVE.edit();
        if (CaricaImmagineInCampo(campo))
            DBISAMTableCHIAVE.post();
        else
            DBISAMTableCHIAVE.cancel();
    });
    connect(menu.addAction(QStringLiteral("Elimina immagine")), &QAction::triggered, this, [&] {
        DBISAMTableCHIAVE.edit();
        campo.clear();
        DBISAMTableCHIAVE.post();
    });
    connect(menu.addAction(QStringLiteral("Visualizza immagine")), &QAction::triggered, this, [&] {
        if (!ImageLOGO->image().isNull())
            MostraImmagine(ImageLOGO->image());
    });
    QAction *adatta = menu.addAction(QStringLiteral("Adatta alla cornice"));
    adatta->setCheckable(true);
    // The menu is built anew at each right click, so the choice is remembered in a property of the
    // image control and read back here for the check mark.
    adatta->setChecked(ImageLOGO->hasScaledContents() || ImageLOGO->property("adatta").toBool());
    connect(adatta, &QAction::triggered, this, [this](bool on) {
        ImageLOGO->setProperty("adatta", on);
        ImageLOGO->setFit(on);
    });
    menu.exec(ImageLOGO->mapToGlobal(punto));
}

bool ApriImpostazioni(QWidget *parent)
{
    TImpostazioniForm finestra(parent);
    finestra.exec();
    // The dialog is a local object, so the flag is read after exec() has returned and before it is
    // destroyed.
    return finestra.cartellaDatiCambiata;
}
