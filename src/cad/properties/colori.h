#pragma once
// Colour names of the layer rows and the choice held by the colour picker's sample: a solid
// colour, by layer or by block.

#include <QString>
#include <cstdint>

namespace cad {

inline constexpr std::int64_t kColoreDaLayer = -1, kColoreDaBlocco = -2;

// The name of one of the eleven named colours, else the value as 13 upper-case hexadecimal
// digits.
QString NomeColore(std::int64_t colore);
// A name read back, else the trimmed text as a hexadecimal number; white when it is neither.
std::int64_t ColoreDaNome(const QString &testo);

// The sample of the picker: its brush style and colour.
enum class StileCampione { Pieno, DaLayer, DaBlocco };
struct CampioneColore {
    StileCampione Stile = StileCampione::Pieno;
    std::int64_t Colore = 0;
};

// The sample of a value: -1 by layer (black), -2 by block (red) where the caller offers it, else
// the solid colour.
CampioneColore CampioneDaValore(std::int64_t valore, bool conBlocco = false);
// The value a confirmed sample gives: -1, -2 or its colour.
std::int64_t ValoreDaCampione(const CampioneColore &campione);
// "Codice colore: DA LAYER", "Codice colore: DA BLOCCO" or "Codice colore: $" and 8 hex digits.
QString TestoCodiceColore(const CampioneColore &campione);

}  // namespace cad
