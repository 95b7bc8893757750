/*
 * Builds small drawings in memory, has the DXF writer turn them into text, and compares that text
 * line by line with the pairs expected. Records go into a context's lists through two helpers, a
 * head record first and its continuation records right after it; one of the helpers also moves the
 * context's handle counter, on which the handles the writer invents depend. A format value,
 * starting from the native set and changed one field at a time, picks between the forms of the
 * same drawing. The last tests write to disk and check that a failed write leaves the old file as
 * it was.
 */
#include "prova_dxf.h"

#include "cad/base/ini_file.h"
#include "cad/draw/blocchi.h"
#include "support/disco_pieno.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

using cad::InfoEntita;
using prova::L;
using prova::righe;

// Appends a record to a plain list and leaves the handle counter alone, so a test that fills the
// block list this way has to set the counter itself. The reference returned points to the record
// on the heap, not to a slot of the list: it stays good while more records are added, as when a
// polyline's head is changed after its vertices.
InfoEntita &aggiungi(cad::ListaRecord &lista, QChar entita, std::int64_t gestore = 0, bool continuazione = false)
{
    auto r = std::make_unique<InfoEntita>();
    r->Entita = entita;
    r->Gestore = gestore;
    // A continuation belongs to the head record before it, so the order of the calls is the shape
    // of the entity: a side added before its hatch would not be that hatch's side.
    if (continuazione)
        r->Tipo = QChar(cad::entita::Continuazione);
    lista.push_back(std::move(r));
    return *lista.back();
}

InfoEntita &aggiungi(cad::ContestoDisegno &ctx, QChar entita, std::int64_t gestore = 0, bool continuazione = false)
{
    // Keeps the counter above the handles given by hand, and never lowers it: handle 0x1F (31)
    // leaves it at 32 or more. Handles the writer makes up, such as those of a second text line or
    // of a cross, start there, so without this step they could repeat one already in the drawing.
    ctx.ContatoreGestori = std::max<std::int32_t>(ctx.ContatoreGestori, std::int32_t(gestore) + 1);
    return aggiungi(ctx.ListaEntita, entita, gestore, continuazione);
}

// Sets both points at once. With the second left out it becomes (0, 0, 0), which suits vertices
// and points, but a call made after Est2, Nord2 or Quota2 were set by hand would clear them.
void punti(InfoEntita &r, double e1, double n1, double q1, double e2 = 0, double n2 = 0, double q2 = 0)
{
    r.Est1 = e1, r.Nord1 = n1, r.Quota1 = q1, r.Est2 = e2, r.Nord2 = n2, r.Quota2 = q2;
}

// The lines of the ENTITIES section, without its opening and closing pairs.
QStringList sezioneEntita(const cad::ContestoDisegno &ctx, const cad::FormatoDXF &formato, int decimali = 3)
{
    // Passing true leaves out the header and tables, so the comparison sees no handles or layer
    // names from there.
    const QStringList tutte = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, decimali, true, formato));
    const int inizio = tutte.indexOf(QStringLiteral("ENTITIES"));
    const int fine = tutte.lastIndexOf(QStringLiteral("ENDSEC"));
    // The count drops ENDSEC and the "0" before it. In an empty section ENTITIES at 3 is followed
    // by "0" at 4 and ENDSEC at 5: 5 - 3 - 2 = 0 lines. With one more line kept, every expected
    // list would need a trailing "0".
    return tutte.mid(inizio + 1, fine - inizio - 2);
}

cad::FormatoDXF senzaBlocchi()
{
    cad::FormatoDXF f = cad::FormatoNativo();
    f.Blocchi = 0;
    return f;
}

// The whole file is compared, so the order of header variables, tables and sections counts as much
// as their values. The settings come from an empty IniFile, and a changed default therefore fails
// here too. With no entities both extents are written as (0, -1, 0), and $HANDSEED is 1.
TEST(ScritturaFile, AnEmptyDrawingWithTheNativeSet)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    const QStringList attese =
        L({"0", "SECTION", "2", "HEADER", "9", "$ANGBASE", "50", "0", "9", "$ANGDIR", "70", "0", "9", "$AUNITS", "70", "3",
           "9", "$AUPREC", "70", "3", "9", "$EXTMAX", "10", "0.0000", "20", "-1.0000", "30", "0.0000", "9", "$EXTMIN",
           "10", "0.0000", "20", "-1.0000", "30", "0.0000", "9", "$INSUNITS", "70", "6", "9", "$LTSCALE", "40", "1.0000",
           "9", "$PDMODE", "70", "1", "9",
           "$PDSIZE", "40", "1.0000", "9", "$THICKNESS", "40", "0.0000", "9", "$HANDSEED", "5", "1", "0", "ENDSEC", "0",
           "SECTION", "2", "TABLES", "0", "TABLE", "2", "APPID", "70", "1", "0", "APPID", "2", "ACAD", "70", "0", "0",
           "ENDTAB", "0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE", "2", "CONTINUA", "70", "0", "3",
           "_____________________________", "72", "65", "73", "0", "40", "0.0000", "0", "ENDTAB", "0", "TABLE", "2",
           "LAYER", "70", "1", "0", "LAYER", "2", "0", "62", "7", "420", "16777215", "6", "CONTINUA", "70", "0", "0",
           "ENDTAB", "0",
           "TABLE", "2", "STYLE", "70", "1", "0", "STYLE", "2", "STANDARD", "70", "0", "40", "0.0000", "41", "1.0000", "50",
           "0", "71", "0", "42", "0", "3", "", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC",
           "0", "SECTION", "2", "ENTITIES", "0", "ENDSEC", "0", "EOF"});
    const QByteArray testo = cad::TestoFileDXF(ctx, cad::TutteLeEntita, 4, false, cad::FormatoNativo());
    EXPECT_EQ(righe(testo), attese);
    EXPECT_TRUE(testo.endsWith("EOF\r\n"));
    EXPECT_EQ(testo.count("\r\n"), testo.count("\n"));  // every line ends with CR LF
}

