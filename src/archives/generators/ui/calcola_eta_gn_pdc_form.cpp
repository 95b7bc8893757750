/*
 * Runs the editing session for a heat pump's performance data. The constructor lays out the
 * controls for every pump class; the first show then loads the maps from the generator row, fills
 * the part-load strip, builds the map grid and hides what the class does not use. Two data sources
 * feed the controls, one on the caller's row and one on the work table reached through mappe_. The
 * menu commands change mappe_, and the grid is built anew when the hot temperatures change. OK
 * posts the row and then saves mappe_, after which the opening function rereads the caller's
 * tables.
 */
#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"

#include "calc/routines/base/errore_calcolo.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/db/error.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/popup_menu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kTestoColonnaNonValida = QStringLiteral("La colonna selezionata non è valida!");

// A number of the part-load grid as the user reads it.
QString TestoFattorePdc(double v) { return QLocale(QLocale::Italian).toString(v, 'f', 3); }

} // namespace

TCalcolaEtaGNPdCForm::TCalcolaEtaGNPdCForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcolaEtaGNPdCForm"));
    setWindowTitle(QStringLiteral("Prestazioni Pompa di Calore"));
    auto *layout = new QVBoxLayout(this);

    auto *alto = new QGridLayout;
    alto->setColumnStretch(1, 1);
    layout->addLayout(alto);
    // The rows name their fields here, but the data source gets its table only in FormShow,
    // because the caller sets the table after construction.
    RigheDialogo r(alto, &DataSourceGENERATORE);
    rigaTIPOFUNZIONAMENTO = r.scelta("PDC_TIPOFUNZIONAMENTO", " Tipo di funzionamento:",
                                     {{QStringLiteral("1"), "ON/OFF"}, {QStringLiteral("2"), "Modulante"}});
    rigaCARICOMINIMO = r.numero("PDC_CARICOMINIMO", " Carico minimo macchina:");

    GroupBoxFATTORI = new QGroupBox(QStringLiteral(" Fattori correttivi del COP o GUE"), this);
    auto *fattori = new QGridLayout(GroupBoxFATTORI);
    fattori->setColumnStretch(1, 1);
    RigheDialogo f(fattori, &DataSourceGENERATORE);
    rigaCC = f.numero("PDC_FATTORECC", " Fattore di correzione [Cc]: ");
    rigaCD = f.numero("PDC_FATTORECD", " Fattore di correzione [Cd]: ");
    rigaCD70 = f.numero("PDC_FATTORECD_70", " Carico macchina 70%  [Cd]: ");
    rigaCD50 = f.numero("PDC_FATTORECD_50", " Carico macchina 50%  [Cd]: ");
    rigaCDMINIMO = f.numero("PDC_FATTORECD_MINIMO", " Carico macchina minimo [Cd]: ");
    rigaCP70 = f.numero("PDC_FATTORECP_70", " Carico macchina 70%  [Cp]: ");
    rigaCP50 = f.numero("PDC_FATTORECP_50", " Carico macchina 50%  [Cp]: ");
    rigaCPMINIMO = f.numero("PDC_FATTORECP", " Carico macchina minimo [Cp]: ");
    // This strip is not bound to the database: TipoFunzionamentoChange fills it and ButtonOKClick
    // reads it back. Its ten columns stand for CR from 0,1 to 1,0, so column index 2 is headed
    // 0,3.
    cxGridPROSPETTI = new QTableWidget(1, 10, GroupBoxFATTORI);
    cxGridPROSPETTI->setObjectName(QStringLiteral("cxGridPROSPETTI"));
    QStringList cr;
    for (int i = 1; i <= 10; ++i)
        cr << QLocale(QLocale::Italian).toString(i / 10.0, 'f', 1);
    cxGridPROSPETTI->setHorizontalHeaderLabels(cr);
    cxGridPROSPETTI->setVerticalHeaderLabels({QStringLiteral(" Fattore CD")});
    cxGridPROSPETTI->setCornerButtonEnabled(false);
    cxGridPROSPETTI->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cxGridPROSPETTI->setFixedHeight(cxGridPROSPETTI->horizontalHeader()->sizeHint().height()
                                    + cxGridPROSPETTI->verticalHeader()->defaultSectionSize() + 4);
    cxGridPROSPETTI->setToolTip(QStringLiteral(" Fattore CR"));
    auto *titoloCr = new QLabel(QStringLiteral(" Fattore CR"), GroupBoxFATTORI);
    // MostraPerClasse finds the label by this name, as no member points to it; the two strings
    // must change together.
    titoloCr->setObjectName(QStringLiteral("LabelFATTORECR"));
    fattori->addWidget(titoloCr, f.righe(), 0, 1, 3);
    fattori->addWidget(cxGridPROSPETTI, f.righe() + 1, 0, 1, 3);
    layout->addWidget(GroupBoxFATTORI);

    GroupBoxRESIDUA = new QGroupBox(QStringLiteral(" Servizi a cui destinare la potenza residua (P,res)"), this);
    auto *residua = new QGridLayout(GroupBoxRESIDUA);
    RigheDialogo s(residua, &DataSourceGENERATORE);
    s.spunta("PDC_PRES_SERVIZIO_ACS", "Servizio A.C.S.");
    s.spunta("PDC_PRES_SERVIZIO_RSC", "Servizio RISCALDAMENTO");
    layout->addWidget(GroupBoxRESIDUA);

    GroupBoxPRESTAZIONI = new QGroupBox(QStringLiteral(" Prestazioni della Pompa di Calore"), this);
    // Kept as a member because CreaGriglia adds a new grid to it at each rebuild.
    layoutPrestazioni_ = new QVBoxLayout(GroupBoxPRESTAZIONI);
    layout->addWidget(GroupBoxPRESTAZIONI, 1);

    PopupMenuPRESTAZIONI = new ui::PopupMenu(this);
    // Wraps each menu command so that a database error ends in a message instead of leaving
    // through Qt's event loop.
    const auto voce = [this](const char *testo, void (TCalcolaEtaGNPdCForm::*metodo)()) {
        PopupMenuPRESTAZIONI->addItem(QString::fromUtf8(testo), [this, metodo] {
            try {
                (this->*metodo)();
            } catch (const db::Error &e) {
                MostraMessaggioErrore(e.message());
            }
        });
    };
    voce("Appendi Temperatura sorgente fredda", &TCalcolaEtaGNPdCForm::AppendiFreddaClick);
    voce("Appendi Temperatura sorgente calda", &TCalcolaEtaGNPdCForm::AppendiCaldaClick);
    voce("Modifica Temperatura sorgente calda", &TCalcolaEtaGNPdCForm::ModificaCaldaClick);
    PopupMenuPRESTAZIONI->addSeparator();
    voce("Elimina Temperatura sorgente fredda", &TCalcolaEtaGNPdCForm::EliminaFreddaClick);
    voce("Elimina Temperatura sorgente calda", &TCalcolaEtaGNPdCForm::EliminaCaldaClick);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"), this);
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ButtonOK, &QPushButton::clicked, this, &TCalcolaEtaGNPdCForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &TCalcolaEtaGNPdCForm::ButtonANNULLAClick);
    resize(860, 620);
}

