/*
 * Computes the monthly auxiliary electricity of a biomass generator and fills the power fields
 * which that calculation reads. CalcolaBiomasseMensile takes the covered share from
 * PercentualeCoperturaBiomasse, which asks AccumuloPresenteBiomasse about the storage of the
 * plant, then derives load, running hours and consumption month by month in a work table. The
 * generator row is the shared state: ImpostaPotenzaMinimaBiomasse and CalcolaAusiliariProspettoB4
 * write the intermediate power and the burner powers into it, and the monthly calculation reads
 * them back. Needs arrive and results leave in MJ; the work in between is in kWh.
 */
#include "archives/generators/biomasse.h"

#include "archives/envelope/common/tabella_lavoro.h"

#include "common/messages.h"
#include "common/physics/cursori.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <cmath>

namespace {

const QString SenzaPotenza = QStringLiteral("Per proseguire è necessario inserire la potenza nominale del generatore");

// Layout of the work table: the month number, then one decimal field per figure with the decimals
// it keeps. A name written through Scrivi in the monthly loop has to be listed here.
std::vector<db::FieldDef> CampiBiomasse()
{
    using db::FieldType;
    std::vector<db::FieldDef> campi = {{QStringLiteral("MESE"), FieldType::Integer, 0, {}}};
    const std::pair<const char *, int> decimali[] = {{"Q_GN_IN", 3}, {"POTENZAMEDIAMESE", 2}, {"P_AUX_AVG", 3},
                                                     {"FC_AVG", 3},  {"FC_MIN", 3},           {"T_ON", 2},
                                                     {"T_OFF", 2},   {"Q_GN_AUX", 3},         {"Q_GN_LS", 3},
                                                     {"QP_BIO", 3},  {"CO2_BIO", 3}};
    for (const auto &[nome, d] : decimali)
        campi.push_back({QLatin1String(nome), FieldType::BCD, d, {}});
    return campi;
}

// Stores a figure and returns what the field then reads back, so any rounding to the field's
// decimals carries into the figures derived from it.
double Scrivi(db::Table &t, const char *campo, double valore)
{
    const db::Field f = t.field(QLatin1String(campo));
    f.setDouble(valore);
    return f.asDouble();
}

double Leggi(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }
bool Vero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asBool(); }
QString Testo(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }

} // namespace

bool AccumuloPresenteBiomasse(Pratica &pratica, db::Table &generatore)
{
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    // The plant node is the row with TIPO 10 and the generator's IDIMPIANTO; a missing node counts
    // as no storage.
    if (!edificio.locate(QStringLiteral("TIPO;IDUNICO"), {10, generatore.field(QStringLiteral("IDIMPIANTO")).asInteger()}))
        return false;
    // Heating is tested first, so for a generator that gives both services only the heating
    // storage decides.
    if (Vero(generatore, "SERVIZIO_RSC"))
        return Vero(edificio, "ACCUMULATORERSC");
    if (Vero(generatore, "SERVIZIO_ACS"))
        return Vero(edificio, "ACCUMULATORECOMBINATO") || Vero(edificio, "ACCUMULATOREACS");
    return false;
}

