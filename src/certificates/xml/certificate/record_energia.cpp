/*
 * Appends the energy data of the certificate to nodes the caller has already created. The elements
 * appear in the output in the order of the calls here, so reordering lines changes the document.
 * Numbers pass through the writer, which also supplies the format profile, and coded values come
 * from the national code lists.
 */
#include "certificates/xml/certificate/record_energia.h"

#include "certificates/xml/codes/codici_nazionali.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/writing/valori_xml.h"

void ScriviQualitaInvolucro(xml::Element nodo, const QString &valutazione)
{
    ImpostaTestoNodo(nodo, CodiceQualitaInvolucro(valutazione));
}

// Also writes the reachable class of a recommended improvement, so a change here shows in both
// records.
void ScriviClassificazione(ScritturaXML &scrittura, xml::Element nodo, const QString &classe, double indice)
{
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("classeEnergetica")), classe);
    ScriviIndiceDueDecimali(scrittura, nodo.appendChild(QStringLiteral("epglnren")), indice);
}

void ScriviEnergiaEsportata(ScritturaXML &scrittura, xml::Element nodo, const QString &vettore, double energia)
{
    ImpostaNumeroNodo(scrittura, nodo.appendChild(QStringLiteral("energiaEsportata")), energia, 0);
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("vettoreEnergetico")), CodiceVettoreEsportato(vettore));
}

void ScriviConsumoAnnuo(ScritturaXML &scrittura, xml::Element nodo, const QString &unita, bool conDescrizione,
                        const QString &regione, const QString &descrizione, double consumo)
{
    const FormatProfile &profilo = scrittura.profilo();
    const bool piemonte = profilo.consumoAnnuoDueDecimaliPiemonte && regione.toUpper() == QLatin1String("PIEMONTE");
    // A reduced file wins over the region: it gets 0 decimals even for Piemonte, whose 2 decimals
    // also need the profile's flag.
    const int decimali = scrittura.fileRidotto() ? 0 : piemonte ? 2 : profilo.decimaliConsumoAnnuo;
    // the same gas at 15 °C instead of 0 °C, at the same pressure: V·288.15/273.15
    if (unita == QStringLiteral("Nm³") && !profilo.codiceNormalMetroCubo)
        consumo *= 288.15 / 273.15;
    ImpostaNumeroNodo(scrittura, nodo.appendChild(QStringLiteral("consumoAnnuo")), consumo, decimali);
    // The unit code depends on the same profile flag as the conversion, so the two must change
    // together: without a code for normal cubic metres, 1000 Nm³ go out as about 1054.9 with code
    // "4".
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("consumoAnnuoUM")), CodiceUnitaConsumo(profilo, unita));
    if (conDescrizione)
        ImpostaTestoNodo(nodo.appendChild(QStringLiteral("descrizioneFonteEnergetica")),
                         TestoTroncato(descrizione, profilo.lunghezzaDescrizioneFonte));
}
