/*
 * Derives a plant's distribution efficiency from built-in tables, then scales its losses by a
 * factor for the design temperature difference. CalcolaRendimentoDistribuzioneTabellare reads the
 * codes from the plant row, takes the base value, loads the correction rows from the archive and
 * hands them to FattoreCorrezioneDeltaT. The two helpers work on plain values and touch no table.
 */
#include "calc/routines/distribution_emission/rendimento_distribuzione.h"

#include "common/numbers.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/errori_calcolo.h"
#include "project/schema/archivi.h"

namespace {

constexpr char kTabellaCorrezione[] = "11300-2-2013-Prospetto24";

// Plants with risers (and unset kinds): [distribution][insulation][storeys].
constexpr double kMontanti[3][4][4] = {
    {{0.964, 0.933, 0.929, 0.928}, {0.95, 0.924, 0.923, 0.923}, {0.92, 0.901, 0.906, 0.91}, {0.873, 0.866, 0.879, 0.89}},
    {{0.966, 0.938, 0.937, 0.938}, {0.952, 0.929, 0.931, 0.933}, {0.922, 0.906, 0.914, 0.92}, {0.875, 0.871, 0.887, 0.9}},
    {{0.97, 0.985, 0.99, 0.99}, {0.958, 0.979, 0.986, 0.99}, {0.932, 0.966, 0.977, 0.983}, {0.889, 0.944, 0.963, 0.972}},
};
// Independent plants in a one-storey building: [distribution][insulation].
constexpr double kSingoloPiano[3][4] = {
    {0.964, 0.95, 0.92, 0.873}, {0.975, 0.965, 0.955, 0.935}, {0.97, 0.96, 0.94, 0.92}};

// 0-based position of a code 1..n, the last one for any other value.
int Posizione(int codice, int voci) { return codice >= 1 && codice < voci ? codice - 1 : voci - 1; }

} // namespace

double RendimentoDistribuzioneBase(int tipoImpianto, int tipoDistribuzione, int isolamento, int altezza)
{
    // Posizione sends 0, unset and too large codes to the last entry, so an empty row still gets a
    // value: with every code 0 the result is kMontanti[2][3][3], 0.972.
    const int d = Posizione(tipoDistribuzione, 3);
    switch (tipoImpianto) {
    case 1:
    case 2:
        if (d == 0)
            return 0.99;
        if (d == 1)
            return isolamento == 1 ? 0.96 : 0.95;
        return isolamento == 1 ? 0.94 : 0.93;
    case 4:
        // The storeys play no part here. Distribution 2 with insulation 3 reads
        // kSingoloPiano[1][2], 0.955.
        return kSingoloPiano[d][Posizione(isolamento, 4)];
    case 5:
        return 1.0;
    default:
        return kMontanti[d][Posizione(isolamento, 4)][Posizione(altezza, 4)];
    }
}

double FattoreCorrezioneDeltaT(const std::vector<std::pair<double, double>> &righe, double deltaT)
{
    if (righe.empty())
        return 1.0;
    if (righe.front().first > deltaT)
        return righe.front().second;
    // Rows must ascend in ΔT. The first row above deltaT closes the interval, and the one before
    // it is then at or below deltaT. With rows (10, 1.2) and (20, 1.0), 15 gives 1.1.
    for (size_t i = 1; i < righe.size(); ++i)
        if (righe[i].first > deltaT)
            return InterpolaLineare(deltaT, righe[i - 1].first, righe[i].first, righe[i - 1].second, righe[i].second);
    return righe.back().second;
}

double CalcolaRendimentoDistribuzioneTabellare(db::Table &impianto, db::Table *errori)
{
    double eta = RendimentoDistribuzioneBase(int(impianto.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asInteger()),
                                             int(impianto.field(QStringLiteral("ETAD_TIPODISTRIBUZIONE")).asInteger()),
                                             int(impianto.field(QStringLiteral("ETAD_ISOLAMENTO")).asInteger()),
                                             int(impianto.field(QStringLiteral("ETAD_ALTEZZA")).asInteger()));
    const double deltaT = impianto.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble();
    // Without a positive design difference the base value stands, and the archive is neither read
    // nor reported as missing.
    if (deltaT <= 0.0)
        return eta;

    std::vector<std::pair<double, double>> righe;
    const QString radice = os::programSettings().SystemPath2015;
    const QString cartella = radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
    // Checking for the table before opening it lets an unset path, a missing table and an empty
    // one all end in the same fallback, with no rows.
    if (!cartella.isEmpty() && db::Database::folderHasTable(cartella, QLatin1String(kTabellaCorrezione))) {
        db::Table tabella(db::Database::openFolder(cartella), QLatin1String(kTabellaCorrezione));
        tabella.open();
        for (tabella.first(); !tabella.eof(); tabella.next())
            righe.emplace_back(tabella.field(QStringLiteral("DELTATEMPERATURE")).asDouble(),
                               tabella.field(QStringLiteral("FATTOREDICORREZIONE")).asDouble());
    }
    if (righe.empty()) {
        // A caller that passes no error list gets the uncorrected value with no notice of it.
        if (errori)
            AggiungiErroreCalcolo(*errori,
                                  QStringLiteral("Manca la tabella dei fattori di correzione per la differenza di "
                                                 "temperatura di progetto (%1): rendimento di distribuzione non corretto")
                                      .arg(QLatin1String(kTabellaCorrezione)),
                                  int(impianto.field(QStringLiteral("IDUNICO")).asInteger()), QStringLiteral("02"));
        return eta;
    }
    // The factor scales the lost share, not the efficiency: 0.95 with factor 1.2 gives 1 - 0.05 ·
    // 1.2 = 0.94. A base of 1.0 has no loss and stays 1.0 under any factor.
    return 1.0 - (1.0 - eta) * FattoreCorrezioneDeltaT(righe, deltaT);
}
