// The text print: its settings file read and written back, the colour names and date codes, and
// the pages it lays out (header and footer, plain text, tables with their grid and page breaks),
// measured on the recorded pages.
#include "cad/base/ini_file.h"
#include "cad/shell/printing/impaginazione_testo.h"
#include "platform/report/report_system.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kMmPunto = 25.4 / 72.0;
const QSizeF kA4(210, 297);
const QDateTime kLunedi(QDate(2026, 12, 14), QTime(10, 21, 4));

// Plain settings: no header, no footer, so the body runs from the top to the bottom margin.
cad::ImpostazioniStampaTesto senzaBordi()
{
    cad::ImpostazioniStampaTesto s;
    s.StampaIntestazione = false;
    s.StampaPieDiPagina = false;
    return s;
}

std::vector<report::PageRecord> impagina(const cad::ImpostazioniStampaTesto &s, const QStringList &testo)
{
    return cad::ImpaginaTesto(s, testo, kA4, kLunedi);
}

QStringList righe(int n, const QString &prefisso = QStringLiteral("riga "))
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << prefisso + QString::number(i);
    return r;
}

// The lines of the page drawn with the pen of that many pixels.
std::vector<report::LineItem> lineeDi(const report::PageRecord &p, double pixel)
{
    std::vector<report::LineItem> r;
    for (const report::LineItem &l : p.lines())
        if (std::abs(l.pen.width - cad::PixelStampa(pixel)) < 1e-9)
            r.push_back(l);
    return r;
}

const report::TextItem *testoCon(const report::PageRecord &p, const QString &parte)
{
    for (const report::Item &i : p.items)
        if (const auto *t = std::get_if<report::TextItem>(&i); t && t->text.contains(parte))
            return t;
    return nullptr;
}

// A table of three columns: a text, a number with two decimals, a centred one.
QStringList tabella(int righeDati, const QString &colonna3 = QStringLiteral("§C§3§Nota§1§C"))
{
    QStringList t{QStringLiteral("§§3    "), QStringLiteral("§C§1§Locale;nome§2§S"),
                  QStringLiteral("§C§2§Area§1§N2"), colonna3};
    for (int i = 1; i <= righeDati; ++i)
        t << QStringLiteral("§Vano %1§%2§x").arg(i).arg(i * 1.5);
    return t;
}

