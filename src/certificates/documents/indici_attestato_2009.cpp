/*
 * Works out the energy class, its eight bounds and the summed index from the certificate's record,
 * and writes numbers as the texts of the window and the print. The print kind decides the unit of
 * those texts and whether the hot-water terms of the bounds are divided by a volume-to-area ratio.
 * That ratio comes from RapportoClassi2009 and has to be passed on to LimitiClassi2009, as
 * EtichetteScalaClassi2009 does. Nothing is kept between calls.
 */
#include "certificates/documents/indici_attestato_2009.h"

#include "calc/routines/results/classi_energetiche.h"
#include "certificates/documents/contesto_certificato.h"
#include "common/number_text.h"

namespace {

double NumeroRecord2009(ContestoCertificato &c, const char *campo) { return c.Campo(QLatin1String(campo)).asDouble(); }

} // namespace

bool NuovoTracciato2009(ContestoCertificato &contesto)
{
    return contesto.Campo(QStringLiteral("VERSIONEATTESTATO")).asString() != QLatin1String(kVersioneTracciatoVecchio);
}

double RapportoClassi2009(int tipo, double volumeLordo, double superficieUtile)
{
    return TipoNonResidenziale2009(tipo) && superficieUtile > 0 ? volumeLordo / superficieUtile : 1.0;
}

// With limite 60, hot water and r = 3 the first bound is 0.25 * 60 + 9 / 3 = 18, and the last two
// are both 2.5 * 60 + 30 / 3 = 160, since G begins where F ends.
std::array<double, 8> LimitiClassi2009(double limite, bool acs, double r)
{
    static constexpr std::array<double, 8> kM = {0.25, 0.5, 0.75, 1.0, 1.25, 1.75, 2.5, 2.5};
    static constexpr std::array<double, 8> kK = {9, 9, 12, 18, 21, 24, 30, 30};
    std::array<double, 8> limiti{};
    for (size_t i = 0; i < limiti.size(); ++i)
        limiti[i] = kM[i] * limite + (acs ? kK[i] / r : 0.0);
    return limiti;
}

QString ClasseAttestato2009(ContestoCertificato &c)
{
    const int tipo = c.nTipoStampa;
    return CalcolaClasseEnergeticaDM2009(c.Campo(QStringLiteral("ACSINCLUSO")).asBool(), !TipoNonResidenziale2009(tipo),
                                         NumeroRecord2009(c, "EPI"), NumeroRecord2009(c, "EPACS"),
                                         NumeroRecord2009(c, "EPILIM"), NumeroRecord2009(c, "SUPERFICIEUTILE"),
                                         NumeroRecord2009(c, "VOLUMELORDO"));
}

QString QualitaInvolucro2009(double epeInv)
{
    // The comparisons are strict and run upwards, so 10 already gives "II" and 39.99 still gives
    // "IV".
    if (epeInv < 10)
        return QStringLiteral("I");
    if (epeInv < 20)
        return QStringLiteral("II");
    if (epeInv < 30)
        return QStringLiteral("III");
    if (epeInv < 40)
        return QStringLiteral("IV");
    return QStringLiteral("V");
}

double SommaIndici2009(ContestoCertificato &c, bool acs, bool involucroEstivo, bool illuminazione)
{
    double somma = NumeroRecord2009(c, "EPI");
    if (acs)
        somma += NumeroRecord2009(c, "EPACS");
    if (involucroEstivo)
        somma += NumeroRecord2009(c, "EPEINV");
    if (illuminazione)
        somma += NumeroRecord2009(c, "EPILL");
    return somma;
}

QString FormattaValore2009(int tipo, bool conUnita, double valore)
{
    // The test is on the exact value: 0.001 is not 0 and still goes on to be formatted.
    if (valore == 0)
        return {};
    QString testo = FormattaNumero(valore, 2);
    if (conUnita)
        testo += TipoNonResidenziale2009(tipo) ? QStringLiteral(" kWh/m³·anno") : QStringLiteral(" kWh/m²·anno");
    return testo;
}

std::array<QString, 8> EtichetteScalaClassi2009(ContestoCertificato &c)
{
    const int tipo = c.nTipoStampa;
    const double r = RapportoClassi2009(tipo, NumeroRecord2009(c, "VOLUMELORDO"), NumeroRecord2009(c, "SUPERFICIEUTILE"));
    const auto limiti =
        LimitiClassi2009(NumeroRecord2009(c, "EPILIM"), c.Campo(QStringLiteral("ACSINCLUSO")).asBool(), r);
    const QString unita = TipoNonResidenziale2009(tipo) ? QStringLiteral(" kWh/(m³·anno)") : QStringLiteral(" kWh/(m²·anno)");
    std::array<QString, 8> etichette;
    // FormattaNumero is called directly, so a bound of 0 keeps its label where FormattaValore2009
    // would give an empty text.
    for (size_t i = 0; i < etichette.size(); ++i)
        etichette[i] = (i + 1 < etichette.size() ? QStringLiteral("< ") : QStringLiteral(">= "))
                       + FormattaNumero(limiti[i], 2) + unita;
    return etichette;
}
