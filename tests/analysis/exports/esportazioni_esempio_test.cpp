// The exports of the sample house, calculated as the calculation command does: the UNI 10200
// file against its schema and the project left as it was, the command with its save dialog, the
// diagnosis variant, the workbooks, and the batch tool twice over.

#include "analysis/exports/export_uni10200.h"
#include "analysis/exports/export_xls.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "common/months.h"
#include "common/recorded_messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/xml/document.h"
#include "support/convalida_xml.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/lettura_xlsx.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Read while the program's static objects are initialised, before any test runs, so the variable
// has to be in the environment when the process starts; setting it from inside a test would come
// too late.
const QString kSchema = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/analysis/uni10200.xsd");

// A file that cannot be opened gives the same empty array as a file with nothing in it, so a
// caller has to rule out emptiness before comparing two results, or two missing files would pass
// as equal.
QByteArray Contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every row of every table of the work folder, field by field.
QStringList RigheProgetto(const QString &cartella)
{
    // The result is compared with == between two moments, so the order of tables and rows counts
    // as well as their content. The folder is opened through table objects of its own, which
    // leaves the cursors of the project's tables where they were.
    QStringList righe;
    const db::DatabasePtr d = db::Database::openFolder(cartella);
    for (const QString &nome : d->tables()) {
        db::Table t(d, nome);
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            QStringList valori;
            for (const db::FieldDef &f : t.fieldDefs())
                valori << t.field(f.name).asString();
            // The table's name goes in front, as in "DATI: a|b|c", so that a difference shows
            // where it lies and a caller can pick one table's rows with a pattern such as "^DATI:
            // ".
            righe << nome + QStringLiteral(": ") + valori.join(u'|');
        }
    }
    return righe;
}

// Takes every row out of the table, to put them back with their keys afterwards.
std::vector<QVariantList> TogliRighe(db::Table &t)
{
    // The loop header has no step: removing a row is expected to leave the cursor on the following
    // one, or at the end. A next() here would skip every second row.
    std::vector<QVariantList> righe;
    for (t.first(); !t.eof();) {
        QVariantList riga;
        // The raw value is kept rather than its text, so that types and nulls come back as they
        // were. The values follow the order of the field definitions, which is what RimettiRighe
        // relies on.
        for (const db::FieldDef &f : t.fieldDefs())
            riga << t.field(f.name).value();
        righe.push_back(riga);
        t.remove();
    }
    return righe;
}

// The values are matched to the fields by position alone, so the rows must come from TogliRighe on
// a table with the same fields in the same order.
void RimettiRighe(db::Table &t, const std::vector<QVariantList> &righe)
{
    for (const QVariantList &riga : righe)
        t.appendRecord(riga);
}

// Each monthly group of the element and its children: the months add up to the year.
void MesiSommanoAllAnno(const xml::Element &e)
{
    // An element with children is a container and is entered; a leaf is taken as a possible yearly
    // figure. The months are looked for among its siblings, under the same name with the month's
    // abbreviation added: qhndinv would go with qhndinvGEN.
    for (const xml::Element &c : e.children()) {
        if (!c.children().isEmpty()) {
            MesiSommanoAllAnno(c);
            continue;
        }
        const QString nome = c.name();
        // A leaf without a January sibling has no monthly group. This also passes over the monthly
        // leaves themselves, since a name already ending in GEN has no GENGEN beside it. The two
        // names excluded by hand are ratios, whose months do not add up.
        const xml::Element gennaio = e.child(nome + QStringLiteral("GEN"));
        if (gennaio.isNull() || nome == QLatin1String("etagn") || nome == QLatin1String("cop"))
            continue;
        // The tolerance allows 0.01 of rounding for each of the twelve months, plus a millionth of
        // the sum for large figures: for a sum of 5,000 that is 0.12 + 0.005 = 0.125.
        double somma = 0;
        for (const char *m : MesiAbbreviati)
            somma += e.child(nome + QLatin1String(m)).text().toDouble();
        EXPECT_NEAR(somma, c.text().toDouble(), 0.01 * 12 + 1e-6 * std::abs(somma)) << c.path().toStdString();
    }
}

