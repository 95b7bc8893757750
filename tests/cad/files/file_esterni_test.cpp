// Drawings written by ezdxf, an independent DXF library (genera_fixture.py): encodings, mirrored
// entities, files that are no drawing, colours, handles.
#include "prova_dxf.h"

#include "cad/draw/blocchi.h"
#include "cad/files/colori_dxf.h"

#include <QFile>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using cad::InfoEntita;
using prova::dati;

constexpr double kPi = std::numbers::pi;
constexpr double kGradi = kPi / 180;

QString nomeLayer(const prova::Disegno &d, const InfoEntita &r) { return d.ctx.ListaLayer[r.Layer].Nome; }

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Codifiche, TextsAndNamesReadAsWrittenInEveryEncoding)
{
    const QString citta = QStringLiteral("Città è a 20° — 5 €");
    struct Caso {
        const char *file;
        QString testo;
        QString layer;
    } casi[] = {
        // From R2007 on the file is UTF-8.
        {"r2007_utf8.dxf", citta, QStringLiteral("CUCINA_è")},
        // Before, the code page of the header: here Windows-1252, with \U+XXXX for the rest.
        {"r2000_ansi.dxf", citta, QStringLiteral("CUCINA_è")},
        {"r2000_cp1250.dxf", QStringLiteral("Łódź"), QStringLiteral("0")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.file);
        prova::Disegno d;
        d.leggi(dati(QString::fromLatin1(c.file)));
        const auto t = d.testate();
        ASSERT_GE(t.size(), 1u);
        EXPECT_EQ(t[0]->Testo, c.testo);
        EXPECT_EQ(nomeLayer(d, *t[0]), c.layer);
    }
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("r2000_ansi.dxf")));
    ASSERT_EQ(d.testate().size(), 2u);
    EXPECT_EQ(d.testate()[1]->Testo, QStringLiteral("Ω ≤ 3"));

    // The native file, Windows-1252, keeps them too.
    d.ctx.ListaLayer.push_back({QStringLiteral("STRATO_Ω"), 0xFF, 0, 0});
    d.ctx.ListaEntita[1]->Layer = int(d.ctx.ListaLayer.size()) - 1;
    const QString file = d.scrivi(QStringLiteral("nativo.dxf"));
    EXPECT_TRUE(contenuto(file).contains("\\U+03A9 \\U+2264 3"));
    prova::Disegno letto;
    letto.leggi(file);
    ASSERT_EQ(letto.testate().size(), 2u);
    EXPECT_EQ(letto.testate()[0]->Testo, citta);
    EXPECT_EQ(letto.testate()[1]->Testo, QStringLiteral("Ω ≤ 3"));
    EXPECT_EQ(nomeLayer(letto, *letto.testate()[1]), QStringLiteral("STRATO_Ω"));
}

