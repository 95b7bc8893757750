/*
 * Turns stored text codes into a factor or a percentage plus a description, using fixed tables
 * addressed by position. Both lookups pass through one check that maps unusable text to 0, and
 * each then applies its own default. The description is written on every path, so callers needn't
 * preset it.
 */
#include "common/physics/fattori_semplificati.h"

#include <iterator>

namespace {

// The code as a number from 1 to count, or 0.
int CodiceValido(const QString &codice, int count)
{
    bool ok = false;
    const int n = codice.toInt(&ok);
    // Zero is free to mean "no valid code" because codes start at 1. With a count of 13, "13"
    // gives 13, while "14", "0" and "abc" give 0.
    return ok && n >= 1 && n <= count ? n : 0;
}

} // namespace

double FattoreRiduzioneConfine(const QString &codice, QString &descrizione)
{
    struct Voce {
        const char *descrizione;
        double fattore;
    };
    // The position is the code, so reordering or inserting entries would change the meaning of
    // stored data. Code "2" reads voci[1]: "Terreno", 0.45.
    static constexpr Voce voci[] = {
        {"Esterno", 1.0},
        {"Terreno", 0.45},
        {"Cantina con serramenti aperti", 0.9},
        {"Cantina con serramenti chiusi", 0.6},
        {"Garage", 0.85},
        {"Sottotetto areato", 1.0},
        {"Sottotetto ben sigillato", 0.8},
        {"Corpi scala", 0.6},
        {"Ambienti interni non riscaldati", 0.5},
        {"Serra solare", 0.8},
        {"Soletta sospesa (vespaio)", 0.8},
        {"Cavedio", 1.0},
        {"Ambienti interni riscaldati da altro impianto", 0.2},
    };
    const int n = CodiceValido(codice, int(std::size(voci)));
    if (n == 0) {
        descrizione = QStringLiteral("Ambiente esterno");
        return 1.0;
    }
    descrizione = QString::fromUtf8(voci[n - 1].descrizione);
    return voci[n - 1].fattore;
}

int MaggiorazionePontiTermiciParete(const QString &codice, QString &descrizione)
{
    struct Voce {
        const char *descrizione;
        int percento;
    };
    static constexpr Voce voci[] = {
        {"Parete con isolamento dall'esterno (a cappotto senza aggetti-balconi)", 0},
        {"Parete con isolamento dall'esterno (a cappotto con aggetti-balconi)", 5},
        {"Parete omogenea in mattoni pieni o in pietra senza isolante", 5},
        {"Parete a cassa vuota con mattoni forati senza isolante", 10},
        {"Parete a cassa vuota con isolamento nell'intercapedine", 20},
        {"Pannello prefabbricato in cls con isolante all'interno", 30},
        {"Parete a cassa vuota con isolamento nell'intercapedine (pt corretto)", 10},
    };
    const int n = CodiceValido(codice, int(std::size(voci)));
    // Code 0 borrows the first entry for its text only; the return below gives 0 by itself,
    // whatever percentage that entry holds.
    const Voce &v = voci[n == 0 ? 0 : n - 1];
    descrizione = QString::fromUtf8(v.descrizione);
    return n == 0 ? 0 : v.percento;
}
