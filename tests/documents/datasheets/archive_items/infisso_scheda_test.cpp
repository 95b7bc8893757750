// The window sheet: what it shows of a maker's, a calculated single and a calculated double
// window; the drawings fitted into the picture column; printed and composed for the windows of
// a new project, with the project's rows untouched.

#include "../progetto_schede_fixture.h"

#include "documents/datasheets/common/disegno_scheda.h"
#include "documents/datasheets/archive_items/infisso_scheda.h"

#include <cmath>

namespace {

using Campi = std::vector<std::pair<const char *, QVariant>>;

// The parts of a calculated window that the drawing needs, the outer frame of a double one too.
const Campi kTelaio{{"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400}, {"NUMEROANTE", 2}, {"DIMTELAIOLATERALE", 60},
                    {"DIMTELAIOCENTRALE", 80}, {"DIMTELAIOSUPERIORE", 60}, {"DIMTELAIOINFERIORE", 60},
                    {"NUMEROANTEEXT", 2}, {"DIMTELAIOLATERALEEXT", 50}, {"DIMTELAIOCENTRALEEXT", 70},
                    {"DIMTELAIOSUPERIOREEXT", 50}, {"DIMTELAIOINFERIOREEXT", 50}};

// The tests add a window, then an element whose CODICESTRUTTURA holds the window's CODICE, and
// give the element's key, not the window's, to the print and compose helpers. Contenuto is the
// exception: it works on the window row itself and takes the key that Infisso returns.
class InfissoSchedaTest : public ProgettoSchedeTest {
protected:
    // A window type of the project; its row's key.
    qint64 Infisso(const QString &codice, bool calcolato, bool doppio, const Campi &campi = {})
    {
        db::Table &t = pratica().DBISAMTableINFISSI;
        t.append();
        t.field(QStringLiteral("CODICE")).setString(codice);
        t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Finestra ") + codice);
        t.field(QStringLiteral("DESCRIZIONEESTESA")).setString(QStringLiteral("Telaio in legno, vetrocamera\r\n\r\n"));
        t.field(QStringLiteral("INFISSOCALCOLATO")).setBool(calcolato);
        t.field(QStringLiteral("INFISSODOPPIO")).setBool(doppio);
        // The values differ on purpose where two fields could be mixed up: CONDUTTIVITATERMICA 1.6
        // against TRASMITTANZATOTALEINFISSO 2.2, and COEFTRASMITTANZAVETRO 1.1 against
        // TRASMITTANZATOTALEVETRI 0.95. A sheet that reads the wrong one shows another number.
        const Campi valori{{"CONDUTTIVITATERMICA", 1.6}, {"COEFTRASMITTANZAVETRO", 1.1}, {"TRASMITTANZATOTALEVETRI", 0.95},
                           {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25}, {"SUPERFICIEVETRO", 1.234},
                           {"SUPERFICIETELAIO", 0.446}, {"PERIMETROVETRO", 8.8}, {"COEFTRASMITTANZATELAIO", 1.4},
                           {"TRASMITTANZADISTANZIAVETRO", 0.06}, {"TRASMITTANZATOTALEINFISSO", 2.2},
                           {"TRASMISSIONESOLAREVETRO", 0.67}, {"SUPERFICIEVETROEXT", 1.3}, {"SUPERFICIETELAIOEXT", 0.38},
                           {"PERIMETROVETROEXT", 9.1}, {"COEFTRASMITTANZAVETROEXT", 5.7}, {"COEFTRASMITTANZATELAIOEXT", 2.1},
                           {"TRASMITTANZADISTANZIAVETROEXT", 0}, {"TRASMITTANZATOTALEINFISSOEXT", 4.9},
                           {"TRASMISSIONESOLAREVETROEXT", 0.85}};
        // The caller's list goes last, so a field named there replaces the default, as a
        // CONDUTTIVITATERMICA of 0 replaces 1.6. The frame sizes are written for a maker's window
        // too, so the missing drawing there follows from the flags and not from missing sizes.
        for (const Campi *elenco : {&valori, &kTelaio, &campi})
            for (const auto &[campo, valore] : *elenco)
                t.field(QLatin1String(campo)).setValue(valore);
        t.post();
        // The key is not set here but read back after the post, while the table still stands on
        // the new row.
        return t.field(QStringLiteral("IDUNICO")).asInteger();
    }
    // A window element of a room of the project; its key.
    qint64 Elemento(const QString &codice)
    {
        // 0 means that no room exists yet. The first call makes a zone and a room under it, and
        // later elements of the same test go into that room. GoogleTest builds a new fixture for
        // each test, so the key never passes from one test to the next.
        if (vano_ == 0)
            vano_ = Nodo(2, Nodo(1, kEdificioNuovo, QStringLiteral("Zona")), QStringLiteral("Soggiorno"));
        db::Table &e = pratica().DBISAMTableELEMENTI;
        e.append();
        e.field(QStringLiteral("IDVANO")).setInteger(vano_);
        e.field(QStringLiteral("ORDINE")).setInteger(++ordine_);
        // The same number 5 goes into nTipo in Componi, so the two must be changed together.
        e.field(QStringLiteral("TIPO")).setInteger(5);
        e.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        e.field(QStringLiteral("DIMENSIONE")).setDouble(1.2);
        e.field(QStringLiteral("ALTEZZA")).setDouble(1.4);
        e.post();
        return e.field(QStringLiteral("IDUNICO")).asInteger();
    }
    ContenutoInfisso Contenuto(qint64 infisso, Supporto supporto)
    {
        db::Table &t = pratica().DBISAMTableINFISSI;
        // A fatal ASSERT cannot stand in a function that returns a value, so a missing row is
        // reported here and the call goes on.
        EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), infisso));
        return ContenutoSchedaInfisso(t, supporto, 240, {});
    }
    // The form takes its input from fields, so they are all set before EseguiStampaScheda. It is
    // handed back alive because the checks read the pages from its ReportSystem1. It holds a plain
    // pointer to the fixture's project and must be gone before the fixture is; the tests keep it
    // in a local variable.
    std::unique_ptr<TStampaSchedaForm> StampaInfisso(qint64 elemento)
    {
        auto f = std::make_unique<TStampaSchedaForm>();
        f->nTipo = SchedaInfisso;
        f->nIDUnico = elemento;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiStampaScheda();
        return f;
    }
    // Works as StampaInfisso does, but the result is the text document TX of the form, and nTipo
    // takes the element's TIPO instead of the sheet constant SchedaInfisso.
    std::unique_ptr<TStSchedePennaloForm> Componi(qint64 elemento)
    {
        auto f = std::make_unique<TStSchedePennaloForm>();
        f->nTipoStampa = ComposizioneElemento;
        f->nTipo = 5;
        f->nIDUnico = elemento;
        f->fPraticaForm = &pratica();
        f->cDatabaseName = pratica().cArchivioPath;
        f->EseguiComponiSchede();
        return f;
    }
    // Every value of every row, to tell whether a table changed.
    QStringList Righe(const QString &nome)
    {
        // A table object of its own is opened on the project's folder, so the reading loop does
        // not move the row on which the project's table stands.
        db::Table t(db::Database::openFolder(pratica().cArchivioPath), nome);
        t.open();
        QStringList righe;
        for (t.first(); !t.eof(); t.next()) {
            QStringList valori;
            for (int i = 0; i < t.fieldCount(); ++i)
                valori << t.field(i).value().toString();
            // One string per row, in the table's order: an added, removed, moved or altered row
            // makes two lists differ.
            righe << valori.join(QLatin1Char('|'));
        }
        return righe;
    }
    static int Immagini(const report::PageRecord &p)
    {
        int n = 0;
        for (const report::Item &i : p.items)
            n += std::holds_alternative<report::ImageItem>(i) ? 1 : 0;
        return n;
    }
    static int ImmaginiComposte(const richtext::Document &d)
    {
        // Qt keeps an inline picture in the text as one object replacement character, U+FFFC, and
        // the raw text still holds it, so counting the characters counts the pictures.
        return int(d.textDocument().toRawText().count(QChar::ObjectReplacementCharacter));
    }
    qint64 vano_ = 0;
};

