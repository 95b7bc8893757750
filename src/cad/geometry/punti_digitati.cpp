/*
 * Writes coordinates as text for the messages and reads typed ones back. AsseNordPrima decides
 * which of the first two places holds north, and the writer and the readers apply it alike, so
 * they must change together. A field that does not convert reaches the caller as an empty
 * optional, not as zero.
 */
#include "cad/geometry/punti_digitati.h"

#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/geometry/contesto_disegno.h"

namespace cad {

namespace {

QString fisso(double valore, int decimali)
{
    // With two decimals, -0.004 is first written -0.00 and then loses its sign, while -0.006 stays
    // -0.01.
    QString testo = TogliSpazi(QString::number(valore, 'f', decimali));
    // A value that rounds to zero shows no sign.
    if (testo.startsWith(QLatin1Char('-')) && ConvertiReale(testo).value_or(1) == 0)
        testo.remove(0, 1);
    return testo;
}

std::optional<double> campo(const QString &testo, int n)
{
    return ConvertiReale(EstraiCampoDelimitato(testo, QStringLiteral(","), n));
}

}  // namespace

QString TestoCoordinate(const ImpostazioniCAD &impostazioni, double est, double nord, double quota)
{
    const int d = impostazioni.DecimaliCoordinate;
    // East 10, north 20 and height 0 at two decimals give (20.00,10.00,0.00) with north first.
    const QString primo = fisso(impostazioni.AsseNordPrima ? nord : est, d);
    const QString secondo = fisso(impostazioni.AsseNordPrima ? est : nord, d);
    return QLatin1Char('(') + primo + QLatin1Char(',') + secondo + QLatin1Char(',') + fisso(quota, d) + QLatin1Char(')');
}

void ScriviCoordinateMessaggio(ContestoDisegno &ctx, double est, double nord, double quota)
{
    ctx.Messaggi.ScriviMessaggio(TestoCoordinate(ctx.Impostazioni, est, nord, quota));
}

std::optional<double> LeggiEstDigitato(const ImpostazioniCAD &impostazioni, const QString &testo)
{
    return campo(testo, impostazioni.AsseNordPrima ? 2 : 1);
}

std::optional<double> LeggiNordDigitato(const ImpostazioniCAD &impostazioni, const QString &testo)
{
    return campo(testo, impostazioni.AsseNordPrima ? 1 : 2);
}

std::optional<double> LeggiQuotaDigitata(const ImpostazioniCAD &impostazioni, const QString &testo)
{
    const QString terzo = EstraiCampoDelimitato(testo, QStringLiteral(","), 3);
    // A missing or blank height takes the default; text that fails to convert does not.
    if (TogliSpazi(terzo).isEmpty())
        return impostazioni.QuotaDefault;
    return ConvertiReale(terzo);
}

}  // namespace cad