// Calculates the sample project once and shares it, with its folder, among the tests of the suite.
// Whatever a test changes in it, such as the document's name or the generator rows, is seen by the
// tests that follow, so it has to be put back. The diagnosis test replaces the results themselves
// and therefore has to stay last.
class EsportazioniEsempio : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        documento_ = DocumentoEsempio(QStringLiteral("PraticaEsportaEsempio"));
        Pratica &p = *documento_->pratica;
        // The export command derives the name it proposes from this path, so the sample's own name
        // is set here: Esempio.QVN leads to the Esempio.XML expected further on.
        p.cNomeFileQuovara = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
        // The tests read the tables this calculation leaves behind. None of them repeats the
        // ordinary calculation, so its failure is reported here rather than as odd figures later.
        ASSERT_TRUE(CalcolaVerificaEsempio(p));
    }
    // Frees the project when the suite ends instead of leaving it to the destruction of static
    // objects at exit, when what it depends on may already be gone.
    static void TearDownTestSuite() { documento_.reset(); }
    Pratica &pratica() { return *documento_->pratica; }
    // Paths fall inside the document's own folder, which the tests share: two tests using the same
    // file name would meet each other's output.
    QString File(const QString &nome) const { return documento_->dir.filePath(nome); }
    static inline std::unique_ptr<DocumentoProva> documento_;
};

TEST_F(EsportazioniEsempio, TheUni10200FileMatchesItsSchemaAndLeavesTheProjectAsItWas)
{
    Pratica &p = pratica();
    // Taken before the export and compared after it, this shows whether writing the file changed,
    // added or reordered a row of the project.
    const QStringList prima = RigheProgetto(p.cArchivioPath);
    // Guards the comparison below: two empty snapshots would be equal too, so the project's single
    // DATI row has to be there first.
    ASSERT_TRUE(prima.filter(QRegularExpression(QStringLiteral("^DATI: "))).size() == 1);
    const QString file = File(QStringLiteral("Esempio.XML"));
    RecordedMessages messaggi;
    QString motivi;
    // The false asks for the ordinary results; the diagnosis test passes true. The reasons for a
    // refusal come back in motivi, which is why the assertion prints it.
    ASSERT_TRUE(ScriviXMLUNI10200(p, false, motivi, file)) << motivi.toStdString();
    // The whole list is compared, so a second message, such as a warning, would fail the test as
    // much as a wrong text.
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Esportazione completata, il file ") + file
                                            + QStringLiteral(" è stato creato.")});
    EXPECT_EQ(RigheProgetto(p.cArchivioPath), prima);
    EXPECT_TRUE(convalida::BenFormato(file).valido);
    // Being well formed and following the schema are checked apart, so that a failure tells broken
    // XML from a wrong or misplaced element.
    const convalida::Esito schema = convalida::ConformeSchema(file, kSchema);
    EXPECT_TRUE(schema.valido) << schema.messaggi.toStdString();

    const xml::Document d = xml::Document::load(file);
    const QList<xml::Element> zone = d.root().child(QStringLiteral("edificio")).children();
    ASSERT_EQ(zone.size(), 1);
    // the house's heating need (README: 5,034 kWh) and hot water through its emission efficiency
    const xml::Element ui = zone.front();
    // The margin of 60 kWh accepts 4,974 to 5,094: enough for small differences in the
    // calculation, too little for a missing loss or gain of any weight.
    EXPECT_NEAR(ui.child(QStringLiteral("qhndinv")).text().toDouble(), 5034, 60);
    // The element must exist before it is compared, because the text of an absent one would be
    // read as 0 and the comparison below would then hold for nearly any figure.
    ASSERT_FALSE(ui.child(QStringLiteral("qwnd")).isNull());
    // Dividing a need by an efficiency of at most 1 can raise it or leave it alone, so the second
    // figure may equal the first but not fall below it.
    EXPECT_GE(ui.child(QStringLiteral("qwdout")).text().toDouble(), ui.child(QStringLiteral("qwnd")).text().toDouble());
    const QList<xml::Element> generatori =
        d.root().child(QStringLiteral("impianto")).child(QStringLiteral("generatori")).children();
    ASSERT_EQ(generatori.size(), 1);
    // The efficiency is written here as a fraction, whereas the workbooks show percentages. The
    // bounds would catch a value of 98 in place of 0.98, and they leave room above 1, which
    // condensing boilers can pass when the lower heating value is the base.
    const double eta = generatori.front().child(QStringLiteral("etagn")).text().toDouble();
    EXPECT_GT(eta, 0.85);  // a condensing boiler
    EXPECT_LT(eta, 1.10);
    const xml::Element metano = d.root().child(QStringLiteral("vettori")).child(QStringLiteral("dativettore"));
    EXPECT_EQ(metano.child(QStringLiteral("id")).text(), "1");
    EXPECT_GT(metano.child(QStringLiteral("rscconsumo")).text().toDouble(), 0);
    // Run on the root, so the check reaches the monthly groups of the zone, the plant and the
    // energy carriers without naming them.
    MesiSommanoAllAnno(d.root());
}

