// The energy balance report: its tables breaking across pages (table 4 keeps a row with two
// lines left, the others need three) and going on under the next frame without their header,
// empty cells for the zero amounts of table 4 only, the summary of the whole building back in
// place after the zone pages, and the batch tool on the sample as a reader of the PDF sees it.

#include "analysis/reports/stampa_bilancio_energetico.h"

#include "analysis/common/uscite_analisi.h"
#include "project/document/uscite_pratica.h"
#include "calc/verification/finestra_bilancio.h"
#include "calc/verification/riepilogo_prestazione.h"
#include "platform/db/database.h"
#include "platform/report/report.h"
#include "project/archives/archivi_condivisi.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"
#include "support/documento_prova.h"
#include "support/esempio_verificato.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Both titles serve twice: Righe recognises a table by them, and the paging test checks that
// neither stands again on a page where rows go on. The lookup is by whole text, so they must equal
// what the report draws, letter by letter.
const QString kTitolo4 = QStringLiteral("RIPARTIZIONE DEI COSTI TRA I SERVIZI");
const QString kTitolo3 = QStringLiteral("RIPARTIZIONE DEL FABBISOGNO DI COMBUSTIBILE TRA I SERVIZI");

class StampaBilancioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("analysis_tests"); }
};

// A project whose four summary tables hold the rows given: three services, a balance of two
// rows, and `vettori` energy carriers (the first with every amount 0).
class RiepilogoProva {
public:
    // Tables are opened before any row goes in, since Riga appends to an open table. The component
    // name is fixed, so two objects alive together would share the same tables in the memory
    // database; the tests keep one at a time.
    explicit RiepilogoProva(int vettori) : pratica(QStringLiteral("BilancioProva"))
    {
        using namespace schema;
        Apri(pratica.DBISAMTableENERGIAPRIMARIA, prefisso::ENERGIAPRIMARIA);
        Apri(pratica.DBISAMTableINDICIPRESTAZIONE, prefisso::INDICIPRESTAZIONE);
        Apri(pratica.DBISAMTableBILANCIOENERGETICO, prefisso::BILANCIOENERGETICO);
        Apri(pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI, prefisso::RIEPILOGOCOMBUSTIBILI);
        for (int i = 1; i <= 3; ++i) {
            // The total is the sum of the two shares: for i = 1, 10 + 1234.5 = 1244.5. QR stays 0
            // to show that table 1 writes its zeros.
            Riga(pratica.DBISAMTableENERGIAPRIMARIA, {{"ORDINE", i}, {"SERVIZIO", QStringLiteral("Servizio %1").arg(i)},
                                                      {"UM", "kWh"}, {"EPREN", 10.0 * i}, {"EPNREN", 1234.5 * i},
                                                      {"EPTOT", 1244.5 * i}, {"QR", 0}});
            Riga(pratica.DBISAMTableINDICIPRESTAZIONE, {{"ORDINE", i}, {"SERVIZIO", QStringLiteral("EP%1").arg(i)},
                                                        {"UM", "kWh/m²"}, {"EPIREN", 0.1}, {"EPINREN", 12.3}, {"EPITOT", 12.4}});
        }
        for (int i = 1; i <= 2; ++i)
            Riga(pratica.DBISAMTableBILANCIOENERGETICO, {{"ORDINE", i}, {"DESCRIZIONE", QStringLiteral("Voce %1").arg(i)},
                                                         {"UM", "kWh"}, {"RSC", 100.0}, {"TOTALE", 100.0}});
        for (int i = 0; i < vettori; ++i) {
            // Carrier 0 has only zeros. Carrier 1 consumes 1001 and costs 500.5, that is 1001 at
            // 0.5 a unit, so its rows read 1.001,00 in table 3 and € 500,50 in table 4.
            const double v = i == 0 ? 0 : 1000 + i;
            Riga(pratica.DBISAMTableRIEPILOGOCOMBUSTIBILI,
                 {{"ORDINE", i + 1}, {"COMBUSTIBILE", QStringLiteral("Vettore %1").arg(i, 2, 10, QLatin1Char('0'))},
                  {"UMCONSUMO", "Sm³"}, {"RSCCONSUMO", v}, {"TOTALECONSUMO", v}, {"RSCCOSTO", v / 2}, {"TOTALECOSTO", v / 2},
                  {"COSTOUNITARIO", i == 0 ? 0 : 0.5}});
        }
    }
    ~RiepilogoProva() { pratica.Rilascia(); }

