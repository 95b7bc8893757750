#include "calc/routines/distribution_emission/tubazioni.h"

#include "calc/routines/base/servizi_motore.h"
#include "calc/routines/envelope/temperature_mensili_zona.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <numbers>

namespace {

double campo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

// Multiplier of the recoverable share by the regulation of the circuit.
double moltiplicatoreRegolazione(db::Table &proprietario, db::Table &tubo, bool acquaCaldaSanitaria)
{
    if (acquaCaldaSanitaria)
        return tubo.field(QStringLiteral("RETEUTENZA")).asBool() ? 0.95 : 0.8;
    const auto regolazione = proprietario.findField(QStringLiteral("TIPOREGOLAZIONE_APPENDICEA"));
    switch (regolazione ? regolazione->asInteger() : 0) {
    case 2:
    case 4:
    case 5: return 0.95;
    default: return 0.8;
    }
}

// Share of the losses of a pipe embedded in a wall that goes to the inside: the inner layer's
// resistance over both, written as Ue / (Ui + Ue) so that a missing layer needs no division by 0.
double rapportoStrati(db::Table &tubo)
{
    const double ui = campo(tubo, "U_INCASSO_INTERNO"), ue = campo(tubo, "U_INCASSO_ESTERNO");
    return ui + ue > 0 ? ue / (ui + ue) : 0;
}

// The pipes of one circuit: its owner (a zone of EDIFICIO or a GENERATORE row), plant and
// service. Keys are integers of the project's own rows: the filter text holds numbers only.
QString FiltroCircuito(db::Table &proprietario, qint64 impianto, bool acs)
{
    const qint64 chiave = proprietario.field(QStringLiteral("IDUNICO")).asInteger();
    const bool diZona = proprietario.tableName().toUpper() == QStringLiteral("EDIFICIO");
    return QStringLiteral("TIPO=%1 AND %2 AND IDIMPIANTO=%3")
        .arg(acs ? 2 : 1)
        .arg(diZona ? QStringLiteral("IDZONA=%1 AND IDGENERATORE=-1").arg(chiave)
                    : QStringLiteral("IDZONA=-1 AND IDGENERATORE=%1").arg(chiave))
        .arg(impianto);
}

// Whether the pipe table holds a row under the filter, its filter taken off again.
bool ConRighe(db::Table &tubazioni, const QString &filtro)
{
    tubazioni.setFilter(filtro);
    tubazioni.setFiltered(true);
    tubazioni.first();
    const bool righe = !tubazioni.eof();
    tubazioni.setFiltered(false);
    tubazioni.setFilter(QString());
    return righe;
}

} // namespace

// Keys are integers of the project's own rows: the filter text holds numbers only.
bool ImpiantoConTubazioni(db::Table &tubazioni, qint64 impianto, bool acquaCaldaSanitaria)
{
    return ConRighe(tubazioni, QStringLiteral("TIPO=%1 AND IDIMPIANTO=%2").arg(acquaCaldaSanitaria ? 2 : 1).arg(impianto));
}

bool CircuitoConTubazioni(db::Table &tubazioni, db::Table &proprietario, qint64 impianto, bool acquaCaldaSanitaria)
{
    return ConRighe(tubazioni, FiltroCircuito(proprietario, impianto, acquaCaldaSanitaria));
}

UbicazioneTubazione LeggiUbicazioneTubazione(const QString &codice)
{
    using A = UbicazioneTubazione::Ambiente;
    const int n = codice.trimmed().toInt();
    switch (n) {
    case 1: return {A::CentraleTermica, 0};
    case 2: return {A::ZonaStagione, 1.0};
    case 3: return {A::ZonaRiscaldamento, 0};
    case 6: return {A::ZonaStagione, 0.95};
    case 7: return {A::Esterno, 0.05};
    case 8: return {A::Esterno, -1};
    case 9: return {A::ZonaStagione, 0.95};
    case 10: return {A::ZonaRiscaldamento, 0};
    case 11: return {A::ZonaRiscaldamento, 0.05};
    case 12: return {A::ZonaRiscaldamento, -1};
    default: return {A::Esterno, 0};  // 4 buried, 5 outside and any other code
    }
}

