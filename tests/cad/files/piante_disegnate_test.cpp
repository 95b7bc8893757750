// Plans as architects' programs send them, made by an independent library: each read, drawn on
// the image canvas of the drawing window and looked at pixel by pixel, saved, opened by the
// independent reader (whose audit must find nothing to repair) and read again by the program,
// which must draw it the same. A solid hatch of ten loops with an island, chairs made of blocks
// inside blocks, an MTEXT wrapped at its box, furniture blocks placed from the origin, furniture
// blocks holding hatches.

#include "cad/draw/blocchi.h"
#include "cad/draw/canvas_qt.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/testo.h"

#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <functional>
#include <map>

namespace {

using prova::dati;

// The drawing of a plan on an image of 400 by 300 pixels, fitted to the entities' own extents
// with 10 pixels round them, on a black background.
struct Immagine {
    QImage img{400, 300, QImage::Format_RGB32};
    const cad::StatoVista *vista = nullptr;

    // With `cache` through the regeneration cache: recorded, then replayed.
    void disegna(cad::ContestoDisegno &ctx, bool cache = false)
    {
        const std::optional<cad::Estensione> e = cad::EstensioneEntita(ctx, ctx.ListaEntita, true);
        ASSERT_TRUE(e);
        cad::StatoVista &v = ctx.Vista;
        v.LarghezzaCanvas = img.width();
        v.AltezzaCanvas = img.height();
        v.ScalaVista = std::max((e->MaxEst - e->MinEst) / (img.width() - 20), (e->MaxNord - e->MinNord) / (img.height() - 20));
        v.MinimoEstVista = e->MinEst - 10 * v.ScalaVista;
        v.MinimoNordVista = e->MinNord - 10 * v.ScalaVista;
        ctx.Impostazioni.ColoreSfondo = 0;
        img.fill(Qt::black);
        cad::CanvasQt canvas(img);
        cad::StatoRigenerazione rigenerazione;
        rigenerazione.Modo = cache ? cad::rigenerazione::DaCache : cad::rigenerazione::Diretta;
        cad::Bersaglio b{ctx, &canvas, &rigenerazione};
        cad::RigeneraDisegno(b, cache);
        vista = &v;
    }
    QPoint pixel(double est, double nord) const { return {int(vista->EstASchermoX(est)), int(vista->NordASchermoY(nord))}; }
    QColor colore(double est, double nord) const { return img.pixelColor(pixel(est, nord)); }
    // Whether some pixel within `raggio` pixels of the point has that colour.
    bool vicino(double est, double nord, const QColor &c, int raggio = 2) const
    {
        const QPoint p = pixel(est, nord);
        for (int dy = -raggio; dy <= raggio; ++dy)
            for (int dx = -raggio; dx <= raggio; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (img.rect().contains(q) && img.pixelColor(q) == c)
                    return true;
            }
        return false;
    }
};

const QColor kVerde(0, 255, 0), kGiallo(255, 255, 0), kRosso(255, 0, 0), kNero(0, 0, 0);

// What the independent reader finds in a file, with nothing to repair.
QJsonObject letto(const QString &file)
{
    const QJsonObject o = prova::oracolo(file);
    EXPECT_TRUE(o[QStringLiteral("errori")].toArray().isEmpty()) << o[QStringLiteral("errori")].toVariant().toStringList().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty())
        << o[QStringLiteral("correzioni")].toVariant().toStringList().join(QLatin1Char('\n')).toStdString();
    return o;
}

// The fixture read and checked, saved and read again by both readers, checked again.
void andataERitorno(const QString &nome, const std::function<void(prova::Disegno &, const QString &)> &verifica,
                    const std::function<void(const QJsonObject &)> &oracolo)
{
    prova::Disegno primo;
    primo.leggi(dati(nome));
    verifica(primo, QStringLiteral("letto"));
    const QString salvato = primo.scrivi(nome);
    oracolo(letto(salvato));
    prova::Disegno secondo;
    secondo.leggi(salvato);
    verifica(secondo, QStringLiteral("salvato e riletto"));
}

