// The drawing print window in the drawing window: the scale read from and written to CAD.INI,
// the corner pick on the drawing and its cancel, the print to a PDF file through "Stampa".
#include "cad/base/ini_file.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/printing/finestra_stampa.h"
#include "cad/shell/window/instradamento_eventi.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture shared by the tests below: it starts the drawing window on a temporary folder,
// optionally with a prepared CAD.INI. The window belongs to f, so w and ctx are borrowed pointers,
// valid as long as the fixture lives.
struct PianoStampa {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;

    explicit PianoStampa(const QByteArray &ini = {})
    {
        // Written before the window is made, so the settings are on disk when anything in the
        // program reads them. With an empty argument no CAD.INI is created here.
        if (!ini.isEmpty())
            f.ini(ini);
        // 0.0625 world units per pixel, origin at the lower left: a point at east 20 lies 320
        // pixels from the left edge.
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
    }
    cad::TFinStampa *apri()
    {
        w->EseguiComando(cad::kCodiceStampaDisegno);
        // The print window stays owned by w->Stampa, which resets this pointer after a finished
        // print; a caller must not use its copy past that point.
        return w->Stampa->FinStampa;
    }
    QString mostrato() const { return f.risposte.mostrati.empty() ? QString() : f.risposte.mostrati.back().testo; }
    QString chiave(const QString &k) const
    {
        // A new IniFile on each call reads what was saved to disk, not what the print window holds
        // in its fields.
        return cad::IniFile(f.bin() + QStringLiteral("CAD.INI")).readString(QStringLiteral("STAMPA"), k);
    }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        // The cast to int drops the fraction of a pixel, so a picked point can be off by up to one
        // pixel, 0.0625 world units.
        QTest::mouseClick(w->Disegno, pulsante, {},
                          {int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))});
    }
};

// A stored ratio of 300 matches no button, so nothing is checked and the print is refused; the
// window stays open and the stored value is left alone.
TEST(FinestraStampa, ScalaSenzaPulsanteNonSiStampa)
{
    PianoStampa p("[STAMPA]\r\nScala=300\r\n");
    cad::TFinStampa *fin = p.apri();
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(fin->isVisible());
    for (QRadioButton *r : fin->Scale)
        EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
    EXPECT_FALSE(fin->ScalaPersonalizzata->isChecked());
    EXPECT_FALSE(fin->ScalaAuto->isChecked());
    fin->StampaButtonClick();
    EXPECT_EQ(p.mostrato(), QStringLiteral("Non è stata specificata la scala"));
    EXPECT_TRUE(fin->isVisible());
    EXPECT_EQ(p.chiave(QStringLiteral("Scala")), QStringLiteral("300"));
}

// Round trip of the stored scale. A negative number is a custom ratio, shown without its sign:
// -125 fills the field with 125 and is saved as -125 again. Zero means fit to page, which also
// checks the custom button and shows 1.
TEST(FinestraStampa, ScaleLetteEScritte)
{
    struct Caso {
        const char *memorizzata;
        int pulsante;  // index of the ratio button; -1 none
        bool personalizzata, adatta;
        const char *campo, *scritta;
    } casi[] = {
        {"-125", -1, true, false, "125", "-125"},
        {"100", 1, false, false, nullptr, "100"},
        {"2880", 10, false, false, nullptr, "2880"},
        {"0", -1, true, true, "1", "0"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.memorizzata);
        PianoStampa p("[STAMPA]\r\nScala=" + QByteArray(c.memorizzata) + "\r\n");
        cad::TFinStampa *fin = p.apri();
        // With pulsante at -1 no index matches, so every ratio button must be unchecked.
        for (int i = 0; i < int(fin->Scale.size()); ++i)
            EXPECT_EQ(fin->Scale[size_t(i)]->isChecked(), i == c.pulsante);
        EXPECT_EQ(fin->ScalaPersonalizzata->isChecked(), c.personalizzata);
        EXPECT_EQ(fin->ScalaAuto->isChecked(), c.adatta);
        if (c.campo)
            EXPECT_EQ(fin->Scala->text(), QString::fromLatin1(c.campo));
        ASSERT_TRUE(fin->SalvaImpostazioniStampa());
        EXPECT_EQ(p.chiave(QStringLiteral("Scala")), QString::fromLatin1(c.scritta));
    }
}