TEST_F(InfissoSchedaTest, WhatEachKindOfWindowShows)
{
    struct Caso {
        const char *codice;
        bool calcolato, doppio;
        QStringList righe;        // of the glass and frame table
        QString uw, ug, uwTabella;  // Uw of the summary, Ug of the summary, Uw of the first table row
    };
    // In the summary Uw comes from CONDUTTIVITATERMICA for all three. Ug is the pane's 1.1 until
    // the window is double, then the total 0.95. The table row of a single window repeats 1.6,
    // while the inner row of a double one has its own 2.2.
    const Caso casi[] = {
        {"INF.001", false, false, {}, "1,600", "1,100", ""},
        {"INF.002", true, false, {"INFISSO"}, "1,600", "1,100", "1,600"},
        {"INF.003", true, true, {"INTERNO", "ESTERNO"}, "1,600", "0,950", "2,200"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.codice);
        const qint64 id = Infisso(QLatin1String(k.codice), k.calcolato, k.doppio);
        const ContenutoInfisso c = Contenuto(id, Supporto::Stampa);
        EXPECT_EQ(c.titolo, QStringLiteral("FINESTRA ") + QLatin1String(k.codice));
        // Fatal, because the lines below index the three entries and would read past the end of a
        // shorter list.
        ASSERT_EQ(c.riepilogo.size(), 3u);
        EXPECT_EQ(c.riepilogo[0].simbolo, QStringLiteral("Rt"));
        EXPECT_EQ(c.riepilogo[0].valore.Scritto(Supporto::Stampa), QStringLiteral("0,625"));  // 1 / 1.6, Uw's decimals
        EXPECT_EQ(c.riepilogo[1].valore.Scritto(Supporto::Stampa), k.uw);
        EXPECT_EQ(c.riepilogo[2].valore.Scritto(Supporto::Stampa), k.ug);
        ASSERT_EQ(c.adduttanze.size(), 2u);
        EXPECT_EQ(c.adduttanze[0].conduttanza, QStringLiteral("7,70"));
        // The resistance is the reciprocal with two decimals: 1 / 7.7 = 0.1299 gives 0,13, and 1 /
        // 25 gives 0,04.
        EXPECT_EQ(c.adduttanze[0].resistenza, QStringLiteral("0,13"));
        EXPECT_EQ(c.adduttanze[1].conduttanza, QStringLiteral("25,00"));
        EXPECT_EQ(c.adduttanze[1].resistenza, QStringLiteral("0,04"));
        QStringList righe;
        for (const RigaCalcoloInfisso &r : c.calcolo)
            righe << r.nome;
        EXPECT_EQ(righe, k.righe);
        // The inner drawing belongs to a calculated window, the outer one to a double window; a
        // maker's window has neither.
        EXPECT_EQ(c.interno.isNull(), !k.calcolato);
        EXPECT_EQ(c.esterno.isNull(), !k.doppio);
        if (!c.calcolo.empty()) {
            // Glass area, frame area, glass perimeter, then the transmittances and the solar
            // factor. The fourth value stays the inner pane's 1,100 even for the double window,
            // whose summary shows 0,950.
            EXPECT_EQ(c.calcolo[0].valori, (QStringList{"1,234", "0,446", "8,800", "1,100", "1,400", "0,060", k.uwTabella, "0,67"}));
        }
        if (k.doppio) {
            // the outer window's own fields, a zero written as such
            EXPECT_EQ(c.calcolo[1].valori, (QStringList{"1,300", "0,380", "9,100", "5,700", "2,100", "0,000", "4,900", "0,85"}));
            EXPECT_GT(c.esterno.width(), 0);
        }
    }
    // the summary's label of the glass differs between the media
    const ContenutoInfisso composto = Contenuto(Infisso(QStringLiteral("INF.004"), false, false), Supporto::Composizione);
    EXPECT_EQ(composto.riepilogo[2].etichetta, QStringLiteral("TRASMITTANZA VETRO TOTALE"));
}

