#include "certificates/documents/ui/stampa_attestato_2015_form.h"

#include "calc/routines/energia_primaria.h"
#include "certificates/documents/attestato_senza_finestra.h"
#include "certificates/documents/esportazione_xml.h"
#include "certificates/documents/raccolta_dati_2015.h"
#include "certificates/documents/record_certificato.h"
#include "certificates/documents/stampa_attestato_2015.h"
#include "certificates/documents/ui/editor_form.h"
#include "common/field_display.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"
#include "project/pratica.h"
#include "project/visualizza_stampa.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

TStampaAttestato2015Form::SceltaFileXML &SceltaFile()
{
    static TStampaAttestato2015Form::SceltaFileXML scelta;
    return scelta;
}

TStampaAttestato2015Form::EditorTesto &Editor()
{
    static TStampaAttestato2015Form::EditorTesto editor;
    return editor;
}

QString ScegliFileXML(QWidget *parent, const QString &cartella, const QString &proposto)
{
    if (SceltaFile())
        return SceltaFile()(cartella, proposto);
    QFileDialog dialogo(parent, QString(), cartella, QStringLiteral("APE2015 Formato XML Standard Nazionale (*.XML)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("XML"));
    dialogo.selectFile(proposto);
    return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().front()
                                                                                     : QString();
}

} // namespace

TStampaAttestato2015Form::SceltaFileXML TStampaAttestato2015Form::ImpostaSceltaFileXML(SceltaFileXML scelta)
{
    return std::exchange(SceltaFile(), std::move(scelta));
}

TStampaAttestato2015Form::EditorTesto TStampaAttestato2015Form::ImpostaEditorTesto(EditorTesto editor)
{
    return std::exchange(Editor(), std::move(editor));
}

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
    AgganciaEventi(false);
    DataSourceQUALIFICAZIONE->setTable(nullptr);
}

void TStampaAttestato2015Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TStampaAttestato2015Form::FormShow()
{
    ui::Hourglass clessidra;
    chiusa_ = false;
    AgganciaEventi(false);
    contesto.ApriTabelle();
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    for (const db::FieldDef &f : q.fieldDefs()) {
        if (f.type == db::FieldType::BCD)
            q.setOnGetText(f.name, TestoNumeroCampo);
        else if (f.type == db::FieldType::Memo)
            q.setOnGetText(f.name, MostraTestoMemo);
    }
    q.refresh();
    DataSourceQUALIFICAZIONE->setTable(&q);
    PrelevaDatiAttestato2015(contesto, true);
    AggiornaScalaClassi();
    MostraTipoTecnico();
    AgganciaEventi(true);
    AbilitaNumeroAppartamenti();
    AbilitaAltraMotivazione();
    MostraPaginaDatiCatastali();
    contesto.lResidenziale = contesto.ZoneResidenziali(contesto.nIDUnicoZona);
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
    btnStampa->setVisible(!contesto.lComposizione);
    btnComponi->setVisible(contesto.lComposizione);
    CaricaDatiCatastaliMultipli();
    ModificaImpiantiMultipli();
    MostraImpiantiMultipli();
    AttaccaGestoriEditor(this);
}

void TStampaAttestato2015Form::AgganciaEventi(bool attiva)
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    if (!q.active())
        return;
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
    FormClose();
    QDialog::done(risultato);
}

void TStampaAttestato2015Form::FormClose()
{
    if (chiusa_)
        return;
    chiusa_ = true;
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
    QString file;
    {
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
    if (mittente.isEmpty() || mittente == QLatin1String("Microsoft Word"))
        VisualizzaStampa(file);
    else
        ShowTextEditor(file);
}

void TStampaAttestato2015Form::btnEsportaClick()
{
    ui::commitFocusedControl();
    PostaSeInModifica(contesto.DBISAMTableQUALIFICAZIONE);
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
    ui::commitFocusedControl();
    ui::Hourglass clessidra;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    // a new issue date from the gathering does not ask about the validity
    q.clearOnChange(QStringLiteral("DATAASSTECNICO"));
    PrelevaDatiAttestato2015(contesto, true);
    AggiornaScalaClassi();
    q.setOnChange(QStringLiteral("DATAASSTECNICO"), [this](db::Field) { AggiornaValidita(); });
}

// --- reactions of the record ---

void TStampaAttestato2015Form::MostraTipoTecnico()
{
    const int tipo = contesto.TipoTecnicoRecord();
    if (tipo < 1 || tipo > RadioTIPOTECNICO.size())
        return;
    for (int i = 0; i < RadioTIPOTECNICO.size(); ++i) {
        const QSignalBlocker blocco(RadioTIPOTECNICO[i]);
        RadioTIPOTECNICO[i]->setChecked(i + 1 == tipo);
    }
}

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
    const double r = SommaEnergiaPrimariaNonRinnovabile(
        c.DBISAMTableVERIFICHEMENSILITEMP, c.DBISAMTableVERIFICHEMENSILIRFCTEMP, c.DBISAMTableVERIFICHEMENSILIILLTEMP,
        c.DBISAMTableVERIFICHEMENSILITRATEMP, QStringLiteral("_2021"), c.Campo(QStringLiteral("SUPERFICIEUTILE")).asDouble(),
        c.nIDUnicoZona);
    static constexpr double kFattori[] = {0.40, 0.60, 0.80, 1.00, 1.20, 1.50, 2.00, 2.60, 3.50};
    for (int i = 0; i < LabelSCALACLASSI.size(); ++i) {
        const bool ultima = i == LabelSCALACLASSI.size() - 1;
        LabelSCALACLASSI[i]->setText((ultima ? QStringLiteral(">= ") : QStringLiteral("< "))
                                     + FormattaNumero(r * kFattori[ultima ? 8 : i], 2) + QStringLiteral(" kWh/(m²·anno)"));
    }
}