// Settings are turned into DXF header terms on the way out: zero direction 2 becomes 180 degrees,
// a factor of pi/180 gives $AUNITS 0 (decimal degrees), and a point scale of -2 gives a $PDSIZE of
// 2. The format switches then take out whole parts, such as the line type and style tables.
TEST(ScritturaFile, HeaderValuesAndOptionalParts)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    ctx.Impostazioni.Angoli.DirezioneZero = 2;
    ctx.Impostazioni.Angoli.Fattore = kPi / 180;
    ctx.Impostazioni.ScalaPunto = -2;
    cad::FormatoDXF f = cad::FormatoNativo();
    f.Gestori = 0;
    f.AcadVer = 5;
    f.Fonti = 0;
    f.Tipolinea = 2;
    const QStringList r = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, false, f));
    // The first four lines are the opening of the HEADER section, so index 4 is its first
    // variable: the version has to come before the others.
    EXPECT_EQ(r.mid(4, 4), L({"9", "$ACADVER", "1", "AC1015"}));
    EXPECT_EQ(r.mid(r.indexOf(QStringLiteral("$ANGBASE")), 3), L({"$ANGBASE", "50", "180"}));
    EXPECT_EQ(r.mid(r.indexOf(QStringLiteral("$AUNITS")), 3), L({"$AUNITS", "70", "0"}));
    EXPECT_EQ(r.mid(r.indexOf(QStringLiteral("$PDSIZE")), 3), L({"$PDSIZE", "40", "2.000"}));
    EXPECT_FALSE(r.contains(QStringLiteral("$HANDSEED")));
    EXPECT_FALSE(r.contains(QStringLiteral("LTYPE")));
    EXPECT_FALSE(r.contains(QStringLiteral("STYLE")));
    // Versions from R13 on give the tables and their records handles of their own, which no
    // entity holds, their owners and subclass markers.
    const int appid = r.indexOf(QStringLiteral("APPID"));
    // The search finds the table's own name. Its handle, owner and marker take the next six lines,
    // then come "70", the count and the "0" that opens the record, which puts the record's name
    // ten lines after the table's.
    EXPECT_EQ(r.mid(appid + 1, 6), L({"5", "1", "330", "0", "100", "AcDbSymbolTable"}));
    EXPECT_EQ(r.mid(appid + 10, 10), L({"APPID", "5", "2", "330", "1", "100", "AcDbSymbolTableRecord", "100",
                                        "AcDbRegAppTableRecord", "2"}));
    const int layer = r.indexOf(QStringLiteral("LAYER"), appid);
    EXPECT_EQ(r.mid(layer + 1, 2), L({"5", "3"}));
    // The second LAYER is the record, the first one the table. With line types switched off the
    // record has no code 6 between its colour and its flags, since it would name a line type that
    // no table of the file defines.
    EXPECT_EQ(r.mid(r.indexOf(QStringLiteral("LAYER"), layer + 1), 17),
              L({"LAYER", "5", "4", "330", "3", "100", "AcDbSymbolTableRecord", "100", "AcDbLayerTableRecord", "2", "0",
                 "62", "7", "420", "16777215", "70", "0"}));

    // Entities only, with blocks: the file starts with the BLOCKS section.
    f = cad::FormatoNativo();
    const QStringList solo = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, true, f));
    EXPECT_EQ(solo.mid(0, 4), L({"0", "SECTION", "2", "BLOCKS"}));
}

