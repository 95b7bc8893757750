// The sample house built again on a new document of the window, its climate typed on the climate
// page as a certifier types it when no climate station serves the site (the monthly rows, the
// design temperature and the wind, never the whole-month means): the page names what is missing
// until everything is typed, and the calculation then gives the sample's own figures. With
// "Media ricalcolata ..." ticked the partial month of the season is worked out from the typed
// whole-month means.

#include "../shell_fixture.h"
#include "aprile_zona_d.h"

#include "calc/engine/results/indici_calcolo.h"
#include "calc/routines/climate/dati_climatici_comune.h"
#include "calc/routines/results/classi_energetiche.h"
#include "common/months.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_line_edit.h"
#include "project/items/eliminazioni.h"
#include "project/tools/esempio/esempio.h"
#include "shell/project_window/errori_calcolo_form.h"

#include <QLabel>

namespace {

// The window's change handlers of the tables the sample's pieces write, detached while they
// write as the sample's tool does (several fields in one post), attached again after.
class GestoriFinestraSospesi {
public:
    explicit GestoriFinestraSospesi(std::initializer_list<db::Table *> tabelle)
    {
        for (db::Table *t : tabelle)
            for (const db::FieldDef &d : t->fieldDefs())
                if (db::Table::FieldEvent g = t->onChange(d.name)) {
                    salvati_.push_back({t, d.name, g});
                    t->clearOnChange(d.name);
                }
    }
    ~GestoriFinestraSospesi()
    {
        for (const Salvato &s : salvati_)
            s.tabella->setOnChange(s.campo, s.gestore);
    }

private:
    struct Salvato {
        db::Table *tabella;
        QString campo;
        db::Table::FieldEvent gestore;
    };
    std::vector<Salvato> salvati_;
};

class ClimaDigitatoTest : public NuovoDocumentoTest {
protected:

    db::Table &Dati() { return f->pratica.DBISAMTableDATI; }

    // The cell of the climate page bound to the field.
    ui::DbLineEdit *Cella(const QString &campo)
    {
        for (ui::DbLineEdit *e : f->TabSheetDATICLIMATICI->findChildren<ui::DbLineEdit *>())
            if (e->link().fieldName().compare(campo, Qt::CaseInsensitive) == 0)
                return e;
        return nullptr;
    }
    void Digita(const QString &campo, double valore)
    {
        ui::DbLineEdit *cella = Cella(campo);
        ASSERT_NE(cella, nullptr) << campo.toStdString();
        DigitaCampo(cella, QString::number(valore, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        emit cella->editingFinished();
        QCoreApplication::processEvents();
    }
    QString Avviso() { return f->findChild<QLabel *>(QStringLiteral("LabelCLIMAMANCANTE"))->text(); }

    // The sample's house on the new document: its site, components and building from the sample's
    // pieces, in place of the first zone and generator the new document got. The monthly climate
    // the pieces write is what the certifier will type: it is kept here and emptied in DATI, with
    // the design temperature, the wind and every value that follows from them.
    void CasaDiEsempio()
    {
        Pratica &p = f->pratica;
        db::Table &albero = p.DBISAMTableEDIFICIO;
        messaggi.answer(Button::Ok);  // "Eliminare la zona selezionata?"
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
        ASSERT_TRUE(EliminaZonaOVano(p));
        p.DBISAMTableGENERATORE.first();
        ASSERT_TRUE(EliminaGeneratore(p, p.DBISAMTableGENERATORE.field(QStringLiteral("IDUNICO")).asInteger(), true));
        {
            // the pieces write the site as the archive gives it, the window derives it after
            const GestoriFinestraSospesi sospesi{&p.DBISAMTableDATI, &p.DBISAMTableEDIFICIO, &p.DBISAMTableGENERATORE,
                                                 &p.DBISAMTableELEMENTI, &p.DBISAMTableIMPIANTIPERZONA};
            esempio::datiGenerali(p);
            esempio::componenti(p);
            esempio::edificio(p);
        }
        db::Table &d = Dati();
        for (const RigaClimaMensile &r : kRigheClimaMensili)
            if (QLatin1String(r.prefisso) != QLatin1String("PRESSIONE"))  // follows from the humidity
                for (const char *m : MesiAbbreviati)
                    digitati.emplace_back(QLatin1String(r.prefisso) + QLatin1String(m),
                                          d.field(QLatin1String(r.prefisso) + QLatin1String(m)).asDouble());
        for (const char *c : {"TEMPERATURA", "VELOCITAVENTO"})
            digitati.emplace_back(QLatin1String(c), d.field(QLatin1String(c)).asDouble());
        d.edit();
        for (const RigaClimaMensile &r : kRigheClimaMensili)
            for (const char *m : MesiAbbreviati)
                d.field(QLatin1String(r.prefisso) + QLatin1String(m)).clear();
        for (const char *m : MesiAbbreviati)
            d.field(QStringLiteral("TEMPERATUREMESIINTERI_") + QLatin1String(m)).clear();
        for (const char *c : {"TEMPERATURA", "VELOCITAVENTO", "GLASER_TEMPEXT_MM1", "GLASER_TEMPEXT_MM2",
                              "IRRADIAMENTOORIZMM1", "IRRADIAMENTOORIZMM2"})
            d.field(QLatin1String(c)).clear();
        d.post();
        // the municipality chosen in the window: no station serves it
        d.edit();
        d.field(QStringLiteral("COMUNE")).setString(QStringLiteral("FIRENZE"));
        if (d.editing())
            d.post();
        f->cxDBLookupComboBoxCOMUNEExit();
    }

    // The values kept, typed into the page's cells one by one.
    void DigitaClima()
    {
        f->MostraPagina(f->TabSheetDATICLIMATICI);
        f->Consentimodificadeivalori1Click();
        for (const auto &[campo, valore] : digitati)
            Digita(campo, valore);
    }

    std::vector<std::pair<QString, double>> digitati;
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