TCalcolaEtaGNPdCForm::~TCalcolaEtaGNPdCForm()
{
    // Members are destroyed in reverse order of declaration, so mappe_ goes before the two data
    // sources. They have to let go of their tables here, while the work table still exists. The
    // connection is cut first so that detaching cannot start TipoFunzionamentoChange.
    db::restoreOnExit([&] {
        disconnect(cambi_);
        DataSourcePRESTAZIONI.setTable(nullptr);
        DataSourceGENERATORE.setTable(nullptr);
    });
}

void TCalcolaEtaGNPdCForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, but the data is loaded only the first time. The flag
    // is set before FormShow, so a load that fails is reported once and not tried again.
    if (!mostrato_) {
        mostrato_ = true;
        try {
            FormShow();
        } catch (const db::Error &e) {
            MostraMessaggioErrore(e.message());
        } catch (const ErroreCalcolo &e) {
            MostraMessaggioErrore(e.messaggio());
        }
    }
}

void TCalcolaEtaGNPdCForm::FormShow()
{
    AttaccaGestoriEditor(this);
    // With no generator row nothing is bound and mappe_ stays null; OK then just closes the
    // dialog.
    if (!DBISAMTableGENERATORE)
        return;
    // Has to come before the calls below, since they all work from mappe_.
    mappe_ = std::make_unique<MappePdc>(*DBISAMTableGENERATORE, lDaArchivio);
    DataSourceGENERATORE.setTable(DBISAMTableGENERATORE);
    // The index is looked up once, so the handler can compare numbers and ignore changes to the
    // row's other fields.
    const int campo = DBISAMTableGENERATORE->fieldIndex(QStringLiteral("PDC_TIPOFUNZIONAMENTO"));
    cambi_ = connect(&DataSourceGENERATORE, &ui::DataSource::fieldChanged, this, [this, campo](int c) {
        if (c == campo)
            TipoFunzionamentoChange();
    });
    TipoFunzionamentoChange();
    CreaGriglia();
    // Comes last because it fits the dialog to its contents, which by now include the grid.
    MostraPerClasse();
}