TEST(ScritturaFile, LineTypesInTheStandardAndThePlainForm)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    // Lengths are kept positive in memory and the kind of element decides the sign: the space of
    // 0.25 is written as -0.250, the dot as 0. Code 40 is the length of the whole pattern, here
    // 1.25 + 0.25 + 0 = 1.5.
    ctx.ListaTipiLinea = {{QStringLiteral("FANTASMA"), QStringLiteral("__ . __"),
                           {{cad::ElementoTrattoLungo, 0.625}, {cad::ElementoSpazio, 0.25}, {cad::ElementoPunto, 0}}}};
    // The native form gives every element as a number other readers take: a long dash as the
    // dash it draws, of twice its length.
    const QStringList nativa = L({"0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE", "2", "FANTASMA", "70", "0", "3",
                                  "__ . __", "72", "65", "73", "3", "40", "1.500", "49", "1.250", "49", "-0.250", "49", "0",
                                  "0", "ENDTAB"});
    const auto tabella = [&](int tipolinea) {
        cad::FormatoDXF f = cad::FormatoNativo();
        f.Tipolinea = tipolinea;
        const QStringList r = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, false, f));
        // The table's name is its fourth line, after "0", "TABLE" and "2", so three steps back
        // reach its start. Both forms have the same number of lines, which lets one length serve
        // for both.
        const int inizio = r.indexOf(QStringLiteral("LTYPE")) - 3;
        return r.mid(inizio, nativa.size());
    };
    EXPECT_EQ(tabella(0), nativa);
    QStringList semplice = nativa;
    // In the plain form the long dash keeps its stored length: 0.625 + 0.25 gives 0.875 for the
    // pattern, and 0.625 for the element itself. The rest of the table is the same.
    semplice[19] = QStringLiteral("0.875");
    semplice[21] = QStringLiteral("0.625");
    EXPECT_EQ(tabella(1), semplice);

    // Read back, the long dash is the dash of that length; the "x" form of older files still
    // gives the long dash.
    prova::Disegno d;
    const QString file = d.percorso(QStringLiteral("tipi.dxf"));
    {
        // The inner block closes the file before it is read: QFile buffers what it writes, and the
        // reader could otherwise find it empty or cut short.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, false, cad::FormatoNativo()));
    }
    d.leggi(file);
    const int fantasma = cad::CercaTipoLineaCaricato(QStringLiteral("FANTASMA"), d.ctx.ListaTipiLinea);
    ASSERT_GE(fantasma, 0);
    EXPECT_EQ(d.ctx.ListaTipiLinea[fantasma].Elementi[0].Tipo, cad::ElementoTratto);
    EXPECT_DOUBLE_EQ(d.ctx.ListaTipiLinea[fantasma].Elementi[0].Lunghezza, 1.25);
    // The "x" before the length marks the long dash, whose 0.625 is then taken as it stands, not
    // doubled. In the native form the same element comes back as an ordinary dash of 1.25, so the
    // drawn pattern survives but the kind of element does not.
    d.leggi(prova::file(d.percorso(QStringLiteral("vecchio.dxf")),
                        L({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE", "2", "VECCHIA",
                           "70", "0", "3", "__", "72", "65", "73", "2", "40", "0.875", "49", "x0.625", "49", "-0.250", "0",
                           "ENDTAB", "0", "ENDSEC", "0", "EOF"})));
    const int vecchia = cad::CercaTipoLineaCaricato(QStringLiteral("VECCHIA"), d.ctx.ListaTipiLinea);
    ASSERT_GE(vecchia, 0);
    EXPECT_EQ(d.ctx.ListaTipiLinea[vecchia].Elementi[0].Tipo, cad::ElementoTrattoLungo);
    EXPECT_DOUBLE_EQ(d.ctx.ListaTipiLinea[vecchia].Elementi[0].Lunghezza, 0.625);
}

// One entity kind with the lines it must give. The last field has a default, so a case names a
// format only when it needs one other than the native set.
struct CasoEntita {
    const char *nome;
    std::function<void(cad::ContestoDisegno &)> prepara;
    QStringList attese;
    cad::FormatoDXF formato = cad::FormatoNativo();
};

