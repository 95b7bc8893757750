/*
 * Turns typed values into the text of XML nodes and cleans what project tables and free text cells
 * hold. The number and date writers check the value first: what cannot be written is reported to
 * the ScritturaXML and the node is emptied, so the export can go on and gather further gaps for
 * the same message.
 */
#include "certificates/xml/writing/valori_xml.h"

#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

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
    return QStringLiteral("%1-%2-%3")
        .arg(data.year())
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'));
}

QDate DataRegistrata(const QDate &data) { return data == QDate(1899, 12, 30) ? QDate() : data; }

int DecimaliDichiarati(const db::Field &campo) { return campo.type() == db::FieldType::BCD ? campo.size() : 0; }

QString TestoTroncato(const QString &testo, int lunghezza)
{
    if (testo.size() <= lunghezza)
        return testo;
    // A negative length counts as 0, because left() would give back the whole text for it.
    QString breve = testo.left(std::max(lunghezza, 0));
    // A cut inside a surrogate pair leaves a lone high half at the end, which XML does not allow;
    // it goes, and the result is one unit shorter than asked.
    if (!breve.isEmpty() && breve.back().isHighSurrogate())
        breve.chop(1);
    return breve;
}

double NumeroTollerante(const QString &testo)
{
    qsizetype separatore = -1;
    // The last separator becomes the decimal point even when it stands alone, so "1.234" gives
    // 1.234.
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (testo[i] == u'.' || testo[i] == u',')
            separatore = i;
    std::string ascii;
    bool cifre = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c >= u'0' && c <= u'9') {
            ascii += char(c.unicode());
            cifre = true;
        } else if (i == separatore) {
            ascii += '.';
        } else if (c == u'-' && ascii.empty()) {
            ascii += '-';
        }
    }
    // Past this test at least one digit was kept, so ascii is not empty and back() can be called.
    if (!cifre)
        return 0;
    if (ascii.back() == '.')
        ascii.pop_back();
    double valore = 0;
    // from_chars ignores the locale, and leaves valore at 0 when the number is out of range.
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), valore);
    return std::isfinite(valore) ? valore : 0;
}

void ImpostaTestoNodo(xml::Element nodo, const QString &testo) { nodo.setText(testo); }

void ImpostaNumeroNodo(ScritturaXML &scrittura, xml::Element nodo, double valore, int decimali)
{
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
