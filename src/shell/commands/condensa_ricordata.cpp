/*
 * Stores the outcomes of the condensation rows with a digest of the work folder, and after a run
 * that omitted the check writes them back by row position, provided the digest still matches.
 */
#include "shell/commands/condensa_ricordata.h"

#include "calc/verification/dati_verifiche_legge.h"

namespace {

const QString kTipo = QStringLiteral("TIPOCALCOLO");
const QString kEsito = QStringLiteral("ESITO");
const QString kCondensa = QStringLiteral("Cond");

} // namespace

void RicordaORipristinaCondensa(std::optional<CondensaRicordata> &ricordata, const db::DatabasePtr &cartella,
                                db::Table &verifiche, bool omessa)
{
    if (!cartella || !verifiche.active())
        return;
    const QByteArray impronta = cartella->contentDigest();
    if (!omessa) {
        CondensaRicordata r{impronta, {}};
        for (verifiche.first(); !verifiche.eof(); verifiche.next())
            if (verifiche.field(kTipo).asString() == kCondensa)
                r.esiti << verifiche.field(kEsito).asString();
        ricordata = std::move(r);
        return;
    }
    if (!ricordata || ricordata->impronta != impronta)
        return;
    qsizetype i = 0;
    for (verifiche.first(); !verifiche.eof(); verifiche.next()) {
        if (verifiche.field(kTipo).asString() != kCondensa)
            continue;
        if (i < ricordata->esiti.size() && verifiche.field(kEsito).asString() == QLatin1String(kEsitoCondensaOmessa)) {
            verifiche.edit();
            verifiche.field(kEsito).setString(ricordata->esiti[i]);
            verifiche.post();
        }
        // Counts each condensation row, restored or not, so that positions stay aligned: with two
        // remembered outcomes, the second row takes esiti[1] even if the first was left alone, and
        // a third keeps its text.
        ++i;
    }
}