// The three fields whose reciprocals are shown are set to 0. A zero is still written with its
// decimals, but the resistance derived from it stays blank.
TEST_F(InfissoSchedaTest, AZeroHasNoReciprocal)
{
    const qint64 id = Infisso(QStringLiteral("INF.010"), false, false,
                              {{"CONDUTTIVITATERMICA", 0}, {"ADDUTTANZAINTERNA", 0}, {"ADDUTTANZAESTERNA", 0}});
    for (Supporto s : {Supporto::Stampa, Supporto::Composizione}) {
        const ContenutoInfisso c = Contenuto(id, s);
        EXPECT_EQ(c.riepilogo[0].valore.Scritto(s), QString());
        EXPECT_EQ(c.riepilogo[1].valore.Scritto(s), QStringLiteral("0,000"));
        EXPECT_EQ(c.adduttanze[0].conduttanza, QStringLiteral("0,00"));
        EXPECT_EQ(c.adduttanze[0].resistenza, QString());
        EXPECT_EQ(c.adduttanze[1].resistenza, QString());
    }
    // and the sheets are written without a division
    const auto f = StampaInfisso(Elemento(QStringLiteral("INF.010")));
    EXPECT_NE(f->ReportSystem1.pages().at(0).findText(QStringLiteral("0,000")), nullptr);
    // The search for "inf" is narrowed to "inf," or a text that is just "inf", since ordinary
    // words of the sheet such as "infisso" contain the same letters.
    for (const report::TextItem &t : f->ReportSystem1.pages().at(0).texts())
        EXPECT_FALSE(t.text.contains(QStringLiteral("nan")) || t.text.contains(QStringLiteral("inf,")) || t.text == QStringLiteral("inf"))
            << t.text.toStdString();
}

