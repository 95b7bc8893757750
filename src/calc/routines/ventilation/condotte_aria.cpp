/*
 * Computes air temperatures from the zones served back towards the air-handling unit and stores
 * them in the duct rows. A walk filters the table to one zone, plant and direction, resets the
 * GIACALCOLATA flags, computes the leaves from the temperature of the zone served, then sweeps
 * their parents, which start from the flow-weighted mean of their children's unit ends. The rows
 * carry the results between steps, so children must be posted before their parent is computed. The
 * helpers work on the cursor's current row, and one set of monthly maxima runs through the whole
 * walk.
 */
#include "calc/routines/ventilation/condotte_aria.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/climate/mezzo_mese_stagione.h"
#include "calc/routines/envelope/temperature_mensili_zona.h"
#include "common/physics/cursori.h"
#include "common/tree_walks.h"
#include "project/document/pratica.h"

#include <QSet>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace {

double Campo(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }

// Works on the current duct row. The surface resistance is the reciprocal of
// ADDUTTANZAEXTSTRUTTURE, so a value of zero or less is refused before the division.
double TrasmittanzaCondotta(Pratica &pratica, db::Table &condotte)
{
    const double adduttanza = Campo(pratica.DBISAMTableDATI, QStringLiteral("ADDUTTANZAEXTSTRUTTURE"));
    if (adduttanza <= 0)
        throw ErroreCalcolo(QStringLiteral("Adduttanza esterna delle strutture non valida: impossibile calcolare "
                                           "le condotte dell'aria"));
    return CalcolaTrasmittanzaLineareCondotta(Campo(condotte, QStringLiteral("DIAMETROESTERNO")),
                                              Campo(condotte, QStringLiteral("DIAMETROINTERNO")),
                                              Campo(condotte, QStringLiteral("UISOLANTE")), 1 / adduttanza);
}

} // namespace

double CalcolaTrasmittanzaLineareCondotta(double diametroEsterno, double diametroInterno, double conduttivita,
                                          double resistenzaEsterna)
{
    if (diametroInterno <= 0)
        return 0;
    if (diametroEsterno < diametroInterno)
        throw ErroreCalcolo(QStringLiteral("Condotta dell'aria con diametro esterno minore del diametro interno"));
    double resistenza = resistenzaEsterna;
    // With equal diameters the logarithm would be 0, so a bare duct skips this term and needs no
    // conductivity.
    if (diametroEsterno > diametroInterno) {
        if (conduttivita <= 0)
            throw ErroreCalcolo(QStringLiteral("Condotta dell'aria isolata senza conduttività dell'isolante"));
        resistenza += std::log(diametroEsterno / diametroInterno) / (2 * conduttivita);
    }
    // A bare duct has the surface resistance alone, so a zero or negative one has to be caught
    // here before the division.
    if (resistenza <= 0)
        throw ErroreCalcolo(QStringLiteral("Condotta dell'aria senza resistenza termica"));
    return std::numbers::pi / resistenza;
}

// The difference from the surroundings decays along the duct by e = exp(-3·U·L/q). A return duct
// applies the decay to the zone-end temperature; a supply duct inverts it, to find what must enter
// for the zone end to be reached. With U 0.6, L 10, q 180, surroundings at 5 and zone end at 20, e
// is 0.905: the unit end is 18.57 on return and 21.58 on supply.
double CalcolaTemperaturaEstremoCondotta(bool mandata, double portata, double, double lunghezza, double trasmittanza,
                                         double temperaturaAmbiente, double temperaturaZona)
{
    if (portata == 0)
        return 0;
    const double k = -trasmittanza * lunghezza / portata / (1.0 / 3.0);
    const double e = std::exp(k);
    if (!mandata)
        return temperaturaZona - (1 - e) * (temperaturaZona - temperaturaAmbiente);
    // For a tiny flow in a long duct the exponential can underflow to 0; the test avoids dividing
    // by it and gives 0 instead.
    return e > 0 ? (temperaturaZona - temperaturaAmbiente * (1 - e)) / e : 0;
}

