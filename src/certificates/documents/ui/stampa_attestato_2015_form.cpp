/*
 * Runs the window in which a 2015 energy certificate is gathered from the project, completed by
 * hand and then printed, composed or exported. One certificate context, owned by the window, holds
 * the record that the bound controls, the gathering and the writers share. Each showing opens the
 * tables, fills the record with its change handlers detached, attaches them and then brings the
 * controls in line with the record. The output commands first move the focused control's text into
 * the record and post it, because the writers take the context and not the controls. Closing does
 * the same before the table is closed. Two kinds of output skip the window and work on a temporary
 * context.
 */
#include "certificates/documents/ui/stampa_attestato_2015_form.h"

#include "project/document/scritture_derivate.h"

#include "calc/routines/results/classi_energetiche.h"
#include "calc/routines/results/energia_primaria.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/raccolta_dati_2015.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "certificates/documents/verifica_dati_mancanti.h"
#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/documents/ui/dati_catastali_ape_form.h"
#include "certificates/documents/ui/dati_impianto_multiplo_form.h"
#include "certificates/documents/ui/editor_form.h"
#include "certificates/documents/ui/griglia_campi.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/picture_loading.h"
#include "common/ui/scelta_file.h"
#include "common/ui/testo_descrizione.h"
#include "common/ui/view_img_form.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/archives/comuni.h"
#include "project/document/pratica.h"
#include "project/document/visualizza_stampa.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Holds the replaceable file chooser in a function-local static, made on first use. It is returned
// by reference so that the setter can swap it; while it is empty the ordinary dialog is used.
TStampaAttestato2015Form::SceltaFileXML &SceltaFile()
{
    static TStampaAttestato2015Form::SceltaFileXML scelta;
    return scelta;
}

QString ScegliFileXML(QWidget *parent, const QString &cartella, const QString &proposto)
{
    // An installed chooser takes the place of the dialog altogether, and its answer is returned as
    // it is, an empty name included.
    if (SceltaFile())
        return SceltaFile()(cartella, proposto);
    return ScegliFileDaSalvare(parent, cartella, proposto, QStringLiteral("APE2015 Formato XML Standard Nazionale (*.XML)"),
                               QStringLiteral("XML"));
}

} // namespace

// Hands back the chooser that was installed before, so a caller can put it back when done. Passing
// an empty function restores the file dialog.
TStampaAttestato2015Form::SceltaFileXML TStampaAttestato2015Form::ImpostaSceltaFileXML(SceltaFileXML scelta)
{
    return std::exchange(SceltaFile(), std::move(scelta));
}

// Builds the context and the controls only. No table is opened here: that waits for FormShow, so
// code that constructs the window without showing it finds the record not yet opened by it.
TStampaAttestato2015Form::TStampaAttestato2015Form(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona,
                                                   const QString &fileName, QWidget *parent)
    : QDialog(parent), contesto(pratica, tipoStampa, composizione, zona, fileName)
{
    setObjectName(QStringLiteral("StampaAttestato2015Form"));
    setWindowTitle(QStringLiteral("Stampa Attestato "));
    DataSourceQUALIFICAZIONE = new ui::DataSource(&contesto.DBISAMTableQUALIFICAZIONE, this);
    CreaPagine();
}

TStampaAttestato2015Form::~TStampaAttestato2015Form()
{
    db::restoreOnExit([&] {
        // The handlers capture this window, so they are taken off the table while the window still
        // exists.
        AgganciaEventi(false);
        // The data source is a Qt child of the dialog and is deleted after the members, the
        // context with its table among them. It must let go of the table here or it would be left
        // pointing at a destroyed one.
        DataSourceQUALIFICAZIONE->setTable(nullptr);
    });
}

void TStampaAttestato2015Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would gather again over what the user has typed.
    if (!event->spontaneous())
        FormShow();
}

