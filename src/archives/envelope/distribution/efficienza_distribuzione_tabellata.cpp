/*
 * Looks up the distribution efficiency of a heating network in fixed tables and corrects it for
 * the design temperature difference. The plant kind selects the table, and the other choices
 * become row and column indexes that fall back to the last entry when out of range. The item lists
 * offered to the user carry the same numbers that the lookup expects, so lists and tables have to
 * change together.
 */
#include "archives/envelope/distribution/efficienza_distribuzione_tabellata.h"

#include "calc/routines/base/tabelle_archivio.h"

#include "common/numbers.h"

#include <array>

namespace {

// Index 0..3 of a choice: 1, 2, 3 as they are, anything else the last column.
int Colonna(int valore, int colonne) { return valore >= 1 && valore < colonne ? valore - 1 : colonne - 1; }

// Prospetto 23, by distribution, insulation and floors.
constexpr double Montanti[3][4][4] = {
    {{0.964, 0.933, 0.929, 0.928}, {0.95, 0.924, 0.923, 0.923}, {0.92, 0.901, 0.906, 0.91}, {0.873, 0.866, 0.879, 0.89}},
    {{0.966, 0.938, 0.937, 0.938}, {0.952, 0.929, 0.931, 0.933}, {0.922, 0.906, 0.914, 0.92}, {0.875, 0.871, 0.887, 0.9}},
    {{0.97, 0.985, 0.99, 0.99}, {0.958, 0.979, 0.986, 0.99}, {0.932, 0.966, 0.977, 0.983}, {0.889, 0.944, 0.963, 0.972}},
};
// Prospetto 21.2, by distribution and insulation.
constexpr double PianoSingolo[3][4] = {
    {0.964, 0.95, 0.92, 0.873}, {0.975, 0.965, 0.955, 0.935}, {0.97, 0.96, 0.94, 0.92}};
// Prospetti 21.1 and 22, by distribution and insulation (class A or worse).
constexpr double Autonomi[3][2] = {{0.99, 0.99}, {0.96, 0.95}, {0.94, 0.93}};

// Shared by both insulation lists, so that value 1 has the same text in each.
const QString IsolamentoA = QStringLiteral("A - Isolamento conforme a DPR 412/93");

std::vector<std::pair<int, QString>> IsolamentiABCD()
{
    return {{1, IsolamentoA},
            {2, QStringLiteral("B- Isolamento discreto. Non conforme, ma eseguito con cura e protetto da strato di gesso, "
                               "plastica o alluminio")},
            {3, QStringLiteral("C- Isolamento medio. Materiali vari (mussola di cotone, coppelle) non fissati da uno "
                               "strato protettivo")},
            {4, QStringLiteral("D- Isolamento insufficiente. Gravemente deteriorato o inesistente")}};
}

std::vector<std::pair<int, QString>> IsolamentiAE()
{
    // The second item has value 5, not 2. The lookup for these plants only distinguishes 1 from
    // the rest, and in the four-class tables 5 falls on the last column, the same as 4.
    return {{1, IsolamentoA},
            {5, QStringLiteral("E - Isoalmento scadente o inesistente. In impianti realizzati antecedentemente al DPR "
                               "412/93")}};
}

} // namespace

// Never fails: an unknown choice takes the last row or column. Among four columns 1 gives index 0
// and 3 gives index 2, while 4, 0 and 9 all give index 3.
double EfficienzaDistribuzioneTabellata(int tipoImpianto, int tipoDistribuzione, int isolamento, int piani)
{
    const int td = Colonna(tipoDistribuzione, 3);
    switch (tipoImpianto) {
    case 1:
    case 2:
        // Distribution 2 with insulation 5 reads row 1, column 1: 0.95.
        return Autonomi[td][isolamento == 1 ? 0 : 1];
    case 4:
        // The number of floors plays no part here: distribution 2 with insulation 3 gives 0.955.
        return PianoSingolo[td][Colonna(isolamento, 4)];
    case 5:
        // No distribution loss, whatever the other choices are.
        return 1.0;
    default:
        // Takes kind 3 and any unlisted value, including 0 from an unset field. Distribution 1,
        // insulation 2 and three floors read [0][1][2], which is 0.923.
        return Montanti[td][Colonna(isolamento, 4)][Colonna(piani, 4)];
    }
}

