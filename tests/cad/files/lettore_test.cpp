#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include "cad/base/liste_disegno.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/testo.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGradi = kPi / 180;

using prova::dati;
using prova::L;

std::vector<const cad::InfoEntita *> records(const cad::ListaRecord &lista, int da, int a)
{
    std::vector<const cad::InfoEntita *> r;
    for (int i = da; i <= a; ++i)
        r.push_back(lista[i].get());
    return r;
}

// The head records of the drawing and, after each, its continuation records.
struct Entita {
    const cad::InfoEntita *testa;
    std::vector<const cad::InfoEntita *> seguito;
};
std::vector<Entita> entita(const cad::ListaRecord &lista)
{
    std::vector<Entita> r;
    for (int i = 0; i < int(lista.size()); ++i) {
        const int ultimo = cad::UltimoRecordEntita(lista, i);
        r.push_back({lista[i].get(), records(lista, i + 1, ultimo)});
        i = ultimo;
    }
    return r;
}

QString nomeLayer(const prova::Disegno &d, std::int64_t layer) { return d.ctx.ListaLayer[layer].Nome; }

// The entities of entita.dxf: sixteen of the kinds read, its dimension and hatch kept as they are.
constexpr int kEntitaFixture = 18;

TEST(LetturaEntita, StandardKindsAndTheirEdgeCases)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("entita.dxf")));
    const auto e = entita(d.ctx.ListaEntita);
    ASSERT_EQ(int(e.size()), kEntitaFixture);
    EXPECT_EQ(d.ctx.ContatoreEntita, kEntitaFixture);

    // ARC: degrees to radians, the end raised past the start.
    const cad::InfoEntita &arco = *e[0].testa;
    EXPECT_EQ(arco.Entita, QChar(cad::entita::Arco));
    EXPECT_EQ(nomeLayer(d, arco.Layer), QStringLiteral("Muri"));
    EXPECT_NEAR(arco.Ang1, 350 * kGradi, 1e-12);
    EXPECT_NEAR(arco.Ang2, 370 * kGradi, 1e-12);
    EXPECT_DOUBLE_EQ(arco.Val1, 3);
    EXPECT_DOUBLE_EQ(arco.Quota1, 0.5);
    EXPECT_NEAR(e[1].testa->Ang2 - e[1].testa->Ang1, 2 * kPi, 1e-12);  // equal angles: a whole turn

    // CIRCLE: the second point due east of the centre.
    const cad::InfoEntita &cerchio = *e[2].testa;
    EXPECT_DOUBLE_EQ(cerchio.Est2, 8);
    EXPECT_DOUBLE_EQ(cerchio.Nord2, 7);
    EXPECT_DOUBLE_EQ(cerchio.Quota2, 2);

    // ELLIPSE: parameters wrapped, 0/0 and 0/2π whole.
    for (int i : {3, 4}) {
        EXPECT_DOUBLE_EQ(e[i].testa->Ang1, 0);
        EXPECT_DOUBLE_EQ(e[i].testa->Ang2, 2 * kPi);
    }
    EXPECT_NEAR(e[5].testa->Ang1, 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(e[5].testa->Ang2, kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(e[5].testa->Est2, 4);
    EXPECT_DOUBLE_EQ(e[5].testa->Val1, 0.5);

    // TEXT reading LINE: a value, not an entity; the defaults of height and style.
    const cad::InfoEntita &testo = *e[6].testa;
    EXPECT_EQ(testo.Testo, QStringLiteral("LINE"));
    EXPECT_DOUBLE_EQ(testo.Val1, 1);
    EXPECT_DOUBLE_EQ(testo.Nord2, 3);
    EXPECT_EQ(testo.TipoLinea, 0);  // STANDARD
    // MTEXT: group 3 chunks and the last group 1 in order; its 41 is not a width factor. Its
    // point is the top left corner (attachment 1 when none is given): the baseline lies one
    // height, 2.5, below it.
    EXPECT_EQ(e[7].testa->Testo, QStringLiteral("Primo pezzo, secondo pezzo, ultimo pezzo"));
    EXPECT_DOUBLE_EQ(e[7].testa->Val2, 1);
    EXPECT_DOUBLE_EQ(e[7].testa->Nord1, -2.5);
    EXPECT_DOUBLE_EQ(e[7].testa->Nord2, 0);
    EXPECT_EQ(e[8].testa->Testo, QStringLiteral("Stanza 1"));

    // Closed POLYLINE: the spline-fit vertex dropped, the frame vertex kept, the first repeated.
    const Entita &poli = e[9];
    EXPECT_EQ(nomeLayer(d, poli.testa->Layer), QStringLiteral("piano terra"));
    EXPECT_DOUBLE_EQ(poli.testa->Val1, 1);
    ASSERT_EQ(poli.seguito.size(), 5u);
    const double attesi[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(poli.seguito[i]->Est1, attesi[i][0]) << i;
        EXPECT_DOUBLE_EQ(poli.seguito[i]->Nord1, attesi[i][1]) << i;
        EXPECT_EQ(poli.seguito[i]->Layer, poli.testa->Layer);
    }
    EXPECT_DOUBLE_EQ(poli.seguito[1]->Val1, 0.5);

    // Closed LWPOLYLINE: elevation on every vertex, a code 40 of "10" or "0" inside a vertex,
    // the bulge after the width.
    const Entita &leggera = e[10];
    EXPECT_EQ(leggera.testa->Colore, 0x00FF00);
    ASSERT_EQ(leggera.seguito.size(), 4u);
    EXPECT_DOUBLE_EQ(leggera.seguito[0]->Val1, 1);
    EXPECT_DOUBLE_EQ(leggera.seguito[2]->Est1, 4);
    EXPECT_DOUBLE_EQ(leggera.seguito[2]->Nord1, 4);
    EXPECT_DOUBLE_EQ(leggera.seguito[3]->Est1, 0);
    for (const cad::InfoEntita *v : leggera.seguito) {
        EXPECT_DOUBLE_EQ(v->Quota1, 1.5);
        EXPECT_EQ(v->Colore, 0x00FF00);
    }
    // An LWPOLYLINE without vertices ends at its code 0; a keyword in lower case follows.
    EXPECT_TRUE(e[11].seguito.empty());
    EXPECT_EQ(e[12].testa->Entita, QChar(cad::entita::Linea));
    EXPECT_DOUBLE_EQ(e[12].testa->Est2, -2);

    // 3DFACE: a fourth corner equal to the third gives three edges, four corners four; the
    // face with two corners is dropped.
    ASSERT_EQ(e[13].seguito.size(), 3u);
    EXPECT_DOUBLE_EQ(e[13].seguito[2]->Est2, 0);  // third back to first
    ASSERT_EQ(e[14].seguito.size(), 4u);
    EXPECT_DOUBLE_EQ(e[14].seguito[3]->Est1, 0);
    EXPECT_DOUBLE_EQ(e[14].seguito[3]->Nord1, 2);
    EXPECT_EQ(e[14].testa->TipoLinea, -2);  // solid fill when no code 7
    EXPECT_EQ(e[14].seguito[0]->TipoLinea, -2);

    // DIMENSION and HATCH are kept as they stand, in their place, with their layers; the line
    // after them is read.
    for (int i : {15, 16}) {
        EXPECT_EQ(e[i].testa->Entita, QChar(cad::entita::Conservata));
        ASSERT_TRUE(e[i].testa->Conservato);
        EXPECT_EQ(e[i].testa->Conservato->Coppie.front().Valore, i == 15 ? QStringLiteral("DIMENSION") : QStringLiteral("HATCH"));
        EXPECT_TRUE(e[i].seguito.empty());
    }
    EXPECT_EQ(e[16].testa->Conservato->Coppie.size(), 5u);  // the keyword and four pairs
    EXPECT_DOUBLE_EQ(e[17].testa->Est2, 200);

    const cad::Estensione &x = d.ctx.Vista.EstensioneDisegno;
    EXPECT_DOUBLE_EQ(x.MaxEst, 200);
    EXPECT_DOUBLE_EQ(x.MinEst, -4);      // the ellipse's far end
    EXPECT_DOUBLE_EQ(x.MinNord, -2.5);  // the MTEXT's baseline
}

// A room name centred on its middle (72 = 1, 73 = 2): its record starts from the left end of the
// baseline, half its length and half its height away from the alignment point, and the file
// written gives the alignment back.
TEST(LetturaEntita, ACentredTextStartsHalfItsLengthLeftAndGoesBackCentred)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("appartamento_m_r2010.dxf")));
    const cad::InfoEntita *camera = nullptr;
    for (const cad::InfoEntita *r : d.testate())
        if (r->Entita == QChar(cad::entita::Testo) && r->Testo == QLatin1String("CAMERA"))
            camera = r;
    ASSERT_NE(camera, nullptr);
    const double lungo = cad::LarghezzaRigaTesto(d.ctx, int(camera->TipoLinea), camera->Testo, camera->Val1, camera->Val2);
    EXPECT_NEAR(camera->Est1, 2.125 - lungo / 2, 1e-9);
    EXPECT_NEAR(camera->Nord1, 3.0 - 0.25 / 2, 1e-9);
    EXPECT_EQ(camera->Allineamento, 1 | (2 << 4));
    const QJsonObject o = prova::oracolo(d.scrivi(QStringLiteral("centrato.dxf")));
    bool trovato = false;
    for (const QJsonValue v : o.value(QStringLiteral("entita")).toArray()) {
        const QJsonObject t = v.toObject();
        if (t.value(QStringLiteral("testo")).toString() != QLatin1String("CAMERA"))
            continue;
        trovato = true;
        EXPECT_EQ(t.value(QStringLiteral("allineamento")).toArray(), (QJsonArray{1, 2}));
        const QJsonArray p = t.value(QStringLiteral("punto_allineamento")).toArray();
        ASSERT_EQ(p.size(), 3);
        EXPECT_NEAR(p[0].toDouble(), 2.125, 1e-4);
        EXPECT_NEAR(p[1].toDouble(), 3.0, 1e-4);
    }
    EXPECT_TRUE(trovato);
}