Mensili TemperatureAmbienteCondotta(Pratica &pratica, db::Table &condotte, const NomiMesi &mesi, bool soloEsterna)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const QString ubicazione = condotte.field(QStringLiteral("UBICAZIONE")).asString();
    Mensili t{};
    // Ducts inside a zone take that zone's monthly temperatures whole, so the outdoor fields are
    // not read for them.
    if (ubicazione == QLatin1String("2") || ubicazione == QLatin1String("3")) {
        LeggiTemperatureMensiliZona(pratica, condotte.field(QStringLiteral("ZONAUBICAZIONE")).asInteger(), mesi, false, t);
        return t;
    }
    for (int m = 0; m < 12; ++m) {
        const double esterna = Campo(dati, QStringLiteral("GLASER_TEMPEXT_") + mesi[m]);
        // This code is tested before soloEsterna, so the 5 degrees are added whatever the flag
        // says.
        if (ubicazione == QLatin1String("1"))
            t[m] = esterna + 5;
        else if (ubicazione == QLatin1String("4") || soloEsterna)
            t[m] = esterna;
        else {
            // Months for which the season lookup gives 1 or 2 use the matching half-month mean;
            // the others keep the plain monthly value.
            const int mezzo = LeggiMezzoMeseStagione(dati, mesi[m]);
            t[m] = mezzo == 1   ? Campo(dati, QStringLiteral("GLASER_TEMPEXT_MM1"))
                   : mezzo == 2 ? Campo(dati, QStringLiteral("GLASER_TEMPEXT_MM2"))
                                : esterna;
        }
    }
    return t;
}

bool ControllaPadreRadiceCondotta(db::Table &condotte)
{
    // Puts the cursor back on the caller's row when the function returns, after the parent's type
    // has been read. The locate sees just the filtered rows, so a parent outside the filter gives
    // false.
    PosizioneRipristinata posizione(condotte);
    const qint64 padre = condotte.field(QStringLiteral("PADRE")).asInteger();
    return condotte.locate(QStringLiteral("IDUNICO"), padre) &&
           condotte.field(QStringLiteral("TIPOCONDOTTA")).asString() == QLatin1String("0");
}

// Needs the cursor on the duct's row. A terminal duct starts from T_ZONASERVITA in all months and
// ignores somme; a branch starts from somme / portata, so its caller must pass a positive flow.
void CalcolaTemperatureSingolaCondotta(Pratica &pratica, db::Table &condotte, bool mandata, bool terminale,
                                       bool padreRadice, bool recupero, double efficienza, const NomiMesi &mesi,
                                       double portata, const Mensili &somme, Mensili &massimi, Mensili &risultato)
{
    const double U = TrasmittanzaCondotta(pratica, condotte);
    const Mensili ambiente = TemperatureAmbienteCondotta(pratica, condotte, mesi, false);
    const double velocita = Campo(condotte, QStringLiteral("VELOCITAARIA"));
    const double lunghezza = Campo(condotte, QStringLiteral("LUNGHEZZA"));
    const double zonaServita = Campo(condotte, QStringLiteral("T_ZONASERVITA"));
    // The transmittance, which can throw on bad data, is worked out before this point, so such an
    // error does not leave the row in edit mode.
    condotte.edit();
    if (!terminale)
        condotte.field(QStringLiteral("PORTATAARIA")).setDouble(portata);
    for (int m = 0; m < 12; ++m) {
        double zona = zonaServita;
        if (!terminale) {
            // Mean of the children's unit-end temperatures weighted by flow: 100 m³/h at 22 and
            // 300 m³/h at 24 give 9400 / 400 = 23.5. On supply it is raised to the highest
            // unit-end temperature met so far in the walk, so 24 would replace it.
            zona = somme[m] / portata;
            if (mandata && zona < massimi[m])
                zona = massimi[m];
        }
        condotte.field(QStringLiteral("TEMPERATURAOUT_") + mesi[m]).setDouble(zona);
        const double ingresso = CalcolaTemperaturaEstremoCondotta(mandata, portata, velocita, lunghezza, U, ambiente[m], zona);
        condotte.field(QStringLiteral("TEMPERATURAIN_") + mesi[m]).setDouble(ingresso);
        if (ingresso > massimi[m])
            massimi[m] = ingresso;
        // Under a root the result is overwritten, not accumulated. With recovery only the
        // efficiency's share of the difference from the duct's surroundings is kept: surroundings
        // at 5, unit end at 20 and efficiency 0.7 give 15.5.
        if (padreRadice)
            risultato[m] = recupero ? ambiente[m] + (ingresso - ambiente[m]) * efficienza : ingresso;
        condotte.field(QStringLiteral("TEMPERATURA_") + mesi[m]).setDouble(ambiente[m]);
    }
    condotte.field(QStringLiteral("GIACALCOLATA")).setBool(true);
    condotte.post();
}

// Runs the walk directly on the project's own table, so the temperatures, flows and flags are
// written there.
void CalcolaTemperatureCondotteAria(Pratica &pratica, qint64 zona, bool mandata, Mensili &temperature,
                                    const NomiMesi &mesi, bool recupero, double efficienza, qint64 impianto)
{
    db::Table condotte(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("CONDOTTEARIA"));
    CalcolaTemperatureCondotteAria(pratica, condotte, zona, mandata, temperature, mesi, recupero, efficienza, impianto);
}