// A handle of 0 means none was given, and for lines, points and doors the code 5 pair is then left
// out. Plain CAD entities have no subclass marker in this form, while walls, doors, hatches and
// areas have an AcDbEntity marker after the handle.
TEST(ScritturaEntita, EveryKindInItsOrder)
{
    const std::vector<CasoEntita> casi = {
        {"line by layer",
         [](cad::ContestoDisegno &c) { punti(aggiungi(c, u'L', 0x1F), 1, 2, 0, 3.25, -4, 0); },
         L({"0", "LINE", "5", "1F", "8", "0", "10", "1.000", "20", "2.000", "30", "0.000", "11", "3.250", "21", "-4.000", "31",
            "0.000"})},
        {"line with line type and colour",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'L');
             r.TipoLinea = 0;
             // Colours are stored with red in the lowest byte, while code 420 wants it in the
             // highest: 255 (0x0000FF) goes out as 16711680 (0xFF0000). The index in code 62 comes
             // first, for readers without true colours.
             r.Colore = 255;  // red: palette index 1, and the colour itself as a true colour
         },
         L({"0", "LINE", "8", "0", "6", "CONTINUA", "62", "1", "420", "16711680", "10", "0.000", "20", "0.000", "30",
            "0.000", "11", "0.000", "21", "0.000", "31", "0.000"})},
        {"wall",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'M', 2);
             punti(r, 0, 0, 0, 5, 0, 0);
             r.Val1 = 0.3;
         },
         L({"0", "MURO", "5", "2", "100", "AcDbEntity", "8", "0", "10", "0.000", "20", "0.000", "30", "0.000", "11", "5.000", "21", "0.000", "31",
            "0.000", "40", "0.300"})},
        {"door with attributes",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'D');
             r.Val1 = 0.3, r.Val2 = 2.1;
             r.Attributi = QStringList{QStringLiteral("TIPO=PORTA"), QStringLiteral("ID=3")};
         },
         L({"0", "PORTA", "100", "AcDbEntity", "8", "0", "10", "0.000", "20", "0.000", "30", "0.000", "11", "0.000", "21", "0.000", "31",
            "0.000", "40", "0.300", "41", "2.100", "1001", "ACAD", "1000", "TIPO=PORTA", "1000", "ID=3"})},
        {"point",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'P');
             r.TipoLinea = 0;  // points carry no line type
             punti(r, 1, 2, 3);
         },
         L({"0", "POINT", "8", "0", "10", "1.000", "20", "2.000", "30", "3.000"})},
        {"circle",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'C');
             // The second point lies on the circle, three units from the centre, and is not
             // written: the file has only the centre and the radius, which comes from Val1.
             punti(r, 5, 7, 2, 8, 7, 2);
             r.Val1 = 3;
         },
         L({"0", "CIRCLE", "8", "0", "10", "5.000", "20", "7.000", "30", "2.000", "40", "3.000"})},
        {"arc in degrees",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'A');
             // Angles are held in radians and written in degrees: pi / 2 becomes 90.000. The
             // ellipse below keeps radians, as DXF does for its parameters, with 3 + 10 = 13
             // decimals.
             r.Val1 = 1, r.Ang1 = kPi / 2, r.Ang2 = kPi;
         },
         L({"0", "ARC", "8", "0", "10", "0.000", "20", "0.000", "30", "0.000", "40", "1.000", "50", "90.000", "51",
            "180.000"})},
        {"ellipse with ten more decimals",
         [](cad::ContestoDisegno &c) {
             InfoEntita &r = aggiungi(c, u'E');
             punti(r, 0, 0, 0, 4, 0, 0);
             r.Val1 = 0.5, r.Ang2 = 2 * kPi;
         },
         L({"0", "ELLIPSE", "8", "0", "10", "0.000", "20", "0.000", "30", "0.000", "11", "4.000", "21", "0.000", "31",
            "0.000", "40", "0.5000000000000", "41", "0.0000000000000", "42", "6.2831853071796"})},
        {"block reference by layer, by block, coloured",
         [](cad::ContestoDisegno &c) {
             // Green: index 3 and the true colour 00FF00.
             for (const std::int64_t colore : {-1, -2, 0x00FF00}) {
                 // The negative colours are not colours: -1 becomes index 256 (by layer) and -2
                 // index 0 (by block), both without a 420 pair. The second point holds the three
                 // scale factors, codes 41 to 43, and Ang1 the rotation, written in degrees.
                 InfoEntita &r = aggiungi(c, u'K');
                 r.Testo = QStringLiteral("PORTA");
                 r.Colore = colore;
                 r.Est2 = 2, r.Nord2 = 1, r.Quota2 = 1, r.Ang1 = kPi;
             }
         },
         [] {
             QStringList r;
             for (const QStringList &colore : {L({"62", "256"}), L({"62", "0"}), L({"62", "3", "420", "65280"})})
                 r << L({"0", "INSERT", "8", "0"}) + colore
                          + L({"2", "PORTA", "10", "0.000", "20", "0.000", "30", "0.000", "41", "2.000", "42", "1.000",
                               "43", "1.000", "50", "180.000"});
             return r;
         }()},
        {"solid hatch",
         [](cad::ContestoDisegno &c) {
             InfoEntita &h = aggiungi(c, u'H', 4);
             // The hatch's angle goes out as stored, 0.5 as 0.500, unlike an arc's, which is
             // turned into degrees. Its sides follow as BORDO records, which have a handle but
             // repeat no layer.
             h.TipoLinea = -2, h.Val1 = 1, h.Ang1 = 0.5;
             punti(aggiungi(c, u'H', 5, true), 0, 0, 0, 1, 0, 0);
         },
         L({"0", "TRATTEGGIO", "5", "4", "100", "AcDbEntity", "8", "0", "6", "-2", "40", "1.000", "50", "0.500", "41",
            "0.000", "42", "0.000", "0", "BORDO", "5", "5", "100", "AcDbEntity", "10", "0.000", "20", "0.000", "30",
            "0.000", "11", "1.000", "21", "0.000", "31", "0.000"})},
        {"hatch without pattern",
         [](cad::ContestoDisegno &c) { aggiungi(c, u'H').Val1 = 1; },
         L({"0", "TRATTEGGIO", "5", "0", "100", "AcDbEntity", "8", "0", "40", "1.000", "50", "0.000", "41", "0.000", "42",
            "0.000"})},
        {"solid area",
         [](cad::ContestoDisegno &c) {
             InfoEntita &a = aggiungi(c, u'R', 6);
             // For an area Val2 is the outline's line type (code 6) and TipoLinea the fill (code
             // 7). The two 16776960 have different sources: the outline's is 0x00FFFF with its
             // bytes turned round, the fill's is 0xFFFF00 written unchanged.
             a.TipoLinea = -2, a.Val2 = 0, a.Ang2 = 0xFFFF00, a.Colore = 0x00FFFF, a.Val1 = 1;
             punti(aggiungi(c, u'R', 7, true), 0, 0, 0, 4, 0, 0);
         },
         // The outline yellow, index 2; the fill colour, of the program's own kind, as its value.
         L({"0", "AREA", "5", "6", "100", "AcDbEntity", "8", "0", "6", "CONTINUA", "7", "-2", "62", "2", "420", "16776960",
            "63", "16776960", "40", "1.000", "50", "0.000", "41", "0.000", "42", "0.000", "0", "BORDO", "5", "7", "100",
            "AcDbEntity", "10", "0.000", "20", "0.000", "30", "0.000", "11", "4.000", "21", "0.000", "31", "0.000"})},
        {"3D face with its fill",
         [](cad::ContestoDisegno &c) {
             InfoEntita &f = aggiungi(c, u'F', 8);
             // At -1 the outline's line type and the fill colour are left out, but the fill itself
             // is still written as code 7.
             f.TipoLinea = -1, f.Val2 = -1, f.Ang2 = -1, f.Val1 = 1;
             // Three sides make a triangle, yet a 3DFACE needs four corners, so the third, (2, 2,
             // 1), is written again as codes 13, 23 and 33. The sides' own handles, 9 to 11, do
             // not appear.
             punti(aggiungi(c, u'F', 9, true), 0, 0, 1, 2, 0, 1);
             punti(aggiungi(c, u'F', 10, true), 2, 0, 1, 2, 2, 1);
             punti(aggiungi(c, u'F', 11, true), 2, 2, 1, 0, 0, 1);
         },
         L({"0", "3DFACE", "5", "8", "8", "0", "10", "0.000", "20", "0.000", "30", "1.000", "11", "2.000", "21", "0.000",
            "31", "1.000", "12", "2.000", "22", "2.000", "32", "1.000", "13", "2.000", "23", "2.000", "33", "1.000", "7", "-1",
            "40", "1.000", "50", "0.000", "41", "0.000", "42", "0.000"})},
    };
    for (const CasoEntita &caso : casi) {
        // A new context for each case: entities, layers and above all the handle counter of one
        // case must not reach the next.
        cad::ContestoDisegno ctx;
        ctx.CaricaImpostazioniCAD(cad::IniFile());
        caso.prepara(ctx);
        EXPECT_EQ(sezioneEntita(ctx, caso.formato), caso.attese) << caso.nome;
    }
}