    Pratica pratica;

private:
    // The paging test builds this project again for each number of carriers under the same name,
    // so a table left by the last round is dropped before a new one is created. Only then is the
    // table object bound to it and opened.
    void Apri(db::Table &t, const char *prefisso)
    {
        const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), pratica.NomeComponente());
        db::Database::memory()->dropTableIfExists(nome);
        schema::CreaTabellaRisultati(QLatin1String(prefisso), pratica.NomeComponente());
        t.setDatabase(db::Database::memory());
        t.setTableName(nome);
        t.open();
    }
    static void Riga(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
    {
        t.append();
        for (const auto &[campo, v] : valori)
            t.field(QLatin1String(campo)).setValue(v);
        t.post();
    }
};

// A row of a table as drawn: its page, baseline and the texts of its cells, left to right.
struct RigaStampata {
    int tabella = 0;  // 1 to 5, by the header last drawn
    int pagina = 0;
    double y = 0;
    std::vector<report::TextItem> celle;
};

// The rows whose first cell starts with `inizio`.
std::vector<RigaStampata> Righe(const std::vector<report::PageRecord> &pagine, const QString &inizio)
{
    // The numbers are labels for the tests, not the order of printing; the tests compare only 3
    // and 4. A title drawn with anything added to it would not be found here, and its rows would
    // count as the previous table's.
    const std::map<QString, int> titoli = {{QStringLiteral("RIPARTIZIONE DELL'ENERGIA PRIMARIA"), 1},
                                           {QStringLiteral("INDICI DI PRESTAZIONE ENERGETICA"), 5},
                                           {QStringLiteral("BILANCIO ENERGETICO DELL'EDIFICIO"), 2},
                                           {kTitolo3, 3},
                                           {kTitolo4, 4}};
    std::vector<RigaStampata> righe;
    // Kept outside the loop over the pages: rows that go on under the next frame have no header
    // above them, and still belong to the title last seen. It is 0 until the first title.
    int tabella = 0;
    for (const report::PageRecord &p : pagine)
        for (const report::Item &i : p.items) {
            const auto *t = std::get_if<report::TextItem>(&i);
            if (!t)
                continue;
            if (const auto it = titoli.find(t->text); it != titoli.end()) {
                tabella = it->second;
                continue;
            }
            // The row starts with no cells because the next condition adds this same text as its
            // first. Cells drawn before the one that starts with `inizio` would be lost, so the
            // first cell has to come first among the page's items.
            if (t->text.startsWith(inizio))
                righe.push_back({tabella, p.number, t->y, {}});
            // Cells are joined by page and baseline, not by column. The page is compared too,
            // because a text on a later page can stand at the same height as the last row found.
            if (!righe.empty() && righe.back().pagina == p.number && std::abs(righe.back().y - t->y) < 1e-6)
                righe.back().celle.push_back(*t);
        }
    return righe;
}

std::vector<RigaStampata> RigheVettori(const std::vector<report::PageRecord> &pagine)
{
    // The names RiepilogoProva gives its carriers. Each carrier has a row in table 3 and one in
    // table 4, so n carriers give 2n rows, those of table 3 first.
    return Righe(pagine, QStringLiteral("Vettore"));
}

QStringList Testi(const RigaStampata &r)
{
    QStringList t;
    for (const report::TextItem &c : r.celle)
        t << c.text;
    return t;
}