TEST(ImpostazioniStampaTesto, FileLettoERiscritto)
{
    QTemporaryDir d;
    const QString file = d.filePath(QStringLiteral("STAMPA.INI"));
    // Keys with blanks around them, a missing section: defaults where nothing is written.
    {
        cad::IniFile ini;
        ASSERT_TRUE(ini.saveAs(file));
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[FONTETESTO]\r\n Nome = Arial\r\nStile=Corsivo+Grassetto\r\nColore=00808080\r\n"
            "[NUMEROPAGINA]\r\nPosizione=7\r\n[BMP]\r\nPosizione=5\r\n[DATA/ORA]\r\nPosizione=-1\r\n");
    f.close();
    const cad::ImpostazioniStampaTesto letto = cad::LeggiImpostazioniStampaTesto(cad::IniFile(file));
    EXPECT_EQ(letto.NomeFonte, QStringLiteral("Arial"));
    EXPECT_EQ(letto.Dimensione, QStringLiteral("10"));
    EXPECT_EQ(letto.MargSup, 20);
    EXPECT_EQ(letto.DistGriglia, QStringLiteral("-1"));
    EXPECT_TRUE(letto.StampaIntestazione);
    EXPECT_EQ(letto.FormatoDataOra, QStringLiteral("Ridarezo, %G %g/%m/%s%a, %o:%n:%c"));
    EXPECT_EQ(letto.PosizionePagina, -1);  // out of range: none chosen
    EXPECT_EQ(letto.PosizioneBmp, 0);      // above
    EXPECT_EQ(letto.PosizioneDataOra, 2);  // right
    const report::Font corpo = cad::FonteCorpo(letto);
    EXPECT_TRUE(corpo.bold && corpo.italic && !corpo.underline && !corpo.strikeOut);
    EXPECT_EQ(corpo.color, QColor(128, 128, 128));

    // Every key written and read back the same.
    cad::ImpostazioniStampaTesto s;
    s.Effetti = QStringLiteral("Grassetto+Barrato");
    s.Colore = QStringLiteral("00808080");
    s.MargSup = 5, s.MargInf = 6, s.MargDx = 7, s.MargSx = 8;
    s.GrigliaVerticale = s.LineeEsterne = true;
    s.DistGriglia = QStringLiteral("4.5");
    s.StringaIntestazione = {QStringLiteral("Studio"), QStringLiteral("  via Roma 1")};
    s.AllineamentoInt = 2, s.PrimaOTutte = 1;
    s.FonteIntestazione = {QStringLiteral("Times New Roman"), 14, QStringLiteral("Grassetto+Corsivo+"), 0x0000FF};
    s.InserireBmp = true, s.NomeFile = QStringLiteral("/x/logo.bmp"), s.PosizioneBmp = 1;
    s.BmpLarghezza = QStringLiteral("25"), s.BmpAltezza = QStringLiteral("12.5");
    s.Cornice = 2, s.CorniceArrotondata = s.OmbraCornice = true;
    s.InserireDataOra = false, s.FormatoDataOra = QStringLiteral("%g %M"), s.PosizioneDataOra = 0, s.DimDataOra = 8;
    s.StampaPieDiPagina = false, s.StringaPieDiPagina = QStringLiteral(" piede ");
    s.FontePieDiPagina = {QStringLiteral("Arial"), 7, QStringLiteral("Sottolineato+"), 0x808080};
    s.AllineamentoPie = 1, s.InserirePagina = true, s.FormatoPagina = QStringLiteral("pag. %p"), s.PosizionePagina = 1;
    s.InizioPagina = 0, s.Separatore = 2, s.TutteONoPrima = 1;
    {
        cad::IniFile ini(file);
        cad::ScriviImpostazioniStampaTesto(ini, s);
        ASSERT_TRUE(ini.save());
    }
    const cad::ImpostazioniStampaTesto r = cad::LeggiImpostazioniStampaTesto(cad::IniFile(file));
    EXPECT_EQ(r.Effetti, s.Effetti);
    EXPECT_EQ(r.Colore, QStringLiteral("00808080"));
    EXPECT_EQ(r.MargInf, 6);
    EXPECT_EQ(r.MargSx, 8);
    EXPECT_TRUE(r.GrigliaVerticale && !r.GrigliaOrizzontale && r.LineeEsterne);
    EXPECT_EQ(r.DistGriglia, QStringLiteral("4.5"));
    EXPECT_EQ(r.StringaIntestazione, s.StringaIntestazione);
    EXPECT_EQ(r.AllineamentoInt, 2);
    EXPECT_EQ(r.FonteIntestazione.Nome, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.FonteIntestazione.Stile, QStringLiteral("Grassetto+Corsivo+"));
    EXPECT_EQ(r.FonteIntestazione.Colore, 0x0000FF);
    EXPECT_EQ(r.NomeFile, s.NomeFile);
    EXPECT_EQ(r.PosizioneBmp, 1);
    EXPECT_EQ(r.BmpAltezza, QStringLiteral("12.5"));
    EXPECT_EQ(r.Cornice, 2);
    EXPECT_TRUE(r.CorniceArrotondata && r.OmbraCornice);
    EXPECT_FALSE(r.InserireDataOra);
    EXPECT_EQ(r.FormatoDataOra, s.FormatoDataOra);
    EXPECT_EQ(r.PosizioneDataOra, 0);
    EXPECT_EQ(r.StringaPieDiPagina, QStringLiteral(" piede "));
    EXPECT_EQ(r.FontePieDiPagina.Colore, 0x808080);
    EXPECT_EQ(r.FormatoPagina, s.FormatoPagina);
    EXPECT_EQ(r.InizioPagina, 0);
    EXPECT_EQ(r.Separatore, 2);
    EXPECT_EQ(r.TutteONoPrima, 1);

    // A shorter header leaves no line of the longer one behind.
    s.StringaIntestazione = {QStringLiteral("solo")};
    {
        cad::IniFile ini(file);
        cad::ScriviImpostazioniStampaTesto(ini, s);
        ASSERT_TRUE(ini.save());
    }
    const cad::IniFile ini(file);
    EXPECT_EQ(cad::LeggiImpostazioniStampaTesto(ini).StringaIntestazione, QStringList{QStringLiteral("solo")});
    EXPECT_FALSE(ini.keyExists(QStringLiteral("INTESTAZIONE"), QStringLiteral("Riga1")));
}

