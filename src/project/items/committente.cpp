/*
 * Scans the subjects for the first client and has riga turn that row into text. The scan moves the
 * caller's own cursor, with its controls suspended meanwhile.
 */
#include "project/items/committente.h"

#include "common/physics/cursori.h"

namespace {

// With NOMINATIVO "N", NOME "M", INDIRIZZO "V 1", CITTA "Roma" and the rest empty, the result is
// "N M , V 1 Roma".
QString riga(db::Table &s)
{
    // Each part only when its field holds a text; the blank after the surname always stays.
    QString testo = s.field("NOMINATIVO").asString() + u' ';
    const auto parte = [&](const char *campo, const QString &prima, const QString &dopo = {}) {
        const QString valore = s.field(campo).asString();
        if (!valore.isEmpty())
            testo += prima + valore + dopo;
    };
    parte("NOME", {}, QStringLiteral(" "));
    parte("INDIRIZZO", QStringLiteral(", "));
    parte("CAP", QStringLiteral(", "));
    parte("CITTA", QStringLiteral(" "));
    parte("PROVINCIA", QStringLiteral("  ("), QStringLiteral(")"));
    parte("CODFISC", QStringLiteral(", codice fiscale "));
    parte("PIVA", QStringLiteral(", partita IVA "));
    return testo;
}

} // namespace

QString ComponiIndirizzoCommittente(db::Table &soggetti)
{
    ApriSeChiusa(soggetti);
    ControlliSospesi sospesi(soggetti);
    for (soggetti.first(); !soggetti.eof(); soggetti.next())
        if (soggetti.field("FIGURA").asString().toUpper() == QLatin1String("COMMITTENTE")) {
            const QString testo = riga(soggetti);
            // The text is composed before this step, since riga reads the current row.
            soggetti.next();
            return testo;
        }
    return {};
}
