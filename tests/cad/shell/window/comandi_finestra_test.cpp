#include "cad/files/oracolo_ezdxf.h"
#include "../prova_finestra.h"

#include "cad/base/ini_file.h"
#include "cad/draw/canvas_qt.h"
#include "cad/geometry/costruttori.h"
#include "cad/base/modi_osnap.h"
#include "cad/shell/dialogs/finestra_salva.h"
#include "cad/shell/window/selezione_finestra.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

using cad::InfoEntita;

void digita(cad::TFinPrincipale &w, const QString &testo)
{
    w.Comando->setText(testo);
    QTest::keyClick(w.Comando, Qt::Key_Return);
}

void clic(cad::TFinPrincipale &w, double e, double n)
{
    const cad::StatoVista &v = w.Contesto().Vista;
    QTest::mouseClick(w.Disegno, Qt::LeftButton, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
}

std::vector<const InfoEntita *> teste(const cad::ContestoDisegno &ctx)
{
    std::vector<const InfoEntita *> out;
    for (const auto &r : ctx.ListaEntita)
        if (r->testata())
            out.push_back(r.get());
    return out;
}

// The window's menus and command line draw, save and open the same entities again.
TEST(ComandiFinestra, DrawSaveAndOpenAgainInTheWindow)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    w.EseguiComando(3);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("POLILINEA: Inserire il primo punto (e,n,q)"));
    for (const char *p : {"0,0", "8,0", "8,6", "0,6", "C"})
        digita(w, QString::fromLatin1(p));
    w.EseguiComando(9);  // the arc by three clicks
    clic(w, 20, 0);
    clic(w, 10, 0);
    clic(w, 10, 10);
    w.EseguiComando(4);
    digita(w, QStringLiteral("30,30"));
    digita(w, QStringLiteral("2.5"));
    w.EseguiComando(10);
    digita(w, QStringLiteral("1,1"));
    EXPECT_EQ(w.Comando->text(), QStringLiteral("1.0000"));  // the proposed height
    digita(w, QStringLiteral("0.3"));
    digita(w, QStringLiteral("0"));
    digita(w, QStringLiteral("Cucina"));
    digita(w, QString());
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    // The key's press ends the command; its release deselects everything, as it always does.
    const QStringList dopoEsc = f.messaggi().mid(f.messaggi().size() - 2);
    EXPECT_EQ(dopoEsc.first(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(w.Contesto().Comando.Codice, 0);
    const auto disegnate = teste(w.Contesto());
    ASSERT_EQ(disegnate.size(), 4u);
    EXPECT_TRUE(w.Contesto().DisegnoModificato);

    // The unnamed drawing is saved through the save-as window and takes the file's name.
    f.fileScelto = f.percorso(QStringLiteral("cucina"));
    w.EseguiComando(602);
    EXPECT_EQ(w.NomeDisegno, f.percorso(QStringLiteral("cucina.dxf")));
    EXPECT_FALSE(w.Contesto().DisegnoModificato);
    EXPECT_EQ(w.windowTitle(), cad::TFinPrincipale::TitoloProgramma() + QStringLiteral(" - [cucina.dxf]"));
    w.EseguiComando(602);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Salva %1 ... OK").arg(w.NomeDisegno));

    prova::Finestra g;
    cad::TFinPrincipale &v = g.avvia();
    g.fileScelto = w.NomeDisegno;
    v.EseguiComando(601);
    EXPECT_TRUE(g.messaggi().contains(QStringLiteral("DXF caricato correttamente")));
    const auto lette = teste(v.Contesto());
    ASSERT_EQ(lette.size(), disegnate.size());
    for (std::size_t i = 0; i < lette.size(); ++i) {
        EXPECT_EQ(lette[i]->Entita, disegnate[i]->Entita);
        EXPECT_NEAR(lette[i]->Est1, disegnate[i]->Est1, 1e-4);
        EXPECT_NEAR(lette[i]->Nord1, disegnate[i]->Nord1, 1e-4);
        EXPECT_NEAR(lette[i]->Val1, disegnate[i]->Val1, 1e-4);
        EXPECT_NEAR(lette[i]->Ang2, disegnate[i]->Ang2, 1e-4);
        EXPECT_EQ(lette[i]->Testo, disegnate[i]->Testo);
    }

    const QJsonObject o = prova::oracolo(w.NomeDisegno);
    QStringList tipi;
    for (const QJsonValue e : o.value(QStringLiteral("entita")).toArray())
        tipi << e.toObject().value(QStringLiteral("tipo")).toString();
    EXPECT_EQ(tipi, (QStringList{QStringLiteral("POLYLINE"), QStringLiteral("ARC"), QStringLiteral("CIRCLE"),
                                 QStringLiteral("TEXT")}));
    const QJsonArray entita = o.value(QStringLiteral("entita")).toArray();
    EXPECT_TRUE(entita[0].toObject().value(QStringLiteral("chiusa")).toBool());
    EXPECT_NEAR(entita[1].toObject().value(QStringLiteral("raggio")).toDouble(), disegnate[1]->Val1, 1e-4);
    EXPECT_NEAR(entita[2].toObject().value(QStringLiteral("raggio")).toDouble(), 2.5, 1e-4);
    EXPECT_EQ(entita[3].toObject().value(QStringLiteral("testo")).toString(), QStringLiteral("Cucina"));
}

// A polyline drawn and undone is gone whole: from the list, the counter and the saved file.
TEST(ComandiFinestra, APolylineUndoneLeavesNothingOfItInTheSavedFile)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::ContestoDisegno &ctx = w.Contesto();
    w.EseguiComando(1);
    for (const char *p : {"0,0", "5,0", ""})
        digita(w, QString::fromLatin1(p));
    w.EseguiComando(3);
    for (const char *p : {"0,0", "5,5", "0,5"})
        digita(w, QString::fromLatin1(p));
    // Enter on the empty line ends it with the points given; the undo button names it.
    digita(w, QString());
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("- Terminato -"));
    ASSERT_EQ(teste(ctx).size(), 2u);
    EXPECT_EQ(ctx.ListaEntita.size(), 5u);
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Disegna polilinea)"));

    w.EseguiComando(120);
    ASSERT_EQ(teste(ctx).size(), 1u);
    EXPECT_EQ(ctx.ListaEntita.size(), 1u);
    EXPECT_EQ(ctx.ContatoreEntita, 1);
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:1/Sel.:0"));
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Disegna linea)"));

    f.fileScelto = f.percorso(QStringLiteral("linea.dxf"));
    w.EseguiComando(602);
    const QJsonObject o = prova::oracolo(f.fileScelto);
    QStringList tipi;
    for (const QJsonValue e : o.value(QStringLiteral("entita")).toArray())
        tipi << e.toObject().value(QStringLiteral("tipo")).toString();
    EXPECT_EQ(tipi, QStringList{QStringLiteral("LINE")});
    EXPECT_TRUE(o.value(QStringLiteral("correzioni")).toArray().isEmpty());
}

