/*
 * Works out the area, perimeter and written calculation of measured outlines and curves, reads or
 * removes outlines in the entity list, and stores the finished measure as a table row. The list is
 * flat, with a head record followed by the records of its sides, and the last outline is found by
 * walking back from the end to the nearest head. That search holds only while nothing has been
 * appended after the outline. Rounding touches the calculation text alone; the numeric results
 * keep full precision.
 */
#include "cad/building/dati_misura.h"

#include "cad/base/numeri.h"
#include "cad/building/comandi_misura.h"
#include "cad/geometry/geometria_piana.h"
#include "common/number_text.h"
#include "platform/db/table.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

QString NumeroFormulaMisura(double v)
{
    return FormattaNumeroPunto(v, 3);
}

double LatoMisura(const Punto3D &a, const Punto3D &b)
{
    // The heights of the points are ignored, so sides and perimeters are lengths in plan.
    return Distanza2D(a.Est, a.Nord, b.Est, b.Nord);
}

// Twice the signed area of the triangle (a, b, c): positive when it turns counter-clockwise.
double DoppiaAreaTriangolo(const Punto3D &a, const Punto3D &b, const Punto3D &c)
{
    return (b.Est - a.Est) * (c.Nord - a.Nord) - (c.Est - a.Est) * (b.Nord - a.Nord);
}

// Joins signed terms: " + " between same-signed ones, " - " before a subtracted one.
void AggiungiTermineSuperficie(QString &testo, const QString &termine, bool sottratto)
{
    // The first term has no joiner but keeps its sign, because the first triangle of a fan can
    // already turn against the outline.
    if (testo.isEmpty())
        testo = sottratto ? QStringLiteral("- ") + termine : termine;
    else
        testo += (sottratto ? QStringLiteral(" - ") : QStringLiteral(" + ")) + termine;
}

}  // namespace

QString TipologiaStato(int stato)
{
    // Each kind is drawn on the layer of its name.
    return LayerMisura(stato);
}

QString TitoloForiTipologia(const QString &tipologia)
{
    const QString t = tipologia.trimmed().toUpper();
    if (t == QLatin1String("VANI"))
        return QStringLiteral("Dimensioni fori vano");
    if (t == QLatin1String("STRUTTURE"))
        return QStringLiteral("Dimensioni fori struttura");
    if (t == QLatin1String("PROSPETTI"))
        return QStringLiteral("Dimensioni fori prospetto");
    if (t == QLatin1String("PARETI"))
        return QStringLiteral("Dimensioni fori parete");
    if (t == QLatin1String("MURI"))
        return QStringLiteral("Dimensioni fori muro");
    return {};
}

bool ContornoRettangolare(const std::vector<Punto3D> &angoli)
{
    if (angoli.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        // Adding 3 modulo 4 steps back one corner without taking the unsigned index below zero.
        const Punto3D &a = angoli[(i + 3) % 4], &b = angoli[i], &c = angoli[(i + 1) % 4];
        const double u1 = a.Est - b.Est, v1 = a.Nord - b.Nord, u2 = c.Est - b.Est, v2 = c.Nord - b.Nord;
        const double l1 = std::hypot(u1, v1), l2 = std::hypot(u2, v2);
        // The dot product is measured against the side lengths, so the tolerance on the angle does
        // not change with size: sides of 4 and 5 allow 0.00002. Sides close to zero are refused
        // because they have no usable direction.
        if (l1 < kTolleranzaGeometrica || l2 < kTolleranzaGeometrica || std::abs(u1 * u2 + v1 * v2) > 1e-6 * l1 * l2)
            return false;
    }
    return true;
}