TEST(ImpostazioniStampaTesto, ColoriEStili)
{
    struct Caso {
        QColor colore;
        const char *nome;
    } casi[] = {{QColor(0, 0, 0), "Nero"},         {QColor(0, 0, 255), "Blu"},
                {QColor(0, 255, 0), "Verde"},      {QColor(255, 0, 0), "Rosso"},
                {QColor(0, 255, 255), "Azzurro"},  {QColor(255, 0, 255), "Magenta"},
                {QColor(255, 255, 0), "Giallo"},   {QColor(255, 255, 255), "Bianco"},
                {QColor(128, 128, 128), "00808080"}, {QColor(0x12, 0x34, 0x56), "00563412"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(cad::NomeColoreTesto(c.colore), QString::fromLatin1(c.nome));
        EXPECT_EQ(cad::ColoreDaNomeTesto(QString::fromLatin1(c.nome)), c.colore);
    }
    EXPECT_EQ(cad::ColoreDaNomeTesto(QStringLiteral("grigio chiaro")), QColor(Qt::black));

    report::Font f;
    cad::ApplicaStile(f, QStringLiteral("xxBarratoxx Grassetto"));
    EXPECT_TRUE(f.bold && f.strikeOut && !f.italic && !f.underline);
    EXPECT_EQ(cad::EffettiFonte(f), QStringLiteral("Grassetto+Barrato"));
    EXPECT_EQ(cad::StileFonteMemo(f), QStringLiteral("Grassetto+Barrato+"));
    cad::ApplicaStile(f, QStringLiteral("Normale"));
    EXPECT_EQ(cad::EffettiFonte(f), QStringLiteral("Normale"));
    EXPECT_EQ(cad::StileFonteMemo(f), QString());
}

TEST(ImpostazioniStampaTesto, CodiciDataEPagina)
{
    struct Caso {
        const char *formato, *atteso;
    } casi[] = {
        {"Ridarezo, %G %g/%m/%s%a, %o:%n:%c", "Ridarezo, Lunedì 14/12/2026, 10:21:04"},
        {"%M %s%a", "Dicembre 2026"},
        {"%g-%g %G", "14-14 Lunedì"},  // every occurrence
        {"100% %x %", "100% %x %"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(cad::FormattaDataOra(QString::fromUtf8(c.formato), kLunedi), QString::fromUtf8(c.atteso)) << c.formato;
    EXPECT_EQ(cad::FormattaDataOra(QStringLiteral("%G %g/%m/%a %o"), QDateTime(QDate(2001, 3, 4), QTime(7, 5, 9))),
              QStringLiteral("Domenica 04/03/01 07"));
    EXPECT_EQ(cad::FormattaPagina(QStringLiteral("%p di %p"), 3), QStringLiteral("3 di 3"));
}

TEST(ImpaginazioneTesto, TestoSempliceSenzaPaginaVuotaInFondo)
{
    const cad::ImpostazioniStampaTesto s = senzaBordi();
    const auto lunghe = impagina(s, righe(200));
    ASSERT_GT(lunghe.size(), 2u);
    const int perPagina = int(lunghe[0].texts().size());
    // Lines of 10-point Courier: one line spacing of the face apart (1.1328 of the size).
    const auto testi = lunghe[0].texts();
    EXPECT_NEAR(testi[1].y - testi[0].y, 11.328 * kMmPunto, 0.02);
    EXPECT_NEAR(testi[0].x, 20, 1e-9);
    EXPECT_NEAR(testi[0].y, 20 + 11.328 * kMmPunto, 0.5);
    // The last line of the page is the first at or past the bottom margin.
    EXPECT_GE(testi.back().y, 297 - 20 - 1e-6);
    EXPECT_LT(testi[testi.size() - 2].y, 297 - 20);
    EXPECT_EQ(impagina(s, righe(perPagina)).size(), 1u);
    EXPECT_EQ(impagina(s, righe(perPagina + 1)).size(), 2u);
    EXPECT_EQ(impagina(s, righe(perPagina + 1))[1].text(), QStringLiteral("riga %1").arg(perPagina + 1));

    // A line whose second character is "§" is a 4-pixel rule across the body, at mid-line.
    const auto conRegola = impagina(s, {QStringLiteral("prima"), QStringLiteral("-§"), QStringLiteral("dopo")});
    ASSERT_EQ(conRegola[0].texts().size(), 2u);
    const auto regole = lineeDi(conRegola[0], 4);
    ASSERT_EQ(regole.size(), 1u);
    EXPECT_NEAR(regole[0].from.x(), 20, 1e-9);
    EXPECT_NEAR(regole[0].to.x(), 190, 1e-9);
    const double sopra = conRegola[0].texts()[0].y, sotto = conRegola[0].texts()[1].y;
    EXPECT_GT(regole[0].from.y(), sopra);
    EXPECT_LT(regole[0].from.y(), sotto - (sotto - sopra) / 2);
}

TEST(ImpaginazioneTesto, IntestazioneEPiedeSullePagine)
{
    cad::ImpostazioniStampaTesto s;
    s.StringaIntestazione = {QStringLiteral("Studio Tecnico")};
    s.StringaPieDiPagina = QStringLiteral("piede");
    s.InserirePagina = true;
    s.InizioPagina = 0;
    s.PosizionePagina = 2;
    s.TutteONoPrima = 1;  // footer from the second page on
    const auto pagine = impagina(s, righe(150));
    ASSERT_GE(pagine.size(), 3u);
    EXPECT_NE(pagine[0].findText(QStringLiteral("Studio Tecnico")), nullptr);
    EXPECT_NE(pagine[0].findText(QStringLiteral("Ridarezo, Lunedì 14/12/2026, 10:21:04")), nullptr);
    EXPECT_EQ(pagine[1].findText(QStringLiteral("Studio Tecnico")), nullptr);
    // The first page has no footer: its body runs down to the bottom margin.
    EXPECT_EQ(pagine[0].findText(QStringLiteral("Pagina 0")), nullptr);
    EXPECT_GE(testoCon(pagine[0], QStringLiteral("riga"))->y, 0.0);
    double ultima = 0;
    for (const auto &t : pagine[0].texts())
        if (t.text.startsWith(QStringLiteral("riga")))
            ultima = t.y;
    EXPECT_GE(ultima, 297 - 20 - 1e-6);
    // From the second page, numbered from 0 on: "Pagina 1" is the second.
    const report::TextItem *numero = pagine[1].findText(QStringLiteral("Pagina 1"));
    ASSERT_NE(numero, nullptr);
    EXPECT_NEAR(numero->y, 297 - 20, 1e-9);
    EXPECT_NEAR(numero->x + numero->width, 190, 1e-6);
    EXPECT_NE(pagine[2].findText(QStringLiteral("Pagina 2")), nullptr);
    // Without the header the body of the second page starts at the top margin.
    const report::TextItem *primaRiga = testoCon(pagine[1], QStringLiteral("riga"));
    EXPECT_NEAR(primaRiga->y, 20 + 11.328 * kMmPunto, 0.5);
    // The body of the second page stops 5 mm above the footer's line.
    double fine = 0;
    for (const auto &t : pagine[1].texts())
        if (t.text.startsWith(QStringLiteral("riga")))
            fine = t.y;
    EXPECT_LT(fine, 297 - 20 - 5 + 11.328 * kMmPunto);
    EXPECT_GT(fine, 297 - 20 - 5 - 11.328 * kMmPunto - 3.6);

    // A format without "%p" prints the same on every page; footer text on the number's side
    // stands one line higher.
    s.FormatoPagina = QStringLiteral("Relazione");
    s.AllineamentoPie = 2;
    s.TutteONoPrima = 0;
    const auto stesse = impagina(s, righe(150));
    for (const auto &p : stesse)
        EXPECT_NE(p.findText(QStringLiteral("Relazione")), nullptr);
    const report::TextItem *piede = stesse[0].findText(QStringLiteral("piede"));
    ASSERT_NE(piede, nullptr);
    EXPECT_LT(piede->y, stesse[0].findText(QStringLiteral("Relazione"))->y - 2);
}

TEST(ImpaginazioneTesto, SeparatoreSopraIlPiede)
{
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.StampaPieDiPagina = true;
    s.StringaPieDiPagina = QStringLiteral("piede");
    s.AllineamentoPie = 1;  // not on the page number's side: the text stays on the footer line
    for (int tipo = 0; tipo <= 2; ++tipo) {
        SCOPED_TRACE(tipo);
        s.Separatore = tipo;
        const auto p = impagina(s, righe(200));
        const report::TextItem *piede = p[0].findText(QStringLiteral("piede"));
        ASSERT_NE(piede, nullptr);
        EXPECT_NEAR(piede->y, 277, 1e-9);
        const auto linee = lineeDi(p[0], 2);
        ASSERT_EQ(int(linee.size()), tipo);
        // 1 mm and 2 mm above the top of the footer's line, across the body.
        for (size_t i = 0; i < linee.size(); ++i) {
            EXPECT_NEAR(linee[i].from.x(), 20, 1e-9);
            EXPECT_NEAR(linee[i].to.x(), 190, 1e-9);
            EXPECT_LT(linee[i].from.y(), 277 - 3 - double(i));
        }
        // The body stops 5 mm (7 with a separator) above that line's top.
        double fine = 0;
        for (const auto &t : p[0].texts())
            if (t.text.startsWith(QStringLiteral("riga")))
                fine = t.y;
        // The line's top: the ascent of 10-point Courier (0.833 of the size) above its base.
        const double cima = 277 - 0.833 * 10 * kMmPunto;
        if (tipo)
            EXPECT_NEAR(linee[0].from.y(), cima - 1, 0.02);
        EXPECT_GE(fine, cima - (tipo ? 7 : 5) - 0.02);
        EXPECT_LT(fine, cima - (tipo ? 7 : 5) + 11.328 * kMmPunto);
    }
}

TEST(ImpaginazioneTesto, ImmagineECorniceDellIntestazione)
{
    QTemporaryDir d;
    const QString file = d.filePath(QStringLiteral("logo.bmp"));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(file, "BMP"));
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.StampaIntestazione = true;
    s.InserireDataOra = true;
    s.StringaIntestazione = {QStringLiteral("Intestazione")};
    s.InserireBmp = true;
    s.NomeFile = file;
    s.BmpLarghezza = QStringLiteral("30");
    s.BmpAltezza = QStringLiteral("15");
    struct Caso {
        int posizione;
        double xImmagine, xTesto;  // the picture's left edge, the header line's left end
        bool testoSotto;
    } casi[] = {{0, 90, 22, true}, {1, 20, 52, false}, {2, 160, 22, false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.posizione);
        s.PosizioneBmp = c.posizione;
        const auto p = impagina(s, {QStringLiteral("corpo")});
        std::vector<report::ImageItem> immagini;
        for (const auto &i : p[0].items)
            if (const auto *im = std::get_if<report::ImageItem>(&i))
                immagini.push_back(*im);
        ASSERT_EQ(immagini.size(), 1u);
        EXPECT_EQ(immagini[0].rect, QRectF(c.xImmagine, 20, 30, 15));
        const report::TextItem *riga = p[0].findText(QStringLiteral("Intestazione"));
        ASSERT_NE(riga, nullptr);
        EXPECT_NEAR(riga->x, c.xTesto, 1e-6);
        EXPECT_EQ(riga->y > 35, c.testoSotto);
        // The date stands at the picture's bottom or below the last header line.
        const report::TextItem *data = testoCon(p[0], QStringLiteral("Ridarezo"));
        ASSERT_NE(data, nullptr);
        EXPECT_NEAR(data->y, std::max(35.0, riga->y), 1e-6);
        // The body starts 5 mm below the header's bottom.
        const double fondo = std::max(40.0, data->y + 2);
        EXPECT_NEAR(p[0].findText(QStringLiteral("corpo"))->y, fondo + 5 + 11.328 * kMmPunto, 0.5);
    }

    // A double, shadowed frame: two outlines, the inner 1 mm in, and two black bars.
    s.PosizioneBmp = 0;
    s.Cornice = 2;
    s.OmbraCornice = true;
    const auto p = impagina(s, {QStringLiteral("corpo")});
    const auto rettangoli = p[0].rects();
    ASSERT_EQ(rettangoli.size(), 4u);
    EXPECT_NEAR(rettangoli[0].rect.left(), 20, 1e-9);
    EXPECT_NEAR(rettangoli[0].rect.right(), 190, 1e-9);
    EXPECT_NEAR(rettangoli[1].rect.left(), 21, 1e-9);
    EXPECT_EQ(rettangoli[2].brush.style, Qt::SolidPattern);
    EXPECT_EQ(rettangoli[2].brush.color, QColor(Qt::black));
    // With a frame the picture moves 5 mm down.
    for (const auto &i : p[0].items)
        if (const auto *im = std::get_if<report::ImageItem>(&i))
            EXPECT_NEAR(im->rect.top(), 25, 1e-9);

    // A picture that cannot be read stops the print with its name.
    s.NomeFile = d.filePath(QStringLiteral("manca.bmp"));
    try {
        impagina(s, {QStringLiteral("corpo")});
        ADD_FAILURE() << "no error";
    } catch (const report::Error &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile caricare il file "))) << e.message().toStdString();
    }
}

TEST(ImpaginazioneTesto, ColonneDellaTabella)
{
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.GrigliaVerticale = true;
    const auto p = impagina(s, tabella(2));
    ASSERT_EQ(p.size(), 1u);
    // Widths 2 : 1 : 1 of the 170 mm body: 85, 42.5, 42.5.
    const report::TextItem *vano = p[0].findText(QStringLiteral("Vano 1"));
    ASSERT_NE(vano, nullptr);
    EXPECT_NEAR(vano->x, 21, 1e-9);
    const report::TextItem *area = p[0].findText(QStringLiteral("1.50"));
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(area->x + area->width, 20 + 85 + 42.5 - 1, 1e-6);
    EXPECT_NE(p[0].findText(QStringLiteral("3.00")), nullptr);
    const report::TextItem *x = p[0].findText(QStringLiteral("x"));
    ASSERT_NE(x, nullptr);
    EXPECT_NEAR(x->x + x->width / 2, 20 + 85 + 42.5 + 21.25, 1e-6);
    // Titles: bold, 1.2 times the size, centred; "Locale;nome" takes two lines.
    const report::TextItem *titolo = p[0].findText(QStringLiteral("Locale"));
    ASSERT_NE(titolo, nullptr);
    EXPECT_TRUE(titolo->font.bold);
    EXPECT_NEAR(titolo->font.size, 12, 1e-9);
    EXPECT_NEAR(titolo->x + titolo->width / 2, 20 + 42.5, 1e-6);
    const report::TextItem *nome = p[0].findText(QStringLiteral("nome"));
    ASSERT_NE(nome, nullptr);
    // Rows 2.2 times the 10-point font apart; the text 1 mm above the line's base.
    const double passo = 2.2 * 10 * kMmPunto;
    EXPECT_NEAR(nome->y - titolo->y, passo, 1e-6);
    EXPECT_NEAR(vano->y - nome->y, passo, 1e-6);
    EXPECT_NEAR(p[0].findText(QStringLiteral("Vano 2"))->y - vano->y, passo, 1e-6);
    EXPECT_NEAR(titolo->y, 20 + passo - 1, 1e-6);
    // Vertical grid lines at the inner column edges only.
    for (const auto &l : lineeDi(p[0], 2)) {
        EXPECT_TRUE(std::abs(l.from.x() - 105) < 1e-6 || std::abs(l.from.x() - 147.5) < 1e-6) << l.from.x();
    }

    // A distance of 0: every row on the same line.
    s.DistGriglia = QStringLiteral("0");
    const auto zero = impagina(s, tabella(2));
    EXPECT_NEAR(zero[0].findText(QStringLiteral("Vano 2"))->y, zero[0].findText(QStringLiteral("Vano 1"))->y, 1e-9);

    // A column marked neither "C" nor "X" prints, but outside the total: the table runs past the
    // right margin. An "X" column prints nothing and takes no room.
    s.DistGriglia = QStringLiteral("-1");
    const auto oltre = impagina(s, tabella(1, QStringLiteral("§?§3§Nota§1§C")));
    const report::TextItem *nota = oltre[0].findText(QStringLiteral("x"));
    ASSERT_NE(nota, nullptr);
    EXPECT_GT(nota->x, 190);
    const auto senza = impagina(s, tabella(1, QStringLiteral("§X§3§Nota§1§C")));
    EXPECT_EQ(senza[0].findText(QStringLiteral("x")), nullptr);
    EXPECT_EQ(senza[0].findText(QStringLiteral("Nota")), nullptr);
    EXPECT_NEAR(senza[0].findText(QStringLiteral("1.50"))->x + senza[0].findText(QStringLiteral("1.50"))->width,
                20 + 170 * 2 / 3.0 + 170 / 3.0 - 1, 1e-6);

    // A row with fewer fields leaves its cells empty; a long value is cut at its column's edge.
    QStringList t = tabella(0);
    t << QStringLiteral("§solo") << QStringLiteral("§") + QString(80, QLatin1Char('W'));
    const auto corte = impagina(s, t);
    EXPECT_NE(corte[0].findText(QStringLiteral("solo")), nullptr);
    const report::TextItem *lunga = testoCon(corte[0], QStringLiteral("WWW"));
    ASSERT_NE(lunga, nullptr);
    EXPECT_EQ(lunga->text.size(), 80);
    EXPECT_NEAR(lunga->clip.left(), 20, 1e-9);
    EXPECT_NEAR(lunga->clip.right(), 105, 1e-9);
    EXPECT_TRUE(corte[0].findText(QStringLiteral("solo"))->clip.isNull());
}

TEST(ImpaginazioneTesto, RigheLibereEdErrori)
{
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.LineeEsterne = true;
    QStringList t = tabella(1);
    t << QStringLiteral("Totale§D§1§§§§1.5") << QStringLiteral("y§S§1") << QStringLiteral("Centro§c");
    const auto p = impagina(s, t);
    const report::TextItem *totale = p[0].findText(QStringLiteral("Totale"));
    ASSERT_NE(totale, nullptr);
    // Right-aligned inside the band it shows in, its last letter whole.
    EXPECT_NEAR(totale->x + totale->width, 189, 1e-6);
    EXPECT_TRUE(totale->clip.isNull());
    EXPECT_TRUE(totale->font.bold);
    EXPECT_NEAR(totale->font.size, 15, 1e-9);
    const report::TextItem *centro = p[0].findText(QStringLiteral("Centro"));
    EXPECT_NEAR(centro->x + centro->width / 2, 105, 1e-6);
    // "y§S§1": one character then "§", a rule, not text.
    EXPECT_EQ(p[0].findText(QStringLiteral("y")), nullptr);
    int regole = 0;
    for (const auto &l : lineeDi(p[0], 5))
        regole += std::abs(l.from.y() - l.to.y()) < 1e-9 && l.from.x() == 20 && l.to.x() == 190;
    // The title block's top, the line closing the row above "Totale", the rule.
    EXPECT_GE(regole, 3);

    struct Caso {
        QStringList testo;
        const char *distanza, *dimensione;
    } casi[] = {
        {{QStringLiteral("§§3"), QStringLiteral("§C§1§A§1§S")}, "-1", "10"},         // fewer descriptors
        {{QStringLiteral("§§1"), QStringLiteral("§C§uno§A§1§S")}, "-1", "10"},       // column number
        {{QStringLiteral("§§1"), QStringLiteral("§C§1§A§largo§S")}, "-1", "10"},     // width
        {{QStringLiteral("§§1"), QStringLiteral("§C§1§A§1§Nx")}, "-1", "10"},        // decimals
        {{QStringLiteral("§§1"), QStringLiteral("§C§1§A§1§N2"), QStringLiteral("§abc")}, "-1", "10"},  // number cell
        {{QStringLiteral("§§1"), QStringLiteral("§C§1§A§1§S")}, "tre", "10"},        // row distance
        {{QStringLiteral("testo")}, "-1", "10.5"},                                    // body size
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo.join(QLatin1Char('|')).toStdString());
        s.DistGriglia = QString::fromLatin1(c.distanza);
        s.Dimensione = QString::fromLatin1(c.dimensione);
        EXPECT_THROW(impagina(s, c.testo), report::Error);
    }
    // A head line whose count is not a number prints as plain text; an empty number cell stays empty.
    s.DistGriglia = QStringLiteral("-1"), s.Dimensione = QStringLiteral("10");
    EXPECT_NE(impagina(s, {QStringLiteral("§§tre"), QStringLiteral("§C§1")})[0].findText(QStringLiteral("§C§1")), nullptr);
    EXPECT_NO_THROW(impagina(s, {QStringLiteral("§§1"), QStringLiteral("§C§1§A§1§N2"), QStringLiteral("§ ")}));
}

TEST(ImpaginazioneTesto, SaltoPaginaNellaTabella)
{
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.LineeEsterne = true;
    s.GrigliaOrizzontale = true;
    const auto p = impagina(s, tabella(80));
    ASSERT_EQ(p.size(), 3u);
    // Every page begins with the title block again.
    for (const auto &pagina : p)
        EXPECT_NE(pagina.findText(QStringLiteral("Locale")), nullptr);
    // The last row of the first page gets no closing line; the last row of the table does.
    const auto chiusuraSotto = [](const report::PageRecord &pagina) {
        double ultimaRiga = 0;
        for (const auto &t : pagina.texts())
            if (t.text.startsWith(QStringLiteral("Vano")))
                ultimaRiga = t.y;
        bool chiusa = false;
        for (const auto &l : lineeDi(pagina, 5))
            chiusa = chiusa || (l.from.y() == l.to.y() && l.from.y() > ultimaRiga);
        return chiusa;
    };
    EXPECT_FALSE(chiusuraSotto(p[0]));
    EXPECT_FALSE(chiusuraSotto(p[1]));
    EXPECT_TRUE(chiusuraSotto(p[2]));
    // No page without rows: the rows that fit on a page, exactly, make one page.
    int righePrima = 0;
    for (const auto &t : p[0].texts())
        righePrima += t.text.startsWith(QStringLiteral("Vano"));
    EXPECT_EQ(impagina(s, tabella(righePrima)).size(), 1u);
    EXPECT_EQ(impagina(s, tabella(righePrima + 1)).size(), 2u);

    // Every column unchecked: rows only move the print one line on.
    QStringList nessuna{QStringLiteral("§§1"), QStringLiteral("§X§1§A§1§S"), QStringLiteral("§a"), QStringLiteral("§b"),
                        QStringLiteral("fine")};
    const auto pagine = impagina(senzaBordi(), nessuna);
    const report::TextItem *fine = pagine[0].findText(QStringLiteral("fine"));
    ASSERT_NE(fine, nullptr);
    EXPECT_NEAR(fine->y, 20 + 3 * 2.2 * 10 * kMmPunto - 1, 1e-6);
}

TEST(ImpaginazioneTesto, MarginiTroppoGrandiUnaRigaPerPagina)
{
    cad::ImpostazioniStampaTesto s = senzaBordi();
    s.MargSup = 99;
    s.MargInf = 99;
    s.StampaIntestazione = true;
    s.StringaIntestazione = righe(30, QStringLiteral("int "));
    s.PrimaOTutte = 1;
    const auto p = impagina(s, righe(3));
    EXPECT_EQ(p.size(), 3u);
}

}  // namespace
