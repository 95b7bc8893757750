/*
 * Checks the command table and the runner that works from it. The first tests build the table
 * without a window, with or without a user coordinate system, and look at its order, texts, icons
 * and availability. Another fixes which codes count as changing the drawing. The window tests then
 * run commands by code and watch the modified mark, the last command, the repeat item and the snap
 * state.
 */
#include "cad/base/ini_file.h"
#include "cad/shell/commands/tabella_comandi.h"
#include "cad/shell/printing/finestra_stampa.h"
#include "../prova_finestra.h"

#include "cad/properties/ui/modale.h"

#include <QAction>

namespace {

// Reduces the table to its codes, in table order, so that one comparison covers both content and
// sequence.
std::vector<int> codici(const cad::TabellaComandi &t)
{
    std::vector<int> c;
    for (const cad::InfoOper &v : t)
        c.push_back(v.Code);
    return c;
}

// Only code 600 is given a procedure; for the others the lookup returns an empty function.
// Disponibile follows from that, so 600 is available and 1 is not. The remaining two callbacks do
// nothing.
cad::TabellaComandi costruisci(bool ucs)
{
    cad::IniFile ini;
    if (ucs)
        ini.writeBool(QStringLiteral("UCS"), QStringLiteral("Attivata"), true);
    cad::TabellaComandi t;
    cad::CostruisciTabellaComandi(
        t, ini, [](int codice) { return codice == 600 ? std::function<void()>([] {}) : std::function<void()>(); }, [] {},
        [](const cad::InfoOper &) {});
    return t;
}

}  // namespace

TEST(TabellaComandi, BuiltInOrderWithTheNoCommandEntryFirst)
{
    const cad::TabellaComandi t = costruisci(false);
    // The order is that of the table, not of the numbers: 123 stands between 119 and 120.
    const std::vector<int> attesi = {
        0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  16,  20,  21,  30,  40,  41,  42,  43,
        44,  98,  99,  101, 102, 103, 104, 105, 106, 119, 123, 120, 121, 122, 124, 201, 203, 205, 207, 209, 211, 213,
        214, 215, 216, 219, 221, 223, 225, 230, 296, 298, 299, 397, 398, 399, 400, 401, 402, 450, 451, 452, 453, 454,
        455, 456, 457, 458, 459, 460, 461, 462, 500, 501, 502, 503, 504, 505, 506, 508, 509, 510, 600, 601, 602, 603,
        604, 605};
    EXPECT_EQ(codici(t), attesi);
    EXPECT_EQ(t[0].Descr, QStringLiteral("Nessun comando"));
    EXPECT_EQ(t[0].ImageList, -1);
    EXPECT_EQ(t[0].NumIco, -1);
    const cad::InfoOper &zoom = t[cad::IndiceComando(t, 105)];
    EXPECT_EQ(zoom.Descr, QStringLiteral("Zoom tutto"));
    EXPECT_EQ(zoom.ImageList, 2);
    EXPECT_EQ(zoom.NumIco, 4);
    const cad::InfoOper &snap = t[cad::IndiceComando(t, 462)];
    EXPECT_EQ(snap.Descr, QStringLiteral("Imposta Osnap punto+fine+intersezione"));
    EXPECT_EQ(snap.NumIco, 12);
    // Only the commands with a procedure are available.
    EXPECT_TRUE(t[cad::IndiceComando(t, 600)].Disponibile);
    EXPECT_FALSE(t[cad::IndiceComando(t, 1)].Disponibile);
    EXPECT_EQ(cad::MessaggioNonDisponibile(t[cad::IndiceComando(t, 1)].Descr),
              QStringLiteral("Disegna linea: comando non ancora disponibile"));
}

// A code that isn't in the table gives index 0, the "Nessun comando" entry, and not a negative
// value. A caller that needs to tell the two apart has to look at the entry's code.
TEST(TabellaComandi, UserCoordinateSystemLeavesOutCirclesArcsAndEllipse)
{
    const cad::TabellaComandi t = costruisci(true);
    for (int c : {4, 5, 6, 7, 8, 9, 30})
        EXPECT_EQ(cad::IndiceComando(t, c), 0) << c;
    // The 90 entries shrink to 83.
    EXPECT_EQ(t.size(), costruisci(false).size() - 7);
    // Entries after the gap move up: code 10 goes from position 10 to position 4, so a position
    // must be looked up and never taken from the code.
    EXPECT_EQ(t[cad::IndiceComando(t, 10)].Code, 10);
    EXPECT_EQ(cad::IndiceComando(t, 4440), 0);
}

