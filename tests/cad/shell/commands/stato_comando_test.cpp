/*
 * Checks how a running command is parked and taken up again, how a command is cancelled, how point
 * inquiries start and how typed aliases reach command codes. Most tests set Codice and Passo by
 * hand on a bare drawing context, call one function and read back the state, the returned cursor
 * and the message lines. The alias tests read pairs from an ini object, then from a file the
 * window finds at its start. The last test repeats parking through the window, which also keeps
 * the cursor.
 */
#include "cad/base/ini_file.h"
#include "cad/geometry/costruttori.h"
#include "cad/shell/commands/alias_comandi.h"
#include "cad/shell/commands/stato_comando.h"
#include "../prova_finestra.h"

#include <QLineEdit>

namespace {

// Settings read from an empty ini take their defaults, so the result doesn't depend on the
// machine. The messages are emptied afterwards, which lets a test compare the whole list and not
// just its last line.
cad::ContestoDisegno contesto()
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    ctx.Messaggi.svuota();
    return ctx;
}

}  // namespace

// A line at step 1 already holds its first point. Parking sets Codice to 0 to make room for
// another command, and resuming must bring back code, step and point together.
TEST(StatoComando, ParkedLineResumesWithItsPointAndCounter)
{
    cad::ContestoDisegno ctx = contesto();
    ctx.Comando.Codice = 1;
    ctx.Comando.Passo = 1;
    ctx.Comando.PrimoPunto = {3, 4, 0};
    EXPECT_EQ(cad::SospendiComando(ctx), cad::kCursoreCroce);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    // Parking cancels silently.
    EXPECT_TRUE(ctx.Messaggi.righe().isEmpty());
    ctx.Comando.Codice = 123;  // the view command at work
    EXPECT_EQ(cad::RiprendiComandoSospeso(ctx), cad::kCursoreCroce);
    EXPECT_EQ(ctx.Comando.Codice, 1);
    EXPECT_EQ(ctx.Comando.Passo, 1);
    EXPECT_EQ(ctx.Comando.PrimoPunto.Est, 3);
    EXPECT_EQ(ctx.Comando.PrimoPunto.Nord, 4);
    // This line had no rubber band when parked, so none may appear on resuming.
    EXPECT_FALSE(ctx.Comando.Elastico);
    EXPECT_FALSE(ctx.Comando.ComandoSospeso);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("Ripreso comando LINEA"));
}

// Unlike the line, a circle at step 1 with its rubber band on keeps its code through parking:
// Codice is still 4 afterwards.
TEST(StatoComando, CircleWaitingForItsRadiusKeepsTheRubberBand)
{
    cad::ContestoDisegno ctx = contesto();
    ctx.Comando.Codice = 4;
    ctx.Comando.Passo = 1;
    ctx.Comando.Elastico = true;
    cad::SospendiComando(ctx);
    EXPECT_EQ(ctx.Comando.Codice, 4);
    EXPECT_TRUE(ctx.Comando.Elastico);
    // The band is switched off in between to prove that resuming restores the saved value and
    // doesn't just leave the current one alone.
    ctx.Comando.Elastico = false;
    cad::RiprendiComandoSospeso(ctx);
    EXPECT_EQ(ctx.Comando.Codice, 4);
    EXPECT_EQ(ctx.Comando.Passo, 1);
    EXPECT_TRUE(ctx.Comando.Elastico);
    // Comparing the full list shows that parking and resuming together write exactly one message.
    EXPECT_EQ(ctx.Messaggi.righe(), QStringList{QStringLiteral("Ripreso comando CERCHIO CENTRO-RAGGIO")});
}

