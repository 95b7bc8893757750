// A climate station entered once in "Dati climatici delle località" (system tables) through the
// window's commands, as a certifier copies it from the standard's tables: two new projects of
// municipalities it serves then calculate without their climate typed, with the temperatures
// of the station brought to each site's altitude, and with the figures the same climate typed on
// the project's climate page gives.

#include "casa_esempio_nuova.h"
#include "../controlli_digitati.h"

#include "calc/engine/results/indici_calcolo.h"
#include "common/ui/dati_climatici_form.h"
#include "common/ui/stazioni_climatiche_panel.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "shell/project_window/errori_calcolo_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The station's values (the user's, here made up for the test): Perugia at 493 m.
constexpr int kAltitudineStazione = 493;
constexpr double kGradiente = 1.0 / 147;  // Italia centrale e meridionale
const double kTemperatureStazione[12] = {4.9, 5.9, 9.0, 12.3, 16.6, 20.8, 23.9, 23.5, 19.9, 14.4, 9.4, 5.9};
// As a sheet gives them: a caption, then the twelve months, tab separated, comma decimals.
const char kIncolla[] =
    "Temperatura\t4,9\t5,9\t9,0\t12,3\t16,6\t20,8\t23,9\t23,5\t19,9\t14,4\t9,4\t5,9\n"
    "Pressione\t700\t720\t800\t950\t1200\t1500\t1650\t1700\t1500\t1200\t950\t780\n"
    "Diretta\t3,0\t4,5\t6,5\t8,5\t10,5\t12,0\t13,5\t11,5\t8,5\t5,5\t3,2\t2,5\n"
    "Diffusa\t2,5\t3,5\t4,8\t6,0\t7,0\t7,5\t7,0\t6,3\t5,0\t3,8\t2,7\t2,2\n";
constexpr double kTemperaturaProgettoProvincia = -2.0;  // at the province's altitude, 493 m

struct Comune {
    const char *nome;
    int altitudine;  // of the archive's row
};
const Comune kComuni[] = {{"PERUGIA", 493}, {"ASSISI", 424}};

