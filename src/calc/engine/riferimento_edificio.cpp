#include "calc/engine/riferimento_edificio.h"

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
    return generatori.recordCount();
}

} // namespace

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
    return edificio.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble() == 1.0 ? 2 : 3;
}

double LeggiEfficienzaUtilizzazioneRiferimento(int servizio, Pratica &pratica)
{
    const int tipo = LeggiTipoDistribuzioneRiferimento(pratica);
    if (servizio != 1 && servizio != 2)
        return 0.7;
    return tipo == 1 ? 0.81 : tipo == 2 ? 0.83 : 0.82;
}

void LeggiCategoriaPrimaZona(const QString &cartellaPratica, QString &categoria)
{
    db::Table edificio(CartellaPratica(cartellaPratica), QStringLiteral("EDIFICIO"));
    edificio.open();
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
    return ContaGeneratori(g, segnaposto + QStringLiteral(" OR SERVIZIO_RSC")) == 1;
}

bool ControllaBollitoreACSSimulato(Pratica &pratica)
{
    return ContaGeneratori(pratica.DBISAMTableGENERATORE,
                           QStringLiteral("TIPOGENERATORE='BOLLITORE PER A.C.S.' AND ACSSIMULATA"))
           > 0;
}
