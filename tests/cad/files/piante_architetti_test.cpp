// Plans as architects and their programs send them (genera_fixture.py): long layer names alike in
// their first characters, names in mixed case, old-style polylines of another program, a file
// without unit, a file without header. Each is read, saved, read again by the independent reader
// and by the program.
#include "prova_dxf.h"

#include "cad/draw/blocchi.h"
#include "cad/files/oracolo_ezdxf.h"
#include "cad/files/formato_dxf.h"
#include "cad/files/perdite_formato.h"
#include "cad/files/righe_dxf.h"

#include <QFile>
#include <QJsonArray>
#include <cmath>

namespace piante {

using prova::dati;
using prova::differenza;
using prova::senzaRiparazioni;

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The save of the drawing under its name: the program's own form, in the version read.
QString salva(prova::Disegno &d, const QString &nome)
{
    cad::FormatoDXF f = cad::FormatoNativo();
    f.AcadVer = d.ctx.Conservati.VersioneLetta;
    return d.scrivi(nome, f);
}

QString nomeLayer(const prova::Disegno &d, std::int64_t i) { return d.ctx.ListaLayer.at(std::size_t(i)).Nome; }

// The layer of each entity of the model space, in file order, as the independent reader has it.
QStringList layerDelleEntita(const QJsonObject &o)
{
    QStringList l;
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray())
        l << v.toObject()[QStringLiteral("layer")].toString();
    return l;
}

TEST(PianteArchitetti, LayerNamesAlikeInTheirFirstCharactersStayTwoWithTheirCaseThroughASave)
{
    const QString corto = QStringLiteral("(Senator) Furniture 2");
    const QString lungo = QStringLiteral("(Senator) Furniture Hatch 10");
    const QString minuscolo = QStringLiteral("arredi interni");
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("layer_lunghi.dxf")));
    const int iCorto = cad::CercaNomeLayer(corto, d.ctx.ListaLayer), iLungo = cad::CercaNomeLayer(lungo, d.ctx.ListaLayer);
    ASSERT_GE(iCorto, 0);
    ASSERT_GE(iLungo, 0);
    EXPECT_NE(iCorto, iLungo);
    EXPECT_EQ(nomeLayer(d, iCorto), corto);
    EXPECT_EQ(nomeLayer(d, iLungo), lungo);
    EXPECT_EQ(nomeLayer(d, cad::CercaNomeLayer(minuscolo.toUpper(), d.ctx.ListaLayer)), minuscolo);
    // Each its own colour: ACI 3 green and 5 blue.
    EXPECT_EQ(d.ctx.ListaLayer[std::size_t(iCorto)].Colore, 0x00FF00);
    EXPECT_EQ(d.ctx.ListaLayer[std::size_t(iLungo)].Colore, 0xFF0000);
    const auto t = d.testate();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->Layer, iCorto);
    EXPECT_EQ(t[1]->Layer, iLungo);
    EXPECT_EQ(t[3]->Testo, QStringLiteral("Sedia_Ufficio"));
    const int sedia = cad::CercaDefinizioneBlocco(d.ctx.ListaBlocchi, QStringLiteral("SEDIA_UFFICIO"));
    ASSERT_GE(sedia, 0);
    EXPECT_EQ(d.ctx.ListaBlocchi[std::size_t(sedia)]->Testo, QStringLiteral("Sedia_Ufficio"));
    EXPECT_EQ(d.ctx.ListaBlocchi[std::size_t(sedia) + 1]->Layer, iLungo);

    const QString file = salva(d, QStringLiteral("salvata.dxf"));
    const QJsonObject o = prova::oracolo(file);
    senzaRiparazioni(o);
    QStringList layer;
    for (const QJsonValue v : o[QStringLiteral("layer")].toArray())
        layer << v.toString();
    for (const QString &nome : {corto, lungo, minuscolo})
        EXPECT_TRUE(layer.contains(nome)) << nome.toStdString();
    EXPECT_EQ(layerDelleEntita(o), (QStringList{corto, lungo, minuscolo, corto}));
    EXPECT_EQ(o[QStringLiteral("blocchi")].toObject()[QStringLiteral("Sedia_Ufficio")].toArray(),
              QJsonArray{QStringLiteral("LINE")});
    EXPECT_EQ(o[QStringLiteral("entita")].toArray()[3].toObject()[QStringLiteral("blocco")].toString(),
              QStringLiteral("Sedia_Ufficio"));

    prova::Disegno letta;
    letta.leggi(file);
    ASSERT_EQ(letta.ctx.ListaLayer.size(), d.ctx.ListaLayer.size());
    for (std::size_t i = 0; i < d.ctx.ListaLayer.size(); ++i)
        EXPECT_EQ(letta.ctx.ListaLayer[i].Nome, d.ctx.ListaLayer[i].Nome);
    const auto r = letta.testate();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(nomeLayer(letta, r[0]->Layer), corto);
    EXPECT_EQ(nomeLayer(letta, r[1]->Layer), lungo);
}

