/*
 * Turns the cursor of measures into a pick list of groups, and a picked row back into a filter on
 * the same field, so the rows one function writes are the texts the other tests for. The remaining
 * functions map a measure's kind and formula method to what is displayed, and delete a measure
 * with its openings.
 */
#include "cad/building/elenco_misure.h"

#include "platform/db/filter.h"

#include <QSet>

namespace cad {

void RicostruisciGruppi(db::Table &misure, db::Table &gruppi)
{
    const db::DatabasePtr memoria = db::Database::memory();
    if (!memoria->tableExists(kTabellaGruppi))
        memoria->createTable(kTabellaGruppi, {db::fString(QStringLiteral("GRUPPO"), 20)});
    // The cursor is closed before its table is emptied, then pointed at the memory database and
    // reopened.
    gruppi.close();
    memoria->emptyTable(kTabellaGruppi);
    gruppi.setDatabase(memoria);
    gruppi.setTableName(kTabellaGruppi);
    gruppi.open();
    gruppi.appendRecord({QString()});
    misure.cancelRange();
    QSet<QString> visti;
    const db::Bookmark dove = misure.bookmark();
    misure.disableControls();
    for (misure.first(); !misure.eof(); misure.next()) {
        const QString gruppo = misure.field(QStringLiteral("GRUPPO")).asString();
        // Measures without a group are skipped because the blank row already stands for them.
        // Groups "Bagno", "BAGNO" and "" give the rows "", "Bagno", "Visualizza tutti".
        if (gruppo.isEmpty() || visti.contains(gruppo.toUpper()))
            continue;
        visti.insert(gruppo.toUpper());
        gruppi.appendRecord({gruppo});
    }
    if (dove)
        misure.gotoBookmark(dove);
    misure.enableControls();
    gruppi.appendRecord({kVisualizzaTutti});
}

QString FiltroGruppoMisure(const QString &gruppo)
{
    if (gruppo == kVisualizzaTutti)
        return {};
    if (gruppo.isEmpty())
        return QStringLiteral("GRUPPO IS NULL OR GRUPPO = ''");
    return QStringLiteral("UPPER(GRUPPO) = ") + db::filterQuote(gruppo.toUpper());
}

int PaginaTipologia(const QString &tipologia)
{
    static const QStringList kTipi{QStringLiteral("VANI"), QStringLiteral("STRUTTURE"), QStringLiteral("PROSPETTI"),
                                   QStringLiteral("PARETI"), QStringLiteral("MURI")};
    // An unknown kind makes indexOf return -1, which max turns into page 0; the comparison is
    // case-sensitive.
    return std::max(0, int(kTipi.indexOf(tipologia)));
}

QString EtichettaFormula(int tipoFormula)
{
    switch (tipoFormula) {
    case 1: return QStringLiteral(" Formula di calcolo (Erone): ");
    case 2: return QStringLiteral(" Formula di calcolo (Triangoli): ");
    case 3: return QStringLiteral(" Formula di calcolo (Rettangoli): ");
    default: return QStringLiteral(" Formula di calcolo: ");
    }
}

void EliminaMisuraCorrente(db::Table &misure, const LuogoMisure &luogo)
{
    if (misure.isEmpty())
        return;
    const db::DatabasePtr d = misure.database();
    db::Database::Transaction t(*d);
    const qint64 chiave = misure.field(QStringLiteral("AUTOINC")).asInteger();
    {
        db::Table fori(d, luogo.TabellaFori());
        fori.open();
        // The key index leads with ID_MISURA: the range holds exactly the measure's openings.
        fori.setRange({chiave}, {chiave});
        // No next() is needed: each removal shrinks the range until it is empty.
        for (fori.first(); !fori.isEmpty();)
            fori.remove();
    }
    misure.remove();
    t.commit();
}

}  // namespace cad
