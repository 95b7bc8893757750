// The boundary elements of a room: geometry, transmittance and their sources, colour, exposure,
// the monthly shading, extra flow towards the sky and solar gains, per switch, format and region.

#include "../involucro_fixture.h"

#include "calc/routines/windows/tapparelle.h"
#include "certificates/xml/writing/valori_xml.h"

#include <cmath>
#include <numbers>

namespace {

// As the results below show, the first flag writes the id of the adjoining space, the second the
// exposure and shading, with the colour for opaque elements, and the third the sky flow and solar
// gains of an opaque element. Windows get those last two without the third flag.
constexpr OpzioniSuperficie kEsterno{false, true, true};
// With the second flag off the solar gains are still written, but as zeros.
constexpr OpzioniSuperficie kNonClimatizzato{true, false, true};

// The sky's radiative flux of the fixture's months, W/m², from the outdoor temperature and the
// vapour pressure: σ((Te + 273)⁴ − (θsky + 273)⁴), θsky = 18 − 51.6·e^(−p/1000).
double FlussoCieloProva(double temperatura, double pressione)
{
    // At January's 730 Pa the sky is at 18 − 51.6 · 0.4819 = −6.87 °C, which with 6 °C outdoors
    // gives about 59.1 W/m². July's 1900 Pa gives 10.28 °C and about 82.0 W/m².
    const double cielo = 18.0 - 51.6 * std::exp(-pressione / 1000.0);
    return 5.67e-8 * (std::pow(temperatura + 273.0, 4) - std::pow(cielo + 273.0, 4));
}
// These must equal the climate rows of the fixture, or the expected flows no longer match. Only
// January and July have constants, so the flow is checked in those two months.
constexpr double kTemperaturaGennaio = 6, kPressioneGennaio = 730;
constexpr double kTemperaturaLuglio = 25, kPressioneLuglio = 1900;

// Elements are picked by room and number within the room, so the tests depend on the order in
// which the fixture builds them. Opaca() and Vetrata() write one element into a document of its
// own, and `scrittura` then tells what that last write found missing.
class SuperficiTest : public InvolucroTest {
protected:
    qint64 PareteNord() { return Elemento(progetto.vani[1], 1); }
    qint64 FinestraEst() { return Elemento(progetto.vani[2], 2); }
    qint64 PortafinestraSud() { return Elemento(progetto.vani[0], 2); }
    static double Numero(const xml::Document &d, const QString &percorso) { return Testo(d, percorso).toDouble(); }
    static double Mese(const xml::Document &d, const char *serie, int mese)
    {
        // Months count from 1. value() returns an empty string beyond the end of the list, so a
        // series that is too short reads as 0 and fails the comparison instead of stopping the
        // run.
        return Mesi(d, QLatin1String(serie)).value(mese - 1).toDouble();
    }
};

TEST_F(SuperficiTest, AnOutsideWallItsAreaSourceExposureAndTilt)
{
    // The area is the product of the two, 4.0 × 2.7 = 10.80, and it enters the expected sky flow
    // below.
    ImpostaElemento(PareteNord(), {{"DIMENSIONE", 4.0}, {"ALTEZZA", 2.7}});
    const xml::Document d = Opaca(PareteNord(), kEsterno);
    // Figli() gives the names in document order, so a misplaced or extra element fails here as
    // well as a missing one.
    EXPECT_EQ(Figli(d.root()),
              (QStringList{"descrizione", "tipo", "superficieDisperdente", "trasmittanza", "fonteTrasmittanza",
                           "idComponenteStratigrafia", "colore", "esposizione", "inclinazione",
                           "fattoreOmbreggiaturaDiffusa", "capacitaTermica", "fattoreOmbreggiatura", "extraFlusso",
                           "apportiSolari"}));
    db::Table v(Lavoro(), QStringLiteral("STRUTTUREV"));
    v.open();
    v.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001"));
    EXPECT_EQ(Testo(d, "descrizione"), QStringLiteral("Parete nord"));
    EXPECT_EQ(Testo(d, "tipo"), QStringLiteral("0"));
    EXPECT_EQ(Testo(d, "superficieDisperdente"), QStringLiteral("10.80"));  // the 2 decimals ALTEZZA declares
    EXPECT_EQ(Testo(d, "trasmittanza"), QStringLiteral("0.2800"));
    // Code 1 stands for a structure calculated from its layers, which is why the identifier of the
    // layers follows it.
    EXPECT_EQ(Testo(d, "fonteTrasmittanza"), QStringLiteral("1"));
    EXPECT_EQ(Testo(d, "idComponenteStratigrafia"),
              QStringLiteral("STRUTTUREV.%1").arg(v.field(QStringLiteral("IDUNICO")).asInteger()));
    // The exposure is an angle with south at 0: north is 180 and, in the window test, east is 270.
    EXPECT_EQ(Testo(d, "esposizione"), QStringLiteral("180"));
    EXPECT_EQ(Testo(d, "inclinazione"), QStringLiteral("90"));
    EXPECT_EQ(Testo(d, "capacitaTermica"), QStringLiteral("58.40"));
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();

    // an outside wall: half the sky seen, ε 0.9, Rse 1/25
    const double fattore = 0.5 * 1.0 * 0.9 * 10.8 * 0.28 * 0.04;
    EXPECT_NEAR(Mese(d, "extraFlusso", 1), fattore * FlussoCieloProva(kTemperaturaGennaio, kPressioneGennaio), 0.006);
    EXPECT_NEAR(Mese(d, "extraFlusso", 7), fattore * FlussoCieloProva(kTemperaturaLuglio, kPressioneLuglio), 0.006);
    // the sun on the north face: the project's own irradiation (no station), January 5.6 × 0.28
    // MJ/m² a day as stored with 2 decimals, over the day's seconds, unshaded
    EXPECT_NEAR(Mese(d, "apportiSolari", 1), 0.091 * 1.57 * 1e6 / 86400, 0.006);
    // 0.091 is the wall's effective sunlit area in m². June's 6.61 MJ/m² a day is 76.5 W/m² on
    // average, which gives 6.96 W.
    EXPECT_NEAR(Mese(d, "apportiSolari", 6), 0.091 * 6.61 * 1e6 / 86400, 0.006);

    // a structure entered by hand has no layer identifier
    ImpostaRiga("STRUTTUREV", "CODICE", QStringLiteral("STR.001"), {{"STRUTTURACALCOLATA", false}});
    const xml::Document dichiarata = Opaca(PareteNord(), kEsterno);
    EXPECT_EQ(Testo(dichiarata, "fonteTrasmittanza"), QStringLiteral("2"));
    EXPECT_EQ(Testo(dichiarata, "idComponenteStratigrafia"), QStringLiteral("<assente>"));
}

TEST_F(SuperficiTest, FloorsAndRoofsByTheirKind)
{
    // The columns are the stored kind of floor, the expected type, the expected tilt and the
    // tilt's cosine. Only kind 4 is written with the element's tilt of 20°; the other two come out
    // flat.
    const struct {
        const char *solaio, *tipo, *inclinazione;
        double coseno;
    } casi[] = {
        {"4", "2", "20", std::cos(20.0 * std::numbers::pi / 180)},
        {"1", "1", "0", 1.0},
        {"2", "2", "0", 1.0},
    };
    for (const auto &c : casi) {
        ImpostaElemento(involucro.copertura, {{"TIPOSOLAIO", QLatin1String(c.solaio)}});
        const xml::Document d = Opaca(involucro.copertura, kEsterno);
        EXPECT_EQ(Testo(d, "tipo"), QLatin1String(c.tipo)) << c.solaio;
        EXPECT_EQ(Testo(d, "inclinazione"), QLatin1String(c.inclinazione)) << c.solaio;
        EXPECT_EQ(Testo(d, "superficieDisperdente"), QStringLiteral("40.00"));
        EXPECT_EQ(Testo(d, "esposizione"), QStringLiteral("<assente>"));  // walls only
        // the roof's sky view by its tilt, its structure's sky factor 0.95
        const double fattore = (1 + c.coseno) / 2 * 0.95 * 0.9 * 40 * 0.24 * 0.04;
        EXPECT_NEAR(Mese(d, "extraFlusso", 1), fattore * FlussoCieloProva(kTemperaturaGennaio, kPressioneGennaio), 0.006)
            << c.solaio;
    }
    // the roof's sun: horizontal for its exposure, its own tilt of 20° between horizontal and
    // vertical south (the project's irradiation), unshaded
    const xml::Document d = Opaca(involucro.copertura, kEsterno);
    // The loop leaves the roof at kind 2, which is written with a tilt of 0, yet the sun still
    // uses the stored 20°. The mix is 5.6 · 7/9 + 4.93 · 2/9 = 5.45 MJ/m² a day, about 21.8 W over
    // the effective area of 0.346 m².
    const double giornaliera = 5.6 * (1 - 20.0 / 90) + 4.93 * (20.0 / 90);
    EXPECT_NEAR(Mese(d, "apportiSolari", 1), 0.346 * giornaliera * 1e6 / 86400, 0.006);
}

// The national files of every version code the colour 0 to 2 and have no emissivity nor
// absorption factor, in Emilia-Romagna too; that registry's own file counts the colours from 1
// and adds both, for a project in that region.
TEST_F(SuperficiTest, ColourOfTheAbsorptionPerRegion)
{
    // Both limits between the classes lie somewhere between the tested values. An absorption of 0
    // counts as the lightest colour, not as a missing value.
    const struct {
        double assorbimento;
        const char *nazionale, *emilia;
    } casi[] = {{0.9, "2", "4"}, {0.6, "1", "3"}, {0.3, "0", "1"}, {0.0, "0", "1"}};
    for (const auto &c : casi) {
        ImpostaElemento(PareteNord(), {{"COEFFICIENTEASSORBIMENTOSOLARE", c.assorbimento}});
        for (const char *regione : {"TOSCANA", "EMILIA ROMAGNA"}) {
            ImpostaDati({{"REGIONE", QLatin1String(regione)}});
            for (const FormatoXML formato : {FormatoXML::v3, FormatoXML::v4, FormatoXML::v5}) {
                const xml::Document d = Opaca(PareteNord(), kEsterno, formato);
                EXPECT_EQ(Testo(d, "colore"), QLatin1String(c.nazionale)) << c.assorbimento << " " << regione;
                EXPECT_EQ(Testo(d, "EmissivitaSuperficieEsterna"), QStringLiteral("<assente>"));
                EXPECT_EQ(Testo(d, "FattoreAssorbimentoSolare"), QStringLiteral("<assente>"));
            }
        }
        // The project is in EMILIA ROMAGNA here because the loop above ends with that region.
        // Changing the order of the regions would break the checks that follow.
        fileEmiliaRomagna = true;
        const xml::Document d = Opaca(PareteNord(), kEsterno);
        EXPECT_EQ(Testo(d, "colore"), QLatin1String(c.emilia)) << c.assorbimento;
        EXPECT_EQ(Testo(d, "EmissivitaSuperficieEsterna"), QStringLiteral("0.90"));
        // An absorption of 0 is written as 0.00 and not left out.
        EXPECT_EQ(Testo(d, "FattoreAssorbimentoSolare"), FormattaNumeroXML(c.assorbimento, 2));
        // Without this the national checks of the next case would be made on the registry's file.
        fileEmiliaRomagna = false;
    }
    // "Emilia Romagna" written otherwise is another region, in that registry's file too
    ImpostaDati({{"REGIONE", QStringLiteral("Emilia Romagna")}});
    fileEmiliaRomagna = true;
    // The absorption is still 0 from the last case: the national code for it is 0, while the
    // registry's would be 1, so the value shows which coding was used.
    EXPECT_EQ(Testo(Opaca(PareteNord(), kEsterno), "colore"), QStringLiteral("0"));
}

TEST_F(SuperficiTest, ShadingIsTheProductOfObstructionOverhangAndFin)
{
    // The rows must go into the archive that the project itself has open, so the database is taken
    // from one of its tables.
    const db::DatabasePtr archivi = pratica->DBISAMTableAPPENDICED1.database();
    involucro_certificato_prova::RigheAppendiceD(archivi, "APPENDICED1", 10, 0.9);
    involucro_certificato_prova::RigheAppendiceD(archivi, "APPENDICED2", 45, 0.8);
    involucro_certificato_prova::RigheAppendiceD(archivi, "APPENDICED3", 45, 0.95);
    // The three angles equal those of the rows added above, so each factor can be taken from its
    // row as it stands.
    ImpostaElemento(PareteNord(), {{"OSTRUZIONIESTERNE", 10.0}, {"AGGETTIORIZZONTALI", 45.0}, {"AGGETTIVERTICALI", 45.0}});
    const xml::Document d = Opaca(PareteNord(), kEsterno);
    // The product is 0.684 and is rounded only for the file. The gains below are checked against
    // 0.684; with 0.68 they would fall outside the tolerance.
    EXPECT_EQ(Mesi(d, "fattoreOmbreggiatura"), QStringList(12, QStringLiteral("0.68")));  // 0.9 · 0.8 · 0.95
    // the gains are shaded by it
    EXPECT_NEAR(Mese(d, "apportiSolari", 1), 0.091 * 1.57 * 1e6 / 86400 * 0.684, 0.006);
    // no obstruction nor overhang: a fin alone
    ImpostaElemento(PareteNord(), {{"OSTRUZIONIESTERNE", 0.0}, {"AGGETTIORIZZONTALI", 0.0}});
    // An angle of 0 contributes a factor of 1, so the 0.95 of the fin is left.
    EXPECT_EQ(Mesi(Opaca(PareteNord(), kEsterno), "fattoreOmbreggiatura"), QStringList(12, QStringLiteral("0.95")));
}

TEST_F(SuperficiTest, TowardsAnUnheatedSpaceTheFlowButNoSun)
{
    const xml::Document d = Opaca(involucro.solaioAutorimessa, kNonClimatizzato);
    // Colour, exposure and the shading factors are missing because the element does not face
    // outside. The tilt stays, since it is still part of the geometry.
    EXPECT_EQ(Figli(d.root()),
              (QStringList{"descrizione", "idAmbienteConfinante", "tipo", "superficieDisperdente", "trasmittanza",
                           "fonteTrasmittanza", "inclinazione", "capacitaTermica", "extraFlusso", "apportiSolari"}));
    EXPECT_EQ(Testo(d, "idAmbienteConfinante"), QStringLiteral("EDIFICIO.%1").arg(progetto.autorimessa));
    EXPECT_EQ(Testo(d, "tipo"), QStringLiteral("1"));
    EXPECT_EQ(Testo(d, "fonteTrasmittanza"), QStringLiteral("2"));
    // The floor counts as seeing the whole sky: the factor is 0.81 and January comes to about 47.9
    // W.
    EXPECT_NEAR(Mese(d, "extraFlusso", 1),
                1.0 * 1.0 * 0.9 * 50 * 0.45 * 0.04 * FlussoCieloProva(kTemperaturaGennaio, kPressioneGennaio), 0.006);
    // Twelve zeros are written; leaving the element out is reserved for internal elements, checked
    // next.
    EXPECT_EQ(Mesi(d, "apportiSolari"), QStringList(12, QStringLiteral("0.00")));
    // internal (the ground, internal walls): neither
    const xml::Document interno = Opaca(involucro.solaioAutorimessa, {});
    EXPECT_EQ(Testo(interno, "extraFlusso"), QStringLiteral("<assente>"));
    EXPECT_EQ(Testo(interno, "apportiSolari"), QStringLiteral("<assente>"));
}

TEST_F(SuperficiTest, AWindowItsTransmittancesShuttersAndSources)
{
    // The third flag is off and the sky flow and the gains are expected all the same, because for
    // a window they do not depend on it.
    const xml::Document d = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_EQ(Figli(d.root()),
              (QStringList{"descrizione", "superficieDisperdente", "areaVetro", "perimetroVetro", "areaTelaio",
                           "trasmittanzaInfisso", "trasmittanzaInfissoCorretta", "fonteTrasmittanzaInfisso",
                           "idComponenteVetrata", "deltaR", "esposizione", "inclinazione", "fattoreOmbreggiatura",
                           "fattoreOmbreggiaturaDiffusa", "schermatureMobili", "extraFlusso", "apportiSolari"}));
    // This is the area written for the window. The sky flow below works with 1.68 m² and with the
    // plain transmittance of 1.4, not with the one corrected for the shutters.
    EXPECT_EQ(Testo(d, "superficieDisperdente"), QStringLiteral("1.40"));
    EXPECT_EQ(Testo(d, "areaVetro"), QStringLiteral("1.12"));
    EXPECT_EQ(Testo(d, "trasmittanzaInfisso"), QStringLiteral("1.4000"));
    // closed 12 hours a day: 1.4 · 0.5 + 0.5 / (0.24 + 1 / 1.4), as the calculation weighs them
    EXPECT_EQ(Testo(d, "trasmittanzaInfissoCorretta"), QStringLiteral("1.2240"));
    // Ties the file to the function of the calculation, while the literal above would show a
    // change made in that function.
    EXPECT_EQ(Testo(d, "trasmittanzaInfissoCorretta"), FormattaNumeroXML(TrasmittanzaConChiusure(1.4, 0.24, 0.5), 4));
    EXPECT_EQ(Testo(d, "deltaR"), QStringLiteral("0.24"));
    EXPECT_EQ(Testo(d, "fonteTrasmittanzaInfisso"), QStringLiteral("1"));
    EXPECT_TRUE(Testo(d, "idComponenteVetrata").startsWith(QLatin1String("INFISSI.")));
    EXPECT_EQ(Testo(d, "esposizione"), QStringLiteral("270"));
    EXPECT_EQ(Testo(d, "schermatureMobili"), QStringLiteral("1"));  // no movable shading, one value in format 3
    // the window's own area, ε and sky factor
    EXPECT_NEAR(Mese(d, "extraFlusso", 1),
                0.5 * 0.9 * 0.837 * 1.68 * 1.4 * 0.04 * FlussoCieloProva(kTemperaturaGennaio, kPressioneGennaio), 0.006);

    // U 2.0, ΔR 0.24, 12 hours: the weighted transmittance the calculation uses
    ImpostaRiga("INFISSI", "CODICE", QStringLiteral("INF.001"),
                {{"CONDUTTIVITATERMICA", 2.0}, {"TIPOCALCOLOTELAIO", 2}});
    const xml::Document due = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_EQ(Testo(due, "trasmittanzaInfissoCorretta"), QStringLiteral("1.6757"));  // not 1 / (0.5 + 0.12) = 1.6129
    // The frame's way of calculation decides the source: TIPOCALCOLOTELAIO 2 gives 0 here, and 0
    // gives 2 at the end of the test. The window's identifier is left out with source 0.
    EXPECT_EQ(Testo(due, "fonteTrasmittanzaInfisso"), QStringLiteral("0"));
    EXPECT_EQ(Testo(due, "idComponenteVetrata"), QStringLiteral("<assente>"));
    // With 24 hours the open part has no weight and only the closed resistance counts. The
    // transmittance of 2.0 is kept from the change before.
    ImpostaRiga("INFISSI", "CODICE", QStringLiteral("INF.001"), {{"RESISTENZAAGGIUNTIVATAPP", 0.15}, {"ORETAPPARELLE", 24}});
    EXPECT_EQ(Testo(Vetrata(FinestraEst(), {false, true, false}), "trasmittanzaInfissoCorretta"),
              QStringLiteral("1.5385"));  // closed all day: 1 / (0.15 + 0.5)
    // The added resistance and the 24 hours stay in the row, but with the shutters switched off
    // both are ignored: the corrected value equals the plain one and deltaR is 0.
    ImpostaRiga("INFISSI", "CODICE", QStringLiteral("INF.001"), {{"CONSIDERATAPPARELLE", false}, {"TIPOCALCOLOTELAIO", 0}});
    const xml::Document senza = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_EQ(Testo(senza, "trasmittanzaInfissoCorretta"), QStringLiteral("2.0000"));
    EXPECT_EQ(Testo(senza, "deltaR"), QStringLiteral("0"));
    EXPECT_EQ(Testo(senza, "fonteTrasmittanzaInfisso"), QStringLiteral("2"));
}

TEST_F(SuperficiTest, WindowGainsWithExposureFactorAndMovableShading)
{
    // the exposure factor of double glazing facing east or west, 0.8 every month
    const QString prospetto = pratica->DBISAMTablePROSPETTO20_11300_1.tableName();
    // One row for each month, with a different factor in each column, so that reading the wrong
    // exposure changes the result.
    for (int mese = 1; mese <= 12; ++mese)
        AggiungiRigaProva(DatabaseArchiviXML(), prospetto,
                          {{"TIPOVETRO", QStringLiteral("2")}, {"MESE", mese}, {"S", 0.9}, {"EO", 0.8}, {"N", 0.7}});
    // The two values of 0.62 are unrelated: one is the effective area in m², the other the east's
    // share of the horizontal irradiation, 5.6 × 0.62 = 3.47. The result is about 24.9 W before
    // the reductions.
    const double unitaria = 0.62 * 3.47 * 1e6 / 86400;  // sunlit area, east irradiation of January (5.6 × 0.62)
    const xml::Document semplice = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_NEAR(Mese(semplice, "apportiSolari", 1), unitaria * 0.8, 0.006);

    // curtains used for the east's share of January, 0.52: (1 − 0.52) + 0.52 · 0.6
    ImpostaElemento(FinestraEst(), {{"FATTORETENDAGGI", 0.6}});
    // The file gets the curtain's plain factor, 0.60, while the gains use it only for the time the
    // curtains are drawn: 0.48 + 0.312 = 0.792, so about 15.8 W.
    const xml::Document tende = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_EQ(Testo(tende, "schermatureMobili"), QStringLiteral("0.60"));
    EXPECT_NEAR(Mese(tende, "apportiSolari", 1), unitaria * 0.8 * (0.48 + 0.52 * 0.6), 0.006);
    // twelve values in the later formats
    EXPECT_EQ(Mesi(Vetrata(FinestraEst(), {false, true, false}, FormatoXML::v5), "schermatureMobili"),
              QStringList(12, QStringLiteral("0.60")));
    // A stored factor of 0 means that there are no curtains. It is written as 1, no reduction, and
    // not as a complete block of the sun.
    ImpostaElemento(FinestraEst(), {{"FATTORETENDAGGI", 0.0}});
    EXPECT_EQ(Mesi(Vetrata(FinestraEst(), {false, true, false}, FormatoXML::v4), "schermatureMobili"),
              QStringList(12, QStringLiteral("1")));

    // glazing from the standard's table: its kind gives the exposure factor's row (double or
    // triple), a double window counting as triple
    for (int mese = 1; mese <= 12; ++mese)
        AggiungiRigaProva(DatabaseArchiviXML(), prospetto,
                          {{"TIPOVETRO", QStringLiteral("3")}, {"MESE", mese}, {"S", 0.85}, {"EO", 0.7}, {"N", 0.6}});
    // TIPO 1 leads to the factors stored under TIPOVETRO 2, and TIPO 2 to those under 3.
    const qint64 doppio = AggiungiRigaProva(DatabaseArchiviXML(), QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 1}});
    const qint64 triplo = AggiungiRigaProva(DatabaseArchiviXML(), QStringLiteral("PROSPETTOC1UG"), {{"TIPO", 2}});
    // The third case uses the same glazing row as the first, so the change from 0.8 to 0.7 comes
    // from the double window alone.
    for (const auto &[riga, finestraDoppia, esposizione] :
         {std::tuple{doppio, false, 0.8}, std::tuple{triplo, false, 0.7}, std::tuple{doppio, true, 0.7}}) {
        ImpostaRiga("INFISSI", "CODICE", QStringLiteral("INF.001"),
                    {{"TIPOCALCOLOVETRO", 2}, {"PROSPETTOC1ID", riga}, {"INFISSODOPPIO", finestraDoppia}});
        // The curtain factor is still 0 from above, so the exposure factor is the only reduction:
        // 24.9 × 0.7 = 17.4 W for the triple.
        EXPECT_NEAR(Mese(Vetrata(FinestraEst(), {false, true, false}), "apportiSolari", 1), unitaria * esposizione, 0.006)
            << riga << " " << finestraDoppia;
    }

    // no orientation: neither factor, the plane facing south
    ImpostaElemento(FinestraEst(), {{"ORIENTAMENTO", QString()}, {"FATTORETENDAGGI", 0.6}});
    // The curtain factor is set to 0.6 again on purpose: without an orientation it must not reduce
    // the gains, which are the full 0.62 × 57.1 = 35.4 W.
    const xml::Document senza = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_NEAR(Mese(senza, "apportiSolari", 1), 0.62 * 4.93 * 1e6 / 86400, 0.006);
    // The written angle is that of south, in line with the irradiation used, and a missing
    // orientation is not listed as missing.
    EXPECT_EQ(Testo(senza, "esposizione"), QStringLiteral("0"));
    EXPECT_TRUE(scrittura->completa()) << scrittura->messaggioMancanti().toStdString();
}

