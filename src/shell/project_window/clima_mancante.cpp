/*
 * Composes the climate note from a fixed paragraph, an optional wind clause and an ending that
 * depends on the list of missing values. The second function passes the first an invented, nearly
 * full list, so the longest text goes through the same wording as the real one.
 */
#include "shell/project_window/clima_mancante.h"

#include "calc/routines/climate/dati_climatici_comune.h"
#include "common/months.h"

QString TestoClimaMancante(const ClimaMancante &mancanti, bool conVento)
{
    QString t = QStringLiteral(
        "Negli archivi non c'è una stazione climatica per il sito (UNI 10349): il calcolo usa i dati climatici mensili "
        "di questa pagina. Servono la temperatura minima di progetto, le temperature medie mensili dell'aria esterna "
        "(°C), le umidità relative medie mensili (%, oppure le pressioni di vapore con \"Pressioni mensili inserite "
        "dall'utente\") e l'irradiazione solare giornaliera media mensile sul piano orizzontale e sulle pareti "
        "verticali degli otto orientamenti (MJ/m²), ricavate dalla UNI 10349 o da un'altra fonte di dati climatici del "
        "sito");
    // This clause continues a sentence left open above. The full stop comes with the next piece,
    // so the sentence closes properly with or without the wind.
    if (conVento)
        t += QStringLiteral("; per i pavimenti su intercapedine ventilata anche la velocità del vento (m/s)");
    t += QStringLiteral(". Le temperature medie dei mesi interi e dei mesi compresi solo in parte nella stagione di "
                        "riscaldamento sono ricavate da quelle mensili. Per digitarli: OPERAZIONI > Modifica dati.");
    if (mancanti.vuoto())
        return t + QStringLiteral("\nTutti i valori necessari sono presenti.");
    // Rows are joined with semicolons because a row can itself hold commas between its months.
    // "Gradi giorno" and "Velocità Vento" end up as "Gradi giorno; Velocità Vento."
    return t + QStringLiteral("\nValori mancanti (bordati in rosso): ") + mancanti.righe.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString TestoClimaMancantePiuLungo()
{
    // twelve months missing read "tutti i mesi": eleven make the longest list
    QStringList mesi;
    for (const char *mese : MesiAbbreviati)
        mesi << QString::fromLatin1(mese).toLower();
    mesi.removeLast();
    ClimaMancante m;
    // Captions are trimmed so that the colon follows the last letter directly.
    for (const RigaClimaMensile &r : kRigheClimaMensili)
        m.righe << QString::fromUtf8(r.didascalia).trimmed() + QStringLiteral(": ") + mesi.join(QStringLiteral(", "));
    m.righe << QStringLiteral("Temperatura min") << QStringLiteral("Gradi giorno") << QStringLiteral("Velocità Vento");
    // Passing true adds the wind clause to the length as well.
    return TestoClimaMancante(m, true);
}