int PercentualeCoperturaBiomasse(Pratica &pratica, db::Table &generatore)
{
    // Everything needed from the current row is read here, before the scan below moves the cursor
    // off it.
    const bool accumulo = AccumuloPresenteBiomasse(pratica, generatore);
    const QString fluido = Testo(generatore, "FLUIDOTERMOVETTORE").toUpper();
    const bool riscaldamento = Vero(generatore, "SERVIZIO_RSC"), acs = Vero(generatore, "SERVIZIO_ACS");
    const bool manuale = Testo(generatore, "BM_TIPOCARICAMENTO") == QLatin1String("2");
    const bool ariaManuale = Testo(generatore, "BM_TIPOCONTROLLOARIA") == QLatin1String("2");
    const bool esterno = Vero(generatore, "BM_ESTERNO");
    const QString classe = Testo(generatore, "BM_TIPOBIOMASSA");

    {
        // a biomass generator with only solar and photovoltaic beside it covers everything
        ControlliSospesi silenzio(generatore);
        // CalcolaBiomasseMensile goes on reading the same row after this call, so the cursor must
        // be back on it when the block is left, also through the early return.
        PosizioneRipristinata posizione(generatore);
        bool soloRinnovabili = true;
        // The first generator of another kind ends the scan. A table without rows leaves the flag
        // true and gives 100.
        for (generatore.first(); !generatore.eof() && soloRinnovabili; generatore.next()) {
            const QString tipo = Testo(generatore, "TIPOGENERATORE").toUpper();
            soloRinnovabili = tipo == QLatin1String("GENERATORE A BIOMASSA") || tipo == QLatin1String("SOLARE TERMICO") ||
                              tipo == QLatin1String("FOTOVOLTAICO");
        }
        if (soloRinnovabili)
            return 100;
    }

    if (fluido == QLatin1String("ACQUA")) {
        // Heating decides before hot water, so a generator with both services takes the heating
        // shares. Manual loading with manual air control gives 40 without storage and 55 with it;
        // loading other than manual gives 90 whatever the storage.
        if (riscaldamento) {
            if (!manuale)
                return 90;
            if (accumulo)
                return ariaManuale ? 55 : 75;
            return ariaManuale ? 40 : 65;
        }
        if (acs) {
            if (accumulo)
                return esterno ? 100 : (manuale ? 50 : 90);
            return classe == QLatin1String("4") ? 0 : 100;
        }
        return 100;
    }
    if (fluido == QLatin1String("ARIA") && riscaldamento && !acs)
        return manuale ? 30 : 50;
    return 100;
}

void CalcolaBiomasseMensile(Mensili &auxH, Mensili &auxW, const Mensili &fabbisognoH, const Mensili &fabbisognoW,
                            const NomiMesi & /*mesi*/, const GiorniMesi &giorni, const GiorniMesi &giorniRiscaldamento,
                            db::Table &generatore, Pratica &pratica)
{
    // Months without need are skipped below, so their results have to be zero beforehand.
    auxH.fill(0);
    auxW.fill(0);
    TabellaLavoro lavoro(QStringLiteral("BIOMASSETEMP"), CampiBiomasse());
    db::Table &t = lavoro.tabella();
    const double p = PercentualeCoperturaBiomasse(pratica, generatore);
    const bool riscaldamento = Vero(generatore, "SERVIZIO_RSC"), acs = Vero(generatore, "SERVIZIO_ACS");
    const double eta = Leggi(generatore, "ETAGN");
    const double pn = Leggi(generatore, "POTENZANOMINALE"), pInt = Leggi(generatore, "POTENZANOMINALEINT");
    const double eFull = Leggi(generatore, "ENERGIABRUCIATORE"), eInt = Leggi(generatore, "ENERGIABRUCIATOREINT");
    const double eZero = Leggi(generatore, "ENERGIABRUCIATOREZERO");
    const bool sempreAccesi = Vero(generatore, "AUXSEMPREACCESI");

    for (size_t i = 0; i < 12; ++i) {
        const double h = fabbisognoH[i], w = fabbisognoW[i];
        if (!(h > 0 || w > 0))
            continue;
        double g = 0;  // kWh delivered by the generator
        // Dividing by 3.6 turns MJ into kWh, then the share in per cent applies: a need of 360 MJ
        // at 90 % gives 90 kWh.
        if (riscaldamento && acs)
            g = (h + w) / 3.6 * p / 100;
        else if (acs)
            g = w / 3.6 * p / 100;
        else
            g = h / 3.6 * p / 100;
        t.append();
        t.field(QStringLiteral("MESE")).setInteger(qint64(i + 1));
        Scrivi(t, "Q_GN_IN", eta > 0 ? g / eta : g);
        // A generator for heating alone is spread over the heating days of the month, any other
        // over all its days. A month with no such days gets mean power 0 instead of a division by
        // zero.
        const int giorniConto = riscaldamento && !acs ? giorniRiscaldamento[i] : giorni[i];
        const double ore = 24.0 * giorniConto;
        const double media = Scrivi(t, "POTENZAMEDIAMESE", giorniConto >= 1 ? g / ore : 0.0);
        const double fc = Scrivi(t, "FC_AVG", pn > 0 ? media / pn : media);
        Scrivi(t, "FC_MIN", pInt > 0 ? media / pInt : media);
        // Linear interpolation in two stretches that meet at load 0.3, where both give eInt. With
        // powers 100, 40 and 10, load 0.65 gives 0.35 × 60 / 0.7 + 40 = 70, and load 0.15 gives
        // 0.5 × 30 + 10 = 25.
        const double pAux =
            Scrivi(t, "P_AUX_AVG", fc > 0.3 ? (fc - 0.3) * (eFull - eInt) / (1 - 0.3) + eInt : fc / 0.3 * (eInt - eZero) + eZero);
        const double tOn = Scrivi(t, "T_ON", sempreAccesi ? ore : fc * ore);
        const double tOff = Scrivi(t, "T_OFF", sempreAccesi ? 0.0 : (1 - fc) * ore);
        // W times hours over 1000 gives kWh. Load 0.25 over 30 days means 180 h on and 540 h off;
        // at 35 W on and 10 W off the month takes (6300 + 5400) / 1000 = 11.7 kWh.
        const double qAux = Scrivi(t, "Q_GN_AUX", (tOn * pAux + tOff * eZero) / 1000);
        // A share of 0 % makes g zero even in a month with need, so the division needs the guard.
        if (acs)
            auxW[i] = g != 0 ? qAux * (w / 3.6) / g : 0.0;
        if (riscaldamento)
            auxH[i] = g != 0 ? qAux * (h / 3.6) / g : 0.0;
        t.post();
    }
    for (size_t i = 0; i < 12; ++i) {
        auxH[i] *= 3.6;
        auxW[i] *= 3.6;
    }
}

