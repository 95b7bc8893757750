#include "cad/files/unita_disegno.h"

#include "cad/base/messaggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/primitive.h"
#include "cad/files/righe_dxf.h"
#include "cad/files/tratteggio_conservato.h"
#include "cad/files/uscita_dxf.h"

#include <QSet>

#include <array>
#include <cmath>

namespace cad {

namespace {

struct Unita {
    int codice;
    double metri;
    const char *nome;
};

// The $INSUNITS codes with a length.
constexpr std::array<Unita, 20> kUnita = {{
    {1, 0.0254, "pollici"},          {2, 0.3048, "piedi"},
    {3, 1609.344, "miglia"},         {4, 0.001, "millimetri"},
    {5, 0.01, "centimetri"},         {6, 1, "metri"},
    {7, 1000, "chilometri"},         {8, 2.54e-8, "micropollici"},
    {9, 2.54e-5, "millesimi di pollice"}, {10, 0.9144, "iarde"},
    {11, 1e-10, "angstrom"},         {12, 1e-9, "nanometri"},
    {13, 1e-6, "micron"},            {14, 0.1, "decimetri"},
    {15, 10, "decametri"},           {16, 100, "ettometri"},
    {17, 1e9, "gigametri"},          {18, 1.495978707e11, "unità astronomiche"},
    {19, 9.4607304725808e15, "anni luce"}, {20, 3.0856775814914e16, "parsec"},
}};

const Unita *unita(int codice)
{
    for (const Unita &u : kUnita)
        if (u.codice == codice)
            return &u;
    return nullptr;
}

bool e(const QString &tipo, const char *parola) { return tipo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0; }

// How a code of a kept record scales: 1 times the factor, -1 divided by it, 0 not at all.
// `bordo` is the edge type of a hatch's boundary being read (0 outside an edge).
int scalaCodice(const QString &tipo, int codice, int bordo)
{
    // Extended data: a world position, a displacement, a distance.
    if ((codice >= 1011 && codice <= 1012) || (codice >= 1021 && codice <= 1022) || (codice >= 1031 && codice <= 1032)
        || codice == 1041)
        return 1;
    // The records of the view tables: centres, targets, sizes, the spacing of snap and grid, the
    // clipping planes and the origins scale; screen corners, directions and axes do not.
    if (e(tipo, "VPORT") || e(tipo, "VIEW") || e(tipo, "UCS")) {
        if ((codice >= 110 && codice <= 130 && codice % 10 == 0) || codice == 146)
            return 1;
        if (e(tipo, "UCS"))
            return codice == 10 || codice == 20 || codice == 30 || codice == 13 || codice == 23 || codice == 33 ? 1 : 0;
        if (e(tipo, "VIEW"))
            return codice == 10 || codice == 20 || codice == 12 || codice == 22 || codice == 32 || codice == 40
                           || codice == 41 || codice == 43 || codice == 44
                       ? 1
                       : 0;
        const int asse = codice % 10;
        const bool punto = codice >= 10 && codice <= 37 && asse >= 2 && asse <= 7 && asse != 6;
        return punto || codice == 40 || codice == 43 || codice == 44 ? 1 : 0;
    }
    if (codice == 38 || codice == 39)
        return 1;  // elevation, thickness
    if ((codice >= 10 && codice <= 18) || (codice >= 20 && codice <= 28) || (codice >= 30 && codice <= 37)) {
        const int asse = codice % 10;
        // Directions and tangents have no length; an image's clip boundary is in pixels.
        if ((e(tipo, "MTEXT") || e(tipo, "XLINE") || e(tipo, "RAY") || e(tipo, "TOLERANCE")) && asse == 1)
            return 0;
        if ((e(tipo, "SPLINE") || e(tipo, "HATCH")) && (asse == 2 || asse == 3))
            return 0;
        if ((e(tipo, "IMAGE") || e(tipo, "WIPEOUT")) && asse == 4)
            return 0;
        if (e(tipo, "VIEWPORT") && asse == 6)
            return 0;
        return 1;
    }
    if (e(tipo, "LTYPE"))
        return codice == 40 || codice == 49 || codice == 44 || codice == 45 || codice == 46 ? 1 : 0;
    if (e(tipo, "DIMSTYLE")) {
        if ((codice >= 41 && codice <= 49) || codice == 140 || codice == 141 || codice == 142 || codice == 147)
            return 1;
        return codice == 144 ? -1 : 0;  // the linear factor keeps the measured texts
    }
    if (codice < 40 || codice > 49)
        return 0;
    if (e(tipo, "TEXT") || e(tipo, "ATTRIB") || e(tipo, "ATTDEF") || e(tipo, "SHAPE"))
        return codice == 40 ? 1 : 0;
    if (e(tipo, "MTEXT"))
        return codice == 44 || codice == 45 || codice == 47 ? 0 : 1;
    if (e(tipo, "INSERT"))
        return codice == 44 || codice == 45 ? 1 : 0;
    if (e(tipo, "DIMENSION"))
        return codice == 40 || codice == 42 ? 1 : 0;
    if (e(tipo, "HATCH")) {
        if (codice == 40)
            return bordo == 2 ? 1 : 0;  // an arc's radius; an ellipse's ratio and spline knots have none
        return codice == 42 || codice == 48 ? 0 : 1;
    }
    if (e(tipo, "LWPOLYLINE") || e(tipo, "POLYLINE") || e(tipo, "VERTEX"))
        return codice == 40 || codice == 41 || codice == 43 ? 1 : 0;
    if (e(tipo, "ARC") || e(tipo, "CIRCLE"))
        return codice == 40 ? 1 : 0;
    if (e(tipo, "SPLINE"))
        return codice >= 42 && codice <= 44 ? 1 : 0;
    if (e(tipo, "LEADER"))
        return codice == 40 || codice == 41 ? 1 : 0;
    if (e(tipo, "MLINE"))
        return codice == 40 ? 1 : 0;
    if (e(tipo, "VIEWPORT"))
        return codice == 40 || codice == 41 || codice == 43 || codice == 44 || codice == 45 ? 1 : 0;
    return 0;
}

QString scalato(const QString &valore, double fattore)
{
    const std::optional<double> v = ConvertiRealeDXF(valore.toLatin1());
    if (!v)
        return valore;
    // Twelve decimals, the zeros that end them left out.
    QByteArray t = TestoReale(*v * fattore, 12);
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.'))
        t.chop(1);
    return QString::fromLatin1(t.isEmpty() || t == "-" ? QByteArray("0") : t);
}

// The header variables the program keeps as read that hold a point or a length.
bool variabileLunghezza(const QString &nome, double &potenza)
{
    static const char *const kLunghezze[] = {
        "$INSBASE", "$LIMMIN",   "$LIMMAX",   "$PINSBASE", "$PLIMMIN",  "$PLIMMAX",  "$PEXTMIN",  "$PEXTMAX",
        "$UCSORG",  "$PUCSORG",  "$TEXTSIZE", "$TRACEWID", "$ELEVATION", "$PELEVATION", "$CHAMFERA", "$CHAMFERB",
        "$CHAMFERC", "$FILLETRAD", "$PLINEWID", "$SKETCHINC", "$DIMASZ", "$DIMEXO", "$DIMDLI", "$DIMEXE",
        "$DIMRND",  "$DIMDLE",   "$DIMTP",    "$DIMTM",    "$DIMTXT",   "$DIMCEN",   "$DIMTSZ",   "$DIMGAP",
        "$DIMFXL"};
    for (const char *n : kLunghezze)
        if (e(nome, n)) {
            potenza = 1;
            return true;
        }
    if (e(nome, "$DIMLFAC")) {
        potenza = -1;
        return true;
    }
    return false;
}

}  // namespace

double MetriPerUnitaDXF(int codice)
{
    const Unita *u = unita(codice);
    return u ? u->metri : 0;
}

QString NomeUnitaDXF(int codice)
{
    const Unita *u = unita(codice);
    return u ? AssegnaTesto(QString::fromUtf8(u->nome)) : QString();
}

QString MessaggioUnitaDXF(int codice)
{
    if (MetriPerUnitaDXF(codice) <= 0)
        return AssegnaTesto(QStringLiteral("Il file non indica l'unità del disegno: le misure sono prese in metri "
                                           "(Imposta, \"Unità del disegno...\" per sceglierla)"));
    if (codice == kUnitaMetri)
        return AssegnaTesto(QStringLiteral("Unità del disegno: metri"));
    return AssegnaTesto(QStringLiteral("Unità del disegno: %1, convertite in metri")).arg(NomeUnitaDXF(codice));
}

const std::vector<int> &UnitaProposteDXF()
{
    static const std::vector<int> kProposte = {6, 4, 5, 14, 7, 1, 2};
    return kProposte;
}

void ScalaCoppie(std::vector<CoppiaDXF> &coppie, double f)
{
    QString tipo;
    int bordo = 0;
    bool percorsoPolilinea = false;
    for (CoppiaDXF &c : coppie) {
        if (c.Codice == 0) {
            tipo = c.Valore.trimmed();
            bordo = 0;
            continue;
        }
        if (e(tipo, "HATCH")) {
            // The edge type of a boundary path made of edges; a polyline path has none.
            if (c.Codice == 92)
                percorsoPolilinea = (ConvertiInteroDXF(c.Valore.toLatin1()).value_or(0) & 2) != 0, bordo = 0;
            else if (c.Codice == 72 && !percorsoPolilinea)
                bordo = ConvertiInteroDXF(c.Valore.toLatin1()).value_or(0);
            else if (c.Codice == 97 || c.Codice == 75)
                bordo = 0;
        }
        const int modo = scalaCodice(tipo, c.Codice, bordo);
        if (modo != 0)
            c.Valore = scalato(c.Valore, modo > 0 ? f : 1 / f);
    }
}

namespace {

// An entity of a layout stands on the paper, in the paper's units: a reference to a block of
// the drawing, which the factor scales, takes the factor back in its own scales, and a window
// shows the same part of the plan, now in metres.
void scalaInLayout(std::vector<CoppiaDXF> &coppie, double f)
{
    if (coppie.empty())
        return;
    const QString tipo = coppie.front().Valore.trimmed();
    if (e(tipo, "INSERT")) {
        // The scale factors, 1 when the file gives none; they follow the insertion point.
        bool scala[3] = {false, false, false};
        std::size_t dopoPunto = 1;
        for (std::size_t i = 1; i < coppie.size() && coppie[i].Codice != 0; ++i) {
            CoppiaDXF &c = coppie[i];
            if (c.Codice >= 41 && c.Codice <= 43) {
                c.Valore = scalato(c.Valore, 1 / f);
                scala[c.Codice - 41] = true;
            } else if (c.Codice == 10 || c.Codice == 20 || c.Codice == 30) {
                dopoPunto = i + 1;
            }
        }
        std::vector<CoppiaDXF> mancanti;
        for (int k = 0; k < 3; ++k)
            if (!scala[k])
                mancanti.push_back({41 + k, scalato(QStringLiteral("1"), 1 / f)});
        coppie.insert(coppie.begin() + std::ptrdiff_t(dopoPunto), mancanti.begin(), mancanti.end());
    } else if (e(tipo, "VIEWPORT")) {
        for (std::size_t i = 1; i < coppie.size() && coppie[i].Codice != 0; ++i) {
            CoppiaDXF &c = coppie[i];
            // The view's centre and target, snap and grid, clipping planes, height, the UCS.
            const int k = c.Codice;
            const bool vista = (k >= 12 && k <= 15) || (k >= 22 && k <= 25) || k == 17 || k == 27 || k == 37 || k == 43
                               || k == 44 || k == 45 || k == 110 || k == 120 || k == 130 || k == 146;
            if (vista)
                c.Valore = scalato(c.Valore, f);
        }
    }
}

// A record on the paper: only the kept pairs of a reference or of a window change.
void scalaRecordInLayout(InfoEntita &r, double f)
{
    if (r.Entita != QChar(entita::Conservata) || !r.Conservato)
        return;
    auto dati = std::make_shared<DatiConservati>(*r.Conservato);
    scalaInLayout(dati->Coppie, f);
    r.Conservato = std::move(dati);
}

}  // namespace

void ScalaRecord(InfoEntita &r, double f, double passoCorde)
{
    const QChar k = r.Entita;
    if (r.Conservato && r.Conservato->SpazioCarta) {
        scalaRecordInLayout(r, f);
        return;
    }
    r.Est1 *= f, r.Nord1 *= f, r.Quota1 *= f;
    // A block reference's second point holds its scale factors; a vertex has one point.
    if (!(k == QChar(entita::Blocco) && r.testata()) && !(k == QChar(entita::Polilinea) && r.continuazione()))
        r.Est2 *= f, r.Nord2 *= f, r.Quota2 *= f;
    if (r.testata()) {
        switch (k.unicode()) {
        case entita::Arco:
        case entita::Cerchio:
        case entita::Testo:                  // the height
        case entita::Tratteggio:             // the pattern's scale
        case entita::Area:
        case entita::Faccia3D: r.Val1 *= f; break;
        case entita::Muro:
        case entita::MuroFittizio:
        case entita::Pilastro: r.Val1 *= f; break;  // the thickness
        case entita::Finestra:
        case entita::Porta: r.Val1 *= f, r.Val2 *= f; break;  // the thickness, the height
        default: break;
        }
    }
    if (!r.Conservato)
        return;
    auto dati = std::make_shared<DatiConservati>(*r.Conservato);
    ScalaCoppie(dati->Coppie, f);
    if (dati->Letto)
        ScalaRecord(*dati->Letto, f, passoCorde);
    if (dati->Tratteggio)
        dati->Tratteggio = LeggiTratteggioConservato(dati->Coppie, passoCorde);
    r.Conservato = std::move(dati);
}

void ScalaRecordDa(ListaRecord &lista, std::size_t da, double f, double passoCorde)
{
    for (std::size_t i = da; i < lista.size(); ++i)
        ScalaRecord(*lista[i], f, passoCorde);
}

void ScalaDisegno(ContestoDisegno &ctx, double f, std::size_t primoTipoLinea)
{
    const double passo = PassoCorde(ctx, false) * f;
    ScalaRecordDa(ctx.ListaEntita, 0, f, passo);
    // The blocks of the layouts' dimensions stand on the paper with them; the layouts' own blocks
    // hold paper entities, which keep their units.
    QSet<QString> carta;
    for (const ListaRecord *lista : {&ctx.ListaEntita, &ctx.ListaBlocchi})
        for (const auto &r : *lista)
            if (r->Conservato && r->Conservato->SpazioCarta && e(r->Testo, "DIMENSION"))
                for (const CoppiaDXF &c : r->Conservato->Coppie)
                    if (c.Codice == 2) {
                        carta.insert(c.Valore.trimmed().toUpper());
                        break;
                    }
    bool inCarta = false;
    for (auto &r : ctx.ListaBlocchi) {
        if (r->testata() && r->Entita == QChar(entita::Blocco))
            inCarta = carta.contains(r->Testo.trimmed().toUpper()) || BloccoDiLayout(r->Testo);
        if (inCarta)
            scalaRecordInLayout(*r, f);
        else
            ScalaRecord(*r, f, passo);
    }
    for (std::vector<CoppiaDXF> &stile : ctx.Conservati.StiliQuota)
        ScalaCoppie(stile, f);
    ConservatiDisegno &c = ctx.Conservati;
    for (auto *tabella : {&c.FinestreVista, &c.VisteNominate, &c.SistemiUtente})
        for (std::vector<CoppiaDXF> &record : *tabella)
            ScalaCoppie(record, f);
    for (ConservatiDisegno::Variabile &v : ctx.Conservati.VariabiliHeader) {
        double potenza = 0;
        if (!variabileLunghezza(v.Nome, potenza))
            continue;
        for (CoppiaDXF &c : v.Coppie)
            if ((c.Codice >= 10 && c.Codice <= 39) || c.Codice == 40)
                c.Valore = scalato(c.Valore, potenza > 0 ? f : 1 / f);
    }
    for (std::size_t i = primoTipoLinea; i < ctx.ListaTipiLinea.size(); ++i)
        for (ElementoTipoLinea &el : ctx.ListaTipiLinea[i].Elementi)
            if (std::isfinite(el.Lunghezza))
                el.Lunghezza *= f;
    ImpostazioniCAD &imp = ctx.Impostazioni;
    imp.QuotaDefault *= f;
    if (imp.ScalaPunto < 0)
        imp.ScalaPunto *= f;  // an absolute size
    CalcolaEstensioneTutte(ctx);
}

}  // namespace cad
