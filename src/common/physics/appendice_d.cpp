#include "common/physics/appendice_d.h"

#include "common/numbers.h"
#include "common/physics/cursori.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

QString GruppoColonneAppendiceD(const QString &orientamento)
{
    if (orientamento == QLatin1String("NORD"))
        return QStringLiteral("N");
    if (orientamento == QLatin1String("EST") || orientamento == QLatin1String("OVEST"))
        return QStringLiteral("EO");
    if (orientamento == QLatin1String("SUD EST") || orientamento == QLatin1String("SUD OVEST"))
        return QStringLiteral("SEO");
    if (orientamento == QLatin1String("NORD EST") || orientamento == QLatin1String("NORD OVEST"))
        return QStringLiteral("NEO");
    if (orientamento == QLatin1String("DIFFUSA"))
        return QStringLiteral("DIFFUSA");
    return QStringLiteral("S");
}

ColonneLatitudine ColonneLatitudineAppendiceD(int gradi, int primi)
{
    double lat;
    if (gradi < 36)
        lat = 36.0;
    else if (gradi > 46)
        lat = 46.0;
    else
        lat = std::min(gradi + primi / 60.0, 46.0);
    const int inferiore = 36 + 2 * int(std::floor((lat - 36.0) / 2.0));
    if (double(inferiore) == lat)
        return {lat, inferiore, inferiore};
    return {lat, inferiore, inferiore + 2};
}

RigheAngolo RigheAngoloAppendiceD(double angolo, bool ostruzione)
{
    if (ostruzione) {
        const double a = std::clamp(angolo, 0.0, 40.0);
        const int n = int(a);
        if (n % 10 == 0)
            return {a, n, n};
        return {a, n / 10 * 10, n / 10 * 10 + 10};
    }
    const double a = std::clamp(angolo, 0.0, 60.0);
    static constexpr int righe[] = {0, 30, 45, 60};
    for (int r : righe)
        if (a == r)
            return {a, r, r};
    for (int i = 0; i < 3; ++i)
        if (a < righe[i + 1])
            return {a, righe[i], righe[i + 1]};
    return {a, 60, 60};
}

double FattoreOmbreAppendiceD(const LettoreAppendiceD &lettore, const QString &orientamento,
                              int latitudineGradi, int latitudinePrimi, double angolo, bool ostruzione, bool *mancante)
{
    if (angolo == 0.0)
        return 1.0;
    const QString gruppo = GruppoColonneAppendiceD(orientamento);
    const ColonneLatitudine lat = ColonneLatitudineAppendiceD(latitudineGradi, latitudinePrimi);
    const RigheAngolo righe = RigheAngoloAppendiceD(angolo, ostruzione);

    // the value of one row, interpolated over the latitude
    const auto valoreRiga = [&](int riga) -> std::optional<double> {
        if (gruppo == QLatin1String("DIFFUSA"))
            return lettore(riga, gruppo);
        const auto v1 = lettore(riga, gruppo + QString::number(lat.inferiore));
        const auto v2 = lettore(riga, gruppo + QString::number(lat.superiore));
        if (!v1 || !v2)
            return std::nullopt;
        return InterpolaLineare(lat.latitudine, lat.inferiore, lat.superiore, *v1, *v2);
    };
    const auto v1 = valoreRiga(righe.inferiore);
    const auto v2 = righe.superiore == righe.inferiore ? v1 : valoreRiga(righe.superiore);
    if (!v1 || !v2) {
        if (mancante)
            *mancante = true;
        return 1.0;
    }
    return InterpolaLineare(righe.angolo, righe.inferiore, righe.superiore, *v1, *v2);
}

double LeggiFattoreOmbreAppendiceD(TabelleAppendiceD &tabelle, const QString &tabella, const QString &orientamento,
                                   int latitudineGradi, int latitudinePrimi, int mese, double angolo, bool ostruzione,
                                   bool *mancante)
{
    if (angolo == 0.0)
        return 1.0;
    db::Table *t = tabella == QLatin1String("APPENDICED1")   ? tabelle.d1
                   : tabella == QLatin1String("APPENDICED2") ? tabelle.d2
                                                             : tabelle.d3;
    if (!t) {
        if (mancante)
            *mancante = true;
        return 1.0;
    }
    ApriSeChiusa(*t, QStringLiteral("MeseAngoloIndex"));
    const LettoreAppendiceD lettore = [&](int riga, const QString &colonna) -> std::optional<double> {
        if (!t->locate(QStringLiteral("MESE;ANGOLO"), {mese, riga}))
            return std::nullopt;
        return t->field(colonna).asDouble();
    };
    return FattoreOmbreAppendiceD(lettore, orientamento, latitudineGradi, latitudinePrimi, angolo, ostruzione, mancante);
}

double FattoreOmbreElemento(TabelleAppendiceD &tabelle, const QString &orientamento, int latitudineGradi,
                            int latitudinePrimi, int mese, const AngoliOmbreggiamento &angoli, bool *mancante)
{
    const auto fattore = [&](const QString &tabella, double angolo, bool ostruzione) {
        return LeggiFattoreOmbreAppendiceD(tabelle, tabella, orientamento, latitudineGradi, latitudinePrimi, mese, angolo,
                                           ostruzione, mancante);
    };
    const double orizzonte = fattore(QStringLiteral("APPENDICED1"), angoli.ostruzioni, true);
    const double aggetti = fattore(QStringLiteral("APPENDICED2"), angoli.aggettiOrizzontali, false);
    const double alette = fattore(QStringLiteral("APPENDICED3"), angoli.aggettiVerticali, false);
    return orizzonte * aggetti * alette;
}
