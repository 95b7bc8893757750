#include "common/physics/combustibili.h"

#include "common/physics/cursori.h"

#include <optional>

namespace {

const QString kTeleriscaldamento = QStringLiteral("TELERISCALDAMENTO");

// The first non-zero FC_CO2 of the district-heating generators, in table order.
double FattoreCO2Teleriscaldamento(const QString &cartellaLavoro)
{
    db::Table generatori(db::Database::open(cartellaLavoro), QStringLiteral("GENERATORE"));
    generatori.open();
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        if (generatori.field(QStringLiteral("TIPOGENERATORE")).asString() != kTeleriscaldamento)
            continue;
        const double f = generatori.field(QStringLiteral("FC_CO2")).asDouble();
        if (f != 0.0)
            return f;
    }
    return 0.0;
}

} // namespace

void LeggiDatiCombustibile(const db::DatabasePtr &archivi, const QString &nome, DatiCombustibile &dati)
{
    db::Table combustibili(archivi, QStringLiteral("COMBUSTIBILI"));
    combustibili.open();
    if (!combustibili.locate(QStringLiteral("DESCRIZIONE"), nome, {.caseInsensitive = true})) {
        dati = DatiCombustibile{};
        return;
    }
    dati.nPCI = combustibili.field(QStringLiteral("PCI")).asDouble();
    dati.nPCS = combustibili.field(QStringLiteral("PCS")).asDouble();
    dati.cUNITAMISURA = combustibili.field(QStringLiteral("UNITAMISURA")).asString();
}

double LeggiFattoreCO2(db::Table &combustibili, const QString &cartellaLavoro, const QString &nome)
{
    const QString cercato = nome.toUpper();
    // an empty name is no fuel: it would be contained in every description
    if (cercato.isEmpty())
        return 0.0;
    double fattore = 0.0;
    std::optional<double> teleriscaldamento;
    PosizioneRipristinata posizione(combustibili);
    ControlliSospesi quieti(combustibili);
    for (combustibili.first(); !combustibili.eof(); combustibili.next()) {
        if (!combustibili.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(cercato))
            continue;
        fattore = combustibili.field(QStringLiteral("FATTORECO2")).asDouble();
        if (cercato == kTeleriscaldamento) {
            if (!teleriscaldamento)
                teleriscaldamento = FattoreCO2Teleriscaldamento(cartellaLavoro);
            if (*teleriscaldamento > 0.0)
                fattore = *teleriscaldamento;
        }
    }
    return fattore;
}

double CalcolaPotenzaUtileGeneratore(db::Table &generatore, const db::DatabasePtr &archivi)
{
    const auto valore = [&](const char *campo) { return generatore.field(QLatin1String(campo)).asDouble(); };
    DatiPotenzaGeneratore g;
    g.tipo = generatore.field(QStringLiteral("TIPOGENERATORE")).asString();
    g.potenzaNominale = valore("POTENZANOMINALE");
    g.perditeCaminoAcceso = valore("PERDITECAMINOACCESO");
    g.perditeInvolucro = valore("PERDITEINVOLUCRO");
    DatiCombustibile combustibile;
    if (g.tipo.toUpper() == QLatin1String("CALDAIA A GAS A CONDENSAZIONE")) {
        g.condensazioneC30 = valore("CONDENSAZIONE_C30");
        g.condensazioneC50 = valore("CONDENSAZIONE_C50");
        g.temperaturaRitorno = valore("TEMPERATURARITORNO");
        LeggiDatiCombustibile(archivi, generatore.field(QStringLiteral("COMBUSTIBILE")).asString(), combustibile);
    }
    return CalcolaPotenzaUtileGeneratore(g, combustibile);
}
