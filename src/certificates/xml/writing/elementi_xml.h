#pragma once
// Small element writers that the builders of the certificate XML share.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/xml/element.h"

#include <QString>
#include <array>

// Every identifier of the file (`id`, `idZona`, `idAmbienteConfinante`) has at most this many
// characters.
inline constexpr int LunghezzaIdentificativo = 38;

// Appends named children to one element: a text as it stands, a number with its decimals (one
// that is not finite listed as missing), and an empty element for a value that is unknown.
class FigliXML {
public:
    FigliXML(ScritturaXML &scrittura, xml::Element nodo) : scrittura_(scrittura), nodo_(nodo) {}
    xml::Element nodo() const { return nodo_; }
    xml::Element figlio(const char *nome);
    xml::Element testo(const char *nome, const QString &valore);
    xml::Element numero(const char *nome, double valore, int decimali);

private:
    ScritturaXML &scrittura_;
    xml::Element nodo_;
};

// The node's text becomes the value with 2 decimals. The two names are one behaviour: the
// second is used for energy indices, the first for building quantities.
void ScriviNumeroDueDecimali(ScritturaXML &scrittura, xml::Element nodo, double valore);
inline void ScriviIndiceDueDecimali(ScritturaXML &scrittura, xml::Element nodo, double valore)
{
    ScriviNumeroDueDecimali(scrittura, nodo, valore);
}

// The node's text becomes the text cut to its first 38 characters.
void ScriviIdentificativoBreve(xml::Element nodo, const QString &testo);

// Appends to `identificativo`, in order: `id` (prefix, "." and the number, cut to 38
// characters), `descrizione` (unchanged) and `noteSoftware`.
void ScriviIdentificativoElemento(xml::Element identificativo, qint64 numero, const QString &prefisso,
                                  const QString &noteSoftware, const QString &descrizione);

// Appends twelve `valore` to the node, January first, each with 2 decimals.
void ScriviDodiciValori(ScritturaXML &scrittura, xml::Element nodo, const std::array<double, 12> &mesi);

// Appends `valoriMensili` with twelve `valore` (January first) and then, beside it,
// `valoreAnnuale`, each with 2 decimals. The annual value is the caller's.
void ScriviValoriMensili(ScritturaXML &scrittura, xml::Element nodo, const std::array<double, 12> &mesi,
                         double annuale);