class StazioneArchivioTest : public ShellTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        ArchiviConComuni();
        Avvia();
    }

    static ui::DbLineEdit *Casella(QWidget *w, const QString &campo)
    {
        return w->findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEdit") + campo);
    }

    // The station, and the province's design temperature, entered through the window.
    void InserisciStazione()
    {
        TTabellaDatiClimaticiForm w;
        w.show();
        TStazioniClimatichePanel *s = w.PanelStazioni;
        // the shipped archive has no station: the window opens on them, saying where the values come from
        ASSERT_EQ(w.PageControl->currentWidget(), s);
        EXPECT_TRUE(s->LabelPROVENIENZA->text().contains(QStringLiteral("UNI 10349")));
        EXPECT_TRUE(s->LabelPROVENIENZA->text().contains(QStringLiteral("dell'utente")));

        EXPECT_FALSE(Casella(s, QStringLiteral("ALTITUDINE"))->isEnabled());  // no station to type into yet
        messaggi.answerText(QStringLiteral("Perugia"));
        s->NuovaStazione();
        EXPECT_TRUE(Casella(s, QStringLiteral("ALTITUDINE"))->isEnabled());
        ASSERT_FALSE(s->Vuoto());
        EXPECT_EQ(s->DBISAMTableDATISTAZIONI.field(QStringLiteral("STAZIONE")).asString(), QStringLiteral("PERUGIA"));
        const std::pair<const char *, const char *> campi[] = {
            {"SIGLA", "PG"},          {"LATITUDINEGRADI", "43"},  {"LATITUDINEPRIMI", "6"},
            {"LATITUDINESECONDI", "0"}, {"LONGITUDINEGRADI", "12"}, {"LONGITUDINEPRIMI", "23"},
            {"LONGITUDINESECONDI", "0"}, {"ALTITUDINE", "493"},    {"VELOCITAVENTO", "2,50"},
        };
        for (const auto &[campo, testo] : campi)
            DigitaCampo(Casella(s, QLatin1String(campo)), QLatin1String(testo));
        ScegliTesto(s->findChild<ui::DbComboBox *>(QStringLiteral("cxDBComboBoxZONAVENTO")), QStringLiteral("Zona 1"));
        ScegliTesto(s->findChild<ui::DbComboBox *>(QStringLiteral("cxDBComboBoxGRADIENTEVERTICALE")),
                    QStringLiteral("Italia centrale e meridionale (1/147)"));

        // a paste of the wrong shape writes nothing
        messaggi.clear();
        s->IncollaValoriMensili(QStringLiteral("4,9\t5,9\t9,0"));
        EXPECT_TRUE(messaggi.texts().join(QLatin1Char('|')).contains(QStringLiteral("3 valori invece di 12")));
        s->IncollaValoriMensili(QStringLiteral("4,9\t5,9\t9,0\t12,3\t16,6\t20,8\t23,9\t23,5\t19,9\t14,4\t9,4\tdic"));
        EXPECT_TRUE(messaggi.texts().join(QLatin1Char('|')).contains(QStringLiteral("\"dic\" non è un numero")));
        EXPECT_TRUE(s->DBISAMTableDATISTAZIONI.field(QStringLiteral("TEMPERATURAGEN")).isNull());
        messaggi.clear();
        s->IncollaValoriMensili(QString::fromUtf8(kIncolla));
        EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
        // one value typed over the pasted ones, as a correction
        DigitaCampo(Casella(s, QStringLiteral("IRRADIAMENTOORIZDIRLUG")), QStringLiteral("13,50"));

        // the design temperature comes from the province
        w.PageControl->setCurrentIndex(0);
        w.cxLookupComboBox1->setCurrentText(QStringLiteral("PERUGIA"));
        ASSERT_EQ(w.DBISAMTableDATIPROVINCE.field(QStringLiteral("SIGLA")).asString(), QStringLiteral("PG"));
        QWidget *province = w.cxLookupComboBox1->parentWidget();
        DigitaCampo(Casella(province, QStringLiteral("TEMPERATURA")), QStringLiteral("-2,00"));
        DigitaCampo(Casella(province, QStringLiteral("ALTITUDINE")), QStringLiteral("493"));
        w.ButtonCHIUDI->click();

        // what the archive holds now
        db::Table t(db::Database::openFolder(os::sharedArchivesFolder()), QStringLiteral("DATISTAZIONI"));
        t.open();
        ASSERT_EQ(t.recordCount(), 1);
        EXPECT_EQ(t.field(QStringLiteral("ZONAVENTO")).asInteger(), 1);
        EXPECT_NEAR(t.field(QStringLiteral("GRADIENTEVERTICALE")).asDouble(), kGradiente, 1e-12);
        for (int m = 0; m < 12; ++m)
            EXPECT_NEAR(t.field(QStringLiteral("TEMPERATURA") + QLatin1String(MesiAbbreviati[size_t(m)])).asDouble(),
                        kTemperatureStazione[m], 1e-9);
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("PRESSIONEMAR")).asDouble(), 800);
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("IRRADIAMENTOORIZDIFDIC")).asDouble(), 2.2);
    }

    void EliminaStazione()
    {
        TTabellaDatiClimaticiForm w;
        w.show();
        messaggi.answer(Button::Ok);
        w.PanelStazioni->EliminaStazione();
        EXPECT_TRUE(w.PanelStazioni->Vuoto());
        w.ButtonCHIUDI->click();
    }

    // A new project ("Nuovo") holding the sample's house in the municipality, calculated.
    TPraticaForm *NuovoProgetto(const char *comune)
    {
        principale->btnNuovoClick();
        TPraticaForm *f = principale->FinestraAttiva();
        EXPECT_NE(f, nullptr);
        if (f)
            CasaDiEsempioNuova(*f, messaggi, QLatin1String(comune));
        return f;
    }
    bool Calcola(TPraticaForm &f)
    {
        messaggi.clear();
        const bool fatto = f.cxBtnVerificaClick();
        EXPECT_TRUE(fatto) << messaggi.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(EsistonoErroriBloccanti(f));
        return fatto;
    }
};

