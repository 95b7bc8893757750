// Block references in tilted planes (a door drawn in elevation, standing in its wall through its
// extrusion), against where ezdxf, an independent DXF library, puts their entities
// (genera_blocco_inclinato.py writes the drawing and ezdxf's placement of every entity): read,
// drawn, measured, hit, exploded and written back, each in the reference's own plane.
#include "../files/oracolo_ezdxf.h"
#include "../files/prova_dxf.h"

#include "cad/commands/modifica_entita.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/rigenerazione.h"
#include "cad/draw/tratteggio.h"
#include "cad/selection/selezione.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using cad::InfoEntita;

QString fixture(const QString &nome)
{
    return qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/commands/data/") + nome;
}

using P3 = std::array<double, 3>;

P3 p3(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

// One entity of a reference where ezdxf puts it: a chain of points, or a curve centre + p cos t
// + q sin t (with its ends when it is an arc), or the boundary of a fill.
struct Primitiva {
    QString tipo;
    std::vector<P3> punti;
    P3 centro{}, p{}, q{};

    // The plan point lies on it: on a side of the chain, on the curve's outline in plan.
    bool contiene(double e, double n, double tol) const
    {
        if (tipo == QLatin1String("curva")) {
            const double det = p[0] * q[1] - p[1] * q[0];
            const double de = e - centro[0], dn = n - centro[1];
            if (std::abs(det) < 1e-12) {
                // Seen edge-on: the segment its two semi-diameters span along their one direction.
                const double lp = std::hypot(p[0], p[1]), lq = std::hypot(q[0], q[1]);
                const double ue = lp >= lq ? p[0] / lp : q[0] / lq, un = lp >= lq ? p[1] / lp : q[1] / lq;
                const double lungo = de * ue + dn * un;
                return std::abs(de * un - dn * ue) < tol && std::abs(lungo) <= std::hypot(lp, lq) + tol;
            }
            const double a = (de * q[1] - dn * q[0]) / det, b = (p[0] * dn - p[1] * de) / det;
            return std::abs(std::hypot(a, b) - 1) < tol;
        }
        for (std::size_t k = 0; k + 1 < punti.size(); ++k) {
            const P3 &u = punti[k], &v = punti[k + 1];
            const double le = v[0] - u[0], ln = v[1] - u[1], l2 = le * le + ln * ln;
            const double t = l2 > 0 ? std::clamp(((e - u[0]) * le + (n - u[1]) * ln) / l2, 0.0, 1.0) : 0;
            if (std::hypot(e - u[0] - t * le, n - u[1] - t * ln) < tol)
                return true;
        }
        return false;
    }
};

struct RiferimentoAtteso {
    std::int64_t gestore = 0;
    P3 inserimento{}, normale{};
    std::vector<Primitiva> entita;

    // The plan box of everything it shows, its curves followed closely.
    std::array<double, 4> scatola() const
    {
        std::array<double, 4> s{1e300, 1e300, -1e300, -1e300};
        const auto metti = [&s](double e, double n) {
            s[0] = std::min(s[0], e), s[1] = std::min(s[1], n), s[2] = std::max(s[2], e), s[3] = std::max(s[3], n);
        };
        for (const Primitiva &p : entita) {
            for (const P3 &v : p.punti)
                metti(v[0], v[1]);
            if (p.tipo == QLatin1String("curva"))
                for (int k = 0; k < 3600; ++k) {
                    const double t = k * 2 * M_PI / 3600;
                    metti(p.centro[0] + p.p[0] * std::cos(t) + p.q[0] * std::sin(t),
                          p.centro[1] + p.p[1] * std::cos(t) + p.q[1] * std::sin(t));
                }
        }
        return s;
    }
    const Primitiva &prima(const char *tipo) const
    {
        return *std::find_if(entita.begin(), entita.end(), [tipo](const Primitiva &p) { return p.tipo == QLatin1String(tipo); });
    }
};

std::vector<RiferimentoAtteso> attesi()
{
    QFile f(fixture(QStringLiteral("blocco_inclinato_attesi.json")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<RiferimentoAtteso> out;
    for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array()) {
        const QJsonObject o = v.toObject();
        RiferimentoAtteso r;
        r.gestore = o[QStringLiteral("gestore")].toString().toLongLong(nullptr, 16);
        r.inserimento = p3(o[QStringLiteral("inserimento")]);
        r.normale = p3(o[QStringLiteral("normale")]);
        for (const QJsonValue &e : o[QStringLiteral("entita")].toArray()) {
            const QJsonObject eo = e.toObject();
            Primitiva p;
            p.tipo = eo[QStringLiteral("tipo")].toString();
            for (const QJsonValue &punto : eo[QStringLiteral("punti")].toArray())
                p.punti.push_back(p3(punto));
            for (const QJsonValue &punto : eo[QStringLiteral("estremi")].toArray())
                p.punti.push_back(p3(punto));
            if (p.tipo == QLatin1String("curva"))
                p.centro = p3(eo[QStringLiteral("centro")]), p.p = p3(eo[QStringLiteral("p")]), p.q = p3(eo[QStringLiteral("q")]);
            r.entita.push_back(p);
        }
        out.push_back(r);
    }
    EXPECT_EQ(out.size(), 3u);
    return out;
}

int indiceDelGestore(const cad::ContestoDisegno &ctx, std::int64_t gestore)
{
    for (int i = 0; i < int(ctx.ListaEntita.size()); ++i)
        if (ctx.ListaEntita[i]->testata() && ctx.ListaEntita[i]->Gestore == gestore)
            return i;
    return -1;
}

// What the reference draws, recorded in the drawing's coordinates.
std::unique_ptr<cad::StatoRigenerazione> registra(cad::ContestoDisegno &ctx, const InfoEntita &rif)
{
    auto stato = std::make_unique<cad::StatoRigenerazione>();
    stato->Modo = cad::rigenerazione::Registrazione;
    cad::Bersaglio b{ctx, nullptr, stato.get()};
    cad::DisegnaBlocco(b, rif, 0, 0, false);
    return stato;
}

struct Pianta : prova::Disegno {
    std::vector<RiferimentoAtteso> riferimenti = attesi();
    Pianta() { leggi(fixture(QStringLiteral("blocco_inclinato.dxf"))); }
    int indice(const RiferimentoAtteso &r) const { return indiceDelGestore(ctx, r.gestore); }
    // The reference's record; none when the drawing lacks it.
    const InfoEntita *record(const RiferimentoAtteso &r) const
    {
        const int i = indice(r);
        return i < 0 ? nullptr : ctx.ListaEntita[std::size_t(i)].get();
    }
};

P3 unitario(const P3 &v)
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / l, v[1] / l, v[2] / l};
}

