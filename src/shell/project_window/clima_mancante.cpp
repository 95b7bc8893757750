#include "shell/project_window/clima_mancante.h"

#include "common/months.h"
#include "platform/db/table.h"

const QList<RigaClimaNecessaria> &RigheClimaNecessarie()
{
    static const QList<RigaClimaNecessaria> righe = {
        {QStringLiteral("Temperature"), QStringLiteral("GLASER_TEMPEXT_")},
        {QStringLiteral("Irradiamento Nord"), QStringLiteral("IRRADIAMENTON")},
        {QStringLiteral("Irradiamento Nord - Est"), QStringLiteral("IRRADIAMENTONE")},
        {QStringLiteral("Irradiamento Est"), QStringLiteral("IRRADIAMENTOE")},
        {QStringLiteral("Irradiamento Sud - Est"), QStringLiteral("IRRADIAMENTOSE")},
        {QStringLiteral("Irradiamento Sud"), QStringLiteral("IRRADIAMENTOS")},
        {QStringLiteral("Irradiamento Sud - Ovest"), QStringLiteral("IRRADIAMENTOSW")},
        {QStringLiteral("Irradiamento Ovest"), QStringLiteral("IRRADIAMENTOW")},
        {QStringLiteral("Irradiamento Nord - Ovest"), QStringLiteral("IRRADIAMENTONW")},
        {QStringLiteral("Irradiamento Orizzontale"), QStringLiteral("IRRADIAMENTOORIZ")},
    };
    return righe;
}

ClimaMancante ValoriClimaMancanti(db::Table &dati, bool conVento)
{
    ClimaMancante m;
    if (!dati.active() || dati.isEmpty())
        return m;
    for (const RigaClimaNecessaria &r : RigheClimaNecessarie()) {
        // 0 °C is a temperature: a row of temperatures is empty only when never typed
        const bool temperature = r.prefisso == QLatin1String("GLASER_TEMPEXT_");
        bool digitata = false;
        if (temperature)
            for (const char *mese : MesiAbbreviati) {
                const db::Field f = dati.field(r.prefisso + QLatin1String(mese));
                digitata = digitata || (!f.isNull() && f.asDouble() != 0);
            }
        QStringList campi, mesi;
        for (const char *mese : MesiAbbreviati) {
            const QString campo = r.prefisso + QLatin1String(mese);
            const db::Field f = dati.field(campo);
            if (f.isNull() || (temperature ? !digitata : f.asDouble() <= 0)) {
                campi << campo;
                mesi << QString::fromLatin1(mese).toLower();
            }
        }
        if (campi.isEmpty())
            continue;
        m.campi << campi;
        m.righe << r.didascalia + QStringLiteral(": ")
                       + (campi.size() == 12 ? QStringLiteral("tutti i mesi") : mesi.join(QStringLiteral(", ")));
    }
    if (conVento && dati.field(QStringLiteral("VELOCITAVENTO")).asDouble() <= 0) {
        m.campi << QStringLiteral("VELOCITAVENTO");
        m.righe << QStringLiteral("Velocità Vento");
    }
    return m;
}

QString TestoClimaMancante(const ClimaMancante &mancanti, bool conVento)
{
    QString t = QStringLiteral(
        "Negli archivi non c'è una stazione climatica per il sito (UNI 10349): il calcolo usa i dati climatici mensili "
        "di questa pagina. Servono le temperature medie mensili dell'aria esterna (°C) e l'irradiazione solare "
        "giornaliera media mensile sul piano orizzontale e sulle pareti verticali degli otto orientamenti (MJ/m²), "
        "ricavate dalla UNI 10349 o da un'altra fonte di dati climatici del sito");
    if (conVento)
        t += QStringLiteral("; per i pavimenti su intercapedine ventilata anche la velocità del vento (m/s)");
    t += QStringLiteral(". Per digitarli: OPERAZIONI > Modifica dati.");
    if (mancanti.righe.isEmpty())
        return t + QStringLiteral("\nTutti i valori necessari sono presenti.");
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
    for (const RigaClimaNecessaria &r : RigheClimaNecessarie())
        m.righe << r.didascalia + QStringLiteral(": ") + mesi.join(QStringLiteral(", "));
    m.righe << QStringLiteral("Velocità Vento");
    return TestoClimaMancante(m, true);
}
