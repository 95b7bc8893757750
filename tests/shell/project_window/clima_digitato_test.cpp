// The sample house built again on a new document of the window, its climate typed on the climate
// page as a certifier types it when no climate station serves the site (the monthly rows, the
// design temperature and the wind, never the whole-month means): the page names what is missing
// until everything is typed, and the calculation then gives the sample's own figures. With
// "Media ricalcolata ..." ticked the partial month of the season is worked out from the typed
// whole-month means.

#include "aprile_zona_d.h"
#include "casa_esempio_nuova.h"

#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/results/classi_energetiche.h"
#include "platform/ui/db_check_box.h"
#include "shell/project_window/errori_calcolo_form.h"

#include <QLabel>

namespace {

class ClimaDigitatoTest : public NuovoDocumentoTest {
protected:

    db::Table &Dati() { return f->pratica.DBISAMTableDATI; }

    ui::DbLineEdit *Cella(const QString &campo) { return CellaClima(*f, campo); }
    void Digita(const QString &campo, double valore) { ::DigitaClima(*f, campo, valore); }
    QString Avviso() { return f->findChild<QLabel *>(QStringLiteral("LabelCLIMAMANCANTE"))->text(); }

    // The sample's house on the new document; the municipality chosen in the window: no station
    // serves it. The monthly climate the pieces write is what the certifier will type.
    void CasaDiEsempio() { digitati = CasaDiEsempioNuova(*f, messaggi, QStringLiteral("FIRENZE")); }

    // The values kept, typed into the page's cells one by one.
    void DigitaClima()
    {
        f->MostraPagina(f->TabSheetDATICLIMATICI);
        f->Consentimodificadeivalori1Click();
        for (const auto &[campo, valore] : digitati)
            Digita(campo, valore);
    }

    ClimaDaDigitare digitati;
};

TEST_F(ClimaDigitatoTest, TheSampleBuiltThroughTheWindowWithItsClimateTypedGivesTheSamplesFigures)
{
    CasaDiEsempio();
    f->MostraPagina(f->TabSheetDATICLIMATICI);
    // nothing typed yet: the page and the calculation name what is missing, the design
    // temperature and the wind of the crawl space among it
    for (const char *riga : {"Temperature: tutti i mesi", "Umidità Relativa: tutti i mesi", "Irradiamento Sud: tutti i mesi",
                             "Temperatura min", "Velocità Vento"})
        EXPECT_TRUE(Avviso().contains(QString::fromUtf8(riga))) << riga << " | " << Avviso().toStdString();
    messaggi.clear();
    EXPECT_FALSE(f->cxBtnVerificaClick());
    EXPECT_TRUE(messaggi.texts().join(QLatin1Char('|')).contains(QStringLiteral("Temperatura min")))
        << messaggi.texts().join(QLatin1Char('|')).toStdString();

    // everything but the last value: the page still says what is missing, never that all is there
    const std::pair<QString, double> ultimo = digitati.back();
    digitati.pop_back();
    DigitaClima();
    EXPECT_FALSE(Avviso().contains(QStringLiteral("Tutti i valori necessari sono presenti"))) << Avviso().toStdString();
    EXPECT_TRUE(Avviso().contains(QStringLiteral("Velocità Vento"))) << Avviso().toStdString();
    Digita(ultimo.first, ultimo.second);
    EXPECT_TRUE(Avviso().contains(QStringLiteral("Tutti i valori necessari sono presenti."))) << Avviso().toStdString();

    // the whole-month row, never typed, shows the months' means; the season of zone D runs from
    // November to April, whose whole months the calculation reads at its ends
    db::Table &d = Dati();
    for (const char *m : MesiAbbreviati) {
        const QString mese = QLatin1String(m);
        EXPECT_DOUBLE_EQ(d.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).asDouble(),
                         d.field(QStringLiteral("GLASER_TEMPEXT_") + mese).asDouble()) << m;
    }
    EXPECT_FALSE(Cella(QStringLiteral("TEMPERATUREMESIINTERI_APR"))->text().isEmpty());
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("GLASER_TEMPEXT_MM1")).asDouble(), 10.7);
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("GLASER_TEMPEXT_MM2")).asDouble(), 13.9);

    messaggi.clear();
    ASSERT_TRUE(f->cxBtnVerificaClick()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    const IndiciCalcolo indici = LeggiIndiciCalcolo(f->pratica);
    // the sample's figures (README): QH,nd 5,044.32 kWh, QW,nd 1,431.05 kWh, EPgl,nren 103.62, class D
    EXPECT_NEAR(indici.QHnd, 5044.32, 0.01);
    EXPECT_NEAR(indici.QWnd, 1431.05, 0.01);
    EXPECT_NEAR(indici.EPglNren, 103.62, 0.005);
    EXPECT_EQ(CalcolaClasseEnergetica2015(indici.EPglNren, indici.EPglNrenRiferimento), QStringLiteral("D"));
}