// Brings the minimum load row and the part-load strip in line with the operating mode, at the
// first show and whenever that field changes.
void TCalcolaEtaGNPdCForm::TipoFunzionamentoChange()
{
    if (!mappe_)
        return;
    const bool modulante =
        DBISAMTableGENERATORE->field(QStringLiteral("PDC_TIPOFUNZIONAMENTO")).asString().trimmed() == QLatin1String("2");
    // The minimum load can be edited on a pump that is not electric, whatever the mode, and on an
    // electric one only when modulating. An electric pump with mode 1 gives false || false, so the
    // row is disabled.
    rigaCARICOMINIMO.abilita(!mappe_->elettrica() || modulante);
    const QList<double> cd = mappe_->FattoriCd(mappe_->ProspettoFunzionamento());
    // Every cell is replaced, so figures typed in the strip are lost when the mode changes. With
    // fewer than ten factors the remaining cells are blank. The widget owns its items and deletes
    // the ones replaced.
    for (int i = 0; i < 10; ++i)
        cxGridPROSPETTI->setItem(0, i, new QTableWidgetItem(i < cd.size() ? TestoFattorePdc(cd[i]) : QString()));
}

// Makes one untitled band for the cold temperature and then one band per hot temperature, each
// with one column per kind of value.
void TCalcolaEtaGNPdCForm::CreaGriglia()
{
    // A structure change of the work table makes the grid anew, bands and all.
    if (cxGridPRESTAZIONI) {
        // later: the grid's own menu may be what asked for the change
        cxGridPRESTAZIONI->setSource(nullptr);
        // The old grid lives until control returns to the event loop, so it is hidden and loses
        // its name; a search by name then finds only the new one.
        cxGridPRESTAZIONI->hide();
        cxGridPRESTAZIONI->setObjectName(QString());
        cxGridPRESTAZIONI->deleteLater();
    }
    db::Table &w = mappe_->prestazioni();
    ImpostaTestoNumeroCampi(w);
    // The table may be the same object with other fields, so the source is taken off it before
    // being bound again.
    DataSourcePRESTAZIONI.setTable(nullptr);
    DataSourcePRESTAZIONI.setTable(&w);
    cxGridPRESTAZIONI = new ui::DbGrid(GroupBoxPRESTAZIONI);
    cxGridPRESTAZIONI->setObjectName(QStringLiteral("cxGridPRESTAZIONI"));
    cxGridPRESTAZIONI->setSource(&DataSourcePRESTAZIONI);
    const int tipi = mappe_->tipi();
    const int larghezza = LarghezzaColonnaPdc(int(mappe_->calde().size()), tipi);
    ui::Column fredda;
    fredda.field = QStringLiteral("TSORGENTEFREDDA");
    fredda.caption = QStringLiteral("°C");
    fredda.width = 60;
    fredda.band = cxGridPRESTAZIONI->addBand(QString());
    fredda.alignment = Qt::AlignCenter;
    cxGridPRESTAZIONI->addColumn(fredda);
    for (int c : mappe_->calde()) {
        // The order of columns is a rule CaldaFocalizzata relies on: hot index i and kind k sit in
        // column 1 + i * tipi + (k - 1). With two kinds, the second kind of the third temperature
        // is column 1 + 4 + 1 = 6.
        const int banda = cxGridPRESTAZIONI->addBand(QStringLiteral("Sorgente Calda %1°").arg(c));
        for (int k = 1; k <= tipi; ++k) {
            ui::Column col;
            col.field = CampoPrestazionePdc(k, c);
            col.caption = DidascaliaTipoPdc(k, mappe_->elettrica());
            col.width = larghezza;
            col.band = banda;
            cxGridPRESTAZIONI->addColumn(col);
        }
    }
    TastoPremutoEditor(cxGridPRESTAZIONI);
    RotellaGriglia(cxGridPRESTAZIONI);
    // The menu is created once and has to be attached to each new grid.
    PopupMenuPRESTAZIONI->attachTo(cxGridPRESTAZIONI);
    layoutPrestazioni_->addWidget(cxGridPRESTAZIONI);
    cxGridPRESTAZIONI->setMinimumHeight(170);
    // every band in sight as far as the screen allows; the dialog grows with its bands
    const int colonne = fredda.width + int(mappe_->calde().size()) * tipi * larghezza;
    // With three hot temperatures, two kinds and a column width of, say, 70, colonne is 60 + 3 * 2
    // * 70 = 480. The header and a margin of 24 are added, and beyond 1200 the minimum stops
    // growing.
    cxGridPRESTAZIONI->setMinimumWidth(std::min(1200, colonne + cxGridPRESTAZIONI->verticalHeader()->sizeHint().width() + 24));
    // This only widens the dialog: removing a temperature does not shrink it here, and the height
    // stays as it is.
    if (isVisible() && width() < sizeHint().width())
        resize(sizeHint().width(), height());
}

