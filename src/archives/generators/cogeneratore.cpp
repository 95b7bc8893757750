/*
 * Calculates the monthly electricity and heat efficiency of a cogenerator from its active units,
 * and maintains the part-load curves of those units. CalcolaCogeneratoreMensile is the entry
 * point: it picks method A or B by CG_METODOCALCOLO, then splits the allocation between
 * electricity and heat. Method A aggregates up to three units, forms a storage ratio and a sizing
 * ratio for each month and reads the covered share from a table. The unit rows are read afresh
 * from COGENERATORI at every call, so a posted change counts at the next one. Problems with the
 * data go to ErroreGeneratore and the calculation continues or leaves zeros.
 */
#include "archives/generators/cogeneratore.h"

#include "archives/generators/cogeneratore_giorno_tipo.h"
#include "archives/generators/errore_generatore.h"

#include "common/table_routines.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

#include <QStringList>

namespace {

// Reference efficiencies of the separate production of electricity and heat.
constexpr double EtaElRiferimento = 0.413;
constexpr double EtaThRiferimento = 0.9;

// The unit rows of the generator, active or all, in key order.
template <typename F>
void PerOgniUnita(db::Table &generatore, F &&azione)
{
    // A separate table object on the generator's own database, so walking the units does not move
    // any cursor of the caller.
    db::Table unita(generatore.database(), QStringLiteral("COGENERATORI"));
    unita.open();
    const qint64 id = generatore.field(QStringLiteral("IDUNICO")).asInteger();
    unita.setRange({id}, {id});
    // Inactive units are passed over here, so every count, mean and total built on this walk
    // concerns active units only.
    for (unita.first(); !unita.eof(); unita.next())
        if (unita.field(QStringLiteral("MODULOATTIVO")).asBool())
            azione(unita);
}

// The values are positional: id, electric power, thermal power, electric efficiency, thermal
// efficiency. Powers and efficiencies are all doubles, so a swapped pair would compile unnoticed.
UnitaCogenerazione LeggiUnita(db::Table &u)
{
    return {u.field(QStringLiteral("IDUNICO")).asInteger(), u.field(QStringLiteral("P_EL_OUT_NOM")).asDouble(),
            u.field(QStringLiteral("P_TH_OUT_NOM")).asDouble(), u.field(QStringLiteral("ETA_EL_NOM")).asDouble(),
            u.field(QStringLiteral("ETA_TH_NOM")).asDouble()};
}

// Output-weighted means of the nominal efficiencies.
void MedieEfficienze(const std::vector<UnitaCogenerazione> &unita, double &etaEl, double &etaTh, double &pEl,
                     double &pTh)
{
    double sEl = 0, sTh = 0;
    pEl = pTh = 0;
    for (const UnitaCogenerazione &u : unita) {
        pEl += u.pEl;
        pTh += u.pTh;
        sEl += u.pEl * u.etaEl;
        sTh += u.pTh * u.etaTh;
    }
    // Outputs of 10 at 0.30 and 30 at 0.34 give (3 + 10.2) / 40 = 0.33. Without units or power the
    // mean is 0 rather than a division by zero.
    etaEl = sEl > 0 && pEl > 0 ? sEl / pEl : 0.0;
    etaTh = sTh > 0 && pTh > 0 ? sTh / pTh : 0.0;
}

std::vector<UnitaCogenerazione> TutteLeUnitaAttive(db::Table &generatore)
{
    std::vector<UnitaCogenerazione> out;
    PerOgniUnita(generatore, [&](db::Table &u) { out.push_back(LeggiUnita(u)); });
    return out;
}

} // namespace

std::vector<UnitaCogenerazione> UnitaAttiveCogeneratore(db::Table &generatore)
{
    std::vector<UnitaCogenerazione> out = TutteLeUnitaAttive(generatore);
    // The coverage table has columns for one to three units, so the first three in key order stand
    // for the generator. ContaModuliCogenerazione and TotaliModuliCogenerazione do not apply this
    // limit.
    if (out.size() > 3)
        out.resize(3);
    return out;
}

