/*
 * Answers questions about a project's building and generators by reading its tables: the reference
 * utilisation efficiency, the category of the first zone and the presence of certain generators.
 * The efficiency depends on a distribution type from 1 to 3, read from the project folder and, for
 * a calculation pass, kept in StatoCalcolo. The generator checks instead filter and count the
 * GENERATORE table that the project already holds.
 */
#include "calc/engine/riferimento_edificio.h"

#include "calc/engine/stato_calcolo.h"
#include "project/pratica.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

namespace {

db::DatabasePtr CartellaPratica(const QString &cartella) { return db::Database::openFolder(cartella); }

// Filters the project's GENERATORE and counts its rows; the filter is switched off again on
// every exit, its text stays.
int ContaGeneratori(db::Table &generatori, const QString &filtro)
{
    generatori.disableControls();
    struct Ripristino {
        db::Table &t;
        ~Ripristino()
        {
            t.setFiltered(false);
            t.enableControls();
        }
    } ripristino{generatori};
    generatori.setFilter(filtro);
    generatori.setFiltered(true);
    // The count is taken before the local object's destructor switches the filter off, so it
    // covers only the filtered rows.
    return generatori.recordCount();
}

// Any service other than 1 and 2 gets 0.7 whatever the distribution; for those two, types 1, 2 and
// 3 give 0.81, 0.83 and 0.82.
double EfficienzaUtilizzazione(int servizio, int tipoDistribuzione)
{
    if (servizio != 1 && servizio != 2)
        return 0.7;
    return tipoDistribuzione == 1 ? 0.81 : tipoDistribuzione == 2 ? 0.83 : 0.82;
}

} // namespace

// Only the first EDIFICIO record counts. No record, or the flag off, gives 1. Under method 1 the
// existence of pipes decides between 2 and 3, and RENDIMENTODISTRIB is not looked at.
int LeggiTipoDistribuzioneRiferimento(Pratica &pratica)
{
    const auto cartella = CartellaPratica(pratica.cArchivioPath);
    db::Table edificio(cartella, QStringLiteral("EDIFICIO"));
    edificio.open();
    edificio.first();
    if (edificio.eof() || !edificio.field(QStringLiteral("DIST_ARIA_PRESENTE")).asBool())
        return 1;
    if (edificio.field(QStringLiteral("METODO_ETAD")).asInteger() == 1) {
        db::Table tubazioni(cartella, QStringLiteral("TUBAZIONI"));
        tubazioni.open();
        return tubazioni.isEmpty() ? 2 : 3;
    }
    // The comparison is exact: 1.0 gives 2, while 0.99 already gives 3.
    return edificio.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble() == 1.0 ? 2 : 3;
}

double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica)
{
    return EfficienzaUtilizzazione(servizio, LeggiTipoDistribuzioneRiferimento(pratica));
}

double EfficienzaUtilizzazioneRiferimentoPassaggio(int servizio, StatoCalcolo &s)
{
    // 0 means not read yet, which works because the reading returns only 1, 2 or 3. Later calls
    // with the same state do not open the tables again, so a change to EDIFICIO goes unseen until
    // the field is back to 0.
    if (s.TipoDistribuzioneRiferimentoPassaggio == 0)
        s.TipoDistribuzioneRiferimentoPassaggio = LeggiTipoDistribuzioneRiferimento(s.pratica);
    return EfficienzaUtilizzazione(servizio, s.TipoDistribuzioneRiferimentoPassaggio);
}

void LeggiCategoriaPrimaZona(const QString &cartellaPratica, QString &categoria)
{
    db::Table edificio(CartellaPratica(cartellaPratica), QStringLiteral("EDIFICIO"));
    edificio.open();
    // The default applies only when no record has TIPO 1; a record with an empty category returns
    // it empty.
    categoria = edificio.locate(QStringLiteral("TIPO"), 1) ? edificio.field(QStringLiteral("CATEGORIAZONA")).asString()
                                                           : QStringLiteral("E1 (1)");
}

bool ControllaImpiantoRiscaldamentoAssente(Pratica &pratica, bool soloGeneratoreRiscaldamento)
{
    db::Table &g = pratica.DBISAMTableGENERATORE;
    const QString segnaposto = QStringLiteral("TIPOGENERATORE='IMPIANTO RISCALDAMENTO ASSENTE'");
    if (ContaGeneratori(g, segnaposto) == 0)
        return false;
    if (!soloGeneratoreRiscaldamento)
        return true;
    // The count takes placeholder and heating generators together, so 1 means the placeholder
    // stands alone. With one real heating generator beside it the count is 2 and the answer is
    // false.
    return ContaGeneratori(g, segnaposto + QStringLiteral(" OR SERVIZIO_RSC")) == 1;
}

bool ControllaBollitoreACSSimulato(Pratica &pratica)
{
    return ContaGeneratori(pratica.DBISAMTableGENERATORE,
                           QStringLiteral("TIPOGENERATORE='BOLLITORE PER A.C.S.' AND ACSSIMULATA"))
           > 0;
}