// The cases sit on both sides of each border: 99/100, 119/120, 299/300, 449/450 and 599/600. Code
// 123 is an exception inside a modifying range. The answer comes from the number alone, so codes
// without an entry, such as 300 or 4440, get one too.
TEST(TabellaComandi, ModifiedMarkByCodeRange)
{
    struct Caso {
        int codice;
        bool modifica;
    };
    const Caso casi[] = {{0, false},   {1, true},    {99, true},   {100, false}, {101, false}, {119, false},
                         {120, true},  {122, true},  {123, false}, {124, true},  {299, true},  {300, false},
                         {449, false}, {450, true},  {599, true},  {600, false}, {605, false}, {4440, false}};
    for (const Caso &c : casi)
        EXPECT_EQ(cad::CodiceModificaDisegno(c.codice), c.modifica) << c.codice;
}

TEST(TabellaComandi, RunnerMarksTheDrawingAndShowsTheRepeatItem)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    struct Caso {
        int codice;
        bool modifica;
    };
    // The snap window is answered "Annulla" at once.
    cad::EseguiFinestraProva = [](QDialog &) { return cad::kModaleAnnulla; };
    for (const Caso &c : {Caso{101, false}, Caso{122, true}, Caso{450, true}, Caso{605, false}}) {
        // The mark is cleared before each run, or a modifying command would hide the result of the
        // next one.
        w.Contesto().DisegnoModificato = false;
        w.EseguiComando(c.codice);
        EXPECT_EQ(w.Contesto().DisegnoModificato, c.modifica) << c.codice;
        EXPECT_EQ(w.UltimoComando, c.codice);
    }
    // The hook is global and would otherwise go on answering the windows of later steps and tests.
    cad::EseguiFinestraProva = nullptr;
    // A command of a later release says so on the message line; the print opens its window.
    const auto tardi = std::find_if(w.Tabella().begin(), w.Tabella().end(), [](const cad::InfoOper &v) { return !v.Disponibile; });
    ASSERT_NE(tardi, w.Tabella().end());
    w.EseguiComando(tardi->Code);
    EXPECT_TRUE(f.messaggi().contains(tardi->Descr + QStringLiteral(": comando non ancora disponibile")));
    ASSERT_NE(w.Stampa->FinStampa, nullptr);
    EXPECT_TRUE(w.Stampa->FinStampa->isVisible());
    w.Stampa->FinStampa->reject();
    w.EseguiComando(105);
    EXPECT_TRUE(w.Ripeticomando1->isVisible());
    EXPECT_EQ(w.Ripeticomando1->text(), QStringLiteral("Ripeti Zoom tutto"));
    // A code without an entry does nothing; code 0 beeps.
    w.EseguiComando(9999);
    // The unknown code must not replace the command that "Ripeti" would run.
    EXPECT_EQ(w.UltimoComando, 105);
    const int beep = f.risposte.beep_;
    w.EseguiComando(0);
    EXPECT_EQ(f.risposte.beep_, beep + 1);
}

TEST(TabellaComandi, SnapPresetOfTheRegistryRunsAtStart)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    // SavedOsnap absent: "Nessuno", and the drawing is not modified by it.
    EXPECT_EQ(w.Contesto().Osnap.Modi, 0);
    EXPECT_FALSE(w.Contesto().DisegnoModificato);
    // With no preset active, none of the snap actions may be shown as checked.
    for (const auto &[codice, azione] : w.AzioniOsnap)
        EXPECT_FALSE(azione->isChecked()) << codice;
    // Running a preset sets the snap mode: 454 gives mode 4.
    w.EseguiComando(454);
    EXPECT_EQ(w.Contesto().Osnap.Modi, 4);
}
