#include "calc/engine/results/riferimento_edificio.h"

#include "calc/engine/pass/stato_calcolo.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <QDate>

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
            db::restoreOnExit([&] {
                t.setFiltered(false);
                t.enableControls();
            });
        }
    } ripristino{generatori};
    generatori.setFilter(filtro);
    generatori.setFiltered(true);
    return generatori.recordCount();
}

// DM 26/06/2015 "requisiti minimi", Annex 1, Appendix A, Table 7: mean efficiencies of the
// utilisation subsystems (emission, control, distribution) of the reference building, by
// distribution kind (1 hydronic, 2 air, 3 mixed) for H, C and W. The act gives W for the
// hydronic distribution only: hot water is always distributed by water, whatever the heating
// distribution, so its 0.70 serves every kind. The only place the program holds these values.
constexpr struct {
    double H, C;
} kTabella7[] = {{0.81, 0.81}, {0.83, 0.83}, {0.82, 0.82}};
constexpr double kTabella7WIdronica = 0.70;

double EfficienzaUtilizzazione(int servizio, int tipoDistribuzione)
{
    if (servizio != 1 && servizio != 2)
        return kTabella7WIdronica;
    const auto &riga = kTabella7[tipoDistribuzione == 1 ? 0 : tipoDistribuzione == 2 ? 1 : 2];
    return servizio == 1 ? riga.H : riga.C;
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
    return EfficienzaUtilizzazione(servizio, LeggiTipoDistribuzioneRiferimento(pratica));
}

double EfficienzaUtilizzazioneRiferimentoPassaggio(int servizio, StatoCalcolo &s)
{
    if (s.TipoDistribuzioneRiferimentoPassaggio == 0)
        s.TipoDistribuzioneRiferimentoPassaggio = LeggiTipoDistribuzioneRiferimento(s.pratica);
    return EfficienzaUtilizzazione(servizio, s.TipoDistribuzioneRiferimentoPassaggio);
}

bool UtilizzazioneRiferimento(const StatoCalcolo &s)
{
    return s.ImpiantoAssente && s.TabDATI->field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1);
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