// Walks forward once with the previous row in `x0` and `f0`, so it depends on the rows being in
// ascending order.
double FattoreCorrezioneDeltaT(db::Table &prospetto24, double deltaT)
{
    prospetto24.first();
    // An empty table gives a factor of 1, which leaves the efficiency as it was.
    if (prospetto24.eof())
        return 1.0;
    double x0 = prospetto24.field(QStringLiteral("DELTATEMPERATURE")).asDouble();
    double f0 = prospetto24.field(QStringLiteral("FATTOREDICORREZIONE")).asDouble();
    if (x0 > deltaT)
        return f0;
    for (prospetto24.next(); !prospetto24.eof(); prospetto24.next()) {
        const double x = prospetto24.field(QStringLiteral("DELTATEMPERATURE")).asDouble();
        const double f = prospetto24.field(QStringLiteral("FATTOREDICORREZIONE")).asDouble();
        // Since `x` is greater than ΔT and `x0` is not, the two never coincide and the
        // interpolation has a real interval. Rows of 10 with 1.2 and 20 with 1.0 give 1.1 at 15; a
        // ΔT equal to a row's value gives that row's factor.
        if (x > deltaT)
            return InterpolaLineare(deltaT, x0, x, f0, f);
        x0 = x;
        f0 = f;
    }
    return f0;
}

double CalcolaEtaDTabellata(db::Table &impianto)
{
    const auto intero = [&](const char *campo) { return int(impianto.field(QLatin1String(campo)).asInteger()); };
    // ETAD_ALTEZZA supplies the number of floors.
    const double eta = EfficienzaDistribuzioneTabellata(intero("ETAD_TIPOIMPIANTO"), intero("ETAD_TIPODISTRIBUZIONE"),
                                                        intero("ETAD_ISOLAMENTO"), intero("ETAD_ALTEZZA"));
    // A generator's row has no design temperature difference: no correction then.
    const double deltaT = impianto.fieldIndex(QStringLiteral("ETAD_DELTATPROGETTO")) >= 0
                              ? impianto.field(QStringLiteral("ETAD_DELTATPROGETTO")).asDouble()
                              : 0;
    // Returning here also avoids opening the correction table when it is not needed.
    if (deltaT <= 0)
        return eta;
    db::Table prospetto24;
    ApriTabellaArchivio(prospetto24, QStringLiteral("11300-2-2013-Prospetto24"));
    // The factor scales the loss, not the efficiency: 0.92 with a factor of 0.8 gives 1 - 0.08 ×
    // 0.8 = 0.936.
    return 1.0 - (1.0 - eta) * FattoreCorrezioneDeltaT(prospetto24, deltaT);
}

// The switch separates the kinds as EfficienzaDistribuzioneTabellata does, and the item values 1
// to 3 select the rows of its tables. Kinds 1 and 2 offer two insulation classes, the others with
// lists offer four.
VociEtaDTabellata VociEtaD(int tipoImpianto)
{
    const QString orizzontale = QStringLiteral(" Isolamento distribuzione orizzontale: ");
    VociEtaDTabellata v;
    switch (tipoImpianto) {
    case 1:
        v.distribuzione = {{1, QStringLiteral("Impianto autonomo a piano intermedio")},
                           {2, QStringLiteral("Impianto a piano terreno, su ambienti non riscaldati, su terreno, con "
                                              "distribuzione monotubo")},
                           {3, QStringLiteral("Impianto a piano terreno, su ambienti non riscaldati, su terreno, con "
                                              "distribuzione a collettori")}};
        v.etichettaIsolamento = orizzontale;
        v.isolamento = IsolamentiAE();
        break;
    case 4:
        v.distribuzione = {{1, QStringLiteral("Tubazioni correnti nel cantinato in vista")},
                           {2, QStringLiteral("Tubazioni incassate a pavimento con distribuzione monotubo")},
                           {3, QStringLiteral("Tubazioni incassate a pavimento con distribuzione a collettori")}};
        v.etichettaIsolamento = orizzontale;
        v.isolamento = IsolamentiABCD();
        break;
    case 2:
        v.distribuzione = {{1, QStringLiteral("Impianto a zone al piano intermedio")},
                           {2, QStringLiteral("Impianto a zone a piano terreno, su ambienti non riscaldati, su terreno, "
                                              "con distribuzione monotubo")},
                           {3, QStringLiteral("Impianto a zone a piano terreno, su ambienti non riscaldati, su terreno, "
                                              "con distribuzione a collettori")}};
        v.etichettaIsolamento = orizzontale;
        v.isolamento = IsolamentiAE();
        break;
    case 5:
        // The lists stay empty and both inputs are disabled, since the efficiency of this kind is
        // fixed at 1.
        v.distribuzioneAttiva = false;
        v.deltaTAttivo = false;
        break;
    default:
        v.distribuzione = {{1, QStringLiteral("Montanti non isolati, nell'intercapedine dei muri esterni")},
                           {2, QStringLiteral("Montanti non isolati, in traccia nel lato interno delle pareti esterne")},
                           {3, QStringLiteral("Montanti non isolati, in traccia nelle pareti interne (applicabile anche "
                                              "con isolamento a cappotto)")}};
        v.etichettaIsolamento = QStringLiteral(" Isolamento distribuzione nel cantinato: ");
        v.isolamento = IsolamentiABCD();
        // Only the riser table depends on the number of floors, so only this branch enables that
        // input.
        v.pianiAttivi = true;
        break;
    }
    return v;
}
