// The data-sheet print frame on the sample house: file names by kind, the page header, the
// symbol-font message, the condensation page, the window recalculated in memory, the plant
// loop and the bookmarks read back from the PDF.

#include "../datasheets_fixture.h"

#include "project/schema/memoria.h"
#include "support/poppler.h"
#include "support/segnalibri_pdf.h"

#include <QFile>
#include <QFileInfo>


namespace {

// The zone's id is a key of EDIFICIO, the other three are keys of ELEMENTI. Which table an id is
// looked up in depends on the kind of sheet it is passed with.
constexpr qint64 kZona = 4, kParete = 1, kInfisso = 2, kPonte = 3;
const QString kMessaggioSymbol =
    QStringLiteral("Per una corretta visualizzazione della stampa è consigliabile installare nel sistema il font \"Symbol\".");

// The last argument decides between two ways of naming. A sheet that is not to be opened never
// overwrites: it takes the plain name, then " (1)" and so on. A sheet to be opened takes the plain
// name again, replaces what is there and is handed to the viewer.
TEST_F(SchedeTest, FilesAreNamedAfterTheSubtitleAndKind9PrintsNothing)
{
    const QString zona = Stampa(QStringLiteral("Caratteristiche della zona.PDF"));
    EXPECT_EQ(ApriStampaScheda(SchedaZona, kZona, &pratica(), false, false), zona);
    EXPECT_TRUE(QFileInfo(zona).isFile());
    // the file is there and not to be replaced: the next free number
    EXPECT_EQ(ApriStampaScheda(SchedaZona, kZona, &pratica(), false, false), Stampa(QStringLiteral("Caratteristiche della zona (1).PDF")));
    EXPECT_TRUE(aperti_.isEmpty());
    // to be opened: the older file is replaced
    EXPECT_EQ(ApriStampaScheda(SchedaZona, kZona, &pratica(), false, true), zona);
    EXPECT_EQ(aperti_, QStringList{zona});
    EXPECT_EQ(PdfInfoField(zona, QStringLiteral("Pages")), QStringLiteral("1"));
    // A4 across in PDF points; upright it would read 595 x 842.
    EXPECT_TRUE(PdfInfoField(zona, QStringLiteral("Page size")).contains(QStringLiteral("842 x 595")));  // landscape

    const int prima = int(QDir(stampe_.path()).entryList(QDir::Files).size());
    EXPECT_EQ(ApriStampaScheda(SchedaZonaNonServita, kZona, &pratica()), QString());
    EXPECT_EQ(ApriStampaScheda(7, kZona, &pratica()), QString());  // no sheet of that kind
    // The same number of files shows that the two kinds without a sheet did not leave an empty PDF
    // behind, which the empty result alone would not tell.
    EXPECT_EQ(int(QDir(stampe_.path()).entryList(QDir::Files).size()), prima);

    EXPECT_EQ(ApriStampaScheda(SchedaPonteTermico, kPonte, &pratica(), false, false),
              Stampa(QStringLiteral("Caratteristiche del ponte termico.PDF")));
    EXPECT_EQ(ApriStampaScheda(SchedaTerreno, 1, &pratica(), false, false),
              Stampa(QStringLiteral("Caratteristiche scambio termico verso il terreno.PDF")));
    EXPECT_TRUE(messaggi_.messages().empty());
}

// The subtitle still serves to name the file, but it is not printed. The sheet belongs to no
// single element, so the id is 0 and there is no code to show in a box.
TEST_F(SchedeTest, TheTransmittanceCheckIsNamedButShowsNoSubtitle)
{
    SchedaProva f;
    f.Prepara(SchedaVerificaTrasmittanze, 0, &pratica());
    f.EseguiStampaScheda();
    EXPECT_EQ(f.cResult, Stampa(QStringLiteral("Verifica trasmittanza limite.PDF")));
    const report::PageRecord &p = f.ReportSystem1.pages().at(0);
    EXPECT_EQ(p.width, 210);
    const auto testi = p.texts();
    ASSERT_EQ(testi.size(), 1u);  // the title alone
    EXPECT_EQ(testi[0].text, QStringLiteral("VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE"));
    // Four sides and the title rule make five; a code box would add its left side as a sixth.
    EXPECT_EQ(p.lines().size(), 5u);  // frame and rule, no code box
    EXPECT_EQ(PdfText(f.cResult).trimmed(), QStringLiteral("VERIFICA DELLA TRASMITTANZA LIMITE DELLE STRUTTURE"));
}

// The numbers follow from the 15 mm margins on A4. The frame runs 2 mm outside them, from 13 to
// 210 - 15 + 2 = 197 across and to 297 - 15 + 2 = 284 down, and texts keep 1 mm from the lines
// around them.
TEST_F(SchedeTest, TheHeaderOfAStructureSheet)
{
    SchedaProva f;
    f.Prepara(SchedaStrutturaVerticale, kParete, &pratica());
    double x = 0, y = 0;
    report::Font carattere;
    // Records where the header leaves the pen and which font is set. The sheets start drawing from
    // this state, so moving the header moves their whole content.
    f.termica = [&](report::Report &r) {
        x = r.xPos();
        y = r.yPos();
        carattere = r.font();
    };
    f.EseguiStampaScheda();
    EXPECT_EQ(QFileInfo(f.cResult).fileName(), QStringLiteral("Caratteristiche termiche della struttura.PDF"));
    // the sheet starts on the left margin, 19 mm below the top margin, in Arial 8
    EXPECT_EQ(x, 15);
    EXPECT_NEAR(y, 15 + 19, 1e-9);
    EXPECT_EQ(carattere, (report::Font{QStringLiteral("Arial"), 8}));
    // The width between the margins: 210 - 15 - 15.
    EXPECT_EQ(f.nAreaStampa, 180);

    const report::PageRecord &p = f.ReportSystem1.pages().at(0);
    const auto linee = p.lines();
    ASSERT_EQ(linee.size(), 6u);
    // Lines are compared in drawing order and direction: the frame goes round from its top left
    // corner, then come the rule and the box side. The box needs one line of its own, as the frame
    // and the rule close it on the other sides.
    const std::pair<QPointF, QPointF> attese[] = {
        {{13, 13}, {13, 284}}, {{13, 284}, {197, 284}}, {{197, 284}, {197, 13}}, {{197, 13}, {13, 13}},  // the frame
        {{13, 28}, {197, 28}},                                                                        // the title rule
        {{162, 13}, {162, 28}},                                                                       // the code box
    };
    for (size_t i = 0; i < linee.size(); ++i) {
        EXPECT_EQ(linee[i].from, attese[i].first) << i;
        EXPECT_EQ(linee[i].to, attese[i].second) << i;
        EXPECT_EQ(linee[i].pen.width, 1);
    }
    const auto testi = p.texts();
    ASSERT_EQ(testi.size(), 3u);
    const report::TextItem &titolo = testi[0], &sottotitolo = testi[1], &codice = testi[2];
    // Whether this long title fits depends on the font, so it may be cut. The part before " ..."
    // is taken, or the whole text when there are no dots, and it must be the start of the full
    // name in capitals.
    EXPECT_TRUE(QStringLiteral("MURATURA IN BLOCCHI DI LATERIZIO ALVEOLATO 30 CM INTONACATA").startsWith(titolo.text.section(QStringLiteral(" ..."), 0, 0)));
    EXPECT_GE(titolo.x, 14);
    EXPECT_LE(titolo.x + titolo.width, 161);
    EXPECT_EQ(titolo.y, 20);
    EXPECT_EQ(titolo.font, (report::Font{QStringLiteral("Arial"), 13, true, false, false, QColor(0, 0, 128)}));
    EXPECT_EQ(sottotitolo.text, QStringLiteral("Caratteristiche termiche della struttura"));
    // Centred in the space left of the code box: between 14 and 161 the middle is 87.5.
    EXPECT_NEAR(sottotitolo.x + sottotitolo.width / 2, (14 + 161) / 2.0, 1e-9);
    EXPECT_EQ(sottotitolo.y, 25);
    EXPECT_TRUE(sottotitolo.font.italic);
    EXPECT_EQ(sottotitolo.font.size, 12);
    EXPECT_EQ(codice.text, QStringLiteral("STR.001"));
    // The code is centred in its own box, between 163 and 196, so at 179.5.
    EXPECT_NEAR(codice.x + codice.width / 2, (163 + 196) / 2.0, 1e-9);
    EXPECT_EQ(codice.y, 24);
    EXPECT_EQ(codice.font.size, 10);

    // A zone: landscape, no code box, its name as title across the frame.
    SchedaProva z;
    z.Prepara(SchedaZona, kZona, &pratica());
    z.EseguiStampaScheda();
    const report::PageRecord &pz = z.ReportSystem1.pages().at(0);
    EXPECT_EQ(pz.width, 297);
    EXPECT_EQ(pz.lines().size(), 5u);
    const report::TextItem *nome = pz.findText(QStringLiteral("ABITAZIONE"));
    ASSERT_NE(nome, nullptr);
    // With no code box the title has the whole frame: 297 - 15 + 2 = 284 is the right side, 283
    // the limit for texts, 148.5 the middle.
    EXPECT_NEAR(nome->x + nome->width / 2, (14 + 283) / 2.0, 1e-9);
    EXPECT_EQ(z.cTitolo, QStringLiteral("ABITAZIONE"));
}

// The message is tied to the sheets and not to the run: the thermal sheet and the condensation
// page each give one, so a structure printed with both gives two.
TEST_F(SchedeTest, WithoutTheSymbolFontTheMessageComesOncePerSheetAndTwiceWithCondensation)
{
    // The setter returns the previous state, which is kept to be put back before the last part of
    // the test.
    const bool prima = report::setSymbolFontAvailable(false);
    SchedaProva parete;
    parete.Prepara(SchedaStrutturaVerticale, kParete, &pratica());
    parete.lStampaIgrometrica = true;
    parete.EseguiStampaScheda();
    EXPECT_EQ(messaggi_.texts(RecordedMessage::Kind::Information), (QStringList{kMessaggioSymbol, kMessaggioSymbol}));
    EXPECT_FALSE(parete.lSymbolExist);
    const auto &pagine = parete.ReportSystem1.pages();
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_NE(pagine[1].findText(QStringLiteral("Caratteristiche igrometriche della struttura")), nullptr);
    EXPECT_EQ(pagine[1].texts()[0].text, pagine[0].texts()[0].text);  // the structure's title stays
    ASSERT_EQ(parete.chiamate.size(), 2u);
    // The condensation page is a call of its own that follows the thermal sheet, not a
    // continuation of it.
    EXPECT_EQ(parete.chiamate[1].foglio, QStringLiteral("igrometrica"));

    // The recorder keeps its messages until cleared; without this the zone's single message would
    // be counted with the wall's two.
    messaggi_.clear();
    SchedaProva zona;
    zona.Prepara(SchedaZona, kZona, &pratica());
    zona.EseguiStampaScheda();
    EXPECT_EQ(messaggi_.texts(), QStringList{kMessaggioSymbol});
    report::setSymbolFontAvailable(prima);

    // With the font, no message; an element inside the heated volume has no condensation page.
    messaggi_.clear();
    SchedaProva interna;
    interna.Prepara(SchedaStrutturaVerticale, kParete, &pratica());
    interna.lStampaIgrometrica = true;
    // The page is asked for on purpose, so that its absence must come from this flag. The form
    // also turns lStampaIgrometrica off, which is checked at the end.
    interna.lElementoInterno = true;
    interna.EseguiStampaScheda();
    EXPECT_TRUE(interna.lSymbolExist);
    EXPECT_TRUE(messaggi_.messages().empty());
    EXPECT_EQ(interna.ReportSystem1.pages().size(), 1u);
    EXPECT_FALSE(interna.lStampaIgrometrica);
}

// The request for the page is withdrawn by the structure's TIPOLOGIA, read from the project during
// the print. The lower-case value set here has to be recognised as a door too.
TEST_F(SchedeTest, ADoorHasNoCondensationPage)
{
    auto strutture = Tabella(QStringLiteral("STRUTTUREV"));
    ASSERT_TRUE(strutture->locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
    strutture->edit();
    strutture->field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("porta"));
    strutture->post();
    SchedaProva f;
    f.Prepara(SchedaStrutturaVerticale, kParete, &pratica());
    f.lStampaIgrometrica = true;
    f.EseguiStampaScheda();
    // The sample's value is written back before the checks, since other tests print the same
    // structure.
    strutture->edit();
    strutture->field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("Parete"));
    strutture->post();
    EXPECT_FALSE(f.lStampaIgrometrica);
    EXPECT_EQ(f.ReportSystem1.pages().size(), 1u);
}