TEST(FinestraStampa, AngoliSceltiSulDisegnoEAnnullati)
{
    PianoStampa p;
    cad::TFinStampa *fin = p.apri();
    fin->Finestra->click();
    // A recognisable value, to prove further down that a cancelled pick leaves the fields
    // untouched.
    fin->xf1->setText(QStringLiteral("1.5"));
    fin->SelezFinButton->click();
    // The window is hidden during the pick, not destroyed, so fin remains usable.
    EXPECT_FALSE(fin->isVisible());
    EXPECT_EQ(p.ctx->Comando.Codice, cad::kStatoFinestraStampa);
    EXPECT_TRUE(p.f.messaggi().last().startsWith(QStringLiteral("STAMPA: Inserire il primo punto (e,n,q)")));
    // Esc gives the window back unchanged.
    p.w->Eventi->Tabella().Trova(cad::kStatoFinestraStampa)->Tasto(nullptr, 27, QString());
    EXPECT_TRUE(fin->isVisible());
    EXPECT_EQ(fin->xf1->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(fin->Finestra->isChecked());
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    EXPECT_EQ(p.f.messaggi().last(), QStringLiteral("- Annullato -"));
    // Two corners, the upper-right one first.
    fin->SelezFinButton->click();
    p.clic(20, 15);
    EXPECT_TRUE(p.f.messaggi().last().contains(QStringLiteral("Inserire il secondo punto")));
    p.clic(4, 3);
    ASSERT_TRUE(fin->isVisible());
    // The corners keep the order of the clicks and are not sorted: the first stays in xf1, yf1
    // though it is the upper right. The tolerance of 0.07 covers one pixel of 0.0625.
    EXPECT_NEAR(fin->xf1->text().toDouble(), 20, 0.07);
    EXPECT_NEAR(fin->yf1->text().toDouble(), 15, 0.07);
    EXPECT_NEAR(fin->xf2->text().toDouble(), 4, 0.07);
    EXPECT_NEAR(fin->yf2->text().toDouble(), 3, 0.07);
}

TEST(FinestraStampa, StampaSuFilePdf)
{
    PianoStampa p("[STAMPA]\r\nScala=100\r\nOrient=0\r\n");
    cad::CreaEntitaLinea(*p.ctx, 0, -1, -2, 0, 0, 0, 10, 0, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    cad::TFinStampa *fin = p.apri();
    fin->StampaSuFile->setChecked(true);
    // The scale is valid here, so the missing file name is what stops this first attempt; the
    // window stays open for the second.
    fin->StampaButtonClick();
    EXPECT_EQ(p.mostrato(), QStringLiteral("Non è stato specificato il nome del file"));
    const QString file = p.f.percorso(QStringLiteral("disegno.pdf"));
    fin->NomeF->setText(file);
    fin->Estensione->click();
    fin->StampaButtonClick();
    EXPECT_TRUE(QFileInfo(file).size() > 0);
    EXPECT_EQ(p.f.messaggi().last(), QStringLiteral("Stampa in corso ... terminata"));
    EXPECT_EQ(p.chiave(QStringLiteral("Orient")), QStringLiteral("0"));
    // The window is released through the event loop, so pending events must run before the pointer
    // is checked. From here on fin may dangle.
    QCoreApplication::processEvents();
    EXPECT_EQ(p.w->Stampa->FinStampa, nullptr);  // freed once the print ended
}

// Scale and file name are both valid, leaving the text in OrX as the one obstacle: the error is
// shown in a box and no PDF is left behind.
TEST(FinestraStampa, CampoNonNumericoFermaLaStampa)
{
    PianoStampa p("[STAMPA]\r\nScala=100\r\n");
    cad::TFinStampa *fin = p.apri();
    fin->StampaSuFile->setChecked(true);
    fin->NomeF->setText(p.f.percorso(QStringLiteral("x.pdf")));
    fin->OrX->setText(QStringLiteral("abc"));
    fin->StampaButtonClick();
    EXPECT_TRUE(p.mostrato().startsWith(QStringLiteral("Errore durante la stampa\n(")));
    EXPECT_FALSE(QFileInfo::exists(p.f.percorso(QStringLiteral("x.pdf"))));
}

}  // namespace