SuperficieMisura SuperficieContorno(const std::vector<Punto3D> &angoli, MetodoFormula metodo)
{
    SuperficieMisura s;
    const std::size_t n = angoli.size();
    double doppia = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Punto3D &a = angoli[i], &b = angoli[(i + 1) % n];
        s.Perimetro += n > 1 ? LatoMisura(a, b) : 0;
        // Each side adds its cross product, and the total is twice the area, positive when
        // counter-clockwise. Corners (0,0), (4,0), (4,3), (0,3) add 0, 12, 12 and 0: 24, hence an
        // area of 12.
        doppia += a.Est * b.Nord - b.Est * a.Nord;
    }
    if (n == 2)
        s.Perimetro /= 2;  // a segment is not walked back
    s.Area = std::abs(doppia) / 2;
    // Area and perimeter are already filled in here; only the text stays empty, with Metodo left
    // at Nessuno.
    if (n < 3 || metodo == MetodoFormula::Nessuno)
        return s;
    if (metodo == MetodoFormula::Rettangoli && ContornoRettangolare(angoli)) {
        s.Metodo = metodo;
        s.Formula = QStringLiteral("(%1 x %2)").arg(NumeroFormulaMisura(LatoMisura(angoli[0], angoli[1])),
                                                   NumeroFormulaMisura(LatoMisura(angoli[1], angoli[2])));
        return s;
    }
    // Metodo reports the method really used: rectangles asked for an outline that is not one come
    // back as Triangoli.
    s.Metodo = metodo == MetodoFormula::Erone ? MetodoFormula::Erone : MetodoFormula::Triangoli;
    const bool antiorario = doppia >= 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Punto3D &a = angoli[0], &b = angoli[i], &c = angoli[i + 1];
        const double d = DoppiaAreaTriangolo(a, b, c);
        // Three corners in line add no surface. Skipping them also keeps a zero base out of the
        // division below.
        if (std::abs(d) < kTolleranzaGeometrica)
            continue;
        // Corners (4,0), (1,1), (0,4), (0,0) turn counter-clockwise, but their two triangles give
        // -8 and 16. The first is subtracted and the second added, 8 - 4 = 4, which is the area of
        // the outline.
        const bool sottratto = (d >= 0) != antiorario;
        if (s.Metodo == MetodoFormula::Erone) {
            const double l1 = LatoMisura(a, b), l2 = LatoMisura(b, c), l3 = LatoMisura(c, a);
            // Half the perimeter of the triangle: sides 3, 4, 5 give 6 and the factors 6, 3, 2, 1,
            // whose product 36 has the root 6.
            const double p = (l1 + l2 + l3) / 2;
            AggiungiTermineSuperficie(s.Formula,
                            QStringLiteral("√(%1 x %2 x %3 x %4)")
                                .arg(NumeroFormulaMisura(p), NumeroFormulaMisura(p - l1), NumeroFormulaMisura(p - l2),
                                     NumeroFormulaMisura(p - l3)),
                            sottratto);
        } else {
            // The side opposite the first corner is the base, and twice the area divided by it is
            // the height.
            const double base = LatoMisura(b, c);
            AggiungiTermineSuperficie(s.Formula,
                            QStringLiteral("(%1 x %2 / 2)").arg(NumeroFormulaMisura(base), NumeroFormulaMisura(std::abs(d) / base)),
                            sottratto);
        }
    }
    return s;
}

std::vector<Punto3D> AngoliUltimaArea(const ContestoDisegno &ctx)
{
    const ListaRecord &lista = ctx.ListaEntita;
    // The signed index lets an empty list start at -1, which ends the search at once.
    int testa = int(lista.size()) - 1;
    while (testa >= 0 && !lista[std::size_t(testa)]->testata())
        --testa;
    std::vector<Punto3D> angoli;
    if (testa < 0 || lista[std::size_t(testa)]->Entita != QChar(entita::Area))
        return angoli;
    // Each side gives its starting point only, so the closing side does not repeat the first
    // corner.
    for (int j = testa + 1; j < int(lista.size()); ++j)
        angoli.push_back({lista[std::size_t(j)]->Est1, lista[std::size_t(j)]->Nord1, lista[std::size_t(j)]->Quota1});
    return angoli;
}

std::optional<SuperficieMisura> SuperficieCurvaSelezionata(const ContestoDisegno &ctx)
{
    constexpr double pi = std::numbers::pi;
    for (const auto &p : ctx.ListaEntita) {
        const InfoEntita &r = *p;
        if (!r.testata() || r.Selezionato <= 0)
            continue;
        SuperficieMisura s;
        const QString raggio = NumeroFormulaMisura(r.Val1);
        if (r.Entita == QChar(entita::Cerchio)) {
            s.Area = pi * r.Val1 * r.Val1;
            s.Perimetro = 2 * pi * r.Val1;
            s.Formula = QStringLiteral("(π x %1 x %1)").arg(raggio);
            return s;
        }
        if (r.Entita == QChar(entita::Arco)) {
            // fmod keeps the sign of the difference, so an arc across the zero angle needs a turn
            // added: from 3π/2 to π/2 gives -π, then π. Equal angles give 0 and count as a full
            // turn.
            double theta = std::fmod(r.Ang2 - r.Ang1, 2 * pi);
            if (theta <= 0)
                theta += 2 * pi;
            s.Area = r.Val1 * r.Val1 / 2 * (theta - std::sin(theta));
            // Arc plus chord: half a circle of radius 2 measures 2π + 4.
            s.Perimetro = r.Val1 * theta + 2 * r.Val1 * std::sin(theta / 2);
            s.Formula = QStringLiteral("(%1 x %1 / 2 x (%2 - sin %2))").arg(raggio, NumeroFormulaMisura(theta));
            return s;
        }
        if (r.Entita == QChar(entita::Ellisse)) {
            // The first half-axis is the length of the vector (Est2, Nord2). Val1 is here the
            // ratio of the second to the first, not a radius.
            const double a = std::hypot(r.Est2, r.Nord2), b = a * r.Val1;
            const double ampiezza = r.Ang2 - r.Ang1;
            // A sweep of zero and one of a full turn both count as whole. A partial ellipse does
            // not end the search: a later selected curve can still answer.
            if (std::abs(ampiezza) > kTolleranzaGeometrica && std::abs(std::abs(ampiezza) - 2 * pi) > 1e-9)
                continue;  // only a whole ellipse encloses a surface of its own
            s.Area = pi * a * b;
            // Ramanujan's approximation of the circumference.
            s.Perimetro = pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
            s.Formula = QStringLiteral("(π x %1 x %2)").arg(NumeroFormulaMisura(a), NumeroFormulaMisura(b));
            return s;
        }
    }
    return std::nullopt;
}