TEST(LetturaEntita, AKindFilterReadsOnlyItsLetters)
{
    prova::Disegno d;
    QString errore;
    cad::LeggiFileDXF(d.ctx, cad::LetturaApri, dati(QStringLiteral("entita.dxf")), d.ctx.ListaEntita, QStringLiteral("l"),
                      errore, 0, 0);
    ASSERT_EQ(d.testate().size(), 2u);
    for (const auto *t : d.testate())
        EXPECT_EQ(t->Entita, QChar(cad::entita::Linea));
}

TEST(LetturaEntita, OwnKindsAndTheirExtendedData)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("proprie.dxf")));
    const auto e = entita(d.ctx.ListaEntita);
    ASSERT_EQ(e.size(), 8u);

    const cad::InfoEntita &muro = *e[0].testa;
    EXPECT_EQ(muro.Entita, QChar(cad::entita::Muro));
    EXPECT_EQ(muro.Gestore, 0x1A);  // an opened drawing keeps the file's handles
    EXPECT_EQ(muro.Colore, 255);    // a colour value, not an index
    EXPECT_DOUBLE_EQ(muro.Val1, 0.3);
    EXPECT_DOUBLE_EQ(muro.Est2, 5);
    EXPECT_EQ(e[1].testa->Entita, QChar(cad::entita::MuroFittizio));
    const cad::InfoEntita &finestra = *e[2].testa;
    EXPECT_EQ(finestra.Entita, QChar(cad::entita::Finestra));
    EXPECT_DOUBLE_EQ(finestra.Val2, 1.4);
    ASSERT_TRUE(finestra.Attributi);
    EXPECT_EQ(*finestra.Attributi, (QStringList{QStringLiteral("TIPO=FINESTRA"), QStringLiteral("ID=7")}));
    EXPECT_DOUBLE_EQ(e[3].testa->Val2, 2.1);

    // Attribute lines of "ACAD" only, on the head and on each vertex.
    const Entita &poli = e[4];
    ASSERT_TRUE(poli.testa->Attributi);
    EXPECT_EQ(*poli.testa->Attributi, (QStringList{QStringLiteral("TIPO=MURO"), QStringLiteral("ALTEZZA=2.700")}));
    ASSERT_EQ(poli.seguito.size(), 4u);
    ASSERT_TRUE(poli.seguito[0]->Attributi);
    EXPECT_EQ(*poli.seguito[0]->Attributi, QStringList{QStringLiteral("CODSTR1=M01")});
    EXPECT_FALSE(poli.seguito[1]->Attributi);

    // A hatch whose pattern is unknown while no pattern is loaded has none.
    const Entita &tratteggio = e[5];
    EXPECT_EQ(tratteggio.testa->TipoLinea, -1);
    EXPECT_EQ(tratteggio.testa->Colore, 0x00FF00);
    EXPECT_DOUBLE_EQ(tratteggio.testa->Val1, 2);
    EXPECT_DOUBLE_EQ(tratteggio.testa->Ang1, 0.5);
    EXPECT_DOUBLE_EQ(tratteggio.testa->Nord1, 2);
    ASSERT_EQ(tratteggio.seguito.size(), 2u);
    EXPECT_EQ(tratteggio.seguito[0]->Gestore, 0x2B);
    EXPECT_EQ(tratteggio.seguito[0]->Colore, 0x00FF00);
    EXPECT_EQ(tratteggio.seguito[1]->TipoLinea, -1);

    const Entita &area = e[6];
    EXPECT_EQ(area.testa->TipoLinea, -2);
    EXPECT_DOUBLE_EQ(area.testa->Val2, 0);           // CONTINUA
    EXPECT_DOUBLE_EQ(area.testa->Ang2, 0xFFFF00);    // ACI 4
    ASSERT_EQ(area.seguito.size(), 2u);
    EXPECT_DOUBLE_EQ(area.seguito[0]->Ang2, 0xFFFF00);
    EXPECT_DOUBLE_EQ(area.seguito[0]->Quota2, 1);
    EXPECT_DOUBLE_EQ(area.seguito[1]->Quota1, 0);

    // The next handle lies above the highest one read.
    EXPECT_GT(d.ctx.ContatoreGestori, 0x2B);
}

