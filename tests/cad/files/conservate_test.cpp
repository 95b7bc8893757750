// A plan written by ezdxf, an independent DXF library (genera_fixture.py, "pianta"): walls, a
// hatch, two dimensions, a multi-line text, a 3D polyline, a block with attributes and its
// reference, units set. Opened and saved, nothing of it is lost, and what is written needs no
// repair by the other library.
#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include "cad/draw/canvas_registrato.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "cad/files/testo_mtext.h"

#include <QJsonArray>
#include <map>

namespace {

using cad::InfoEntita;
using prova::dati;
using prova::oracolo;

const QString kTestoStanza = QStringLiteral("CAMERA\nSup. 14,2 m²");

// The audit of the file finds no error and makes no fix.
void senzaRiparazioni(const QJsonObject &o)
{
    ASSERT_FALSE(o.isEmpty());
    for (const QJsonValue &v : o[QStringLiteral("errori")].toArray())
        ADD_FAILURE() << "errore: " << v.toString().toStdString();
    for (const QJsonValue &v : o[QStringLiteral("correzioni")].toArray())
        ADD_FAILURE() << "correzione: " << v.toString().toStdString();
}

// Type by handle of the model space's entities; the program writes a light polyline as a
// polyline with the same handle.
std::map<QString, QString> perGestore(const QJsonObject &o)
{
    std::map<QString, QString> r;
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        const QString tipo = e[QStringLiteral("tipo")].toString();
        r[e[QStringLiteral("gestore")].toString()] = tipo == QLatin1String("LWPOLYLINE") ? QStringLiteral("POLYLINE") : tipo;
    }
    return r;
}

QJsonObject primaDi(const QJsonObject &o, const QString &tipo)
{
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray())
        if (v.toObject()[QStringLiteral("tipo")].toString() == tipo)
            return v.toObject();
    ADD_FAILURE() << "manca " << tipo.toStdString();
    return {};
}

