/*
 * Builds a municipality's seasonal irradiation from one or two reference provinces. For each
 * province the cursor is placed on its row, and the months are read through a field-reading
 * callback, with partly heated months weighted by climate zone. The two sets are then blended by
 * latitude, position by position, so both must be built from the same season months and zone.
 * Keeping the callback and the blending free of tables leaves cursor handling to the last function
 * alone.
 */
#include "common/physics/irradiazione.h"

#include "common/numbers.h"
#include "platform/db/table.h"

#include <QStringList>
#include <algorithm>

bool OrientamentoIrradiazioneValido(const QString &orientamento)
{
    static const QStringList codici = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "ORIZ"};
    return codici.contains(orientamento);
}

std::pair<QString, QString> MesiEstremi(const QString &zona)
{
    if (zona == QLatin1String("A") || zona == QLatin1String("B"))
        return {"DIC", "MAR"};
    if (zona == QLatin1String("C"))
        return {"NOV", "MAR"};
    if (zona == QLatin1String("D"))
        return {"NOV", "APR"};
    if (zona == QLatin1String("E") || zona == QLatin1String("F"))
        return {"OTT", "APR"};
    return {};
}

IrradiazioneStagione IrradiazioneProvincia(const std::function<double(const QString &)> &campo,
                                           const MesiStagioneIrradiazione &mesi, int numeroMesi,
                                           const QString &orientamento, const QString &zona)
{
    IrradiazioneStagione r;
    const auto [primo, ultimo] = MesiEstremi(zona);
    // An unrecognised zone has no end months, so no field name can be formed and both horizontal
    // values stay 0.
    if (!primo.isEmpty()) {
        r.orizzontalePrimo = campo(QStringLiteral("IRRADIAMENTOORIZ") + primo);
        r.orizzontaleUltimo = campo(QStringLiteral("IRRADIAMENTOORIZ") + ultimo);
    }
    const auto mese = [&](const char *codice) {
        return campo(QStringLiteral("IRRADIAMENTO") + orientamento + QLatin1String(codice));
    };
    // towards `verso` from `da` over the heated days plus the neighbour's `giorniVicino`
    const auto pesato = [](double da, double verso, int h, int d, int giorniVicino) {
        // With h equal to d the weight is 1 and the result is `verso`. Example: zone A, March
        // heated 15 of 31 days, gives (15 + 28) / (31 + 28) = 0.729; from 10 in February towards
        // 14 in March that is about 12.9.
        return da + (verso - da) * (h + giorniVicino) / double(d + giorniVicino);
    };

    for (int k = 0; k < 12; ++k) {
        const MeseStagione &m = mesi[k];
        // Fully heated months, and positions after the season, take the tabulated value without
        // weighting.
        if (k >= numeroMesi || m.giorniRiscaldati >= m.giorni) {
            r.mensile[k] = campo(QStringLiteral("IRRADIAMENTO") + orientamento + m.codice);
            continue;
        }
        const int h = m.giorniRiscaldati, d = m.giorni;
        // A partly heated month in a zone without a branch below keeps this 0. Zone B's legal
        // season has only whole months.
        double v = 0.0;
        // The last argument is the length of the month weighted from: 28 for February, 31 for
        // December or March, 30 for November. In zones E and F the position tells the two ends of
        // the season apart: up to k = 1 it is the October end, later the April end.
        if (zona == QLatin1String("A"))
            v = pesato(mese("FEB"), mese("MAR"), h, d, 28);
        else if (zona == QLatin1String("C"))
            v = pesato(mese("DIC"), mese("NOV"), h, d, 31);
        else if (zona == QLatin1String("D") || ((zona == QLatin1String("E") || zona == QLatin1String("F")) && k > 1))
            v = pesato(mese("MAR"), mese("APR"), h, d, 31);
        else if (zona == QLatin1String("E") || zona == QLatin1String("F"))
            v = pesato(mese("NOV"), mese("OTT"), h, d, 30);
        r.mensile[k] = std::max(v, 0.0);
    }
    return r;
}

IrradiazioneStagione InterpolaIrradiazioneLatitudine(double L, double L1, const IrradiazioneStagione &p1,
                                                     double L2, const IrradiazioneStagione &p2)
{
    // Either province may be the northern one, so the comparisons use max and min. With 10 at
    // latitude 45 and 14 at 41, a place at 46 gets 10 and one at 40 gets 14. Equal latitudes never
    // reach the interpolation, which would have a zero span; they give v2.
    const auto valore = [&](double v1, double v2) {
        if (L >= std::max(L1, L2))
            return L1 > L2 ? v1 : v2;
        if (L > std::min(L1, L2))
            return InterpolaLineare(L, L1, L2, v1, v2);
        return L1 < L2 ? v1 : v2;
    };
    IrradiazioneStagione r;
    for (int k = 0; k < 12; ++k)
        r.mensile[k] = valore(p1.mensile[k], p2.mensile[k]);
    r.orizzontalePrimo = valore(p1.orizzontalePrimo, p2.orizzontalePrimo);
    r.orizzontaleUltimo = valore(p1.orizzontaleUltimo, p2.orizzontaleUltimo);
    return r;
}

namespace {

double Latitudine(db::Table &t)
{
    return t.field(QStringLiteral("LATITUDINEGRADI")).asDouble() + t.field(QStringLiteral("LATITUDINEPRIMI")).asDouble() / 60.0;
}

} // namespace

bool CalcolaIrradiazioneStagione(const MesiStagioneIrradiazione &mesi, int numeroMesi, const QString &orientamento,
                                 db::Table &province, db::Table &comune, IrradiazioneStagione &risultato)
{
    const QString sigla1 = comune.field(QStringLiteral("PROVINCIARIF1")).asString();
    const QString sigla2 = comune.field(QStringLiteral("PROVINCIARIF2")).asString();
    // The orientation becomes part of the field names, so it is checked before any of them is
    // read.
    if (sigla1.isEmpty() || !OrientamentoIrradiazioneValido(orientamento))
        return false;
    const QString zona = comune.field(QStringLiteral("ZONACLIMA")).asString();
    // Reads whichever province row is current, so it may be used only after findKey has succeeded.
    const auto campo = [&](const QString &nome) { return province.field(nome).asDouble(); };

    struct Provincia {
        bool trovata = false;
        double latitudine = 0.0;
        IrradiazioneStagione valori;
    };
    const auto leggi = [&](const QString &sigla) {
        Provincia p;
        if (sigla.isEmpty() || !province.findKey({sigla}))
            return p;
        // Latitude and values are copied out now because the search for the second province moves
        // the same cursor.
        p.trovata = true;
        p.latitudine = Latitudine(province);
        p.valori = IrradiazioneProvincia(campo, mesi, numeroMesi, orientamento, zona);
        return p;
    };
    const Provincia p1 = leggi(sigla1);
    const Provincia p2 = leggi(sigla2);
    // The second province counts only together with the first; found alone, it leaves risultato
    // untouched and the call returns false.
    if (p1.trovata && p2.trovata)
        risultato = InterpolaIrradiazioneLatitudine(Latitudine(comune), p1.latitudine, p1.valori, p2.latitudine, p2.valori);
    else if (p1.trovata)
        risultato = p1.valori;
    return p1.trovata;
}