TEST(Estrusione, MirroredEntitiesLieWhereTheirPlaneSaysInPlan)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("estrusione.dxf")));
    const auto t = d.testate();
    ASSERT_EQ(t.size(), 8u);
    const cad::ListaRecord &l = d.ctx.ListaEntita;

    // Arc (5, 5), radius 2, 30° to 120° about (0, 0, -1): in plan at (-5, 5) from 60° to 150°.
    const InfoEntita &arco = *t[0];
    EXPECT_EQ(arco.Entita, QChar(cad::entita::Arco));
    EXPECT_NEAR(arco.Est1, -5, 1e-9);
    EXPECT_NEAR(arco.Nord1, 5, 1e-9);
    EXPECT_NEAR(arco.Ang1, 60 * kGradi, 1e-9);
    EXPECT_NEAR(arco.Ang2, 150 * kGradi, 1e-9);

    const InfoEntita &cerchio = *t[1];
    EXPECT_NEAR(cerchio.Est1, -3, 1e-9);
    EXPECT_NEAR(cerchio.Est2, -2, 1e-9);  // the point due east of the centre
    EXPECT_NEAR(cerchio.Nord1, 4, 1e-9);

    // The light polyline: x turned over, the elevation below the plan, the bulge reversed.
    int i = 0;
    while (l[i].get() != t[2])
        ++i;
    const double attesi[][2] = {{-1, 1}, {-2, 1}, {-2, 2}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(l[i + 1 + k]->Est1, attesi[k][0], 1e-9) << k;
        EXPECT_NEAR(l[i + 1 + k]->Nord1, attesi[k][1], 1e-9) << k;
        EXPECT_NEAR(l[i + 1 + k]->Quota1, -0.25, 1e-9) << k;
    }
    EXPECT_NEAR(l[i + 1]->Val1, -0.5, 1e-12);

    const InfoEntita &testo = *t[3];
    EXPECT_NEAR(testo.Est1, -1, 1e-9);
    EXPECT_NEAR(testo.Nord1, 2, 1e-9);
    EXPECT_NEAR(testo.Ang1, 150 * kGradi, 1e-9);

    // The reference places the block's point (1, 0) where the mirrored plane puts it.
    const InfoEntita &rif = *t[4];
    double e = 1, n = 0, q = 0;
    cad::TrasformaPuntoBlocco(e, n, q, rif.Est1, rif.Nord1, rif.Quota1, rif.Est2, rif.Nord2, rif.Quota2, rif.Ang1);
    EXPECT_NEAR(e, -(4 + std::cos(10 * kGradi)), 1e-9);
    EXPECT_NEAR(n, 1 + std::sin(10 * kGradi), 1e-9);

    // The ellipse's points are the drawing's; its parameters run backwards: the point of
    // parameter π/4 in the file, centre + axis cos t + (normal x axis) ratio sin t, is the
    // record's point of parameter -π/4.
    const InfoEntita &ellisse = *t[5];
    EXPECT_NEAR(ellisse.Est1, 2, 1e-9);
    EXPECT_NEAR(ellisse.Ang1, 1.5 * kPi, 1e-9);
    EXPECT_NEAR(ellisse.Ang2, 0, 1e-9);
    const double tf = kPi / 4, tr = ellisse.Ang1 + kPi / 4;
    EXPECT_NEAR(2 + 2 * std::cos(tf), ellisse.Est1 + ellisse.Est2 * std::cos(tr), 1e-9);
    EXPECT_NEAR(3 - 0.5 * 2 * std::sin(tf), ellisse.Nord1 + ellisse.Val1 * ellisse.Est2 * std::sin(tr), 1e-9);

    while (l[i].get() != t[6])
        ++i;
    EXPECT_NEAR(l[i + 2]->Est1, -3, 1e-9);
    EXPECT_NEAR(l[i + 2]->Nord1, 1, 1e-9);

    // A circle of radius 2 in the plane of normal (0, 1, 1): in plan an ellipse 2 by 2 cos 45°.
    const InfoEntita &inclinato = *t[7];
    EXPECT_EQ(inclinato.Entita, QChar(cad::entita::Ellisse));
    EXPECT_NEAR(std::hypot(inclinato.Est2, inclinato.Nord2), 2, 1e-9);
    EXPECT_NEAR(inclinato.Nord2, 0, 1e-9);
    EXPECT_NEAR(inclinato.Val1, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(inclinato.Ang2 - inclinato.Ang1, 2 * kPi, 1e-9);
}

TEST(Estrusione, ArcsInTiltedPlanesAreEllipticArcsThroughTheSamePoints)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("inclinati.dxf")));
    const auto t = d.testate();
    ASSERT_EQ(t.size(), 4u);
    const double normali[][3] = {{1, 2, 2}, {1, 2, -2}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        // The plane's axes by the format's arbitrary axis rule (the normal is far from the height
        // axis): x along height x normal, y along normal x x.
        const double *n0 = normali[k];
        const double l = std::sqrt(n0[0] * n0[0] + n0[1] * n0[1] + n0[2] * n0[2]);
        const double n[3] = {n0[0] / l, n0[1] / l, n0[2] / l};
        const double lx = std::hypot(n[0], n[1]);
        const double ax[3] = {-n[1] / lx, n[0] / lx, 0};
        const double ay[3] = {n[1] * ax[2] - n[2] * ax[1], n[2] * ax[0] - n[0] * ax[2], n[0] * ax[1] - n[1] * ax[0]};
        // The point of the arc (centre (1, 2, 0.5), radius 1.5) at an angle, in plan.
        const auto punto = [&](double gradi) {
            const double x = 1 + 1.5 * std::cos(gradi * kGradi), y = 2 + 1.5 * std::sin(gradi * kGradi), z = 0.5;
            return std::array<double, 2>{x * ax[0] + y * ay[0] + z * n[0], x * ax[1] + y * ay[1] + z * n[1]};
        };
        const InfoEntita &e = *t[k];
        ASSERT_EQ(e.Entita, QChar(cad::entita::Ellisse));
        const auto sullEllisse = [&](double p) {
            return std::array<double, 2>{e.Est1 + e.Est2 * std::cos(p) - e.Val1 * e.Nord2 * std::sin(p),
                                         e.Nord1 + e.Nord2 * std::cos(p) + e.Val1 * e.Est2 * std::sin(p)};
        };
        // Counter-clockwise in plan: from the start when the plane faces up, from the end when down.
        const double arco = std::fmod(e.Ang2 - e.Ang1 + 4 * kPi, 2 * kPi);
        const double primo = n[2] > 0 ? 20 : 200, ultimo = n[2] > 0 ? 200 : 20;
        for (const auto &[gradi, parametro] : {std::pair{primo, e.Ang1}, {110.0, e.Ang1 + arco / 2}, {ultimo, e.Ang2}}) {
            const auto atteso = punto(gradi), trovato = sullEllisse(parametro);
            EXPECT_NEAR(trovato[0], atteso[0], 1e-9) << gradi;
            EXPECT_NEAR(trovato[1], atteso[1], 1e-9) << gradi;
        }
    }
}