// Here the mean efficiency is total output over total input, unlike the output-weighted mean of
// MedieEfficienze. Outputs of 10 at 0.30 and 30 at 0.34 need 33.3 + 88.2 of input, so the result
// is 40 / 121.6 = 0.329 instead of 0.33.
AggregatiCogenerazione AggregaUnitaCogenerazione(const std::vector<UnitaCogenerazione> &unita)
{
    AggregatiCogenerazione a;
    double inEl = 0, inTh = 0;
    for (const UnitaCogenerazione &u : unita) {
        a.pElTot += u.pEl;
        a.pThTot += u.pTh;
        if (u.etaEl > 0)
            inEl += u.pEl / u.etaEl;
        if (u.etaTh > 0)
            inTh += u.pTh / u.etaTh;
    }
    a.etaElMedio = inEl > 0 ? a.pElTot / inEl : 0.0;
    a.etaThMedio = inTh > 0 ? a.pThTot / inTh : 0.0;
    return a;
}

double RapportoAccumuloCogeneratore(double volume, double tMandata, double tRitorno, double qH, double qW,
                                    double pThTot)
{
    const double capacita = volume * 987 * 4.186 * (tMandata - tRitorno) / 3600 / 1000;
    double riferimento = 0.25 * qH + 0.29 * qW;
    // The reference is capped at three times the thermal power. Needs of 200 and 100 give 50 + 29
    // = 79, but 20 of thermal power lowers it to 60; a volume of 1000 between 80 and 60 degrees
    // has capacity 22.95, so the ratio is about 0.38.
    if (3 * pThTot < riferimento)
        riferimento = 3 * pThTot;
    return riferimento != 0 ? capacita / riferimento : 0.0;
}

double FrazioneCoperturaCogeneratore(int n, double rDim, double rAcc)
{
    // With enough storage the table is not consulted: the share is the sizing ratio itself,
    // limited to 1.
    if (rAcc >= 1)
        return rDim > 1 ? 1.0 : rDim;
    if (n == 3 && rDim <= 1)
        return rDim;
    // This test has to come before the lookup, because n - 1 indexes a row of three values.
    if (n < 1 || n > 3 || rDim < 0.6)
        return rDim;
    constexpr double V = -2;  // no value in the table: the ratio itself
    constexpr double N = -1;  // beyond the table
    struct Riga {
        double fino;
        double f[3];
    };
    static constexpr Riga righe[] = {
        {0.625, {0.6, 0.6, V}},     {0.65, {0.605, 0.609, V}}, {0.7, {0.61, 0.615, V}},  {0.75, {0.615, 0.62, V}},
        {0.8, {0.62, 0.625, V}},    {0.9, {0.609, 0.63, V}},   {0.95, {0.597, 0.64, V}}, {1, {0.48, 0.65, V}},
        {1.25, {0.285, 0.7, 0.744}}, {1.5, {0.242, 0.71, 0.751}}, {1.75, {0.198, 0.72, 0.757}},
        {2, {0.165, 0.6, 0.764}},   {2.5, {0.09, 0.5, 0.77}},   {3, {N, 0.4, 0.731}},     {4, {N, 0.3, 0.693}},
        {5, {N, 0.263, 0.654}},     {6, {N, 0.227, 0.616}},     {7, {N, 0.19, 0.577}},    {8, {N, N, 0.539}},
        {9, {N, N, 0.5}},
    };
    // Rows are in ascending order of their upper limit and the first that fits wins, without
    // interpolation: two units at ratio 1.1 fall in the row up to 1.25 and give 0.7. One unit at
    // 2.8 gives N, and so does any ratio above 9. The caller recognises this negative result and
    // must not use it as a share.
    for (const Riga &r : righe)
        if (rDim <= r.fino)
            return r.f[n - 1] == V ? rDim : r.f[n - 1];
    return N;
}