void TStampaAttestato2015Form::AbilitaNumeroAppartamenti()
{
    EditNUMAPPARTAMENTI->setEnabled(contesto.Campo(QStringLiteral("OGGETTOAPE")).asString() != QLatin1String("3"));
}

void TStampaAttestato2015Form::AbilitaAltraMotivazione()
{
    MemoALTRAMOTIVAZIONE->setEnabled(contesto.Campo(QStringLiteral("TIPOCERTIFICATO")).asInteger() == 11);
}

void TStampaAttestato2015Form::MostraPaginaDatiCatastali()
{
    PageControlDATICATASTALI->setCurrentIndex(contesto.Campo(QStringLiteral("PIUDATICATASTALI")).asBool() ? 1 : 0);
}

void TStampaAttestato2015Form::AggiornaValidita()
{
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.clearOnChange(QStringLiteral("DATAASSTECNICO"));
    if (ChiediConfermaOkAnnulla(QStringLiteral("Si desidera cambiare la data di validità dell'Attestato di Prestazione "
                                               "Energetica?"),
                                QStringLiteral("CANCEL"))) {
        const QDate emissione = contesto.Campo(QStringLiteral("DATAASSTECNICO")).asDate();
        // ten years on; from 29 February, 28 February of a year without it
        if (emissione.isValid()) {
            if (!q.editing())
                q.edit();
            contesto.Campo(QStringLiteral("VALIDITA2015")).setDate(emissione.addYears(10));
        }
    }
    q.setOnChange(QStringLiteral("DATAASSTECNICO"), [this](db::Field) { AggiornaValidita(); });
}

void TStampaAttestato2015Form::CaricaDatiCatastaliMultipli()
{
    const std::vector<DatoCatastale> dati = DecodificaDatiCatastali(contesto.Campo(QStringLiteral("DATICATASTALIMULTIPLI")).asString());
    QTableWidget *g = cxGridDATICATASTALI;
    g->setRowCount(int(dati.size()));
    for (int r = 0; r < int(dati.size()); ++r) {
        const DatoCatastale &d = dati[size_t(r)];
        const QString colonne[] = {d.comune, d.sezione, d.foglio, d.particella, DescriviSubalterni(d)};
        for (int c = 0; c < 5; ++c)
            g->setItem(r, c, new QTableWidgetItem(colonne[c]));
    }
    g->setVerticalScrollBarPolicy(dati.size() >= 4 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TStampaAttestato2015Form::ModificaImpiantiMultipli()
{
    const auto campo = [&](const char *nome) { return contesto.Campo(QLatin1String(nome)).asString(); };
    const QString griglia = CodificaGrigliaImpianti(DecodificaGrigliaImpianti(ComponiGrigliaImpianti(
        campo("TIPOLOGIARINNOVABILI"), campo("FRANNO"), campo("FRPOTENZANOMINALE"), campo("FRMCATASTOIMPIANTI"))));
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    if (griglia.isEmpty()) {
        contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).setString(QString());
    } else {
        QStringList tipi, anni, potenze, codici;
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
        QString senzaUnita = griglia;
        senzaUnita.remove(QStringLiteral("m²")).remove(QStringLiteral("kW"));
        contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).setString(senzaUnita);
    }
    q.post();
}

void TStampaAttestato2015Form::MostraImpiantiMultipli()
{
    // every row reads kind, year, power and code
    QStringList righe;
    for (const ImpiantoRinnovabile &i : DecodificaGrigliaImpianti(contesto.Campo(QStringLiteral("FRDATIIMPIANTOMULTIPLO")).asString()))
        righe << i.tipo + QStringLiteral(", anno ") + i.anno + QStringLiteral(", potenza ") + i.potenza
                     + QStringLiteral(", codice catasto ") + i.codice;
    MemoIMPIANTIMULTIPLI->setPlainText(righe.join(QLatin1Char('\n')));
}

void TStampaAttestato2015Form::ModificaTesto(const QString &campo, const QString &titolo)
{
    QString testo = contesto.Campo(campo).asString();
    const bool confermato = Editor() ? Editor()(this, titolo, testo) : [&] {
        bool ok = false;
        const QString nuovo = QInputDialog::getMultiLineText(this, titolo, QString(), testo, &ok);
        if (ok)
            testo = nuovo;
        return ok;
    }();
    if (!confermato)
        return;
    db::Table &q = contesto.DBISAMTableQUALIFICAZIONE;
    q.edit();
    contesto.Campo(campo).setString(testo);
    q.post();
}

// --- the opener ---

void ApriStampaAttestato2015(Pratica &pratica, int tipoStampa, bool composizione, qint64 zona, const QString &fileName,
                             QWidget *parent, FinestraBilancio *bilancio)
{
    if (tipoStampa == kStampaAnnuncio || tipoStampa == kStampaXMLEmilia) {
        ContestoCertificato c(pratica, tipoStampa, composizione, zona, fileName);
        c.Bilancio = bilancio;
        ui::Hourglass clessidra;
        if (tipoStampa == kStampaAnnuncio) {
            StampaSenzaFinestra(c);
        } else {
            c.ApriTabelle();
            EsportaXMLEmiliaRomagna(c);
        }
        return;
    }
    TStampaAttestato2015Form finestra(pratica, tipoStampa, composizione, zona, fileName, parent);
    finestra.contesto.Bilancio = bilancio;
    finestra.exec();
}
