// What the calculation reads of a room, a zone and its plant, on the pages of the sample house as a
// certifier finds and types it: a room's area over the ground, the zone's construction that gives
// its heat capacity by the standard's table, the circuit pumps, the design power of the terminals
// typed or left to the calculation, and the zone's plants under their current names.

#include "../../shell_fixture.h"
#include "../../controlli_digitati.h"

#include "archives/envelope/ui/scambio_terreno_form.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "platform/db/database.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "support/dialogo_modale.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

class CampiCalcoloTest : public EsempioConComuniTest {
protected:
    // A field of the project's row of that table, kind and description, as stored now.
    QVariant Riga(const char *tabella, const QString &dove, const QVariantList &valori, const char *campo)
    {
        db::Table t(db::Database::openFolder(finestra->pratica.cArchivioPath), QLatin1String(tabella));
        t.open();
        EXPECT_TRUE(t.locate(dove, valori)) << tabella;
        return t.field(QLatin1String(campo)).value();
    }
    double Vano(const QString &nome, const char *campo)
    {
        return Riga("EDIFICIO", QStringLiteral("TIPO;DESCRIZIONEBREVE"), {2, nome}, campo).toDouble();
    }
    double Zona(const char *campo) { return Riga("EDIFICIO", QStringLiteral("TIPO"), {1}, campo).toDouble(); }
    void Calcola()
    {
        messaggi.clear();
        ASSERT_TRUE(finestra->cxBtnVerificaClick()) << messaggi.texts().join(u'|').toStdString();
    }
    QStringList Bloccanti() { return ErroriBloccantiCalcolo(finestra->pratica.DBISAMTableERRORI); }
    // The building's yearly total of a row of the monthly results (kWh); a row of nothing is not written.
    double Risultato(const char *riga)
    {
        db::Table &h = finestra->pratica.DBISAMTableVERIFICHEMENSILI;
        return h.locate(QStringLiteral("IDUNICOEDIFICIO;TIPOCALCOLO"), {-1, QLatin1String(riga)})
                   ? h.field(QStringLiteral("TOTALE")).asDouble()
                   : 0.0;
    }
    // The zone page, on the tab of that name.
    QWidget *SchedaZona(const char *scheda)
    {
        ScegliVoce(QStringLiteral("Abitazione"));
        QWidget *w = finestra->PageControlZONA->findChild<QWidget *>(QLatin1String(scheda));
        EXPECT_NE(w, nullptr) << scheda;
        finestra->PageControlZONA->setCurrentWidget(w);
        QCoreApplication::processEvents();
        return w;
    }
};

