/*
 * Maps an application date to its regime number through adjoining ranges with both ends included,
 * then settles the regional variant from the DATI row. For example 24/06/2009 gives 311 and the
 * next day 59.
 */
#include "calc/routines/base/determina_regime_legislativo.h"

#include "platform/db/table.h"

int DeterminaRegimeLegislativo(db::Table &dati, QString &regione, const QDate &data)
{
    int regime = 0;
    if (data.isValid()) {
        if (data >= QDate(2005, 10, 8) && data <= QDate(2007, 2, 1))
            regime = 192;
        else if (data >= QDate(2007, 2, 2) && data <= QDate(2009, 6, 24))
            regime = 311;
        else if (data >= QDate(2009, 6, 25) && data <= QDate(2015, 9, 30))
            regime = 59;
        else if (data >= QDate(2015, 10, 1))
            regime = 2015;
    }
    // Emptied before any return, so a text left by an earlier call cannot survive.
    regione.clear();
    if (regime == 192)
        return regime;  // the 192 rules have no regional variant
    // findField lets a table without this column count as having no regional rules.
    const auto leggiRegionali = dati.findField(QStringLiteral("LEGGIREGIONALI"));
    if (!leggiRegionali || !leggiRegionali->asBool())
        return regime;
    const auto campoRegione = dati.findField(QStringLiteral("REGIONE"));
    if (campoRegione && campoRegione->asString().toUpper() == QLatin1String("PIEMONTE"))
        regione = QStringLiteral("Piemonte");
    return regime;
}

bool RequisitiDal2021InVigore(bool edificioPubblico, const QDate &data)
{
    return data.isValid() && data >= (edificioPubblico ? QDate(2019, 1, 1) : QDate(2021, 1, 1));
}