void CalcolaCogeneratoreMetodoA(Mensili &etaGnH, Mensili &etaGnW, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                db::Table &generatore, Pratica &pratica)
{
    etaGnH.fill(0);
    etaGnW.fill(0);
    qelOut.fill(0);
    const std::vector<UnitaCogenerazione> unita = UnitaAttiveCogeneratore(generatore);
    const AggregatiCogenerazione m = AggregaUnitaCogenerazione(unita);
    // Leaves the outputs at the zeros set above, and keeps the division by the thermal efficiency
    // in the loop from meeting a zero.
    if (m.etaThMedio <= 0) {
        ErroreGeneratore(pratica, generatore, TestoRendimentoNullo);
        return;
    }

    // storage of the service the generator serves, on its plant node
    double volume = 0;
    db::Table edificio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
    edificio.open();
    // Without a plant node, or without either service, the volume stays 0; the storage ratio is
    // then 0 and the coverage comes from the sizing ratio.
    if (edificio.locate(QStringLiteral("TIPO;IDUNICO"), {10, generatore.field(QStringLiteral("IDIMPIANTO")).asInteger()})) {
        if (generatore.field(QStringLiteral("SERVIZIO_RSC")).asBool())
            volume = edificio.field(QStringLiteral("ACCUMULATOREVOLUME")).asDouble();
        else if (generatore.field(QStringLiteral("SERVIZIO_ACS")).asBool())
            volume = edificio.field(QStringLiteral("ACCUMULATOREVOLUMEACS")).asDouble();
    }
    const double tMandata = generatore.field(QStringLiteral("B2_TMANDATAESERCIZIO")).asDouble();
    const double tRitorno = generatore.field(QStringLiteral("B2_TRITORNOESERCIZIO")).asDouble();

    bool fuoriProspetto = false;
    for (size_t i = 0; i < 12; ++i) {
        const double qH = fabbisognoH[i] / 3.6, qW = fabbisognoW[i] / 3.6, q = qH + qW;
        const double rAcc = RapportoAccumuloCogeneratore(volume, tMandata, tRitorno, qH, qW, m.pThTot);
        // Heat the units can give in the month over the need: 20 kW for 30 days is 14400 kWh,
        // which against 12000 kWh gives 1.2. A month without need gets 0.
        const double rDim = q > 0 ? m.pThTot * 24 * giorni[i] / q : 0.0;
        double f = FrazioneCoperturaCogeneratore(int(unita.size()), rDim, rAcc);
        if (f < 0) {
            // units far larger than the need: no coverage is credited
            fuoriProspetto = true;
            f = 0;
        }
        // Fuel input follows from the covered heat, and electricity from the input: 12000 kWh at
        // share 0.7 and efficiency 0.6 need 14000 kWh, which at 0.3 yield 4200 kWh, or 15120 MJ.
        const double ingresso = q * f / m.etaThMedio;
        qelOut[i] = ingresso * m.etaElMedio * 3.6;
        etaGnH[i] = etaGnW[i] = m.etaThMedio * 100;
    }
    // Reported after the loop, so that several affected months give one message.
    if (fuoriProspetto)
        ErroreGeneratore(pratica, generatore,
                         QStringLiteral("Il rapporto di dimensionamento del cogeneratore è fuori dal prospetto di "
                                        "copertura: nei mesi interessati non è considerata produzione elettrica"));
}