TEST_F(InfissoSchedaTest, DrawingsAreFittedIntoThePictureColumn)
{
    struct Caso {
        int larghezza, altezza, dpi;
        double w, h;
    };
    // The size in millimetres is pixels * 25.4 / dpi. The width is limited to 48 first, then the
    // height to 58. So 500 x 1000 goes from 50 x 100 to 48 x 96 and then to 29 x 58, and for 300 x
    // 900 the width is 58 * 300 / 900 = 19.33, cut to 19.
    const Caso casi[] = {
        {120, 120, 254, 12, 12},   // small: as it is (10 pixels a millimetre)
        {600, 300, 254, 48, 24},   // 60 mm wide: 48, the height from the pixel ratio
        {300, 900, 254, 19, 58},   // 90 mm high: 58, the width truncated
        {500, 1000, 254, 29, 58},  // 50 mm wide, then 96 mm high: both steps
        {240, 240, 96, 48, 48},    // the window drawing at 96 dpi
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.larghezza * 10000 + k.altezza);
        QImage i(k.larghezza, k.altezza, QImage::Format_RGB32);
        // QImage keeps its resolution in whole dots per metre, so the dpi is converted and
        // rounded: 254 gives 10000, and 96 gives 3780 from 3779.5.
        i.setDotsPerMeterX(int(std::lround(k.dpi / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(k.dpi / 0.0254)));
        const QSizeF m = MisuraDisegnoScheda(i);
        EXPECT_DOUBLE_EQ(m.width(), k.w);
        EXPECT_DOUBLE_EQ(m.height(), k.h);
    }
    // A null image has no width or height to take a ratio from, and gives an empty size.
    EXPECT_TRUE(MisuraDisegnoScheda(QImage()).isEmpty());
    // composed: the scale on the longer side
    EXPECT_EQ(ScalaDisegnoComposto(QImage(240, 240, QImage::Format_RGB32), 27500, 30000), 125);
    // The width is the longer side here: 23000 / 460 = 50.
    EXPECT_EQ(ScalaDisegnoComposto(QImage(460, 200, QImage::Format_RGB32), 23000, 22200), 50);
    // The height decides here: 22200 / 444 = 50. It also decides for the square above, where 30000
    // / 240 = 125 and the width would give 114.
    EXPECT_EQ(ScalaDisegnoComposto(QImage(200, 444, QImage::Format_RGB32), 23000, 22200), 50);
    EXPECT_EQ(ScalaDisegnoComposto(QImage(), 23000, 22200), 0);
}