TEST(StatoComando, ResumeMessagesAndCursors)
{
    // Codes 122 and 1000 can be resumed but have no text of their own, so the message for them is
    // empty.
    const std::pair<int, const char *> messaggi[] = {
        {2, "Ripreso comando PUNTO"}, {3, "Ripreso comando POLILINEA"}, {6, "Ripreso comando CERCHIO 3 PUNTI"},
        {7, "Ripreso comando ARCO CENTRO-RAGGIO-ANG.INIZ.-ANG.FIN."}, {9, "Ripreso comando ARCO PUNTO INIZ.-CENTRO-PUNTO FIN."},
        {16, "Ripreso comando FACCIA 3D"}, {122, ""}, {1000, ""}};
    for (const auto &[stato, testo] : messaggi)
        EXPECT_EQ(cad::MessaggioRipresa(stato), QString::fromUtf8(testo)) << stato;

    cad::ContestoDisegno ctx = contesto();
    ctx.Comando.Codice = 122;  // picking entities to delete
    cad::SospendiComando(ctx);
    EXPECT_EQ(cad::RiprendiComandoSospeso(ctx), cad::kCursoreSelezione);
    // With a snap mode on, the cursor also depends on the search size: size 2 gives cursor 3 here,
    // while the point inquiry test leaves the size at its default and gets 2.
    ctx.Osnap.Modi = 2;
    ctx.Osnap.DimensioneRicerca = 2;
    ctx.Comando.Codice = 3;
    cad::SospendiComando(ctx);
    EXPECT_EQ(cad::RiprendiComandoSospeso(ctx), 3);
    // Nothing parked: state 0, no message, the cross.
    const int righe = int(ctx.Messaggi.righe().size());
    // The resume before this one used up the parked command, so a second one finds nothing and
    // even drops the running code 3 to 0.
    EXPECT_EQ(cad::RiprendiComandoSospeso(ctx), cad::kCursoreCroce);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.Messaggi.righe().size(), righe);
}

TEST(StatoComando, CancelSaysSoOnlyForARunningCommand)
{
    cad::ContestoDisegno ctx = contesto();
    // With Codice 0 there is nothing to cancel, so no message is written.
    cad::AnnullaComandoCorrente(ctx);
    EXPECT_TRUE(ctx.Messaggi.righe().isEmpty());
    ctx.Comando.Codice = 3;
    ctx.Comando.Passo = 2;
    cad::AnnullaComandoCorrente(ctx);
    EXPECT_EQ(ctx.Comando.Codice, 0);
    EXPECT_EQ(ctx.Comando.Passo, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Annullato -"));
}

// The state is 999 plus the number passed: 2 gives 1001 and 1 gives 1000.
TEST(StatoComando, PointInquiryStartsAtCodePlus999)
{
    cad::ContestoDisegno ctx = contesto();
    cad::CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, 1, 1, 0, 0, 1, QLatin1Char(' '), 0, 1, 0);
    // One entity is selected and counted beforehand, so the test can see that starting an inquiry
    // clears the selection.
    ctx.ContatoreSelezione = 1;
    EXPECT_EQ(cad::AvviaComandoPunti(ctx, 2, QStringLiteral("DISTANZA TRA PUNTI - Immettere il punto iniziale:")),
              cad::kCursoreSelezione);
    EXPECT_EQ(ctx.Comando.Codice, 1001);
    EXPECT_EQ(ctx.Comando.Passo, 0);
    EXPECT_EQ(ctx.ListaEntita[0]->Selezionato, 0);
    EXPECT_EQ(ctx.Messaggi.ultima(), QStringLiteral("DISTANZA TRA PUNTI - Immettere il punto iniziale: (e,n,q) \"ESC\" o "
                                                    "mouse dx per terminare"));
    // North first changes only the order shown in the prompt, from (e,n,q) to (n,e,q).
    ctx.Impostazioni.AsseNordPrima = 1;
    ctx.Osnap.Modi = 2;
    EXPECT_EQ(cad::AvviaComandoPunti(ctx, 1, QStringLiteral("COORDINATE - Immettere il punto:")), 2);
    EXPECT_EQ(ctx.Comando.Codice, 1000);
    EXPECT_TRUE(ctx.Messaggi.ultima().contains(QStringLiteral("(n,e,q)")));

    // Starting from -1 proves that the call writes the selected count; the total is its return
    // value.
    int selezionati = -1;
    EXPECT_EQ(cad::AggiornaContatoreOggetti(ctx, selezionati), 1);
    EXPECT_EQ(selezionati, 0);
    EXPECT_EQ(cad::TestoContatoreOggetti(57, 3), QStringLiteral("Ogg.:57/Sel.:3"));
}