TEST(BloccoInclinato, ReferencesKeepTheirPlaneAndLieWhereTheFileSays)
{
    Pianta d;
    for (const RiferimentoAtteso &a : d.riferimenti) {
        SCOPED_TRACE(a.gestore);
        const InfoEntita *rif = d.record(a);
        ASSERT_NE(rif, nullptr);
        const InfoEntita &r = *rif;
        EXPECT_EQ(r.Entita, QChar(cad::entita::Blocco));
        // The insertion point of the drawing, the normal of the plane, as ezdxf reads them.
        EXPECT_NEAR(r.Est1, a.inserimento[0], 1e-9);
        EXPECT_NEAR(r.Nord1, a.inserimento[1], 1e-9);
        EXPECT_NEAR(r.Quota1, a.inserimento[2], 1e-9);
        const P3 n = unitario({r.Estrusione.x, r.Estrusione.y, r.Estrusione.z}), attesa = unitario(a.normale);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(n[k], attesa[k], 1e-12) << k;
    }
}

TEST(BloccoInclinato, WhatIsDrawnLiesOnWhatEzdxfPlaces)
{
    Pianta d;
    for (const RiferimentoAtteso &a : d.riferimenti) {
        SCOPED_TRACE(a.gestore);
        const InfoEntita *rif = d.record(a);
        ASSERT_NE(rif, nullptr);
        // Every stroke and fill of the reference recorded in the drawing's coordinates.
        const auto registrato = registra(d.ctx, *rif);
        const cad::StatoRigenerazione &stato = *registrato;

        std::vector<std::array<double, 2>> estremi;
        for (const cad::RFRigen &e : stato.Cache)
            if (e.Tipo == cad::rigenerazione::Tratto)
                estremi.push_back({e.X1, e.Y1}), estremi.push_back({e.X2, e.Y2});
        ASSERT_FALSE(estremi.empty());
        for (const auto &[e, n] : estremi)
            EXPECT_TRUE(std::any_of(a.entita.begin(), a.entita.end(),
                                    [&](const Primitiva &p) { return p.tipo != QLatin1String("riempimento") && p.contiene(e, n, 1e-6); }))
                << e << ", " << n;
        // Every corner of the leaf, of the rail, and the ends of the fanlight are drawn.
        for (const Primitiva &p : a.entita) {
            if (p.tipo == QLatin1String("riempimento"))
                continue;
            for (const P3 &v : p.punti)
                EXPECT_TRUE(std::any_of(estremi.begin(), estremi.end(),
                                        [&](const auto &x) { return std::hypot(x[0] - v[0], x[1] - v[1]) < 1e-6; }))
                    << p.tipo.toStdString() << " " << v[0] << ", " << v[1];
        }
        // The solid leaf fills what it covers in plan: a line along the wall for the standing door.
        ASSERT_EQ(stato.Figure.size(), 1u);
        const Primitiva &anta = a.prima("riempimento");
        for (const cad::LatoBordo &l : stato.Figure[0]->Bordo)
            for (const auto &[e, n] : {std::pair{l.Est1, l.Nord1}, {l.Est2, l.Nord2}})
                EXPECT_TRUE(anta.contiene(e, n, 1e-6)) << e << ", " << n;
    }
}

