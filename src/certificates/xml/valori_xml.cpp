/*
 * Turns numbers and dates into node text. The formatters give an empty text for a value that
 * cannot be written; the node setters also report it to ScritturaXML, so writing goes on and the
 * gap is listed.
 */
#include "certificates/xml/valori_xml.h"

#include "common/number_text.h"

#include <cmath>

QString FormattaNumeroXML(double valore, int decimali, int precisione)
{
    if (!std::isfinite(valore))
        return {};
    return FormattaNumeroPunto(valore, decimali, precisione);
}

QString TestoDataXML(const QDate &data)
{
    if (!data.isValid())
        return {};
    // Month and day are padded to two digits: 5 March 2016 gives "2016-03-05".
    return QStringLiteral("%1-%2-%3")
        .arg(data.year())
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}

void ImpostaTestoNodo(xml::Element nodo, const QString &testo) { nodo.setText(testo); }

void ImpostaNumeroNodo(ScritturaXML &scrittura, xml::Element nodo, double valore, int decimali)
{
    // Tested before formatting, because FormattaNumeroXML would return an empty text without
    // reporting anything.
    if (!std::isfinite(valore)) {
        scrittura.segnalaMancante(QStringLiteral("Valore non calcolabile in %1").arg(nodo.path()));
        nodo.setText(QString());
        return;
    }
    nodo.setText(FormattaNumeroXML(valore, decimali));
}

void ImpostaDataNodo(ScritturaXML &scrittura, xml::Element nodo, const QDate &data, const QString &descrizione)
{
    if (!data.isValid()) {
        scrittura.segnalaMancante(QStringLiteral("Data mancante: %1").arg(descrizione.isEmpty() ? nodo.path() : descrizione));
        nodo.setText(QString());
        return;
    }
    nodo.setText(TestoDataXML(data));
}
