// The print of the ENEA summary: the Allegato that the kind of works selects from its own page,
// the S/V ratio without a volume, the window rows of works 3, the generator text, the rows of a
// memo of several lines, numbers and empty dates, and the PDF as its readers see it.

#include "certificates/documents/stampa_enea.h"

#include "certificates/documents/enea_fixture.h"
#include "support/poppler.h"

#include <QFileInfo>

namespace {

// Prints the ENEA summary from the pratica and enea records and checks it by neighbouring texts: a
// value is the text that follows its label. A test writes the fields it needs, calls Stampa and
// reads the recorded pages, either a single page or all of them joined. The works are on the first
// page and the Allegato starts on the second, which is why several tests index page 1. The last
// test prints through the free function instead and reads the finished PDF.
class StampaEneaTest : public EneaTest {
protected:
    const std::vector<report::PageRecord> &Stampa()
    {
        // Each call replaces the previous print and destroys its pages, so a reference returned
        // earlier must not be used after another call. Lists made by Testi are copies and stay
        // valid.
        stampa = std::make_unique<StampaProspettoENEA>(*pratica, *enea);
        stampa->Esegui(QString());
        return stampa->ReportSystem1.pages();
    }
    // The texts of the page, in drawing order, without the empty ones.
    static QStringList Testi(const report::PageRecord &pagina)
    {
        // Leaving out the empty texts matters to Dopo: after a label whose value is empty comes
        // the next label.
        QStringList testi;
        for (const report::TextItem &t : pagina.texts())
            if (!t.text.isEmpty())
                testi << t.text;
        return testi;
    }
    // The text printed after the label.
    static QString Dopo(const QStringList &testi, const QString &etichetta)
    {
        // Takes the first exact match, so blanks at the end of a label must be given too. A label
        // that is absent or comes last yields "<missing>", which fails the comparison without
        // reading past the list.
        const qsizetype i = testi.indexOf(etichetta);
        return i >= 0 && i + 1 < testi.size() ? testi[i + 1] : QStringLiteral("<missing>");
    }
    static QStringList TuttiITesti(const std::vector<report::PageRecord> &pagine)
    {
        // For rows whose page the test does not fix; the titles and footers of each page are in
        // the list as well.
        QStringList testi;
        for (const auto &p : pagine)
            testi << Testi(p);
        return testi;
    }

