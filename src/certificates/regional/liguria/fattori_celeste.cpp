/*
 * Supplies the electricity factors that the general data declare. The grid's come straight from
 * the calculation's own routine; the cogenerators' is worked out from the monthly results held in
 * memory, so the calculation must have left its table there.
 */
#include "certificates/regional/liguria/fattori_celeste.h"

#include "calc/routines/results/fattori_elettrici.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"
#include "project/schema/memoria.h"

#include <QHash>

namespace {

// The cogenerator's monthly rows: the fuel input allocated to electricity and the electricity
// produced (net of its own auxiliaries), as the calculation wrote them for each plant.
constexpr int kIngressoElettrico = 253, kProduzioneElettrica = 252;

} // namespace

FattoriElettriciRete FattoriReteCeleste(Pratica &pratica)
{
    FattoriElettriciRete f;
    CalcolaFattoriEnergiaElettrica(pratica, f.nonRinnovabile, f.rinnovabile, false);
    return f;
}

std::optional<double> FattoreEsportazioneCogenerazione(Pratica &pratica)
{
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    db::Table generatori(progetto, QStringLiteral("GENERATORE"));
    generatori.setFilter(QStringLiteral("TIPOGENERATORE='COGENERATORE'"));
    generatori.setFiltered(true);
    generatori.open();
    // The results identify a generator by a negative key: generator 7 has its rows under -70. Rows
    // with other keys are skipped below.
    QHash<qint64, double> fc;  // by the rows' item key, -10 × the generator's key
    for (generatori.first(); !generatori.eof(); generatori.next())
        fc.insert(-10 * generatori.field(QStringLiteral("IDUNICO")).asInteger(),
                  generatori.field(QStringLiteral("FC_EPNR")).asDouble());
    // The table's name depends on the project's component; if it is absent, no factor is given.
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(schema::prefisso::VERIFICA), pratica.NomeComponente());
    if (fc.isEmpty() || !db::Database::memory()->tableExists(nome))
        return std::nullopt;
    db::Table righe(db::Database::memory(), nome);
    righe.open();
    double primaria = 0, prodotta = 0;
    for (righe.first(); !righe.eof(); righe.next()) {
        const qint64 voce = righe.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger();
        if (!fc.contains(voce))
            continue;
        const qint64 ordine = righe.field(QStringLiteral("ORDINE")).asInteger();
        const double totale = righe.field(QStringLiteral("TOTALE")).asDouble();
        if (ordine == kIngressoElettrico)
            primaria += fc.value(voce) * totale;
        else if (ordine == kProduzioneElettrica)
            prodotta += totale;
    }
    // Also avoids dividing by zero. Sums are taken over all cogenerators before dividing, so
    // larger producers weigh more: FC_EPNR 1.05, input 200 and production 100 give 210 / 100 =
    // 2.1.
    if (!(prodotta > 0))
        return std::nullopt;
    return primaria / prodotta;
}