TEST(PianteDisegnate, ASolidHatchOfTenLoopsFillsTheRoomsAndLeavesTheIslandAndTheGaps)
{
    andataERitorno(
        QStringLiteral("tratteggio_dieci_anelli.dxf"),
        [](prova::Disegno &d, const QString &quale) {
            SCOPED_TRACE(quale.toStdString());
            Immagine i;
            i.disegna(d.ctx);
            // Inside every room, the bulge of the curved one included, the fill's green.
            for (int riga = 0; riga < 3; ++riga)
                for (int colonna = 0; colonna < 3; ++colonna) {
                    const double e = 5 * colonna + 1, n = 4 * riga + 1;
                    EXPECT_EQ(i.colore(e, n), kVerde) << riga << "," << colonna;
                    EXPECT_EQ(i.colore(e + 2, n + 1.5), kVerde) << riga << "," << colonna;
                }
            EXPECT_EQ(i.colore(14.25, 9.5), kVerde);  // within the curved side
            EXPECT_NE(i.colore(14.55, 9.5), kVerde);  // beyond it
            // The island and the metre between rooms stay empty: no band, no line across them.
            EXPECT_EQ(i.colore(7, 5.5), kNero);
            for (const double e : {4.5, 9.5})
                for (double n = 0.2; n < 11; n += 0.4)
                    EXPECT_EQ(i.colore(e, n), kNero) << e << "," << n;
            for (const double n : {3.5, 7.5})
                for (double e = 0.2; e < 14; e += 0.4)
                    EXPECT_EQ(i.colore(e, n), kNero) << e << "," << n;
            // Nothing to warn of.
            for (const QString &riga : d.ctx.Messaggi.righe())
                EXPECT_FALSE(riga.contains(QStringLiteral("limite massimo di punti"))) << riga.toStdString();
        },
        [](const QJsonObject &o) {
            const QJsonArray t = o[QStringLiteral("tratteggi")].toArray();
            ASSERT_EQ(t.size(), 1);
            EXPECT_TRUE(t[0].toObject()[QStringLiteral("pieno")].toBool());
            EXPECT_EQ(t[0].toObject()[QStringLiteral("percorsi")].toInt(), 10);
        });
}

TEST(PianteDisegnate, ChairsOfBlocksInsideBlocksShowTheirBaseAndLegsWhereverTheyArePlaced)
{
    andataERitorno(
        QStringLiteral("blocchi_annidati.dxf"),
        [](prova::Disegno &d, const QString &quale) {
            SCOPED_TRACE(quale.toStdString());
            Immagine i;
            i.disegna(d.ctx);
            // Each chair: its placement of a point of the chair's own frame.
            struct Sedia {
                double e, n, rotazione, sx, sy;
            };
            const Sedia sedie[] = {{2, 2, 0, 1, 1}, {5, 2, M_PI / 2, 1, 1}, {8, 2, 0, -1, 1}, {3, 5, 0, 2, 2}};
            for (const Sedia &s : sedie) {
                const auto dove = [&s](double x, double y) {
                    x *= s.sx, y *= s.sy;
                    return std::pair{s.e + x * std::cos(s.rotazione) - y * std::sin(s.rotazione),
                                     s.n + x * std::sin(s.rotazione) + y * std::cos(s.rotazione)};
                };
                SCOPED_TRACE(s.e);
                // The back, drawn by the chair itself.
                const auto [ce, cn] = dove(0, 0.3);
                EXPECT_TRUE(i.vicino(ce, cn, kGiallo));
                // The base, a block in the chair: its seat's sides and its arm on the east of it.
                for (const auto &[x, y] : {std::pair{0.0, -0.2}, std::pair{0.3, 0.0}, std::pair{-0.3, 0.0}, std::pair{0.4, 0.0}}) {
                    const auto [e, n] = dove(x, y);
                    EXPECT_TRUE(i.vicino(e, n, kGiallo)) << x << "," << y;
                }
                // Not mirrored the wrong way: nothing west of the seat.
                const auto [ow, nw] = dove(-0.42, 0);
                EXPECT_FALSE(i.vicino(ow, nw, kGiallo, 1));
                // The legs, blocks in the base: the circle round each corner of the seat.
                const auto [ge, gn] = dove(0.25 + 0.05, 0.15);
                EXPECT_TRUE(i.vicino(ge, gn, kGiallo));
            }
        },
        [](const QJsonObject &o) {
            const QJsonObject b = o[QStringLiteral("blocchi")].toObject();
            const auto riferimenti = [&b](const char *blocco) {
                return b[QLatin1String(blocco)].toArray().toVariantList().count(QStringLiteral("INSERT"));
            };
            EXPECT_EQ(riferimenti("SEDIA"), 1);
            EXPECT_EQ(riferimenti("BASE"), 4);
            int sedie = 0;
            for (const QJsonValue &e : o[QStringLiteral("entita")].toArray())
                sedie += e.toObject()[QStringLiteral("blocco")].toString() == QLatin1String("SEDIA");
            EXPECT_EQ(sedie, 4);
        });
}