    std::unique_ptr<StampaProspettoENEA> stampa;
};

TEST_F(StampaEneaTest, TheKindOfWorksChoosesTheAllegatoOnItsOwnPage)
{
    // Works 3, 4 and 5 share the title ALLEGATO F, so the row is what tells their contents apart.
    // Value 0 gives the same result as 7.
    const struct {
        int comma;
        const char *codice, *allegato, *riga;  // a row of that Allegato
    } casi[] = {{1, "344 ", "ALLEGATO A", "9. Volume lordo riscaldato V [mc]"},
                {2, "345a ", "ALLEGATO A", "36. Data di compilazione"},
                {3, "345b ", "ALLEGATO F", "12. Infissi: "},
                {4, "345c ", "ALLEGATO F", "12. Schermature solari  "},
                {5, "346 ", "ALLEGATO F", "12.d Accumulo [litri] "},
                {6, "347 ", "ALLEGATO E", "6.b Risparmio energetico per produzione di A.C.S. [kWh] "},
                {7, "B.A. ", "ALLEGATO E", "6. Risparmio energetico in fonti primarie [kWh] "},
                {0, "B.A. ", "ALLEGATO E", "6. Risparmio energetico in fonti primarie [kWh] "}};
    for (const auto &c : casi) {
        Scrivi({{"COMMAINTERVENTO", c.comma}});
        const auto &pagine = Stampa();
        ASSERT_GE(pagine.size(), 2u) << c.comma;
        const QStringList prima = Testi(pagine[0]);
        EXPECT_TRUE(prima.contains("3. INTERVENTO")) << c.comma;
        // The blank closing each code makes the match cover the whole code and not just its
        // beginning.
        EXPECT_TRUE(Dopo(prima, "Comma intervento").startsWith(c.codice)) << c.comma;
        EXPECT_FALSE(prima.join('\n').contains("ALLEGATO")) << c.comma;
        const QStringList seconda = Testi(pagine[1]);
        ASSERT_GE(seconda.size(), 2) << c.comma;
        EXPECT_EQ(seconda[0], "Prospetto Riassuntivo ENEA per detrazioni fiscali");
        EXPECT_EQ(seconda[1], c.allegato) << c.comma;
        // Searched over all the pages, as an Allegato may run past the second.
        EXPECT_TRUE(TuttiITesti(pagine).contains(c.riga)) << c.comma << ' ' << c.riga;
    }
}

TEST_F(StampaEneaTest, RatioWithoutVolumeIsNotAvailable)
{
    Scrivi({{"COMMAINTERVENTO", 1}});
    ImpostaDati({{"VOLUMELORDO", 0.0}, {"SUPERFICIEINVOLUCRO", 300.0}});
    EXPECT_EQ(Dopo(Testi(Stampa()[1]), "11. Rapporto S/V"), "n.d.");
    // Only the volume changes; the surface of 300 set above stays, and 300 / 400 = 0.75 prints as
    // "0,75".
    ImpostaDati({{"VOLUMELORDO", 400.0}});
    const QStringList testi = Testi(Stampa()[1]);
    EXPECT_EQ(Dopo(testi, "11. Rapporto S/V"), "0,75");
    EXPECT_EQ(Dopo(testi, "9. Volume lordo riscaldato V [mc]"), "400,00");
}

TEST_F(StampaEneaTest, WindowRowsOfWorks3)
{
    Scrivi({{"COMMAINTERVENTO", 3}});
    // With no window rows to list, a note asks the user to enter the data on the site.
    EXPECT_EQ(Dopo(TuttiITesti(Stampa()), "Infissi  "),
              "*inserire i dati su sito ENEA \"Aggiungi nuovo gruppo di infissi\"*");

    // Supplies the glass of the new window: the first replacement below finds it through the code
    // FIN.01.
    AggiungiRigaProva(Lavoro(), QStringLiteral("INFISSI"), {{"CODICE", "FIN.01"}, {"TIPOVETRO", "Doppio"}});
    AggiungiRigaProva(Lavoro(), QStringLiteral("DETRAZIONI"),
                      {{"TIPO", 5}, {"CODICESTRUTTURA", "FIN.01"}, {"TRASMITTANZAPRECEDENTE", 4.9},
                       {"SUPERFICIESOSTITUITA", 1234.5}, {"TRASMITTANZA", 1.3}});
    // No INFISSI row has the code FIN.99, so the glass prints as "-" while the figures of the row
    // still appear.
    AggiungiRigaProva(Lavoro(), QStringLiteral("DETRAZIONI"),
                      {{"TIPO", 5}, {"CODICESTRUTTURA", "FIN.99"}, {"TRASMITTANZAPRECEDENTE", 3.0},
                       {"SUPERFICIESOSTITUITA", 2.0}, {"TRASMITTANZA", 1.1}});
    // A row of another TIPO, not among the two window rows expected below.
    AggiungiRigaProva(Lavoro(), QStringLiteral("DETRAZIONI"), {{"TIPO", 1}, {"CODICESTRUTTURA", "PAR.01"}});
    const QStringList testi = TuttiITesti(Stampa());
    EXPECT_FALSE(testi.contains("Infissi  "));
    const qsizetype intestazione = testi.indexOf("telaio vecchio");
    ASSERT_GE(intestazione, 0);
    // Seven headings and two rows of seven cells make 21 texts. If fewer were printed, mid would
    // return a shorter list and the comparison would fail.
    EXPECT_EQ(testi.mid(intestazione, 21),
              QStringList({"telaio vecchio", "vetro vecchio", "U vecchio", "superficie", "telaio nuovo", "vetro nuovo",
                           "U nuovo", "-", "-", "4,90", "1.234,50", "-", "Doppio", "1,30", "-", "-", "3,00", "2,00", "-",
                           "-", "1,10"}));
}

TEST_F(StampaEneaTest, GeneratorTextOfAllegatoF)
{
    // The counters set to 1 in each case and the text they give: with none set there is still a
    // default, and with two set a single text is printed.
    const struct {
        std::vector<const char *> contati;
        const char *testo;
    } casi[] = {{{}, "Caldaia ad acqua calda standard"},
                {{"GENERATOREH_TIPOE_NUM"}, "Pompa di calore"},
                {{"GENERATOREH_TIPOH_NUM", "GENERATOREH_TIPOC_NUM"}, "Caldaia a gas condensazione"},
                {{"GENERATOREH_TIPOI_NUM"}, "Altro"}};
    for (const auto &c : casi) {
        enea->edit();
        for (char k = 'A'; k <= 'I'; ++k)
            enea->field(QStringLiteral("GENERATOREH_TIPO%1_NUM").arg(k)).setInteger(0);
        for (const char *campo : c.contati)
            enea->field(QLatin1String(campo)).setInteger(1);
        // Works 4 select Allegato F, where this row is printed.
        enea->field(QStringLiteral("COMMAINTERVENTO")).setInteger(4);
        enea->post();
        EXPECT_EQ(Dopo(TuttiITesti(Stampa()), "10. Tipo generatore di calore per riscaldamento "), c.testo);
    }
}

TEST_F(StampaEneaTest, MemoRowsNumbersAndDates)
{
    Scrivi({{"COMMAINTERVENTO", 1},
            {"DESCRIZIONEEDIFICIO", "Villetta su due piani\r\nCopertura a falde\r\nParamento in mattoni"},
            {"EPHTOT", 12345.678},
            {"DATACOMPILAZIONE", QDate(2026, 3, 2)}});
    // Points into the current print, so it is used only before the next call to Stampa further
    // down.
    const report::PageRecord &pagina = Stampa()[1];
    const QStringList testi = Testi(pagina);
    EXPECT_EQ(Dopo(testi, "29. Descrizione dell'edificio"), "Villetta su due piani");
    // Each further line of the memo follows the one before directly, because the empty label
    // beside it is filtered out by Testi.
    EXPECT_EQ(Dopo(testi, "Villetta su due piani"), "Copertura a falde");
    EXPECT_EQ(Dopo(testi, "Copertura a falde"), "Paramento in mattoni");
    EXPECT_EQ(testi.count("29. Descrizione dell'edificio"), 1);
    // each line on a row of its own: an empty shaded label box beside it
    for (const char *riga : {"Copertura a falde", "Paramento in mattoni"}) {
        const report::TextItem *t = pagina.findText(QString::fromUtf8(riga));
        ASSERT_NE(t, nullptr);
        // Left margin 15, label box 70 and 1 mm of padding: the text starts at 86 mm.
        EXPECT_NEAR(t->x, 15 + 70 + 1, 0.01);
        int etichette = 0;
        // Counts the boxes in the label column, 70 mm wide from x = 15, whose height spans the
        // text. Exactly one must match: none would mean a row without its box, two would mean
        // overlapping rows.
        for (const report::RectItem &r : pagina.rects())
            etichette += std::abs(r.rect.left() - 15) < 0.01 && std::abs(r.rect.width() - 70) < 0.01
                && r.rect.top() < t->y && r.rect.bottom() > t->y;
        EXPECT_EQ(etichette, 1) << riga;
    }
    // an empty memo: its label and an empty box
    EXPECT_EQ(Dopo(testi, "33. Raccomandazioni"), "34. Dati relativi al tecnico compilatore");

    // Italian format, a dot for the thousands and a comma before two decimals: 12345.678 is
    // rounded to 12.345,68.
    EXPECT_EQ(Dopo(testi, "30. Fabbisogno di energia primaria per climatizzazione invernale"), "12.345,68");
    EXPECT_EQ(Dopo(testi, "36. Data di compilazione"), "02/03/2026");
    // The null variant leaves the start date empty, so its label is followed at once by the next
    // one. Works 7 select Allegato E, which holds both dates.
    Scrivi({{"COMMAINTERVENTO", 7}, {"DATAINIZIOLAVORI", QVariant()}, {"DATAFINELAVORI", QDate(2026, 1, 31)}});
    const QStringList e = TuttiITesti(Stampa());
    EXPECT_EQ(Dopo(e, "10. Data inizio lavori"), "11. Data ultimazione dei lavori (collaudo)");
    EXPECT_EQ(Dopo(e, "11. Data ultimazione dei lavori (collaudo)"), "31/01/2026");
}

TEST_F(StampaEneaTest, ThePdfHasItsPageNumbersOnA4Portrait)
{
    // memos long enough to take Allegato A over two pages
    QString lungo;
    // Used for two memos, so 80 rows in all.
    for (int i = 1; i <= 40; ++i)
        lungo += QStringLiteral("Riga %1 della descrizione\r\n").arg(i);
    Scrivi({{"COMMAINTERVENTO", 1}, {"DESCRIZIONEEDIFICIO", lungo}, {"RACCOMANDAZIONI", lungo}});
    const QString file = StampaProspettoRiassuntivoENEA(*pratica, *enea);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).fileName(), "Prospetto Riassuntivo ENEA.PDF");
    // The page of the works and two pages of Allegato A.
    EXPECT_EQ(PdfInfoField(file, QStringLiteral("Pages")), "3");
    EXPECT_TRUE(PdfInfoField(file, QStringLiteral("Page size")).endsWith("(A4)"));
    // The width comes first, in points: 210 mm is about 595. A landscape page would start with its
    // 842 points.
    EXPECT_TRUE(PdfInfoField(file, QStringLiteral("Page size")).startsWith("595"));  // portrait
    const QString seconda = PdfText(file, 2);
    // The footer states the total, which is known only once the last page has been laid out.
    EXPECT_TRUE(seconda.contains("Pagina 2 di 3")) << seconda.toStdString();
    EXPECT_TRUE(seconda.contains("Velmora srl"));
    // a second print replaces the first
    EXPECT_EQ(StampaProspettoRiassuntivoENEA(*pratica, *enea), file);
}

} // namespace
