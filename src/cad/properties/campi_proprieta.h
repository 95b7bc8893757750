#pragma once
// What every property window shares: numbers shown in fixed notation with the drawing's
// decimals and read back with "." as separator, points and angles in the user coordinate system
// and the user's angle unit, the layer, line type, colour and frozen fields, the handle and the
// caption. A box keeps the value it was filled with beside its text, so that a box left as it
// was gives back the stored value exactly, not its rounded picture; a box holding a number that
// does not parse, or that breaks its rule, keeps the old value too.

#include "cad/geometry/contesto_disegno.h"

#include <QString>

namespace cad {

// The rule of a number box.
enum class RegolaCampo { Qualsiasi, Positivo, NonZero };

struct CampoNumero {
    double Esatto = 0;   // the value the box was filled with
    QString Mostrato;    // its text as filled
    QString Testo;       // the text in the box now

    bool Toccato() const { return Testo.trimmed() != Mostrato; }
    // The typed value when touched and valid by the rule, else the value it was filled with.
    double Letto(RegolaCampo regola = RegolaCampo::Qualsiasi) const;
};

// The number in fixed notation with that many decimals, trimmed.
QString TestoNumero(double valore, int decimali);
// The box filled with the value.
CampoNumero CampoDa(double valore, int decimali);
// True when the text parses as a number that satisfies the rule ("Valore non valido" otherwise).
bool ValoreValido(const QString &testo, RegolaCampo regola);

// A point shown in the user system.
struct CampiPunto {
    CampoNumero Est, Nord, Quota;
};
CampiPunto PuntoInUcs(const ContestoDisegno &ctx, double est, double nord, double quota);
// The world point of the boxes: a pair of plan boxes left as they were keeps the stored plan
// point, an untouched height the stored height.
void PuntoDaUcs(const ContestoDisegno &ctx, const CampiPunto &campi, double &est, double &nord, double &quota);
// The user point of the boxes (exact where untouched).
Punto3D PuntoUtente(const CampiPunto &campi);

// A world angle as the user reads it, and back.
double AngoloUtente(const ContestoDisegno &ctx, double angolo);
double AngoloMondo(const ContestoDisegno &ctx, double utente);
// An angle computed in the user system (direction, sweep) in the user's unit.
double AngoloInUnita(const ContestoDisegno &ctx, double radianti);
QString TestoAngolo(const ContestoDisegno &ctx, double radianti);
QString TestoLunghezza(const ContestoDisegno &ctx, double valore);

// The layer, line-type, colour and frozen fields and the handle.
struct CampiComuni {
    int Layer = 0;
    int TipoLinea = 0;  // item of the line-type box: the record's TipoLinea + 1
    std::int64_t Colore = -1;
    bool Congelato = false;
    QString Gestore;    // "$" and the handle in upper-case hexadecimal
};
CampiComuni ComuniDa(const InfoEntita &r);
// Layer, colour and frozen flag; the line type too where asked (not for points and texts).
void ApplicaComuni(const CampiComuni &c, InfoEntita &r, bool conTipoLinea);

// "Linea (2/5)  ": the caption word, the position among the selected, and "*" for a record
// whose Top is "*".
QString DidascaliaProprieta(const QString &parola, int posizione, int selezionati, QChar top);

}  // namespace cad