void TStampaAttestato2015Form::FormShow()
{
    ui::Hourglass clessidra;
    // the certificate's row made and filled from the project: nothing the user changed
    const ScrittureDerivate derivate(contesto.fPraticaForm);
    // From here on FormClose has work to do; it sets the flag back, so each showing is closed
    // once.
    chiusa_ = false;
    // The fill below must run without handlers: a gathered issue date would otherwise raise the
    // question about the validity. The call does nothing when the table is still closed, as at the
    // first showing.
    AgganciaEventi(false);
    contesto.ApriTabelle();
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    campi_attestato::MostraRecord(q, DataSourceQUALIFICAZIONE);
    PrelevaDatiAttestato2015(contesto, true);
    // The scale is computed from the useful area and the monthly results, so it follows the
    // gathering.
    AggiornaScalaClassi();
    MostraTipoTecnico();
    AgganciaEventi(true);
    // The fill fired no handler, so the state of the dependent controls is set by hand here and in
    // the next two calls.
    AbilitaNumeroAppartamenti();
    AbilitaAltraMotivazione();
    MostraPaginaDatiCatastali();
    contesto.lResidenziale = contesto.ZoneResidenziali(contesto.nIDUnicoZona);
    // Covers the nested tab widgets too, since the search goes down through all the children.
    for (QTabWidget *t : findChildren<QTabWidget *>())
        t->setCurrentIndex(0);
    const QString destinazione = contesto.lResidenziale ? QStringLiteral(" - Edifici residenziali")
                                                        : QStringLiteral(" - Edifici non residenziali");
    QString titolo = (contesto.nTipoStampa == kStampaAQE ? QStringLiteral("Stampa attestato di qualificazione energetica")
                                                         : QStringLiteral("Stampa attestato di prestazione energetica"))
                     + destinazione;
    if (contesto.lComposizione)
        titolo.replace(0, 6, QStringLiteral("Composizione"));
    setWindowTitle(titolo);
    ImpostaPaginePerTipo();
    ImpostaTipologieUmbria();
    // The two buttons exclude each other: a window opened for composing offers no print, and the
    // other way round.
    btnStampa->setVisible(!contesto.lComposizione);
    btnComponi->setVisible(contesto.lComposizione);
    CaricaDatiCatastaliMultipli();
    // Without a sender the plants pass through their dialog routine silently; the call also writes
    // the record and fills the memo of the plants.
    SpeedButtonModificaMultiplaClick(false);
    AttaccaGestoriEditor(this);
}

// Attaches or detaches the four reactions of the record as one set. A closed table is left alone,
// which lets the destructor call this after FormClose has already closed it.
void TStampaAttestato2015Form::AgganciaEventi(bool attiva)
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.active())
        return;
    // Each handler is a member function without arguments: the changed field is dropped, and the
    // handler reads what it needs through the context.
    const auto aggancia = [&](const char *campo, void (TStampaAttestato2015Form::*gestore)()) {
        if (attiva)
            q.setOnChange(QLatin1String(campo), [this, gestore](db::Field) { (this->*gestore)(); });
        else
            q.clearOnChange(QLatin1String(campo));
    };
    aggancia("OGGETTOAPE", &TStampaAttestato2015Form::AbilitaNumeroAppartamenti);
    aggancia("DATAASSTECNICO", &TStampaAttestato2015Form::AggiornaValidita);
    aggancia("TIPOCERTIFICATO", &TStampaAttestato2015Form::AbilitaAltraMotivazione);
    aggancia("PIUDATICATASTALI", &TStampaAttestato2015Form::MostraPaginaDatiCatastali);
}

void TStampaAttestato2015Form::done(int risultato)
{
    // QDialog sends accept, reject and the closing of the window through done, so the record is
    // posted whichever way the user leaves.
    FormClose();
    QDialog::done(risultato);
}

void TStampaAttestato2015Form::FormClose()
{
    if (chiusa_)
        return;
    chiusa_ = true;
    // The order matters: the last typed text enters the record while the handlers are still
    // attached, so a changed issue date still asks about the validity. Then the handlers go, and
    // the row is posted before the table closes.
    ui::commitFocusedControl();
    AgganciaEventi(false);
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
    contesto.DBISAMTableQUALIFICAZIONE.close();
}

// --- commands ---

void TStampaAttestato2015Form::btnStampaClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
    // a certificate is signed and handed over: printed only with its mandatory data
    if (contesto.nTipoStampa == kStampaAPE && !VerificaDatiMancantiStampa(contesto))
        return;
    QString file;
    {
        // The inner block ends the hourglass before the document is shown.
        ui::Hourglass clessidra;
        file = StampaAttestato2015(contesto);
    }
    if (!file.isEmpty())
        VisualizzaStampa(file);
}