// Turned about the height, each reference shows what ezdxf places turned the same way about the
// same point: its plane turns with it.
TEST(BloccoInclinato, ATurnInPlanTurnsThePlaneWithTheReference)
{
    const double angolo = 0.7, c = std::cos(angolo), s = std::sin(angolo);
    const cad::Punto3D base{3, -2, 0};
    const auto giraVettore = [&](const P3 &v) { return P3{v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2]}; };
    const auto gira = [&](const P3 &p) {
        const P3 r = giraVettore({p[0] - base.Est, p[1] - base.Nord, p[2]});
        return P3{base.Est + r[0], base.Nord + r[1], r[2]};
    };
    Pianta d;
    for (RiferimentoAtteso a : d.riferimenti) {
        SCOPED_TRACE(a.gestore);
        InfoEntita *rif = const_cast<InfoEntita *>(d.record(a));
        ASSERT_NE(rif, nullptr);
        for (const auto &r : d.ctx.ListaEntita)
            r->Selezionato = r.get() == rif ? 1 : 0;
        cad::RuotaEntitaSelezionate(d.ctx, 206, 1, base, angolo);
        rif->Selezionato = 0;
        for (Primitiva &p : a.entita) {
            for (P3 &v : p.punti)
                v = gira(v);
            p.centro = gira(p.centro);
            p.p = giraVettore(p.p);
            p.q = giraVettore(p.q);
        }
        const auto stato = registra(d.ctx, *rif);
        int tratti = 0;
        for (const cad::RFRigen &e : stato->Cache)
            if (e.Tipo == cad::rigenerazione::Tratto)
                for (const auto &[x, y] : {std::pair{e.X1, e.Y1}, {e.X2, e.Y2}}) {
                    ++tratti;
                    EXPECT_TRUE(std::any_of(a.entita.begin(), a.entita.end(),
                                            [&](const Primitiva &p) { return p.contiene(x, y, 1e-6); }))
                        << x << ", " << y;
                }
        EXPECT_GT(tratti, 0);
    }
}

