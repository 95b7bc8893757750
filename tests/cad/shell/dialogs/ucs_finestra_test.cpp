// The user coordinate system window in the drawing window: the checks of OK and the values it
// writes, the rotation and origin picked on the drawing, the switch with the command table, the
// items it greys and the axis icon.
#include "cad/base/ini_file.h"
#include "cad/base/modi_osnap.h"
#include "cad/draw/canvas_registrato.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/dialogs/finestra_ucs.h"
#include "cad/shell/window/vista_disegno.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <numbers>

namespace {

// Drives the coordinate system window from inside a running drawing window and reads the outcome
// in its fields, the settings, CAD.INI and the drawing's pixels. PianoUcs starts the program and
// turns world coordinates into clicks and pixel reads, so the tests speak in drawing units. A pick
// is a chain: a button hides the window and sets the command code, then a click on the drawing or
// a cancel clears the code and brings the window back. The last test needs no window and calls the
// icon's drawing function on a canvas that records its calls.
struct PianoUcs {
    prova::Finestra f;
    cad::TFinPrincipale *w = nullptr;
    cad::ContestoDisegno *ctx = nullptr;
    cad::TFinUcs *fin = nullptr;

    PianoUcs()
    {
        // The scale is in drawing units per pixel: 0.0625 gives 16 pixels a unit, so a distance of
        // 2.125 units is 34 whole pixels. The three pointers lead into what f has started, so they
        // are good only after this call and while f lives.
        w = &f.avviaConVista(0.0625);
        ctx = &w->Contesto();
        fin = w->Ucs->FinUcs;
    }
    int linea(double e1, double n1, double e2, double n2)
    {
        return cad::CreaEntitaLinea(*ctx, 0, -1, -1, e1, n1, 0, e2, n2, 0, 0, 0, QLatin1Char(' '), 0, 0, 0);
    }
    void clic(double est, double nord, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        // The cast cuts the pixel coordinates towards zero, while pixel() and bianco() round them;
        // the two agree where the world point falls on a whole pixel.
        QTest::mouseClick(w->Disegno, pulsante, {}, {int(ctx->Vista.EstASchermoX(est)), int(ctx->Vista.NordASchermoY(nord))});
    }
    // The seven fields, in the order rotation, origin east, north, height, scales east, north, height.
    void campi(const QStringList &valori)
    {
        // The list must hold at least seven texts, since the loop indexes it without a check. The
        // texts go in as they are, so a row can also carry an empty or a non-numeric field.
        QLineEdit *e[] = {fin->edRot, fin->edOrigX, fin->edOrigY, fin->edOrigZ, fin->edScalaX, fin->edScalaY, fin->edScalaZ};
        for (int i = 0; i < 7; ++i)
            e[i]->setText(valori[i]);
    }
    // The latest message shown, or an empty string when there has been none, so a test expecting a
    // message fails on the comparison and does not read past an empty list.
    QString mostrato() const { return f.risposte.mostrati.empty() ? QString() : f.risposte.mostrati.back().testo; }
    QAction *voce(int codice) const
    {
        // An action without data reads as code 0, so this search makes sense only for codes other
        // than 0. The first match wins.
        for (QAction *a : w->findChildren<QAction *>())
            if (a->data().toInt() == codice)
                return a;
        return nullptr;
    }
    QAction *interruttore() const
    {
        // The text is compared with its mnemonic ampersand, so moving the shortcut letter in the
        // menu makes this return null.
        for (QAction *a : w->findChildren<QAction *>())
            if (a->text() == QStringLiteral("Modalità &UCS"))
                return a;
        return nullptr;
    }
    // The pixel of the drawing at the world point.
    QRgb pixel(double est, double nord) const
    {
        return w->Disegno->Immagine().pixel(int(std::lround(ctx->Vista.EstASchermoX(est))),
                                            int(std::lround(ctx->Vista.NordASchermoY(nord))));
    }
    // Whether a pixel next to the world point (one pixel round it) is white: a line drawn there.
    bool bianco(double est, double nord) const
    {
        // The picture is taken once, so the nine reads below come from the same state of the
        // drawing. The 3 by 3 square absorbs a pixel of rounding between the point computed here
        // and the line as drawn.
        const QImage im = w->Disegno->Immagine();
        const int x = int(std::lround(ctx->Vista.EstASchermoX(est))), y = int(std::lround(ctx->Vista.NordASchermoY(nord)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (im.pixel(x + dx, y + dy) == qRgb(255, 255, 255))
                    return true;
        return false;
    }
};

TEST(FinestraUcs, OkChecksTheFieldsInOrderAndKeepsTheWindowOpenOnARefusal)
{
    // Each refused row has a single bad field. In "30 0 0 0 0 1 1" the rotation is good and the
    // east scale is not, and the check that Rotazione is still 0 shows that a refusal does not
    // store the good fields either.
    const struct {
        QStringList valori;
        const char *messaggio;  // null: accepted
        double rotazione;
    } casi[] = {
        {{"400", "0", "0", "0", "1", "1", "1"}, nullptr, 0},
        {{"400.5", "0", "0", "0", "1", "1", "1"}, "Inserire un valore compreso tra 0 e 400", 0},
        {{"-30", "0", "0", "0", "1", "1", "1"}, nullptr, -30},
        {{"30", "0", "0", "0", "0", "1", "1"}, "Inserire un valore maggiore di 0", 0},
        {{"30", "0", "0", "0", "1", "1", "-2"}, "Inserire un valore maggiore di 0", 0},
        {{"30", "a", "0", "0", "1", "1", "1"}, "Valore non valido", 0},
        {{"30", "0", "0", "0", "1", "x", "1"}, "Valore non valido", 0},
        {{"", "0", "0", "0", "1", "1", "1"}, "Valore non valido", 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.valori.join(QLatin1Char(' ')).toStdString());
        // A new window for each row: settings and messages left by an accepted or refused row
        // would otherwise show up in the next one's checks.
        PianoUcs p;
        p.w->Ucs->ComandoUcs();
        ASSERT_TRUE(p.fin->isVisible());
        p.campi(c.valori);
        const bool accettato = p.fin->OkButtonClick();
        EXPECT_EQ(accettato, c.messaggio == nullptr);
        if (c.messaggio) {
            EXPECT_EQ(p.mostrato(), QString::fromUtf8(c.messaggio));
            EXPECT_TRUE(p.fin->isVisible());
            EXPECT_EQ(p.ctx->Impostazioni.Ucs.Rotazione, 0);
            continue;
        }
        EXPECT_FALSE(p.fin->isVisible());
        EXPECT_EQ(p.ctx->Impostazioni.Ucs.Rotazione, c.rotazione);
        // The row with 400 passes the range check but is stored as 0, and the field is rewritten
        // to "0", so the text agrees with the setting.
        if (c.rotazione == 0)
            EXPECT_EQ(p.fin->edRot->text(), QStringLiteral("0"));
    }
}

TEST(FinestraUcs, TheSevenValuesGoToTheSettingsAndTheDrawingIsRegenerated)
{
    PianoUcs p;
    // Switched on directly in the settings, without the menu action, so that the regeneration done
    // by OK has an icon to draw.
    p.ctx->Impostazioni.Ucs.Attivo = true;
    p.w->Ucs->ComandoUcs();
    // The window shows the rotation alone, with the angle decimals.
    EXPECT_EQ(p.fin->edRot->text(), QStringLiteral("0.000"));
    EXPECT_EQ(p.fin->edScalaX->text(), QStringLiteral("1.000"));
    // The origin and scale groups are hidden here, yet OK still reads their fields: the values
    // written below into hidden edits must reach the settings.
    EXPECT_FALSE(p.fin->GruppoOrigine->isVisible());
    EXPECT_FALSE(p.fin->GruppoScala->isVisible());
    EXPECT_TRUE(p.fin->GruppoRotazione->isVisible());
    // Seven different values, so two fields swapped on the way to the settings or the file would
    // show. The rotation of 0.5 is in radians here: one unit east of the origin (4, 5) the x axis
    // passes at 5 + tan 0.5, about 5.546, where the icon is looked for.
    p.campi({"0.5", "4", "5", "6", "2", "3", "0.25"});
    ASSERT_TRUE(p.fin->OkButtonClick());
    // A reference to the live settings, not a copy, so the check after the cancel at the end reads
    // what is stored then.
    const cad::ParametriUcs &u = p.ctx->Impostazioni.Ucs;
    EXPECT_EQ(u.Rotazione, 0.5);
    EXPECT_EQ(u.xOrigine, 4);
    EXPECT_EQ(u.yOrigine, 5);
    EXPECT_EQ(u.zOrigine, 6);
    EXPECT_EQ(u.xScala, 2);
    EXPECT_EQ(u.yScala, 3);
    EXPECT_EQ(u.zScala, 0.25);
    EXPECT_TRUE(u.Attivo);
    const cad::IniFile ini(p.f.bin() + QStringLiteral("CAD.INI"));
    // The keys are read back with -1 as the default, a value none of them expects, so a key that
    // was not written fails the comparison.
    const std::pair<const char *, double> attesi[] = {{"Rotazione", 0.5}, {"xOrigine", 4}, {"yOrigine", 5},
                                                      {"zOrigine", 6},    {"xScala", 2},   {"yScala", 3},
                                                      {"zScala", 0.25}};
    for (const auto &[chiave, valore] : attesi)
        EXPECT_EQ(ini.readFloat(QStringLiteral("UCS"), QLatin1String(chiave), -1), valore) << chiave;
    // The regeneration drew the icon at the new origin, in white on the black background.
    EXPECT_TRUE(p.bianco(4 + 1, 5 + std::tan(0.5) * 1));
    // Cancel stores nothing.
    p.w->Ucs->ComandoUcs();
    p.fin->edRot->setText(QStringLiteral("1"));
    p.fin->AnnullaButtonClick();
    EXPECT_EQ(u.Rotazione, 0.5);
}

TEST(FinestraUcs, TheRotationIsPickedFromALineOrFromThePolylineSideUnderThePick)
{
    PianoUcs p;
    p.linea(0, 0, 0, 5);
    cad::CreaTestataPolilinea(*p.ctx, 0, 0, QLatin1Char(' '), 0, 0);
    // The vertices make two sides: a flat one from (20, 0) to (30, 0) and an upright one from (30,
    // 0) to (30, 10). Their different directions show which side the pick took.
    for (const auto &[e, n] : {std::pair{20.0, 0.0}, {30.0, 0.0}, {30.0, 10.0}})
        cad::CreaVerticePolilinea(*p.ctx, 0, -1, -1, e, n, 0, 0, 0, 0, int(p.ctx->ListaEntita.size()), QLatin1Char(' '), 0, 0, 0);
    p.w->RigeneraDisegno(true);
    // The picks fall on the middle of a line or side, away from its ends. An upright side gives
    // half of pi, 1.571 with three decimals; the flat one gives 0.
    const struct {
        double est, nord;
        const char *campo;
    } casi[] = {{0, 2.5, "1.571"}, {25, 0, "0.000"}, {30, 5, "1.571"}};
    for (const auto &c : casi) {
        p.w->Ucs->ComandoUcs();
        p.fin->SelRot->click();
        EXPECT_FALSE(p.fin->isVisible());
        EXPECT_EQ(p.ctx->Comando.Codice, cad::kStatoRotazioneUcs);
        EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("IMPOSTA ROTAZIONE UCS: Selezionare la linea/polilinea di riferimento"));
        p.clic(c.est, c.nord);
        EXPECT_EQ(p.fin->edRot->text(), QString::fromUtf8(c.campo)) << c.est << "," << c.nord;
        EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("IMPOSTA ROTAZIONE UCS: Rotazione impostata correttamente"));
        EXPECT_EQ(p.ctx->Comando.Codice, 0);
        EXPECT_TRUE(p.fin->isVisible());
        // The pick only reads the entity's direction: it must not leave the line or the polyline
        // selected for the next command.
        for (const auto &r : p.ctx->ListaEntita)
            EXPECT_EQ(r->Selezionato, 0);
    }
    // In degrees the same side reads 90.
    p.ctx->Impostazioni.Angoli.Fattore = std::numbers::pi / 180;
    // The window is already visible from the last row of the loop, so the pick starts again
    // without ComandoUcs. The factor is radians per angle unit, and 1.571 divided by pi / 180
    // gives the 90 shown.
    p.fin->SelRot->click();
    p.clic(0, 2.5);
    EXPECT_EQ(p.fin->edRot->text(), QStringLiteral("90.000"));
    // The right button gives the window back as it was.
    p.fin->edRot->setText(QStringLiteral("0.300"));
    p.fin->SelRot->click();
    p.clic(50, 50, Qt::RightButton);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(p.fin->edRot->text(), QStringLiteral("0.300"));
    EXPECT_TRUE(p.fin->isVisible());
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
}

TEST(FinestraUcs, TheOriginPickSnapsAndIsTakenInWorldCoordinates)
{
    PianoUcs p;
    p.linea(2, 3, 8, 3);
    p.w->RigeneraDisegno(true);
    p.ctx->Osnap.Modi = cad::ModiDaCodiceSnap(453 - 451);
    p.w->Ucs->ComandoUcs();
    p.fin->SelOrigClick();
    EXPECT_EQ(p.ctx->Comando.Codice, cad::kStatoOrigineUcs);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("IMPOSTA ORIGINE UCS: Selezionare il punto di origine"));
    // The click is 0.125 units, or 2 pixels, off the end (2, 3) of the line in both directions.
    // The field reads exactly 2.0000 and 3.0000 only if the snap replaced the clicked point.
    p.clic(2.125, 3.125);
    EXPECT_EQ(p.fin->edOrigX->text(), QStringLiteral("2.0000"));
    EXPECT_EQ(p.fin->edOrigY->text(), QStringLiteral("3.0000"));
    EXPECT_EQ(p.fin->edOrigZ->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("IMPOSTA ORIGINE UCS: Punto di origine impostato correttamente"));
    EXPECT_TRUE(p.fin->isVisible());
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    // Nothing to snap to: the point clicked.
    p.fin->SelOrigClick();
    // Far from the only line in the drawing. At 16 pixels a unit, 20 units are 320 whole pixels,
    // so the clicked coordinate can be compared as exact text.
    p.clic(20, 20);
    EXPECT_EQ(p.fin->edOrigX->text(), QStringLiteral("20.0000"));
    // Esc cancels the pick and gives the window back.
    p.fin->SelOrigClick();
    EXPECT_FALSE(p.fin->isVisible());
    // The key goes to w->Comando, a widget of the main window; ctx->Comando, checked next, is the
    // state of the running command.
    QTest::keyClick(p.w->Comando, Qt::Key_Escape);
    EXPECT_EQ(p.ctx->Comando.Codice, 0);
    EXPECT_TRUE(p.fin->isVisible());
    EXPECT_EQ(p.fin->edOrigX->text(), QStringLiteral("20.0000"));
}