void TStampaAttestato2015Form::btnComponiClick(const QString &mittente)
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
    QString file;
    {
        ui::Hourglass clessidra;
        file = ComponiAttestato2015(contesto);
    }
    if (file.isEmpty())
        return;
    // The viewer serves "Microsoft Word" and the run from code with an empty sender; any other
    // sender, "Componi" for example, opens the text editor.
    if (mittente.isEmpty() || mittente == QLatin1String("Microsoft Word"))
        VisualizzaStampa(file);
    else
        ShowTextEditor(file);
}

void TStampaAttestato2015Form::btnEsportaClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
    // The dialog starts in the print folder with a name derived from the project's file name. An
    // empty answer means cancelled, and nothing is written.
    const QString file = ScegliFileXML(this, os::programSettings().StampePath,
                                       NomeFileXMLProposto(contesto.fPraticaForm.cNomeFileQuovara));
    if (file.isEmpty())
        return;
    ui::Hourglass clessidra;
    EsportaXMLAPE(contesto, file);
}

void TStampaAttestato2015Form::ButtonPRELEVADATIClick()
{
    if (!ChiediConfermaSiNo(QStringLiteral("Attenzione! I dati eventualmente modificati verranno sovrascritti. Proseguire?"),
                            QStringLiteral("NO")))
        return;
    // Text still in the focused control goes into the record first, so the gathering treats it
    // like the other edits instead of it arriving afterwards.
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    // a new issue date from the gathering does not ask about the validity
    q.clearOnChange(QStringLiteral("DATAASSTECNICO"));
    PrelevaDatiAttestato2015(contesto, true);
    AggiornaScalaClassi();
    // Only the date handler was taken off. The other three stay attached during the gathering, so
    // the controls they govern follow the new values by themselves.
    q.setOnChange(QStringLiteral("DATAASSTECNICO"), [this](db::Field) { AggiornaValidita(); });
}

// --- reactions of the record ---

void TStampaAttestato2015Form::MostraTipoTecnico() { campi_attestato::MostraTipoTecnicoPulsanti(RadioTIPOTECNICO, contesto.TipoTecnicoRecord()); }

// Fits pages, panels and the export button to the kind of certificate. Hiding a tab keeps its
// index, so the loop can go on counting; the pages are recognised by object name, which must match
// the one given when they are built.
void TStampaAttestato2015Form::ImpostaPaginePerTipo()
{
    const bool ape = contesto.nTipoStampa == kStampaAPE;
    for (int i = 0; i < PageControlQUALIFICAZIONE->count(); ++i) {
        const QString nome = PageControlQUALIFICAZIONE->widget(i)->objectName();
        if (nome == QLatin1String("TabSheetPRESTAZIONIENERGETICHE") || nome == QLatin1String("TabSheetRACCOMANDAZIONI"))
            PageControlQUALIFICAZIONE->setTabVisible(i, ape);
    }
    PanelCARATTERISTICHECOSTRUTTIVE->setVisible(contesto.nTipoStampa == kStampaAQE);
    PanelSOPRALLUOGO->setVisible(ape);
    PanelDICHIARAZIONE->setEnabled(ape);
    LabelDICHIARAZIONE->setEnabled(ape);
    btnEsporta->setVisible(ape);
}

void TStampaAttestato2015Form::AggiornaScalaClassi()
{
    ContestoCertificato &c = contesto;
    // The primary energy is summed over the monthly tables for the zone being certified, with the
    // useful area taken from the record.
    const double r = SommaEnergiaPrimariaNonRinnovabile(
        c.DBISAMTableVERIFICHEMENSILITEMP, c.DBISAMTableVERIFICHEMENSILIRFCTEMP, c.DBISAMTableVERIFICHEMENSILIILLTEMP,
        c.DBISAMTableVERIFICHEMENSILITRATEMP, QStringLiteral("_2021"), c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble(),
        c.nIDUnicoZona);
    // the bounds of the class routine: each class reaches its bound, G lies above the last
    const std::array<double, 9> limiti = LimitiClassiEnergetiche2015(r);
    // Nine bounds serve ten labels. Labels 0 to 8 read "<=" with their own bound, and the last,
    // index 9, reads ">" with bound 8 again, so F and G show the same number. The list must not
    // grow beyond ten labels, or the index would leave the array.
    for (int i = 0; i < LabelSCALACLASSI.size(); ++i) {
        const bool ultima = i == LabelSCALACLASSI.size() - 1;
        LabelSCALACLASSI[i]->setText((ultima ? QStringLiteral("> ") : QStringLiteral("<= "))
                                     + FormattaNumero(limiti[ultima ? 8 : size_t(i)], 2) + QStringLiteral(" kWh/(m²·anno)"));
    }
}