// Hides the controls that do not apply to the pump's class. Rows are hidden, not removed, so they
// stay bound to their fields.
void TCalcolaEtaGNPdCForm::MostraPerClasse()
{
    const ClassePdc classe = mappe_->classe();
    const bool elettrica = classe == ClassePdc::Elettrica, motore = classe == ClassePdc::MotoreCompressione;
    rigaTIPOFUNZIONAMENTO.mostra(!motore);
    rigaCARICOMINIMO.mostra(elettrica || motore);
    rigaCC.mostra(elettrica);
    rigaCD.mostra(elettrica);
    for (const RigaDialogo *r : {&rigaCD70, &rigaCD50, &rigaCDMINIMO, &rigaCP70, &rigaCP50, &rigaCPMINIMO})
        r->mostra(motore);
    // Hiding the strip does not take it out of use: OK still reads as many cells as mappe_ has
    // factors for.
    const bool prospetti = classe == ClassePdc::AltraNonElettrica;
    cxGridPROSPETTI->setVisible(prospetti);
    findChild<QLabel *>(QStringLiteral("LabelFATTORECR"))->setVisible(prospetti);
    GroupBoxRESIDUA->setVisible(motore);
    adjustSize();
}

// Turns the focused grid column into an index of the hot list by undoing the layout of
// CreaGriglia. With two kinds, columns 1 and 2 give 0, and columns 3 and 4 give 1. Without a grid
// or a current cell the column is -1, which is refused like the cold column 0. The message is
// shown here, so callers just return.
int TCalcolaEtaGNPdCForm::CaldaFocalizzata()
{
    const int colonna = cxGridPRESTAZIONI ? cxGridPRESTAZIONI->currentIndex().column() : -1;
    const int tipi = mappe_->tipi();
    if (colonna < 1 || (colonna - 1) / tipi >= mappe_->calde().size()) {
        MostraMessaggio(kTestoColonnaNonValida);
        return -1;
    }
    return (colonna - 1) / tipi;
}

void TCalcolaEtaGNPdCForm::AppendiFreddaClick()
{
    // An edit still open in a cell is stored first, so that the command works on what the user
    // sees. The other menu commands begin the same way.
    ui::commitFocusedControl();
    mappe_->AppendiFredda();
    // Only a row was added, so the grid is kept and just moves to the table's cursor.
    cxGridPRESTAZIONI->followCursor();
}

void TCalcolaEtaGNPdCForm::AppendiCaldaClick()
{
    ui::commitFocusedControl();
    QString testo = mappe_->PropostaCalda();
    if (!ChiediTesto(QStringLiteral("Temperatura Sorgente Calda"),
                     QStringLiteral("Digitare la nuova temperatura della sorgente calda: "), testo))
        return;
    // The grid is rebuilt only when mappe_ reports that the temperature was added; otherwise its
    // columns still fit the table.
    if (mappe_->AppendiCalda(testo))
        CreaGriglia();
}