// Another program's old-style polylines: the file's handles, those of the SEQENDs of open
// polylines among them, come back from the first save on, the SEQENDs with their owners, so that
// the next save of the unchanged drawing is the same file.
TEST(PianteArchitetti, AnotherProgramsPolylinesKeepTheirHandlesAndTheSecondSaveIsTheFirst)
{
    const QString sorgente = dati(QStringLiteral("polilinea_aperta.dxf"));
    const QJsonObject originale = prova::oracolo(sorgente);
    prova::Disegno d;
    d.leggi(sorgente);
    const QString prima = salva(d, QStringLiteral("prima.dxf"));
    const QJsonObject o = prova::oracolo(prima);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("sequenze")].toArray(), originale[QStringLiteral("sequenze")].toArray());
    EXPECT_EQ(o[QStringLiteral("sequenze")].toArray().size(), 3);
    QStringList gestori, gestoriOriginali;
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray())
        gestori << v.toObject()[QStringLiteral("gestore")].toString();
    for (const QJsonValue v : originale[QStringLiteral("entita")].toArray())
        gestoriOriginali << v.toObject()[QStringLiteral("gestore")].toString();
    EXPECT_EQ(gestori, gestoriOriginali);
    // New handles go on from the file's next one.
    EXPECT_GE(cad::ConvertiGestoreDXF(o[QStringLiteral("header")].toObject()[QStringLiteral("$HANDSEED")].toString().toLatin1()),
              0xFF);
    // The SEQEND of the block's polyline names the polyline as its owner, and the polyline the
    // block's record; the block's records keep the file's handles (BLOCK_RECORD 39, BLOCK 3A,
    // ENDBLK 3B, the model space's record 17).
    const QByteArray testo = contenuto(prima);
    EXPECT_TRUE(testo.contains("SEQEND\r\n5\r\n3D\r\n330\r\n3C\r\n")) << "the block's SEQEND";
    EXPECT_TRUE(testo.contains("POLYLINE\r\n5\r\n3C\r\n330\r\n39\r\n")) << "the block's polyline";
    EXPECT_TRUE(testo.contains("SEQEND\r\n5\r\n30\r\n330\r\n2F\r\n")) << "the open SEQEND";
    EXPECT_TRUE(testo.contains("POLYLINE\r\n5\r\n2F\r\n330\r\n17\r\n")) << "the open polyline";
    EXPECT_TRUE(testo.contains("BLOCK\r\n5\r\n3A\r\n330\r\n39\r\n")) << "the block";
    EXPECT_TRUE(testo.contains("ENDBLK\r\n5\r\n3B\r\n330\r\n39\r\n")) << "the block's end";

    // Saved again, as it is, in the same session and once opened: the same bytes.
    EXPECT_EQ(contenuto(salva(d, QStringLiteral("ancora.dxf"))), testo);
    prova::Disegno riletta;
    riletta.leggi(prima);
    EXPECT_EQ(contenuto(salva(riletta, QStringLiteral("seconda.dxf"))), testo);
}