void TStampaAttestato2015Form::AbilitaNumeroAppartamenti()
{
    // The comparison is with the text "3", so an empty field leaves the control enabled. Disabling
    // does not touch the number already in the record.
    EditNUMAPPARTAMENTI->setEnabled(contesto.Campo(QStringLiteral("OGGETTOAPE")).asString() != QLatin1String("3"));
}

void TStampaAttestato2015Form::AbilitaAltraMotivazione()
{
    // Only code 11 opens the free text; text written earlier stays in the record when another
    // reason is chosen.
    MemoALTRAMOTIVAZIONE->setEnabled(contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger() == 11);
}

void TStampaAttestato2015Form::MostraPaginaDatiCatastali()
{
    // Page 1 is the one for several cadastral entries, page 0 the one for a single entry.
    PageControlDATICATASTALI->setCurrentIndex(contesto.Campo(QStringLiteral("PIUDATICATASTALI")).asBool() ? 1 : 0);
}

void TStampaAttestato2015Form::AggiornaValidita()
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    // The handler is off while the question is open and the record is written, so a further change
    // of the date cannot ask a second time. It is put back at the end whatever the answer.
    q.clearOnChange(QStringLiteral("DATAASSTECNICO"));
    if (ChiediConfermaOkAnnulla(QStringLiteral("Si desidera cambiare la data di validità dell'Attestato di Prestazione "
                                               "Energetica?"),
                                QStringLiteral("CANCEL"))) {
        const QDate emissione = contesto.Campo(QStringLiteral("DATAASSTECNICO")).asDate();
        // ten years on; from 29 February, 28 February of a year without it
        if (emissione.isValid()) {
            if (!q.editing())
                q.edit();
            // An issue date of 15 March 2024 gives 15 March 2034. The row is not posted here; the
            // commands and FormClose do that.
            contesto.Campo(QStringLiteral("VALIDITA2015")).setDate(emissione.addYears(10));
        }
    }
    q.setOnChange(QStringLiteral("DATAASSTECNICO"), [this](db::Field) { AggiornaValidita(); });
}

// Replaces two lists of choices when the project lies in Umbria; for another region the lists stay
// as they were built.
void TStampaAttestato2015Form::ImpostaTipologieUmbria()
{
    if (contesto.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString() != QLatin1String("UMBRIA"))
        return;
    const auto sostituisci = [](ui::DbComboBox *scelta, const QStringList &voci) {
        scelta->clearItems();
        // The position in the list becomes the value stored in the record: "Edificio in Linea" is
        // 3. Entries must therefore keep their order, since inserting one in the middle would
        // change the meaning of values already saved.
        for (int i = 0; i < voci.size(); ++i)
            scelta->addItem(i, voci[i]);
    };
    sostituisci(ComboTIPOLOGIAEDILIZIA,
                {QStringLiteral("Edificio isolato (monofamiliare)"), QStringLiteral("Edificio isolato (bifamiliare)"),
                 QStringLiteral("Edificio isolato (plurifamiliare)"), QStringLiteral("Edificio in Linea"),
                 QStringLiteral("Edificio a Schiera"), QStringLiteral("Edificio a Corte"), QStringLiteral("Edificio a Torre"),
                 QStringLiteral("Edificio a Blocco"), QStringLiteral("Edificio a Piastra"), QStringLiteral("Altro")});
    // The numbering is separate for each list: "Altro" is 9 among the building types above and 14
    // here.
    sostituisci(ComboTIPOLOGIACOSTRUTTIVA,
                {QStringLiteral("Struttura in muratura portante"), QStringLiteral("Struttura in c.a. (con chiusure in laterizi)"),
                 QStringLiteral("Struttura in c.a. (con chiusure continue in vetro)"),
                 QStringLiteral("Struttura in c.a. (con chiusure in pannelli prefabbricati)"),
                 QStringLiteral("Struttura in acciaio (con chiusure in muratura)"),
                 QStringLiteral("Struttura in acciaio (con facciate continue in vetro)"),
                 QStringLiteral("Struttura in acciaio (con chiusure in pannelli prefabbricati)"),
                 QStringLiteral("Struttura in legno"), QStringLiteral("Struttura prefabbricata in c.a."),
                 QStringLiteral("Struttura mista (c.a. e laterizi)"), QStringLiteral("Struttura mista (c.a. e acciaio)"),
                 QStringLiteral("Struttura mista (acciaio e muratura)"), QStringLiteral("Struttura mista (muratura e legno)"),
                 QStringLiteral("Struttura mista (altro)"), QStringLiteral("Altro")});
}