TEST(PianteEsterne, OpenedAndSavedTheFileHoldsAllItHeldAndNeedsNoRepair)
{
    const QJsonObject originale = oracolo(dati(QStringLiteral("pianta.dxf")));
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("pianta.dxf")));

    // Every entity is in the list, in its place; the counter counts the list.
    const auto teste = d.testate();
    ASSERT_EQ(teste.size(), 15u);
    EXPECT_EQ(d.ctx.ContatoreEntita, 15);
    EXPECT_EQ(teste[6]->Entita, QChar(cad::entita::Conservata));  // the hatch
    EXPECT_EQ(teste[6]->Testo, QStringLiteral("HATCH"));
    EXPECT_EQ(teste[7]->Testo, QStringLiteral("DIMENSION"));
    EXPECT_EQ(teste[8]->Testo, QStringLiteral("DIMENSION"));
    EXPECT_EQ(d.ctx.ListaLayer[teste[7]->Layer].Nome, QStringLiteral("QUOTE"));
    // The multi-line text: its paragraph code a line break, its baseline one height below the
    // MTEXT's top left corner.
    EXPECT_EQ(teste[9]->Entita, QChar(cad::entita::Testo));
    EXPECT_EQ(teste[9]->Testo, kTestoStanza);
    EXPECT_NEAR(teste[9]->Nord1, 2.5 - 0.3, 1e-9);

    const QString salvata = d.scrivi(QStringLiteral("salvata.dxf"));
    const QJsonObject o = oracolo(salvata);
    senzaRiparazioni(o);
    EXPECT_EQ(perGestore(o), perGestore(originale));
    EXPECT_EQ(o[QStringLiteral("blocchi")].toObject(), originale[QStringLiteral("blocchi")].toObject());
    // The units and the other variables the program does not use.
    const QJsonObject header = o[QStringLiteral("header")].toObject();
    EXPECT_EQ(header[QStringLiteral("$INSUNITS")].toInt(), 6);
    EXPECT_EQ(header[QStringLiteral("$MEASUREMENT")].toInt(), 1);
    EXPECT_EQ(header[QStringLiteral("$LUPREC")].toInt(), 2);
    EXPECT_EQ(primaDi(o, QStringLiteral("MTEXT"))[QStringLiteral("testo")].toString(), kTestoStanza);
    EXPECT_EQ(primaDi(o, QStringLiteral("INSERT"))[QStringLiteral("attributi")].toObject(),
              (QJsonObject{{QStringLiteral("LARGHEZZA"), QStringLiteral("1,20")}}));
    // The arc's true colour; the 3D polyline's heights.
    EXPECT_EQ(primaDi(o, QStringLiteral("ARC"))[QStringLiteral("rgb")].toArray(), (QJsonArray{200, 120, 40}));
    QJsonArray vertici3D;
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray())
        if (v.toObject()[QStringLiteral("gestore")].toString() == QLatin1String("61"))
            vertici3D = v.toObject()[QStringLiteral("punti")].toArray();
    ASSERT_EQ(vertici3D.size(), 4);
    EXPECT_DOUBLE_EQ(vertici3D[2].toArray()[2].toDouble(), 3.1);
    QStringList layer;
    for (const QJsonValue &v : o[QStringLiteral("layer")].toArray())
        layer << v.toString();
    EXPECT_TRUE(layer.contains(QStringLiteral("Stanze_è")));

    // Opened again and saved again: the same bytes.
    prova::Disegno riletta(true);
    riletta.leggi(salvata);
    EXPECT_EQ(riletta.testate().size(), 15u);
    QFile a(salvata), b(riletta.scrivi(QStringLiteral("ancora.dxf")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(PianteEsterne, EveryPresetWritesWhatTheOtherReaderTakesAsItIs)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("pianta.dxf")));
    // Colours of their own on a polyline and its vertices, on a wall: indexes and true colours.
    for (auto &r : d.ctx.ListaEntita)
        if (r->Entita == QChar(cad::entita::Polilinea))
            r->Colore = 0xFFFFFF;
    d.ctx.ListaEntita[1]->Colore = 0x3080C0;
    struct Caso {
        const char *nome;
        std::function<void(cad::FormatoDXF &)> cambia;
    } casi[] = {
        {"nativo", [](cad::FormatoDXF &) {}},
        {"AC1006", [](cad::FormatoDXF &f) { f.AcadVer = 1; }},
        {"AC1009 senza gestori", [](cad::FormatoDXF &f) { f.AcadVer = 2, f.Gestori = 0; }},
        {"AC1012", [](cad::FormatoDXF &f) { f.AcadVer = 3; }},
        {"AC1015 senza gestori", [](cad::FormatoDXF &f) { f.AcadVer = 5, f.Gestori = 0; }},
        {"AC1015 indici, 3D", [](cad::FormatoDXF &f) { f.AcadVer = 5, f.Colori = 1, f.PolilineaTipo = 0; }},
        {"senza blocchi", [](cad::FormatoDXF &f) { f.Blocchi = 0, f.Tipolinea = 1; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        cad::FormatoDXF f = cad::FormatoNativo();
        c.cambia(f);
        senzaRiparazioni(oracolo(d.scrivi(QStringLiteral("preset.dxf"), f)));
    }
}

TEST(PianteEsterne, AChangedMultiLineTextIsWrittenAsOneMText)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("pianta.dxf")));
    InfoEntita &t = const_cast<InfoEntita &>(*d.testate()[9]);
    t.Testo = QStringLiteral("CAMERA {1}\nSup. 14,2 m²\n\\ 3^2");
    t.Est1 += 1;
    const double nord = t.Nord1;
    const QString file = d.scrivi(QStringLiteral("cambiata.dxf"));
    const QJsonObject o = oracolo(file);
    senzaRiparazioni(o);
    const QJsonObject mtext = primaDi(o, QStringLiteral("MTEXT"));
    EXPECT_EQ(mtext[QStringLiteral("gestore")].toString(), QStringLiteral("5F"));
    EXPECT_EQ(mtext[QStringLiteral("testo")].toString(), t.Testo);
    prova::Disegno letta(true);
    letta.leggi(file);
    const InfoEntita &r = *letta.testate()[9];
    EXPECT_EQ(r.Testo, t.Testo);
    EXPECT_NEAR(r.Est1, t.Est1, 1e-4);
    EXPECT_NEAR(r.Nord1, nord, 1e-4);
}