// For a text TipoLinea is the index of its style, not of a line type, so 0 gives STANDARD. Val1 is
// the height, from which both the MTEXT corner (10 + 2 = 12) and the next row of the R12 form (10
// - 2 = 8) are worked out.
TEST(ScritturaEntita, TextsLineByLine)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    ctx.ListaStiliTesto[0].Fonte = -1;  // a platform font: a line is one height lower
    InfoEntita &t = aggiungi(ctx, u'T', 3);
    t.Testo = QStringLiteral("AB\nCD");
    punti(t, 1, 10, 0);
    t.Val1 = 2, t.Val2 = 1;
    t.TipoLinea = 0;
    // Where the file's version has it, one MTEXT: its top left corner one height above the first
    // baseline, its lines one height apart (3/5 of the 5/3 height of its standard spacing).
    EXPECT_EQ(sezioneEntita(ctx, cad::FormatoNativo()),
              L({"0", "MTEXT", "5", "3", "100", "AcDbEntity", "8", "0", "100", "AcDbMText", "10", "1.000", "20", "12.000",
                 "30", "0.000", "40", "2.000", "41", "0", "71", "1", "72", "1", "1", "AB\\PCD", "7", "STANDARD", "50",
                 "0.000", "73", "2", "44", "0.6000000"}));

    // In an R12 file, one TEXT per line.
    cad::FormatoDXF r12 = cad::FormatoNativo();
    r12.AcadVer = 2;
    // The first row keeps the text's handle, 3; the second takes the next free one, 4, from the
    // counter as it stood after the text was added.
    const QStringList attese = L({"0", "TEXT", "5", "3", "8", "0", "10", "1.000", "20", "10.000", "30", "0.000", "40",
                                  "2.000", "7", "STANDARD", "50", "0.000", "41", "1.000", "1", "AB", "0", "TEXT", "5", "4",
                                  "8", "0", "10", "1.000", "20", "8.000", "30", "0.000", "40", "2.000", "7", "STANDARD",
                                  "50", "0.000", "41", "1.000", "1", "CD"});
    EXPECT_EQ(sezioneEntita(ctx, r12), attese);

    // After an empty line the text goes on, in its own row.
    t.Testo = QStringLiteral("AB\n\nCD");
    // The empty row gives no TEXT, so the number of lines is unchanged, but it still counts for
    // the position: the last row is at 10 - 2 x 2 = 6.
    const QStringList dopoVuota = sezioneEntita(ctx, r12);
    ASSERT_EQ(dopoVuota.size(), attese.size());
    EXPECT_EQ(dopoVuota.at(dopoVuota.lastIndexOf(QStringLiteral("20")) + 1), QStringLiteral("6.000"));
    EXPECT_EQ(dopoVuota.last(), QStringLiteral("CD"));

    // Without the font format no style; a style that does not exist fails the write.
    cad::FormatoDXF f = cad::FormatoNativo();
    f.Fonti = 0;
    t.Testo = QStringLiteral("AB");
    EXPECT_FALSE(sezioneEntita(ctx, f).contains(QStringLiteral("7")));
    t.TipoLinea = 5;
    QString errore;
    cad::ContestoDisegno &c = ctx;
    // The folder does not exist either, yet the message is about the style: the drawing is turned
    // into text before the destination is touched, so a drawing that cannot be written never
    // reaches the disk.
    EXPECT_FALSE(cad::ScriviFileDXF(c, QStringLiteral("/nonesiste/x.dxf"), 0, 3, false, cad::FormatoNativo(), errore));
    EXPECT_EQ(errore, QStringLiteral("Lo stile di testo n. 5 non esiste"));
}

