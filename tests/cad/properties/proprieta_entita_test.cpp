// The property windows without their widgets: what each kind shows of its record in user
// coordinates and angle units, and what the boxes write back, untouched boxes included.

#include "disegno_layer.h"

#include "cad/base/numeri.h"
#include "cad/geometry/geometria_piana.h"
#include "cad/properties/proprieta_ellisse.h"
#include "cad/properties/proprieta_entita.h"

#include <cmath>
#include <numbers>

namespace {

using namespace cad;
constexpr double kPi = std::numbers::pi;
constexpr double kGradi = kPi / 180;

// The record r stands alone, outside ctx.ListaEntita. Tests fill a window from it, apply the
// window to a copy and compare the two, so r must keep its original values as the reference.
struct Proprieta : ::testing::Test, prova::DisegnoLayer {
    InfoEntita r;
    void SetUp() override
    {
        // The expected strings depend on these decimals: 12.3456 shows as "12.35" and 45 degrees
        // as "45.000".
        ctx.Impostazioni.DecimaliCoordinate = 2;
        ctx.Impostazioni.DecimaliAngoli = 3;
        r.Gestore = 0x2A;
        r.Layer = 1;
        r.Colore = 255;
        // -1 means the line type follows the layer, which the box shows as entry 0.
        r.TipoLinea = -1;
    }
    // Sets degrees as the angle unit, with zero direction and sense both 0. Where it is not
    // called, angles show in radians, as the "0.200" of the rotated arc test does.
    void gradi() { ctx.Impostazioni.Angoli = {kGradi, 0, 0}; }
};

// Each box keeps the number it was filled from beside its text, and that number goes back while
// the text is unchanged. The comparisons are exact on purpose: a window that read its own text
// would store 12.35 for 12.3456, and a trip through the rotated system and back could change the
// last digits.
TEST_F(Proprieta, UntouchedBoxesWriteBackTheStoredValuesNotTheirRoundedText)
{
    r.Entita = QChar(entita::Punto);
    r.Est1 = 12.3456;
    r.Nord1 = -7.891;
    r.Quota1 = 0.005;
    for (bool ucs : {false, true}) {
        SCOPED_TRACE(ucs);
        // The rotation is in the user's angle unit, so 30 is degrees here. The origin is at 1, 2
        // with height 0.5, and the scales are 1.
        ctx.Impostazioni.Ucs = {ucs, 30, 1, 2, 0.5, 1, 1, 1};
        gradi();
        ProprietaPunto p = RiempiPunto(ctx, r);
        // Checked just for the world system, since under the rotated one the east shown is a
        // different number.
        if (!ucs)
            EXPECT_EQ(p.Punto.Est.Testo, QStringLiteral("12.35"));
        InfoEntita scritto = r;
        ApplicaPunto(ctx, p, scritto);
        EXPECT_EQ(scritto.Est1, 12.3456);
        EXPECT_EQ(scritto.Nord1, -7.891);
        EXPECT_EQ(scritto.Quota1, 0.005);
        // A height typed leaves the plan point exact.
        p.Punto.Quota.Testo = QStringLiteral(" 3 ");
        ApplicaPunto(ctx, p, scritto);
        EXPECT_EQ(scritto.Est1, 12.3456);
        // The user's height 3 is measured from the system's origin at 0.5, hence 3.5 in the
        // drawing. The blanks around the typed 3 are ignored.
        EXPECT_NEAR(scritto.Quota1, ucs ? 3.5 : 3, 1e-12);
    }
}

// A box is read under the rule its field asks for. Text that is no number, or a number the rule
// refuses, gives back the value the box was filled with.
TEST_F(Proprieta, NumberBoxRulesAndInvalidTextKeepsTheOldValue)
{
    // "0" is a readable number and fails by rule alone, while "1,5" fails because the comma is no
    // decimal sign. Blanks around the number and an exponent are accepted, so " 1e2 " reads as
    // 100.
    struct Caso {
        const char *testo;
        RegolaCampo regola;
        bool valido;
    } casi[] = {{"0", RegolaCampo::Positivo, false}, {"-2", RegolaCampo::Positivo, false},
                {"0.5", RegolaCampo::Positivo, true}, {"0", RegolaCampo::NonZero, false},
                {"-1", RegolaCampo::NonZero, true},  {"abc", RegolaCampo::Qualsiasi, false},
                {"1,5", RegolaCampo::Qualsiasi, false}, {"", RegolaCampo::Qualsiasi, false},
                {" 1e2 ", RegolaCampo::Qualsiasi, true}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(ValoreValido(QString::fromLatin1(c.testo), c.regola), c.valido);
        CampoNumero campo = CampoDa(7.25, 2);
        campo.Testo = QString::fromLatin1(c.testo);
        // The conversion runs for valid rows only; the others must answer the 7.25 set by CampoDa.
        EXPECT_EQ(campo.Letto(c.regola), c.valido ? ConvertiReale(campo.Testo).value() : 7.25);
    }
}

// The line type box is shifted by one against the record, because its first entry stands for "by
// layer": stored 2 shows as 3, and entry 0 is stored as -1.
TEST_F(Proprieta, CommonFieldsHandleAndCaption)
{
    r.TipoLinea = 2;
    r.Gestore = 0x1F0;
    CampiComuni c = ComuniDa(r);
    EXPECT_EQ(c.Gestore, QStringLiteral("$1F0"));
    EXPECT_EQ(c.TipoLinea, 3);
    c.TipoLinea = 0;
    c.Layer = 4;
    c.Colore = -1;
    c.Congelato = true;
    InfoEntita s = r;
    ApplicaComuni(c, s, true);
    EXPECT_EQ(s.TipoLinea, -1);
    EXPECT_EQ(s.Layer, 4);
    EXPECT_EQ(s.Colore, -1);
    EXPECT_EQ(s.Congelato, 1);
    InfoEntita t = r;
    // With false as last argument the line type is left out, so the record keeps 2 although the
    // box says 0. Kinds that use TipoLinea for something else, such as a text's style, need this.
    ApplicaComuni(c, t, false);
    EXPECT_EQ(t.TipoLinea, 2);

    // The mark follows the count after a blank, so a blank mark leaves two spaces at the end, and
    // the comparison counts them.
    EXPECT_EQ(DidascaliaProprieta(QStringLiteral("Linea"), 2, 5, QLatin1Char(' ')), QStringLiteral("Linea (2/5)  "));
    EXPECT_EQ(DidascaliaProprieta(QStringLiteral("Muro"), 1, 1, QLatin1Char('*')), QStringLiteral("Muro (1/1) *"));
}

// Direction is the plan angle and inclination the angle of climb, both shown from 0 up to a full
// turn. A vertical line has no plan direction and shows 0, and a falling one shows 270, not -90.
// In the fourth case, 3 across and 4 up give length 5 and inclination 53.130.
TEST_F(Proprieta, LineLengthsDirectionAndInclination)
{
    gradi();
    struct Caso {
        double e1, n1, q1, e2, n2, q2;
        const char *l2, *l3, *direzione, *inclinazione;
    } casi[] = {
        {0, 0, 0, 1, 1, 0, "1.41", "1.41", "45.000", "0.000"},
        {2, 3, 0, 2, 3, 5, "0.00", "5.00", "0.000", "90.000"},   // vertical, rising
        {2, 3, 5, 2, 3, 0, "0.00", "5.00", "0.000", "270.000"},  // vertical, falling
        {0, 0, 0, 3, 0, 4, "3.00", "5.00", "0.000", "53.130"},
        {0, 0, 0, 0, -2, 0, "2.00", "2.00", "270.000", "0.000"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.direzione);
        r.Entita = QChar(entita::Linea);
        r.Est1 = c.e1, r.Nord1 = c.n1, r.Quota1 = c.q1, r.Est2 = c.e2, r.Nord2 = c.n2, r.Quota2 = c.q2;
        const ProprietaLinea p = RiempiLinea(ctx, r);
        EXPECT_EQ(p.Lunghezza2D, QString::fromLatin1(c.l2));
        EXPECT_EQ(p.Lunghezza3D, QString::fromLatin1(c.l3));
        EXPECT_EQ(p.Direzione, QString::fromLatin1(c.direzione));
        EXPECT_EQ(p.Inclinazione, QString::fromLatin1(c.inclinazione));
        // The height difference keeps its sign: the falling line shows -5.00.
        EXPECT_EQ(p.DQuota, TestoNumero(c.q2 - c.q1, 2));
    }
}

// A wall goes through the line window, which writes into the existing record. Whatever the window
// has no box for must survive, or moving an end would lose the wall's thickness, description and
// attributes.
TEST_F(Proprieta, WallKeepsThicknessAndAttributesWhenItsEndMoves)
{
    r.Entita = QChar(entita::Muro);
    r.Est2 = 4;
    r.Val1 = 0.3;
    r.Val2 = 2.7;
    r.Descrizione = QStringLiteral("ARC.M01");
    r.Attributi = QStringList{QStringLiteral("STRUTTURA=M01"), QStringLiteral("H=2.70")};
    r.Top = QLatin1Char('*');
    ProprietaLinea p = RiempiLinea(ctx, r);
    p.Punto2.Est.Testo = QStringLiteral("6");
    p.Comuni.TipoLinea = 2;
    InfoEntita s = r;
    ApplicaLinea(ctx, p, s);
    EXPECT_EQ(s.Est2, 6);
    EXPECT_EQ(s.TipoLinea, 1);
    EXPECT_EQ(s.Val1, 0.3);
    EXPECT_EQ(s.Val2, 2.7);
    EXPECT_EQ(s.Descrizione, r.Descrizione);
    EXPECT_EQ(s.Attributi, r.Attributi);
    EXPECT_EQ(s.Top, QLatin1Char('*'));
}

// With radius 2, circumference and area are both 4 times pi, hence the same 12.566. The second
// point is always rebuilt one radius east of the centre, even when no box was touched: 10 + 2 =
// 12, then 10 + 3 = 13.
TEST_F(Proprieta, CircleShowsCircumferenceAndAreaAndRebuildsItsEastPoint)
{
    ctx.Impostazioni.DecimaliCoordinate = 3;
    r.Entita = QChar(entita::Cerchio);
    r.Est1 = 10, r.Nord1 = 5, r.Quota1 = 1;
    r.Est2 = 10, r.Nord2 = 7;  // a point north, not east
    r.Val1 = 2;
    ProprietaCerchio p = RiempiCerchio(ctx, r);
    EXPECT_EQ(p.Circonferenza, QStringLiteral("12.566"));
    EXPECT_EQ(p.Area, QStringLiteral("12.566"));
    InfoEntita s = r;
    ApplicaCerchio(ctx, p, s);
    EXPECT_EQ(s.Est2, 12);
    EXPECT_EQ(s.Nord2, 5);
    p.Raggio.Testo = QStringLiteral("3");
    ApplicaCerchio(ctx, p, s);
    EXPECT_EQ(s.Val1, 3);
    EXPECT_EQ(s.Est2, 13);
    EXPECT_EQ(s.Nord2, 5);
    // The rebuilt point also takes the centre's height.
    EXPECT_EQ(s.Quota2, 1);
    // 0 is refused: the radius stays.
    p.Raggio.Testo = QStringLiteral("0");
    ApplicaCerchio(ctx, p, s);
    // The value kept is the one p was filled with, 2, and not the 3 written to s by the previous
    // call.
    EXPECT_EQ(s.Val1, 2);
}

// An end not above the start gets a whole turn added: 300 to 30 is stored as 300 to 390 degrees,
// and 45 to 45 becomes a full circle, not an empty arc. 10 to 100 is stored as typed.
TEST_F(Proprieta, ArcAnglesAreStoredWithTheEndAboveTheStart)
{
    gradi();
    r.Entita = QChar(entita::Arco);
    r.Val1 = 2;
    r.Ang1 = 0.2;
    r.Ang2 = 1.0;
    struct Caso {
        const char *inizio, *fine;
        double ang1, ang2;
    } casi[] = {
        {"300", "30", 300 * kGradi, 30 * kGradi + 2 * kPi},
        {"45", "45", 45 * kGradi, 45 * kGradi + 2 * kPi},
        {"10", "100", 10 * kGradi, 100 * kGradi},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.inizio);
        ProprietaArco p = RiempiArco(ctx, r);
        p.AngIniz.Testo = QString::fromLatin1(c.inizio);
        p.AngFin.Testo = QString::fromLatin1(c.fine);
        InfoEntita s = r;
        ApplicaArco(ctx, p, s);
        EXPECT_NEAR(s.Ang1, c.ang1, 1e-7);
        EXPECT_NEAR(s.Ang2, c.ang2, 1e-7);
        // Shown again with the typed values.
        const ProprietaArco q = RiempiArco(ctx, s);
        // The added turn must not reach the box: the 390 stored shows again as "30.000".
        EXPECT_EQ(q.AngIniz.Testo, TestoNumero(ConvertiReale(p.AngIniz.Testo).value(), 3));
        EXPECT_EQ(q.AngFin.Testo, TestoNumero(ConvertiReale(p.AngFin.Testo).value(), 3));
    }
}