TEST(LetturaEntita, AKnownPatternAndAnUnknownOneWithPatternsLoaded)
{
    prova::Disegno d(true);
    d.leggi(dati(QStringLiteral("proprie.dxf")));
    const auto e = entita(d.ctx.ListaEntita);
    EXPECT_EQ(e[5].testa->TipoLinea, 0);  // unknown: the first pattern
}

TEST(LetturaModi, ImportGivesNewHandlesTheUndoGroupAndKeepsTheDrawing)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("entita.dxf")));
    const std::size_t prima = d.ctx.ListaEntita.size();
    std::vector<std::pair<int, int>> passi;
    d.ctx.IniziaPassoUndo = [&](int gruppo, int codice) { passi.emplace_back(gruppo, codice); };
    d.leggi(dati(QStringLiteral("proprie.dxf")), cad::LetturaImporta, nullptr, 7);
    d.leggi(dati(QStringLiteral("blocchi.dxf")), cad::LetturaImporta, nullptr, 7);
    ASSERT_GT(d.ctx.ListaEntita.size(), prima);
    EXPECT_EQ(d.ctx.ContatoreEntita, kEntitaFixture + 8 + 2);
    const cad::InfoEntita &muro = *d.ctx.ListaEntita[prima];
    EXPECT_NE(muro.Gestore, 0x1A);
    EXPECT_EQ(muro.Undo, 7);
    EXPECT_TRUE(d.ctx.ListaEntita[prima + 2]->Attributi);  // the window's lines come in too
    EXPECT_EQ(passi, (std::vector<std::pair<int, int>>{{7, 1}, {7, 1}}));  // one per block reference
}

