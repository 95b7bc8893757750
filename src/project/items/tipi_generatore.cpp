/*
 * Keeps the generator kinds in one constant table, which is handed out whole or searched by name
 * for the tree picture.
 */
#include "project/items/tipi_generatore.h"

namespace {

constexpr char k11300_2[] = " UNI/TS 11300-2 ";
constexpr char k11300_4[] = " UNI/TS 11300-4 ";
constexpr char kNessuna[] = "  ";
constexpr int kImmagineGeneratore = 11;

constexpr TipoGeneratore kTipi[] = {
    {"BOLLITORE PER A.C.S.", k11300_2, 11},
    {"CALDAIA A COMBUSTIONE STANDARD", k11300_2, 11},
    {"CALDAIA A GAS A CONDENSAZIONE", k11300_2, 11},
    {"CALDAIA A BASSA TEMPERATURA", k11300_2, 11},
    {"CALDAIA ELETTRICA", kNessuna, 11},
    {"COGENERATORE", k11300_4, 11},
    {"FOTOVOLTAICO", k11300_4, 13},
    {"GENERATORE A BIOMASSA", k11300_4, 14},
    {"IMPIANTO RISCALDAMENTO ASSENTE", kNessuna, 11},
    {"POMPA DI CALORE", k11300_4, 11},
    {"SOLARE TERMICO", k11300_4, 12},
    {"TELERISCALDAMENTO", k11300_4, 15},
};

} // namespace

// The span views static storage, so callers may keep it without copying.
std::span<const TipoGeneratore> TipiGeneratore() { return kTipi; }

int IndiceImmagineGeneratore(const QString &tipo)
{
    // Names in the table are upper case, so raising the input alone makes the match ignore case:
    // "Solare termico" becomes "SOLARE TERMICO" and gives 12.
    const QString nome = tipo.toUpper();
    for (const TipoGeneratore &t : kTipi)
        if (nome == QLatin1String(t.nome))
            return t.immagine;
    return kImmagineGeneratore;
}
