/*
 * Builds small groups of child nodes shared by the writers: two-decimal numbers, identifiers and
 * monthly series. Children are appended at once, so the order of the calls is the order in the
 * document.
 */
#include "certificates/xml/elementi_xml.h"

#include "certificates/xml/valori_xml.h"

void ScriviNumeroDueDecimali(ScritturaXML &scrittura, xml::Element nodo, double valore)
{
    ImpostaNumeroNodo(scrittura, nodo, valore, 2);
}

void ScriviIdentificativoBreve(xml::Element nodo, const QString &testo)
{
    ImpostaTestoNodo(nodo, TestoTroncato(testo, LunghezzaIdentificativo));
}

// Number 12 with prefix "EDIFICIO" gives the id "EDIFICIO.12", shortened as one text. The software
// note comes before the description in the parameters but after it in the output; both are
// strings, so the compiler does not notice a swap.
void ScriviIdentificativoElemento(xml::Element identificativo, qint64 numero, const QString &prefisso,
                                  const QString &noteSoftware, const QString &descrizione)
{
    ScriviIdentificativoBreve(identificativo.appendChild(QStringLiteral("id")),
                              prefisso + u'.' + QString::number(numero));
    ImpostaTestoNodo(identificativo.appendChild(QStringLiteral("descrizione")), descrizione);
    ImpostaTestoNodo(identificativo.appendChild(QStringLiteral("noteSoftware")), noteSoftware);
}

// The yearly value is written as passed and not summed from the months, so the caller must keep
// the two consistent.
void ScriviValoriMensili(ScritturaXML &scrittura, xml::Element nodo, const std::array<double, 12> &mesi,
                         double annuale)
{
    xml::Element mensili = nodo.appendChild(QStringLiteral("valoriMensili"));
    for (double valore : mesi)
        ScriviNumeroDueDecimali(scrittura, mensili.appendChild(QStringLiteral("valore")), valore);
    ScriviNumeroDueDecimali(scrittura, nodo.appendChild(QStringLiteral("valoreAnnuale")), annuale);
}