void CalcolaCogeneratoreMensile(Mensili &etaGnH, Mensili &etaGnW, const NomiMesi &mesi, const GiorniMesi &giorni,
                                const Mensili &fabbisognoH, const Mensili &fabbisognoW, Mensili &qelOut,
                                double &fEl, double &fTh, db::Table &generatore, db::Table & /*dati*/, Pratica &pratica,
                                const QString & /*suffisso*/)
{
    // Counts all active units, since UnitaAttiveCogeneratore already cuts the list to three and
    // would never reveal a fourth.
    if (TutteLeUnitaAttive(generatore).size() > 3)
        ErroreGeneratore(pratica, generatore,
                         QStringLiteral("Il cogeneratore ha più di tre unità attive: sono considerate le prime tre"));
    if (generatore.field(QStringLiteral("CG_METODOCALCOLO")).asInteger() == 1)
        CalcolaCogeneratoreMetodoA(etaGnH, etaGnW, giorni, fabbisognoH, fabbisognoW, qelOut, generatore, pratica);
    else
        CalcolaCogeneratoreMetodoB(etaGnH, etaGnW, mesi, giorni, fabbisognoH, fabbisognoW, qelOut, generatore, pratica);

    double etaEl = 0, etaTh = 0, pEl = 0, pTh = 0;
    MedieEfficienze(UnitaAttiveCogeneratore(generatore), etaEl, etaTh, pEl, pTh);
    // Each efficiency is measured against its reference before the split. With 0.33 and 0.5 the
    // quotients are 0.799 and 0.556, so electricity takes about 0.59 and heat the remaining 0.41;
    // the two always add up to 1 when there is a split.
    const double quotaEl = etaEl / EtaElRiferimento, quotaTh = etaTh / EtaThRiferimento;
    if (quotaEl + quotaTh > 0) {
        fEl = quotaEl / (quotaEl + quotaTh);
        fTh = 1 - fEl;
    } else {
        fEl = fTh = 0;  // no units: reported by the method above
    }
}

void AggiungiPuntoCurvaCogeneratore(db::Table &curva, qint64 idUnita, double fcEl, double gamma, double delta)
{
    curva.append();
    curva.field(QStringLiteral("IDCOGENERATORE")).setInteger(idUnita);
    curva.field(QStringLiteral("FC_EL")).setDouble(fcEl);
    curva.field(QStringLiteral("PARAMETRO_GAMMA")).setDouble(gamma);
    curva.field(QStringLiteral("PARAMETRO_DELTA")).setDouble(delta);
    curva.post();
}

// Deletes every row the table presents, without looking at IDCOGENERATORE. The caller therefore
// has to hand it over limited to the unit whose curve is to be replaced.
void SvuotaCurvaCogeneratore(db::Table &curva)
{
    curva.first();
    while (!curva.isEmpty())
        curva.remove();
    PostaSeInModifica(curva);
}

void CaricaCurveStandardCogeneratore(db::Table &curva, int tipoMotore, qint64 idUnita)
{
    struct Punto {
        double fc, gamma, delta;
    };
    static constexpr Punto combustioneInterna[] = {{0.9, 1.011, 0.929}, {0.8, 1.0, 0.881},   {0.7, 0.992, 0.832},
                                                   {0.6, 0.991, 0.774}, {0.5, 0.991, 0.716}, {0.4, 0.988, 0.664},
                                                   {0.3, 0.986, 0.592}, {0.2, 0.983, 0.486}, {0.1, 0.981, 0.317}};
    static constexpr Punto altri[] = {{0.9, 0.991, 0.929}, {0.8, 0.988, 0.881}, {0.7, 0.986, 0.876},
                                      {0.6, 0.983, 0.86},  {0.5, 0.981, 0.843}, {0.4, 0.931, 0.83},
                                      {0.3, 0.881, 0.789}, {0.2, 0.831, 0.694}};
    SvuotaCurvaCogeneratore(curva);
    // The full-load point, where both parameters are 1, is common to all engines and goes in
    // first; the tables continue downwards from 0.9. Type 1 ends with ten points down to 0.1, any
    // other type with nine down to 0.2.
    AggiungiPuntoCurvaCogeneratore(curva, idUnita, 1, 1, 1);
    if (tipoMotore == 1)
        for (const Punto &p : combustioneInterna)
            AggiungiPuntoCurvaCogeneratore(curva, idUnita, p.fc, p.gamma, p.delta);
    else
        for (const Punto &p : altri)
            AggiungiPuntoCurvaCogeneratore(curva, idUnita, p.fc, p.gamma, p.delta);
}

int ContaModuliCogenerazione(db::Table &generatore) { return int(TutteLeUnitaAttive(generatore).size()); }

// Covers all active units, so with more than three of them these figures differ from those the
// monthly calculation works with.
void TotaliModuliCogenerazione(db::Table &generatore, double &etaEl, double &etaTh, double &pEl, double &pTh)
{
    MedieEfficienze(TutteLeUnitaAttive(generatore), etaEl, etaTh, pEl, pTh);
}
