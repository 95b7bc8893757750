// "Calcola temperature e coefficienti della zona" on an unheated space of the sample house: the
// coefficients and temperatures of a worked case, the share of the sky radiation passed on
// (checked against the radiative balance written out here), the tilt and emissivity of each
// kind, and what a cancelled editor leaves.

#include "../shell_fixture.h"

#include "archives/envelope/ui/definizione_zona_non_rsc_form.h"
#include "platform/db/query.h"
#include "project/items/nuove_voci.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/zona_non_riscaldata_form.h"
#include "support/righe_prova.h"

#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace {

// Checks the heat balance of an unheated space by running CalcolaZonaNonRiscaldata on one added to
// the sample project and comparing the figures left on its EDIFICIO row with values worked out by
// hand. SetUp appends the space, zeroes its other gains and losses, fixes the climate data and
// stores one item for each kind of element. A test then adds elements with Elemento, runs Calcola
// and reads the outcome with Zona. The zone's event handlers stay detached while the rows are
// prepared, and TearDown attaches them again.
class ZonaNonRiscaldataTest : public EsempioConComuniTest {
protected:
    void SetUp() override
    {
        EsempioConComuniTest::SetUp();
        Pratica &p = finestra->pratica;
        AppendiZonaProgetto(p, QStringLiteral("Sottotetto"), true);
        db::Table &e = p.DBISAMTableEDIFICIO;
        // The key is read from the row under the cursor, so a failed search must stop here;
        // otherwise the tests would work on some other zone.
        ASSERT_TRUE(e.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Sottotetto")));
        zona = e.field(QStringLiteral("IDUNICO")).asInteger();
        // Has to precede the first edit below; TearDown is the counterpart that attaches the
        // handlers again.
        AgganciaEventiZona(*finestra, false);  // the fixture's writes recalculate nothing
        e.edit();
        // With these at zero only the elements added by a test enter the balance, so the expected
        // temperature is the mean of the neighbouring temperatures weighted by area times U.
        for (const char *c : {"VENTILAZIONENATURALE", "VOLUMENETTO", "DISPERSIONETERRENO", "APPORTIINTERNI", "APPORTISOLARI"})
            e.field(QLatin1String(c)).setDouble(0);
        e.post();
        db::Table &d = p.DBISAMTableDATI;
        d.edit();
        // FlussoCielo repeats the 5 °C and 700 Pa as literals, and the expected values divide by
        // 25 for walls and slabs and by 20 for windows, so a change here must be made there too.
        d.field(QStringLiteral("GLASER_TEMPEXT_GEN")).setDouble(5);
        d.field(QStringLiteral("TEMPERATUREMESIINTERI_GEN")).setDouble(5);
        d.field(QStringLiteral("PRESSIONEGEN")).setDouble(700);
        d.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).setDouble(25);
        d.field(QStringLiteral("ADDUTTANZAEXTINFISSI")).setDouble(20);
        d.field(QStringLiteral("CALCOLIREALTIME")).setBool(false);
        d.post();
        progetto = db::Database::openFolder(p.cArchivioPath);
        // The codes that Elemento refers to, one for each kind. STR.999 must stay out of this
        // list, since a test below relies on an element whose code has no item.
        for (const auto &[tabella, codice] : {std::pair{"STRUTTUREVNON_RISC", "STR.901"}, std::pair{"STRUTTUREHNON_RISC", "SOL.901"},
                                              std::pair{"INFISSINON_RISC", "INF.901"}})
            AggiungiRigaProva(progetto, QLatin1String(tabella), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", codice}});
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early, so the window may not exist.
        if (finestra)
            AgganciaEventiZona(*finestra, true);
        EsempioConComuniTest::TearDown();
    }
    // Adds one element row to the zone. The height is fixed at 1, so area times u is the
    // conductance: area 10 with u 2 gives 20 W/K. temperatura is the temperature beyond a
    // partition and matters only when interno is true; outside elements face the 5 °C of the
    // project data. A shading factor of 1 leaves the sky radiation unreduced.
    void Elemento(int tipo, const char *codice, double area, double u, bool interno, double temperatura = 0,
                  const char *tipoSolaio = "", double emissivita = 0)
    {
        AggiungiRigaProva(progetto, QStringLiteral("ELEMENTINON_RISC"),
                          {{"IDVANO", zona}, {"ORDINE", ++ordine}, {"TIPO", tipo}, {"CODICESTRUTTURA", codice}, {"DIMENSIONE", area},
                           {"ALTEZZA", 1}, {"TRASMITTANZALINEICA", u}, {"PARETEINTERNA", interno},
                           {"COEFFICIENTEESPOSIZIONE", temperatura}, {"FATTOREOMBREGGIATURA", 1}, {"TIPOSOLAIO", tipoSolaio},
                           {"EMISSIVITARADIAZIONIVETRI", emissivita}});
    }
    // 5.67e-8 ((Te + 273)^4 - (θsky + 273)^4), θsky = 18 - 51.6 exp(-p/1000), January: 5 °C, 700 Pa
    static double FlussoCielo()
    {
        // exp(-0.7) is about 0.4966, which puts the sky at about -7.6 °C.
        const double cielo = 18 - 51.6 * std::exp(-0.7);
        // Both temperatures are in kelvin with the 273 offset; the result is about 57.4 W/m².
        return 5.67e-8 * (std::pow(278.0, 4) - std::pow(cielo + 273, 4));
    }
    // Searches for the zone at each call because the calculation or a test may have moved the
    // cursor. The check is an EXPECT since gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    double Zona(const char *campo)
    {
        db::Table &e = finestra->pratica.DBISAMTableEDIFICIO;
        EXPECT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
        return e.field(QLatin1String(campo)).asDouble();
    }
    void Calcola()
    {
        // The calculation receives only the window, so the zone is chosen by placing the cursor of
        // the EDIFICIO table on it.
        db::Table &e = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
        CalcolaZonaNonRiscaldata(*finestra);
    }
    qint64 zona = 0;
    // Position of the last element added; it keeps growing even after a test deletes the rows, so
    // no position is used twice.
    int ordine = 0;
    db::DatabasePtr progetto;
};

TEST_F(ZonaNonRiscaldataTest, AWallOutsideAndAPartitionGiveTheWorkedTemperatureAndTwoThirdsOfTheSkyLoss)
{
    Elemento(3, "STR.901", 10, 1, false);
    Elemento(3, "STR.901", 10, 2, true, 20);
    Calcola();
    EXPECT_DOUBLE_EQ(Zona("COEFFICIENTEHUE"), 10);
    EXPECT_DOUBLE_EQ(Zona("COEFFICIENTEHUI"), 20);
    EXPECT_NEAR(Zona("GLASER_TEMP_GEN"), 15, 0.005);  // (400 + 10 × 5) / 30
    EXPECT_DOUBLE_EQ(Zona("SOMMATORIA_TRASMITTANZE_AREE_N"), 20);
    // a vertical wall: (1 + cos 90°)/2 · F 1 · ε 0.9 · A 10 · U 1 · Rse 1/25
    const double cielo = FlussoCielo() * 0.5 * 0.9 * 10 * 1 / 25.0;
    // The space passes on the share Hui / (Hue + Hui) = 20 / 30 of the loss: about 10.3 W at the
    // wall become about 6.9 W.
    EXPECT_NEAR(Zona("DISPINFRAROSSA_ZONE_NONRSC_GEN"), cielo * 2 / 3, 0.01);
    // Guards the comparison above: with a loss near zero its tolerance would accept almost any
    // result.
    EXPECT_GT(cielo, 1);
}

TEST_F(ZonaNonRiscaldataTest, EachKindTakesItsTiltSurfaceConductanceAndEmissivity)
{
    // every element alone outside, beside one partition that passes on half of the loss
    struct Caso {
        int tipo;
        const char *codice, *tipoSolaio;
        // attesoPerFlusso is the expected loss for each W/m² of sky flux. The 20° slab gives 0.970
        // × 0.9 × 10 / 25 = 0.349, the flat one 0.36 and the window 0.5 × 0.837 × 10 / 20 = 0.209.
        double emissivita, attesoPerFlusso;
    };
    const double pi = std::numbers::pi;
    const Caso casi[] = {
        {4, "SOL.901", "4", 0, (1 + std::cos(20 * pi / 180)) / 2 * 0.9 * 10 / 25.0},  // inclined: 20°
        {4, "SOL.901", "2", 0, 1.0 * 0.9 * 10 / 25.0},                                 // flat: 0°
        {5, "INF.901", "", 0.837, 0.5 * 0.837 * 10 / 20.0},                              // its own ε, the window he
    };
    for (const Caso &c : casi) {
        // The elements of the previous case have to go, or their losses and conductances would add
        // to this one.
        db::Query q(progetto, QStringLiteral("DELETE FROM ELEMENTINON_RISC WHERE IDVANO = ?"));
        q.bind(1, zona);
        q.exec();
        Elemento(c.tipo, c.codice, 10, 1, false, 0, c.tipoSolaio, c.emissivita);
        // Same conductance as the element outside, 10 W/K each, hence the division by 2 in the
        // check.
        Elemento(3, "STR.901", 10, 1, true, 20);
        Calcola();
        EXPECT_NEAR(Zona("DISPINFRAROSSA_ZONE_NONRSC_GEN"), FlussoCielo() * c.attesoPerFlusso / 2, 0.01) << c.codice << c.tipoSolaio;
    }
}

TEST_F(ZonaNonRiscaldataTest, OnlyOutsideElementsPassNoInfraredLossOn)
{
    db::Table &e = finestra->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
    AgganciaEventiZona(*finestra, false);
    e.edit();
    e.field(QStringLiteral("APPORTIINTERNI")).setDouble(60);
    // A leftover value that the calculation has to overwrite with 0; without it an untouched field
    // could pass for a computed zero.
    e.field(QStringLiteral("DISPINFRAROSSA_ZONE_NONRSC_GEN")).setDouble(7);
    e.post();
    Elemento(3, "STR.901", 10, 1, false);
    Elemento(3, "STR.999", 2, 1, false);  // no item: counted in Hue, no sky radiation
    Calcola();
    EXPECT_DOUBLE_EQ(Zona("COEFFICIENTEHUI"), 0);
    EXPECT_DOUBLE_EQ(Zona("COEFFICIENTEHUE"), 12);
    EXPECT_DOUBLE_EQ(Zona("DISPINFRAROSSA_ZONE_NONRSC_GEN"), 0);
    // The 60 W of gains raise the space above the outside air: 120 / 12 = 10 °C.
    EXPECT_NEAR(Zona("GLASER_TEMP_GEN"), (60 + 12 * 5) / 12.0, 0.005);
}

TEST_F(ZonaNonRiscaldataTest, CancellingTheEditorChangesNothingButTheFloorAreaHandler)
{
    Elemento(3, "STR.901", 10, 1, false);
    Elemento(3, "STR.901", 10, 2, true, 20);
    Calcola();
    const double temperatura = Zona("GLASER_TEMP_GEN");
    db::Table &e = finestra->pratica.DBISAMTableEDIFICIO;
    AgganciaEventiZona(*finestra, false);
    // Shows that the handler is missing beforehand, so finding it after the click proves that
    // opening the editor attached it, even though the editor was cancelled.
    ASSERT_FALSE(e.hasOnChange(QStringLiteral("SUPERFICIEVERSOTERRENO")));
    // a new outside wall that a confirmed editor would count
    Elemento(3, "STR.901", 30, 1, false);
    bool visto = false;
    // The click further down does not return while the modal editor is open, so the cancel is
    // queued first and runs inside the editor's own event loop; visto records that the editor
    // really appeared.
    QTimer::singleShot(20, [&visto] {
        if (auto *d = qobject_cast<TDefinizioneZonaNonRSCForm *>(QApplication::activeModalWidget())) {
            visto = true;
            d->ButtonANNULLA->click();
        }
    });
    ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), zona));
    SpeedButtonZonaNonRSCClick(*finestra);
    EXPECT_TRUE(visto);
    EXPECT_DOUBLE_EQ(Zona("GLASER_TEMP_GEN"), temperatura);
    // Had the added wall been counted, Hue would be 40 and the temperature (400 + 40 × 5) / 60 =
    // 10 °C.
    EXPECT_DOUBLE_EQ(Zona("COEFFICIENTEHUE"), 10);
    EXPECT_TRUE(e.hasOnChange(QStringLiteral("SUPERFICIEVERSOTERRENO")));
    AgganciaEventiZona(*finestra, true);
}

} // namespace