TEST(FinestraUcs, TheSwitchTakesTheCircleAndArcCommandsAwayAndShowsTheIcon)
{
    PianoUcs p;
    QAction *ucs = p.interruttore();
    ASSERT_NE(ucs, nullptr);
    const int circolari[] = {4, 5, 6, 7, 8, 9, 30};
    // The starting state is checked first, so that finding these actions disabled later can be put
    // down to the switch.
    for (int c : circolari)
        ASSERT_TRUE(p.voce(c)->isEnabled()) << c;
    // The origin is set before the switch, whose redraw then places the icon at (10, 10); the
    // pixel beside it is read while the icon is still absent, to be compared at the end.
    p.ctx->Impostazioni.Ucs.xOrigine = 10;
    p.ctx->Impostazioni.Ucs.yOrigine = 10;
    const QRgb sfondo = p.pixel(15, 10);
    ucs->trigger();
    EXPECT_TRUE(p.ctx->Impostazioni.Ucs.Attivo);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("Modalità UCS attivata"));
    for (int c : circolari) {
        // Index 0 stands for a command that is not in the table. Table and menu are checked
        // separately because both have to follow the switch; command 1 below shows that the others
        // are not swept away with them.
        EXPECT_EQ(cad::IndiceComando(p.w->Tabella(), c), 0) << c;
        EXPECT_FALSE(p.voce(c)->isEnabled()) << c;
    }
    EXPECT_NE(cad::IndiceComando(p.w->Tabella(), 1), 0);
    EXPECT_TRUE(p.voce(1)->isEnabled());
    EXPECT_TRUE(cad::IniFile(p.f.bin() + QStringLiteral("CAD.INI")).readBool(QStringLiteral("UCS"), QStringLiteral("Attivata"), false));
    // The x axis along east from the origin, the y axis along north.
    EXPECT_TRUE(p.bianco(15, 10));
    EXPECT_TRUE(p.bianco(10, 15));
    // A zoom regenerates through the view commands: the icon comes with it.
    p.w->EseguiComando(102);
    // A smaller scale means fewer units a pixel, so the view did change. Without this the icon
    // found next could be the one drawn before the zoom.
    ASSERT_LT(p.ctx->Vista.ScalaVista, 0.0625);
    // The axis is 10 units long and runs from 10 to 20, so the point at 18 lies on it at this
    // scale too.
    EXPECT_TRUE(p.bianco(18, 10));
    p.w->EseguiComando(106);
    ucs->trigger();
    EXPECT_FALSE(p.ctx->Impostazioni.Ucs.Attivo);
    EXPECT_EQ(p.ctx->Messaggi.ultima(), QStringLiteral("Modalità UCS disattivata"));
    for (int c : circolari) {
        EXPECT_NE(cad::IndiceComando(p.w->Tabella(), c), 0) << c;
        EXPECT_TRUE(p.voce(c)->isEnabled()) << c;
    }
    EXPECT_FALSE(p.bianco(15, 10));
    EXPECT_FALSE(p.bianco(10, 15));
    EXPECT_EQ(p.pixel(15, 10), sfondo);
}