TEST(PianteDisegnate, AnMTextWrapsAtTheWidthOfItsBoxAndGoesBackAsItCame)
{
    const QString originale = QStringLiteral("Soggiorno con angolo cottura e ampia terrazza coperta");
    andataERitorno(
        QStringLiteral("mtext_a_capo.dxf"),
        [&originale](prova::Disegno &d, const QString &quale) {
            SCOPED_TRACE(quale.toStdString());
            const cad::InfoEntita *testo = nullptr;
            for (const cad::InfoEntita *r : d.testate())
                if (r->Entita == QChar(cad::entita::Testo))
                    testo = r;
            ASSERT_NE(testo, nullptr);
            // Lines no wider than the box of 3 m, every word kept in order.
            const QStringList righe = testo->Testo.split(QLatin1Char('\n'));
            EXPECT_GE(righe.size(), 3);
            EXPECT_EQ(righe.join(QLatin1Char(' ')), originale);
            for (const QString &riga : righe) {
                EXPECT_LE(cad::LarghezzaRigaTesto(d.ctx, int(testo->TipoLinea), riga, testo->Val1, testo->Val2), 3.0)
                    << riga.toStdString();
                // and each as long as it can be: the next word would not have fitted.
                const qsizetype k = righe.indexOf(riga);
                if (k + 1 < righe.size())
                    EXPECT_GT(cad::LarghezzaRigaTesto(d.ctx, int(testo->TipoLinea),
                                                      riga + QLatin1Char(' ') + righe[k + 1].section(QLatin1Char(' '), 0, 0),
                                                      testo->Val1, testo->Val2),
                              3.0)
                        << riga.toStdString();
            }
            // Drawn: the lit pixels of the text lie within the box's width and run down its lines.
            Immagine i;
            i.disegna(d.ctx);
            int alto = i.img.height(), basso = -1, destra = -1;
            const QPoint a = i.pixel(0.3, 5.8), b = i.pixel(7.7, 0.3);
            for (int y = a.y(); y <= b.y(); ++y)
                for (int x = a.x(); x <= b.x(); ++x)
                    if (i.img.pixelColor(x, y) != kNero)
                        alto = std::min(alto, y), basso = std::max(basso, y), destra = std::max(destra, x);
            ASSERT_GE(basso, 0);
            EXPECT_LE(i.vista->SchermoXAEst(destra), 1 + 3.0 + 0.05);
            EXPECT_GE((basso - alto + 1) * i.vista->ScalaVista, (righe.size() - 1) * testo->Val1);
        },
        [&originale](const QJsonObject &o) {
            // The MTEXT written back as it was read: one paragraph, which its box wraps.
            int mtext = 0;
            for (const QJsonValue &e : o[QStringLiteral("entita")].toArray())
                if (e.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("MTEXT")) {
                    ++mtext;
                    EXPECT_EQ(e.toObject()[QStringLiteral("testo")].toString(), originale);
                }
            EXPECT_EQ(mtext, 1);
        });
}

TEST(PianteDisegnate, FurnitureBlocksPlacedFromTheOriginCountWhereTheyAreDrawn)
{
    andataERitorno(
        QStringLiteral("blocco_lontano.dxf"),
        [](prova::Disegno &d, const QString &quale) {
            SCOPED_TRACE(quale.toStdString());
            // The plan's own box: 20 m by 12 m far from the origin, which the furniture's
            // reference names as its insertion point.
            const std::optional<cad::Estensione> e = cad::EstensioneEntita(d.ctx, d.ctx.ListaEntita, true);
            ASSERT_TRUE(e);
            EXPECT_NEAR(e->MinEst, 1000, 1e-6);
            EXPECT_NEAR(e->MaxEst, 1020, 1e-6);
            EXPECT_NEAR(e->MinNord, 2000, 1e-6);
            EXPECT_NEAR(e->MaxNord, 2012, 1e-6);
            // Fitted to it, the plan fills the image and the furniture shows inside it.
            Immagine i;
            i.disegna(d.ctx);
            EXPECT_GE((e->MaxEst - e->MinEst) / i.vista->ScalaVista, 0.9 * i.img.width());
            EXPECT_TRUE(i.vicino(1006, 2004, kGiallo));
            EXPECT_TRUE(i.vicino(1012.6, 2008, kGiallo));
        },
        [](const QJsonObject &o) {
            const QJsonObject b = o[QStringLiteral("blocchi")].toObject();
            EXPECT_EQ(b[QStringLiteral("ARREDI")].toArray().size(), 5);
        });
}