TEST(BloccoInclinato, ExtentsAndHitsFollowTheReferencesPlane)
{
    Pianta d;
    for (const RiferimentoAtteso &a : d.riferimenti) {
        SCOPED_TRACE(a.gestore);
        const int i = d.indice(a);
        ASSERT_GE(i, 0);
        ASSERT_TRUE(cad::EstensioneRiferimentoBlocco(d.ctx, d.ctx.ListaEntita, d.ctx.ListaBlocchi, i, 1));
        const cad::Estensione &m = d.ctx.Vista.EstensioneDisegno;
        // At least the leaf and the rail, at most the whole outline of the curves.
        const std::array<double, 4> tutto = a.scatola();
        RiferimentoAtteso diritti = a;
        std::erase_if(diritti.entita, [](const Primitiva &p) { return p.tipo == QLatin1String("curva"); });
        const std::array<double, 4> lati = diritti.scatola();
        EXPECT_LE(m.MinEst, lati[0] + 1e-6);
        EXPECT_LE(m.MinNord, lati[1] + 1e-6);
        EXPECT_GE(m.MaxEst, lati[2] - 1e-6);
        EXPECT_GE(m.MaxNord, lati[3] - 1e-6);
        EXPECT_GE(m.MinEst, tutto[0] - 1e-6);
        EXPECT_GE(m.MinNord, tutto[1] - 1e-6);
        EXPECT_LE(m.MaxEst, tutto[2] + 1e-6);
        EXPECT_LE(m.MaxNord, tutto[3] + 1e-6);

        const InfoEntita &r = *d.ctx.ListaEntita[i];
        const cad::PosaBlocco posa = cad::PosaBlocco::DelRiferimento(r);
        const auto colpito = [&](double e, double n) {
            return cad::IntercettaBlocco(d.ctx, r.Testo, 1, posa, e, n, e, n, 0.01);
        };
        // The middle of the leaf's first side (its threshold), and of the rail.
        const Primitiva &anta = a.prima("linea");
        EXPECT_TRUE(colpito((anta.punti[0][0] + anta.punti[1][0]) / 2, (anta.punti[0][1] + anta.punti[1][1]) / 2));
        // The circle of the knob, where ezdxf puts its point of angle 0.
        const auto curva = std::find_if(a.entita.begin(), a.entita.end(),
                                        [](const Primitiva &p) { return p.tipo == QLatin1String("curva") && p.punti.empty(); });
        ASSERT_NE(curva, a.entita.end());
        if (std::abs(curva->p[0] * curva->q[1] - curva->p[1] * curva->q[0]) > 1e-9)
            EXPECT_TRUE(colpito(curva->centro[0] + curva->p[0], curva->centro[1] + curva->p[1]));
        // The whole reference inside a window round what ezdxf shows, and not in one short of it.
        EXPECT_TRUE(cad::IntercettaBlocco(d.ctx, r.Testo, 2, posa, tutto[0] - 0.1, tutto[1] - 0.1, tutto[2] + 0.1,
                                          tutto[3] + 0.1, 0));
    }
    // Where the door would lie flat, its top side, nothing is hit.
    const RiferimentoAtteso &porta = d.riferimenti[0];
    const InfoEntita &r = *d.ctx.ListaEntita[d.indice(porta)];
    EXPECT_FALSE(cad::IntercettaBlocco(d.ctx, r.Testo, 1, cad::PosaBlocco::DelRiferimento(r), r.Est1 + 0.45,
                                       r.Nord1 + 2.1, r.Est1 + 0.45, r.Nord1 + 2.1, 0.01));
}

TEST(BloccoInclinato, ExplodedEntitiesLieWhereTheReferenceShowedThem)
{
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Pianta d;
        const RiferimentoAtteso &a = d.riferimenti[k];
        const int i = d.indice(a);
        ASSERT_GE(i, 0);
        const std::size_t prima = d.ctx.ListaEntita.size();
        cad::EsplodiBlocco(d.ctx, i, 207, 1);
        // The leaf's corners, in space, as ezdxf places them (a nested reference stays a
        // reference, then placed in its own plane).
        const cad::ListaRecord &l = d.ctx.ListaEntita;
        std::vector<P3> vertici;
        std::vector<const InfoEntita *> ellissi, riferimenti;
        for (std::size_t j = prima; j < l.size(); ++j) {
            const InfoEntita &e = *l[j];
            if (e.continuazione() && e.Entita == QChar(cad::entita::Polilinea))
                vertici.push_back({e.Est1, e.Nord1, e.Quota1});
            if (e.testata() && e.Entita == QChar(cad::entita::Ellisse))
                ellissi.push_back(&e);
            if (e.testata() && e.Entita == QChar(cad::entita::Blocco))
                riferimenti.push_back(&e);
        }
        if (k == 2) {
            ASSERT_EQ(riferimenti.size(), 1u);
            const auto stato = registra(d.ctx, *riferimenti[0]);
            for (const cad::RFRigen &e : stato->Cache)
                if (e.Tipo == cad::rigenerazione::Tratto)
                    for (const auto &[x, y] : {std::pair{e.X1, e.Y1}, {e.X2, e.Y2}})
                        EXPECT_TRUE(std::any_of(a.entita.begin(), a.entita.end(),
                                                [&](const Primitiva &p) { return p.contiene(x, y, 1e-6); }))
                            << x << ", " << y;
            continue;
        }
        const Primitiva &anta = a.prima("linea");
        ASSERT_EQ(vertici.size(), anta.punti.size());
        for (std::size_t v = 0; v < vertici.size(); ++v)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(vertici[v][c], anta.punti[v][c], 1e-9) << v << " " << c;
        // The knob and the fanlight become ellipses whose points lie on ezdxf's curves.
        ASSERT_EQ(ellissi.size(), 2u);
        for (const InfoEntita *e : ellissi) {
            const double ampiezza = std::fmod(e->Ang2 - e->Ang1 + 4 * M_PI, 2 * M_PI);
            const double arco = ampiezza < 1e-9 ? 2 * M_PI : ampiezza;
            for (int s = 0; s <= 8; ++s) {
                const double t = e->Ang1 + arco * s / 8;
                const double pe = e->Est1 + e->Est2 * std::cos(t) - e->Val1 * e->Nord2 * std::sin(t);
                const double pn = e->Nord1 + e->Nord2 * std::cos(t) + e->Val1 * e->Est2 * std::sin(t);
                EXPECT_TRUE(std::any_of(a.entita.begin(), a.entita.end(),
                                        [&](const Primitiva &p) { return p.tipo == QLatin1String("curva") && p.contiene(pe, pn, 1e-6); }))
                    << pe << ", " << pn;
            }
        }
    }
}