TEST(PianteEsterne, KeptDimensionsShowThroughTheirBlocks)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("pianta.dxf")));
    // The extents hold them: the one below the plan at north -1, the one on its right at east 9.
    const cad::Estensione &x = d.ctx.Vista.EstensioneDisegno;
    EXPECT_LE(x.MinNord, -1);
    EXPECT_GE(x.MaxEst, 9);
    EXPECT_GE(x.MinEst, -0.5);  // the origin of their blocks is no part of them
    d.ctx.Vista.ScalaVista = 0.02;
    d.ctx.Vista.MinimoEstVista = -2;
    d.ctx.Vista.MinimoNordVista = -2;
    const auto linee = [&d] {
        cad::CanvasRegistrato canvas(800, 600);
        cad::StatoRigenerazione stato;
        stato.Modo = cad::rigenerazione::Diretta;
        cad::Bersaglio b{d.ctx, &canvas, &stato};
        cad::RigeneraDisegno(b, false);
        return canvas.DiTipo(cad::ChiamataCanvas::Linea).size();
    };
    const std::size_t conQuote = linee();
    // Without them: their lines in the colour of their layer go.
    const QString blocco = cad::BloccoQuota(*d.testate()[7]);
    EXPECT_EQ(blocco, QStringLiteral("*D1"));
    EXPECT_EQ(std::erase_if(d.ctx.ListaEntita, [](const auto &r) { return !cad::BloccoQuota(*r).isEmpty(); }), 2u);
    EXPECT_GE(conQuote, linee() + 2 * 4);  // four lines each, at least
}

TEST(TestoMText, TheInlineCodesOfTheFormat)
{
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("CAMERA\\PSup. 14"), QStringLiteral("CAMERA\nSup. 14")},
        {QStringLiteral("{\\fArial|b1|i0|c0|p34;Stanza} 1"), QStringLiteral("Stanza 1")},
        {QStringLiteral("\\LSotto\\llineato \\Osopra\\o \\Kbarrato\\k"), QStringLiteral("Sottolineato sopra barrato")},
        {QStringLiteral("\\H0.5x;\\C1;\\c255;rosso\\P\\A1;\\Q15;\\T1.2;\\W0.8;basso"), QStringLiteral("rosso\nbasso")},
        {QStringLiteral("\\pxqc;centrato\\Ncolonna"), QStringLiteral("centrato\ncolonna")},
        {QStringLiteral("1\\S1/2; m\\~q"), QStringLiteral("11/2 m") + QChar(0x00A0) + QStringLiteral("q")},
        {QStringLiteral("A\\\\B \\{C\\}"), QStringLiteral("A\\B {C}")},
        {QStringLiteral("20%%d %%p0,5 %%c12 100%%%"), QStringLiteral("20° ±0,5 Ø12 100%")},
        {QStringLiteral("Riga^JDopo^Itab 3^ 2"), QStringLiteral("Riga\nDopo\ttab 3^2")},
    };
    for (const auto &[mtext, piano] : casi)
        EXPECT_EQ(cad::TestoDaMText(mtext), piano) << mtext.toStdString();

    // Written back, a plain text reads as it was, in chunks of at most 250 characters.
    const QString lungo = QString(300, QLatin1Char('a')) + QStringLiteral("\n{\\}^");
    const QStringList pezzi = cad::PezziMText(lungo);
    ASSERT_EQ(pezzi.size(), 2);
    EXPECT_EQ(pezzi[0].size(), 250);
    EXPECT_EQ(cad::TestoDaMText(pezzi.join(QString())), lungo);
}