TEST(LetturaModi, BlockFileAndBackgroundLeaveTheDrawingAlone)
{
    prova::Disegno d;
    d.ctx.Vista.EstensioneDisegno = {1, 2, 3, 4, 5, 6};
    // A block file: its references go to the block list, its BLOCKS section is not read.
    d.leggi(dati(QStringLiteral("blocchi.dxf")), cad::LetturaBlocco, nullptr, 0, &d.ctx.ListaBlocchi);
    ASSERT_EQ(d.ctx.ListaBlocchi.size(), 2u);
    EXPECT_EQ(d.ctx.ListaBlocchi[0]->Entita, QChar(cad::entita::Blocco));
    EXPECT_EQ(d.ctx.ContatoreEntita, 0);
    EXPECT_TRUE(d.ctx.ListaEntita.empty());

    // A background: a preview list; its layers join the drawing, attributes stay out.
    cad::ListaRecord anteprima;
    d.leggi(dati(QStringLiteral("proprie.dxf")), cad::LetturaSfondo, nullptr, 0, &anteprima);
    EXPECT_EQ(entita(anteprima).size(), 8u);
    EXPECT_FALSE(anteprima[2]->Attributi);
    EXPECT_GE(cad::CercaNomeLayer(QStringLiteral("MURI"), d.ctx.ListaLayer), 0);
    EXPECT_TRUE(d.ctx.ListaEntita.empty());
    EXPECT_EQ(d.ctx.ContatoreEntita, 0);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.EstensioneDisegno.MaxQuota, 6);
}

TEST(LetturaErrori, ACommaDecimalStopsTheReadAndLeavesTheDrawingAsItWas)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("entita.dxf")));
    d.ctx.DisegnoModificato = true;
    QString errore;
    EXPECT_FALSE(d.leggi(dati(QStringLiteral("virgola.dxf")), cad::LetturaApri, &errore));
    EXPECT_EQ(errore, QStringLiteral("'1,5' non è un numero valido"));
    // The drawing that was open is still there, with its unsaved changes.
    EXPECT_EQ(int(d.testate().size()), kEntitaFixture);
    EXPECT_EQ(d.ctx.ContatoreEntita, kEntitaFixture);
    EXPECT_TRUE(d.ctx.DisegnoModificato);
    EXPECT_LT(cad::CercaNomeLayer(QStringLiteral("PRIMO"), d.ctx.ListaLayer), 0);

    // An import that fails takes back what it had added.
    EXPECT_FALSE(d.leggi(dati(QStringLiteral("virgola.dxf")), cad::LetturaImporta, &errore));
    EXPECT_EQ(int(d.testate().size()), kEntitaFixture);
    EXPECT_LT(cad::CercaNomeLayer(QStringLiteral("PRIMO"), d.ctx.ListaLayer), 0);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.EstensioneDisegno.MaxEst, 200);
}

TEST(LetturaErrori, MissingEmptyAndTruncatedFiles)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("entita.dxf")));
    QString errore;
    const QString mancante = d.percorso(QStringLiteral("mancante.dxf"));
    EXPECT_FALSE(d.leggi(mancante, cad::LetturaApri, &errore));
    EXPECT_EQ(errore, QStringLiteral("Il file \"%1\" non esiste").arg(mancante));
    EXPECT_EQ(int(d.testate().size()), kEntitaFixture);

    d.ctx.DisegnoModificato = true;
    d.leggi(prova::file(d.percorso(QStringLiteral("vuoto.dxf")), {}));
    EXPECT_TRUE(d.ctx.ListaEntita.empty());
    EXPECT_FALSE(d.ctx.DisegnoModificato);
    d.leggi(dati(QStringLiteral("entita.dxf")));
    d.leggi(prova::file(d.percorso(QStringLiteral("solo_fine.dxf")), {QStringLiteral("0"), QStringLiteral("EOF")}));
    EXPECT_TRUE(d.ctx.ListaEntita.empty());

    // A file cut short inside an entity is refused as well: what it holds is not the drawing.
    d.leggi(dati(QStringLiteral("entita.dxf")));
    const QString tronco = prova::file(
        d.percorso(QStringLiteral("tronco.dxf")),
        {QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"), QStringLiteral("ENTITIES"), QStringLiteral("0"),
         QStringLiteral("LINE"), QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("LWPOLYLINE"),
         QStringLiteral("10"), QStringLiteral("1")});
    EXPECT_FALSE(d.leggi(tronco, cad::LetturaApri, &errore));
    EXPECT_EQ(errore, QStringLiteral("Il file \"%1\" è incompleto: finisce prima della fine della sezione ENTITIES").arg(tronco));
    EXPECT_EQ(int(d.testate().size()), kEntitaFixture);
}

