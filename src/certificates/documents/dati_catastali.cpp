/*
 * Tests one cadastral range and returns either an empty string or the message to show. Missing
 * required fields end the test at once, whereas the length limits are all tried and gathered, so
 * that the user sees every field to shorten in one message.
 */
#include "certificates/documents/dati_catastali.h"

namespace {

QString TraVirgoletteCatasto(const QString &testo) { return QLatin1Char('"') + testo + QLatin1Char('"'); }

} // namespace

QString VerificaDatoCatastale(const DatoCatastale &d, const QString &regione)
{
    if (d.comune.isEmpty() || d.foglio.isEmpty() || d.particella.isEmpty())
        return QStringLiteral("Per proseguire è necessario inserire almeno il ") + TraVirgoletteCatasto(QStringLiteral("Comune catastale"))
               + QStringLiteral(", il ") + TraVirgoletteCatasto(QStringLiteral("Foglio")) + QStringLiteral(", la ")
               + TraVirgoletteCatasto(QStringLiteral("Particella"));
    // The name is compared exactly, capitals included; for any other text the lengths are not
    // looked at.
    if (regione != QLatin1String("PIEMONTE"))
        return {};
    QStringList righe;
    // A text of exactly the maximum passes: a sheet of 5 characters is accepted, one of 6 adds a
    // line. Empty optional fields never do.
    const auto limite = [&](const QString &testo, int massimo, const QString &riga) {
        if (testo.size() > massimo)
            righe << riga;
    };
    const auto lunghezza = [](int massimo) { return QStringLiteral(" una lunghezza di massimo %1 caratteri").arg(massimo); };
    limite(d.sezione, 5, QStringLiteral("- per il campo ") + TraVirgoletteCatasto(QStringLiteral("Sezione")) + lunghezza(5));
    limite(d.foglio, 5, QStringLiteral("- per il campo ") + TraVirgoletteCatasto(QStringLiteral("Foglio")) + lunghezza(5));
    limite(d.particella, 9, QStringLiteral("- per il campo ") + TraVirgoletteCatasto(QStringLiteral("Particella")) + lunghezza(9));
    // The message counts from 1, the arrays from 0; the two loops expect at least 4 entries in the
    // first two lists and 20 in the last.
    for (int n = 1; n <= 4; ++n) {
        const QString numero = QStringLiteral(" n. ") + QString::number(n);
        limite(d.subalternoDa[size_t(n - 1)], 4,
               QStringLiteral("- per il campo ") + TraVirgoletteCatasto(QStringLiteral("Subalterni Da")) + numero + lunghezza(4));
        limite(d.subalternoA[size_t(n - 1)], 4,
               QStringLiteral("- per il il campo ") + TraVirgoletteCatasto(QStringLiteral("Subalterni A")) + numero + lunghezza(4));
    }
    for (int n = 1; n <= 20; ++n)
        limite(d.altriSubalterni[size_t(n - 1)], 4,
               QStringLiteral("- per il campo ") + TraVirgoletteCatasto(QStringLiteral("Altri subalterni")) + QStringLiteral(" n. ")
                   + QString::number(n) + lunghezza(4));
    if (righe.isEmpty())
        return {};
    return QStringLiteral("Per proseguire è necessario indicare:") + kFineRiga + righe.join(kFineRiga);
}