// A polyline of four corners stored closed (five records, the last repeating the first).
void quadrato(cad::ContestoDisegno &ctx, double quota = 0)
{
    // The handles run on from 10, A in hexadecimal, to 15, F, for the fifth vertex, and the
    // expected SEQEND depends on that.
    InfoEntita &h = aggiungi(ctx, u'O', 10);
    h.Val1 = 1;
    const double v[][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        punti(aggiungi(ctx, u'O', 11 + i, true), v[i][0], v[i][1], quota);
}

TEST(ScritturaPolilinee, ClosingHeightsBulgesAndAttributes)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    quadrato(ctx, 2.5);
    // Record 0 is the head, so index 1 is the first vertex. Its Val1 is the bulge, written with
    // ten decimals; vertices with a bulge of 0 have no code 42.
    ctx.ListaEntita[1]->Val1 = 0.5;
    ctx.ListaEntita[0]->Attributi = QStringList{QStringLiteral("TIPO=MURO")};
    ctx.ListaEntita[2]->Attributi = QStringList();  // an empty list writes nothing
    const QStringList attese =
        L({"0", "POLYLINE", "5", "A", "8", "0", "66", "1", "10", "0", "20", "0", "30", "2.500", "70", "1", "75", "0", "1001",
           "ACAD", "1000", "TIPO=MURO", "0", "VERTEX", "5", "B", "8", "0", "70", "0", "10", "0.000", "20", "0.000", "30",
           "2.500", "42", "0.5000000000", "0", "VERTEX", "5", "C", "8", "0", "70", "0", "10", "4.000", "20", "0.000", "30",
           "2.500", "0", "VERTEX", "5", "D", "8", "0", "70", "0", "10", "4.000", "20", "4.000", "30", "2.500", "0", "VERTEX",
           "5", "E", "8", "0", "70", "0", "10", "0.000", "20", "4.000", "30", "2.500", "0", "SEQEND", "5", "F"});
    // The SEQEND carries the handle of the vertex that repeats the first one.
    EXPECT_EQ(sezioneEntita(ctx, cad::FormatoNativo()), attese);

    // Written open: all five vertices, flag 0.
    cad::FormatoDXF aperte = cad::FormatoNativo();
    // Without the closed flag the fifth vertex can no longer be left out, or the last side of the
    // square would be lost.
    aperte.PolilineaChiusa = 0;
    const QStringList r = sezioneEntita(ctx, aperte);
    EXPECT_EQ(r.count(QStringLiteral("VERTEX")), 5);
    EXPECT_EQ(r.at(r.indexOf(QStringLiteral("70")) + 1), QStringLiteral("0"));

    // One vertex higher: a 3D polyline with 3D vertices.
    ctx.ListaEntita[3]->Quota1 = 2.6;
    const QStringList tre = sezioneEntita(ctx, cad::FormatoNativo());
    EXPECT_EQ(tre.mid(12, 4), L({"30", "0", "70", "9"}));
    EXPECT_EQ(tre.at(tre.indexOf(QStringLiteral("VERTEX")) + 6), QStringLiteral("32"));
}

TEST(ScritturaPolilinee, AreasAsPolylinesAndLines)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    // An area is stored as sides with two ends, not as vertices. As an open polyline its three
    // sides give their three starts plus the end of the last one, four vertices; as lines each
    // side stands by itself, the first with handle 21, written 15.
    InfoEntita &a = aggiungi(ctx, u'R', 20);
    a.Val2 = -1, a.TipoLinea = -1;
    punti(aggiungi(ctx, u'R', 21, true), 0, 0, 0, 4, 0, 0);
    punti(aggiungi(ctx, u'R', 22, true), 4, 0, 0, 0, 3, 0);
    punti(aggiungi(ctx, u'R', 23, true), 0, 3, 0, 0, 0, 0);
    cad::FormatoDXF f = cad::FormatoNativo();
    f.Area = 2;
    f.PolilineaChiusa = 0;
    const QStringList r = sezioneEntita(ctx, f);
    // Not closed by the flag: the end of the last side is an extra vertex.
    EXPECT_EQ(r.count(QStringLiteral("VERTEX")), 4);
    EXPECT_EQ(r.at(r.indexOf(QStringLiteral("70")) + 1), QStringLiteral("0"));
    EXPECT_EQ(r.mid(r.lastIndexOf(QStringLiteral("VERTEX")) + 7, 6), L({"10", "0.000", "20", "0.000", "30", "0.000"}));

    f.Area = 3;
    const QStringList linee = sezioneEntita(ctx, f);
    EXPECT_EQ(linee.count(QStringLiteral("LINE")), 3);
    EXPECT_EQ(linee.mid(0, 4), L({"0", "LINE", "5", "15"}));  // each side's own handle

    // With this value areas are left out, and their sides with them: no BORDO remains without its
    // head.
    f.Area = 1;
    EXPECT_TRUE(sezioneEntita(ctx, f).isEmpty());
}

TEST(ScritturaPolilinee, CurveFittedAndAsLines)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    ctx.Impostazioni.PolyPrecis = 1;
    InfoEntita &h = aggiungi(ctx, u'O', 1);
    // Val2 on the head asks for the fitted curve. The file then holds both the curve's points and
    // the frame they come from, so the frame can still be edited by a reader that knows
    // curve-fitted polylines.
    h.Val2 = 1;
    punti(aggiungi(ctx, u'O', 2, true), 0, 0, 0);
    punti(aggiungi(ctx, u'O', 3, true), 4, 0, 0);
    punti(aggiungi(ctx, u'O', 4, true), 4, 4, 0);
    const QStringList r = sezioneEntita(ctx, cad::FormatoNativo());
    EXPECT_EQ(r.at(r.indexOf(QStringLiteral("70")) + 1), QStringLiteral("4"));
    EXPECT_EQ(r.at(r.indexOf(QStringLiteral("75")) + 1), QStringLiteral("5"));
    // The curve's points (flag 8), then the frame vertices (16) and the last one.
    QStringList flag;
    for (int i = r.indexOf(QStringLiteral("VERTEX")); i >= 0; i = r.indexOf(QStringLiteral("VERTEX"), i + 1))
        flag << r.at(i + 6);
    EXPECT_EQ(flag, L({"8", "8", "8", "8", "8", "16", "16", "0"}));

    cad::FormatoDXF f = cad::FormatoNativo();
    f.PolilineaTipo = 3;
    // As plain lines only what is seen is written: the five points of the curve give four lines.
    // With the fitting off, the three vertices give two.
    EXPECT_EQ(sezioneEntita(ctx, f).count(QStringLiteral("LINE")), 4);
    h.Val2 = 0;
    EXPECT_EQ(sezioneEntita(ctx, f).count(QStringLiteral("LINE")), 2);
}

