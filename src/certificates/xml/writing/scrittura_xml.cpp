/*
 * Fills the two lists of an export by searching before each append, and joins the missing items
 * into one message, which is empty exactly when completa() is true.
 */
#include "certificates/xml/writing/scrittura_xml.h"

void ScritturaXML::segnalaMancante(const QString &voce)
{
    if (!mancanti_.contains(voce))
        mancanti_.append(voce);
}

QString ScritturaXML::messaggioMancanti() const
{
    if (mancanti_.isEmpty())
        return {};
    QString testo = QStringLiteral("Il file XML non è stato generato: mancano i dati seguenti.");
    for (const QString &voce : mancanti_)
        testo += QStringLiteral("\n- ") + voce;
    return testo;
}

void ScritturaXML::segnalaAvviso(const QString &avviso)
{
    if (!avvisi_.contains(avviso))
        avvisi_.append(avviso);
}