void ImpostaPotenzaMinimaBiomasse(db::Table &generatore)
{
    const double pn = Leggi(generatore, "POTENZANOMINALE");
    if (!(pn > 0)) {
        MostraMessaggio(SenzaPotenza);
        return;
    }
    generatore.edit();
    // A nominal power of 20 gives 14 with loading code 2 and 6 with any other code.
    generatore.field(QStringLiteral("POTENZANOMINALEINT"))
        .setDouble(pn * (Testo(generatore, "BM_TIPOCARICAMENTO") == QLatin1String("2") ? 0.7 : 0.3));
    generatore.post();
}

// With n = 0 the power term is h itself, so h = 0 and n = 0 return the constant g for any p.
double CalcolaFormulaB18(double p, double g, double h, double n) { return g + h * std::pow(p, n); }

void CalcolaAusiliariProspettoB4(db::Table &generatore)
{
    const double p = Leggi(generatore, "POTENZANOMINALE");
    if (!(p > 0)) {
        MostraMessaggio(SenzaPotenza);
        return;
    }
    const QString fluido = Testo(generatore, "FLUIDOTERMOVETTORE");
    const bool atmosferico = generatore.field(QStringLiteral("B2_TIPOBRUCIATORE")).asInteger() == 1;
    generatore.edit();
    const auto imposta = [&](double pieno, double intermedio, double zero) {
        generatore.field(QStringLiteral("ENERGIABRUCIATORE")).setDouble(pieno);
        generatore.field(QStringLiteral("ENERGIABRUCIATOREINT")).setDouble(intermedio);
        generatore.field(QStringLiteral("ENERGIABRUCIATOREZERO")).setDouble(zero);
    };
    // With water, an atmospheric burner and P = 20 the powers are 40 + 7 = 47, 20 + 2 = 22 and 15.
    // A fluid that matches no branch leaves the three fields as they were, though the row is still
    // posted.
    if (fluido == QLatin1String("ACQUA") && atmosferico)
        imposta(CalcolaFormulaB18(p, 40, 0.35, 1), CalcolaFormulaB18(p, 20, 0.1, 1), CalcolaFormulaB18(p, 15, 0, 0));
    else if (fluido == QLatin1String("ARIA") && atmosferico)
        imposta(0, 0, 0);
    else if (fluido == QLatin1String("ACQUA") || fluido == QLatin1String("ARIA"))
        imposta(CalcolaFormulaB18(p, 0, 45, 0.48), CalcolaFormulaB18(p, 0, 15, 0.48), CalcolaFormulaB18(p, 15, 0, 0));
    generatore.post();
}