std::optional<double> SommaLunghezze(const QString &lunghezze)
{
    double somma = 0;
    // One separator is turned into the other so that a single split serves both: "3 + 4; 5" gives
    // 12. An empty text has no terms and sums to 0, not to nothing.
    const QString testo = QString(lunghezze).replace(QStringLiteral("; "), QStringLiteral(" + "));
    for (const QString &termine : testo.split(QStringLiteral(" + "), Qt::SkipEmptyParts)) {
        const std::optional<double> v = ConvertiReale(termine);
        if (!v)
            return std::nullopt;
        somma += *v;
    }
    return somma;
}

int RimuoviContornoMisura(ContestoDisegno &ctx, int stato, const QString &gestori)
{
    ListaRecord &lista = ctx.ListaEntita;
    const std::size_t prima = lista.size();
    if (stato == stato_misura::Pareti || stato == stato_misura::Muri) {
        for (const QString &g : gestori.split(QStringLiteral("§"), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qint64 gestore = g.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            // Erasing shifts the records that follow, so each handle is searched from the start
            // and the loop is left right after the erase. A handle that is not found takes nothing
            // out.
            for (int i = 0; i < int(lista.size()); ++i)
                if (lista[std::size_t(i)]->testata() && lista[std::size_t(i)]->Gestore == gestore) {
                    lista.erase(lista.begin() + i, lista.begin() + UltimoRecordEntita(lista, i) + 1);
                    break;
                }
        }
    } else {
        // `gestori` plays no part for the area kinds: whatever entity comes last is removed, so
        // the outline must still be the last one.
        int testa = int(lista.size()) - 1;
        while (testa >= 0 && !lista[std::size_t(testa)]->testata())
            --testa;
        if (testa >= 0)
            lista.erase(lista.begin() + testa, lista.end());
    }
    return int(prima - lista.size());
}

qint64 RegistraMisura(const LuogoMisure &luogo, const RigaMisura &riga, qint64 chiave)
{
    AssicuraTabelleMisure(luogo);
    db::Table t(DatabaseMisure(luogo), luogo.TabellaMisure());
    t.setIndexName(QStringLiteral("CodIndex"));
    t.open();
    // A positive key with no matching row also ends in append(), so the key answered can differ
    // from the one given.
    if (chiave > 0 && t.findKey({chiave}))
        t.edit();
    else
        t.append();
    t.field(QStringLiteral("TIPOLOGIA")).setString(riga.Tipologia);
    // Group and description are cut to 20 and 25 characters without notice to the caller.
    t.field(QStringLiteral("GRUPPO")).setString(riga.Gruppo.left(20));
    t.field(QStringLiteral("DESCRIZIONE")).setString(riga.Descrizione.left(25));
    t.field(QStringLiteral("SUPNETTA")).setDouble(riga.SupNetta);
    t.field(QStringLiteral("SUPPARETI")).setDouble(riga.SupPareti);
    t.field(QStringLiteral("PERIMETRO")).setDouble(riga.Perimetro);
    t.field(QStringLiteral("ALTEZZAPARETI")).setDouble(riga.Altezza);
    t.field(QStringLiteral("SPESSOREMURI")).setDouble(riga.Spessore);
    t.field(QStringLiteral("VOLUMESTRUTTURA")).setDouble(riga.Volume);
    t.field(QStringLiteral("FORMULA")).setString(riga.Formula);
    // Stored as a number, so renumbering MetodoFormula would change the meaning of rows already
    // written.
    t.field(QStringLiteral("TIPOFORMULA")).setInteger(int(riga.Metodo));
    t.field(QStringLiteral("NUMFORI")).setInteger(riga.NumFori);
    t.field(QStringLiteral("IDENTITA")).setInteger(riga.Identita);
    t.post();
    // Read after post(), so that it comes from the row as written, new or edited.
    return t.field(QStringLiteral("AUTOINC")).asInteger();
}

}  // namespace cad

namespace cad {

QString &UltimaAltezzaMisure()
{
    // One string for the whole program, empty until a caller assigns it through the reference.
    static QString altezza;
    return altezza;
}

}  // namespace cad