TEST(BloccoInclinato, TheFileWrittenKeepsEveryReferenceInItsPlane)
{
    Pianta d;
    const QString scritto = d.scrivi(QStringLiteral("inclinato.dxf"));
    const QJsonArray o = prova::oracoli({fixture(QStringLiteral("blocco_inclinato.dxf")), scritto});
    ASSERT_EQ(o.size(), 2);
    EXPECT_TRUE(o[1].toObject()[QStringLiteral("errori")].toArray().isEmpty())
        << QJsonDocument(o[1].toObject()[QStringLiteral("errori")].toArray()).toJson().toStdString();
    // ezdxf reads each reference's point in its own plane as the source gives it.
    const auto inserimenti = [](const QJsonObject &file) {
        std::map<QString, QJsonObject> m;
        for (const QJsonValue &e : file[QStringLiteral("entita")].toArray())
            if (e.toObject()[QStringLiteral("tipo")].toString() == QLatin1String("INSERT"))
                m[e.toObject()[QStringLiteral("gestore")].toString()] = e.toObject();
        return m;
    };
    const auto sorgente = inserimenti(o[0].toObject()), copia = inserimenti(o[1].toObject());
    ASSERT_EQ(copia.size(), 3u);
    for (const auto &[gestore, s] : sorgente) {
        SCOPED_TRACE(gestore.toStdString());
        ASSERT_TRUE(copia.count(gestore));
        const QJsonObject &c = copia.at(gestore);
        const P3 a = p3(s[QStringLiteral("punti")].toArray().at(0)), b = p3(c[QStringLiteral("punti")].toArray().at(0));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], b[k], 1e-4) << k;
        EXPECT_NEAR(s[QStringLiteral("rotazione")].toDouble(), c[QStringLiteral("rotazione")].toDouble(), 1e-4);
    }
    // Read back, every reference is where it was.
    prova::Disegno r;
    r.leggi(scritto);
    for (const RiferimentoAtteso &a : d.riferimenti) {
        const InfoEntita &x = *d.ctx.ListaEntita[indiceDelGestore(d.ctx, a.gestore)];
        const int j = indiceDelGestore(r.ctx, a.gestore);
        ASSERT_GE(j, 0);
        const InfoEntita &y = *r.ctx.ListaEntita[j];
        EXPECT_NEAR(y.Est1, x.Est1, 1e-4);
        EXPECT_NEAR(y.Nord1, x.Nord1, 1e-4);
        EXPECT_NEAR(y.Quota1, x.Quota1, 1e-4);
        EXPECT_NEAR(y.Ang1, x.Ang1, 1e-6);
        EXPECT_NEAR(y.Estrusione.x, x.Estrusione.x, 1e-12);
        EXPECT_NEAR(y.Estrusione.y, x.Estrusione.y, 1e-12);
        EXPECT_NEAR(y.Estrusione.z, x.Estrusione.z, 1e-12);
    }
}

}  // namespace