TEST_F(StampaBilancioTest, TablesGoOnUnderTheNextFrameWithTheirMinimumOfLines)
{
    // the kit's line of Arial 8 pt, as the rows are printed
    report::Report misura(297, 210, 15, {});
    misura.setFont(QStringLiteral("Arial"), 8);
    misura.home();
    // After home() the position is the first baseline, so its distance from the top of the line is
    // what righeRimaste takes off a row's baseline to find the row's top.
    const double riga = misura.lineHeight(), ascesa = misura.yPos() - misura.lineTop();
    const double fondo = 210 - 15;
    // Lines that fit from the top of the row to the bottom margin, the row itself included. With a
    // line of 4, say, a row whose top is at 183 has (195 - 183) / 4 = 3 lines: its own and two
    // more. The small term keeps an exact fit from being rounded down to one line less.
    const auto righeRimaste = [&](double baseline) { return int(std::floor((fondo - (baseline - ascesa)) / riga + 1e-6)); };

    // Set when the case they name has really occurred. Without them the test would pass even if no
    // table ever broke across pages.
    bool tabella4ConDueRighe = false, salto3 = false, salto4 = false;
    // Each carrier more pushes the tables down by a row, so the break falls at a different row of
    // table 3 or 4 from one round to the next.
    for (int vettori = 2; vettori <= 45; ++vettori) {
        SCOPED_TRACE(vettori);
        RiepilogoProva prova(vettori);
        std::vector<report::PageRecord> pagine;
        StampaBilancioSuPDF(prova.pratica, false, QString(), &pagine);
        const std::vector<RigaStampata> righe = RigheVettori(pagine);
        // Fatal, because the loop below compares rows by their position in the list.
        ASSERT_EQ(righe.size(), size_t(2 * vettori));
        for (size_t i = 0; i < righe.size(); ++i) {
            const RigaStampata &r = righe[i];
            const int minimo = r.tabella == 4 ? 2 : 3;
            EXPECT_GE(righeRimaste(r.y), minimo);
            if (r.tabella == 4 && righeRimaste(r.y) == 2)
                tabella4ConDueRighe = true;
            // Only two neighbouring rows of the same table on different pages go further. The test
            // on i comes first, since the others read the row before.
            if (i == 0 || righe[i - 1].tabella != r.tabella || righe[i - 1].pagina == r.pagina)
                continue;
            // a row moved to the next page: there was no room for it, and it goes on at the
            // body's start, in the same columns, under no header of its table
            const RigaStampata &prima = righe[i - 1];
            (r.tabella == 3 ? salto3 : salto4) = true;
            // One line below the previous row is where this one would have been printed: there,
            // fewer lines than the table's minimum must have been left.
            EXPECT_LT(righeRimaste(prima.y + riga), minimo);
            EXPECT_DOUBLE_EQ(r.y, 15 + 18);
            // the carrier's name at the first tab, the total ending at the last
            EXPECT_NEAR(r.celle.front().x, prima.celle.front().x, 1e-6);
            // Amounts of different lengths start at different points but end at the same one, so
            // the right edge is compared and not x.
            const auto fine = [](const report::TextItem &t) { return t.x + t.width; };
            // Table 4 draws nothing for a zero, so the row of carrier 0 is its name alone; its
            // last cell is not a total and can't be compared with one.
            if (prima.celle.size() == r.celle.size())
                EXPECT_NEAR(fine(r.celle.back()), fine(prima.celle.back()), 1e-6);
            // Page numbers start at 1, the vector at 0. The whole page is searched, not just the
            // part above the row.
            for (const report::Item &item : pagine[size_t(r.pagina - 1)].items)
                if (const auto *t = std::get_if<report::TextItem>(&item))
                    EXPECT_NE(t->text, r.tabella == 3 ? kTitolo3 : kTitolo4);
        }
    }
    EXPECT_TRUE(salto3);
    EXPECT_TRUE(salto4);
    EXPECT_TRUE(tabella4ConDueRighe);
}