TEST_F(EsportazioniEsempio, TheCommandProposesTheDocumentsNameAndTellsWhyItRefuses)
{
    Pratica &p = pratica();
    QStringList proposti;
    QString scelto;
    // The save dialog is replaced by a function that records the proposal and answers with scelto,
    // which starts empty and so stands for a cancelled dialog. The function holds references to
    // local variables, so the previous one has to be put back before the test ends.
    const SceltaFileUNI10200 precedente =
        ImpostaSceltaFileUNI10200([&](QWidget *, const QString &cartella, const QString &proposto) {
            // Folder and name are joined into one path, so a single comparison can check both.
            proposti << QDir(cartella).filePath(proposto);
            return scelto;
        });
    RecordedMessages messaggi;
    // cancelled: nothing written, nothing said
    EXPECT_FALSE(EseguiExportUNI10200(p, nullptr, false));
    EXPECT_TRUE(messaggi.messages().empty());
    EXPECT_EQ(QFileInfo(proposti.value(0)).fileName(), "Esempio.XML");
    EXPECT_EQ(QFileInfo(proposti.value(0)).path(), QDir(os::programSettings().StampePath).path());
    // the document's name less its extension and its points; nothing for a new document
    const QString documento = p.cNomeFileQuovara;
    // In the first case Villa.Rossi.QVN loses its extension, then the point left in Villa.Rossi,
    // and becomes VillaRossi.XML. In the second the folder is still proposed, with an empty name.
    for (const auto &[nome, proposto] : {std::pair{"/pratiche/Villa.Rossi.QVN", "VillaRossi.XML"},
                                         std::pair{"/tmp/0/Nuovo documento 1.QVN", ""}}) {
        p.cNomeFileQuovara = QLatin1String(nome);
        // The checks read the first entry, which would otherwise still be the proposal of an
        // earlier call.
        proposti.clear();
        EseguiExportUNI10200(p, nullptr, false);
        EXPECT_EQ(proposti.value(0), QDir(os::programSettings().StampePath).filePath(QLatin1String(proposto)));
    }
    // The document is shared by the suite, so its own name comes back before anything else uses
    // it.
    p.cNomeFileQuovara = documento;
    // A name in scelto turns the dialog's answer from cancelled to accepted. The function reads
    // the variable at the time of the call, so it need not be installed again.
    scelto = File(QStringLiteral("scelto.XML"));
    EXPECT_TRUE(EseguiExportUNI10200(p, nullptr, false));
    EXPECT_TRUE(QFileInfo::exists(scelto));
    // Drops the message of the successful export, so that the list compared below holds the
    // refusal alone.
    messaggi.clear();

    // a project without generators is refused with its reason
    const QString altro = File(QStringLiteral("rifiutato.XML"));
    scelto = altro;
    db::Table generatori(db::Database::openFolder(p.cArchivioPath), QStringLiteral("GENERATORE"));
    generatori.open();
    // The rows leave the project for the length of one call and return before the outcome is
    // examined, since the later tests need the generator. The checks that follow are EXPECTs, so a
    // failed one does not keep the dialog function from being restored.
    const std::vector<QVariantList> tolti = TogliRighe(generatori);
    EXPECT_FALSE(EseguiExportUNI10200(p, nullptr, false));
    RimettiRighe(generatori, tolti);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Attenzione non è stato possibile creare il file di "
                                                           "esportazione in quanto:- Non è stata inserito nessun "
                                                           "generatore.")});
    // The refusal has to come before the file is created: an empty or partial file under the
    // chosen name would count as a failure.
    EXPECT_FALSE(QFileInfo::exists(altro));
    ImpostaSceltaFileUNI10200(precedente);
}