TEST(PianteDisegnate, FurnitureBlocksFillTheirHatchesWhereverTheyArePlacedAlsoFromTheCache)
{
    andataERitorno(
        QStringLiteral("arredi_tratteggiati.dxf"),
        [](prova::Disegno &d, const QString &quale) {
            for (const bool cache : {false, true}) {
                SCOPED_TRACE(quale.toStdString() + (cache ? " dalla cache" : " diretto"));
                Immagine i;
                i.disegna(d.ctx, cache);
                // Whether some pixel of the world rectangle has that colour.
                const auto inRettangolo = [&i](double e1, double n1, double e2, double n2, const QColor &c) {
                    const QPoint a = i.pixel(e1, n2), b = i.pixel(e2, n1);
                    for (int y = a.y(); y <= b.y(); ++y)
                        for (int x = a.x(); x <= b.x(); ++x)
                            if (i.img.pixelColor(x, y) == c)
                                return true;
                    return false;
                };
                // The dining corner placed plain on the furniture layer: all of it yellow, the
                // tables filled, the rug's lines between them, nothing beyond the rug.
                EXPECT_EQ(i.colore(1.8, 1.5), kGiallo);
                EXPECT_EQ(i.colore(1.3, 1.2), kGiallo);
                EXPECT_EQ(i.colore(3.2, 1.7), kGiallo);
                EXPECT_EQ(i.colore(3.5, 2.2), kGiallo);
                EXPECT_TRUE(inRettangolo(2.45, 1.05, 2.75, 1.95, kGiallo));
                EXPECT_FALSE(inRettangolo(1.1, 2.05, 2.7, 2.9, kGiallo));
                EXPECT_FALSE(inRettangolo(3.7, 1.1, 4.5, 2.9, kGiallo));
                // The one turned a quarter "by block": the tables green, the rug's lines red.
                EXPECT_EQ(i.colore(6.5, 3.8), kVerde);
                EXPECT_EQ(i.colore(6.3, 5.2), kVerde);
                EXPECT_TRUE(inRettangolo(6.15, 4.45, 6.85, 4.75, kRosso));
                EXPECT_FALSE(inRettangolo(6.15, 4.45, 6.85, 4.75, kVerde));
                EXPECT_FALSE(inRettangolo(4.5, 3.2, 5.5, 5.5, kRosso));
            }
            // The corner placed plain measures what its hatches cover: the rug from (1, 1) and
            // the turned table up to (3.6, 2.3).
            int pranzo = -1;
            for (int k = 0; k < int(d.ctx.ListaEntita.size()) && pranzo < 0; ++k)
                if (d.ctx.ListaEntita[k]->testata() && d.ctx.ListaEntita[k]->Entita == QChar(cad::entita::Blocco))
                    pranzo = k;
            ASSERT_GE(pranzo, 0);
            ASSERT_TRUE(cad::EstensioneRiferimentoBlocco(d.ctx, d.ctx.ListaEntita, d.ctx.ListaBlocchi, pranzo, 1));
            const cad::Estensione &e = d.ctx.Vista.EstensioneDisegno;
            EXPECT_NEAR(e.MinEst, 1, 1e-6);
            EXPECT_NEAR(e.MinNord, 1, 1e-6);
            EXPECT_NEAR(e.MaxEst, 3.6, 1e-6);
            EXPECT_NEAR(e.MaxNord, 2.3, 1e-6);
        },
        [](const QJsonObject &o) {
            const QJsonObject b = o[QStringLiteral("blocchi")].toObject();
            EXPECT_EQ(b[QStringLiteral("PIANO")].toArray(), QJsonArray{QStringLiteral("HATCH")});
            EXPECT_EQ(b[QStringLiteral("TAPPETO")].toArray(), QJsonArray{QStringLiteral("HATCH")});
            EXPECT_EQ(b[QStringLiteral("PRANZO")].toArray().size(), 3);
        });
}