// A room with its floor over the crawl space loses through the area of it that the room page shows:
// the new-room dialog gives it the room's whole floor, the page changes it, and left empty it is a
// blocking error naming it, until the ground button gives the floor back.
TEST_F(CampiCalcoloTest, ARoomOverTheCrawlSpaceLosesThroughTheAreaItsPageShows)
{
    Calcola();
    // every floor over the crawl space loses alike per m²: the bathroom's gives the measure
    const double perMetro = Vano(QStringLiteral("Bagno"), "DISPERSIONETERRENO") / Vano(QStringLiteral("Bagno"), "SUPERFICIEVERSOTERRENO");
    ASSERT_GT(perMetro, 0);

    ScegliVoce(QStringLiteral("Abitazione"));
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) { v.ButtonOK->click(); });
    QuandoAppare<TNuovoVanoForm>([](TNuovoVanoForm &v) {
        DigitaETab(v.cxDBTextEditDESCRIZIONE, QStringLiteral("Ripostiglio"));
        DigitaETab(v.cxDBButtonEditSUPERFICIE, QStringLiteral("4"));
        DigitaETab(v.cxDBTextEditALTEZZA, QStringLiteral("2,7"));
        ScegliTesto(v.cxDBComboTIPOSOLAIOINF, QStringLiteral("Solaio su terreno"));
        QuandoAppare<TScambioTerrenoForm>([](TScambioTerrenoForm &t) {
            t.DBISAMTableTERRENO.first();  // the sample's crawl space
            t.cxDBTreeListSTRUTTURA->focusKey(t.DBISAMTableTERRENO.field(QStringLiteral("IDUNICO")).asInteger());
            t.ButtonOK->click();
        });
        v.SolaioButtonClick(false);
        v.ButtonOK->click();
    });
    finestra->Trafficator(5);
    ASSERT_EQ(finestra->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
    ui::DbLineEdit *area = ControlloDelCampo<ui::DbLineEdit>(finestra->TabSheetVANO, "SUPERFICIEVERSOTERRENO");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->text(), QStringLiteral("4,00"));
    EXPECT_DOUBLE_EQ(Vano(QStringLiteral("Ripostiglio"), "SUPERFICIEVERSOTERRENO"), 4.0);
    Calcola();
    EXPECT_NEAR(Vano(QStringLiteral("Ripostiglio"), "DISPERSIONETERRENO"), 4 * perMetro, 0.01);

    // half of it over the crawl space, typed on the room page
    ScegliVoce(QStringLiteral("Ripostiglio"));
    DigitaETab(area, QStringLiteral("2"));
    Calcola();
    EXPECT_NEAR(Vano(QStringLiteral("Ripostiglio"), "DISPERSIONETERRENO"), 2 * perMetro, 0.01);

    // cleared: never read as no floor at all
    ScegliVoce(QStringLiteral("Ripostiglio"));
    DigitaETab(area, QString());
    Calcola();
    EXPECT_EQ(Bloccanti()
                  .filter(QStringLiteral("[13] vano \"Ripostiglio\", \"Superficie verso terreno\" (pagina del vano): valore mancante"))
                  .size(),
              1)
        << Bloccanti().join(u'\n').toStdString();

    // the room's ground exchange chosen again on its page: the whole floor again
    QuandoAppare<TScambioTerrenoForm>([](TScambioTerrenoForm &t) { t.ButtonOK->click(); });
    finestra->cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick();
    EXPECT_DOUBLE_EQ(Vano(QStringLiteral("Ripostiglio"), "SUPERFICIEVERSOTERRENO"), 4.0);
    Calcola();
    EXPECT_TRUE(Bloccanti().isEmpty()) << Bloccanti().join(u'\n').toStdString();
}

// The zone's construction, chosen on its parameters tab, gives its heat capacity by the table of
// UNI/TS 11300-1 for the standard method: plaster, floors, two storeys, medium walls insulated
// outside give 125 kJ/m²K, the same insulated inside 95.
TEST_F(CampiCalcoloTest, TheZonesConstructionChosenOnItsPageGivesItsStandardHeatCapacity)
{
    ASSERT_EQ(finestra->pratica.DBISAMTableDATI.field(QStringLiteral("TIPOVALUTAZIONECM")).asInteger(), 2);
    finestra->MostraPagina(finestra->TabSheetPARAMETRI);
    ScegliValore(ControlloDelCampo<ui::DbComboBox>(finestra->TabSheetPARAMETRI, "NUMEROPIANI"), QStringLiteral("2"));
    QWidget *parametri = SchedaZona("TabSheetZONAPARAMETRI");
    ASSERT_NE(parametri, nullptr);
    // the sample's construction shows as it is stored
    const struct {
        const char *campo, *sample;
    } liste[] = {{"INTONACI", "Malta"}, {"PAVIMENTI", "Piastrelle"}, {"ISOLAMENTO", "Assente/Esterno"}, {"PARETIESTERNE", "Medie"}};
    for (const auto &l : liste)
        EXPECT_EQ(ControlloDelCampo<ui::DbComboBox>(parametri, l.campo)->currentText(), QLatin1String(l.sample)) << l.campo;
    auto *ricalcola = parametri->findChild<QPushButton *>(QStringLiteral("btnRicalcolaCapacitaTermica"));
    ASSERT_NE(ricalcola, nullptr);

    std::vector<double> capacita;
    for (const char *isolamento : {"Assente/Esterno", "Interno"}) {
        for (const auto &[campo, testo] : {std::pair{"INTONACI", "Gesso"}, std::pair{"PAVIMENTI", "Legno"},
                                           std::pair{"PARETIESTERNE", "Medie"}, std::pair{"ISOLAMENTO", isolamento}})
            ScegliTesto(ControlloDelCampo<ui::DbComboBox>(parametri, campo), QLatin1String(testo));
        ricalcola->click();
        capacita.push_back(Zona("CAPACITATERMICAZONA"));
    }
    ASSERT_GT(capacita[1], 0);
    EXPECT_NEAR(capacita[0] / capacita[1], 125.0 / 95.0, 1e-6);
}