TEST(Estrusione, EllipsesInTiltedPlanesShowTheirPlanOutline)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("inclinati.dxf")));
    const auto t = d.testate();
    ASSERT_EQ(t.size(), 4u);
    struct Caso {
        double normale[3], asse[3];
    } casi[] = {{{0, 1, 1}, {2, 0, 0}}, {{1, 2, -2}, {2, -1, 0}}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Caso &c = casi[k];
        const double l = std::sqrt(c.normale[0] * c.normale[0] + c.normale[1] * c.normale[1] + c.normale[2] * c.normale[2]);
        const double n[3] = {c.normale[0] / l, c.normale[1] / l, c.normale[2] / l};
        const double *m = c.asse;
        // The file's curve: centre + major cos t + 0.5 (normal x major) sin t, t from 0.3 to 2.5.
        const double minore[3] = {0.5 * (n[1] * m[2] - n[2] * m[1]), 0.5 * (n[2] * m[0] - n[0] * m[2]),
                                  0.5 * (n[0] * m[1] - n[1] * m[0])};
        const auto punto = [&](double p) {
            return std::array<double, 2>{1 + m[0] * std::cos(p) + minore[0] * std::sin(p),
                                         1 + m[1] * std::cos(p) + minore[1] * std::sin(p)};
        };
        const InfoEntita &e = *t[2 + k];
        ASSERT_EQ(e.Entita, QChar(cad::entita::Ellisse));
        EXPECT_LE(e.Val1, 1.0);
        const auto sullEllisse = [&](double p) {
            return std::array<double, 2>{e.Est1 + e.Est2 * std::cos(p) - e.Val1 * e.Nord2 * std::sin(p),
                                         e.Nord1 + e.Nord2 * std::cos(p) + e.Val1 * e.Est2 * std::sin(p)};
        };
        // The record's arc runs counter-clockwise in plan, the file's either way: the same points.
        const double arco = std::fmod(e.Ang2 - e.Ang1 + 4 * kPi, 2 * kPi);
        const auto inizio = sullEllisse(e.Ang1), atteso = punto(0.3);
        const bool avanti = std::hypot(inizio[0] - atteso[0], inizio[1] - atteso[1]) < 1e-9;
        for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const auto trovato = sullEllisse(e.Ang1 + f * arco);
            const auto voluto = punto(avanti ? 0.3 + f * 2.2 : 2.5 - f * 2.2);
            EXPECT_NEAR(trovato[0], voluto[0], 1e-9) << f;
            EXPECT_NEAR(trovato[1], voluto[1], 1e-9) << f;
        }
    }
}