// The distance from a point to a segment.
double distanza(double e, double n, const std::array<double, 4> &s)
{
    const double dx = s[2] - s[0], dy = s[3] - s[1], l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((e - s[0]) * dx + (n - s[1]) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(e - s[0] - t * dx, n - s[1] - t * dy);
}

// Every segment's middle lies on one of the others.
void dentro(const std::vector<std::array<double, 4>> &a, const std::vector<std::array<double, 4>> &b, const char *cosa)
{
    for (const auto &s : a) {
        const double e = (s[0] + s[2]) / 2, n = (s[1] + s[3]) / 2;
        double migliore = 1e9;
        for (const auto &t : b)
            migliore = std::min(migliore, distanza(e, n, t));
        ASSERT_LT(migliore, 0.01) << cosa << " " << e << "," << n;
    }
}

double lunghezza(const std::vector<std::array<double, 4>> &linee)
{
    double l = 0;
    for (const auto &s : linee)
        l += std::hypot(s[2] - s[0], s[3] - s[1]);
    return l;
}

// Hatches of another program (boundaries of lines, arcs both ways round, a bulge, an elliptic
// arc, a spline; a pattern of dashes and dots of their own; a solid fill; a plane seen from
// below) show the lines the other library lays in them, and go back as they were read.
TEST(PianteEsterne, HatchesOfAnotherProgramShowTheLinesTheirFileDefines)
{
    const QString file = dati(QStringLiteral("tratteggi.dxf"));
    const QJsonObject o = oracolo(file);
    std::map<QString, QJsonObject> attesi;
    for (const QJsonValue &v : o[QStringLiteral("tratteggi")].toArray())
        attesi[v.toObject()[QStringLiteral("gestore")].toString()] = v.toObject();
    ASSERT_EQ(attesi.size(), 4u);

    prova::Disegno d(true);
    d.leggi(file);
    int visti = 0;
    for (int i = 0; i < int(d.ctx.ListaEntita.size()); ++i) {
        const InfoEntita &r = *d.ctx.ListaEntita[i];
        if (!r.testata() || r.Entita != QChar(cad::entita::Conservata))
            continue;
        const QString gestore = QString::number(r.Gestore, 16).toUpper();
        SCOPED_TRACE(gestore.toStdString());
        ASSERT_TRUE(r.Conservato && r.Conservato->Tratteggio);
        const QJsonObject &atteso = attesi.at(gestore);
        EXPECT_EQ(r.Conservato->Tratteggio->Pieno, atteso[QStringLiteral("pieno")].toBool());
        std::vector<std::array<double, 4>> nostre, loro;
        cad::CalcolaTratteggio(d.ctx, i, r.Entita, d.ctx.ListaEntita,
                               [&](const cad::PezzoTratteggio &q) { nostre.push_back({q.Est1, q.Nord1, q.Est2, q.Nord2}); });
        for (const QJsonValue &v : atteso[QStringLiteral("linee")].toArray()) {
            const QJsonArray l = v.toArray();
            loro.push_back({l[0].toDouble(), l[1].toDouble(), l[2].toDouble(), l[3].toDouble()});
        }
        EXPECT_NEAR(double(nostre.size()), double(loro.size()), 0.02 * double(loro.size()) + 1);
        EXPECT_NEAR(lunghezza(nostre), lunghezza(loro), 0.01 * lunghezza(loro) + 1e-6);
        dentro(nostre, loro, "nostra");
        dentro(loro, nostre, "loro");
        ++visti;
    }
    EXPECT_EQ(visti, 4);

    // Drawn: the solid one a polygon, the others their lines; the file goes back as it was.
    cad::CanvasRegistrato canvas(400, 300);
    cad::StatoRigenerazione rig;
    rig.Modo = cad::rigenerazione::Diretta;
    d.ctx.Vista.ScalaVista = 0.1, d.ctx.Vista.LarghezzaCanvas = 400, d.ctx.Vista.AltezzaCanvas = 300;
    d.ctx.Vista.MinimoEstVista = -5, d.ctx.Vista.MinimoNordVista = -5;
    cad::Bersaglio b{d.ctx, &canvas, &rig};
    cad::RigeneraDisegno(b, false);
    EXPECT_EQ(canvas.DiTipo(cad::ChiamataCanvas::Poligono).size(), 1u);
    EXPECT_GT(canvas.DiTipo(cad::ChiamataCanvas::Linea).size(), 1000u);
    QFile a(file), c(d.scrivi(QStringLiteral("tratteggi.dxf")));
    prova::Disegno riletta(true);
    riletta.leggi(c.fileName());
    QFile e(riletta.scrivi(QStringLiteral("ancora.dxf")));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly) && e.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), e.readAll());
    senzaRiparazioni(oracolo(c.fileName()));
}

}  // namespace