// The electricity of the zone's circuit pumps, typed on its heating tab, is the heating's
// auxiliary energy: it grows with the pumps' power as the power does.
TEST_F(CampiCalcoloTest, TheZonesPumpPowerTypedOnItsPageGivesTheHeatingAuxiliaries)
{
    QWidget *riscaldamento = SchedaZona("TabSheetZONARISCALDAMENTO");
    ui::DbLineEdit *pompe = ControlloDelCampo<ui::DbLineEdit>(riscaldamento, "ENERGIAPOMPE");
    ASSERT_NE(pompe, nullptr);
    EXPECT_TRUE(pompe->isEnabled());
    EXPECT_EQ(ControlloDelCampo<ui::DbComboBox>(riscaldamento, "VELOCITAPOMPA")->currentText(), QStringLiteral("a velocità Costante"));
    std::vector<double> ausiliari;
    for (const char *potenza : {"0", "40", "80"}) {
        SchedaZona("TabSheetZONARISCALDAMENTO");
        DigitaETab(pompe, QLatin1String(potenza));
        Calcola();
        ausiliari.push_back(Risultato("QH,aux,el"));
    }
    EXPECT_GT(ausiliari[1], ausiliari[0]);
    EXPECT_NEAR(ausiliari[2] - ausiliari[1], ausiliari[1] - ausiliari[0], 0.01);
}

// The design power of the terminals typed on the heating tab stays what was typed; left to the
// calculation (the box ticked) it is written from the zone's losses, and the tab does not take a
// value the next calculation would overwrite.
TEST_F(CampiCalcoloTest, ATypedDesignPowerStaysUnlessTheZoneLeavesItToTheCalculation)
{
    QWidget *riscaldamento = SchedaZona("TabSheetZONARISCALDAMENTO");
    auto *calcolata = ControlloDelCampo<ui::DbCheckBox>(riscaldamento, "CALCOLOTERMINALI");
    ui::DbLineEdit *potenza = ControlloDelCampo<ui::DbLineEdit>(riscaldamento, "POTENZATERMICA_PRG");
    ASSERT_NE(calcolata, nullptr);
    ASSERT_NE(potenza, nullptr);
    const auto legame = [this] {
        return Riga("IMPIANTIPERZONA", QStringLiteral("RSC"), {true}, "POTENZATERMICA_PRG").toDouble();
    };
    EXPECT_FALSE(calcolata->isChecked());
    EXPECT_TRUE(potenza->isEnabled());

    Spunta(calcolata, true);
    QV_WAIT_TRUE(!potenza->isEnabled());
    Calcola();
    EXPECT_GT(legame(), Zona("DISPERSIONETOTALE") / 1000) << "the terminals cover the zone's design losses";
    EXPECT_NE(legame(), 6.0);

    SchedaZona("TabSheetZONARISCALDAMENTO");
    Spunta(calcolata, false);
    QV_WAIT_TRUE(potenza->isEnabled());
    DigitaETab(potenza, QStringLiteral("6"));
    Calcola();
    EXPECT_DOUBLE_EQ(legame(), 6.0);
}

// The zone's list of plants names a plant as it is called now.
TEST_F(CampiCalcoloTest, TheZonesPlantsAreListedUnderTheirCurrentNames)
{
    ScegliVoce(QStringLiteral("Impianto di riscaldamento e ACS"));
    DigitaETab(ControlloDelCampo<ui::DbLineEdit>(finestra->TabSheetIMPIANTO, "DESCRIZIONEBREVE"), QStringLiteral("Impianto autonomo"));
    SchedaZona("TabSheetZONARISCALDAMENTO");
    ui::DbGrid *impianti = nullptr;
    for (ui::DbGrid *g : finestra->TabSheetZONA->findChildren<ui::DbGrid *>())
        if (g->gridModel()->columnOfField(QStringLiteral("LOOKDESCRIZIONE")) >= 0)
            impianti = g;
    ASSERT_NE(impianti, nullptr);
    const int colonna = impianti->gridModel()->columnOfField(QStringLiteral("LOOKDESCRIZIONE"));
    EXPECT_EQ(impianti->model()->index(0, colonna).data().toString(), QStringLiteral("Impianto autonomo"));
}

} // namespace
