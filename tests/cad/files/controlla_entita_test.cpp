/*
 * Builds small faulty drawings in memory and checks what the drawing check reports, repairs and
 * deletes. A table of cases gives a setup, the expected findings, the totals by preset and a last
 * look at the drawing; one test runs each case under the four presets and compares the whole
 * report text. Because the text is compared exactly, the rows must stand in the order in which the
 * check reports them. Two further tests cover the renumbering of handles and the undoing of
 * deletions.
 */
#include "prova_dxf.h"

#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/passi_undo.h"
#include "cad/files/controlla_entita.h"

#include <array>
#include <cstring>
#include <functional>
#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand outside the
// anonymous namespace, in the global one where QString lives. With it a failed comparison prints
// the text in quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace cad::entita;

// A drawing that also records the messages shown while it lives. The order of the two members
// matters: the second refers to the first, so it must be built after it and destroyed before it.
struct Controllo : prova::Disegno {
    cad::RisposteRegistrate risposte;
    cad::UsaMessaggi legame{risposte};

    Controllo() : prova::Disegno(true) {}

    // Appends a record that should raise no finding by itself, so that a case only sets the fields
    // it wants wrong. The values of 1 keep radius, text height, scale factors, arc span and line
    // length from being zero. The list owns the record through a pointer, so the returned
    // reference stays good while further records are added, until the check deletes that record.
    cad::InfoEntita &aggiungi(char16_t lettera, bool continuazione = false)
    {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(lettera);
        r->Tipo = QChar(continuazione ? Continuazione : Testata);
        // Handles come from the drawing's counter, so records get 1, 2, 3 and so on in the order
        // they are added. A case that then sets the handle to 0 has still used up its number.
        r->Gestore = ctx.NuovoGestore(0);
        r->Val1 = 1;
        r->Est2 = r->Nord2 = r->Quota2 = 1;
        r->Ang2 = 1;
        if (lettera == Testo)
            r->TipoLinea = 0;  // a text's style
        ctx.ListaEntita.push_back(std::move(r));
        // Only heads count as entities: a polyline head with two vertices is three records but one
        // entity.
        if (!continuazione)
            ++ctx.ContatoreEntita;
        return *ctx.ListaEntita.back();
    }
    // Gives one letter per record in list order, continuations included, so an area with one side
    // reads "RR". Comparing this string shows at once what was deleted and what order is left.
    QString lettere() const
    {
        QString s;
        for (const auto &r : ctx.ListaEntita)
            s += r->Entita;
        return s;
    }
};

// A finding and the presets (0 to 3) under which it is repaired.
struct Riga {
    const char *testo;
    // Holds the preset digits as characters: "01" means repaired under presets 0 and 1. Left
    // empty, no suffix is added, which also serves the findings whose text already carries its
    // outcome.
    const char *corretta = "";
};
struct Totali {
    // The last number counts entities deleted, not records or findings. An arc with two
    // imperfections gives two corrected but one deleted.
    int errori, corretti, imperfezioni, corrette, eliminate;
};
struct Caso {
    const char *nome;
    std::function<void(Controllo &)> prepara;
    std::vector<Riga> righe;
    // Indexed by preset, as the digits of the rows are; a change to one usually needs the other
    // changed too.
    std::array<Totali, 4> totali;
    // What the drawing holds afterwards, by preset.
    std::function<void(const Controllo &, int preset)> verifica;
};

constexpr Totali kErroreCorretto{1, 1, 0, 0, 0};

// Writes the report expected for a case. The number of entities is the one before the check, since
// deletions do not lower the figure in the heading.
QString rapporto(const Caso &c, int entita, int preset)
{
    QString r = QStringLiteral("Controllo disegno corrente:\nEntità controllate: %1\n").arg(entita);
    for (const Riga &riga : c.righe) {
        r += QStringLiteral("\n   ") + QString::fromUtf8(riga.testo);
        if (std::strchr(riga.corretta, '0' + preset))
            r += QStringLiteral("  ->  CORRETTO!");
    }
    const Totali &t = c.totali[std::size_t(preset)];
    // The arg calls apply to this literal alone and not to the text gathered so far, so a percent
    // sign in a finding could not be taken for a place marker.
    return r + QStringLiteral("\n\nTotale errori: %1 (corretti: %2)\nTotale imperfezioni: %3 (corrette: %4)\n"
                              "Totale entità eliminate: %5")
                   .arg(t.errori)
                   .arg(t.corretti)
                   .arg(t.imperfezioni)
                   .arg(t.corrette)
                   .arg(t.eliminate);
}