TEST(LetturaIntestazione, SettingsFromTheHeaderWhenOpening)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("intestazione.dxf")));
    const cad::ImpostazioniCAD &imp = d.ctx.Impostazioni;
    EXPECT_EQ(imp.Angoli.DirezioneZero, 1);
    EXPECT_EQ(imp.Angoli.Senso, 1);
    EXPECT_EQ(imp.FormatoAngoli, 0);
    EXPECT_DOUBLE_EQ(imp.Angoli.Fattore, kPi / 200);
    EXPECT_EQ(imp.DecimaliAngoli, 5);
    EXPECT_DOUBLE_EQ(imp.ScalaTipoLinea, 1);  // 0 is not a scale
    EXPECT_EQ(imp.TipoPunto, 0);              // 37: low bits 5
    EXPECT_DOUBLE_EQ(imp.ScalaPunto, -2.5);   // an absolute size
    EXPECT_DOUBLE_EQ(imp.QuotaDefault, 3);

    // $ACADVER "AC...": every colour number is an index; 256 by layer.
    const auto e = entita(d.ctx.ListaEntita);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].testa->Colore, 0xFFFFFF);
    EXPECT_EQ(e[1].testa->Colore, -1);
    EXPECT_EQ(e[2].testa->Colore, 0x00FF00);
    // $THICKNESS is the height of what gives none, but not of LWPOLYLINE vertices nor sides.
    EXPECT_DOUBLE_EQ(e[0].testa->Quota1, 3);
    EXPECT_DOUBLE_EQ(e[1].testa->Quota2, 3);
    EXPECT_DOUBLE_EQ(e[2].seguito[0]->Quota1, 0);
    EXPECT_DOUBLE_EQ(e[3].seguito[0]->Quota1, 0);
    EXPECT_EQ(e[3].testa->TipoLinea, -2);

    // An import keeps the drawing's settings.
    prova::Disegno altro;
    altro.leggi(dati(QStringLiteral("intestazione.dxf")), cad::LetturaImporta);
    EXPECT_DOUBLE_EQ(altro.ctx.Impostazioni.QuotaDefault, 0);
    EXPECT_EQ(altro.ctx.Impostazioni.TipoPunto, 1);
}

TEST(LetturaIntestazione, ExtentsPointSizeAndColoursWithoutVersion)
{
    prova::Disegno d;
    d.leggi(prova::file(d.percorso(QStringLiteral("estensione.dxf")),
                        {QStringLiteral("0"),       QStringLiteral("SECTION"), QStringLiteral("2"),   QStringLiteral("HEADER"),
                         QStringLiteral("9"),       QStringLiteral("$EXTMIN"), QStringLiteral("10"),  QStringLiteral("-2e10"),
                         QStringLiteral("20"),      QStringLiteral("-5"),      QStringLiteral("9"),   QStringLiteral("$EXTMAX"),
                         QStringLiteral("10"),      QStringLiteral("1e11"),    QStringLiteral("20"),  QStringLiteral("7"),
                         QStringLiteral("30"),      QStringLiteral("1e12"),    QStringLiteral("9"),   QStringLiteral("$PDSIZE"),
                         QStringLiteral("40"),      QStringLiteral("0"),       QStringLiteral("0"),   QStringLiteral("ENDSEC"),
                         QStringLiteral("0"),       QStringLiteral("EOF")}));
    const cad::Estensione &x = d.ctx.Vista.EstensioneDisegno;
    EXPECT_DOUBLE_EQ(x.MinEst, 0);
    EXPECT_DOUBLE_EQ(x.MinNord, -5);
    EXPECT_DOUBLE_EQ(x.MaxEst, 1000);
    EXPECT_DOUBLE_EQ(x.MaxNord, 7);
    EXPECT_DOUBLE_EQ(x.MaxQuota, 0);
    EXPECT_DOUBLE_EQ(d.ctx.Impostazioni.ScalaPunto, 10);  // 0: ten pixels

    struct Caso {
        const char *numero;
        std::int64_t colore;
    };
    for (const Caso &c : {Caso{"3", 0x00FF00}, Caso{"65280", 65280}, Caso{"0", 0xFFFFFF}, Caso{"256", -1}, Caso{"-5", 0xFF0000}}) {
        d.leggi(prova::file(d.percorso(QStringLiteral("colore.dxf")),
                            {QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"), QStringLiteral("ENTITIES"),
                             QStringLiteral("0"), QStringLiteral("POINT"), QStringLiteral("62"), QLatin1String(c.numero),
                             QStringLiteral("0"), QStringLiteral("ENDSEC")}));
        ASSERT_EQ(d.testate().size(), 1u);
        EXPECT_EQ(d.testate()[0]->Colore, c.colore) << c.numero;
    }
}