void CalcolaPerditeTubazioni(Pratica &pratica, db::Table &tubazioni, db::Table &dati, db::Table &proprietario,
                             const Mensili &energia, const GiorniMensili &giorni, const NomiMesi &mesi,
                             Mensili &perdite, double, qint64 impianto, bool acs, qint64 zonaRecupero,
                             bool raffrescamento)
{
    perdite.fill(0);
    tubazioni.setFilter(FiltroCircuito(proprietario, impianto, acs));
    tubazioni.setFiltered(true);
    struct Ripristino {
        db::Table &t;
        ~Ripristino()
        {
            db::restoreOnExit([&] {
                t.setFiltered(false);
                t.setFilter(QString());
            });
        }
    } ripristino{tubazioni};

    Mensili esterna{};
    for (int m = 0; m < 12; ++m)
        esterna[m] = dati.field(QStringLiteral("GLASER_TEMPEXT_") + mesi[m]).asDouble();

    for (tubazioni.first(); !tubazioni.eof(); tubazioni.next()) {
        const UbicazioneTubazione u = LeggiUbicazioneTubazione(tubazioni.field(QStringLiteral("UBICAZIONE")).asString());
        Mensili ambiente = esterna;
        using A = UbicazioneTubazione::Ambiente;
        if (u.ambiente == A::CentraleTermica)
            for (double &t : ambiente)
                t += 5;
        else if (u.ambiente == A::ZonaStagione || u.ambiente == A::ZonaRiscaldamento)
            LeggiTemperatureMensiliZona(pratica, tubazioni.field(QStringLiteral("ZONAUBICAZIONE")).asInteger(), mesi,
                                        u.ambiente == A::ZonaStagione && raffrescamento, ambiente);

        const bool recuperabile = tubazioni.field(QStringLiteral("PERDITARECUPERABILE")).asBool();
        const double k = recuperabile && !raffrescamento
            ? (u.k0 < 0 ? rapportoStrati(tubazioni) : u.k0) * moltiplicatoreRegolazione(proprietario, tubazioni, acs)
            : 0;
        const double lunghezza = campo(tubazioni, "LUNGHEZZA"), trasmittanza = campo(tubazioni, "TRASMITTANZA");
        const double temperatura = campo(tubazioni, "TEMPERATURA");
        const bool reteUtenza = tubazioni.field(QStringLiteral("RETEUTENZA")).asBool();
        const bool diretti = tubazioni.field(QStringLiteral("TERMINALICOLLEGATIDIRETTAMENTE")).asBool();
        const bool contaRecupero = acs && zonaRecupero >= 0;
        const bool conta = !contaRecupero
            || (recuperabile && tubazioni.field(QStringLiteral("ZONARECUPERO")).asInteger() == zonaRecupero);
        for (int m = 0; m < 12 && conta; ++m) {
            const int d = giorni[m];
            if (!acs) {
                double tAcqua = temperatura;
                if (diretti)
                    tAcqua = ServiziMotoreRegistrati().CalcolaTemperaturaMediaAcquaCaricoParziale(
                        pratica, 1, d, raffrescamento, -1, impianto, 3,
                        campo(tubazioni, raffrescamento ? "TRITORNOPRG_RFC" : "TRITORNOPRG"),
                        campo(tubazioni, raffrescamento ? "TMANDATAPRG_RFC" : "TMANDATAPRG"),
                        campo(tubazioni, "ESPONENTETERMINALI"), energia[m]);
                perdite[m] += lunghezza * trasmittanza * (tAcqua - ambiente[m]) * d * 86400 / 1e6 * (1 - k);
                continue;
            }
            // Final network to the users: the water it holds (inner diameter in TRASMITTANZA) cools
            // three times a day; other hot-water pipes lose through their linear transmittance.
            const double perdita = reteUtenza
                ? std::numbers::pi / 4 * trasmittanza * trasmittanza * lunghezza * 1000 * 1.162 * 0.001 * 3
                      * (temperatura - ambiente[m]) * d * 3.6
                : lunghezza * trasmittanza * (temperatura - ambiente[m]) * d * 86400 / 1e6;
            perdite[m] += contaRecupero ? perdita * k : perdita;
        }
        tubazioni.edit();
        for (int m = 0; m < 12; ++m)
            tubazioni.field((raffrescamento ? QStringLiteral("TEMPERATURARFC_") : QStringLiteral("TEMPERATURA_")) + mesi[m])
                .setDouble(ambiente[m]);
        tubazioni.post();
    }
}