// A file that gives no unit is saved saying none until the user chooses one; one that gives a
// unit is saved in metres, its lengths converted.
TEST(PianteArchitetti, TheUnitWrittenIsTheOneKnownOrNone)
{
    prova::Disegno senza;
    senza.leggi(dati(QStringLiteral("mm_senza_unita.dxf")));
    EXPECT_EQ(senza.ctx.Conservati.UnitaLetta, 0);
    ASSERT_EQ(senza.testate().size(), 5u);
    EXPECT_DOUBLE_EQ(senza.testate()[0]->Est2, 5000);  // taken as metres, as it stands
    const QJsonObject o = prova::oracolo(salva(senza, QStringLiteral("senza.dxf")));
    senzaRiparazioni(o);
    EXPECT_FALSE(o[QStringLiteral("header")].toObject().contains(QStringLiteral("$INSUNITS")));
    EXPECT_EQ(o[QStringLiteral("header")].toObject()[QStringLiteral("$DWGCODEPAGE")].toString(), QStringLiteral("ANSI_1252"));
    prova::Disegno riletta;
    riletta.leggi(senza.percorso(QStringLiteral("senza.dxf")));
    EXPECT_EQ(riletta.ctx.Conservati.UnitaLetta, 0);
    EXPECT_DOUBLE_EQ(riletta.testate()[0]->Est2, 5000);

    prova::Disegno pollici;
    pollici.leggi(dati(QStringLiteral("metri_in_pollici.dxf")));
    EXPECT_EQ(pollici.ctx.Conservati.UnitaLetta, 1);
    EXPECT_NEAR(pollici.testate()[0]->Est2, 29.84 * 0.0254, 1e-12);
    const QJsonObject p = prova::oracolo(salva(pollici, QStringLiteral("pollici.dxf")));
    senzaRiparazioni(p);
    EXPECT_EQ(p[QStringLiteral("header")].toObject()[QStringLiteral("$INSUNITS")].toInt(), 6);
    // Only the drawing's own extents: the room, its pillar and its column.
    const QJsonArray massimo = p[QStringLiteral("header")].toObject()[QStringLiteral("$EXTMAX")].toArray();
    ASSERT_EQ(massimo.size(), 3);
    EXPECT_NEAR(massimo[0].toDouble(), 29.84 * 0.0254, 1e-4);
    EXPECT_NEAR(massimo[1].toDouble(), 12 * 0.0254, 1e-4);
    const QJsonArray minimo = p[QStringLiteral("header")].toObject()[QStringLiteral("$EXTMIN")].toArray();
    EXPECT_NEAR(minimo[0].toDouble(), 0, 1e-4);
    EXPECT_NEAR(minimo[1].toDouble(), 0, 1e-4);
}

// The view's scale plays no part in the extents written: a drawing seen from very far writes the
// same header as one seen close.
TEST(PianteArchitetti, TheExtentsWrittenAreTheDrawingsWhateverTheView)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("metri_in_pollici.dxf")));
    d.ctx.Impostazioni.ScalaPunto = 5;  // points of 5 pixels
    d.ctx.Vista.ScalaVista = 1e-3;
    const QByteArray vicino = contenuto(salva(d, QStringLiteral("vicino.dxf")));
    d.ctx.Vista.ScalaVista = 1e9;
    d.ctx.Vista.EstensioneDisegno = {-5e9, -5e9, 0, 5e9, 5e9, 0};
    const QByteArray lontano = contenuto(salva(d, QStringLiteral("lontano.dxf")));
    EXPECT_EQ(lontano, vicino);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.ScalaVista, 1e9);  // the drawing is left as it was
    EXPECT_DOUBLE_EQ(d.ctx.Vista.EstensioneDisegno.MaxEst, 5e9);
}