TEST_F(SuperficiTest, ADoubleWindowHasItsSecondOnlyFacingOutside)
{
    const xml::Document fuori = Vetrata(PortafinestraSud(), {false, true, false});
    // Glass and frame add up to the area, 2.10 + 0.78 = 2.88. The identifier is compared with the
    // document's own text, so this line only fixes its place; its content is checked by the prefix
    // below.
    EXPECT_EQ(Valori(fuori.root(), QStringLiteral("secondoInfisso")),
              (QStringList{"descrizione=Portafinestra sud", "superficieDisperdente=2.88", "areaVetro=2.10",
                           "perimetroVetro=8.40", "areaTelaio=0.78", "trasmittanzaInfisso=2.9000",
                           "fonteTrasmittanzaInfisso=2",
                           QStringLiteral("idComponenteVetrata=%1").arg(Testo(fuori, "secondoInfisso/idComponenteVetrata"))}));
    EXPECT_TRUE(Testo(fuori, "secondoInfisso/idComponenteVetrata").startsWith(QLatin1String("INFISSI.")));
    // its shading: obstructions of 20° (0.86) times overhangs of 30° (0.91), no fins
    EXPECT_EQ(Mesi(fuori, "fattoreOmbreggiatura"), QStringList(12, QStringLiteral("0.78")));

    // The door towards the garage has only the first flag, so what depends on facing outside must
    // disappear, the second window included.
    const xml::Document verso = Vetrata(involucro.portaAutorimessa, {true, false, false});
    EXPECT_EQ(Testo(verso, "secondoInfisso"), QStringLiteral("<assente>"));
    EXPECT_EQ(Testo(verso, "idAmbienteConfinante"), QStringLiteral("EDIFICIO.%1").arg(progetto.autorimessa));
    EXPECT_EQ(Testo(verso, "esposizione"), QStringLiteral("<assente>"));
    EXPECT_EQ(Testo(verso, "fattoreOmbreggiatura"), QStringLiteral("<assente>"));
    EXPECT_EQ(Mesi(verso, "apportiSolari"), QStringList(12, QStringLiteral("0.00")));
    // The sky flow stays although the sun is zero, so the two series do not depend on the same
    // condition.
    EXPECT_NE(Mesi(verso, "extraFlusso").first(), QStringLiteral("0.00"));  // always written for a window
    // the movable shading of a window that the sun does not reach: format 3 writes it, the later
    // formats (their schema) do not
    EXPECT_EQ(Testo(verso, "schermatureMobili"), QStringLiteral("1"));
    // In the later formats the element is missing altogether, instead of holding the twelve values
    // of 1 that an outside window without curtains gets.
    for (const FormatoXML f : {FormatoXML::v4, FormatoXML::v5})
        EXPECT_EQ(Testo(Vetrata(involucro.portaAutorimessa, {true, false, false}, f), "schermatureMobili"),
                  QStringLiteral("<assente>"));
}

