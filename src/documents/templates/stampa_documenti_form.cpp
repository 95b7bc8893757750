// The composition sequence: template, variables, tables, formatting, save and open.

#include "documents/templates/stampa_documenti_form.h"

#include "documents/templates/controllo_tx.h"
#include "documents/templates/cursore_attesa.h"
#include "documents/templates/testo_letterale.h"

#include "common/messages.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "project/document/visualizza_stampa.h"
#include "platform/richtext/document.h"
#include "project/document/nomi_uscita.h"
#include "project/document/pratica.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Runs one composition from template to saved document. ComponiDocumento builds the state object
// and the variables table, then ComponiSalvaDocumento loads the template, fills and replaces the
// variables, expands the tables, applies the formatting tags, saves and opens the result. The
// passes share the object's document and its VARIABILI table, so their order counts. A database
// error or standard exception in the passes ends in a message and an empty file name, and the
// object's destructor drops the table on either way out.
const QString kVariabili = QStringLiteral("VARIABILI");

// Takes off a dot and a three-letter extension: "Relazione.vel" gives "Relazione". The lower bound
// matters because QString::left returns the whole string for a negative length; a name of four
// characters or fewer gives an empty one.
QString SenzaUltimiQuattro(const QString &nome) { return nome.left(std::max<qsizetype>(0, nome.size() - 4)); }

} // namespace

// Only a reference to the document is kept, so it must outlive this object. The date and the
// opener are defaults that ComponiDocumento may replace before the passes run.
TStampaDocumentiForm::TStampaDocumentiForm(Pratica &pratica, richtext::Document &documento)
    : fPraticaForm(&pratica), TX(documento), dOggi(QDate::currentDate()), apri(ApriDocumentoCompostoPredefinito)
{
}

TStampaDocumentiForm::~TStampaDocumentiForm()
{
    ChiudiTabelleCampi();
    try {
        EliminaTabellaVariabili(*this);
    } catch (...) {  // a destructor never throws; MEMORY goes with the program at worst
    }
}

db::Table &TStampaDocumentiForm::TabellaCampi(const QString &chiave, const std::function<void(db::Table &)> &apertura)
{
    // The lookup leaves an empty slot for a new key, filled only once `apertura` has returned: if
    // it throws, the next request for that key tries again. For a key already open `apertura` is
    // not called.
    std::unique_ptr<db::Table> &t = tabelleCampi_[chiave];
    if (!t) {
        auto nuova = std::make_unique<db::Table>();
        apertura(*nuova);
        t = std::move(nuova);
    }
    // Each table has its own allocation, so the reference stays good while other keys are added,
    // until ChiudiTabelleCampi.
    return *t;
}

void TStampaDocumentiForm::ChiudiTabelleCampi()
{
    tabelleCampi_.clear();
}

void CreaTabellaVariabili(TStampaDocumentiForm &f)
{
    const db::DatabasePtr memoria = db::Database::memory();
    // The name is fixed, so a table left by an earlier composition would stand in the way of the
    // new one. For the same reason two compositions cannot overlap: the second would drop the rows
    // of the first.
    memoria->dropTableIfExists(kVariabili);
    memoria->createTable(kVariabili, {db::fString(QStringLiteral("NOME"), 50),
                                      db::fField(QStringLiteral("TESTO"), db::FieldType::Memo),
                                      db::fField(QStringLiteral("PARTIDATI"), db::FieldType::Memo)});
    f.DBISAMTableVARIABILI.setDatabase(memoria);
    f.DBISAMTableVARIABILI.setTableName(kVariabili);
    f.DBISAMTableVARIABILI.open();
}

void EliminaTabellaVariabili(TStampaDocumentiForm &f)
{
    f.DBISAMTableVARIABILI.close();
    db::Database::memory()->dropTableIfExists(kVariabili);
}

// Moves the table's current row, so it must not be called from inside a loop over VARIABILI. A row
// with an empty text still gives a value; only a missing row gives nullopt.
std::optional<TestoComposto> TestoVariabile(TStampaDocumentiForm &f, const QString &nome)
{
    db::Table &v = f.DBISAMTableVARIABILI;
    if (!v.locate(QStringLiteral("NOME"), nome))
        return std::nullopt;
    return TestoComposto::DaTesto(v.field(QStringLiteral("TESTO")).asString(),
                                  v.field(QStringLiteral("PARTIDATI")).asString());
}