void CalcolaTemperatureCondotteAria(Pratica &pratica, db::Table &condotte, qint64 zona, bool mandata,
                                    Mensili &temperature, const NomiMesi &mesi, bool recupero, double efficienza,
                                    qint64 impianto)
{
    // The maxima start at 0, so a unit-end temperature below zero does not raise them.
    Mensili massimi{};
    const QString filtroGiro = QStringLiteral("IDZONA = %1 AND ((TIPOCONDOTTA = '%2') OR (TIPOCONDOTTA = '0')) AND IDIMPIANTO = %3")
                                   .arg(zona)
                                   .arg(mandata ? QLatin1String("2") : QLatin1String("1"))
                                   .arg(impianto);
    condotte.setFilter(filtroGiro);
    condotte.setFiltered(true);
    condotte.open();
    const int numeroCondotte = condotte.recordCount();
    for (condotte.first(); !condotte.eof(); condotte.next()) {
        condotte.edit();
        // The flags are stored in the table and may remain from an earlier walk, so they are reset
        // first. Roots start as computed and therefore do not hold up the sweeps.
        condotte.field(QStringLiteral("GIACALCOLATA")).setBool(condotte.field(QStringLiteral("TIPOCONDOTTA")).asString() == QLatin1String("0"));
        condotte.post();
    }

    QStringList foglie, padri;
    ElencaFoglieAlbero(condotte, foglie);
    const Mensili nessunaSomma{};
    for (const QString &foglia : foglie) {
        if (!condotte.locate(QStringLiteral("IDUNICO"), foglia.toLongLong()))
            continue;
        // Collects each parent of a leaf once, so that several terminal ducts under one branch do
        // not make it be summed repeatedly in a sweep.
        const QString padre = QString::number(condotte.field(QStringLiteral("PADRE")).asInteger());
        if (!padri.contains(padre))
            padri.append(padre);
        // The parent check moves the cursor while the arguments are being evaluated. It must
        // restore the row, because PORTATAARIA is read from the leaf and the callee then edits
        // that leaf.
        CalcolaTemperatureSingolaCondotta(pratica, condotte, mandata, true, ControllaPadreRadiceCondotta(condotte),
                                          recupero, efficienza, mesi, Campo(condotte, QStringLiteral("PORTATAARIA")),
                                          nessunaSomma, massimi, temperature);
    }

    // Sweeps until every listed parent has all its children computed. Each sweep that is
    // needed again must compute a parent not computed before, so a tree whose branches can
    // never all be computed ends, at the latest after as many sweeps as ducts.
    QSet<QString> calcolati;
    bool ripeti = true;
    for (int giro = 0; ripeti; ++giro) {
        ripeti = false;
        bool nuovo = false;
        for (const QString &padre : padri) {
            // Narrows the cursor to the direct children of this parent, whose flows and unit-end
            // temperatures are added up.
            condotte.setFilter(filtroGiro + QStringLiteral(" AND PADRE = ") + padre);
            double portata = 0;
            Mensili somme{};
            bool completo = true;
            for (condotte.first(); !condotte.eof(); condotte.next()) {
                // One child still to compute makes the partial sums useless, so the parent waits
                // for a later sweep.
                if (!condotte.field(QStringLiteral("GIACALCOLATA")).asBool()) {
                    completo = false;
                    break;
                }
                const double q = Campo(condotte, QStringLiteral("PORTATAARIA"));
                portata += q;
                for (int m = 0; m < 12; ++m)
                    somme[m] += q * Campo(condotte, QStringLiteral("TEMPERATURAIN_") + mesi[m]);
            }
            // The parent is not among its own children, so the wider filter must be back before it
            // is located.
            condotte.setFilter(filtroGiro);
            if (!completo) {
                ripeti = true;
                continue;
            }
            // Without flow the weighted mean would divide by zero. The parent is skipped and its
            // flag stays as it was, so an uncomputed one keeps blocking a listed parent above it.
            if (!condotte.locate(QStringLiteral("IDUNICO"), padre.toLongLong()) || portata <= 0)
                continue;
            CalcolaTemperatureSingolaCondotta(pratica, condotte, mandata, false, ControllaPadreRadiceCondotta(condotte),
                                              recupero, efficienza, mesi, portata, somme, massimi, temperature);
            // Parents already done are computed again in later sweeps, so only a first computation
            // counts as progress. If A waits for B and A is listed first, the first sweep computes
            // B and the second A, and the loop ends.
            if (!calcolati.contains(padre)) {
                calcolati.insert(padre);
                nuovo = true;
            }
        }
        if (ripeti && (!nuovo || giro + 1 >= numeroCondotte))
            throw ErroreCalcolo(QStringLiteral("Distribuzione ad aria dell'impianto %1: alcune condotte non possono "
                                               "essere calcolate (rami senza portata o non collegati alle condotte terminali)")
                                    .arg(impianto));
    }
}
