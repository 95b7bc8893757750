// The inquiries of coordinates, distance and area, with typed and clicked points.
#include "banco_modifica.h"

namespace {

using prova::BancoModifica;
namespace s = cad::stato_modifica;

// The inquiry in its point state, as the point command start leaves it.
void interroga(BancoModifica &t, int stato)
{
    // The tests set the command state directly instead of going through a menu or typed command.
    // Passo goes back to 0 so the next point is taken as the first one.
    t.ctx.Comando.Codice = stato;
    t.ctx.Comando.Passo = 0;
}

// The last n messages, oldest first: ultime(t, 2).front() is the line just before the final one.
QStringList ultime(const BancoModifica &t, int n) { return t.ctx.Messaggi.righe().mid(t.ctx.Messaggi.righe().size() - n); }

TEST(InterrogaDistanza, From000To3412GivesTheDeltasDistancesAzimuthAndZenithInGon)
{
    BancoModifica t;
    interroga(t, s::Distanza);
    t.digita(QStringLiteral("0,0,0"));
    EXPECT_EQ(t.ultima(), QStringLiteral("DISTANZA TRA PUNTI - Immettere il punto finale:"));
    EXPECT_EQ(t.digita(QStringLiteral("3,4,12")), 1);
    // The report is an empty line and four lines of results. The azimuth runs clockwise from
    // north: atan2(3, 4) is 36.870 degrees, or 40.967 gon. The zenith is measured from the
    // vertical: atan2(5, 12) is 22.620 degrees, or 25.133 gon. The inclined distance is the square
    // root of 9 + 16 + 144, that is 13.
    EXPECT_EQ(ultime(t, 5),
              (QStringList{QString(), QStringLiteral("Coordinate (e,n,q)   (0.0000,0.0000,0.0000) - (3.0000,4.0000,12.0000)"),
                           QStringLiteral("Delta Est= 3.0000   Delta Nord= 4.0000   Delta Quota= 12.0000"),
                           QStringLiteral("Direzione E/N (azimut)= 40.967  Inclinazione (zenith)= 25.133"),
                           QStringLiteral("Distanza piana= 5.0000  Distanza inclinata= 13.0000")}));
    // The second point ends the inquiry by itself, with no Esc.
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

TEST(InterrogaDistanza, CompassDirectionsAndCoincidentPoints)
{
    // A quarter turn is 100 gon, so east, south and west read 100, 200 and 300. Due west must come
    // out as 300 and not as -100: the azimuth stays in the range from 0 up to 400. A level
    // direction has zenith 100, while coincident points have no direction and give 0 for both
    // angles.
    struct Caso {
        const char *fine, *riga;
    } casi[] = {{"10,0", "Direzione E/N (azimut)= 100.000  Inclinazione (zenith)= 100.000"},
                {"-10,0", "Direzione E/N (azimut)= 300.000  Inclinazione (zenith)= 100.000"},
                {"0,-10", "Direzione E/N (azimut)= 200.000  Inclinazione (zenith)= 100.000"},
                {"0,0", "Direzione E/N (azimut)= 0.000  Inclinazione (zenith)= 0.000"}};
    for (const Caso &c : casi) {
        BancoModifica t;
        interroga(t, s::Distanza);
        t.digita(QStringLiteral("0,0"));
        t.digita(QString::fromLatin1(c.fine));
        // The direction is the last line but one; the distances follow it.
        EXPECT_EQ(ultime(t, 2).front(), QString::fromLatin1(c.riga)) << c.fine;
    }
    BancoModifica t;
    interroga(t, s::Distanza);
    t.digita(QStringLiteral("0,0"));
    t.digita(QStringLiteral("0,0"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Distanza piana= 0.0000  Distanza inclinata= 0.0000"));
}

TEST(InterrogaDistanza, AClickedAndATypedPointMeasureAsTwoTypedOnesAlsoInARotatedUcs)
{
    // Measures the same segment with its first point either clicked or typed. A click is given in
    // drawing coordinates and typed text in user coordinates, so (3, -2) and "0,0" name the same
    // place once the origin is moved there. The four lines returned leave out the empty one, so
    // index 1 holds the deltas and index 2 the angles.
    const auto misura = [](bool cliccato) {
        BancoModifica t;
        cad::ParametriUcs &u = t.ctx.Impostazioni.Ucs;
        u.Attivo = true;
        u.Rotazione = 0.5;  // radians, the default unit
        u.xOrigine = 3;
        u.yOrigine = -2;
        interroga(t, s::Distanza);
        if (cliccato)
            t.clic(3, -2);  // the user origin
        else
            t.digita(QStringLiteral("0,0"));
        t.digita(QStringLiteral("0,10"));
        return ultime(t, 4);
    };
    const QStringList digitati = misura(false);
    // Comparing whole reports also covers the coordinates line, which would differ if the click
    // were not converted to the user system.
    EXPECT_EQ(misura(true), digitati);
    // Due user north: the azimuth is measured from the user north axis.
    EXPECT_EQ(digitati[1], QStringLiteral("Delta Est= 0.0000   Delta Nord= 10.0000   Delta Quota= 0.0000"));
    // Measured from the drawing's north instead, the direction would be off by the rotation: 0.5
    // radians is 31.831 gon.
    EXPECT_EQ(digitati[2], QStringLiteral("Direzione E/N (azimut)= 0.000  Inclinazione (zenith)= 100.000"));
}

TEST(InterrogaArea, OpenAndClosedChainsOfTheUnitSquareInEitherSense)
{
    // An open chain leaves the closing side out of its perimeter but not out of its area: three
    // sides of the unit square give 3 m and still 1 square metre. Repeating the first point closes
    // the chain, and five entries then count as 4 vertices. The area is positive in either sense
    // of travel. In the last case only the second perimeter sees the height: 5 m level, 13 m
    // inclined.
    struct Caso {
        std::vector<const char *> punti;
        QString tipo, perimetro, area;
    } casi[] = {
        {{"0,0", "1,0", "1,1", "0,1"}, QStringLiteral("Spezzata aperta a quota costante con 4 vertici."),
         QStringLiteral("Perimetro piano= m. 3.0000  Perimetro in quota= m. 3.0000"), QStringLiteral("Area= mq. 1.0000")},
        {{"0,0", "1,0", "1,1", "0,1", "0,0"}, QStringLiteral("Poligono a quota costante con 4 vertici."),
         QStringLiteral("Perimetro piano= m. 4.0000  Perimetro in quota= m. 4.0000"), QStringLiteral("Area= mq. 1.0000")},
        {{"0,0", "0,1", "1,1", "1,0", "0,0"}, QStringLiteral("Poligono a quota costante con 4 vertici."),
         QStringLiteral("Perimetro piano= m. 4.0000  Perimetro in quota= m. 4.0000"), QStringLiteral("Area= mq. 1.0000")},
        {{"0,0", "3,4"}, QStringLiteral("Spezzata aperta a quota costante con 2 vertici."),
         QStringLiteral("Perimetro piano= m. 5.0000  Perimetro in quota= m. 5.0000"), QStringLiteral("Area= mq. 0.0000")},
        {{"0,0,0", "3,4,12"}, QStringLiteral("Spezzata aperta a quota variabile con 2 vertici."),
         QStringLiteral("Perimetro piano= m. 5.0000  Perimetro in quota= m. 13.0000"), QStringLiteral("Area= mq. 0.0000")},
    };
    for (const Caso &c : casi) {
        BancoModifica t;
        interroga(t, s::AreaPunti);
        for (const char *p : c.punti)
            t.digita(QString::fromLatin1(p));
        // Returning to the first point does not end the inquiry: after the five entries of a
        // closed square it asks for point 6.
        EXPECT_EQ(t.ultima(), QStringLiteral("AREA TRA PUNTI - Immettere il punto %1:").arg(c.punti.size() + 1));
        // Esc is the normal way to finish here, and it brings out the report.
        t.esc();
        EXPECT_EQ(ultime(t, 3), (QStringList{c.tipo, c.perimetro, c.area})) << c.punti.size();
        EXPECT_EQ(t.ctx.Comando.Codice, 0);
    }
    // A single point makes no chain: the inquiry ends as cancelled, with no area as its last line.
    BancoModifica t;
    interroga(t, s::AreaPunti);
    t.clic(0, 0);
    t.clic(0, 0, 1);
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
}

TEST(InterrogaCoordinate, EachPointIsWrittenInUserCoordinatesInTheAxisOrderUntilEsc)
{
    BancoModifica t;
    // The axis order applies both to reading and to writing. "5,6,1" is read as north 5, east 6
    // and printed back unchanged, so the typed point alone would not reveal a swap. The click
    // does: east 7, north 8 is printed as 8, 7.
    t.ctx.Impostazioni.AsseNordPrima = 1;
    interroga(t, s::Coordinate);
    t.digita(QStringLiteral("5,6,1"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Coordinate (n,e,q)= (5.0000,6.0000,1.0000)"));
    t.clic(7, 8);
    EXPECT_EQ(t.ultima(), QStringLiteral("Coordinate (n,e,q)= (8.0000,7.0000,0.0000)"));
    // Text that is not a point is reported and leaves the inquiry active, ready for another entry.
    t.digita(QStringLiteral("x"));
    EXPECT_EQ(t.ultima(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(t.ctx.Comando.Codice, s::Coordinate);
    t.esc();
    EXPECT_EQ(t.ultima(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(t.ctx.Comando.Codice, 0);
}

}  // namespace