// A style naming another face's file of an installed family (the italic of Liberation Mono):
// the family, without a message of a missing font.
TEST(LetturaTabelle, AStyleOnAnotherFaceOfAnInstalledFamilyTakesTheFamily)
{
    prova::Disegno d;
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")};
    d.ctx.FontiWindows.FileFontiWindows = {QStringLiteral("/FONTS/DEJAVUSANS.TTF"),
                                           QStringLiteral("/FONTS/LIBERATIONMONO-REGULAR.TTF")};
    d.ctx.FontiWindows.FacceFontiWindows = {{QStringLiteral("DEJAVUSANS.TTF"), 0},
                                            {QStringLiteral("LIBERATIONMONO-REGULAR.TTF"), 1},
                                            {QStringLiteral("LIBERATIONMONO-ITALIC.TTF"), 1}};
    d.ctx.Messaggi.svuota();
    d.leggi(prova::file(d.percorso(QStringLiteral("corsivo.dxf")),
                        {QStringLiteral("0"), QStringLiteral("SECTION"), QStringLiteral("2"), QStringLiteral("TABLES"),
                         QStringLiteral("0"), QStringLiteral("TABLE"), QStringLiteral("2"), QStringLiteral("STYLE"),
                         QStringLiteral("70"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("STYLE"),
                         QStringLiteral("2"), QStringLiteral("CORSIVO"), QStringLiteral("70"), QStringLiteral("0"),
                         QStringLiteral("40"), QStringLiteral("0.0"), QStringLiteral("3"),
                         QStringLiteral("LiberationMono-Italic.ttf"), QStringLiteral("0"), QStringLiteral("ENDTAB"),
                         QStringLiteral("0"), QStringLiteral("ENDSEC"), QStringLiteral("0"), QStringLiteral("EOF")}));
    const int stile = cad::CercaNomeInLista(QStringLiteral("CORSIVO"), d.ctx.ListaStiliTesto);
    ASSERT_GE(stile, 0);
    EXPECT_EQ(d.ctx.ListaStiliTesto[size_t(stile)].Fonte, -2);
    for (const QString &riga : d.ctx.Messaggi.righe())
        EXPECT_FALSE(riga.contains(QStringLiteral("non trovata"))) << riga.toStdString();
}

// A style's font as a drawing of another system names it (a Windows folder, another letter case,
// a TrueType or a shape of the stroke font's name): the stroke font of that name wherever the
// program keeps its support files, without a word; only a font no folder holds is said missing,
// with this system's separators.
TEST(LetturaTabelle, AStylesFontIsLookedUpInTheProgramsFoldersWhateverItsSeparatorsAndCase)
{
    const QString fnt = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/TXT.FNT");
    struct Caso {
        const char *fonte;
        const char *cartella;  // where the stroke font lies: "tipi", "supporto" or "programma"
        const char *file;      // its name there
        QStringList mancante;  // the messages of a missing font
    } casi[] = {
        {"FONTS\\TXT.TTF", "tipi", "TXT.FNT", {}},
        {"C:\\Programmi\\CAD\\Fonts\\txt.ttf", "programma", "txt.fnt", {}},
        {"fonts\\txt.shx", "supporto", "Txt.Fnt", {}},
        {"FONTS\\txt", "tipi", "TXT.FNT", {}},
        {"FONTS\\SIMPLEX.TTF", "tipi", "TXT.FNT",
         {"Fonte vettoriale FONTS/SIMPLEX.TTF non trovata in stile PIANTA!",
          "Fonte vettoriale FONTS/SIMPLEX.TTF non trovata! - Nessuna fonte alternativa trovata!"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.fonte);
        prova::Disegno d;
        QTemporaryDir tipi, supporto;
        d.ctx.Cartelle.TipiPath = tipi.path() + QLatin1Char('/');
        d.ctx.Cartelle.SupportPath = supporto.path() + QLatin1Char('/');
        const QString cartella = QLatin1String(c.cartella) == QLatin1String("tipi")       ? d.ctx.Cartelle.TipiPath
                                 : QLatin1String(c.cartella) == QLatin1String("supporto") ? d.ctx.Cartelle.SupportPath
                                                                                         : d.ctx.Cartelle.BinPath;
        ASSERT_TRUE(QFile::copy(fnt, cartella + QLatin1String(c.file)));
        d.ctx.Messaggi.svuota();
        d.leggi(prova::file(d.percorso(QStringLiteral("stile.dxf")),
                            L({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "70", "1", "0", "STYLE", "2",
                               "PIANTA", "70", "0", "40", "0.0", "3", c.fonte, "0", "ENDTAB", "0", "ENDSEC", "0", "EOF"})));
        QStringList mancanti;
        for (const QString &riga : d.ctx.Messaggi.righe())
            if (riga.startsWith(QStringLiteral("Fonte")))
                mancanti << riga;
        EXPECT_EQ(mancanti, c.mancante) << mancanti.join(QStringLiteral(" | ")).toStdString();
        const int stile = cad::CercaNomeInLista(QStringLiteral("PIANTA"), d.ctx.ListaStiliTesto);
        ASSERT_GE(stile, 0);
        const int fonte = d.ctx.ListaStiliTesto[std::size_t(stile)].Fonte;
        if (c.mancante.isEmpty()) {
            EXPECT_GE(fonte, 1);
            if (fonte >= 1)
                EXPECT_EQ(QFileInfo(d.ctx.ListaFonti[std::size_t(fonte - 1)].Nome).absoluteFilePath(),
                          QFileInfo(cartella + QLatin1String(c.file)).absoluteFilePath());
        } else {
            EXPECT_LT(fonte, 1);
        }
    }
}

TEST(LetturaTabelle, LineTypesLayersAndStyles)
{
    prova::Disegno d(true);
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("Arial")};
    d.ctx.FontiWindows.FileFontiWindows = {QStringLiteral("/FONTS/ARIAL.TTF")};
    const int tipiPrima = int(d.ctx.ListaTipiLinea.size());
    d.ctx.Messaggi.svuota();
    d.leggi(dati(QStringLiteral("tabelle.dxf")));

    // CONTINUOUS is CONTINUA, already there; BYLAYER is never a line type.
    ASSERT_EQ(int(d.ctx.ListaTipiLinea.size()), tipiPrima + 2);
    const cad::DefinizioneTipoLinea &tratti = d.ctx.ListaTipiLinea[tipiPrima];
    EXPECT_EQ(tratti.Nome, QStringLiteral("TRATTI"));
    EXPECT_EQ(tratti.Descrizione, QStringLiteral("tratto e spazio"));  // as the file gives it
    ASSERT_EQ(tratti.NumElementi(), 3);
    EXPECT_EQ(tratti.Elementi[1].Tipo, cad::ElementoSpazio);
    EXPECT_EQ(tratti.Elementi[2].Tipo, cad::ElementoTrattoLungo);
    EXPECT_DOUBLE_EQ(tratti.Elementi[2].Lunghezza, 0.25);
    const cad::DefinizioneTipoLinea &nulla = d.ctx.ListaTipiLinea[tipiPrima + 1];
    ASSERT_EQ(nulla.NumElementi(), 1);  // lengths adding up to 0: continuous
    EXPECT_EQ(nulla.Elementi[0].Lunghezza, std::numeric_limits<double>::max());

    // Layer "0" keeps its colour; a name trimmed, its case kept; a switched-off layer's colour.
    ASSERT_EQ(d.ctx.ListaLayer.size(), 3u);
    EXPECT_EQ(d.ctx.ListaLayer[0].Colore, 0xFFFFFF);
    const cad::DatiLayer &pareti = d.ctx.ListaLayer[1];
    EXPECT_EQ(pareti.Nome, QStringLiteral("Pareti"));
    EXPECT_EQ(pareti.Colore, 0xFF0000);
    EXPECT_EQ(pareti.TipoLinea, tipiPrima);
    EXPECT_EQ(pareti.Congelato, 1);
    EXPECT_EQ(d.ctx.ListaLayer[2].TipoLinea, 0);
    EXPECT_EQ(d.ctx.ListaLayer[2].Colore, 0);

    // STANDARD replaced on opening, its font substituted; a shape file's style left out.
    ASSERT_EQ(d.ctx.ListaStiliTesto.size(), 2u);
    const cad::InfoStile &standard = d.ctx.ListaStiliTesto[0];
    EXPECT_DOUBLE_EQ(standard.LTesto, 0.8);
    EXPECT_DOUBLE_EQ(standard.HTesto, 0);
    EXPECT_EQ(standard.Fonte, cad::CercaFonte(d.ctx.Cartelle.TipiPath + QStringLiteral("TXT.FNT"), d.ctx.ListaFonti) + 1);
    EXPECT_TRUE(d.ctx.Messaggi.righe().contains(QStringLiteral("Fonte vettoriale SIMPLEX.SHX non trovata in stile STANDARD!")));
    EXPECT_TRUE(d.ctx.Messaggi.righe().contains(QStringLiteral("- sostituita con fonte vettoriale TXT.FNT")));
    EXPECT_EQ(d.ctx.ListaStiliTesto[1].Nome, QStringLiteral("TITOLI"));
    EXPECT_EQ(d.ctx.ListaStiliTesto[1].Fonte, -1);
    EXPECT_DOUBLE_EQ(d.ctx.ListaStiliTesto[1].HTesto, 2.5);

    // An import does not replace a style of the same name.
    prova::Disegno altro(true);
    altro.leggi(dati(QStringLiteral("tabelle.dxf")), cad::LetturaImporta);
    EXPECT_DOUBLE_EQ(altro.ctx.ListaStiliTesto[0].LTesto, 1);
}

TEST(LetturaBlocchi, DefinitionsDuplicatesAndReferences)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("blocchi.dxf")));
    const cad::ListaRecord &b = d.ctx.ListaBlocchi;
    const int porta = cad::CercaDefinizioneBlocco(b, QStringLiteral("PORTA"));
    const int finestra = cad::CercaDefinizioneBlocco(b, QStringLiteral("FINESTRA"));
    ASSERT_EQ(porta, 0);  // named by its code 3, which comes first
    ASSERT_GT(finestra, 0);
    EXPECT_EQ(b[porta]->Descrizione, QStringLiteral("Porta a un battente"));
    EXPECT_DOUBLE_EQ(b[porta]->Nord1, 2);
    EXPECT_EQ(nomeLayer(d, b[porta]->Layer), QStringLiteral("Simboli"));
    EXPECT_EQ(d.ctx.ListaLayer[b[porta]->Layer].Colore, 0xFFFFFF);

    // Line, polyline, hatch and arc; the reference inside the block and the ATTDEF kept as they
    // stand; the keyword in lower case passed over; the next BLOCK ends the definition.
    std::vector<QChar> teste;
    for (int i = porta + 1; i < finestra; ++i)
        if (b[i]->testata())
            teste.push_back(b[i]->Entita);
    const QChar conservata(cad::entita::Conservata);
    EXPECT_EQ(teste, (std::vector<QChar>{QChar(cad::entita::Linea), QChar(cad::entita::Polilinea),
                                         QChar(cad::entita::Tratteggio), QChar(cad::entita::Arco), conservata,
                                         conservata}));
    EXPECT_EQ(finestra - porta - 1, 6 + 2 + 1);  // with two vertices and a side
    EXPECT_EQ(b[finestra - 2]->Testo, QStringLiteral("INSERT"));
    EXPECT_EQ(b[finestra - 1]->Testo, QStringLiteral("ATTDEF"));
    ASSERT_EQ(int(b.size()), finestra + 2);      // the circle; the second PORTA is not loaded
    EXPECT_EQ(b[finestra + 1]->Entita, QChar(cad::entita::Cerchio));
    EXPECT_TRUE(d.ctx.Messaggi.righe().contains(QStringLiteral("Il blocco PORTA non è stato caricato perchè già presente!")));
    EXPECT_EQ(d.ctx.ListaBlocchi[0]->Testo, QStringLiteral("Porta"));  // its case kept

    const auto e = d.testate();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->Testo, QStringLiteral("Porta"));  // the name as it stands
    EXPECT_EQ(nomeLayer(d, e[0]->Layer), QStringLiteral("Simboli"));
    EXPECT_DOUBLE_EQ(e[0]->Est2, 2);
    EXPECT_DOUBLE_EQ(e[0]->Nord2, 1);
    EXPECT_DOUBLE_EQ(e[0]->Quota2, 1);
    EXPECT_NEAR(e[0]->Ang1, kPi / 2, 1e-12);
    EXPECT_EQ(e[0]->Colore, -1);  // the current colour
    EXPECT_EQ(e[1]->Colore, -2);  // colour 0 of a reference: by block
    EXPECT_EQ(e[1]->Layer, 0);
}

}  // namespace