// Chapters are gathered while printing as one string of titles joined by ";", and the bookmarks
// are made from it afterwards by finding the page that carries each title. The order in the string
// is the order in the outline.
TEST_F(SchedeTest, ThreePagesWithBookmarksAsTheirTitlesFallOnThem)
{
    SchedaProva f;
    f.Prepara(SchedaZona, kZona, &pratica());
    // The number of pages is not known while the footer is drawn, so a placeholder is printed and
    // replaced at the end; the check for "Pagina 2 di 3" confirms it.
    f.ReportSystem1.onPrintFooter = [](report::Report &r) {
        r.printRight(QStringLiteral("Pagina %1 di ").arg(r.currentPage()) + report::kTotalPages,
                     r.pageWidth() - r.marginRight(), r.pageHeight() - r.marginBottom());
    };
    f.zona = [&f](report::Report &r) {
        f.AggiungiCapitolo();                      // "ABITAZIONE", page 1
        // The title is changed before newPage, because the header of the new page is drawn from
        // cTitolo. Set afterwards, it would not appear on the page and the bookmark could not be
        // found there.
        f.cTitolo = QStringLiteral("GENERATORE A");
        r.newPage();
        f.AggiungiCapitolo();                      // page 2
        // The separator inside a title splits it into two bookmarks, while the header prints it as
        // it is. Both parts are therefore found in the same line of page 3.
        f.cTitolo = QStringLiteral("PARTE A;PARTE B");
        r.newPage();
        f.AggiungiCapitolo();                      // two chapters, both found on page 3
        f.cTitolo = QStringLiteral("ABITAZIONE");
        f.AggiungiCapitolo();                      // the same title again: page 1
        // Added by hand, without AggiungiCapitolo, so the matching position is pushed as well on
        // the next line.
        f.cCapitoliOutline += QStringLiteral(";NESSUNA PAGINA;");  // on no page, then an empty title
        f.aCapitoliOutlinePos.push_back(10);
    };
    f.EseguiStampaScheda();
    // The string starts with a separator and here also ends with one. The empty pieces at both
    // ends yield no bookmark: six titles are left, one at the top and five below it.
    EXPECT_EQ(f.cCapitoliOutline, QStringLiteral(";ABITAZIONE;GENERATORE A;PARTE A;PARTE B;ABITAZIONE;NESSUNA PAGINA;"));
    EXPECT_EQ(PdfInfoField(f.cResult, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_TRUE(PdfText(f.cResult, 2).contains(QStringLiteral("Pagina 2 di 3")));
    EXPECT_TRUE(PdfText(f.cResult, 3).contains(QStringLiteral("PARTE A;PARTE B")));

    const auto letti = LeggiSegnalibriPdf(f.cResult);
    ASSERT_EQ(letti.size(), 1u);  // the first at the top level, every other under it
    EXPECT_EQ(letti[0].titolo, QStringLiteral("ABITAZIONE"));
    EXPECT_EQ(letti[0].pagina, 1);
    // The repeated title leads to page 1, where it was printed first, not to page 3, where it was
    // added again. The title found on no page still gets its bookmark.
    const std::pair<QString, int> figli[] = {
        {QStringLiteral("GENERATORE A"), 2}, {QStringLiteral("PARTE A"), 3}, {QStringLiteral("PARTE B"), 3},
        {QStringLiteral("ABITAZIONE"), 1},   {QStringLiteral("NESSUNA PAGINA"), 2},
    };
    ASSERT_EQ(letti[0].figli.size(), std::size(figli));
    for (size_t i = 0; i < std::size(figli); ++i) {
        EXPECT_EQ(letti[0].figli[i].titolo, figli[i].first);
        EXPECT_EQ(letti[0].figli[i].pagina, figli[i].second) << figli[i].first.toStdString();
    }
}

// The print works on a recalculated copy of the window. The sheet must show the element's present
// size, while the row of the project's table and the modified flag stay as they were.
TEST_F(SchedeTest, AWindowIsRecalculatedForItsSheetWithoutTouchingTheProject)
{
    auto elementi = Tabella(QStringLiteral("ELEMENTI"));
    auto infissi = Tabella(QStringLiteral("INFISSI"));
    ASSERT_TRUE(elementi->locate(QStringLiteral("IDUNICO"), kInfisso));
    ASSERT_TRUE(infissi->locate(QStringLiteral("CODICE"), QStringLiteral("INF.002")));
    // The element grows; its window row still has the old size until a calculation.
    elementi->edit();
    // Only the element is changed. Nothing recalculates the window row in the project, so a sheet
    // that read it directly would show the old width.
    elementi->field(QStringLiteral("DIMENSIONE")).setDouble(1.5);
    elementi->post();
    // Every field of the stored row is kept, so that a change to any of them would show in the
    // comparison after the print.
    QVariantList riga;
    for (int i = 0; i < infissi->fieldCount(); ++i)
        riga << infissi->field(i).value();
    const bool modificata = pratica().lPraticaModificata;

    SchedaProva f;
    f.Prepara(SchedaInfisso, kInfisso, &pratica());
    double larghezza = 0;
    // Read inside the sheet, from the form's own window table, since that is what the sheet prints
    // from.
    f.infisso = [&](report::Report &) { larghezza = f.DBISAMTableINFISSI.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble(); };
    f.EseguiStampaScheda();
    // The element's size is in metres and the window's width in millimetres: 1.5 becomes 1500.
    EXPECT_EQ(larghezza, 1500);  // the sheet reads the window of the element as it is now
    EXPECT_EQ(QFileInfo(f.cResult).fileName(), QStringLiteral("Caratteristiche dell'infisso.PDF"));
    EXPECT_NE(f.ReportSystem1.pages()[0].findText(QStringLiteral("INF.002")), nullptr);

    // Read again first, so that the comparison is with what is stored and not with values still
    // held by this table object.
    infissi->refresh();
    for (int i = 0; i < infissi->fieldCount(); ++i)
        EXPECT_EQ(infissi->field(i).value(), riga[i]) << infissi->fieldDefs()[size_t(i)].name.toStdString();
    EXPECT_EQ(pratica().lPraticaModificata, modificata);
    elementi->edit();
    elementi->field(QStringLiteral("DIMENSIONE")).setDouble(1.2);
    elementi->post();
}

// With no project the id is a key of the archive's INFISSI table and not of an element, and no
// calculation takes place. A window marked as not calculated also gets a different subtitle, and
// with it a different file name.
TEST_F(SchedeTest, AnArchiveWindowIsPrintedAsStored)
{
    const QString archivio = QDir(os::programSettings().SystemPath2015).filePath(QStringLiteral("ARCHIVI2015"));
    db::Table infissi(db::Database::openFolder(archivio), QStringLiteral("INFISSI"));
    infissi.open();
    infissi.append();
    infissi.field(QStringLiteral("CODICE")).setString(QStringLiteral("INF.900"));
    infissi.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Finestra di catalogo"));
    infissi.field(QStringLiteral("INFISSOCALCOLATO")).setBool(false);
    infissi.post();
    const qint64 id = infissi.field(QStringLiteral("IDUNICO")).asInteger();
    const QString file = ApriStampaScheda(SchedaInfisso, id, nullptr, false, false);
    // Removed as soon as the sheet is printed. The checks that follow read the PDF, so they no
    // longer need the row.
    infissi.remove();
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Caratteristiche dell'infisso (dati forniti dal produttore).PDF"));
    const QString testo = PdfText(file);
    // The header turns the short description into capitals; the row holds it in mixed case.
    EXPECT_TRUE(testo.contains(QStringLiteral("FINESTRA DI CATALOGO"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("INF.900")));
}

// The sheet reads result tables held in memory. Without them it has to stop with an exception;
// with them it prints even if they have no rows.
TEST_F(SchedeTest, TheBuildingSystemNeedsTheResultsAndTitlesItsGeneratorPages)
{
    SchedaProva senza;
    senza.Prepara(SchedaSistemaEdificioImpianto, 0, &pratica());
    // This has to come before the tables are created below, otherwise there would be nothing
    // missing to complain about.
    EXPECT_THROW(senza.EseguiStampaScheda(), std::runtime_error);

    Pratica &p = pratica();
    auto memoria = db::Database::memory();
    // The names come from the project's own table objects, and a table that already exists is left
    // alone, with its contents.
    if (!memoria->tableExists(p.DBISAMTableVERIFICHELEGGE.tableName()))
        schema::CreaMemoriaVerificheLegge(p.DBISAMTableVERIFICHELEGGE.tableName());
    for (db::Table *t : {&p.DBISAMTableVERIFICHEMENSILI, &p.DBISAMTableVERIFICHEMENSILIRFC, &p.DBISAMTableVERIFICHEMENSILIILL,
                         &p.DBISAMTableVERIFICHEMENSILITRA})
        if (!memoria->tableExists(t->tableName()))
            schema::CreaMemoriaRisultatiMensili(t->tableName());
    SchedaProva f;
    f.Prepara(SchedaSistemaEdificioImpianto, 0, &pratica());
    // The page break stands in for a generator sheet that fills its page: the header drawn for the
    // new page must carry the generator's name and subtitle instead of the building's.
    f.generatore = [](report::Report &r) { r.newPage(); };
    f.EseguiStampaScheda();
    EXPECT_EQ(QFileInfo(f.cResult).fileName(), QStringLiteral("Caratteristiche del sistema edificio-impianto.PDF"));
    const auto &pagine = f.ReportSystem1.pages();
    ASSERT_EQ(pagine.size(), 2u);
    EXPECT_EQ(pagine[0].width, 297);
    EXPECT_EQ(pagine[0].texts().at(0).text, QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO"));
    EXPECT_EQ(pagine[1].texts().at(0).text, QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"));
    EXPECT_EQ(pagine[1].texts().at(1).text, QStringLiteral("Caratteristiche del generatore"));
}

// With one plant the loop calls only the generator sheet and leaves the title as it was. With
// more, each plant has two calls, first its summary under its own name and then its generators.
TEST_F(SchedeTest, OnePlantPrintsItsGeneratorsThreePlantsEachTheirSummaryFirst)
{
    // Runs the plant loop alone in place of the whole sheet, so the results in memory are not
    // needed and no other sheet adds to the recorded calls.
    const auto lancia = [](SchedaProva &f) {
        f.ReportSystem1.onPrint = [&f](report::Report &r) { f.StampaImpiantiEGeneratori(r); };
        f.ReportSystem1.execute(QString());
    };
    SchedaProva uno;
    uno.Prepara(SchedaSistemaEdificioImpianto, 0, &pratica());
    // Set by hand because EseguiStampaScheda is not run here; the check below shows that the loop
    // does not touch it for a single plant.
    uno.cTitolo = QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO");
    lancia(uno);
    ASSERT_EQ(uno.chiamate.size(), 1u);
    EXPECT_EQ(uno.chiamate[0].foglio, QStringLiteral("generatore"));
    EXPECT_EQ(uno.chiamate[0].impianto, 2);
    EXPECT_EQ(uno.chiamate[0].titolo, QStringLiteral("CARATTERISTICHE DEL SISTEMA EDIFICIO-IMPIANTO"));
    EXPECT_EQ(uno.chiamate[0].sottoTitolo, QStringLiteral("Caratteristiche del generatore"));

    auto edificio = Tabella(QStringLiteral("EDIFICIO"));
    std::vector<qint64> aggiunti;
    int ordine = 100;
    for (const char *nome : {"Impianto ACS", "Impianto di raffrescamento"}) {
        edificio->append();
        edificio->field(QStringLiteral("PADRE")).setInteger(0);  // after the sample's plant, in the tree's order
        // The orders 100 and 101 keep the two new plants in the sequence in which they are added,
        // which the expected calls rely on.
        edificio->field(QStringLiteral("ORDINE")).setInteger(ordine++);
        edificio->field(QStringLiteral("TIPO")).setInteger(10);
        edificio->field(QStringLiteral("DESCRIZIONEBREVE")).setString(QLatin1String(nome));
        edificio->post();
        aggiunti.push_back(edificio->field(QStringLiteral("IDUNICO")).asInteger());
    }
    SchedaProva tre;
    tre.Prepara(SchedaSistemaEdificioImpianto, 0, &pratica());
    lancia(tre);
    // The plants are removed before the first assertion on the result, so a failure there does not
    // leave them in the project. Each is looked up by its key, as the table stands on the last one
    // added.
    for (qint64 id : aggiunti)
        if (edificio->locate(QStringLiteral("IDUNICO"), id))
            edificio->remove();
    ASSERT_EQ(tre.chiamate.size(), 6u);
    const QString nomi[] = {QStringLiteral("Impianto di riscaldamento e ACS"), QStringLiteral("Impianto ACS"),
                            QStringLiteral("Impianto di raffrescamento")};
    const qint64 chiavi[] = {2, aggiunti[0], aggiunti[1]};
    // Calls come in pairs: plant i has its summary at 2 * i and its generators at 2 * i + 1, so
    // the second plant is at 2 and 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tre.chiamate[size_t(2 * i)].foglio, QStringLiteral("impianto"));
        EXPECT_EQ(tre.chiamate[size_t(2 * i)].impianto, chiavi[i]);
        EXPECT_EQ(tre.chiamate[size_t(2 * i)].titolo, nomi[i]);
        // The summary must have an empty subtitle; for the second and third plant this also shows
        // that the one set for the previous generators has been cleared.
        EXPECT_EQ(tre.chiamate[size_t(2 * i)].sottoTitolo, QString());
        EXPECT_EQ(tre.chiamate[size_t(2 * i + 1)].foglio, QStringLiteral("generatore"));
        EXPECT_EQ(tre.chiamate[size_t(2 * i + 1)].impianto, chiavi[i]);
        EXPECT_EQ(tre.chiamate[size_t(2 * i + 1)].sottoTitolo, QStringLiteral("Caratteristiche del generatore"));
    }
}

} // namespace
