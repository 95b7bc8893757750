#pragma once
// The fifteen kinds of improvement measure, their groups in the measure tree, their pictures and
// the detail page each one shows; and the tick list of kinds that the choice dialog offers.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct TipoInterventoMigliorativo {
    int codice;
    const char *descrizione;
    bool impianto;  // under "Impianto" (kinds 7 to 15), else under "Edificio"
    int icona;      // ICONA of the measure row
};

// Kinds 1 to 15 in their order.
const std::array<TipoInterventoMigliorativo, 15> &TipiInterventiMigliorativi();
// The kind of that code; nullptr for any other code.
const TipoInterventoMigliorativo *TipoInterventoMigliorativoDi(int codice);
QString DescrizioneTipoIntervento(int codice);  // empty for an unknown code
int IconaTipoIntervento(int codice);            // -1 for an unknown code

// The group rows of RACCOMANDAZIONI.
inline const QString kGruppoImpianto = QStringLiteral("Impianto");
inline const QString kGruppoEdificio = QStringLiteral("Edificio");
inline constexpr int kIconaGruppoImpianto = 10;
inline constexpr int kIconaGruppoEdificio = 0;

// The detail page below the measure tree.
enum class PaginaIntervento { Vuota, Strutture, Generatore, AcsLocale, SolareTermico, Fotovoltaico, MacchinaFrigorifera, Regolazione };
PaginaIntervento PaginaTipoIntervento(int codice, bool acsLocale);

// The codes of a ";"-separated list, blanks and empty items dropped.
QStringList CodiciIntervento(const QString &elenco);

// States of a node of the tick lists.
inline constexpr int kNodoGruppo = -1;      // no tick box
inline constexpr int kNodoLibero = 0;
inline constexpr int kNodoSpuntato = 1;
inline constexpr int kNodoBloccato = 2;     // shown greyed, cannot be ticked

struct VoceElencoInterventi {
    QString testo;
    QString codice;  // empty for a group
    int icona = 0;
    int stato = kNodoLibero;
    std::vector<VoceElencoInterventi> figli;
};

// The tick list of the kind dialog: "Impianto" with kinds 7 to 15, then "Edificio" with kinds
// 1 to 6; the kinds in `nonSelezionabili` (";"-separated codes) blocked.
std::vector<VoceElencoInterventi> RiempiElencoInterventiMigliorativi(const QString &nonSelezionabili);