// The code page of the file read goes back where the texts are written in UTF-8; before R2007
// the file says the code page its texts are written in.
TEST(PianteArchitetti, TheCodePageIsWrittenAsTheTextsAreEncoded)
{
    prova::Disegno europa;
    europa.leggi(dati(QStringLiteral("r2000_cp1250.dxf")));
    EXPECT_EQ(europa.ctx.Conservati.PaginaCodice, QStringLiteral("ANSI_1250"));
    const QString file = salva(europa, QStringLiteral("cp.dxf"));
    const QJsonObject o = prova::oracolo(file);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("header")].toObject()[QStringLiteral("$DWGCODEPAGE")].toString(), QStringLiteral("ANSI_1252"));
    prova::Disegno letta;
    letta.leggi(file);
    EXPECT_EQ(letta.testate()[0]->Testo, QStringLiteral("Łódź"));

    prova::Disegno utf8;
    utf8.leggi(dati(QStringLiteral("r2007_utf8.dxf")));
    const QJsonObject u = prova::oracolo(salva(utf8, QStringLiteral("utf8.dxf")));
    senzaRiparazioni(u);
    EXPECT_EQ(u[QStringLiteral("header")].toObject()[QStringLiteral("$DWGCODEPAGE")].toString(),
              utf8.ctx.Conservati.PaginaCodice);
    EXPECT_FALSE(utf8.ctx.Conservati.PaginaCodice.isEmpty());
}

