// The project window's 2015 certificate commands on the sample house: the refusals before
// anything is calculated, the asset rating the energy certificate is calculated in, and the
// stop at blocking calculation errors.

#include "../shell_fixture.h"

#include "platform/db/table.h"
#include "project/items/nuove_voci.h"

namespace {

const QString kBloccanti =
    QStringLiteral("Sono stati trovati errori bloccanti per il calcolo. Premere su OK per visualizzarli.");

class AttestatiTest : public EsempioConComuniTest {
protected:
    db::Table &Dati() { return finestra->pratica.DBISAMTableDATI; }
    void ImpostaDati(const char *campo, const QVariant &valore)
    {
        Dati().edit();
        Dati().field(QLatin1String(campo)).setValue(valore);
        Dati().post();
        messaggi.clear();
    }
};

TEST_F(AttestatiTest, EnergyCertificateIsCalculatedAsAnAssetRatingAndStopsAtBlockingErrors)
{
    const qint64 valutazione = Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger();
    const QString intervento = Dati().field(QStringLiteral("TIPOINTERVENTO")).asString();
    ASSERT_NE(valutazione, 2);
    // a zone without elements stops the checks
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    finestra->Trafficator(34);
    EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
    EXPECT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetCALCOLI"));
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), valutazione);
    EXPECT_EQ(Dati().field(QStringLiteral("TIPOINTERVENTO")).asString(), intervento);
}

TEST_F(AttestatiTest, TaxLimitModeAndEarlierDatesPrintNothing)
{
    ImpostaDati("USALIMITIFISCALI", true);
    finestra->Trafficator(34);
    ASSERT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(messaggi.texts()[0].startsWith(QStringLiteral("Per la stampa della documentazione è necessario disattivare")));
    ImpostaDati("USALIMITIFISCALI", false);
    ImpostaDati("DATAAPPLICAZIONE", QDate(2015, 9, 30));
    finestra->Trafficator(58);  // the announcement sheet exists from October 2015 only
    EXPECT_TRUE(messaggi.texts().isEmpty());
    // the earlier certificate models make the calculation's checks before their window: a zone
    // without elements stops them
    AppendiZonaProgetto(finestra->pratica, QStringLiteral("Zona senza elementi"), true);
    finestra->Trafficator(24);
    EXPECT_EQ(messaggi.texts(), QStringList{kBloccanti});
}

} // namespace