TEST(ScritturaFormati, PointsColoursLayersAndLeftOutKinds)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    ctx.Impostazioni.ScalaPunto = -1;
    InfoEntita &p = aggiungi(ctx, u'P', 1);
    p.Colore = 255;
    cad::FormatoDXF f = cad::FormatoNativo();

    // Crosses: two lines each, with handles above the header's $HANDSEED, which follows them.
    f.Punti = 1;
    // The point's handle 1 leaves the counter at 2, so the two lines of the cross take 2 and 3 and
    // the seed is 4. The header comes first in the file, yet its seed already counts handles given
    // to the entities after it.
    QStringList r = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, false, f));
    const int seme = r.indexOf(QStringLiteral("$HANDSEED"));
    EXPECT_EQ(r.at(seme + 2), QStringLiteral("4"));
    const int entita = r.indexOf(QStringLiteral("ENTITIES"));
    EXPECT_EQ(r.mid(entita + 1, 22), L({"0", "LINE", "5", "2", "8", "0", "62", "1", "420", "16711680", "10", "0.000", "20",
                                        "-1.000", "30", "0.000", "11", "0.000", "21", "1.000", "31", "0.000"}));
    EXPECT_EQ(ctx.ContatoreGestori, 2);  // the drawing's counter does not move
    f.Punti = 2;
    r = sezioneEntita(ctx, f);
    // The arms are now diagonal and keep their length of 1, so each end is 0.707 away along both
    // axes.
    EXPECT_EQ(r.mid(10, 2), L({"10", "-0.707"}));
    f.Punti = 3;
    EXPECT_TRUE(sezioneEntita(ctx, f).isEmpty());

    f = cad::FormatoNativo();
    f.Colori = 3;
    EXPECT_FALSE(sezioneEntita(ctx, f).contains(QStringLiteral("62")));
    f.Colori = 5;
    // Red is written as index 7, with the 62 pair still there; the value 3 before it drops the
    // pair altogether.
    EXPECT_EQ(sezioneEntita(ctx, f).mid(6, 2), L({"62", "7"}));

    ctx.ListaLayer.push_back({QStringLiteral("PIANO TERRA"), 0xFF, 0, 0});
    p.Layer = 1;
    f = cad::FormatoNativo();
    f.Layer = 1;
    // The layer goes out as its number in the list, then as its name with the space turned into an
    // underscore. The new layer is at position 1, after layer 0.
    EXPECT_EQ(sezioneEntita(ctx, f).mid(4, 2), L({"8", "1"}));
    f.Layer = 2;
    EXPECT_EQ(sezioneEntita(ctx, f).mid(4, 2), L({"8", "PIANO_TERRA"}));

    // Hatches left out, block references without blocks: the next records are written.
    aggiungi(ctx, u'H').Val1 = 1;
    aggiungi(ctx, u'K').Testo = QStringLiteral("PORTA");
    // Added last on purpose for the check: it shows that skipping a hatch and a reference does not
    // stop the writer before the records that follow.
    aggiungi(ctx, u'I');  // a pillar
    f = cad::FormatoNativo();
    f.Tratteggi = 1;
    f.Blocchi = 0;
    r = sezioneEntita(ctx, f);
    EXPECT_FALSE(r.contains(QStringLiteral("TRATTEGGIO")));
    EXPECT_FALSE(r.contains(QStringLiteral("INSERT")));
    EXPECT_TRUE(r.contains(QStringLiteral("PILASTRO")));

    // Only the selected entities: none selected, an empty section with complete tables.
    QStringList tutte = righe(cad::TestoFileDXF(ctx, cad::EntitaSelezionate, 3, false, cad::FormatoNativo()));
    // The tables do not depend on the selection: the layer is still defined though no entity
    // written uses it.
    EXPECT_EQ(tutte.mid(tutte.indexOf(QStringLiteral("ENTITIES")) + 1, 2), L({"0", "ENDSEC"}));
    EXPECT_TRUE(tutte.contains(QStringLiteral("PIANO TERRA")));
    // Without handles, no code 5 at all.
    f = cad::FormatoNativo();
    f.Gestori = 0;
    tutte = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 3, false, f));
    // Codes stand on the even lines and values on the odd ones, so the step of 2 keeps a value
    // that happens to be 5 from failing the check.
    for (int i = 0; i < tutte.size(); i += 2)
        EXPECT_NE(tutte[i], QStringLiteral("5")) << i;
}