// Tot limits the search to K1 up to K4. An entry whose name is unknown is passed over and the
// search goes on, so RR skips K1 and finds Pan in K2, code 123.
TEST(Alias, ReadFromCadKeyIni)
{
    cad::IniFile ini;
    ini.writeInteger(QStringLiteral("Keys"), QStringLiteral("Tot"), 4);
    ini.writeString(QStringLiteral("Keys"), QStringLiteral("K1"), QStringLiteral("Ridisegna,RR"));  // not understood
    ini.writeString(QStringLiteral("Keys"), QStringLiteral("K2"), QStringLiteral("Pan,RR"));
    ini.writeString(QStringLiteral("Keys"), QStringLiteral("K3"), QStringLiteral("ZoomEstensione,ZE"));
    ini.writeString(QStringLiteral("Keys"), QStringLiteral("K4"), QStringLiteral("Apri,ap"));  // lower case never matches
    ini.writeString(QStringLiteral("Keys"), QStringLiteral("K5"), QStringLiteral("ZoomFinestra,ZF"));  // beyond Tot
    // The typed text is trimmed and put in upper case before comparing, but the stored alias is
    // taken as written. That is why "ap" finds nothing: it becomes "AP".
    EXPECT_EQ(cad::CodiceDaAlias(ini, QStringLiteral(" rr ")), 123);
    EXPECT_EQ(cad::CodiceDaAlias(ini, QStringLiteral("ze")), 104);
    EXPECT_EQ(cad::CodiceDaAlias(ini, QStringLiteral("ap")), std::nullopt);
    EXPECT_EQ(cad::CodiceDaAlias(ini, QStringLiteral("ZF")), std::nullopt);
    EXPECT_EQ(cad::CodiceDaAlias(cad::IniFile(), QStringLiteral("ZE")), std::nullopt);
    EXPECT_EQ(cad::CodiceNomeAlias(QStringLiteral("ZoomPrecedente")), 106);
    // Command names, unlike typed aliases, must match in case: "Pan" is known and "pan" is not.
    EXPECT_EQ(cad::CodiceNomeAlias(QStringLiteral("pan")), std::nullopt);
}

TEST(Alias, TypedOnTheCommandLine)
{
    prova::Finestra f;
    // The file has to be in place before the window starts.
    prova::scriviFile(f.bin() + QStringLiteral("CAD_KEY.INI"), "[Keys]\r\nTot=2\r\nK1=Pan,PP\r\nK2=ZoomEstensione,ZE\r\n");
    cad::TFinPrincipale &w = f.avvia();
    // Two letters of an alias run it at once and clear the line.
    w.Comando->setText(QStringLiteral("ze"));
    // Key 0 stands for typing without Enter, and 13 for Enter.
    w.GestisciTastiComando(0);
    EXPECT_TRUE(w.Comando->text().isEmpty());
    EXPECT_EQ(w.UltimoComando, 104);
    // Two letters that are no alias stay, without a message.
    const int righe = int(f.messaggi().size());
    w.Comando->setText(QStringLiteral("xy"));
    w.GestisciTastiComando(0);
    EXPECT_EQ(w.Comando->text(), QStringLiteral("xy"));
    EXPECT_EQ(f.messaggi().size(), righe);
    // Enter on an unknown word.
    w.Comando->setText(QStringLiteral(" boh "));
    w.GestisciTastiComando(13);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("Comando BOH non definito!!"));
    EXPECT_TRUE(w.Comando->text().isEmpty());
    // Enter on an empty line does nothing.
    w.GestisciTastiComando(13);
    // The one extra line is the refusal of BOH; the empty Enter added none.
    EXPECT_EQ(f.messaggi().size(), righe + 1);
    // The pan alias reaches its command.
    w.Comando->setText(QStringLiteral("PP"));
    w.GestisciTastiComando(13);
    EXPECT_EQ(w.UltimoComando, 123);
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("PAN: Inserire il primo punto (e,n)"));
}

// The window's own methods must keep its context and CursoreAttuale in step. An inquiry, code
// 1000, is parked to 0 and comes back with the same code.
TEST(StatoComando, WindowParksAndResumesWithTheCursor)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    w.AvviaComandoPunti(1, QStringLiteral("COORDINATE - Immettere il punto:"));
    EXPECT_EQ(w.Contesto().Comando.Codice, 1000);
    EXPECT_EQ(w.CursoreAttuale, cad::kCursoreSelezione);
    w.SospendiComando();
    EXPECT_EQ(w.Contesto().Comando.Codice, 0);
    w.RiprendiComandoSospeso();
    EXPECT_EQ(w.Contesto().Comando.Codice, 1000);
}
