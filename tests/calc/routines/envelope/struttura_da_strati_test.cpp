/*
 * Checks how layered structures get their periodic thermal properties and how these reach the
 * building elements. Most tests write a structure, its layers under the structure's id and an
 * element that refers to it by code, then run CalcolaStrutturaDaStrati and read the rows back.
 * Many expected values come from CalcolaProprietaPeriodiche itself, so those tests cover the
 * conversion of the layers, the surface conductances and the side copied to the element, not the
 * model. The last ones cover the conductance pairs by category and the resistances on either side
 * of a layer.
 */
#include "../progetto_fixture.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/envelope/modello_periodico.h"
#include "calc/routines/envelope/resistenza_struttura_archivio.h"
#include "calc/routines/envelope/struttura_da_strati.h"

#include <cmath>

namespace {

// Rounds to three decimals. The expected transmittances apply it at each intermediate step,
// because rounding just the end result can differ in the last digit.
double r3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

class StrutturaDaStratiTest : public ProgettoTest {
protected:
    // A TRASMITTANZA of 1.0 makes the attenuation factor numerically equal to the periodic
    // transmittance. With calcolata false the structure's stored values are taken as given and no
    // layers are needed.
    qint64 Struttura(db::Table &t, const char *codice, bool calcolata = true)
    {
        return Aggiungi(t, {{"CODICE", codice}, {"STRUTTURACALCOLATA", calcolata}, {"TRASMITTANZA", 1.0}});
    }
    // Thickness is in millimetres and conduttanza is that of the whole layer, so the conductivity
    // is conduttanza times the thickness in metres: 10 × 0.2 = 2.
    void Strato(db::Table &strati, qint64 struttura, int ordine, const char *codice, int mm, double conduttanza,
                double densita, double calore)
    {
        Aggiungi(strati, {{"IDUNICOSTRUTTURA", struttura}, {"ORDINE", ordine}, {"CODICESTRATO", codice},
                          {"SPESSORE", mm}, {"CONDUTTANZAUNITARIA", conduttanza}, {"MASSAVOLUMICA", densita},
                          {"CALORESPECIFICO", calore}, {"RESISTENZATERMICA", 1.0 / conduttanza}});
    }
    // concrete 200 mm inside, insulation 50 mm outside
    void StratiAsimmetrici(db::Table &strati, qint64 id)
    {
        Strato(strati, id, 1, "MAT.001", 200, 10.0, 2400, 1000);
        // Conductivity 0.8 × 0.05 = 0.04 and resistance 1 / 0.8 = 1.25, the figures of the second
        // layer in the expected values.
        Strato(strati, id, 2, "MAT.002", 50, 0.8, 30, 1450);
    }
    // The structure is found through its code. The area is 4 × 2.5 = 10 m² where the height
    // counts, and 4 m² where DIMENSIONE is already an area.
    qint64 Elemento(const char *codice, int tipo, bool interno, qint64 confine, const char *solaio)
    {
        return Aggiungi(elementi, {{"CODICESTRUTTURA", codice}, {"TIPO", tipo}, {"IDVANO", vano}, {"PARETEINTERNA", interno},
                                   {"CONFINE", confine}, {"TIPOSOLAIO", solaio}, {"DIMENSIONE", 4.0}, {"ALTEZZA", 2.5},
                                   {"ORIENTAMENTO", "Sud"}});
    }
};

TEST_F(StrutturaDaStratiTest, ConcreteWallStoresItsPeriodicPropertiesOnStructureAndElement)
{
    const qint64 id = Struttura(struttureV, "STR.001");
    Strato(stratiV, id, 1, "MAT.001", 200, 10.0, 2400, 1000);
    Elemento("STR.001", 3, false, 0, "");
    CalcolaStrutturaDaStrati(struttureV, &elementi, &edificio, 25.0, &dati, nullptr, nullptr);

    EXPECT_NEAR(Valore(struttureV, "UPERIODICA"), 1.955, 0.001);
    EXPECT_NEAR(Valore(struttureV, "SFASAMENTO"), 5.47, 0.011);
    // Transmittance and time shift are the same in both directions even with different surfaces.
    // The capacities are not, so they are left out of this list.
    for (const char *campo : {"UPERIODICA", "SFASAMENTO"})
        EXPECT_DOUBLE_EQ(Valore(struttureV, campo), Valore(struttureV, (QByteArray(campo) + "INV").constData())) << campo;
    EXPECT_NEAR(Valore(struttureV, "FATTENUAZIONE"), Valore(struttureV, "UPERIODICA") / 1.0, 0.005);
    // The tolerance is just over half a unit of the second decimal, which leaves room for the
    // element to hold more coarsely rounded values than the structure.
    for (const char *campo : {"UPERIODICA", "SFASAMENTO", "CMUNITARIA", "CMUNITARIAINV", "FATTENUAZIONEINV"})
        EXPECT_NEAR(Valore(elementi, campo), Valore(struttureV, campo), 0.0051) << campo;
    // The element's capacity is the one per m² times its 10 m².
    EXPECT_NEAR(Valore(elementi, "CMINTERNA"), Valore(struttureV, "CMUNITARIA") * 10.0, 0.01);
}

// Surface pairs and the side whose capacity the element gets, by category.
struct CasoCategoria {
    const char *codice;
    bool interno;
    int confine;  // 0 none, 1 heated neighbour, 2 unheated space
    const char *solaio;
    double p, q;  // inside, outside conductance of the periodic model
    // inversa: the element takes CMUNITARIAINV instead of CMUNITARIA. perAltezza: its area is
    // DIMENSIONE × ALTEZZA instead of DIMENSIONE alone.
    bool inversa, perAltezza;
};

class CategorieTest : public StrutturaDaStratiTest, public testing::WithParamInterface<CasoCategoria> {};

TEST_P(CategorieTest, SurfacesAndInternalCapacity)
{
    const CasoCategoria c = GetParam();
    // The code's prefix decides which pair of structure and layer tables the case uses, and the
    // element type that goes with it.
    const bool verticale = QByteArray(c.codice).startsWith("STR.");
    db::Table &strutture = verticale ? struttureV : struttureH;
    const qint64 id = Struttura(strutture, c.codice);
    StratiAsimmetrici(verticale ? stratiV : stratiH, id);
    // Categories 13 and 14 differ only in what CONFINE points to, a heated zone or an unheated
    // space, so the case number is turned into a real id here.
    Elemento(c.codice, verticale ? 3 : 4, c.interno, c.confine == 1 ? zonaVicina : c.confine == 2 ? nonRiscaldata : 0,
             c.solaio);
    CalcolaStrutturaDaStrati(strutture, &elementi, &edificio, 25.0, &dati, nullptr, nullptr);

    // Same layers as StratiAsimmetrici, in metres and with conductivity: thickness, conductivity,
    // density, specific heat, resistance.
    const ProprietaPeriodiche atteso =
        CalcolaProprietaPeriodiche({{0.2, 2.0, 2400, 1000, 0.1}, {0.05, 0.04, 30, 1450, 1.25}}, c.p, c.q);
    // Just over half a unit of the fourth decimal; the capacities below are allowed the same
    // margin on the second.
    EXPECT_NEAR(Valore(strutture, "UPERIODICA"), atteso.trasmittanza, 0.00006);
    EXPECT_NEAR(Valore(strutture, "CMUNITARIA"), atteso.capacita, 0.006);
    EXPECT_NEAR(Valore(strutture, "CMUNITARIAINV"), atteso.capacitaInv, 0.006);
    // If both sides had nearly the same capacity, an element given the other side would still pass
    // the check below.
    ASSERT_GT(std::abs(atteso.capacita - atteso.capacitaInv), 1.0);
    const double lato = Valore(strutture, c.inversa ? "CMUNITARIAINV" : "CMUNITARIA");
    // Starts from the stored, rounded capacity. A wall takes 4 × 2.5 = 10 m², a floor usually 4
    // m².
    EXPECT_NEAR(Valore(elementi, "CMINTERNA"), lato * 4.0 * (c.perAltezza ? 2.5 : 1.0), 0.006);
}

// TIPOSOLAIO alone does not fix the side: "3" takes the reverse capacity towards the outside but
// the direct one next to a heated neighbour, where the height also counts in the area.
INSTANTIATE_TEST_SUITE_P(
    Categorie, CategorieTest,
    testing::Values(CasoCategoria{"STR.001", false, 0, "", 7.7, 25.0, false, true},      // 1
                    CasoCategoria{"STR.001", true, 1, "", 7.7, 7.7, false, true},        // 3
                    CasoCategoria{"SOL.001", false, 0, "3", 10.0, 25.0, true, false},    // 10
                    CasoCategoria{"SOL.001", false, 0, "1", 5.9, 25.0, false, false},    // 11
                    CasoCategoria{"SOL.001", false, 0, "5", 7.7, 7.7, false, false},     // 12
                    CasoCategoria{"SOL.001", true, 1, "1", 7.7, 7.7, false, false},      // 13 lower floor
                    CasoCategoria{"SOL.001", true, 1, "2", 7.7, 7.7, true, false},       // 13 upper floor
                    CasoCategoria{"SOL.001", true, 1, "3", 7.7, 7.7, false, true},       // 13 other
                    CasoCategoria{"SOL.001", true, 2, "2", 10.0, 10.0, true, false},     // 14
                    CasoCategoria{"SOL.001", true, 2, "1", 5.9, 5.9, false, false}));    // 15

TEST_F(StrutturaDaStratiTest, ThickAirLayerCountsThreeHundredMillimetres)
{
    // The layer refers to this material by its code; the description is what says that it is an
    // air gap.
    Aggiungi(materiali, {{"CODICE", "MAT.ARIA"}, {"DESCRIZIONEESTESA", "Intercapedine d'aria non ventilata"}});
    const qint64 id = Struttura(struttureV, "STR.001");
    Strato(stratiV, id, 1, "MAT.001", 200, 10.0, 2400, 1000);
    // heavy enough for its thickness to show in the capacity
    Strato(stratiV, id, 2, "MAT.ARIA", 400, 5.0, 1000, 1000);
    // Elements, building and project data may be null when only the structure's own values are
    // wanted; the materials are needed here for the air layer.
    CalcolaStrutturaDaStrati(struttureV, nullptr, nullptr, 25.0, nullptr, nullptr, &materiali);
    // The 400 mm count as 0.3 m and the conductivity follows, 5 × 0.3 = 1.5, so the resistance
    // stays at 0.2 and only the capacity changes.
    const ProprietaPeriodiche atteso =
        CalcolaProprietaPeriodiche({{0.2, 2.0, 2400, 1000, 0.1}, {0.3, 1.5, 1000, 1000, 0.2}}, 7.7, 25.0);
    const ProprietaPeriodiche intero =
        CalcolaProprietaPeriodiche({{0.2, 2.0, 2400, 1000, 0.1}, {0.4, 2.0, 1000, 1000, 0.2}}, 7.7, 25.0);
    EXPECT_NEAR(Valore(struttureV, "CMUNITARIAINV"), atteso.capacitaInv, 0.006);
    EXPECT_NEAR(Valore(struttureV, "UPERIODICA"), atteso.trasmittanza, 0.00006);
    // Shows that the limit matters for this layer: with the full 0.4 m the capacity would be off
    // by far more than the tolerance above.
    EXPECT_GT(std::abs(atteso.capacitaInv - intero.capacitaInv), 1.0);
}

TEST_F(StrutturaDaStratiTest, GivenStructureCopiesItsValuesToTheElement)
{
    const qint64 id = Struttura(struttureV, "STR.002", false);
    // Imposta writes to the current row, so the structure is located before its given values are
    // set.
    struttureV.locate(QStringLiteral("IDUNICO"), id);
    Imposta(struttureV, {{"UPERIODICA", 0.5}, {"CMUNITARIA", 100.0}});
    Elemento("STR.002", 3, false, 0, "");
    CalcolaStrutturaDaStrati(struttureV, &elementi, &edificio, 25.0, &dati, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(Valore(elementi, "UPERIODICA"), 0.5);
    // 100 per m² times 4 × 2.5 = 10 m².
    EXPECT_DOUBLE_EQ(Valore(elementi, "CMINTERNA"), 1000.0);
    EXPECT_DOUBLE_EQ(Valore(struttureV, "SFASAMENTO"), 0.0);  // the structure is not touched
}

struct CasoAdduttanze {
    int categoria;
    double U;
    // The order is not inside then outside throughout: category 10 has 25 first and 10 second,
    // category 11 has 5.9 first and 25 second.
    double prima, seconda;  // 0 when the category has none
};

class AdduttanzeTest : public StrutturaDaStratiTest, public testing::WithParamInterface<CasoAdduttanze> {};

TEST_P(AdduttanzeTest, TransmittanceWithTheProjectConductances)
{
    const CasoAdduttanze c = GetParam();
    Struttura(struttureV, "STR.003");
    Imposta(struttureV, {{"TRASMITTANZA", c.U}, {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0}});
    RecordAdduttanze record;
    ASSERT_TRUE(LeggiAdduttanzeStruttura(struttureV, dati, c.categoria, record));
    EXPECT_DOUBLE_EQ(record.prima, c.prima);
    EXPECT_DOUBLE_EQ(record.seconda, c.seconda);
    double atteso = c.U;
    // Categories 21 and -1 have no pair; the read still succeeds and the transmittance stays as
    // stored.
    if (c.prima > 0) {
        // Takes the stored surfaces out of the total resistance: 1 / 0.5 - 0.04 = 1.96, less 0.130
        // gives 1.830. A zero U has no reciprocal and counts as no resistance.
        const double rn = c.U == 0 ? 0.0 : r3(r3(1 / c.U - 1 / 25.0) - 1 / 7.7);
        // Puts the category's own surfaces back: for category 10, 0.1 + 1.83 + 0.04 = 1.97, so U =
        // 0.508. With U = 0 in category 13 only the surfaces remain, 0.260, and U = 3.846.
        atteso = r3(1 / r3(1 / c.seconda + rn + 1 / c.prima));
    }
    EXPECT_DOUBLE_EQ(record.U, atteso);
}

INSTANTIATE_TEST_SUITE_P(Coppie, AdduttanzeTest,
                         testing::Values(CasoAdduttanze{1, 0.5, 7.7, 25}, CasoAdduttanze{2, 0.5, 7.7, 7.7},
                                         CasoAdduttanze{10, 0.5, 25, 10}, CasoAdduttanze{11, 0.5, 5.9, 25},
                                         CasoAdduttanze{14, 0.5, 10, 10}, CasoAdduttanze{15, 0.5, 5.9, 5.9},
                                         CasoAdduttanze{21, 0.5, 0, 0}, CasoAdduttanze{-1, 0.0, 0, 0},
                                         CasoAdduttanze{13, 0.0, 7.7, 7.7}));

TEST_F(StrutturaDaStratiTest, ZeroStoredConductanceLeavesTheTransmittance)
{
    Struttura(struttureV, "STR.004");
    Imposta(struttureV, {{"TRASMITTANZA", 0.5}, {"ADDUTTANZAINTERNA", 0.0}, {"ADDUTTANZAESTERNA", 25.0}});
    RecordAdduttanze record;
    // A zero conductance has no finite resistance to take out, so the call fails and hands back
    // the stored U.
    EXPECT_FALSE(LeggiAdduttanzeStruttura(struttureV, dati, 1, record));
    EXPECT_DOUBLE_EQ(record.U, 0.5);
}

TEST_F(StrutturaDaStratiTest, EmbeddedPipeTransmittancesOnEitherSide)
{
    const qint64 id = Struttura(struttureH, "SOL.005");
    qint64 chiavi[3];
    const double resistenze[] = {0.1, 0.2, 0.3};
    for (int i = 0; i < 3; ++i)
        chiavi[i] = Aggiungi(stratiH, {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i + 1}, {"RESISTENZATERMICA", resistenze[i]}});
    const QString cartella = database->folder();

    // 9 is a marker that none of the expected results equals, so an output left unwritten can be
    // recognised.
    double prima = 9, dopo = 9;
    EXPECT_TRUE(LeggiResistenzaStrutturaArchivio(prima, dopo, 5, chiavi[0], QStringLiteral("SOL.005"), cartella));
    EXPECT_DOUBLE_EQ(prima, 9);  // nothing before the first layer
    // The layers after the first add up to 0.2 + 0.3 = 0.5. The layer asked for belongs to neither
    // side.
    EXPECT_NEAR(dopo, 1 / 0.5, 1e-12);
    EXPECT_TRUE(LeggiResistenzaStrutturaArchivio(prima, dopo, 5, chiavi[1], QStringLiteral("SOL.005"), cartella));
    // Around the second layer, 0.1 lies before and 0.3 after; its own 0.2 is again left out.
    EXPECT_NEAR(prima, 1 / 0.1, 1e-12);
    EXPECT_NEAR(dopo, 1 / 0.3, 1e-12);

    // Back to the markers, so the checks at the end prove that a failed call leaves both outputs
    // alone.
    prima = dopo = 9;
    EXPECT_FALSE(LeggiResistenzaStrutturaArchivio(prima, dopo, 5, chiavi[1], QStringLiteral("SOL.999"), cartella));
    // Key and code are those of the call that succeeded; the 3 in place of 5 is enough to make it
    // fail.
    EXPECT_FALSE(LeggiResistenzaStrutturaArchivio(prima, dopo, 3, chiavi[1], QStringLiteral("SOL.005"), cartella));
    EXPECT_EQ(prima, 9);
    EXPECT_EQ(dopo, 9);
}

} // namespace