void TCalcolaEtaGNPdCForm::ModificaCaldaClick()
{
    ui::commitFocusedControl();
    // Asked before the prompt, so the user is not made to type a temperature for a column that has
    // none.
    const int indice = CaldaFocalizzata();
    if (indice < 0)
        return;
    QString testo = QString::number(mappe_->calde()[indice]);
    if (!ChiediTesto(QStringLiteral("Temperatura Sorgente Calda"),
                     QStringLiteral("Digitare la nuova temperatura della sorgente calda: "), testo))
        return;
    // Field names are made from the temperature, so after a rename the old columns would name
    // fields that no longer match.
    if (mappe_->RinominaCalda(indice, testo))
        CreaGriglia();
}

void TCalcolaEtaGNPdCForm::EliminaFreddaClick()
{
    ui::commitFocusedControl();
    // With no rows there is nothing to delete, and the question is not asked.
    if (mappe_->prestazioni().isEmpty()
        || !ChiediConfermaOkAnnulla(QStringLiteral("Eliminare la temperatura selezionata e tutti i valori ad essa associati?"),
                                    QStringLiteral("CANCEL")))
        return;
    mappe_->EliminaFredda();
}

void TCalcolaEtaGNPdCForm::EliminaCaldaClick()
{
    ui::commitFocusedControl();
    const int indice = CaldaFocalizzata();
    if (indice < 0)
        return;
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare tutti i valori relativi alla temperatura calda di %1°?")
                                     .arg(mappe_->calde()[indice]),
                                 QStringLiteral("CANCEL")))
        return;
    // The index was taken before the confirmation and is used before the rebuild, while it still
    // matches the list.
    mappe_->EliminaCalda(indice);
    CreaGriglia();
}

void TCalcolaEtaGNPdCForm::ButtonOKClick()
{
    // First the control being edited, then the others bound to the row, so that the post below
    // includes the last thing typed.
    ui::commitFocusedControl();
    DataSourceGENERATORE.commitControls();
    if (!mappe_) {
        accept();
        return;
    }
    QList<double> cd;
    // The present factors set how many cells are read and stand in for those that cannot be read.
    const QList<double> attuali = mappe_->FattoriCd(mappe_->ProspettoFunzionamento());
    for (int i = 0; i < 10 && i < attuali.size(); ++i) {
        const QTableWidgetItem *cella = cxGridPROSPETTI->item(0, i);
        bool ok = false;
        const double v = cella ? QLocale(QLocale::Italian).toDouble(cella->text().trimmed(), &ok) : 0;
        // The text is read with Italian rules: "0,85" gives 0.85, while an empty cell or "abc"
        // keeps the present factor.
        cd << (ok ? v : attuali[i]);
    }
    try {
        // The row is posted before the maps are saved. If either step fails, the message is shown
        // and the dialog stays open with the user's data.
        PostaSeInModifica(*DBISAMTableGENERATORE);
        mappe_->Salva(cd);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;
    }
    disconnect(cambi_);
    accept();
}

// Closes without calling Salva, so changes to the maps and the strip are dropped. Changes already
// posted to the generator row are not taken back here.
void TCalcolaEtaGNPdCForm::ButtonANNULLAClick()
{
    disconnect(cambi_);
    // The base version is named explicitly because the override below calls this method; a plain
    // reject() would recurse without end.
    QDialog::reject();
}

// QDialog sends both Escape and the close box through reject, so they take the same path as the
// button.
void TCalcolaEtaGNPdCForm::reject() { ButtonANNULLAClick(); }

void ApriCalcolaEtaGNPdC(db::Table &generatore, db::Table *termiche, db::Table *cop, bool daArchivio,
                         db::Table *prospetti, db::Table *residue, db::Table *aux, QWidget *parent)
{
    {
        // The inner block destroys the form, and with it its bindings and mappe_, before the
        // caller's tables are reread.
        TCalcolaEtaGNPdCForm f(parent);
        f.DBISAMTableGENERATORE = &generatore;
        f.lDaArchivio = daArchivio;
        f.exec();
    }
    // Done after Annulla too. Null or closed tables are skipped, and a pending edit is posted
    // before its table is refreshed.
    for (db::Table *t : {termiche, cop, prospetti, residue, aux})
        if (t && t->active()) {
            PostaSeInModifica(*t);
            t->refresh();
        }
}
