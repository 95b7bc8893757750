/*
 * Computes the linear transmittance of a pipe from its diameters, up to four insulation layers and
 * its surroundings. Diameters in mm are turned into metres, then the class of the location selects
 * the formulas for a pipe in air or for one buried or embedded. For insulated and buried pipes the
 * resistances are summed without π, which enters once in the final π / r. The outcome carries a
 * value, or an error with an optional detail for the message.
 */
#include "archives/generators/trasmittanza_tubazione.h"

#include "calc/engine/plants/servizi_impianto.h"
#include "calc/routines/envelope/leggi_fattore_btr.h"

#include <cmath>
#include <numbers>

namespace {

const QString kDiametroMinore = QStringLiteral(
    "\r\nIl diametro esterno della tubazione più il primo strato di isolante,\r\nnon può essere minore del diametro della "
    "sola tubazione.");

} // namespace

int StratiTubazione(const DatiTubazione &d)
{
    // Looks for the outermost layer with a diameter, from outside in. A bare pipe also gives 1, so
    // it is told apart by its first diameter being 0.
    for (int i = 3; i >= 1; --i)
        if (d.diametri[size_t(i)] > 0)
            return i + 1;
    return 1;
}

EsitoTrasmittanza CalcolaTrasmittanzaTubazione(const DatiTubazione &d)
{
    constexpr double pi = std::numbers::pi;
    EsitoTrasmittanza e;
    const auto errore = [&e](const QString &dettaglio = {}) {
        e.errore = true;
        if (e.dettaglio.isEmpty())
            e.dettaglio = dettaglio;
    };
    const auto risultato = [&e](double u) {
        e.valore = true;
        e.u = u;
    };
    QString classe;
    ClassificaUbicazioneTubazione(d.ubicazione, classe);
    const QString u = d.ubicazione.trimmed();
    const int n = StratiTubazione(d);
    const bool nuda = d.diametri[0] == 0;
    // Diameters in m: index 0 the bare pipe, i the pipe with layer i.
    std::array<double, 5> di{d.diametro / 1000};
    for (size_t i = 0; i < 4; ++i)
        di[i + 1] = d.diametri[i] / 1000;
    // Goes on after a faulty layer so that a later one can still supply the detail; the partial
    // sum is not used, because the error flag blocks the result.
    const auto strati = [&](bool controllaMinore) {
        double r = 0;
        for (int i = 1; i <= n; ++i) {
            const double lambda = d.lambda[size_t(i - 1)];
            if (lambda == 0 || di[size_t(i - 1)] == 0) {
                errore();
                continue;
            }
            if (controllaMinore && di[size_t(i)] < di[size_t(i - 1)]) {
                errore(kDiametroMinore);
                continue;
            }
            r += std::log(di[size_t(i)] / di[size_t(i - 1)]) / (2 * lambda);
        }
        return r;
    };

    if (classe == QLatin1String("A")) {
        if (nuda) {
            if (u == QLatin1String("5"))
                risultato(pi * 16.5 * di[0]);
            else {
                const double ambiente = u == QLatin1String("3") ? 20 * LeggiFattoreBtr(d.fattoreBtrx) : 20.0;
                const double salto = d.temperatura - ambiente;
                // A negative difference raised to 0.3 is not a number, so neither value nor error
                // is set. A 20 mm pipe at 70 °C with 20 °C around it gives about 0.66.
                if (salto > 0)
                    risultato(pi * 3.24 * di[0] * std::pow(salto, 0.3));
            }
            return e;
        }
        const double h = u == QLatin1String("5") ? 10 : 4;
        // From 20 to 40 mm with λ 0.04 and h 4: ln 2 / 0.08 = 8.66, plus 1 / 0.16 = 6.25, gives π
        // / 14.91 = 0.21.
        if (n == 1) {
            if (di[0] == 0 || di[1] == 0 || d.lambda[0] == 0)
                errore();
            else if (di[1] < di[0])
                errore(kDiametroMinore);
            else
                risultato(pi / (std::log(di[1] / di[0]) / (2 * d.lambda[0]) + 1 / (h * di[1])));
            return e;
        }
        double r = strati(false);
        if (di[size_t(n)] > 0)
            r += 1 / (h * di[size_t(n)]);
        if (r == 0)
            errore();
        if (!e.errore)
            risultato(pi / r);
        return e;
    }

    // Buried or embedded.
    double lambdaS = classe == QLatin1String("T") ? d.lambdaTerreno : d.lambdaStruttura;
    if (classe == QLatin1String("I") && lambdaS <= 0)
        lambdaS = 0.7;
    const double z = d.profondita / 1000, interasse = d.interasse / 1000;
    double r = 0;
    if (!nuda) {
        r = strati(true);
        if (lambdaS != 0 && di[size_t(n)] != 0 && z != 0)
            r += std::log(4 * z / di[size_t(n)]) / (2 * lambdaS);
        else
            errore();
    } else if (lambdaS != 0 && di[0] != 0 && z != 0)
        r = std::log(4 * z / di[0]) / (2 * lambdaS);
    else
        errore();
    // A spacing of 0 leaves this term out. With spacing equal to depth it is ln √5 / (2λ), 0.57
    // for λ 0.7.
    if (interasse > 0 && lambdaS != 0)
        r += std::log(std::sqrt(4 * z * z / (interasse * interasse) + 1)) / (2 * lambdaS);
    if (r == 0)
        errore();
    if (!e.errore)
        risultato(pi / r);
    return e;
}

DatiTubazione LeggiDatiTubazione(db::Table &t, double lambdaTerreno)
{
    const auto v = [&t](const QString &campo) { return t.field(campo).asDouble(); };
    DatiTubazione d;
    d.ubicazione = t.field(QStringLiteral("UBICAZIONE")).asString();
    d.fattoreBtrx = t.field(QStringLiteral("FATTOREBTRX")).asString();
    d.diametro = v(QStringLiteral("DIAMETROESTERNO"));
    // The SPESSORE fields are used as outer diameters, not thicknesses: the calculation divides
    // each by the one inside it.
    for (int i = 0; i < 4; ++i) {
        d.diametri[size_t(i)] = v(QStringLiteral("SPESSORE%1").arg(i + 1));
        d.lambda[size_t(i)] = v(QStringLiteral("UISOLANTE%1").arg(i + 1));
    }
    d.temperatura = v(QStringLiteral("TEMPERATURA"));
    d.profondita = v(QStringLiteral("SPESSOREMURO"));
    d.interasse = v(QStringLiteral("DISTANZATUBAZIONI"));
    d.lambdaStruttura = v(QStringLiteral("TRASMITTANZAMURO"));
    d.lambdaTerreno = lambdaTerreno;
    return d;
}

QString MessaggioTrasmittanzaTubazione(const EsitoTrasmittanza &e)
{
    return QStringLiteral("Impossibile calcolare la trasmittanza della tubazione. \r\n\r\nInserire correttamente tutti i "
                          "dati richiesti.\r\n")
           + e.dettaglio;
}