TEST(FileRifiutati, BinaryTruncatedAndForeignFilesLeaveTheDrawingAsItWas)
{
    struct Caso {
        const char *file;
        QString messaggio;
    } casi[] = {
        {"binario.dxf", QStringLiteral("è un DXF binario")},
        {"troncato.dxf", QStringLiteral("è incompleto: finisce prima della fine della sezione ENTITIES")},
        {"non_dxf.dxf", QStringLiteral("non è un file DXF")},
    };
    for (const int modo : {cad::LetturaApri, cad::LetturaImporta}) {
        prova::Disegno d;
        d.leggi(dati(QStringLiteral("entita.dxf")));
        d.ctx.DisegnoModificato = true;
        for (const Caso &c : casi) {
            SCOPED_TRACE(c.file);
            QString errore;
            const QString file = dati(QString::fromLatin1(c.file));
            EXPECT_FALSE(d.leggi(file, modo, &errore));
            EXPECT_TRUE(errore.startsWith(QStringLiteral("Il file \"%1\" ").arg(file) + c.messaggio)) << errore.toStdString();
            // Sixteen entities read, a dimension and a hatch kept.
            EXPECT_EQ(d.testate().size(), 18u);
            EXPECT_EQ(d.ctx.ContatoreEntita, 18);
            EXPECT_TRUE(d.ctx.DisegnoModificato);
        }
    }
}

TEST(FileRifiutati, ALongValueIsCutInTheMessage)
{
    prova::Disegno d;
    QString errore;
    EXPECT_FALSE(d.leggi(dati(QStringLiteral("valore_lungo.dxf")), cad::LetturaApri, &errore));
    EXPECT_EQ(errore, QStringLiteral("'12345,5") + QString(33, QLatin1Char('9')) + QStringLiteral("...' non è un numero valido"));
}

TEST(Colori, ABlackOfThePaletteStaysBlackThroughTheNativeFile)
{
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("colore250.dxf")));
    const int nero = cad::CercaNomeLayer(QStringLiteral("NERO"), d.ctx.ListaLayer);
    ASSERT_GE(nero, 0);
    const std::int64_t colore = cad::ColoreDaIndiceDXF(250);
    EXPECT_EQ(d.ctx.ListaLayer[nero].Colore, colore);
    ASSERT_EQ(d.testate().size(), 2u);
    EXPECT_EQ(d.testate()[0]->Colore, colore);
    // Every colour value the native rule would take for a palette number or "by layer".
    d.ctx.ListaEntita[1]->Colore = 256;

    prova::Disegno letto;
    letto.leggi(d.scrivi(QStringLiteral("nativo.dxf")));
    EXPECT_EQ(letto.ctx.ListaLayer[cad::CercaNomeLayer(QStringLiteral("NERO"), letto.ctx.ListaLayer)].Colore, colore);
    EXPECT_EQ(letto.testate()[0]->Colore, colore);
    EXPECT_EQ(letto.testate()[1]->Colore, 256);
    for (std::int64_t valore : {0, 1, 7, 8, 255, 256, 257, 0xFFFFFF})
        EXPECT_EQ(cad::ColoreDaDXF(cad::ColorePerDXF(valore, 0), false), valore) << valore;
}

TEST(Gestori, WriteReadWriteGivesTheSameBytes)
{
    // Each file as read, and once more with a counter above its highest handle, as entities drawn
    // and deleted again leave it.
    const std::pair<const char *, int> casi[] = {{"chiusa.dxf", 0},  {"estrusione.dxf", 0}, {"entita.dxf", 0},
                                                 {"blocchi.dxf", 0}, {"proprie.dxf", 0},    {"chiusa.dxf", 40}};
    for (const auto &[nome, salto] : casi) {
        SCOPED_TRACE(nome);
        prova::Disegno d(true);
        d.leggi(dati(QString::fromLatin1(nome)));
        d.ctx.ContatoreGestori += salto;
        const QString primo = d.scrivi(QStringLiteral("primo.dxf"));
        prova::Disegno letto(true);
        letto.leggi(primo);
        const QString secondo = letto.scrivi(QStringLiteral("secondo.dxf"));
        const QByteArray a = contenuto(primo), b = contenuto(secondo);
        EXPECT_FALSE(a.isEmpty());
        if (a != b) {
            const QList<QByteArray> ra = a.split('\n'), rb = b.split('\n');
            for (qsizetype i = 0; i < std::min(ra.size(), rb.size()); ++i)
                if (ra[i] != rb[i]) {
                    ADD_FAILURE() << "riga " << i + 1 << ": " << ra[i].toStdString() << " / " << rb[i].toStdString();
                    break;
                }
        }
    }
}

}  // namespace