TEST_F(EsportazioniEsempio, TheWorkbooksOfTheSample)
{
    Pratica &p = pratica();
    FinestraBilancioSenzaVideo finestra;
    // The workbooks read result tables and calculate nothing themselves, so the summaries for the
    // whole building, key -1, and the building's view have to be filled first.
    RiepilogaIndiciPrestazioneEnergetica(p, finestra, -1);
    VistaRisultatiEdificio(p);
    const QString file = File(QStringLiteral("esempio.xlsx"));
    for (int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        // Type 1 is the energy balance, 2 the checks with the monthly results, 3 the same for the
        // reference building. The last argument, 2, leaves lighting out, hence three sheets for
        // types 2 and 3: checks, heating and cooling. The same file is overwritten at each turn.
        TExportXLSForm(p, tipo, 2).CompilaExportXLS(file);
        const lettura_xlsx::Cartella c = lettura_xlsx::Leggi(file);
        ASSERT_TRUE(c.letta) << c.messaggi.toStdString();
        ASSERT_EQ(c.fogli.size(), tipo == 1 ? 4 : 3);
        // every sheet has rows of data below its headers
        for (const lettura_xlsx::Foglio &f : c.fogli)
            EXPECT_TRUE(f.celle.contains(QStringLiteral("B3"))) << f.nome.toStdString();
        if (tipo == 1)
            EXPECT_EQ(c.fogli[2].cella(QStringLiteral("A3")).valore.toString(), "Metano");
        else  // the house's heating season in zone D: 1 November to 15 April
            EXPECT_EQ(c.fogli[1].cella(QStringLiteral("D2")).valore.toString(), "NOV");
    }
}

// The outcome of one run of the batch tool. The code stays -1 unless the process ended by itself,
// so a crash cannot be mistaken for one of the tool's own exit codes.
struct Esecuzione {
    int codice = -1;
    QString uscita;
};

Esecuzione Strumento(const QStringList &argomenti)
{
    QProcess p;
    // Joins standard error to standard output, so the tests find a message whichever of the two
    // the tool writes it to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(qEnvironmentVariable("QV_STRUMENTO_ESPORTA"), argomenti);
    // Two minutes is the limit for a whole calculation with its export. Running over it is
    // recorded as a failure here, while the caller goes on with what was returned.
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

TEST_F(EsportazioniEsempio, TheBatchToolWritesTheSameBytesTwiceAndRefusesAsTheWindow)
{
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    const QString archivi = documento_->dir.filePath(QStringLiteral("archivi"));
    for (const char *uscita : {"uni10200", "xls2"}) {
        SCOPED_TRACE(uscita);
        QByteArray prima;
        // The two runs write to different files, strumento0 and strumento1, so the second cannot
        // pass by finding the first one's output. Equal bytes mean that nothing depending on the
        // moment or the run, such as a time stamp or a random identifier, gets into the file.
        for (int volta = 0; volta < 2; ++volta) {
            const QString file = File(QStringLiteral("strumento%1.%2").arg(volta).arg(QLatin1String(uscita)));
            const Esecuzione e = Strumento({esempio, QLatin1String(uscita), file, archivi});
            ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
            const QByteArray bytes = Contenuto(file);
            // Without this, two empty or unreadable files would compare as equal.
            ASSERT_FALSE(bytes.isEmpty());
            if (volta == 0)
                prima = bytes;
            else
                EXPECT_EQ(bytes, prima);
        }
    }
    // Uses the file left by the first turn of the loop above, whose extension is the name of the
    // output asked for. The tool's file has to meet the same schema as the one written from within
    // the program.
    const QString file = File(QStringLiteral("strumento0.uni10200"));
    EXPECT_TRUE(convalida::ConformeSchema(file, kSchema).valido);

    // An unknown output ends with code 2 and a message listing the accepted ones, unlike the code
    // 4 given further down for a project that cannot be calculated.
    Esecuzione e = Strumento({esempio, QStringLiteral("xls9"), File(QStringLiteral("x")), archivi});
    EXPECT_EQ(e.codice, 2);
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("xls1, xls2, xls3 o uni10200"))) << e.uscita.toStdString();
    // a copy whose boiler keeps a tabulated generation efficiency never worked out (still 100 %):
    // a blocking error of the calculation, and the export is refused
    const QString bloccante = File(QStringLiteral("Bloccante.QVN"));
    // The change goes into a copy saved under another name, so the sample that the other runs read
    // stays intact.
    ASSERT_TRUE(SalvaCopiaModificata(esempio, qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"),
                                     bloccante, CaldaiaEsempioAlCento));
    const QString rifiutato = File(QStringLiteral("rifiutato.uni10200"));
    e = Strumento({bloccante, QStringLiteral("uni10200"), rifiutato, archivi});
    EXPECT_EQ(e.codice, 4);  // as every tool over blocking errors
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("errori bloccanti"))) << e.uscita.toStdString();
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("[03]"))) << e.uscita.toStdString();
    // The exit code alone would not show whether something had been written before the refusal.
    EXPECT_FALSE(QFileInfo::exists(rifiutato));
}