TEST_F(StazioneArchivioTest, AStationEnteredOnceServesNewProjectsAsTheSameClimateTypedInThemDoes)
{
    // the command is in "Tabelle di sistema"
    ASSERT_NE(principale->Voce(QStringLiteral("btnTabellaDatiClimatici")), nullptr);
    EXPECT_TRUE(principale->Voce(QStringLiteral("btnTabellaDatiClimatici"))->isVisible());
    InserisciStazione();

    std::vector<std::pair<IndiciCalcolo, ClimaDaDigitare>> conStazione;
    for (const Comune &c : kComuni) {
        TPraticaForm *f = NuovoProgetto(c.nome);
        ASSERT_NE(f, nullptr);
        db::Table &d = f->pratica.DBISAMTableDATI;
        ASSERT_EQ(d.field(QStringLiteral("COMUNE")).asString(), QLatin1String(c.nome));
        ASSERT_TRUE(Calcola(*f)) << c.nome;
        // nothing typed: the station's temperatures at the site's altitude, the province's design
        // temperature at it, the station's wind (the archive gives the municipality no wind zone)
        const double dH = c.altitudine - kAltitudineStazione;
        for (int m = 0; m < 12; ++m)
            EXPECT_NEAR(d.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(MesiAbbreviati[size_t(m)])).asDouble(),
                        kTemperatureStazione[m] - dH * kGradiente, 0.005) << c.nome << ' ' << m;
        EXPECT_NEAR(d.field(QStringLiteral("TEMPERATURA")).asDouble(), kTemperaturaProgettoProvincia - dH * kGradiente,
                    0.005);
        EXPECT_NEAR(d.field(QStringLiteral("VELOCITAVENTO")).asDouble(), 2.5, 1e-9);
        EXPECT_GT(d.field(QStringLiteral("IRRADIAMENTOSGEN")).asDouble(), d.field(QStringLiteral("IRRADIAMENTONGEN")).asDouble());
        EXPECT_TRUE(f->TitoloPanelVelDATICLIMATICI->text().contains(QStringLiteral("PERUGIA (PG)")));
        EXPECT_FALSE(f->findChild<QLabel *>(QStringLiteral("LabelCLIMAMANCANTE"))->isVisible());
        const IndiciCalcolo indici = LeggiIndiciCalcolo(f->pratica);
        EXPECT_GT(indici.EPglNren, 0.0);
        // with the vapour pressures, which the standard gives and the certifier types as they are
        ClimaDaDigitare clima = ClimaDelProgetto(d);
        for (const char *m : MesiAbbreviati)
            clima.emplace_back(QStringLiteral("PRESSIONE") + QLatin1String(m),
                               d.field(QStringLiteral("PRESSIONE") + QLatin1String(m)).asDouble());
        conStazione.emplace_back(indici, clima);
        Chiudi(f);
    }
    // the two sites differ by 69 m: the lower one needs less heating
    EXPECT_LT(conStazione[1].first.QHnd, conStazione[0].first.QHnd);

    // the same climate typed in projects that no station serves
    EliminaStazione();
    for (size_t i = 0; i < std::size(kComuni); ++i) {
        TPraticaForm *f = NuovoProgetto(kComuni[i].nome);
        ASSERT_NE(f, nullptr);
        f->MostraPagina(f->TabSheetDATICLIMATICI);
        f->Consentimodificadeivalori1Click();
        for (ui::DbCheckBox *c : f->TabSheetDATICLIMATICI->findChildren<ui::DbCheckBox *>())
            if (c->link().fieldName() == QLatin1String("PRESSIONEIMPUTATA") && !c->isChecked())
                c->click();
        ASSERT_TRUE(f->pratica.DBISAMTableDATI.field(QStringLiteral("PRESSIONEIMPUTATA")).asBool());
        for (const auto &[campo, valore] : conStazione[i].second)
            DigitaClima(*f, campo, valore);
        ASSERT_TRUE(Calcola(*f)) << kComuni[i].nome;
        const IndiciCalcolo typed = LeggiIndiciCalcolo(f->pratica), &stazione = conStazione[i].first;
        // the figures as the certificate gives them; the yearly needs to a few hundredths of a kWh in
        // 6,000: with a station the irradiation of the surfaces comes from its beam and diffuse
        // values unrounded, typed it is the page's, to two decimals
        EXPECT_NEAR(typed.QHnd, stazione.QHnd, 0.05) << kComuni[i].nome;
        EXPECT_NEAR(typed.QWnd, stazione.QWnd, 0.05) << kComuni[i].nome;
        EXPECT_NEAR(typed.EPHnren, stazione.EPHnren, 0.005) << kComuni[i].nome;
        EXPECT_NEAR(typed.EPglNren, stazione.EPglNren, 0.005) << kComuni[i].nome;
        Chiudi(f);
    }
}

} // namespace