namespace {

// A vertical scroll bar from four rows on.
void BarraGrigliaCatastale(QTableWidget *griglia)
{
    griglia->setVerticalScrollBarPolicy(griglia->rowCount() >= 4 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace

void TStampaAttestato2015Form::CaricaDatiCatastaliMultipli()
{
    // The grid is rebuilt with one row for each line of the field, in the same order. The edit and
    // delete commands rely on this, using the row number as the line number.
    cxGridDATICATASTALI->setRowCount(0);
    for (const QString &voce : DividiRighe(contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString()))
        MostraDatoCatastale(voce, true);
    // With an empty field no row is inserted, and this call alone sets the scroll bar.
    BarraGrigliaCatastale(cxGridDATICATASTALI);
}

void TStampaAttestato2015Form::MostraDatoCatastale(const QString &voce, bool appendi)
{
    QTableWidget *g = cxGridDATICATASTALI;
    int riga = g->currentRow();
    if (appendi) {
        riga = g->rowCount();
        g->insertRow(riga);
        BarraGrigliaCatastale(g);
    }
    // Without a selected row the current row is -1, and there is nothing to replace.
    if (riga < 0)
        return;
    const DatoCatastale d = DecodificaDatoCatastale(voce);
    const QString colonne[] = {d.comune, d.sezione, d.foglio, d.particella, DescriviSubalterni(d)};
    // The grid takes ownership of the new item and deletes the one it replaces, so rewriting a row
    // leaks nothing.
    for (int c = 0; c < 5; ++c)
        g->setItem(riga, c, new QTableWidgetItem(colonne[c]));
}

void TStampaAttestato2015Form::PopupMenuDATICATASTALIPopup()
{
    // Appending stays available on an empty grid, while editing and deleting need a row.
    const bool righe = cxGridDATICATASTALI->rowCount() > 0;
    ItemModifica->setEnabled(righe);
    ItemElimina->setEnabled(righe);
}

void TStampaAttestato2015Form::ItemAPPENDIClick()
{
    Pratica &p = contesto.fPraticaForm;
    db::Table &dati = p.DBISAMTableDATI;
    QString comune;
    // The cadastral code of the project's municipality, looked up by name and province, is offered
    // as a starting value; it stays empty when the lookup finds nothing.
    if (const auto codice = CampoComune(p.DBISAMTableDATICOMUNI.database(), dati.field(QStringLiteral("COMUNE")).asString(),
                                        dati.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("CODICECATASTALE")))
        comune = codice->toString();
    QString risultato;
    EditCadastralData(cxGridDATICATASTALI->rowCount() + 1, comune, QString(), risultato,
                      dati.field(QStringLiteral("REGIONE")).asString(), this);
    if (risultato.isEmpty())
        return;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    db::Field campo = contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI"));
    // The result brings its own line end, so it is joined on without a separator and becomes the
    // last line, matching the new last row of the grid.
    campo.setString(campo.asString() + risultato);
    q.post();
    MostraDatoCatastale(risultato, true);
}

void TStampaAttestato2015Form::ItemModificaClick()
{
    QStringList voci = DividiRighe(contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString());
    const int riga = cxGridDATICATASTALI->currentRow();
    // Covers both no selection and a row with no matching line in the field, which would index
    // outside the list.
    if (riga < 0 || riga >= voci.size())
        return;
    QString risultato;
    EditCadastralData(riga, QString(), voci[riga], risultato,
                      contesto.fPraticaForm.DBISAMTableDATI.field(QStringLiteral("REGIONE")).asString(), this);
    if (risultato.isEmpty())
        return;
    // Replaces the cells of the selected row, the same row whose line is rewritten in the field
    // below.
    MostraDatoCatastale(risultato, false);
    voci[riga] = risultato;
    QString campo;
    for (const QString &v : voci)
        campo += v + kFineRiga;  // the result keeps its own CR LF: the empty line after it is skipped by every reader
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).setString(campo);
    q.post();
}

void TStampaAttestato2015Form::ItemEliminaClick()
{
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare l'elemento selezionato?"), QStringLiteral("CANCEL")))
        return;
    QTableWidget *g = cxGridDATICATASTALI;
    const int riga = g->currentRow();
    if (riga < 0)
        return;
    g->removeRow(riga);
    BarraGrigliaCatastale(g);
    const QStringList voci = DividiRighe(contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString());
    QString campo;
    for (int i = 0; i < voci.size(); ++i)
        if (i != riga)
            campo += voci[i] + kFineRiga;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).setString(campo);
    q.post();
}

// The plants are kept as four parallel multi-line fields plus one combined text. The fields are
// composed into a grid text, passed through the dialog and split again; the sender flag only
// decides whether the dialog works silently.
void TStampaAttestato2015Form::SpeedButtonModificaMultiplaClick(bool conMittente)
{
    const auto campo = [&](const char *nome) { return contesto.Campo(QLatin1String(nome)).asString(); };
    QString griglia;
    EditMultiplePlants(ComponiGrigliaImpianti(campo("TIPOLOGIARINNOVABILI"), campo("FRANNO"), campo("FRPOTENZANOMINALE"),
                                              campo("FRMCATASTOIMPIANTI")),
                       !conMittente, griglia, this);
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    if (griglia.isEmpty()) {
        // An empty result clears the combined text only; the four separate lists keep their
        // content.
        contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).setString(QString());
    } else {
        QStringList tipi, anni, potenze, codici;
        // Every plant adds one entry to each list, even an empty one, so the same line number in
        // the four fields refers to the same plant.
        for (const ImpiantoRinnovabile &i : DecodificaGrigliaImpianti(griglia)) {
            tipi << i.tipo;
            anni << i.anno;
            potenze << i.potenza;
            codici << i.codice;
        }
        contesto.Campo(QStringLiteral("TIPOLOGIARINNOVABILI")).setString(UnisciRighe(tipi));
        contesto.Campo(QStringLiteral("FRANNO")).setString(UnisciRighe(anni));
        contesto.Campo(QStringLiteral("FRPOTENZANOMINALE")).setString(UnisciRighe(potenze));
        // several codes are cut at a line end, never inside a code
        contesto.Campo(QStringLiteral("FRMCATASTOIMPIANTI")).setString(TagliaAFineRiga(UnisciRighe(codici), 30));
        // The combined text is stored without its units. Only the symbols go: "3 kW" would leave
        // "3 " with its blank.
        QString senzaUnita = griglia;
        senzaUnita.remove(QStringLiteral("m²")).remove(QStringLiteral("kW"));
        contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).setString(senzaUnita);
    }
    q.post();
    // The memo is filled from the combined field, so it is refreshed after that field has been
    // written.
    MostraImpiantiMultipli();
}

