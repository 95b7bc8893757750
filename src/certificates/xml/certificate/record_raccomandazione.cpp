/*
 * Fills the node of one recommended improvement with its code, text, renovation flag and payback
 * time, then leaves the reachable class and index to ScriviClassificazione, so they take the same
 * form as the building's own classification. The calls fix the order of the elements.
 */
#include "certificates/xml/certificate/record_raccomandazione.h"

#include "certificates/xml/certificate/record_energia.h"
#include "certificates/xml/writing/valori_xml.h"

void ScriviInterventoRaccomandato(ScritturaXML &scrittura, xml::Element nodo, int codice, const QString &descrizione,
                                  double indice, const QString &classe, int anniRitorno,
                                  bool ristrutturazioneImportante)
{
    const FormatProfile &profilo = scrittura.profilo();
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("codice")), QString::number(codice));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("tipoInterventoRaccomandato")),
                     TestoTroncato(descrizione, profilo.lunghezzaInterventoRaccomandato));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("ristrutturazioneImportante")),
                     ristrutturazioneImportante ? QStringLiteral("1") : QStringLiteral("0"));
    ImpostaTestoNodo(nodo.appendChild(QStringLiteral("tempoRitornoInvestimento")), QString::number(anniRitorno));
    // The callee takes the class before the index, the reverse of the parameter order of this
    // function.
    ScriviClassificazione(scrittura, nodo.appendChild(QStringLiteral("classificazioneRaggiungibile")), classe, indice);
}
