/*
 * Turns constant rows of code, icon and description into the vector that buttons and menus run
 * commands from. The no-command entry goes in first, then the rows pass through accoda, which
 * translates the description and asks the caller for the starting procedure. A row without one
 * stays in the table, marked unavailable, with a procedure that reports it. Positions depend on
 * the UCS setting, so callers find entries with IndiceComando; CodiceModificaDisegno judges the
 * bare code and needs no table.
 */
#include "cad/shell/commands/tabella_comandi.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"

namespace cad {

namespace {

// Code comes first here, while InfoOper begins with the icon list; accoda reorders the values.
struct Voce {
    int codice, lista, icona;
    // UTF-8 text, read with fromUtf8 because of accented letters such as the one in "Proprietà",
    // and translated when the table is built.
    const char *descrizione;
};

// The entries in building order (the circle, arc and ellipse entries are skipped under a UCS).
constexpr Voce kVoci[] = {
    {1, 1, 0, "Disegna linea"},
    {2, 1, 1, "Disegna punto"},
    {3, 1, 2, "Disegna polilinea"},
    {4, 1, 3, "Disegna cerchio dato il centro ed il raggio"},
    {5, 1, 4, "Disegna cerchio dato il centro e un punto"},
    {6, 1, 5, "Disegna cerchio passante per 3 punti"},
    {7, 1, 6, "Disegna arco dato il centro ed il raggio"},
    {8, 1, 7, "Disegna arco dato il centro e un punto"},
    {9, 1, 8, "Disegna arco passante per 3 punti"},
    {10, 1, 9, "Disegna testo"},
    {11, 1, 10, "Disegna area"},
    {12, 1, 11, "Disegna tratteggio"},
    {13, 1, 0, "Disegna testo predefinito"},
    {16, 1, 12, "Disegna faccia 3D"},
    {20, 1, 13, "Disegna blocco"},
    {21, 1, 14, "Carica blocco"},
    {30, 1, 17, "Disegna ellisse dato il centro e asse maggiore"},
    {40, 1, 17, "Disegna un muro"},
    {41, 1, 17, "Disegna un muro fittizio"},
    {42, 1, 17, "Disegna una finestra"},
    {43, 1, 17, "Disegna una porta"},
    {44, 1, 17, "Disegna un pilastro"},
    {98, 1, 15, "Apri immagine"},
    {99, 1, 16, "Proprietà immagine"},
    {101, 2, 0, "Zoom finestra"},
    {102, 2, 1, "Zoom avanti"},
    {103, 2, 2, "Zoom indietro"},
    {104, 2, 3, "Zoom estensione"},
    {105, 2, 4, "Zoom tutto"},
    {106, 2, 5, "Zoom precedente"},
    {119, 2, 7, "Ridisegna"},
    {123, 2, 6, "Pan"},
    {120, 3, 0, "Annulla ultima operazione"},
    {121, 3, 1, "Modifica proprietà - Edita"},
    {122, 3, 2, "Cancella"},
    {124, 3, 3, "Proprietà multiplo"},
    {201, 3, 4, "Sposta"},
    {203, 3, 5, "Duplica"},
    {205, 3, 6, "Ruota"},
    {207, 3, 7, "Esplodi"},
    {209, 3, 8, "Taglia"},
    {211, 3, 9, "Estendi"},
    {213, 3, 10, "Spezza"},
    {214, 3, 11, "Unisci"},
    {215, 3, 12, "Dividi"},
    {216, 3, 13, "Offset"},
    {219, 3, 14, "Stira"},
    {221, 3, 15, "Raccorda"},
    {223, 3, 16, "Arrotonda"},
    {225, 3, 0, "Scala"},
    {230, 0, 0, "Crea punti sui vertici di polilinea"},
    {296, 3, 0, "Cambia colore"},
    {298, 3, 0, "Cambia layer"},
    {299, 3, 0, "Congela layer"},
    {397, 4, 0, "Seleziona finestra"},
    {398, 4, 1, "Seleziona tutto"},
    {399, 4, 2, "Deseleziona tutto"},
    {400, 4, 3, "Interroga coordinate"},
    {401, 4, 4, "Interroga distanza"},
    {402, 4, 5, "Interroga area"},
    {450, 5, 0, "Finestra imposta Osnap"},
    {451, 5, 1, "Imposta Osnap nessuno"},
    {452, 5, 2, "Imposta Osnap punto (nodo)"},
    {453, 5, 3, "Imposta Osnap fine"},
    {454, 5, 4, "Imposta Osnap medio"},
    {455, 5, 5, "Imposta Osnap centro"},
    {456, 5, 6, "Imposta Osnap intersezione"},
    {457, 5, 7, "Imposta Osnap perpendicolare"},
    {458, 5, 8, "Imposta Osnap vicino"},
    {459, 5, 9, "Imposta Osnap testo"},
    {460, 5, 10, "Imposta Osnap tratteggio-area"},
    {461, 5, 11, "Imposta Osnap punto+fine"},
    {462, 5, 12, "Imposta Osnap punto+fine+intersezione"},
    {500, 6, 0, "Imposta layer"},
    {501, 6, 1, "Imposta colore"},
    {502, 6, 2, "Imposta tipolinea"},
    {503, 6, 3, "Imposta stile punto"},
    {504, 6, 4, "Imposta unità"},
    {505, 6, 5, "Imposta stile testo"},
    {506, 6, 6, "Imposta tratteggio"},
    {508, 6, 7, "Imposta preferenze CAD"},
    {509, 0, 8, "Imposta UCS"},
    {510, 0, 9, "Imposta griglia"},
    {600, 7, 0, "Nuovo disegno"},
    {601, 7, 1, "Apri disegno DXF"},
    {602, 7, 2, "Salva disegno"},
    {603, 7, 3, "Salva disegno con nome..."},
    {604, 7, 4, "Importa (aggiungi) disegno"},
    {605, 7, 5, "Stampa disegno"},
};

// Matches seven rows of kVoci: codes 4 to 9 and code 30.
bool dipendeDaUcs(int codice) { return (codice >= 4 && codice <= 9) || codice == 30; }

void accoda(TabellaComandi &tabella, const Voce &v, const ProcedureComandi &procedure,
            const ComandoNonDisponibile &nonDisponibile)
{
    InfoOper voce{v.lista, v.icona, v.codice, AssegnaTesto(QString::fromUtf8(v.descrizione)), {}, true};
    // An empty `procedure` is accepted and leaves the whole table unavailable.
    voce.Proc = procedure ? procedure(v.codice) : std::function<void()>();
    if (!voce.Proc) {
        // Set before the lambda copies voce, so the entry handed to nonDisponibile already reads
        // as unavailable. That copy has an empty Proc, because the assignment takes place after
        // the capture. Capturing by value keeps the procedure valid once voce is moved and the
        // vector has grown.
        voce.Disponibile = false;
        voce.Proc = [nonDisponibile, voce] {
            if (nonDisponibile)
                nonDisponibile(voce);
        };
    }
    tabella.push_back(std::move(voce));
}

}  // namespace

void CostruisciTabellaComandi(TabellaComandi &tabella, const IniFile &cadIni, const ProcedureComandi &procedure,
                              const std::function<void()> &beep, const ComandoNonDisponibile &nonDisponibile)
{
    // Lands at index 0 only if the table arrives empty, and IndiceComando relies on that for codes
    // it does not find.
    tabella.push_back({-1, -1, 0, AssegnaTesto(QStringLiteral("Nessun comando")), beep, true});
    // A missing key counts as UCS off. Skipping rows shifts those behind them: code 10 sits at
    // index 10 without a UCS and at index 4 with one, after codes 1, 2 and 3.
    const bool ucs = cadIni.readBool(QStringLiteral("UCS"), QStringLiteral("Attivata"), false);
    for (const Voce &v : kVoci) {
        if (ucs && dipendeDaUcs(v.codice))
            continue;
        accoda(tabella, v, procedure, nonDisponibile);
    }
}

// To be called after CostruisciTabellaComandi, otherwise the first selection mode would take index
// 0 from the no-command entry.
void CreaComandiSelezioneMisura(TabellaComandi &tabella, const ProcedureComandi &procedure,
                                const ComandoNonDisponibile &nonDisponibile)
{
    static constexpr Voce kSelezioni[] = {
        {4440, 8, 0, "Selezione punto punto"},
        {4441, 8, 1, "Selezione diagonale"},
        {4442, 8, 2, "Selezione polilinee"},
        {4443, 8, 3, "Selezione punto interno"},
    };
    for (const Voce &v : kSelezioni)
        accoda(tabella, v, procedure, nonDisponibile);
}

// Code 0 and an unknown code both give 0, so running the result of a failed lookup beeps. The
// first match wins if a code appears twice.
int IndiceComando(const TabellaComandi &tabella, int codice)
{
    for (int i = 0; i < int(tabella.size()); ++i)
        if (tabella[i].Code == codice)
            return i;
    return 0;
}

// Tests ranges, so a code counts even when the table has no row for it. The gap at 123 keeps pan
// out, and 300 to 449 leaves out selection and inquiries: 399 gives false, 450 gives true. The
// inquiry states built as code + 999, such as 1399, give false too.
bool CodiceModificaDisegno(int codice)
{
    return (codice >= 1 && codice <= 99) || (codice >= 120 && codice <= 122) || (codice >= 124 && codice <= 299)
           || (codice >= 450 && codice <= 599);
}

QString DidascaliaRipeti(const QString &descrizione)
{
    return AssegnaTesto(QStringLiteral("Ripeti %1")).arg(descrizione);
}

QString MessaggioNonDisponibile(const QString &descrizione)
{
    return AssegnaTesto(QStringLiteral("%1: comando non ancora disponibile")).arg(descrizione);
}

void NessunaAzione() {}

}  // namespace cad