// The table is built once, and its functions capture nothing: whatever they change or read comes
// through the drawing passed in, so cases cannot affect each other.
const std::vector<Caso> &casi()
{
    static const std::vector<Caso> k = {
        {"a line on a layer beyond the list moves to the current one, whatever the preset",
         [](Controllo &c) { c.aggiungi(Linea).Layer = 99; },
         {{"Errore: Linea con layer non valido alla posizione 0", "0123"}},
         {kErroreCorretto, kErroreCorretto, kErroreCorretto, kErroreCorretto},
         [](const Controllo &c, int) { EXPECT_EQ(c.ctx.ListaEntita[0]->Layer, c.ctx.LayerCorrente); }},
        {"an arc of no radius and no span: two imperfections, one entity",
         [](Controllo &c) {
             cad::InfoEntita &a = c.aggiungi(Arco);
             a.Val1 = 0;
             // Equal angles give no span, on top of the radius of 0, so the same arc is found
             // twice at position 0.
             a.Ang1 = a.Ang2 = 1.5;
         },
         {{"Imperfezione: Arco con raggio uguale a zero alla posizione 0", "0"},
          {"Imperfezione: Arco con ampiezza uguale a zero o angolo giro alla posizione 0", "0"}},
         {Totali{0, 0, 2, 2, 1}, Totali{0, 0, 2, 0, 0}, Totali{0, 0, 2, 0, 0}, Totali{0, 0, 2, 0, 0}},
         [](const Controllo &c, int p) { EXPECT_EQ(c.lettere(), p == 0 ? QString() : QStringLiteral("A")); }},
        {"a room area of one side goes with its side; the entity after it stays",
         [](Controllo &c) {
             c.aggiungi(Area).Val2 = -1;
             c.aggiungi(Area, true);
             c.aggiungi(Punto);
         },
         {{"Errore: Area o faccia 3d con meno di 2 vertici alla posizione 0", "01"}},
         {Totali{1, 1, 0, 0, 1}, Totali{1, 1, 0, 0, 1}, Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}},
         [](const Controllo &c, int p) { EXPECT_EQ(c.lettere(), p < 2 ? QStringLiteral("P") : QStringLiteral("RRP")); }},
        {"a polyline head as the last record ends the walk",
         [](Controllo &c) {
             c.aggiungi(Linea);
             c.aggiungi(Polilinea);
         },
         {{"Errore: Polilinea senza vertici alla posizione 1", "01"}},
         {Totali{1, 1, 0, 0, 1}, Totali{1, 1, 0, 0, 1}, Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}},
         [](const Controllo &c, int p) { EXPECT_EQ(c.lettere(), p < 2 ? QStringLiteral("L") : QStringLiteral("LO")); }},
        {"a polyline head before its only vertex goes with it: no vertex is left alone",
         [](Controllo &c) {
             c.aggiungi(Linea);
             c.aggiungi(Polilinea);
             c.aggiungi(Polilinea, true);
         },
         {{"Errore: Polilinea senza vertici alla posizione 1", "01"}},
         {Totali{1, 1, 0, 0, 1}, Totali{1, 1, 0, 0, 1}, Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}},
         [](const Controllo &c, int p) { EXPECT_EQ(c.lettere(), p < 2 ? QStringLiteral("L") : QStringLiteral("LOO")); }},
        {"walls, windows, doors and the entities kept as read stay whole",
         [](Controllo &c) {
             // Layer 55 is beyond the list, which for a line would be an error as in the first
             // case; for these kinds no finding is expected and no record is lost.
             for (char16_t k : {Muro, MuroFittizio, Finestra, Porta, Pilastro, Conservata})
                 c.aggiungi(k).Layer = 55;
         },
         {},
         {Totali{0, 0, 0, 0, 0}, Totali{0, 0, 0, 0, 0}, Totali{0, 0, 0, 0, 0}, Totali{0, 0, 0, 0, 0}},
         [](const Controllo &c, int) { EXPECT_EQ(c.lettere(), QStringLiteral("MUWDIX")); }},
        {"null scale factors of a reference become 1 with the first preset",
         [](Controllo &c) {
             cad::CreaDefinizioneBlocco(c.ctx, QStringLiteral("PORTA"), {}, 0, 0, 0, 0, 0);
             cad::InfoEntita &k = c.aggiungi(Blocco);
             k.Testo = QStringLiteral("PORTA");
             // A factor of 1e-8 counts as null just as 0 does, while the 2 between them must come
             // through untouched.
             k.Est2 = 0, k.Nord2 = 2, k.Quota2 = 1e-8;
         },
         {{"Imperfezione: Blocco con fattore di scala nullo alla posizione 0", "0"}},
         {Totali{0, 0, 1, 1, 0}, Totali{0, 0, 1, 0, 0}, Totali{0, 0, 1, 0, 0}, Totali{0, 0, 1, 0, 0}},
         [](const Controllo &c, int p) {
             const cad::InfoEntita &k = *c.ctx.ListaEntita[0];
             EXPECT_EQ(k.Est2, p == 0 ? 1 : 0);
             EXPECT_EQ(k.Nord2, 2);
             EXPECT_EQ(k.Quota2, p == 0 ? 1 : 1e-8);
         }},
        {"a reference without a name takes the first block's",
         [](Controllo &c) {
             cad::CreaDefinizioneBlocco(c.ctx, QStringLiteral("ARMADIO"), {}, 0, 0, 0, 0, 0);
             c.aggiungi(Blocco).Testo = QStringLiteral("  ");
         },
         {{"Errore: Blocco senza nome alla posizione 0", "0123"}},
         {kErroreCorretto, kErroreCorretto, kErroreCorretto, kErroreCorretto},
         [](const Controllo &c, int) { EXPECT_EQ(c.ctx.ListaEntita[0]->Testo, QStringLiteral("ARMADIO")); }},
        {"a reference without a name and no block to name",
         [](Controllo &c) { c.aggiungi(Blocco); },
         {{"Errore: Blocco senza nome alla posizione 0  ->  NON CORRETTO! (Lista dei blocchi vuota)"}},
         {Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}, Totali{1, 0, 0, 0, 0}},
         [](const Controllo &c, int) { EXPECT_TRUE(c.ctx.ListaEntita[0]->Testo.isEmpty()); }},
        {"a style of no font passes, one beyond the stroke fonts gets -1; a text names a style",
         [](Controllo &c) {
             // The drawing starts with one style, so these two take indices 1 and 2. Font 0 is
             // accepted and font 9 is not.
             c.ctx.ListaStiliTesto.push_back({QStringLiteral("NESSUNA"), 0, 0, 1});
             c.ctx.ListaStiliTesto.push_back({QStringLiteral("OLTRE"), 9, 0, 1});
             cad::InfoEntita &t = c.aggiungi(Testo);
             t.Testo = QStringLiteral("CUCINA");
             t.TipoLinea = 3;  // no such style, though a line type 3 exists
             c.aggiungi(Testo).Testo = QStringLiteral("BAGNO");
             // Index 2 is the last style in the list, so this text keeps it while the other, with
             // 3, falls back to 0.
             c.ctx.ListaEntita.back()->TipoLinea = 2;
         },
         {{"Errore: Stile testo \"OLTRE\" con fonte non corretta  ->  CORRETTO!"},
          {"Errore: Testo con stile non valido alla posizione 0", "0123"}},
         {Totali{2, 2, 0, 0, 0}, Totali{2, 2, 0, 0, 0}, Totali{2, 2, 0, 0, 0}, Totali{2, 2, 0, 0, 0}},
         [](const Controllo &c, int) {
             EXPECT_EQ(c.ctx.ListaStiliTesto[1].Fonte, 0);
             EXPECT_EQ(c.ctx.ListaStiliTesto[2].Fonte, -1);
             EXPECT_EQ(c.ctx.ListaEntita[0]->TipoLinea, 0);
             EXPECT_EQ(c.ctx.ListaEntita[1]->TipoLinea, 2);
         }},
        {"empty texts and texts of no height",
         [](Controllo &c) {
             // A text made only of a blank counts as empty.
             c.aggiungi(Testo).Testo = QStringLiteral(" ");
             c.aggiungi(Testo).Testo = QStringLiteral("SALA");
             c.ctx.ListaEntita.back()->Val1 = 0;
         },
         {{"Imperfezione: Testo vuoto alla posizione 0", "0"},
          {"Imperfezione: Testo con altezza uguale a zero alla posizione 1", "0"}},
         {Totali{0, 0, 2, 2, 2}, Totali{0, 0, 2, 0, 0}, Totali{0, 0, 2, 0, 0}, Totali{0, 0, 2, 0, 0}},
         [](const Controllo &c, int p) { EXPECT_EQ(c.lettere(), p == 0 ? QString() : QStringLiteral("TT")); }},
        {"an unknown kind goes whatever the options; a handle is given where one is missing",
         [](Controllo &c) {
             // The unknown record is deleted under every preset, yet the findings on the two lines
             // still give positions 1 and 2: positions are those of the list before any deletion.
             c.aggiungi(u'Z');
             c.aggiungi(Linea).Gestore = 0;
             cad::InfoEntita &l = c.aggiungi(Linea);
             // Under preset 0 this line is deleted for its coincident ends, but its line type is
             // still reported and counted as corrected.
             l.Est2 = l.Est1, l.Nord2 = l.Nord1, l.Quota2 = l.Quota1;
             l.TipoLinea = 8;  // one past the shipped line types
         },
         {{"Errore: Entità sconosciuta alla posizione 0", "0123"},
          {"Errore: Linea senza gestore alla posizione 1", "0123"},
          {"Imperfezione: Linea con vertici coincidenti alla posizione 2", "0"},
          {"Errore: Linea con tipolinea non valido alla posizione 2", "0123"}},
         {Totali{3, 3, 1, 1, 2}, Totali{3, 3, 1, 0, 1}, Totali{3, 3, 1, 0, 1}, Totali{3, 3, 1, 0, 1}},
         [](const Controllo &c, int p) {
             EXPECT_EQ(c.lettere(), p == 0 ? QStringLiteral("L") : QStringLiteral("LL"));
             // Setup handed out handles 1 to 3, so a new one must be higher. The line that lacked
             // its handle is now first, the unknown record being gone.
             EXPECT_GT(c.ctx.ListaEntita[0]->Gestore, 3);
         }},
        {"the current settings brought back within their lists",
         [](Controllo &c) {
             c.ctx.Impostazioni.TipoPunto = 32 + 7;
             c.ctx.ListaLayer.push_back({QStringLiteral("ARREDI"), 3, 40, 0});
             c.ctx.LayerCorrente = 5;
             c.ctx.StileTestoCorrente = -1;
             c.ctx.TratteggioCorrente = 40;
             c.aggiungi(Punto).Gestore = 7;
             // Must come after the point is added, because adding draws a handle from this
             // counter.
             c.ctx.ContatoreGestori = 0;
         },
         {{"Errore: Stile punto corrente non valido  ->  CORRETTO!"},
          {"Errore: Identificativo di Gestore libero non valido 1  ->  CORRETTO!"},
          {"Errore: Layer \"ARREDI\" con tipolinea non valido  ->  CORRETTO!"},
          {"Errore: Layer corrente non valido  ->  CORRETTO!"},
          {"Errore: Stile testo corrente non valido  ->  CORRETTO!"},
          {"Errore: Stile tratteggio corrente non valido  ->  CORRETTO!"}},
         {Totali{6, 6, 0, 0, 0}, Totali{6, 6, 0, 0, 0}, Totali{6, 6, 0, 0, 0}, Totali{6, 6, 0, 0, 0}},
         [](const Controllo &c, int) {
             EXPECT_EQ(c.ctx.Impostazioni.TipoPunto, 1);
             EXPECT_EQ(c.ctx.ContatoreGestori, 8);  // above the handles in use
             EXPECT_EQ(c.ctx.ListaLayer[1].TipoLinea, 0);
             EXPECT_EQ(c.ctx.LayerCorrente, 0);
             EXPECT_EQ(c.ctx.StileTestoCorrente, 0);
             EXPECT_EQ(c.ctx.TratteggioCorrente, -1);
         }},
    };
    return k;
}