void SostituisciVariabili(TStampaDocumentiForm &f)
{
    db::Table &v = f.DBISAMTableVARIABILI;
    // The document is searched afresh for each row, so a placeholder that came in with an earlier
    // row's own text can still be replaced by a later row, not by one already passed.
    for (v.first(); !v.eof(); v.next()) {
        const QString segnaposto = QLatin1Char('$') + v.field(QStringLiteral("NOME")).asString() + QLatin1Char('$');
        const QList<int> posizioni = TrovaSegnaposti(f.TX, segnaposto);
        if (posizioni.isEmpty())
            continue;
        const TestoComposto testo = TestoComposto::DaTesto(v.field(QStringLiteral("TESTO")).asString(),
                                                           v.field(QStringLiteral("PARTIDATI")).asString());
        // From the last one back, so that the places found stay where they are.
        for (auto it = posizioni.crbegin(); it != posizioni.crend(); ++it)
            ScriviTestoComposto(f.TX, *it, int(segnaposto.size()), testo, FormatoPosizione(f.TX, *it));
    }
    f.TX.setSelStart(0);
}

// With the project file "Casa.abc" and the template "Relazione.vel" the name is "Casa -
// Relazione".
QString BaseNomeDocumentoComposto(const Pratica &pratica, const QString &modello)
{
    const QFileInfo documento(pratica.cNomeFileQuovara);
    const QString nomeDocumento = pratica.cNomeFileQuovara.isEmpty() || !documento.isFile()
                                      ? QStringLiteral("Temp")
                                      : SenzaUltimiQuattro(documento.fileName());
    return QDir(os::programSettings().StampePath)
        .filePath(nomeDocumento + QStringLiteral(" - ") + SenzaUltimiQuattro(QFileInfo(modello).fileName()));
}

// FormatoSalvataggio later reads the format back from this extension, so the two must agree:
// "HTML" is recognised there by its last three letters.
QString EstensioneDocumentoComposto(int tipoWP)
{
    switch (tipoWP) {
    case 0: return QStringLiteral("DOC");
    case 1: return QStringLiteral("VEL");
    case 2: return QStringLiteral("RTF");
    case 3: return QStringLiteral("HTML");
    default: return QString();
    }
}

void ApriDocumentoCompostoPredefinito(const QString &file, int tipoWP)
{
    // The path goes to the editor as an argument, in quotes because composed names contain spaces.
    // A type outside 0 to 3 opens nothing.
    if (tipoWP == 1)
        AvviaEditorPennalo(os::programSettings().EditorBinPath, QLatin1Char('"') + file + QLatin1Char('"'), QString(),
                           QString());
    else if (tipoWP == 0 || tipoWP == 2 || tipoWP == 3)
        VisualizzaStampa(file);
}

QString ComponiSalvaDocumento(TStampaDocumentiForm &f)
{
    CursoreAttesa attesa;
    PreparaControlliTX(f.TX, true);
    // A template that cannot be read ends the composition: its message is shown, nothing saved.
    if (!CaricaDocumentoTX(f.cTestoBase, FormatoVel, false, {}, f.TX, false, f.recordPagina))
        return {};
    CompilaVariabiliPratica(f);
    SostituisciVariabili(f);
    ComponiTabelleDocumento(f);
    ApplicaFormattazioniTesto(f);

    const int tipoWP = os::programSettings().TipoWP;
    const QString file =
        NomeDocumentoUnivoco(BaseNomeDocumentoComposto(*f.fPraticaForm, f.cTestoBase), EstensioneDocumentoComposto(tipoWP),
                             true, false);
    if (!SalvaDocumentoTX(file, 0, {}, f.TX, false, f.recordPagina))
        return {};
    if (f.apri)
        f.apri(file, tipoWP);
    return file;
}

QString ComponiDocumento(Pratica &pratica, const QString &modello, db::Table *tabellaPropria,
                         const OpzioniComposizione &opzioni)
{
    // Declared before the form, which refers to it, so that it is destroyed after it.
    std::unique_ptr<richtext::Document> proprio;
    if (!opzioni.TX)
        proprio = std::make_unique<richtext::Document>();
    richtext::Document &TX = opzioni.TX ? *opzioni.TX : *proprio;
    try {
        // Lives inside the try block: when a pass throws, its destructor has already dropped
        // VARIABILI by the time the message is shown.
        TStampaDocumentiForm f(pratica, TX);
        f.cTestoBase = modello;
        CreaTabellaVariabili(f);
        f.DBISAMTableQUALIFICAZIONEtmp = tabellaPropria;
        if (opzioni.apri)
            f.apri = opzioni.apri;
        if (opzioni.oggi.isValid())
            f.dOggi = opzioni.oggi;
        return ComponiSalvaDocumento(f);
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromStdString(e.what()));
    }
    return {};
}