// The rows of a sheet below its headers by the symbol in column A: their row numbers.
QMap<QString, int> RighePerSimbolo(const lettura_xlsx::Foglio &f)
{
    // Row 1 holds the title and row 2 the headers, so data starts at 3 and ends at the first row
    // without a cell in column B. A symbol found twice keeps its last row.
    QMap<QString, int> righe;
    for (int r = 3; f.celle.contains(QStringLiteral("B%1").arg(r)); ++r)
        righe.insert(f.cella(QStringLiteral("A%1").arg(r)).valore.toString(), r);
    return righe;
}

// Counts from zero, so 0 is A and 3 is D, where the months begin. It holds for single letters, up
// to 25 for Z; a full year needs no more than column P for its total.
QString Colonna(int c) { return QString(QChar(u'A' + c)); }

TEST_F(EsportazioniEsempio, TheBatchToolsWorkbooksHaveTheirTotalsTheirUnitsAndTheModeOfTheOtherOutputs)
{
    const QString esempio = qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN");
    const QString archivi = documento_->dir.filePath(QStringLiteral("archivi"));
    const QString xml = File(QStringLiteral("modo.xml"));
    ASSERT_EQ(Strumento({esempio, QStringLiteral("uni10200"), xml, archivi}).codice, 0);
    // The XML file's permissions serve as the reference for the workbooks, so the test does not
    // depend on the default mask of the user running it.
    const QFileDevice::Permissions modo = QFileInfo(xml).permissions();
    QMap<QString, lettura_xlsx::Cartella> cartelle;
    for (const char *uscita : {"xls1", "xls2"}) {
        const QString file = File(QStringLiteral("modo_%1.xlsx").arg(QLatin1String(uscita)));
        const Esecuzione e = Strumento({esempio, QLatin1String(uscita), file, archivi});
        ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
        EXPECT_EQ(QFileInfo(file).permissions(), modo) << uscita;
        cartelle.insert(QLatin1String(uscita), lettura_xlsx::Leggi(file));
        ASSERT_TRUE(cartelle[QLatin1String(uscita)].letta) << cartelle[QLatin1String(uscita)].messaggi.toStdString();
    }

    // the heating months: each efficiency's total is the ratio of the season's energies
    const lettura_xlsx::Cartella &verifiche = cartelle[QStringLiteral("xls2")];
    ASSERT_GE(verifiche.fogli.size(), 2);
    const lettura_xlsx::Foglio &h = verifiche.fogli[1];
    const QMap<QString, int> righe = RighePerSimbolo(h);
    int mesi = 0;
    while (h.cella(Colonna(3 + mesi) + QStringLiteral("2")).valore.toString() != QLatin1String("Totale"))
        ASSERT_LT(++mesi, 13);
    EXPECT_EQ(mesi, 6);  // November to April
    const QString totale = Colonna(3 + mesi);
    // Adds up a row's months from the cells themselves, giving the checks a figure independent of
    // the total column. A missing symbol is reported here; it would otherwise look up row 0 and
    // silently sum to 0.
    const auto somma = [&](const char *simbolo) {
        EXPECT_TRUE(righe.contains(QLatin1String(simbolo))) << simbolo;
        const int r = righe.value(QLatin1String(simbolo));
        double s = 0;
        for (int k = 0; k < mesi; ++k)
            s += h.cella(Colonna(3 + k) + QString::number(r)).valore.toDouble();
        return s;
    };
    const auto totaleDi = [&](const char *simbolo) {
        return h.cella(totale + QString::number(righe.value(QLatin1String(simbolo))));
    };
    // Energies are added over the season first and divided afterwards, because a mean of monthly
    // percentages would give a mild month the same weight as a cold one. With a need of 90,
    // emission losses of 10 and regulation losses of 25, emission gives 90/100 = 90 % and
    // regulation 100/125 = 80 %.
    const double netto = somma("Q'H"), emissione = somma("QH,l,e"), regolazione = somma("QH,l,rg");
    const double distribuita = somma("QH,d,out"), distribuzione = somma("QH,l,d");
    const struct {
        const char *simbolo;
        double atteso;
    } rendimenti[] = {
        {"etaE", netto / (netto + emissione) * 100},
        {"etaRg", (netto + emissione) / (netto + emissione + regolazione) * 100},
        {"etaD", distribuita / (distribuita + distribuzione) * 100},
        {"etaGn", somma("QH,gn,out") / somma("QH,gn,in") * 100},
    };
    for (const auto &r : rendimenti) {
        const lettura_xlsx::Cella c = totaleDi(r.simbolo);
        // Type "n" means the total is stored as a number rather than as text that looks like one.
        // The lower bound of 50 also tells a percentage from a fraction such as 0.9.
        EXPECT_EQ(c.tipo, "n") << r.simbolo;
        EXPECT_GT(c.valore.toDouble(), 50) << r.simbolo;
        EXPECT_NEAR(c.valore.toDouble(), r.atteso, 0.01) << r.simbolo;
        EXPECT_FALSE(c.nota.isEmpty()) << r.simbolo;
    }
    // the energies add up their months; hot water is the year's, beyond the season shown, and
    // says so; the daily volume has no total, and says why
    for (const char *energia : {"QH,nd,inv", "QH,gn,in", "Ep,H,nren"}) {
        // The total is rounded once and the months one by one, so the allowance grows with their
        // count: 0.06 for six months.
        EXPECT_NEAR(totaleDi(energia).valore.toDouble(), somma(energia), 0.01 * mesi) << energia;
        EXPECT_TRUE(totaleDi(energia).nota.isEmpty()) << energia;
    }
    EXPECT_NEAR(totaleDi("QW,nd").valore.toDouble(), 1431.05, 0.01);
    // Hot water is needed outside the heating season too, so the yearly figure must exceed the sum
    // of the months shown by more than rounding could explain.
    EXPECT_GT(totaleDi("QW,nd").valore.toDouble(), somma("QW,nd") + 1);
    EXPECT_TRUE(totaleDi("QW,nd").nota.startsWith(QStringLiteral("Totale dell'anno"))) << totaleDi("QW,nd").nota.toStdString();
    EXPECT_TRUE(totaleDi("Vw").valore.isNull());
    EXPECT_TRUE(totaleDi("Vw").nota.contains(QStringLiteral("l/gg"))) << totaleDi("Vw").nota.toStdString();
    // every row of every monthly sheet has its unit
    for (int f = 1; f < verifiche.fogli.size(); ++f)
        for (int r : RighePerSimbolo(verifiche.fogli[f]))
            EXPECT_FALSE(verifiche.fogli[f].cella(QStringLiteral("C%1").arg(r)).valore.toString().isEmpty())
                << verifiche.fogli[f].nome.toStdString() << " " << r;

    // the checks: every figure with its unit; the renewable share of hot water is the
    // calculation's (no renewable primary energy for hot water: 0 %)
    const lettura_xlsx::Foglio &v = verifiche.fogli[0];
    // Set when the row is met. Without it the loop would pass in silence if the description
    // changed and the row were no longer found.
    bool quotaAcs = false;
    for (int r = 3; v.celle.contains(QStringLiteral("B%1").arg(r)); ++r) {
        const QString riga = QString::number(r);
        // Column D holds the calculated value and E the limit. A row with neither is a heading or
        // a check without figures, and needs no unit.
        const bool numeri = !v.cella(QStringLiteral("D") + riga).valore.isNull()
                            || !v.cella(QStringLiteral("E") + riga).valore.isNull();
        if (numeri)
            EXPECT_FALSE(v.cella(QStringLiteral("F") + riga).valore.toString().isEmpty()) << r;
        if (v.cella(QStringLiteral("B") + riga).valore.toString().contains(QStringLiteral("per ACS coperto da fonti rinnovabili"))) {
            quotaAcs = true;
            // Confirms the premise of the expected zero: the heating sheet has no row of renewable
            // primary energy for hot water.
            EXPECT_FALSE(righe.contains(QStringLiteral("Ep,W,ren")));
            // An empty cell would also be read as 0, so the type has to show that a zero was
            // really written.
            EXPECT_EQ(v.cella(QStringLiteral("D") + riga).tipo, "n");
            EXPECT_EQ(v.cella(QStringLiteral("D") + riga).valore.toDouble(), 0);
            EXPECT_EQ(v.cella(QStringLiteral("F") + riga).valore.toString(), "%");
        }
    }
    EXPECT_TRUE(quotaAcs);

    // the balance: the renewable share a percentage of the primary energy, the costs in euro
    const lettura_xlsx::Cartella &bilancio = cartelle[QStringLiteral("xls1")];
    ASSERT_EQ(bilancio.fogli.size(), 4);
    const lettura_xlsx::Foglio &ep = bilancio.fogli[0];
    for (int r = 3; ep.celle.contains(QStringLiteral("A%1").arg(r)); ++r) {
        const QString riga = QString::number(r);
        // The cell holds a fraction and its format turns it into a percentage: 74.89 / 7981.84 is
        // stored as about 0.0094 and shown as about 0.94 %. Storing 0.94 under the same format
        // would show 94 %.
        const lettura_xlsx::Cella quota = ep.cella(QStringLiteral("F") + riga);
        EXPECT_TRUE(quota.formato.contains(u'%')) << quota.formato.toStdString();
        const double totaleEp = ep.cella(QStringLiteral("E") + riga).valore.toDouble();
        // The total is a divisor on the next line, so a zero stops the test here.
        ASSERT_GT(totaleEp, 0);
        EXPECT_NEAR(quota.valore.toDouble(), ep.cella(QStringLiteral("C") + riga).valore.toDouble() / totaleEp, 1e-4);
    }
    EXPECT_NEAR(ep.cella(QStringLiteral("F3")).valore.toDouble(), 74.89 / 7981.84, 1e-4);
    const lettura_xlsx::Foglio &costi = bilancio.fogli[3];
    // The unit is taken from the fuel sheet and then looked for after the slash in the price's
    // format, so the two sheets have to agree on what the price refers to.
    const QString unitaMetano = bilancio.fogli[2].cella(QStringLiteral("B3")).valore.toString();
    EXPECT_EQ(costi.cella(QStringLiteral("A3")).valore.toString(), "Metano");
    EXPECT_TRUE(costi.cella(QStringLiteral("B3")).formato.contains(QStringLiteral("€")));
    EXPECT_TRUE(costi.cella(QStringLiteral("B3")).formato.contains(u'/' + unitaMetano)) << unitaMetano.toStdString();
    for (const char *c : {"C", "H"})
        EXPECT_TRUE(costi.cella(QLatin1String(c) + QStringLiteral("3")).formato.contains(QStringLiteral("€"))) << c;
}

