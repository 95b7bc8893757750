#pragma once
// Line types: the definitions of a line-type file (default "LINEE.LIN" in the types folder).
// A definition is a header line "*NAME,description" and a pattern line "A,elements...":
// a number is a dash of its length (a dot below 1e-7), "-n" a gap, "xn" a long dash.

#include "cad/base/riga_messaggi.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace cad {

inline constexpr int kMassimoElementi = 150;  // elements of a line type or hatch family
inline constexpr int kLunghezzaNomeTipoLinea = 25;
inline constexpr int kLunghezzaDescrizioneTipoLinea = 30;

enum TipoElemento : std::uint8_t { ElementoPunto = 0, ElementoSpazio = 1, ElementoTratto = 2, ElementoTrattoLungo = 3 };

// One pattern element; the length is never negative. Long dashes draw at twice their length.
struct ElementoTipoLinea {
    std::uint8_t Tipo = ElementoTratto;
    double Lunghezza = 0;
};

struct DefinizioneTipoLinea {
    QString Nome;          // upper case, at most 25 characters
    QString Descrizione;   // at most 30 characters
    std::vector<ElementoTipoLinea> Elementi;  // used in order, repeating; 1 to 150
    int NumElementi() const { return int(Elementi.size()); }
};

// The elements of a pattern, each text "-n" a gap, "xn" a long dash, n a dash (a dot below
// 1e-7), at most 150 kept; none, or lengths adding up to 0, give one endless dash. A text that is
// not a number raises ErroreFileSupporto.
std::vector<ElementoTipoLinea> ElementiTipoLineaDaTesti(const QStringList &campi);

// "CONTINUA": one dash of the largest finite length, an unbroken line.
DefinizioneTipoLinea TipoLineaContinua();

// Appends the line types of the file, the first definition of a name winning. A missing file
// appends "CONTINUA"; a read error leaves "CONTINUA" alone in the list.
void CaricaFileTipiLinea(const QString &file, std::vector<DefinizioneTipoLinea> &lista, RigaMessaggi &messaggi);
int CercaTipoLineaCaricato(const QString &nome, const std::vector<DefinizioneTipoLinea> &lista);

}  // namespace cad