TEST_F(StampaBilancioTest, ZeroIsAnEmptyCellOnlyAmongTheCosts)
{
    // Two carriers are enough: one all zeros, one with amounts. Rows 0 and 1 are then those of
    // table 3, rows 2 and 3 those of table 4.
    RiepilogoProva prova(2);
    std::vector<report::PageRecord> pagine;
    StampaBilancioSuPDF(prova.pratica, false, QString(), &pagine);
    const std::vector<RigaStampata> righe = RigheVettori(pagine);
    ASSERT_EQ(righe.size(), 4u);
    // table 3: every cell written, zeros with the field's two decimals
    EXPECT_EQ(Testi(righe[0]), (QStringList{"Vettore 00", "Sm³", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(Testi(righe[1]),
              (QStringList{"Vettore 01", "Sm³", "1.001,00", "0,00", "0,00", "0,00", "0,00", "0,00", "1.001,00"}));
    // table 4: the amounts in euro, the unit cost with its three decimals, 0 left empty
    EXPECT_EQ(Testi(righe[2]), QStringList{"Vettore 00"});
    // An empty cell leaves no text on the page, so the list holds four entries and no blanks
    // between them.
    EXPECT_EQ(Testi(righe[3]), (QStringList{"Vettore 01", "€ 0,500", "€ 500,50", "€ 500,50"}));
    // table 1: its renewable share of 0 is written
    const std::vector<RigaStampata> servizi = Righe(pagine, QStringLiteral("Servizio 1"));
    ASSERT_EQ(servizi.size(), 1u);
    EXPECT_EQ(Testi(servizi[0]), (QStringList{"Servizio 1", "kWh", "10,00", "1.234,50", "1.244,50", "0,00"}));
}

// The rows of the four summary tables, field by field.
QStringList Riepilogo(Pratica &p)
{
    QStringList righe;
    for (db::Table *t : {&p.DBISAMTableENERGIAPRIMARIA, &p.DBISAMTableINDICIPRESTAZIONE, &p.DBISAMTableBILANCIOENERGETICO,
                         &p.DBISAMTableRIEPILOGOCOMBUSTIBILI}) {
        // A table object of its own on the same name, so that reading doesn't move the current
        // record of the project's table.
        db::Table copia(db::Database::memory(), t->tableName());
        copia.open();
        for (copia.first(); !copia.eof(); copia.next()) {
            QStringList campi;
            for (int i = 0; i < copia.fieldCount(); ++i)
                if (copia.fieldDefs()[size_t(i)].name != QLatin1String("IDUNICO"))
                    campi << copia.field(copia.fieldDefs()[size_t(i)].name).asString();
            // The table's name goes in front so that equal rows of two tables stay distinct. The
            // list is not sorted, so a change in the order of the rows counts as a difference.
            righe << t->tableName() + u':' + campi.join(u'|');
        }
    }
    return righe;
}

TEST_F(StampaBilancioTest, TheBuildingsSummaryIsBackAfterTheZonePages)
{
    auto documento = DocumentoEsempio(QStringLiteral("PraticaBilancioZone"));
    Pratica &p = *documento->pratica;
    // a second zone with a room of its own: the last zone's summary is not the building's
    AppendiZonaProgetto(p, QStringLiteral("Zona studio"), false);
    // Read straight after the zone is added, while the table still stands on its record; later
    // calls may move it.
    const qint64 studio = p.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    ASSERT_GE(AppendiNuovoVano(p, QStringLiteral("Studio")), 0);
    ASSERT_TRUE(CalcolaVerificaEsempio(p));
    FinestraBilancioSenzaVideo senzaVideo;
    // -1 asks for the whole building, a zone's identifier for that zone alone. Both write the same
    // four tables, each summary replacing the one before.
    RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, -1);
    const QStringList edificio = Riepilogo(p);
    ASSERT_FALSE(edificio.isEmpty());

    // These two rounds make the final check mean something: the zone's summary does differ from
    // the building's, and summarising the building again gives exactly the same rows.
    RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, studio);
    ASSERT_NE(Riepilogo(p), edificio);
    RiepilogaIndiciPrestazioneEnergetica(p, senzaVideo, -1);
    ASSERT_EQ(Riepilogo(p), edificio);

    std::vector<report::PageRecord> pagine;
    // With zone pages on, the report summarises the zones in those same tables, so it has to end
    // by putting the building's rows back.
    StampaBilancioSuPDF(p, true, QString(), &pagine);
    EXPECT_GT(pagine.size(), 1u);
    EXPECT_EQ(Riepilogo(p), edificio);
}

// --- the batch tool ---

struct EsecuzioneBilancio {
    // -1 also stands for a tool that ended by a signal, so it can't be taken for one of the exit
    // codes expected below.
    int codice = -1;
    QString uscita;
};

EsecuzioneBilancio StrumentoBilancio(const QStringList &argomenti)
{
    QProcess p;
    // Standard output and standard error come back as one text, so a message is found whichever of
    // the two the tool wrote it to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(qEnvironmentVariable("QV_STRUMENTO_BILANCIO"), argomenti);
    // Up to two minutes. EXPECT and not ASSERT, because a fatal assertion can only stand in a
    // function that returns void.
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

class StrumentoBilancioTest : public StampaBilancioTest {
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base's one and gtest calls only this, so the application has to
        // be started from here.
        StampaBilancioTest::SetUpTestSuite();
        // Before the archives are created, since Archivi() builds its path from this folder. The
        // archives are made once and used by all the tests of the suite.
        dir_ = new QTemporaryDir;
        CreaArchiviCondivisi(Archivi(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"));
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static QString Archivi() { return dir_->filePath(QStringLiteral("archivi")); }
    static QString Esempio() { return qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"); }
    static QTemporaryDir *dir_;
};
QTemporaryDir *StrumentoBilancioTest::dir_ = nullptr;

TEST_F(StrumentoBilancioTest, TheSamplesBalanceAndItsZonePages)
{
    const QString edificio = dir_->filePath(QStringLiteral("edificio.pdf"));
    const EsecuzioneBilancio e = StrumentoBilancio({Esempio(), edificio, Archivi()});
    ASSERT_EQ(e.codice, 0) << e.uscita.toStdString();
    // landscape A4
    EXPECT_EQ(PdfInfoField(edificio, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    const QString pagina1 = PdfText(edificio, 1);
    EXPECT_TRUE(pagina1.startsWith(QLatin1String("BILANCIO ENERGETICO E CONSUMI"))) << pagina1.toStdString();
    // Searched in the whole document, because a table may fall on any page; only the heading and
    // the first table's contents are tied to page 1.
    for (const char *titolo : {"RIPARTIZIONE DELL'ENERGIA PRIMARIA", "INDICI DI PRESTAZIONE ENERGETICA",
                               "BILANCIO ENERGETICO DELL'EDIFICIO"})
        EXPECT_TRUE(PdfText(edificio).contains(QLatin1String(titolo))) << titolo;
    EXPECT_TRUE(PdfText(edificio).contains(kTitolo4));
    EXPECT_TRUE(pagina1.contains(QLatin1String("Riscaldamento (H)")));
    EXPECT_TRUE(pagina1.contains(QLatin1String("EPgl - Indice di prestazione energetica globale dell'edificio")));
    EXPECT_FALSE(PdfText(edificio).contains(QLatin1String("[ZONA ")));

    const QString zone = dir_->filePath(QStringLiteral("zone.pdf"));
    const EsecuzioneBilancio z = StrumentoBilancio({Esempio(), zone, QStringLiteral("--zone"), Archivi()});
    ASSERT_EQ(z.codice, 0) << z.uscita.toStdString();
    // The building's pages come first in the second PDF too, so their number in the first one
    // tells where the zone pages begin.
    const int paginePrima = PdfInfoField(edificio, QStringLiteral("Pages")).toInt();
    const int pagine = PdfInfoField(zone, QStringLiteral("Pages")).toInt();
    ASSERT_GT(pagine, paginePrima);
    EXPECT_TRUE(PdfText(zone, 1).startsWith(QLatin1String("BILANCIO ENERGETICO E CONSUMI")));
    // every zone starts a page of its own, titled with its name; no building table follows it
    int paginaZone = 0;
    for (int n = paginePrima + 1; n <= pagine; ++n) {
        const QString testo = PdfText(zone, n);
        // A page that doesn't open with a zone's title is the continuation of the zone before it,
        // and is not counted.
        if (!testo.startsWith(QLatin1String("RIPARTIZIONE ENERGIA PRIMARIA E INDICI PRESTAZIONE ENERGETICA [ZONA ")))
            continue;
        ++paginaZone;
        // The name must not be empty and the line must end right after the bracket: "[ZONA
        // Abitazione]" and a line break match, "[ZONA ]" does not.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^RIPARTIZIONE ENERGIA PRIMARIA E INDICI PRESTAZIONE ENERGETICA "
                                                      "\\[ZONA [^\\]\\n]+\\]\\n"))
                        .match(testo)
                        .hasMatch())
            << testo.toStdString();
        EXPECT_TRUE(testo.contains(QLatin1String("RIPARTIZIONE DELL'ENERGIA PRIMARIA")));
        EXPECT_FALSE(testo.contains(QLatin1String("BILANCIO ENERGETICO DELL'EDIFICIO")));
    }
    // Without this the loop could skip every page and check nothing.
    EXPECT_GE(paginaZone, 1);
}

TEST_F(StrumentoBilancioTest, RefusesWhatTheWindowRefuses)
{
    // the sample without its municipality, saved as another document
    const QString senzaComune = dir_->filePath(QStringLiteral("SenzaComune.QVN"));
    {
        DocumentoProva documento(Esempio(), qEnvironmentVariable("QV_SORGENTI_ARCHIVI"), QStringLiteral("PraticaSenzaComune"));
        db::Table &dati = documento.pratica->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("COMUNE")).setString(QString());
        dati.post();
        // The tables are closed before the folder is saved as a document. The enclosing block then
        // ends the project's life before the tool opens the saved file.
        documento.pratica->ChiudiTutto();
        ASSERT_TRUE(SalvaPratica(documento.pratica->cArchivioPath, senzaComune));
    }
    const QString pdf = dir_->filePath(QStringLiteral("rifiutato.pdf"));
    const EsecuzioneBilancio e = StrumentoBilancio({senzaComune, pdf, Archivi()});
    EXPECT_NE(e.codice, 0);
    // A UTF-16 literal, because the text has an accented letter: QLatin1String would read its two
    // UTF-8 bytes as two characters and never match. The titles above are plain ASCII, so there it
    // does no harm.
    EXPECT_TRUE(e.uscita.contains(QStringLiteral("non è stato indicato il comune dell'edificio"))) << e.uscita.toStdString();
    // A refusal must leave no PDF behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(pdf));

    const EsecuzioneBilancio mancante = StrumentoBilancio({dir_->filePath(QStringLiteral("Nessuno.QVN")), pdf, Archivi()});
    EXPECT_NE(mancante.codice, 0);
    EXPECT_TRUE(mancante.uscita.contains(QStringLiteral("Impossibile aprire il documento"))) << mancante.uscita.toStdString();
    // Too few arguments have a code of their own, 2, while for the refusals above any code but 0
    // will do.
    EXPECT_EQ(StrumentoBilancio({Esempio()}).codice, 2);
}

TEST(UsciteAnalisi, TheBalanceIsRegisteredAtStartUp)
{
    // Reset first, so that a registration made earlier in the same process can't satisfy the
    // check, and again at the end, so that this one doesn't reach other tests.
    RipristinaUscitePratica();
    UsaUsciteAnalisi();
    EXPECT_TRUE(UsciteRegistrate().EseguiStampaBilancioEnergetico);
    RipristinaUscitePratica();
}

} // namespace
