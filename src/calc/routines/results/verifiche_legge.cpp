/*
 * Looks up figures in the legal-check table by calculation type or by ORDINE and returns the
 * calculated value or the limit. An empty suffix means the real building and any other suffix a
 * reference pass, and Valore turns that choice into a field name. The efficiency readers first ask
 * ProgettoOPassoRiferimento whether the row applies to the request. LeggiVerificaEtaW has a second
 * path that computes the figure from a monthly result table instead.
 */
#include "calc/routines/results/verifiche_legge.h"

#include "calc/routines/results/risultati_mensili.h"
#include "platform/db/table.h"

namespace {

// Reads the current row, so a successful locate must come first.
double Valore(db::Table &verifiche, const QString &suffisso)
{
    return verifiche.field(suffisso.isEmpty() ? QStringLiteral("CALCOLATO") : QStringLiteral("LIMITE")).asDouble();
}

double PerTipo(db::Table &verifiche, const QString &suffisso, const char *tipoCalcolo)
{
    if (!verifiche.locate(QStringLiteral("TIPOCALCOLO"), QLatin1String(tipoCalcolo)))
        return 0.0;
    return Valore(verifiche, suffisso);
}

bool ProgettoOPassoRiferimento(const QString &suffisso, qint64 idElemento)
{
    return idElemento == kRisultatoProgetto || !suffisso.isEmpty();
}

} // namespace

double LeggiVerificaEtaH(db::Table &verifiche, const QString &suffisso, qint64 idElemento)
{
    return ProgettoOPassoRiferimento(suffisso, idElemento) ? PerTipo(verifiche, suffisso, "EtaH") : 0.0;
}

double LeggiVerificaEtaC(db::Table &verifiche, const QString &suffisso, qint64 idElemento)
{
    return ProgettoOPassoRiferimento(suffisso, idElemento) ? PerTipo(verifiche, suffisso, "EtaC") : 0.0;
}

double LeggiVerificaEtaW(db::Table &tabella, const QString &suffisso, qint64 idElemento)
{
    if (ProgettoOPassoRiferimento(suffisso, idElemento))
        return PerTipo(tabella, suffisso, "EtaW");
    // The item path needs a monthly result table; a table without this column cannot hold item
    // rows, and the check comes before any search on it.
    if (tabella.fieldIndex(QStringLiteral("IDUNICOEDIFICIO")) < 0)
        return 0.0;
    Mensili mesi;
    // The suffix is empty whenever this point is reached, so these are the real building's totals.
    // The months land in a scratch array and are not used.
    const auto totale = [&](int codice) {
        return LeggiRigaRisultatiMensili(tabella, suffisso, codice, mesi, idElemento, true, false, kImpiantoNessuno);
    };
    const double fabbisogno = totale(9);
    const double primaria = totale(24) + totale(281);
    // A need of 900 kWh against 1000 + 200 kWh of primary energy gives 0.75.
    return primaria > 0.0 ? fabbisogno / primaria : 0.0;
}

double LeggiVerificaHt(db::Table &verifiche, const QString &suffisso, qint64 idElemento)
{
    // Unlike the efficiencies, a single item gives 0 here even in a reference pass.
    return idElemento == kRisultatoProgetto ? PerTipo(verifiche, suffisso, "Ht") : 0.0;
}

double LeggiVerificaAsolEst(db::Table &verifiche, const QString &suffisso, qint64 idElemento)
{
    return idElemento == kRisultatoProgetto ? PerTipo(verifiche, suffisso, "Asol,est") : 0.0;
}

double LeggiVerificaPerOrdine(db::Table &verifiche, const QString &suffisso, int tipo, qint64 idElemento)
{
    Q_UNUSED(idElemento);
    static constexpr int kOrdini[] = {181, 182, 170, 184, 180};
    // The range check protects the array index below: kind 3 reads kOrdini[2], which is 170.
    if (tipo < 1 || tipo > 5)
        return 0.0;
    if (!verifiche.locate(QStringLiteral("ORDINE"), kOrdini[tipo - 1]))
        return 0.0;
    return Valore(verifiche, suffisso);
}