TEST_F(SuperficiTest, AMissingArchiveCodeIsListedAndNoOtherRowWritten)
{
    // No structure has this code. The values that come from the structure must then stay empty,
    // since figures of another row would look valid in the file.
    ImpostaElemento(PareteNord(), {{"CODICESTRUTTURA", QStringLiteral("PE99")}});
    const xml::Document d = Opaca(PareteNord(), kEsterno);
    for (const char *vuoto : {"trasmittanza", "fonteTrasmittanza", "capacitaTermica"})
        EXPECT_EQ(Testo(d, QLatin1String(vuoto)), QString()) << vuoto;  // not the first row's 0.280
    // The twelve months are still written, without values, so the structure of the file does not
    // change.
    EXPECT_EQ(Mesi(d, "extraFlusso"), QStringList(12, QString()));
    EXPECT_EQ(Testo(d, "superficieDisperdente"), QStringLiteral("13.50"));  // the element's own values stay
    // Several values and the monthly flows depend on the code, but it is listed once. The check is
    // a hard one because first() needs an entry.
    ASSERT_EQ(scrittura->mancanti().size(), 1);
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("\"PE99\"")));
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("strutture verticali")));

    ImpostaElemento(FinestraEst(), {{"CODICESTRUTTURA", QStringLiteral("FI99")}});
    const xml::Document finestra = Vetrata(FinestraEst(), {false, true, false});
    EXPECT_EQ(Testo(finestra, "trasmittanzaInfisso"), QString());
    EXPECT_EQ(Mesi(finestra, "apportiSolari"), QStringList(12, QString()));
    // The first entry is now about the window, although the wall was listed before: the list is
    // that of the last write.
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("componenti finestrati")));

    const qint64 ponte = Elemento(progetto.vani[0], 3);
    // Superficie() takes the writing function and the name of the root element, so the thermal
    // bridge is tested through the same path.
    const xml::Document buono = Superficie(&ScriviPonteTermico, "PonteTermico", ponte, {});
    EXPECT_EQ(Valori(buono.root()), (QStringList{"descrizione=Ponte termico solaio", "categoria=3",
                                                  "trasmittanzaLineare=0.120", "lunghezza=7.00"}));
    ImpostaElemento(ponte, {{"CODICESTRUTTURA", QStringLiteral("PT99")}});
    // The category stays empty, since any number here would be read as a real kind of bridge.
    EXPECT_EQ(Testo(Superficie(&ScriviPonteTermico, "PonteTermico", ponte, {true}), "categoria"), QString());
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("ponti termici")));
}

TEST_F(SuperficiTest, WithoutTheOutsideCoefficientTheFlowIsListedOnce)
{
    // The outside surface resistance is the inverse of this coefficient, 1/25 = 0.04 in the other
    // tests. With 0 it has no value, so the sky flow cannot be calculated.
    ImpostaDati({{"ADDUTTANZAEXTSTRUTTURE", 0.0}});
    const xml::Document d = Opaca(PareteNord(), kEsterno);
    EXPECT_EQ(Mesi(d, "extraFlusso"), QStringList(12, QString()));
    // One entry for the project's missing datum, not one for each of the twelve months that need
    // it.
    ASSERT_EQ(scrittura->mancanti().size(), 1);
    EXPECT_TRUE(scrittura->mancanti().first().contains(QLatin1String("Adduttanza esterna")));
}

} // namespace