// The right button ends the command keeping what it made and offers the quick menu; the snap
// marker of the command goes with it.
TEST(ComandiFinestra, RightButtonEndsThePolylineOffersTheQuickMenuAndTakesTheMarkerAway)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avviaConVista(0.02);
    cad::ContestoDisegno &ctx = w.Contesto();
    cad::CreaEntitaLinea(ctx, 0, -1, -1, 1, 1, 0, 5, 1, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    w.RigeneraDisegno(true);
    ctx.Osnap.Modi = cad::osnap::Fine;
    ctx.Osnap.ConPointer = true;

    w.EseguiComando(3);
    clic(w, 1, 1);
    clic(w, 3, 4);
    const cad::StatoVista &v = ctx.Vista;
    QTest::mouseMove(w.Disegno, QPoint(int(v.EstASchermoX(5.02)), int(v.NordASchermoY(1.02))));
    EXPECT_TRUE(w.Selezione->MarcatoreVisibile());
    QTest::mouseClick(w.Disegno, Qt::RightButton, {}, QPoint(int(v.EstASchermoX(4)), int(v.NordASchermoY(4))));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("- Terminato -"));
    const auto t = teste(ctx);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1]->Entita, QChar(cad::entita::Polilinea));
    EXPECT_EQ(ctx.ListaEntita.size(), 4u);  // the head and the two points given
    EXPECT_TRUE(w.MenuRapido->isVisible());
    EXPECT_FALSE(w.Selezione->MarcatoreVisibile());
    w.MenuRapido->hide();
}