namespace {

using Catene = std::vector<std::vector<P3>>;

// Where ezdxf places what each reference of the files shows (posa_ezdxf.py), the first file's
// references moved first by ezdxf as `operazioni` say.
QJsonArray posa(const QStringList &operazioni, const QStringList &file)
{
    const QJsonDocument d = prova::perEzdxf(QStringLiteral("/cad/commands/posa_ezdxf.py"), operazioni + file);
    return file.size() == 1 ? QJsonArray{d.object()} : d.array();
}

QByteArray contenuto(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Catene catene(const QJsonValue &v)
{
    Catene c;
    for (const QJsonValue &catena : v.toArray()) {
        c.emplace_back();
        for (const QJsonValue &p : catena.toArray())
            c.back().push_back(p3(p));
    }
    return c;
}

// How far a point lies from the nearest side (or lone point) of the chains, in space.
double distanza(const P3 &p, const Catene &catene)
{
    double minima = 1e300;
    for (const auto &c : catene)
        for (std::size_t k = 0; k < c.size(); ++k) {
            const P3 &u = c[k], &v = k + 1 < c.size() ? c[k + 1] : c[k];
            const P3 d{v[0] - u[0], v[1] - u[1], v[2] - u[2]};
            const double l2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
            const double t =
                l2 > 0 ? std::clamp(((p[0] - u[0]) * d[0] + (p[1] - u[1]) * d[1] + (p[2] - u[2]) * d[2]) / l2, 0.0, 1.0) : 0;
            const double x = p[0] - u[0] - t * d[0], y = p[1] - u[1] - t * d[1], z = p[2] - u[2] - t * d[2];
            minima = std::min(minima, x * x + y * y + z * z);
        }
    return std::sqrt(minima);
}

// Both show the same strokes: every point of each lies on the other's (the farthest one said).
void stessiTratti(const Catene &attese, const Catene &scritte)
{
    ASSERT_FALSE(attese.empty());
    ASSERT_FALSE(scritte.empty());
    for (const auto &[da, su, nome] : {std::tuple{&attese, &scritte, "atteso"}, {&scritte, &attese, "scritto"}}) {
        double peggiore = 0;
        P3 dove{};
        for (const auto &c : *da)
            for (const P3 &p : c)
                if (const double x = distanza(p, *su); x > peggiore)
                    peggiore = x, dove = p;
        EXPECT_LT(peggiore, 1e-3) << "punto " << nome << " " << dove[0] << ", " << dove[1] << ", " << dove[2];
    }
}

}  // namespace

// References changed by the program's commands, then saved in every form: ezdxf finds what each
// shows where its own transform of the same reference of the source puts it, and no error in the
// file; the program's own file opened and saved again gives the same bytes.
TEST(BloccoInclinato, AReferenceChangedIsSavedWhereEzdxfPutsTheSameChange)
{
    const auto seleziona = [](cad::ContestoDisegno &ctx, std::int64_t gestore) {
        for (const auto &r : ctx.ListaEntita)
            r->Selezionato = r->testata() && r->Gestore == gestore ? 1 : 0;
    };
    using Comando = std::function<void(cad::ContestoDisegno &)>;
    const auto sposta = [&](std::int64_t g, double de, double dn, double dq) -> Comando {
        return [=](cad::ContestoDisegno &ctx) {
            seleziona(ctx, g);
            cad::SpostaEntitaSelezionate(ctx, cad::codice_modifica::Sposta, 1, {0, 0, 0}, {de, dn, dq});
        };
    };
    const auto ruota = [&](std::int64_t g, double gradi, double e, double n) -> Comando {
        return [=](cad::ContestoDisegno &ctx) {
            seleziona(ctx, g);
            cad::RuotaEntitaSelezionate(ctx, cad::codice_modifica::Ruota, 1, {e, n, 0}, gradi * M_PI / 180);
        };
    };
    const auto scala = [&](std::int64_t g, double f, double e, double n, double q) -> Comando {
        return [=](cad::ContestoDisegno &ctx) {
            seleziona(ctx, g);
            cad::ScalaEntitaSelezionate(ctx, cad::codice_modifica::Scala, 1, {e, n, q}, f);
        };
    };
    const auto copia = [&](std::int64_t g, double de, double dn, double dq) -> Comando {
        return [=](cad::ContestoDisegno &ctx) {
            seleziona(ctx, g);
            cad::DuplicaEntitaSelezionate(ctx, cad::codice_modifica::Duplica, 1, {0, 0, 0}, {de, dn, dq});
        };
    };
    struct Caso {
        const char *nome;
        QString file;
        std::vector<Comando> comandi;
        QStringList operazioni;  // the same for ezdxf
    };
    const QString porte = fixture(QStringLiteral("blocco_inclinato.dxf"));
    // A door of the files' fixture seen from below (extrusion 0, 0, -1), another tilted.
    const QString specchiata = prova::dati(QStringLiteral("blocco_inclinato.dxf"));
    const std::vector<Caso> casi = {
        {"invariati", porte, {}, {}},
        {"porta ritta spostata e ruotata",
         porte,
         {sposta(0x3D, 2, -1, 0.5), ruota(0x3D, 35, 3, -2)},
         {"--sposta", "3D", "2", "-1", "0.5", "--ruota", "3D", "35", "3", "-2"}},
        {"porta inclinata ruotata e scalata",
         porte,
         {ruota(0x3F, -120, 20, 8), scala(0x3F, 1.5, 1, 2, 3)},
         {"--ruota", "3F", "-120", "20", "8", "--scala", "3F", "1.5", "1", "2", "3"}},
        {"stanza con la porta annidata spostata e ruotata",
         porte,
         {sposta(0x41, -4, 6, 0), ruota(0x41, 200, 0, 0)},
         {"--sposta", "41", "-4", "6", "0", "--ruota", "41", "200", "0", "0"}},
        {"porta inclinata copiata", porte, {copia(0x3F, 1, 2, -0.5)}, {"--copia", "3F", "1", "2", "-0.5"}},
        {"porta vista da sotto ruotata, porta inclinata spostata",
         specchiata,
         {ruota(0x34, 75, 0, 0), sposta(0x36, 0.5, 0.5, 0.5)},
         {"--ruota", "34", "75", "0", "0", "--sposta", "36", "0.5", "0.5", "0.5"}},
    };
    struct Forma {
        const char *nome;
        int versione;  // -1 the one read
        bool soloEntita;
        int colori;
    };
    const Forma forme[] = {{"propria", -1, false, 0}, {"R12", 2, false, 0}, {"solo entità", 2, true, 0},
                           {"propria, colori per indice", -1, false, 1}, {"R12, colori per indice", 2, false, 1}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        prova::Disegno d;
        d.leggi(caso.file);
        for (const Comando &c : caso.comandi)
            c(d.ctx);
        QStringList file;
        for (const Forma &forma : forme) {
            cad::FormatoDXF f = cad::FormatoNativo();
            f.AcadVer = forma.versione < 0 ? d.ctx.Conservati.VersioneLetta : forma.versione;
            f.Colori = forma.colori;
            file << d.scrivi(QStringLiteral("%1.dxf").arg(file.size()), f, 4, forma.soloEntita);
        }
        // The program's own file opened and saved again.
        prova::Disegno riletto;
        riletto.leggi(file[0]);
        cad::FormatoDXF propria = cad::FormatoNativo();
        propria.AcadVer = riletto.ctx.Conservati.VersioneLetta;
        EXPECT_EQ(contenuto(riletto.scrivi(QStringLiteral("ancora.dxf"), propria)), contenuto(file[0]));

        const QJsonArray o = posa(caso.operazioni, QStringList{caso.file} + file);
        ASSERT_EQ(o.size(), int(file.size()) + 1);
        const QJsonObject attese = o[0].toObject()[QStringLiteral("riferimenti")].toObject();
        for (std::size_t k = 0; k < std::size(forme); ++k) {
            SCOPED_TRACE(forme[k].nome);
            EXPECT_EQ(o[int(k) + 1].toObject()[QStringLiteral("errori")].toArray(), QJsonArray());
            const QJsonObject scritte = o[int(k) + 1].toObject()[QStringLiteral("riferimenti")].toObject();
            ASSERT_EQ(scritte.size(), attese.size());
            for (auto a = attese.begin(); a != attese.end(); ++a) {
                SCOPED_TRACE(a.key().toStdString());
                // The copy has a handle of its own: the one the source lacks.
                QString gestore = a.key();
                if (gestore.endsWith(QLatin1String("+copia")))
                    for (auto s = scritte.begin(); s != scritte.end(); ++s)
                        if (!attese.contains(s.key()))
                            gestore = s.key();
                ASSERT_TRUE(scritte.contains(gestore));
                stessiTratti(catene(a.value()), catene(scritte[gestore]));
            }
        }
    }
}