TEST(FinestraUcs, TheIconTurnsWithTheSystemAndItsLettersWithIt)
{
    cad::ContestoDisegno ctx;
    ctx.Vista.ScalaVista = 0.1;
    ctx.Vista.AltezzaCanvas = 400;
    ctx.Vista.LarghezzaCanvas = 400;
    cad::ParametriUcs &u = ctx.Impostazioni.Ucs;
    u.Attivo = true;
    u.Rotazione = 30;
    ctx.Impostazioni.Angoli.Fattore = std::numbers::pi / 180;
    // On a white background the icon is expected in colour 0, black, whereas the window tests find
    // it white on black: its colour follows the background.
    ctx.Impostazioni.ColoreSfondo = 0xFFFFFF;
    cad::CanvasRegistrato canvas(400, 400);
    cad::Bersaglio b{ctx, &canvas, nullptr};
    cad::DisegnaIconaUcs(b);
    const auto linee = canvas.DiTipo(cad::ChiamataCanvas::Linea), testi = canvas.DiTipo(cad::ChiamataCanvas::Testo);
    // The sizes are asserted, not just expected, because the lines below index both lists.
    ASSERT_EQ(linee.size(), 2u);
    ASSERT_EQ(testi.size(), 2u);
    // 10 units at 0.1 a pixel: 100 pixels along 30° and along 120°, rows growing downwards.
    EXPECT_EQ(linee[0].B - linee[0].A, QPoint(87, -50));
    // For the y axis, 100 pixels along 120° are -50 across and 86.6 up, which rounds to 87 and is
    // negative because rows grow downwards.
    EXPECT_EQ(linee[1].B - linee[1].A, QPoint(-50, -87));
    EXPECT_EQ(linee[0].Stilo.Colore, 0);
    EXPECT_EQ(testi[0].Scritta, QStringLiteral("x"));
    EXPECT_EQ(testi[1].Scritta, QStringLiteral("y"));
    EXPECT_EQ(testi[0].A, linee[0].B);
    // The font angle is in tenths of a degree, so the rotation of 30 becomes 300.
    EXPECT_EQ(testi[0].Fonte.Angolo, 300);
    EXPECT_EQ(testi[0].Fonte.Nome, QStringLiteral("Arial"));
}

}  // namespace