void TStampaAttestato2015Form::MostraImpiantiMultipli()
{
    // every row reads kind, year, power and code
    QStringList righe;
    // The combined text is decoded again for display: a plant X of 2015 with power 3 and code 12
    // reads "X, anno 2015, potenza 3, codice catasto 12". An empty result leaves the memo empty.
    for (const ImpiantoRinnovabile &i : DecodificaGrigliaImpianti(contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).asString()))
        righe << i.tipo + QStringLiteral(", anno ") + i.anno + QStringLiteral(", potenza ") + i.potenza
                     + QStringLiteral(", codice catasto ") + i.codice;
    MemoIMPIANTIMULTIPLI->setPlainText(righe.join(QLatin1Char('\n')));
}

void TStampaAttestato2015Form::SpeedButtonPRELEVADATIClick()
{
    ui::commitFocusedControl();
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    // The archive window is given this very table as its destination, so pending edits are posted
    // before it opens.
    PostaSeInModifica(q);
    DestinazioneSoggetti destinazione;
    destinazione.attestato2015 = &q;
    ApriArchivioSoggetti(destinazione, kCertificatori, 1, this);
    // The radio buttons have no handler on the record, so they are set again after a choice from
    // the archive.
    MostraTipoTecnico();
}

// Turns the flag of the given service over and posts it at once. Transport is refused, because its
// value comes from the gathering.
void TStampaAttestato2015Form::cxImageRISCALDAMENTOINCLUSODblClick(const QString &campo)
{
    if (campo == QLatin1String("TRASPORTOINCLUSO"))
        return;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.active())
        return;
    if (!q.editing())
        q.edit();
    contesto.Campo(campo).setBool(!contesto.Campo(campo).asBool());
    q.post();
}