TEST(ControllaEntita, EdgeCasesUnderEachPreset)
{
    for (const Caso &caso : casi())
        for (int preset = 0; preset < 4; ++preset) {
            SCOPED_TRACE(std::string(caso.nome) + ", preset " + std::to_string(preset));
            // Each run needs a fresh drawing, since the check changes the one it is given.
            Controllo c;
            caso.prepara(c);
            const int entita = c.ctx.ContatoreEntita;
            const cad::EsitoControllo e = cad::ControllaDisegno(c.ctx, cad::OpzioniPredefinite(preset));
            EXPECT_EQ(e.Rapporto.toStdString(), rapporto(caso, entita, preset).toStdString());
            // The check shows its report once, as a single message. This has to stop the run on
            // failure, as the next line reads the first message.
            ASSERT_EQ(c.risposte.mostrati.size(), 1u);
            EXPECT_EQ(c.risposte.mostrati[0].testo, e.Rapporto);
            EXPECT_EQ(c.ctx.ContatoreEntita, entita - caso.totali[std::size_t(preset)].eliminate);
            caso.verifica(c, preset);
        }
}

TEST(ControllaEntita, NewHandlesInListOrderPastTheOnesKeptAsRead)
{
    Controllo c;
    c.aggiungi(Linea).Gestore = 0;
    c.aggiungi(Polilinea);
    c.aggiungi(Polilinea, true).Gestore = 0;
    c.aggiungi(Polilinea, true);
    cad::InfoEntita &x = c.aggiungi(Conservata);
    auto dati = std::make_shared<cad::DatiConservati>();
    // Handle 5 is reserved here, so the renumbering goes 1 to 4 for the line and the polyline's
    // records, then skips to 6 for the kept entity.
    dati->Gestori = {5};  // a sub-record of a kept entity
    x.Conservato = dati;
    cad::InfoEntita &a = c.aggiungi(Arco);
    a.Val1 = 0;
    cad::OpzioniControllo o;
    // The option for circles of zero radius also covers the arc. With regeneration on, the two
    // handles of 0 are not reported as errors.
    o.RigeneraGestori = o.CerchioRaggio0 = true;
    const cad::EsitoControllo e = cad::ControllaDisegno(c.ctx, o);
    EXPECT_EQ(e.Rapporto,
              QStringLiteral("Controllo disegno corrente:\nEntità controllate: 4\n"
                             "\n   Imperfezione: Arco con raggio uguale a zero alla posizione 5  ->  CORRETTO!"
                             "\n\nTotale errori: 0 (corretti: 0)\nTotale imperfezioni: 1 (corrette: 1)\n"
                             "Totale entità eliminate: 1"));
    std::vector<std::int64_t> gestori;
    for (const auto &r : c.ctx.ListaEntita)
        gestori.push_back(r->Gestore);
    EXPECT_EQ(gestori, (std::vector<std::int64_t>{1, 2, 3, 4, 6}));  // the arc's 7 went with it
}

