/*
 * Scans the building tree once for the residential flag, the summed design loss and the floor area
 * of the first plant, then chooses one of three rules and writes its single result into all twelve
 * months. The application date is tested first, so the specific need and the zone's threshold
 * decide only for earlier projects. The scan runs in a scope of its own, which ends before the
 * tree's data are used.
 */
#include "calc/routines/generation/rendimento_generazione_limite.h"

#include "calc/routines/base/controlla_edificio_pubblico.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/physics/cursori.h"
#include "platform/db/table.h"

#include <QDate>

#include <cmath>

void CalcolaRendimentoGenerazioneLimite(Mensili &limiti, double energia, db::Table &dati, db::Table &edificio,
                                        const LettoreEfficienzaRiferimento &riferimento)
{
    bool residenziale = true;
    double potenza = 0;        // W
    double superficie = 0;     // of the first plant row
    bool impiantoTrovato = false;
    {
        PosizioneRipristinata posizione(edificio);
        for (edificio.first(); !edificio.eof(); edificio.next()) {
            const qint64 tipo = edificio.field(QStringLiteral("TIPO")).asInteger();
            if (tipo == 1) {
                const QString c = edificio.field(QStringLiteral("CATEGORIAZONA")).asString();
                // Can only turn from true to false: one zone outside the three E1 categories makes
                // the whole building non-residential, and a tree without zones stays residential.
                residenziale = residenziale
                            && (c == QLatin1String("E1 (1)") || c == QLatin1String("E1 (2)") || c == QLatin1String("E1 (3)"));
                potenza += edificio.field(QStringLiteral("DISPERSIONETOTALE")).asDouble();
            } else if (tipo == 10 && !impiantoTrovato) {
                impiantoTrovato = true;
                superficie = edificio.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
            }
        }
    }
    const double kWh = energia / 3.6;
    // Stays -1, below every threshold, when the area or volume is missing; earlier projects then
    // take the logarithmic rule instead of dividing by zero.
    double specifico = -1;
    if (residenziale && superficie > 0)
        specifico = kWh / superficie;
    else if (!residenziale && dati.field(QStringLiteral("VOLUMELORDO")).asDouble() > 0)
        specifico = kWh / dati.field(QStringLiteral("VOLUMELORDO")).asDouble();
    const QString zona = dati.field(QStringLiteral("ZONACLIMA")).asString();
    const bool ab = zona == QLatin1String("A") || zona == QLatin1String("B");
    const bool cd = zona == QLatin1String("C") || zona == QLatin1String("D");
    // Zones other than A to D, a blank one included, take the highest threshold. A dwelling of 100
    // m² with 9000 MJ has 2500 kWh, so 25 kWh/m²: above 20, it takes 100 / fp.
    const double soglia = residenziale ? (ab ? 5 : cd ? 10 : 20) : (ab ? 1 : cd ? 3 : 8);

    double limite;
    if (dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1)) {
        // An empty std::function would throw if called, hence the test; without a reader the limit
        // is 0.
        limite = 100 * (riferimento ? riferimento() : 0.0);
    } else if (specifico > soglia) {
        const double fp = dati.field(QStringLiteral("ELE_FP_NREN")).asDouble();
        if (fp <= 0)
            throw ErroreCalcolo(QStringLiteral("Fattore di energia primaria dell'energia elettrica nullo nei dati di progetto: "
                                               "il rendimento di generazione limite non è calcolabile"));
        limite = 100 / fp;
    } else {
        if (potenza <= 0)
            throw ErroreCalcolo(QStringLiteral("Le zone non hanno dispersioni di progetto: il rendimento di generazione "
                                               "limite non è calcolabile"));
        // The check above keeps the logarithm finite. A loss of 100000 W is 100 kW, which gives 75
        // + 3 * 2 = 81, or 83 for a public building.
        limite = 75 + (ControllaEdificioPubblico(dati) ? 4 : 3) * std::log10(potenza / 1000);
    }
    limiti.fill(limite);
}