// Room labels wrapped in their boxes, one centred and one right-aligned: each line of them lies
// as the MTEXT's attachment says, drawn, measured and written back; a file of the entities alone
// writes each line as a TEXT justified so, at the same alignment point; a centred label changed
// goes as an MTEXT attached at the middle of its top.
TEST(PianteDisegnate, WrappedMTextsCentredOrRightLayEachLineAsTheirAttachmentSays)
{
    struct Etichetta {
        double est;  // where the attachment puts the lines' middles or right ends
        double quota; // 0.5 centred, 1 right
    };
    const Etichetta etichette[] = {{3.0, 0.5}, {9.0, 1.0}};
    const auto testi = [](prova::Disegno &d) {
        std::vector<const cad::InfoEntita *> t;
        for (const cad::InfoEntita *r : d.testate())
            if (r->Entita == QChar(cad::entita::Testo))
                t.push_back(r);
        std::sort(t.begin(), t.end(), [](auto *a, auto *b) { return a->Est1 < b->Est1; });
        return t;
    };
    andataERitorno(
        QStringLiteral("mtext_allineati.dxf"),
        [&](prova::Disegno &d, const QString &quale) {
            SCOPED_TRACE(quale.toStdString());
            const auto t = testi(d);
            ASSERT_EQ(t.size(), 2u);
            for (const bool cache : {false, true})
            for (std::size_t k = 0; k < 2; ++k) {
                SCOPED_TRACE(cache ? "dalla cache" : "diretto");
                Immagine i;
                i.disegna(d.ctx, cache);
                const cad::InfoEntita &r = *t[k];
                const Etichetta &e = etichette[k];
                SCOPED_TRACE(e.est);
                const QStringList righe = r.Testo.split(QLatin1Char('\n'));
                ASSERT_GE(righe.size(), 3);
                const auto larghezza = [&](const QString &riga) {
                    return cad::LarghezzaRigaTesto(d.ctx, int(r.TipoLinea), riga, r.Val1, r.Val2);
                };
                // The lines are of lengths far apart, so that a line laid from the first one's
                // left end would show.
                double piuCorta = 1e9;
                for (const QString &riga : righe)
                    piuCorta = std::min(piuCorta, larghezza(riga));
                ASSERT_GT(larghezza(righe[0]) - piuCorta, 0.6);
                const std::vector<double> da =
                    cad::ScostamentiRighe(d.ctx, int(r.TipoLinea), r.Testo, r.Val1, r.Val2, r.Allineamento);
                ASSERT_EQ(da.size(), std::size_t(righe.size()));
                for (qsizetype n = 0; n < righe.size(); ++n) {
                    SCOPED_TRACE(righe[n].toStdString());
                    // Where the record lays it: its middle or right end at the attachment.
                    EXPECT_NEAR(r.Est1 + da[std::size_t(n)] + e.quota * larghezza(righe[n]), e.est, 1e-6);
                    // Where it is drawn: the lit pixels of its row (the rows of an MTEXT of
                    // spacing 1 five thirds of the height apart).
                    const double base = r.Nord1 - double(n) * 5.0 / 3.0 * r.Val1;
                    const QPoint alto = i.pixel(e.est - e.quota * 3.6, base + r.Val1),
                                 basso = i.pixel(e.est + (1 - e.quota) * 3.6 + 0.2, base + 0.02);
                    int sinistra = i.img.width(), destra = -1;
                    for (int y = alto.y(); y <= basso.y(); ++y)
                        for (int x = alto.x(); x <= basso.x(); ++x)
                            if (i.img.pixelColor(x, y) != kNero)
                                sinistra = std::min(sinistra, x), destra = std::max(destra, x);
                    ASSERT_GE(destra, 0);
                    const double a = i.vista->SchermoXAEst(sinistra), b = i.vista->SchermoXAEst(destra);
                    EXPECT_NEAR(a + e.quota * (b - a), e.est, 0.15) << a << " .. " << b;
                }
            }
        },
        [](const QJsonObject &o) {
            QList<int> agganci;
            for (const QJsonValue &e : o[QStringLiteral("entita")].toArray())
                if (e.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("MTEXT"))
                    agganci << e.toObject()[QStringLiteral("aggancio")].toInt();
            std::sort(agganci.begin(), agganci.end());
            EXPECT_EQ(agganci, (QList<int>{2, 3}));
        });

    // The entities alone, for a reader of the R12 form: one TEXT a line, each justified as the
    // label is, at its alignment point.
    prova::Disegno d;
    d.leggi(dati(QStringLiteral("mtext_allineati.dxf")));
    const QString soli = d.percorso(QStringLiteral("soli.dxf"));
    QString errore;
    ASSERT_TRUE(cad::ScriviFileDXF(d.ctx, soli, cad::TutteLeEntita, 4, true, cad::FormatoNativo(), errore))
        << errore.toStdString();
    int centrate = 0, destre = 0;
    for (const QJsonValue &v : letto(soli)[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QStringLiteral("tipo")].toString() != QLatin1String("TEXT"))
            continue;
        const int orizzontale = e[QStringLiteral("allineamento")].toArray()[0].toInt();
        const double x = e[QStringLiteral("punto_allineamento")].toArray()[0].toDouble();
        ASSERT_TRUE(orizzontale == 1 || orizzontale == 2) << e[QStringLiteral("testo")].toString().toStdString();
        EXPECT_NEAR(x, orizzontale == 1 ? 3.0 : 9.0, 1e-3) << e[QStringLiteral("testo")].toString().toStdString();
        (orizzontale == 1 ? centrate : destre) += 1;
    }
    EXPECT_GE(centrate, 3);
    EXPECT_EQ(destre, centrate);

    // The centred label changed: written as an MTEXT attached at the middle of its top, 7 m
    // north, at the middle of its first line (which starts where it did), and read back laid as
    // before.
    cad::InfoEntita &centrata = const_cast<cad::InfoEntita &>(*testi(d)[0]);
    centrata.Testo.replace(QStringLiteral("Camera"), QStringLiteral("Stanza"));
    const double mezzo = centrata.Est1
                         + cad::LarghezzaRigaTesto(d.ctx, int(centrata.TipoLinea), centrata.Testo.section(QLatin1Char('\n'), 0, 0),
                                                   centrata.Val1, centrata.Val2) / 2;
    const QString cambiato = d.scrivi(QStringLiteral("cambiato.dxf"));
    bool trovata = false;
    for (const QJsonValue &v : letto(cambiato)[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        if (e[QStringLiteral("tipo")].toString() != QLatin1String("MTEXT") || e[QStringLiteral("aggancio")].toInt() != 2)
            continue;
        trovata = true;
        EXPECT_NEAR(e[QStringLiteral("punti")].toArray()[0].toArray()[0].toDouble(), mezzo, 1e-3);
        EXPECT_NEAR(e[QStringLiteral("punti")].toArray()[0].toArray()[1].toDouble(), 7.0, 1e-3);
    }
    EXPECT_TRUE(trovata);
    prova::Disegno riletto;
    riletto.leggi(cambiato);
    const cad::InfoEntita &r = *testi(riletto)[0];
    EXPECT_EQ(r.Testo, centrata.Testo);
    EXPECT_EQ(r.Allineamento & 0xF, 1);
    EXPECT_NEAR(r.Est1, centrata.Est1, 1e-3);
    EXPECT_NEAR(r.Nord1, centrata.Nord1, 1e-3);
}