TEST_F(ClimaDigitatoTest, TheRecomputedMeanGivesThePartialMonthsFromTheTypedWholeMonths)
{
    CasaDiEsempio();
    DigitaClima();
    db::Table &d = Dati();
    const auto t = [&d](const char *campo) { return d.field(QLatin1String(campo)).asDouble(); };
    const double marzo = t("GLASER_TEMPEXT_MAR"), aprile = t("GLASER_TEMPEXT_APR");
    ASSERT_DOUBLE_EQ(aprile, 13.9);
    const double aprileParziale = MediaAprileRiscaldatoZonaD(marzo, aprile);  // 13.18 °C
    const std::array<double, 12> interi = [&] {
        std::array<double, 12> v{};
        for (size_t m = 0; m < 12; ++m)
            v[m] = d.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[m])).asDouble();
        return v;
    }();

    auto *spunta = f->TabSheetDATICLIMATICI->findChild<ui::DbCheckBox *>();
    for (ui::DbCheckBox *c : f->TabSheetDATICLIMATICI->findChildren<ui::DbCheckBox *>())
        if (c->link().fieldName() == QLatin1String("T_MEZZIMESI_CALCOLATE"))
            spunta = c;
    ASSERT_NE(spunta, nullptr);
    ASSERT_FALSE(spunta->isChecked());
    spunta->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(d.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool());
    EXPECT_NEAR(t("GLASER_TEMPEXT_APR"), aprileParziale, 0.005);
    // November is heated whole in zone D: every other month keeps its mean, and the whole-month
    // row and the season's ends keep April's
    for (size_t m = 0; m < 12; ++m) {
        const QString mese = QLatin1String(MesiAbbreviati[m]);
        EXPECT_DOUBLE_EQ(d.field(QStringLiteral("TEMPERATUREMESIINTERI_") + mese).asDouble(), interi[m]) << mese.toStdString();
        if (mese != QLatin1String("APR"))
            EXPECT_DOUBLE_EQ(d.field(QStringLiteral("GLASER_TEMPEXT_") + mese).asDouble(), interi[m]) << mese.toStdString();
    }
    EXPECT_DOUBLE_EQ(t("GLASER_TEMPEXT_MM2"), 13.9);
    const auto didascalie = f->TabSheetDATICLIMATICI->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(didascalie.begin(), didascalie.end(), [](QLabel *l) { return l->text() == QLatin1String("APR*"); }));

    // the whole-month mean of April typed anew on the page: its partial mean follows
    Digita(QStringLiteral("TEMPERATUREMESIINTERI_APR"), 14.5);
    EXPECT_NEAR(t("GLASER_TEMPEXT_APR"), MediaAprileRiscaldatoZonaD(marzo, 14.5), 0.005);
    EXPECT_DOUBLE_EQ(t("GLASER_TEMPEXT_MM2"), 14.5);
    Digita(QStringLiteral("TEMPERATUREMESIINTERI_APR"), aprile);

    messaggi.clear();
    ASSERT_TRUE(f->cxBtnVerificaClick()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    EXPECT_NEAR(t("GLASER_TEMPEXT_APR"), aprileParziale, 0.005);  // the calculation leaves them as they were

    // cleared again: April takes back its whole-month mean, and the sample's figures come back
    spunta->click();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(t("GLASER_TEMPEXT_APR"), aprile);
    ASSERT_TRUE(f->cxBtnVerificaClick());
    EXPECT_NEAR(LeggiIndiciCalcolo(f->pratica).QHnd, 5044.32, 0.01);
}

} // namespace
