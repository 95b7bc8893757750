/*
 * Splits a database error's message at its line breaks into first sentence, details and reason,
 * dropping empty lines and the statement line.
 */
#include "common/messaggio_database.h"

#include "platform/db/error.h"

#include <QStringList>

MessaggioDatabase LeggiMessaggioDatabase(const db::Error &e)
{
    static const QString kDettaglio = QStringLiteral("Dettaglio tecnico: ");
    const QStringList righe = e.message().split(QLatin1Char('\n'));
    MessaggioDatabase m;
    m.frase = righe.value(0);
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QString &riga = righe[i];
        if (riga.isEmpty() || riga.startsWith(QLatin1String("Istruzione:")))
            continue;
        m.dettagli += QLatin1Char('\n') + riga;
        // The first non-empty reason wins; later ones still stay among the details.
        if (riga.startsWith(kDettaglio) && m.ragione.isEmpty())
            m.ragione = riga.mid(kDettaglio.size()).trimmed();
    }
    return m;
}