bool TStampaAttestato2015Form::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Double clicks on the photo and on the service pictures are handled here and go no further;
    // other events keep their normal course. Each picture carries the name of its record field in
    // the property "campo".
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (oggetto == cxDBImageFOTOEDIFICIO) {
            VisualizzaImmagine1Click();
            return true;
        }
        for (QLabel *immagine : ImmaginiSERVIZI)
            if (oggetto == immagine) {
                cxImageRISCALDAMENTOINCLUSODblClick(immagine->property("campo").toString());
                return true;
            }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TStampaAttestato2015Form::InserisciImmagine1Click()
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.editing())
        q.edit();
    CaricaImmagineInCampo(contesto.Campo(QStringLiteral("FOTOEDIFICIO")));
    // Posts only if the row is still being edited once the picture loading has returned.
    if (q.editing())
        q.post();
}

void TStampaAttestato2015Form::MenuItem1Click()
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.editing())
        q.edit();
    contesto.Campo(QStringLiteral("FOTOEDIFICIO")).clear();
    q.post();
}

void TStampaAttestato2015Form::VisualizzaImmagine1Click()
{
    // With no photo in the record there is nothing to show, and the click is ignored.
    if (!cxDBImageFOTOEDIFICIO->image().isNull())
        MostraImmagine(cxDBImageFOTOEDIFICIO->image());
}

void TStampaAttestato2015Form::Adattaallacornice1Click()
{
    // The state is kept as a property of the image control. A property never set reads as false,
    // so unless the page building sets it, the first use turns the fit on.
    const bool adatta = !cxDBImageFOTOEDIFICIO->property("adatta").toBool();
    cxDBImageFOTOEDIFICIO->setProperty("adatta", adatta);
    cxDBImageFOTOEDIFICIO->setFit(adatta);
}

void TStampaAttestato2015Form::ModificaTesto(const QString &campo, const QString &titolo, int archivio)
{
    // The text being typed must be in the record first, since the editor starts from the field and
    // not from the memo on screen.
    ui::commitFocusedControl();
    const QString testo = ModificaTestoDescrizione(titolo, contesto.Campo(campo).asString(), true, archivio);
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.editing())
        q.edit();
    // Whatever text the editor returns replaces the whole field and is posted at once.
    contesto.Campo(campo).setString(testo);
    q.post();
}

// --- the opener ---

void ApriStampaAttestato2015(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona, const QString &fileName,
                             QWidget *parent, FinestraBilancio *bilancio)
{
    // These two kinds need nothing from the user, so a context on the stack is enough and lives
    // only for the one output.
    if (tipoStampa == kStampaAnnuncio || tipoStampa == kStampaXMLEmilia) {
        ContestoCertificato c(pratica, tipoStampa, composizione, zona, fileName);
        c.Bilancio = bilancio;
        ui::Hourglass clessidra;
        if (tipoStampa == kStampaAnnuncio) {
            StampaSenzaFinestra(c);
        } else {
            // No window runs FormShow on this path, so the tables are opened here before the
            // export reads them.
            c.ApriTabelle();
            EsportaXMLEmiliaRomagna(c);
        }
        return;
    }
    TStampaAttestato2015Form finestra(pratica, tipoStampa, composizione, zona, fileName, parent);
    // Must be set before exec: the showing, and with it the gathering that uses the context, runs
    // inside that call.
    finestra.contesto.Bilancio = bilancio;
    finestra.exec();
}