// Turned back by 0.2, the start 0.1 becomes about 6.183 and the end 0.3 becomes 0.1. A plain
// difference would be negative, and the window must still find the 0.2 between them. The length is
// then 5 * 0.2 = 1.00 and the outer angle 2 pi - 0.2.
TEST_F(Proprieta, ArcUnderARotatedUserSystemShowsTheShortArc)
{
    // Rotated so that the start falls just below a full turn and the end just above 0.
    ctx.Impostazioni.Ucs = {true, 0.2, 0, 0, 0, 1, 1, 1};
    r.Entita = QChar(entita::Arco);
    r.Val1 = 5;
    r.Ang1 = 0.1;
    r.Ang2 = 0.3;
    const ProprietaArco p = RiempiArco(ctx, r);
    EXPECT_EQ(p.AngInt, QStringLiteral("0.200"));
    EXPECT_EQ(p.AngEst, TestoNumero(2 * kPi - 0.2, 3));
    EXPECT_EQ(p.Sviluppo, QStringLiteral("1.00"));
    EXPECT_EQ(p.Corda, TestoNumero(10 * std::sin(0.1), 2));
    // Untouched, the arc stays as it was; a moved centre keeps the angles.
    InfoEntita s = r;
    ApplicaArco(ctx, p, s);
    EXPECT_EQ(s.Ang1, 0.1);
    EXPECT_EQ(s.Ang2, 0.3);
    ProprietaArco q = p;
    q.Centro.Est.Testo = QStringLiteral("4");
    ApplicaArco(ctx, q, s);
    EXPECT_EQ(s.Ang1, 0.1);
    EXPECT_EQ(s.Ang2, 0.3);
    EXPECT_NE(s.Est1, 0);
}