namespace {

TEST(LetturaRicerche, LayersAndBlocksAreFoundByTheirFoldedNames)
{
    // Names that differ in blanks or letter case are one name, kept as first given; names alike
    // in their first 20 characters are two.
    prova::Disegno d;
    const QStringList righe = L({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "70", "2",
                                 "0", "LAYER", "2", "Muri", "62", "3", "70", "0",
                                 "0", "LAYER", "2", "STRATO_MOLTO_LUNGO_01", "62", "5", "70", "1",
                                 "0", "ENDTAB", "0", "ENDSEC",
                                 "0", "SECTION", "2", "BLOCKS",
                                 "0", "BLOCK", "8", " muri ", "2", "porta", "70", "0", "10", "0", "20", "0", "30", "0",
                                 "0", "LINE", "8", "MURI", "10", "0", "20", "0", "11", "2", "21", "1", "0", "ENDBLK",
                                 "0", "BLOCK", "8", "0", "2", " PORTA", "70", "0", "10", "0", "20", "0", "30", "0",
                                 "0", "LINE", "8", "0", "10", "0", "20", "0", "11", "9", "21", "9", "0", "ENDBLK",
                                 "0", "ENDSEC",
                                 "0", "SECTION", "2", "ENTITIES",
                                 "0", "LINE", "8", "MURI ", "10", "0", "20", "0", "11", "1", "21", "1",
                                 "0", "LINE", "8", "strato_molto_lungo_02", "10", "0", "20", "0", "11", "1", "21", "1",
                                 "0", "INSERT", "8", "muri", "2", "Porta", "10", "10", "20", "10", "30", "0",
                                 "0", "ENDSEC", "0", "EOF"});
    d.leggi(prova::file(d.percorso(QStringLiteral("nomi.dxf")), righe));
    ASSERT_EQ(d.ctx.ListaLayer.size(), 4u);
    EXPECT_EQ(d.ctx.ListaLayer[1].Nome, QStringLiteral("Muri"));
    EXPECT_EQ(d.ctx.ListaLayer[2].Nome, QStringLiteral("STRATO_MOLTO_LUNGO_01"));
    EXPECT_EQ(d.ctx.ListaLayer[3].Nome, QStringLiteral("strato_molto_lungo_02"));
    const auto t = d.testate();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->Layer, 1);
    EXPECT_EQ(t[1]->Layer, 3);
    EXPECT_EQ(t[1]->Congelato, 0);  // a layer of its own, not the frozen one
    EXPECT_EQ(t[2]->Layer, 1);
    // The second definition is the first one's name: skipped, its line with it.
    EXPECT_EQ(cad::CercaDefinizioneBlocco(d.ctx.ListaBlocchi, QStringLiteral(" porta ")), 0);
    EXPECT_EQ(d.ctx.ListaBlocchi.size(), 2u);
    EXPECT_TRUE(d.ctx.Messaggi.righe().contains(QStringLiteral("Il blocco PORTA non è stato caricato perchè già presente!")));
    EXPECT_EQ(d.ctx.ListaBlocchi[0]->Testo, QStringLiteral("porta"));
    // The reference is measured on the first definition: the extents reach (12, 11).
    EXPECT_DOUBLE_EQ(d.ctx.Vista.EstensioneDisegno.MaxEst, 12);
    EXPECT_DOUBLE_EQ(d.ctx.Vista.EstensioneDisegno.MaxNord, 11);
}

}  // namespace