// The hatch waits for its selection on the canvas and is made when the right button closes it;
// points are clicked and put on the vertices of a polyline; each command undoes as one step.
TEST(ComandiFinestra, HatchOfAPickedPolylineAndPointsOnItsVerticesEachUndoneAsOneStep)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avviaConVista(0.02);
    cad::ContestoDisegno &ctx = w.Contesto();
    cad::FamigliaTratteggio righe;
    righe.DeltaY = 0.5;
    ctx.ListaTratteggi.push_back({QStringLiteral("RIGHE"), {righe}});
    ctx.TratteggioCorrente = 0;
    ctx.Impostazioni.ScalaTratteggio = 1;
    w.EseguiComando(3);
    for (const char *p : {"1,1", "5,1", "5,4", "1,4", "C"})
        digita(w, QString::fromLatin1(p));
    QTest::keyClick(w.Comando, Qt::Key_Escape);

    w.EseguiComando(12);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("TRATTEGGIO: Selezionare le entità"));
    clic(w, 3, 1);
    const cad::StatoVista &v = ctx.Vista;
    QTest::mouseClick(w.Disegno, Qt::RightButton, {}, QPoint(int(v.EstASchermoX(8)), int(v.NordASchermoY(8))));
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("TRATTEGGIO: 1 entità selezionate")));
    EXPECT_EQ(ctx.Comando.Codice, 0);
    auto t = teste(ctx);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1]->Entita, QChar(cad::entita::Tratteggio));
    EXPECT_EQ(w.ModificaAnnulla->text(), QStringLiteral("Annulla (Disegna tratteggio)"));
    // Its lines are on the canvas, in the cache too: a regeneration from it shows them.
    w.RigeneraDisegno();
    const QImage immagine = w.Disegno->Immagine();
    const QColor bianco = immagine.pixelColor(int(v.EstASchermoX(3)), int(v.NordASchermoY(2)));
    EXPECT_EQ(bianco, QColor(Qt::white));

    w.EseguiComando(230);  // the polyline is still selected
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("PUNTI SU POLILINEA: 5 punti aggiunti"));
    EXPECT_EQ(teste(ctx).size(), 7u);
    EXPECT_EQ(w.Oggetti->text(), QStringLiteral("Ogg.:7/Sel.:0"));
    w.EseguiComando(2);
    clic(w, 8, 8);
    clic(w, 9, 9);
    QTest::keyClick(w.Comando, Qt::Key_Escape);
    EXPECT_EQ(teste(ctx).size(), 9u);

    for (const std::size_t dopo : {7u, 2u, 1u}) {
        w.EseguiComando(120);
        EXPECT_EQ(teste(ctx).size(), dopo);
    }
}

TEST(ComandiFinestra, TheFileDialogsStartInTheDrawingsFolder)
{
    prova::Finestra f;
    const QString cartella = f.percorso(QStringLiteral("piante"));
    QDir().mkpath(cartella);
    const QString pianta = cartella + QStringLiteral("/pianta.dxf");
    ASSERT_TRUE(QFile::copy(prova::dati(QStringLiteral("pianta.dxf")), pianta));
    cad::TFinPrincipale &w = f.avvia({pianta});
    w.EseguiComando(601);  // cancelled
    w.EseguiComando(603);
    EXPECT_EQ(f.propostiDialoghi, (QStringList{cartella, pianta}));

    // A new drawing: the project's folder; a name without a folder goes there.
    prova::Finestra g;
    cad::TFinPrincipale &v = g.avvia();
    v.CartellaLavoro = cartella;
    g.fileScelto = QStringLiteral("nuova");
    v.EseguiComando(602);
    EXPECT_EQ(g.propostiDialoghi, QStringList{cartella});
    EXPECT_EQ(v.NomeDisegno, cartella + QStringLiteral("/nuova.dxf"));
    EXPECT_TRUE(QFileInfo::exists(v.NomeDisegno));
}