// For a text, TipoLinea is the index of its style, Val1 the height and Val2 the width factor. The
// second point lies one height away from the insertion point.
TEST_F(Proprieta, TextLinesRoundTripAndItsBoxesFollowTheirRules)
{
    ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}, {QStringLiteral("QUOTE"), 2, 0.25, 0.8}};
    r.Entita = QChar(entita::Testo);
    r.TipoLinea = 1;
    r.Est1 = 1, r.Nord1 = 1;
    r.Est2 = 1.5, r.Nord2 = 1;  // height point along the baseline
    r.Val1 = 0.5;
    r.Val2 = 0.8;
    for (const char *testo : {"abc\n\ndef", "una riga", ""}) {
        SCOPED_TRACE(testo);
        r.Testo = QString::fromLatin1(testo);
        const ProprietaTesto p = RiempiTesto(ctx, r);
        // Blank lines count, and an empty text still gives one row, so joining the rows restores
        // the text exactly.
        EXPECT_EQ(p.Righe.size(), r.Testo.count(QLatin1Char('\n')) + 1);
        EXPECT_EQ(p.NomeStile, QStringLiteral("QUOTE"));
        EXPECT_EQ(p.HTesto.Testo, QStringLiteral("0.50"));
        InfoEntita s = r;
        ApplicaTesto(ctx, p, s);
        EXPECT_EQ(s.Testo, r.Testo);
        // While the height is untouched the second point stays where it was, even though it does
        // not lie north.
        EXPECT_EQ(s.Est2, 1.5);
        EXPECT_EQ(s.Val2, 0.8);
    }
    ProprietaTesto p = RiempiTesto(ctx, r);
    p.Righe = QStringList{QStringLiteral("uno"), QString(), QStringLiteral("tre")};
    p.HTesto.Testo = QStringLiteral("0.75");
    // A negative width factor is accepted; of the two boxes, only the height must be positive.
    p.fdsx.Testo = QStringLiteral("-1");
    p.Stile = 0;
    InfoEntita s = r;
    ApplicaTesto(ctx, p, s);
    EXPECT_EQ(s.Testo, QStringLiteral("uno\n\ntre"));
    EXPECT_EQ(s.Val1, 0.75);
    EXPECT_EQ(s.Val2, -1);
    EXPECT_EQ(s.TipoLinea, 0);
    // The height point due north of the insertion point.
    EXPECT_NEAR(s.Est2, 1, 1e-12);
    EXPECT_NEAR(s.Nord2, 1.75, 1e-12);
    // 0 is refused for the height and for the width factor.
    p.HTesto.Testo = QStringLiteral("0");
    p.fdsx.Testo = QStringLiteral("0");
    InfoEntita t = r;
    ApplicaTesto(ctx, p, t);
    EXPECT_EQ(t.Val1, 0.5);
    EXPECT_EQ(t.Val2, 0.8);
}

