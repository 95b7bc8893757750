#pragma once
// Heat exchange of a floor with the ground by EN ISO 13370, for one row of TERRENO: slab
// on ground (kind 1), slab with edge insulation (2), suspended floor over a crawl space
// (3), heated basement (4).

#include <QString>

#include <optional>

namespace db {
class Table;
}
struct ContestoCalcolo;

struct RisultatoScambioTerreno {
    double U = 0.0;                  // TRASMITTANZAGLOBALE, W/m²K
    double accoppiamentoPerArea = 0.0;  // COEFFACCOPPIAMENTO / AREA, W/m²K
    bool calcolato = false;          // false when nothing could be computed (see the error list)
};

// Computes the row (`chiaveTerreno` < 0: the current one) and stores the intermediate
// quantities on it. Rsi is 1/ADDUTTANZAINTDISCENDENTE of the zone of the room (1/5.9 when the
// room or the zone is missing), Rse 1/he. A pass suffix whose characters 2 to 5 are a year
// takes the reference building's floor and wall transmittances. Inputs that leave a
// formula undefined (area, perimeter, conductivity, a surface conductance or an equivalent
// thickness not above 0, a basement without depth) are listed as errors of the room, and
// the row is left unchanged.
RisultatoScambioTerreno CalcolaScambioTerreno(const ContestoCalcolo &contesto, db::Table &edificio,
                                              db::Table &terreno, qint64 chiaveVano, qint64 chiaveTerreno, double he,
                                              const QString &suffisso, const QString &zonaClima);

// The ground conductivity λ (W/mK) of a category of ground as the general data name it, in any
// letter case: "Argilla o Fango (Categoria 1)" 1.5, "Sabbia o Ghiaia (Categoria 2)" 2.0,
// "Roccia omogenea (Categoria 3)" 3.5 (UNI EN ISO 13370); nothing for another text.
std::optional<double> ConduttivitaTipoTerreno(const QString &tipoTerreno);

// The wind shielding factor fw of a suspended floor's crawl space (UNI EN ISO 13370) for a class of
// protection from the wind as the general data name it, in any letter case: "Posizione protetta"
// 0.02, "Posizione media" 0.05, "Posizione esposta" 0.1; nothing for another text.
std::optional<double> CoefficienteSchermaturaVento(const QString &protezione);
