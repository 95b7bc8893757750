// Writing texts, RTF and placeholders into the composition document.

#include "documents/templates/controllo_tx.h"
#include "documents/templates/testo_rtf.h"

bool PreparaControlliTX(richtext::Document &TX, bool verticale)
{
    richtext::PageSetup p = TX.page();
    p.width = verticale ? 11906 : 16837;
    p.height = verticale ? 16837 : 11906;
    TX.setPage(p);
    return true;
}

int InserisciTestoTX(richtext::Document &TX, const QString &testo, int posizione)
{
    TX.setSelStart(posizione);
    TX.setSelText(testo);
    return TX.selStart();
}

bool InserisciRTFTX(richtext::Document &TX, const QString &testo, bool allaSelezione)
{
    if (!IniziaConRtf(testo))
        return false;
    return TX.insertRtf(BytesRtf(testo), allaSelezione);
}

void SostituisciSegnapostoTX(richtext::Document &TX, const QString &nome, const QString &testo, bool comeRTF)
{
    const QString segnaposto = QLatin1Char('$') + nome + QLatin1Char('$');
    TX.setSelStart(0);
    const QList<int> posizioni = TX.findAll(segnaposto);
    if (posizioni.isEmpty())
        return;
    const QByteArray rtf = comeRTF && IniziaConRtf(testo) ? BytesRtf(testo) : QByteArray();
    // From the last one back, so that the positions found stay valid and no text that a
    // replacement brings in is met again.
    int fineUltimo = -1;
    for (auto it = posizioni.crbegin(); it != posizioni.crend(); ++it) {
        const int prima = TX.length();
        if (comeRTF) {
            TX.setSelStart(*it);
            TX.setSelLength(int(segnaposto.size()));
            if (!rtf.isEmpty())
                TX.insertRtf(rtf, true);
        } else {
            TX.replace(*it, int(segnaposto.size()), testo);
        }
        if (fineUltimo < 0)
            fineUltimo = TX.selStart();
        else
            fineUltimo += TX.length() - prima;
    }
    TX.setSelStart(fineUltimo);
}