// Ellipses are placed in the drawing's list, because SalvaDatiEllisse finds its record by index.
struct ProprietaEllisseTest : Proprieta {
    // The centre is fixed at 10, 10. Est2 and Nord2 hold the major axis as a vector from the
    // centre, not as a point, and Val1 is the minor radius over the major. Answers the index in
    // the list.
    int ellisse(double asseEst, double asseNord, double rapporto, double inizio, double fine)
    {
        const int i = entita(entita::Ellisse, 0);
        InfoEntita &e = *ctx.ListaEntita[std::size_t(i)];
        e.Est1 = 10, e.Nord1 = 10;
        e.Est2 = asseEst, e.Nord2 = asseNord;
        e.Val1 = rapporto;
        e.Ang1 = inizio, e.Ang2 = fine;
        return i;
    }
    InfoEntita &rec(int i) { return *ctx.ListaEntita[std::size_t(i)]; }
};

// The stored ratio stays at most 1. Major 4 with ratio 2 would make the minor radius 8, so that
// one becomes the axis, turned a quarter, and the ratio turns into 4 / 8 = 0.5.
TEST_F(ProprietaEllisseTest, RatioAboveOneIsStoredWithTheAxesSwapped)
{
    const int i = ellisse(4, 0, 0.5, 0, 2 * kPi);
    ProprietaEllisse p = AggiornaDatiEllisse(ctx, rec(i));
    EXPECT_EQ(p.RaggioMag.Testo, QStringLiteral("4.00"));
    EXPECT_EQ(p.RaggioMin.Testo, QStringLiteral("2.00"));
    p.RapRaggi.Testo = QStringLiteral("2");
    SalvaDatiEllisse(ctx, i, p);
    EXPECT_NEAR(rec(i).Val1, 0.5, 1e-12);
    EXPECT_NEAR(std::hypot(rec(i).Est2, rec(i).Nord2), 8, 1e-9);
    // Either sense along the north is accepted, as both describe the same ellipse.
    EXPECT_NEAR(std::fabs(rec(i).Nord2), 8, 1e-9);
}