// Last of the suite: the diagnosis calculation replaces the results of the ordinary one.
TEST_F(EsportazioniEsempio, TheDiagnosisVariantReadsTheDiagnosisSummaries)
{
    Pratica &p = pratica();
    const QString file = File(QStringLiteral("diagnosi.XML"));
    QString motivi;
    // the diagnosis view has not computed its summaries yet
    EXPECT_FALSE(ScriviXMLUNI10200(p, true, motivi, file));
    EXPECT_EQ(motivi, QStringLiteral("- Non sono disponibili i risultati del calcolo della diagnosi energetica"));

    // the diagnosis data as the view keeps them: the project's, with the seasons of the bills
    db::Table &dati = p.DBISAMTableDATI, &diagnosi = p.DBISAMTableDATI_DGN;
    dati.first();
    CopiaCampiRecord(dati, diagnosi, diagnosi.isEmpty());
    diagnosi.first();
    diagnosi.edit();
    // An empty time with a valid date gives midnight. The winter dates match the season of the
    // ordinary calculation, 1 November to 15 April, and the summer ones run from 1 June to 15
    // September.
    diagnosi.field(QStringLiteral("DDINI_RSC")).setDateTime(QDateTime(QDate(2023, 11, 1), QTime()));
    diagnosi.field(QStringLiteral("DDFIN_RSC")).setDateTime(QDateTime(QDate(2024, 4, 15), QTime()));
    diagnosi.field(QStringLiteral("DDINI_RFC")).setDateTime(QDateTime(QDate(2024, 6, 1), QTime()));
    diagnosi.field(QStringLiteral("DDFIN_RFC")).setDateTime(QDateTime(QDate(2024, 9, 15), QTime()));
    for (const char *servizio : {"SERVIZIO_RSC_DGN", "SERVIZIO_ACS_DGN"})
        diagnosi.field(QLatin1String(servizio)).setBool(true);
    // Posted before the calculation starts, so the dates and the services are in the table rather
    // than in a pending edit.
    diagnosi.post();
    FinestraSenzaVideo calcolo;
    ASSERT_TRUE(EseguiCalcoloPratica(p, calcolo, OpzioniCalcoloPratica{.diagnosi = true}));
    // the view's own summaries, as it fills them after its calculation
    const auto tabella = [&](const char *prefisso) {
        // The export is given the project but not these tables, so it has to find them in the
        // memory database by name. Prefix, component name and _TM must therefore be spelt exactly
        // this way.
        return std::make_unique<db::Table>(
            db::Database::memory(), QLatin1String(prefisso) + p.NomeComponente() + QStringLiteral("_TM"));
    };
    const auto ep = tabella("ENERGIAPRIMARIA_"), bilancio = tabella("BILANCIOENERGETICO_"),
               combustibili = tabella("RIEPILOGOCOMBUSTIBILI_"), indici = tabella("INDICIPRESTAZIONE_");
    FinestraBilancioSenzaVideo finestra;
    // This form receives its output tables from the caller, which keeps the diagnosis summaries
    // apart from the ordinary ones. The monthly results and the building's table are the project's
    // own, filled by the calculation just run.
    RiepilogaIndiciPrestazioneEnergetica(p, finestra, *ep, *bilancio, *combustibili, *indici,
                                         p.DBISAMTableVERIFICHEMENSILI, p.DBISAMTableVERIFICHEMENSILIRFC,
                                         p.DBISAMTableVERIFICHEMENSILIILL, p.DBISAMTableVERIFICHEMENSILITRA,
                                         p.DBISAMTableEDIFICIO, -1);
    ASSERT_FALSE(combustibili->isEmpty());
    // the ordinary summary says something else: the file must not take it
    db::Table &ordinario = p.DBISAMTableRIEPILOGOCOMBUSTIBILI;
    ordinario.first();
    ordinario.edit();
    // A price unlikely to occur in the diagnosis summary: had the file read the wrong table, the
    // check of the unit cost below would show it.
    ordinario.field(QStringLiteral("COSTOUNITARIO")).setDouble(99.999);
    ordinario.post();

    // Taken after the preparations, so the comparison covers the export alone and not the edits
    // made above.
    const QStringList prima = RigheProgetto(p.cArchivioPath);
    ASSERT_TRUE(ScriviXMLUNI10200(p, true, motivi, file)) << motivi.toStdString();
    EXPECT_EQ(RigheProgetto(p.cArchivioPath), prima);
    const convalida::Esito schema = convalida::ConformeSchema(file, kSchema);
    EXPECT_TRUE(schema.valido) << schema.messaggi.toStdString();
    const xml::Element vettore =
        xml::Document::load(file).root().child(QStringLiteral("vettori")).child(QStringLiteral("dativettore"));
    combustibili->first();
    EXPECT_EQ(vettore.child(QStringLiteral("descrizione")).text(), combustibili->field(QStringLiteral("COMBUSTIBILE")).asString());
    // The file gives the price to two decimals, so the table's value is rounded the same way
    // before the comparison: 0.954 would be expected as 0.95.
    EXPECT_DOUBLE_EQ(vettore.child(QStringLiteral("costounitario")).text().toDouble(),
                     std::round(combustibili->field(QStringLiteral("COSTOUNITARIO")).asDouble() * 100) / 100);
    EXPECT_DOUBLE_EQ(vettore.child(QStringLiteral("rscconsumo")).text().toDouble(),
                     combustibili->field(QStringLiteral("RSCCONSUMO")).asDouble());
    // The tables live in the shared memory database and outlast the objects that point to them, so
    // they are deleted by name. The name is copied first and the table closed before its deletion.
    for (const auto &t : {ep.get(), bilancio.get(), combustibili.get(), indici.get()}) {
        const QString nome = t->tableName();
        t->close();
        CancellaTabellaMemoria(nome);
    }
}

} // namespace