// The windows and elements of earlier cases stay in the tables, so the later cases also check that
// a sheet picks its own window among several.
TEST_F(InfissoSchedaTest, PrintedAndComposedWithTheProjectUntouched)
{
    struct Caso {
        const char *codice;
        bool calcolato, doppio;
        int disegni;
        const char *sottotitolo;
    };
    const Caso casi[] = {
        {"INF.001", false, false, 0, "Caratteristiche dell'infisso (dati forniti dal produttore)"},
        {"INF.002", true, false, 1, "Caratteristiche dell'infisso"},
        {"INF.003", true, true, 2, "Caratteristiche dell'infisso"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.codice);
        Infisso(QLatin1String(k.codice), k.calcolato, k.doppio);
        const qint64 elemento = Elemento(QLatin1String(k.codice));
        // Taken after this case's own rows are added and before either form runs, so a difference
        // at the end of the loop can come only from printing or composing.
        const QStringList infissi = Righe(QStringLiteral("INFISSI")), elementi = Righe(QStringLiteral("ELEMENTI"));

        const auto f = StampaInfisso(elemento);
        ASSERT_EQ(f->ReportSystem1.pages().size(), 1u);
        const report::PageRecord &p = f->ReportSystem1.pages().at(0);
        EXPECT_NE(p.findText(QLatin1String(k.sottotitolo)), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("DESCRIZIONE ESTESA DELL'INFISSO")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("SUPERFICIE INTERNA")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("7,70")), nullptr);
        EXPECT_NE(p.findText(QStringLiteral("0,13")), nullptr);
        EXPECT_EQ(p.findText(QStringLiteral("LEGENDA")) != nullptr, k.calcolato);
        // findText has to match a whole text here: "DESCRIZIONE ESTESA DELL'INFISSO" stands on the
        // page in all cases, yet INFISSO alone must be missing for two of them.
        EXPECT_EQ(p.findText(QStringLiteral("INFISSO")) != nullptr, k.calcolato && !k.doppio);
        EXPECT_EQ(p.findText(QStringLiteral("ESTERNO")) != nullptr, k.doppio);
        EXPECT_EQ(Immagini(p), k.disegni);
        for (const report::Item &i : p.items)
            if (const auto *img = std::get_if<report::ImageItem>(&i)) {
                EXPECT_LE(img->rect.width(), 48 + 1e-9);
                EXPECT_LE(img->rect.height(), 58 + 1e-9);
                // The left edge may not lie before 146 mm; the column ends at 15 + 180 = 195 mm.
                EXPECT_GE(img->rect.left(), 15 + 180 - 49 - 1e-9);  // in the picture column
            }
        EXPECT_NE(p.findText(QStringLiteral("RESISTENZA TERMICA TOTALE")), nullptr);

        const auto d = Componi(elemento);
        const richtext::Document &tx = d->TX;
        // TabellaCon looks a table up by the text of one cell, given by row and column, and 0
        // stands for no such table. The assertion after it is fatal because the id is used in the
        // cell checks.
        const int titolo = TabellaCon(tx, 1, 2, QStringLiteral("CODICE"));
        ASSERT_NE(titolo, 0);
        // The composed subtitle is the same for a maker's window, without the addition in brackets
        // that the printed one has.
        EXPECT_EQ(tx.cellText(titolo, 2, 1), QStringLiteral("Caratteristiche dell'infisso"));
        EXPECT_EQ(tx.cellText(titolo, 2, 2), QLatin1String(k.codice));
        EXPECT_EQ(tx.cellText(titolo, 1, 1), QStringLiteral("FINESTRA ") + QLatin1String(k.codice));
        const int dati = TabellaCon(tx, 10, 1, QStringLiteral("Rt"));
        ASSERT_NE(dati, 0);
        // The count does not depend on the kind of window: what a calculated one adds goes into a
        // table of its own.
        EXPECT_EQ(tx.tableRows(dati), 18);
        EXPECT_EQ(tx.cellText(dati, 17, 3), QStringLiteral("7,70"));
        EXPECT_EQ(tx.cellText(dati, 17, 4), QStringLiteral("0,13"));
        EXPECT_EQ(tx.cellText(dati, 12, 2), QStringLiteral("TRASMITTANZA VETRO TOTALE"));
        const int calcolo = TabellaCon(tx, 1, 1, QStringLiteral("DESCRIZIONE"));
        EXPECT_EQ(calcolo != 0, k.calcolato);
        if (calcolo) {
            EXPECT_EQ(tx.tableColumns(calcolo), 9);
            // A heading row and one row per window frame: 2 for a single window, 3 for a double
            // one.
            EXPECT_EQ(tx.tableRows(calcolo), k.doppio ? 3 : 2);
            EXPECT_EQ(tx.cellText(calcolo, 2, 1), k.doppio ? QStringLiteral("INTERNO") : QStringLiteral("INFISSO"));
            EXPECT_EQ(tx.cellText(calcolo, 1, 2), QStringLiteral("Ag\n[m²]"));
        }
        EXPECT_NE(TabellaCon(tx, 1, 1, QStringLiteral("LEGENDA")), 0);  // for every type
        EXPECT_EQ(ImmaginiComposte(tx), k.disegni);
        EXPECT_EQ(tx.plainText().contains(QStringLiteral("ESTERNO")), k.doppio);

        EXPECT_EQ(Righe(QStringLiteral("INFISSI")), infissi);
        EXPECT_EQ(Righe(QStringLiteral("ELEMENTI")), elementi);
    }
    // no picture files left in the print folder
    EXPECT_TRUE(QDir(Stampa(QString())).entryList({QStringLiteral("*.bmp"), QStringLiteral("*.BMP")}, QDir::Files).isEmpty());
}

} // namespace