// A full ellipse runs from 0 to 2 pi, two angles that coincide once reduced to one turn. Carrying
// them through the rotated system must not close the ellipse to nothing, and the slanting axis
// must come back exact.
TEST_F(ProprietaEllisseTest, FullEllipseStaysWholeAndAnUntouchedOneKeepsItsAxis)
{
    ctx.Impostazioni.Ucs = {true, 0.7, 3, -2, 0, 1, 1, 1};
    const int i = ellisse(3, 1, 0.4, 0, 2 * kPi);
    SalvaDatiEllisse(ctx, i, AggiornaDatiEllisse(ctx, rec(i)));
    EXPECT_EQ(rec(i).Ang1, 0);
    EXPECT_EQ(rec(i).Ang2, 2 * kPi);
    EXPECT_EQ(rec(i).Est2, 3);
    EXPECT_EQ(rec(i).Nord2, 1);
    EXPECT_EQ(rec(i).Val1, 0.4);
}

// UscitaCampoEllisse writes the box just left into the record and refreshes the other boxes from
// it, so each step here builds on the one before.
TEST_F(ProprietaEllisseTest, LeavingABoxStoresItAtOnce)
{
    gradi();
    const int i = ellisse(4, 0, 0.5, 0, 2 * kPi);
    ProprietaEllisse p = AggiornaDatiEllisse(ctx, rec(i));
    EXPECT_EQ(p.Area, TestoNumero(kPi * 8, 2));
    p.Rotaz.Testo = QStringLiteral("90");
    ASSERT_TRUE(UscitaCampoEllisse(ctx, rec(i), p, CampoEllisse::Rotaz));
    // The typed angle is taken to 8 decimals of a radian.
    EXPECT_NEAR(rec(i).Est2, 0, 1e-7);
    EXPECT_NEAR(rec(i).Nord2, 4, 1e-7);
    EXPECT_EQ(p.Rotaz.Testo, QStringLiteral("90.000"));
    p.RaggioMin.Testo = QStringLiteral("1");
    ASSERT_TRUE(UscitaCampoEllisse(ctx, rec(i), p, CampoEllisse::RaggioMin));
    // The minor radius 1 over the major 4; the ratio box follows without being typed in.
    EXPECT_NEAR(rec(i).Val1, 0.25, 1e-12);
    EXPECT_EQ(p.RapRaggi.Testo, QStringLiteral("0.25"));
    p.RapRaggi.Testo = QStringLiteral("0");
    // A refused value answers false and leaves the record as the previous step stored it.
    EXPECT_FALSE(UscitaCampoEllisse(ctx, rec(i), p, CampoEllisse::RapRaggi));
    EXPECT_NEAR(rec(i).Val1, 0.25, 1e-12);
}

}  // namespace