TEST(ControllaEntita, TheDeletionsUndoAsOneStep)
{
    Controllo c;
    cad::StoriaUndo storia;
    cad::CollegaUndo(c.ctx, storia);
    // Records added this way go straight into the list and leave no undo step, so the only step
    // found later is the one made by the check.
    c.aggiungi(Linea);
    c.aggiungi(Arco).Val1 = 0;
    c.aggiungi(Punto);
    c.aggiungi(Area);
    c.aggiungi(Area, true);
    // A known starting value: the step made by the check must carry the next group number, 5.
    c.ctx.ContatoreUndo = 4;
    cad::ControllaDisegno(c.ctx, cad::OpzioniPredefinite(0));
    EXPECT_EQ(c.lettere(), QStringLiteral("LP"));
    ASSERT_EQ(storia.Passi.size(), 1u);
    EXPECT_EQ(storia.Passi[0].Gruppo, 5);
    EXPECT_EQ(storia.Passi[0].Codice, 122);

    // One undo brings back both the arc and the area. They return at the end of the list, not at
    // their old places, hence "LPARR" where the drawing began as "LAPRR".
    ASSERT_TRUE(cad::ComandoAnnulla(c.ctx, storia, nullptr));
    // Everything read with the drawing stays; what was deleted comes back, the area whole.
    EXPECT_EQ(c.lettere(), QStringLiteral("LPARR"));
    EXPECT_EQ(c.ctx.ListaEntita[3]->Tipo, QChar(Testata));
    EXPECT_EQ(c.ctx.ListaEntita[4]->Tipo, QChar(Continuazione));
    // Nothing is left to undo, which confirms that the two deletions formed one step.
    EXPECT_FALSE(cad::ComandoAnnulla(c.ctx, storia, nullptr));
}

}  // namespace
