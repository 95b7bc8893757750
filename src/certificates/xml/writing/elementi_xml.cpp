/*
 * Shared writers in layers: FigliXML appends a child and fills it through the setters of
 * valori_xml, and the free functions build identifiers and monthly values on those same setters.
 * Each call appends, so the order of calls is the order of elements, and a repeated call adds a
 * second element.
 */
#include "certificates/xml/writing/elementi_xml.h"

#include "certificates/xml/writing/valori_xml.h"

xml::Element FigliXML::figlio(const char *nome) { return nodo_.appendChild(QLatin1String(nome)); }

xml::Element FigliXML::testo(const char *nome, const QString &valore)
{
    xml::Element e = figlio(nome);
    ImpostaTestoNodo(e, valore);
    return e;
}

xml::Element FigliXML::numero(const char *nome, double valore, int decimali)
{
    // The child is appended before its value is checked, so a number that is not finite still
    // leaves an empty element in its place.
    xml::Element e = figlio(nome);
    ImpostaNumeroNodo(scrittura_, e, valore, decimali);
    return e;
}

void ScriviNumeroDueDecimali(ScritturaXML &scrittura, xml::Element nodo, double valore)
{
    ImpostaNumeroNodo(scrittura, nodo, valore, 2);
}

void ScriviIdentificativoBreve(xml::Element nodo, const QString &testo)
{
    ImpostaTestoNodo(nodo, TestoTroncato(testo, LunghezzaIdentificativo));
}

void ScriviIdentificativoElemento(xml::Element identificativo, qint64 numero, const QString &prefisso,
                                  const QString &noteSoftware, const QString &descrizione)
{
    // Prefix "Z" and number 12 give "Z.12"; the limit counts the prefix and the dot as well as the
    // digits.
    ScriviIdentificativoBreve(identificativo.appendChild(QStringLiteral("id")),
                              prefisso + u'.' + QString::number(numero));
    ImpostaTestoNodo(identificativo.appendChild(QStringLiteral("descrizione")), descrizione);
    ImpostaTestoNodo(identificativo.appendChild(QStringLiteral("noteSoftware")), noteSoftware);
}

void ScriviDodiciValori(ScritturaXML &scrittura, xml::Element nodo, const std::array<double, 12> &mesi)
{
    // Each month is checked by itself, so one that is not finite is reported and the list still
    // has twelve entries.
    for (double valore : mesi)
        ScriviNumeroDueDecimali(scrittura, nodo.appendChild(QStringLiteral("valore")), valore);
}

void ScriviValoriMensili(ScritturaXML &scrittura, xml::Element nodo, const std::array<double, 12> &mesi,
                         double annuale)
{
    ScriviDodiciValori(scrittura, nodo.appendChild(QStringLiteral("valoriMensili")), mesi);
    ScriviNumeroDueDecimali(scrittura, nodo.appendChild(QStringLiteral("valoreAnnuale")), annuale);
}