// A file of the entities alone, with no header to say its version, holds them as an R12 reader
// takes them: a text of several lines as one TEXT a line, where the text stands, on its layer.
TEST(PianteArchitetti, AFileOfTheEntitiesAloneHoldsThemInTheR12Form)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("pianta.dxf")));
    // What the form loses is said before it is written.
    const QStringList perdite = cad::PerditeFormato(d.ctx, cad::FormatoNativo(), 4, true);
    EXPECT_TRUE(perdite.contains(QStringLiteral("i testi su più righe (scritti come un testo per riga)")));
    EXPECT_TRUE(perdite.contains(QStringLiteral("le entità HATCH, che la versione non prevede")));
    const QString file = d.percorso(QStringLiteral("entita.dxf"));
    QString errore;
    ASSERT_TRUE(cad::ScriviFileDXF(d.ctx, file, cad::TutteLeEntita, 4, true, cad::FormatoNativo(), errore))
        << errore.toStdString();
    const QByteArray testo = contenuto(file);
    EXPECT_FALSE(testo.contains("MTEXT"));
    EXPECT_FALSE(testo.contains("AcDbMText"));
    EXPECT_FALSE(testo.contains("\r\nSECTION\r\n2\r\nHEADER"));
    const QJsonObject o = prova::oracolo(file);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("versione")].toString(), QStringLiteral("AC1009"));
    QJsonObject camera, superficie;
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QStringLiteral("tipo")] == QLatin1String("TEXT") && e[QStringLiteral("testo")] == QLatin1String("CAMERA"))
            camera = e;
        if (e[QStringLiteral("tipo")] == QLatin1String("TEXT") && e[QStringLiteral("testo")] == QStringLiteral("Sup. 14,2 m²"))
            superficie = e;
    }
    ASSERT_FALSE(camera.isEmpty());
    ASSERT_FALSE(superficie.isEmpty());
    EXPECT_EQ(camera[QStringLiteral("layer")].toString(), QStringLiteral("Stanze_è"));
    // The MTEXT stood with its top left corner at (1, 2.5), its characters 0.3 high.
    const QJsonArray p = camera[QStringLiteral("punti")].toArray()[0].toArray();
    EXPECT_NEAR(p[0].toDouble(), 1, 1e-4);
    EXPECT_NEAR(p[1].toDouble(), 2.5 - 0.3, 0.05);
    EXPECT_LT(superficie[QStringLiteral("punti")].toArray()[0].toArray()[1].toDouble(), p[1].toDouble());

    // The program reads them back.
    prova::Disegno letta;
    letta.leggi(file);
    QStringList testi;
    for (const auto *r : letta.testate())
        if (r->Entita == QChar(cad::entita::Testo))
            testi << r->Testo;
    EXPECT_TRUE(testi.contains(QStringLiteral("CAMERA")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Sup. 14,2 m²")));
}

// Another program's curves with more decimals than a save writes (door swings as arcs, a round
// column, a table as a turned ellipse) and a header whose extents are not the entities' own: the
// first save declares the entities' own extents, and from then on the unchanged drawing saves to
// the same bytes, in the same session and once opened again, although the curves read back
// rounded measure a little otherwise. A change of the drawing's extents is declared at once.
TEST(PianteArchitetti, CurvesWithManyDecimalsSaveToTheSameBytesFromTheFirstSave)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("curve_decimali.dxf")));
    const QString prima = salva(d, QStringLiteral("prima.dxf"));
    const QJsonObject o = prova::oracolo(prima);
    senzaRiparazioni(o);
    // The box of the room and of what stands out of it, as the geometry gives it: the west door
    // swings out to its radius, the table 0.9877 m east of its centre (half the width of an
    // ellipse of axes 1.1111 and 0.5075 turned by 31 degrees), the north and south doors to
    // their radii; the program measures curves by their points, a little inside.
    const double x0 = 0.1234567891, y0 = 0.2345678912, y1 = 5.4321987654;
    const double a = 1.1111111111, b = a * 0.4567890123, c = std::cos(31 * M_PI / 180), s = std::sin(31 * M_PI / 180);
    const double estTavolo = 8.3456789012 + std::sqrt(a * a * c * c + b * b * s * s);
    const double nordTavolo = 2.7654321098 + std::sqrt(a * a * s * s + b * b * c * c);
    const QJsonObject header = o[QStringLiteral("header")].toObject();
    const QJsonArray minimo = header[QStringLiteral("$EXTMIN")].toArray(), massimo = header[QStringLiteral("$EXTMAX")].toArray();
    ASSERT_EQ(minimo.size(), 3);
    ASSERT_EQ(massimo.size(), 3);
    const auto entro = [](double scritto, double vero, double dentro) {
        EXPECT_LE(std::abs(scritto - vero), dentro) << scritto << " / " << vero;
    };
    entro(minimo[0].toDouble(), x0 - 0.7530864197, 0.01);
    entro(minimo[1].toDouble(), y0 - 0.8642086421, 0.01);
    entro(massimo[0].toDouble(), estTavolo, 0.03);
    entro(massimo[1].toDouble(), std::max(y1 + 0.9135791357, nordTavolo), 0.01);

    // Saved again as it is, in the same session and once opened: the same bytes.
    const QByteArray testo = contenuto(prima);
    EXPECT_EQ(differenza(contenuto(salva(d, QStringLiteral("ancora.dxf"))), testo), "");
    prova::Disegno riletta;
    riletta.leggi(prima);
    EXPECT_EQ(differenza(contenuto(salva(riletta, QStringLiteral("seconda.dxf"))), testo), "");
    prova::Disegno terza;
    terza.leggi(riletta.percorso(QStringLiteral("seconda.dxf")));
    EXPECT_EQ(differenza(contenuto(salva(terza, QStringLiteral("terza.dxf"))), testo), "");

    // The table moved 2 m east: the extents follow it.
    for (const auto &r : riletta.ctx.ListaEntita)
        if (r->testata() && r->Entita == QChar(cad::entita::Ellisse))
            r->Est1 += 2;
    const QJsonObject spostato = prova::oracolo(salva(riletta, QStringLiteral("spostato.dxf")));
    entro(spostato[QStringLiteral("header")].toObject()[QStringLiteral("$EXTMAX")].toArray()[0].toDouble(), estTavolo + 2, 0.03);
}

}  // namespace piante