// The labels of the line-spacing fixture: three lines each, MTEXTs attached at the top left of
// their boxes, 1 m high, at spacing 1 and 1.5, in the stroke font and in the platform font.
struct EtichettaInterlinea {
    double est, alto, fattore;
    bool tratto;
    // Where the baseline of line k (0 the first) lies as the format spaces an MTEXT's lines: the
    // first one height below the top, the others 5/3 of the height times the factor apart.
    double base(int k) const { return alto - 1 - k * 5.0 / 3.0 * fattore; }
};
const EtichettaInterlinea kEtichetteInterlinea[] = {
    {1, 13, 1, true}, {1, 7.5, 1.5, true}, {9, 13, 1, false}, {9, 7.5, 1.5, false}};

// A drawing that finds the stroke font among the shipped files and the platform font's file
// among the installed ones.
void conFonti(prova::Disegno &d)
{
    d.ctx.FontiWindows.FontiWindows = {QStringLiteral("DejaVu Sans")};
    d.ctx.FontiWindows.FileFontiWindows = {QStringLiteral("/USR/SHARE/FONTS/TRUETYPE/DEJAVU/DEJAVUSANS.TTF")};
}

// The head record of the label, whose first baseline starts at its top left.
int indiceEtichetta(const prova::Disegno &d, const EtichettaInterlinea &e)
{
    const cad::ListaRecord &l = d.ctx.ListaEntita;
    for (int k = 0; k < int(l.size()); ++k)
        if (l[k]->testata() && l[k]->Entita == QChar(cad::entita::Testo) && std::abs(l[k]->Est1 - e.est) < 1e-6
            && std::abs(l[k]->Nord1 - e.base(0)) < 1e-6)
            return k;
    return -1;
}

// The baselines of the lines drawn between two easts and two norths, top to bottom: for each
// band of rows holding a lit pixel, the lower edge of its last row, in world units. A gap of a
// few rows stays inside a band: the dotted highlight of a stroke font breaks its strokes.
std::vector<double> basiDisegnate(const Immagine &i, double e1, double e2, double nAlto, double nBasso)
{
    constexpr int kVuoteNellaBanda = 4;
    const QPoint a = i.pixel(e1, nAlto), b = i.pixel(e2, nBasso);
    std::vector<double> basi;
    int ultima = -1000;  // the last lit row
    for (int y = a.y(); y <= b.y(); ++y) {
        bool acceso = false;
        for (int x = a.x(); x <= b.x() && !acceso; ++x)
            acceso = i.img.pixelColor(x, y) != kNero;
        if (!acceso)
            continue;
        if (y - ultima > kVuoteNellaBanda + 1)
            basi.push_back(0);
        basi.back() = i.vista->SchermoYANord(y + 1);
        ultima = y;
    }
    return basi;
}