// Records added to the block list belong to the definition created last, so the polyline must be
// added before VUOTO is created. The base point (1, 2, 0) goes into the BLOCK record, and a block
// without records or description still gets its ENDBLK and an empty 999 line.
TEST(ScritturaBlocchi, DefinitionsWithPolylinesAndHandlesAfterThem)
{
    cad::ContestoDisegno ctx;
    ctx.CaricaImpostazioniCAD(cad::IniFile());
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("PORTA"), QStringLiteral("Battente"), 0, 1, 2, 0, 0);
    InfoEntita &h = aggiungi(ctx.ListaBlocchi, QChar(u'O'), 5);
    h.Val1 = 0;
    punti(aggiungi(ctx.ListaBlocchi, QChar(u'O'), 6, true), 0, 0, 0);
    punti(aggiungi(ctx.ListaBlocchi, QChar(u'O'), 7, true), 1, 0, 0);
    cad::CreaDefinizioneBlocco(ctx, QStringLiteral("VUOTO"), QString(), 0, 0, 0, 0, 0);
    // The block's records went in without moving the counter, so it is set here above their last
    // handle, 7. The line with handle 9 then raises it to 10, and the open polyline's SEQEND, with
    // no repeated vertex to take a handle from, gets A.
    ctx.ContatoreGestori = 8;
    aggiungi(ctx, u'L', 9);

    const QStringList r = righe(cad::TestoFileDXF(ctx, cad::TutteLeEntita, 1, true, cad::FormatoNativo()));
    const QStringList attese =
        L({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "8", "0", "2", "PORTA", "70", "0", "10", "1.0", "20", "2.0", "30",
           "0.0", "3", "PORTA", "1", "", "999", "Battente", "0", "POLYLINE", "5", "5", "8", "0", "66", "1", "10", "0", "20",
           "0", "30", "0.0", "70", "0", "75", "0", "0", "VERTEX", "5", "6", "8", "0", "70", "0", "10", "0.0", "20", "0.0",
           "30", "0.0", "0", "VERTEX", "5", "7", "8", "0", "70", "0", "10", "1.0", "20", "0.0", "30", "0.0", "0", "SEQEND",
           "5", "A", "0", "ENDBLK", "8", "0", "0", "BLOCK", "8", "0", "2", "VUOTO", "70", "0", "10", "0.0", "20", "0.0", "30",
           "0.0", "3", "VUOTO", "1", "", "999", "", "0", "ENDBLK", "8", "0", "0", "ENDSEC"});
    EXPECT_EQ(r.mid(0, attese.size()), attese);
    // The SEQEND of the entities comes after the block's: handles are not given twice.
    EXPECT_EQ(r.count(QStringLiteral("A")), 1);
}

// A small drawing, the case a buffered save gets wrong: on a full or read-only disk the old
// drawing is kept byte for byte and the message says why.
TEST(ScritturaFile, AFullOrReadOnlyDiskKeepsTheOldDrawingAndSaysWhy)
{
    prova::Disegno d;
    punti(aggiungi(d.ctx, u'L', 1), 0, 0, 0, 1, 1, 0);
    for (const auto guasto : {DiscoPieno::Guasto::Pieno, DiscoPieno::Guasto::SolaLettura}) {
        DiscoPieno disco(guasto);
        // The old drawing has to be on the disk before the fault is switched on, since afterwards
        // it could not be written. It is what the last check compares with.
        disco.prepara(QStringLiteral("pianta.dxf"), "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
        disco.guasta();
        QString errore;
        const QString file = disco.file(QStringLiteral("pianta.dxf"));
        EXPECT_FALSE(cad::ScriviFileDXF(d.ctx, file, 0, 4, false, cad::FormatoNativo(), errore));
        // The two faults stop the save at different steps: a full disk lets the file be created
        // and fails while writing, a read-only one fails at the creation. The message is compared
        // by its start, so text after the reason is allowed.
        const QString atteso = guasto == DiscoPieno::Guasto::Pieno
                                   ? QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(file, disco.motivoAtteso())
                                   : QStringLiteral("Impossibile creare il file \"%1\": %2").arg(file, disco.motivoAtteso());
        EXPECT_TRUE(errore.startsWith(atteso)) << errore.toStdString();
        disco.controllaInvariato();
    }
}

TEST(ScritturaFile, TheOldFileStaysUntilTheNewOneIsWhole)
{
    prova::Disegno d;
    punti(aggiungi(d.ctx, u'L', 1), 0, 0, 0, 1, 1, 0);
    const QString file = d.scrivi(QStringLiteral("pianta.dxf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray prima = f.readAll();
    // A QFile that is already open cannot be opened again, and the same object reads the file a
    // second time below.
    f.close();

    // A drawing the writer cannot write: the old file is still whole.
    d.ctx.ListaEntita[0]->Layer = 7;
    QString errore;
    EXPECT_FALSE(cad::ScriviFileDXF(d.ctx, file, 0, 4, false, cad::FormatoNativo(), errore));
    EXPECT_EQ(errore, QStringLiteral("Il layer n. 7 non esiste"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
    f.close();
    // The folder holds just the drawing: the failed save leaves no temporary file beside it.
    EXPECT_EQ(QFileInfo(file).dir().entryList(QDir::Files), QStringList{QStringLiteral("pianta.dxf")});

    // A folder that does not exist.
    d.ctx.ListaEntita[0]->Layer = 0;
    const QString altrove = d.percorso(QStringLiteral("manca/pianta.dxf"));
    EXPECT_FALSE(cad::ScriviFileDXF(d.ctx, altrove, 0, 4, false, cad::FormatoNativo(), errore));
    EXPECT_EQ(errore, QStringLiteral("Impossibile creare il file \"%1\": la cartella di destinazione non esiste").arg(altrove));
}

}  // namespace