TEST(FinestraSalva, OpensCompactAppliesAndStoresPresetsAndWrites)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::IniFile ini(f.bin() + QStringLiteral("CAD.INI"));
    cad::SalvataggioConNome scelte(w.Contesto(), ini, QString());
    scelte.Mostra();
    cad::TFinSalva finestra(scelte);
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Salva"));
    EXPECT_FALSE(finestra.Codici[0]->isVisibleTo(&finestra));
    EXPECT_FALSE(finestra.Salva->isEnabled());
    finestra.Espandi->click();
    EXPECT_TRUE(finestra.Codici[0]->isVisibleTo(&finestra));
    EXPECT_FALSE(finestra.Codici[13]->isVisibleTo(&finestra));  // the attribute format stays hidden
    EXPECT_EQ(finestra.Codici[7]->currentText(), QStringLiteral("Automatico"));
    EXPECT_EQ(finestra.Codici[8]->currentText(), QStringLiteral("Aperte/chiuse"));

    // The precision of the drawing's own saves.
    EXPECT_EQ(finestra.NumDecimali->value(), w.Contesto().Impostazioni.DecimaliCoordinate);
    EXPECT_EQ(finestra.NumDecimali->value(), 4);

    // A new preset's name typed keys in hand keeps the codes chosen: "Registra" stores them.
    finestra.Codici[0]->setCurrentIndex(2);
    finestra.Codici[7]->setCurrentIndex(0);
    finestra.ElencoCompatibili->setFocus();
    QTest::keyClicks(finestra.ElencoCompatibili, QStringLiteral("Studio"));
    EXPECT_EQ(finestra.ElencoCompatibili->currentText(), QStringLiteral("Studio"));
    EXPECT_EQ(finestra.Codici[0]->currentIndex(), 2);
    EXPECT_EQ(finestra.Codici[7]->currentIndex(), 0);
    finestra.Registra->click();
    EXPECT_EQ(cad::IniFile(ini.path()).readString(QStringLiteral("COMPATIBILITA"), QStringLiteral("C0")),
              QStringLiteral("Studio§2§0§0§0§0§0§0§0§1§0§0§0§0§0"));
    finestra.Codici[7]->setCurrentIndex(2);
    finestra.ElencoCompatibili->setEditText(QStringLiteral("Altro"));
    EXPECT_EQ(finestra.Codici[7]->currentIndex(), 2);
    // The preset chosen from the list sets its codes.
    finestra.ElencoCompatibili->setCurrentIndex(-1);
    finestra.ElencoCompatibili->setCurrentIndex(0);
    EXPECT_EQ(finestra.Codici[0]->currentIndex(), 2);
    EXPECT_EQ(finestra.Codici[7]->currentIndex(), 0);

    // Expanded, the window fits a screen 1000 pixels high.
    finestra.adjustSize();
    EXPECT_LE(finestra.sizeHint().height(), 1000);

    // Fewer decimals than the drawing's own saves lose precision: it says so before writing.
    finestra.NomeF->setText(f.percorso(QStringLiteral("esportato")));
    finestra.NumDecimali->setValue(2);
    EXPECT_TRUE(finestra.Salva->isEnabled());
    f.risposte.accoda(cad::Risposta::Ok);
    finestra.Salva->click();
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_TRUE(f.risposte.mostrati.back().testo.startsWith(QStringLiteral("Il formato scelto non conserva:")));
    EXPECT_TRUE(f.risposte.mostrati.back().testo.contains(QStringLiteral("(2 decimali invece di 4)")));
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_TRUE(scelte.Scritto);
    EXPECT_TRUE(QFileInfo::exists(f.percorso(QStringLiteral("esportato.dxf"))));
    EXPECT_FALSE(scelte.DisegnoIntero);
}

}  // namespace

namespace {

// A room name centred on its middle at (2.125, 3.0) in an architect's plan: its strokes on the
// canvas are centred there along the text, to a pixel or two, and stand on the baseline half the
// height (0.25 m) below the point (the font's capitals are shorter than the height, so the baseline
// is what the alignment fixes).
TEST(ComandiFinestra, ACentredRoomNameIsDrawnCentredOnItsPoint)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avviaConVista(0.005);
    f.fileScelto = qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/appartamento_m_r2010.dxf");
    w.EseguiComando(601);
    w.Contesto().Impostazioni.DisegnaPuntoTesti = false;
    cad::StatoVista &v = w.Contesto().Vista;
    v.ScalaVista = 0.005;  // 200 pixels a metre
    v.MinimoEstVista = 0;
    v.MinimoNordVista = 2.0;
    w.RigeneraDisegno(true);
    const QImage img = w.Disegno->Immagine();
    const QRgb sfondo = cad::ColoreQt(w.Contesto().Impostazioni.ColoreSfondo).rgb();
    // Inside the room, above its area's text and clear of the walls.
    const int x0 = int(v.EstASchermoX(0.4)), x1 = int(v.EstASchermoX(3.85));
    const int y0 = int(v.NordASchermoY(3.4)), y1 = int(v.NordASchermoY(2.7));
    int sinistra = x1, destra = x0, alto = y1, basso = y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (img.pixel(x, y) != sfondo) {
                sinistra = std::min(sinistra, x), destra = std::max(destra, x);
                alto = std::min(alto, y), basso = std::max(basso, y);
            }
    ASSERT_LT(sinistra, destra);
    EXPECT_NEAR((sinistra + destra) / 2.0, v.EstASchermoX(2.125), 2.0);
    EXPECT_NEAR(basso, v.NordASchermoY(3.0 - 0.125), 2.0);
    EXPECT_GT(v.NordASchermoY(3.0), alto) << "the capitals reach above the point";
    EXPECT_GT(destra - sinistra, 100);  // "CAMERA" at 0.25 m: some 1.2 m long
}

}  // namespace