// Whether a pixel of that colour lies between two easts and two norths.
bool conColore(const Immagine &i, double e1, double e2, double nAlto, double nBasso, const QColor &c)
{
    const QPoint a = i.pixel(e1, nAlto), b = i.pixel(e2, nBasso);
    for (int y = a.y(); y <= b.y(); ++y)
        for (int x = a.x(); x <= b.x(); ++x)
            if (i.img.pixelColor(x, y) == c)
                return true;
    return false;
}

// The labels of an MTEXT of three lines at line spacing 1 and 1.5, in a stroke font and in a
// platform font: the baselines found from the lit pixels of the drawing (direct, from the cache
// and selected) lie 5/3 of the height times the factor apart, as the format spaces them, also
// once saved, with one label changed, and read again; the extents reach the last baseline; a
// file of the entities alone holds one TEXT a line, whose insertion points the independent
// reader finds on those baselines.
TEST(PianteDisegnate, MTextLinesLieAtTheSpacingOfTheFileInEitherKindOfFont)
{
    const double pixel = 0.05;  // the image's scale: 16 m by 14 m over 380 by 280 pixels
    std::map<std::pair<double, double>, std::vector<double>> disegnate;
    const auto verifica = [&](prova::Disegno &d, const QString &quale) {
        SCOPED_TRACE(quale.toStdString());
        for (const EtichettaInterlinea &e : kEtichetteInterlinea) {
            const int k = indiceEtichetta(d, e);
            ASSERT_GE(k, 0) << e.est << " " << e.alto;
            const cad::InfoEntita &r = *d.ctx.ListaEntita[std::size_t(k)];
            ASSERT_EQ(r.Testo.count(QLatin1Char('\n')), 2);
            const int fonte = cad::StileTesto(d.ctx, int(r.TipoLinea)).Fonte;
            ASSERT_TRUE(e.tratto ? fonte > 0 : fonte < 0) << fonte;
        }
        for (const int modo : {0, 1, 2}) {
            SCOPED_TRACE(modo == 0 ? "diretto" : modo == 1 ? "dalla cache" : "selezionate");
            for (const EtichettaInterlinea &e : kEtichetteInterlinea)
                d.ctx.ListaEntita[std::size_t(indiceEtichetta(d, e))]->Selezionato = modo == 2;
            Immagine i;
            i.disegna(d.ctx, modo == 1);
            ASSERT_NEAR(i.vista->ScalaVista, pixel, 1e-9);
            for (const EtichettaInterlinea &e : kEtichetteInterlinea) {
                SCOPED_TRACE(std::to_string(e.est) + (e.tratto ? " tratto " : " piattaforma ") + std::to_string(e.fattore));
                // Right of the insertion point's marks; from above the box to below its last
                // line, before the next label.
                const double e1 = e.est + 0.5, e2 = e.est + 6.5, alto = e.alto + 0.4, basso = e.base(2) - 0.6;
                const std::vector<double> basi = basiDisegnate(i, e1, e2, alto, basso);
                ASSERT_EQ(basi.size(), 3u);
                for (int n = 0; n < 3; ++n)
                    EXPECT_NEAR(basi[std::size_t(n)], e.base(n), 2 * pixel) << n;
                for (int n = 0; n + 1 < 3; ++n)
                    EXPECT_NEAR(basi[std::size_t(n)] - basi[std::size_t(n + 1)], 5.0 / 3.0 * e.fattore, 1.5 * pixel)
                        << n;
                // Selected, a platform-font label is drawn again in the control points' colour
                // over its own lines.
                if (modo == 2 && !e.tratto)
                    for (int n = 0; n < 3; ++n)
                        EXPECT_TRUE(conColore(i, e1, e2, e.base(n) + 0.8, e.base(n) + 0.05,
                                              cad::ColoreQt(d.ctx.Impostazioni.ColorePuntoControllo)))
                            << n;
                if (modo == 0 && quale == QLatin1String("letto"))
                    disegnate[{e.est, e.alto}] = basi;
            }
        }
        for (const EtichettaInterlinea &e : kEtichetteInterlinea)
            d.ctx.ListaEntita[std::size_t(indiceEtichetta(d, e))]->Selezionato = 0;
        // The extents of each label run from the top of its box down to its last baseline.
        for (const EtichettaInterlinea &e : kEtichetteInterlinea) {
            SCOPED_TRACE(std::to_string(e.est) + " " + std::to_string(e.fattore));
            cad::AggiornaEstensioneTesto(d.ctx, indiceEtichetta(d, e), 1, d.ctx.ListaEntita);
            EXPECT_NEAR(d.ctx.Vista.EstensioneDisegno.MinNord, e.base(2), 1e-6);
            EXPECT_LE(d.ctx.Vista.EstensioneDisegno.MaxNord, e.alto + 1e-6);
        }
    };

    prova::Disegno primo(true);
    conFonti(primo);
    primo.leggi(dati(QStringLiteral("mtext_interlinea.dxf")));
    verifica(primo, QStringLiteral("letto"));

    // The entities alone: one TEXT a line, each at the baseline the drawing shows.
    const QString soli = primo.percorso(QStringLiteral("soli.dxf"));
    QString errore;
    ASSERT_TRUE(cad::ScriviFileDXF(primo.ctx, soli, cad::TutteLeEntita, 4, true, cad::FormatoNativo(), errore))
        << errore.toStdString();
    const QStringList righe{QStringLiteral("TETTI"), QStringLiteral("FIENILE"), QStringLiteral("LIMITE")};
    std::map<std::pair<double, double>, std::vector<double>> scritte;
    for (const QJsonValue &v : letto(soli)[QStringLiteral("entita")].toArray()) {
        const QJsonObject t = v.toObject();
        if (t[QStringLiteral("tipo")].toString() != QLatin1String("TEXT"))
            continue;
        const QJsonArray p = t[QStringLiteral("punti")].toArray()[0].toArray();
        const double x = p[0].toDouble(), y = p[1].toDouble();
        for (const EtichettaInterlinea &e : kEtichetteInterlinea)
            if (std::abs(x - e.est) < 1e-3 && y <= e.base(0) + 1e-3 && y >= e.base(2) - 1e-3) {
                std::vector<double> &s = scritte[{e.est, e.alto}];
                EXPECT_EQ(t[QStringLiteral("testo")].toString(), righe.value(qsizetype(s.size())));
                s.push_back(y);
            }
    }
    for (const EtichettaInterlinea &e : kEtichetteInterlinea) {
        SCOPED_TRACE(std::to_string(e.est) + " " + std::to_string(e.fattore));
        const std::vector<double> &s = scritte[{e.est, e.alto}], &b = disegnate[{e.est, e.alto}];
        ASSERT_EQ(s.size(), 3u);
        ASSERT_EQ(b.size(), 3u);
        for (std::size_t n = 0; n < 3; ++n) {
            EXPECT_NEAR(s[n], e.base(int(n)), 1e-3) << n;
            EXPECT_NEAR(s[n], b[n], 2 * pixel) << n;
        }
    }

    // Saved with the platform label of spacing 1.5 changed: that one goes as an MTEXT of its own
    // spacing, the others as they were read; read again, all lie as before.
    const EtichettaInterlinea &cambiata = kEtichetteInterlinea[3];
    cad::InfoEntita &c = *primo.ctx.ListaEntita[std::size_t(indiceEtichetta(primo, cambiata))];
    c.Testo.replace(QStringLiteral("LIMITE"), QStringLiteral("FILE"));
    const QString salvato = primo.scrivi(QStringLiteral("mtext_interlinea.dxf"));
    int mtext = 0;
    for (const QJsonValue &v : letto(salvato)[QStringLiteral("entita")].toArray()) {
        const QJsonObject t = v.toObject();
        if (t[QStringLiteral("tipo")].toString() != QLatin1String("MTEXT"))
            continue;
        const QJsonArray p = t[QStringLiteral("punti")].toArray()[0].toArray();
        for (const EtichettaInterlinea &e : kEtichetteInterlinea)
            if (std::abs(p[0].toDouble() - e.est) < 1e-3 && std::abs(p[1].toDouble() - e.alto) < 1e-3) {
                ++mtext;
                EXPECT_NEAR(t[QStringLiteral("interlinea")].toDouble(), e.fattore, 1e-4) << e.est << " " << e.alto;
            }
    }
    EXPECT_EQ(mtext, 4);
    prova::Disegno secondo(true);
    conFonti(secondo);
    secondo.leggi(salvato);
    verifica(secondo, QStringLiteral("salvato e riletto"));
    EXPECT_EQ(secondo.ctx.ListaEntita[std::size_t(indiceEtichetta(secondo, cambiata))]->Testo,
              QStringLiteral("TETTI\nFIENILE\nFILE"));
}

}  // namespace
