/*
 * Computes mean transmittances, periodic transmittances and solar weights of the building envelope
 * from the project tables. Most routines build an Involucro, which loads elements, windows and
 * tree nodes into memory, then make one pass over the elements, sorting them with its shared tests
 * and summing areas and losses. The irradiation weights come from a second reading of DATI through
 * the same database handle. ElencaStruttureOpacheSACE works differently: it goes through the
 * structure tables and asks a query which elements use each code. Every final division is guarded,
 * so an empty group never divides by zero.
 */
#include "calc/routines/envelope/trasmittanze_medie.h"

#include "calc/routines/climate/chiave_orientamento.h"
#include "calc/routines/base/mensili.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QHash>

#include <array>
#include <optional>
#include <vector>

namespace {

// One ELEMENTI row. The constructor of Involucro fills it by position, so the order of these
// fields must stay in step with the list given to push_back there.
struct Elemento {
    // Both are IDUNICO keys into the tree: the room that owns the element and the node on its
    // other side.
    qint64 vano = 0, confine = 0;
    int tipo = 0;
    // The slab kind stays text because the tests compare it with "1" to "4".
    QString codice, solaio, orientamento;  // orientation as a key: upper case, no blanks
    bool interna = false;
    double perK = 0, dimensione = 0, altezza = 0, uPeriodica = 0, areaSoleggiata = 0;
};

// One INFISSI row, also filled by position. Height and width are in millimetres, while the
// element's own dimensions are used as metres.
struct Infisso {
    double u = 0, altezza = 0, larghezza = 0, telaio = 0, g = 0;
};

// One EDIFICIO row, whether zone or room. The parent key links a room to its zone, which is how
// elements are assigned to zones and ground losses find their indoor temperature.
struct Nodo {
    int tipo = 0;
    qint64 padre = 0;
    double temperatura = 0, superficieTerreno = 0, dispersioneTerreno = 0;
    bool nonRiscaldata = false;
};

// What the routines read of the project, loaded once.
struct Involucro {
    std::vector<Elemento> elementi;
    QHash<QString, Infisso> infissi;
    QHash<qint64, Nodo> nodi;
    db::DatabasePtr database;
    double thetaE = 0;

    explicit Involucro(Pratica &pratica) : database(db::Database::openFolder(pratica.cArchivioPath))
    {
        db::Table e(database, QStringLiteral("ELEMENTI"));
        e.open();
        const auto d = [&e](const char *c) { return e.field(QLatin1String(c)).asDouble(); };
        // Rows are copied whatever their kind; the selection is left to the routines, since each
        // counts different elements.
        for (e.first(); !e.eof(); e.next())
            elementi.push_back({e.field(QStringLiteral("IDVANO")).asInteger(), e.field(QStringLiteral("CONFINE")).asInteger(),
                                int(e.field(QStringLiteral("TIPO")).asInteger()),
                                e.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                e.field(QStringLiteral("TIPOSOLAIO")).asString(),
                                ChiaveOrientamento(e.field(QStringLiteral("ORIENTAMENTO")).asString()),
                                e.field(QStringLiteral("PARETEINTERNA")).asBool(), d("DISPERSIONE_PER_K"), d("DIMENSIONE"),
                                d("ALTEZZA"), d("UPERIODICA"), d("AREAEFFETTIVASOLEGGIATA")});
        db::Table i(database, QStringLiteral("INFISSI"));
        i.open();
        // The hash is keyed by code, so a repeated code keeps the row read last.
        for (i.first(); !i.eof(); i.next())
            infissi.insert(i.field(QStringLiteral("CODICE")).asString(),
                           {i.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble(),
                            i.field(QStringLiteral("ALTEZZAINFISSO")).asDouble(),
                            i.field(QStringLiteral("LARGHEZZAINFISSO")).asDouble(),
                            i.field(QStringLiteral("FATTORETELAIO")).asDouble(),
                            i.field(QStringLiteral("TRASMISSIONESOLARETOTALE")).asDouble()});
        db::Table b(database, QStringLiteral("EDIFICIO"));
        b.open();
        for (b.first(); !b.eof(); b.next())
            nodi.insert(b.field(QStringLiteral("IDUNICO")).asInteger(),
                        {int(b.field(QStringLiteral("TIPO")).asInteger()), b.field(QStringLiteral("PADRE")).asInteger(),
                         b.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble(),
                         b.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).asDouble(),
                         b.field(QStringLiteral("DISPERSIONETERRENO")).asDouble(),
                         b.field(QStringLiteral("ZONANONRISCALDATA")).asBool()});
        db::Table dati(database, QStringLiteral("DATI"));
        dati.open();
        // Used only by the ground losses, as the outdoor side of the temperature difference.
        thetaE = dati.field(QStringLiteral("TEMPERATURA")).asDouble();
    }

    // Returns null both for an element that is not a window and for a window whose code is not in
    // the table, so callers can use the result as their test. The pointer refers into the hash and
    // lives only as long as this object.
    const Infisso *infisso(const Elemento &e) const
    {
        if (e.tipo != 5)
            return nullptr;
        const auto i = infissi.constFind(e.codice);
        return i == infissi.constEnd() ? nullptr : &*i;
    }
    bool tetto(const Elemento &e) const
    {
        if (e.tipo != 4)
            return false;
        // Kinds 3 and 4 count whatever lies beyond them.
        if (e.solaio == QLatin1String("3") || e.solaio == QLatin1String("4"))
            return true;
        if (e.solaio != QLatin1String("2"))
            return false;
        // Kind 2 counts only towards the outside (no boundary key) or towards a node marked as
        // unheated. A key that names no node, or a negative one, gives false.
        if (e.confine == 0)
            return true;
        const auto n = nodi.constFind(e.confine);
        return e.confine >= 1 && n != nodi.constEnd() && n->nonRiscaldata;
    }
    // Unlike tetto, this does not look at the boundary node: the internal flag decides, and an
    // element without a periodic value is left out. It needs no node table, hence static.
    static bool tettoPeriodico(const Elemento &e)
    {
        return e.tipo == 4 && !e.interna && e.uPeriodica != 0
            && (e.solaio == QLatin1String("2") || e.solaio == QLatin1String("3") || e.solaio == QLatin1String("4"));
    }
    // An internal wall may be marked by the flag or by its orientation key; either is enough.
    static bool pareteInterna(const Elemento &e) { return e.interna || e.orientamento == QLatin1String("PARETEINTERNA"); }

    // Σ area and Σ loss per K of the rooms of the heated zones on the ground. A zone at the
    // outdoor design temperature has no loss per K: its rooms are left out.
    std::pair<double, double> terreno() const
    {
        double area = 0, h = 0;
        // Nodes without ground area drop out first, so in practice rooms remain; the parent must
        // exist and be a heated zone (kind 1).
        for (const Nodo &v : nodi) {
            const auto z = nodi.constFind(v.padre);
            if (v.superficieTerreno <= 0 || z == nodi.constEnd() || z->tipo != 1)
                continue;
            const double dt = z->temperatura - thetaE;
            if (dt == 0)
                continue;
            area += v.superficieTerreno;
            // The loss is divided by its own zone's difference before summing, because zones may
            // have different temperatures. A loss of 500 in a zone at 20 with -5 outside adds 500
            // / 25 = 20 per K.
            h += v.dispersioneTerreno / dt;
        }
        return {area, h};
    }
};

// Yearly (or June to September) means of the irradiation of each direction, from DATI.
double MediaIrradiamento(db::Table &dati, const char *direzione, const std::vector<int> &mesi)
{
    // Months are zero-based indexes into the calendar names, and the field name is put together
    // from prefix, direction and month. The list must not be empty, as its size is the divisor.
    double somma = 0;
    for (int m : mesi)
        somma += dati.field(QStringLiteral("IRRADIAMENTO") + QLatin1String(direzione) + MesiCalendario()[size_t(m)]).asDouble();
    return somma / double(mesi.size());
}

// Turns the mean irradiation of N directions into weights that add up to 1, in the order of the
// given directions; callers pick them by position. Means of 2, 1, 1, 1 and 5 become 0.2, 0.1, 0.1,
// 0.1 and 0.5.
template <size_t N>
std::array<double, N> PesiIrradiamento(Involucro &inv, const std::array<const char *, N> &direzioni, const std::vector<int> &mesi)
{
    db::Table dati(inv.database, QStringLiteral("DATI"));
    dati.open();
    std::array<double, N> pesi{};
    double somma = 0;
    for (size_t i = 0; i < N; ++i)
        somma += pesi[i] = MediaIrradiamento(dati, direzioni[i], mesi);
    // Without irradiation data the sum is 0 and the weights all stay 0, which leads the callers to
    // a result of 0.
    for (double &p : pesi)
        p = somma > 0 ? p / somma : 0.0;
    return pesi;
}

}  // namespace

void CalcolaTrasmittanzeMedieInvolucro(Pratica &pratica, double &uPareti, double &uInfissi, double &areaPareti,
                                       double &areaInfissi, qint64 idZona)
{
    // -1 tells the caller that a group had nothing to average. The areas are not reset here, so
    // the caller must give them a starting value.
    uPareti = uInfissi = -1;
    const Involucro inv(pratica);
    // An element belongs to a zone through its room: the room's parent must be the zone. Elements
    // whose room is not in the tree count only for the whole building.
    const auto nellaZona = [&](const Elemento &e) {
        if (idZona < 0)
            return true;
        const auto vano = inv.nodi.constFind(e.vano);
        return vano != inv.nodi.constEnd() && vano->padre == idZona;
    };
    double hPareti = 0, aPareti = 0, uaInfissi = 0, aInfissi = 0;
    for (const Elemento &e : inv.elementi) {
        if (!nellaZona(e))
            continue;
        // Walls without a positive loss are skipped together with their area; counting the area
        // alone would lower the mean.
        if (e.tipo == 3 && e.perK > 0) {
            hPareti += e.perK;
            aPareti += e.dimensione * e.altezza;
        } else if (const Infisso *i = inv.infisso(e)) {
            // The area comes from the window's own size, not from the element: 1200 by 1500 gives
            // 1.8 m². It is added once for each element using the window.
            const double a = i->altezza * i->larghezza / 1000000;  // mm² to m²
            aInfissi += a;
            uaInfissi += i->u * a;
        }
    }
    if (aPareti > 0) {
        uPareti = hPareti / aPareti;
        areaPareti = aPareti;
    }
    if (aInfissi > 0) {
        uInfissi = uaInfissi / aInfissi;
        areaInfissi = aInfissi;
    }
}

void CalcolaTrasmittanzeMedieITACA(Pratica &pratica, double &uMedia, double &uLimite, const LettoreTrasmittanzaLimite &limite)
{
    const Involucro inv(pratica);
    double aw = 0, hw = 0, ar = 0, hr = 0;
    for (const Elemento &e : inv.elementi) {
        // Here the window area is the element's, and its loss per K stands in for U times area.
        if (inv.infisso(e)) {
            aw += e.dimensione * e.altezza;
            hw += e.perK;
        } else if (inv.tetto(e) && e.perK > 0) {
            // For slabs the dimension already is the area, so no height is multiplied in.
            ar += e.dimensione;
            hr += e.perK;
        }
    }
    const auto [ag, hg] = inv.terreno();
    const double area = aw + ar + ag;
    // Leaves before the division; both results are set to 0, so the caller never sees old values.
    if (area <= 0) {
        uMedia = uLimite = 0;
        return;
    }
    const auto u = [](double h, double a) { return a > 0 ? h / a : 0.0; };
    // Windows of 10 m² losing 20 per K and roofs of 30 m² losing 12 per K give (20 + 12) / 40 =
    // 0.8.
    uMedia = (aw * u(hw, aw) + ar * u(hr, ar) + ag * u(hg, ag)) / area;
    // An empty reader is allowed and makes the limits 0. The limits are weighted with the same
    // areas as the means, so the two results can be compared.
    const auto l = [&limite](int tipo) { return limite ? limite(tipo) : 0.0; };
    uLimite = (aw * l(4) + ar * l(3) + ag * l(6)) / area;
}

double CalcolaTrasmittanzaPeriodicaITACA(Pratica &pratica)
{
    Involucro inv(pratica);
    std::vector<int> anno(12);
    for (int m = 0; m < 12; ++m)
        anno[size_t(m)] = m;
    // The positions read on the next line depend on the order of this list.
    const auto p = PesiIrradiamento<5>(inv, {"S", "N", "E", "W", "ORIZ"}, anno);
    const double s = p[0], n = p[1], est = p[2], w = p[3], oriz = p[4];
    // A diagonal exposure takes the full weight of north or south plus half of the east or west
    // one: with 0.1 for north and 0.2 for west, north-west gets 0.2. These sums no longer add up
    // to 1, which does no harm because the result is divided by the weights actually used.
    const QHash<QString, double> pesi = {{QStringLiteral("NORD"), n},           {QStringLiteral("SUD"), s},
                                         {QStringLiteral("OVEST"), w},          {QStringLiteral("EST"), est},
                                         {QStringLiteral("NORDOVEST"), n + w / 2}, {QStringLiteral("SUDOVEST"), s + w / 2},
                                         {QStringLiteral("SUDEST"), s + est / 2}, {QStringLiteral("NORDEST"), n + est / 2}};
    double area = 0, somma = 0;
    for (const Elemento &e : inv.elementi) {
        double a = 0, peso = 0;
        // The orientation must be one of the eight keys above; a wall with any other text adds
        // nothing.
        if (e.tipo == 3 && e.uPeriodica != 0 && !Involucro::pareteInterna(e) && pesi.contains(e.orientamento)) {
            a = e.dimensione * e.altezza;
            peso = pesi.value(e.orientamento);
        } else if (Involucro::tettoPeriodico(e)) {
            a = e.dimensione;
            peso = oriz;
        }
        // Elements that matched neither case still have area and weight 0 and leave both sums
        // unchanged.
        area += a * peso;
        somma += e.uPeriodica * a * peso;
    }
    return area > 0 ? somma / area : 0.0;
}

double CalcolaFattoreSolareMedioVEAITACA(Pratica &pratica, double &sommaPesi)
{
    Involucro inv(pratica);
    // The numbers in the direction table below are positions in this list, so the two must be
    // changed together.
    static const std::array<const char *, 9> kDirezioni = {"S", "N", "E", "W", "SW", "SE", "NW", "NE", "ORIZ"};
    const auto pesi = PesiIrradiamento<9>(inv, kDirezioni, {5, 6, 7, 8});  // June to September
    const QHash<QString, int> direzione = {{QStringLiteral("NORD"), 1},     {QStringLiteral("NORDOVEST"), 6},
                                           {QStringLiteral("OVEST"), 3},    {QStringLiteral("SUDOVEST"), 4},
                                           {QStringLiteral("SUD"), 0},      {QStringLiteral("SUDEST"), 5},
                                           {QStringLiteral("EST"), 2},      {QStringLiteral("NORDEST"), 7}};
    std::array<double, 9> areaTelaio{}, apporti{};
    sommaPesi = 0;
    for (const Elemento &e : inv.elementi) {
        const Infisso *i = inv.infisso(e);
        // Windows whose orientation is not listed are left out of the weights and the gains alike.
        if (!i || !direzione.contains(e.orientamento))
            continue;
        const int d = direzione.value(e.orientamento);
        const double a = e.dimensione * e.altezza;
        sommaPesi += e.orientamento == QLatin1String("NORD") ? a * pesi[size_t(d)] * i->telaio : a * pesi[size_t(d)];
        // This sum only serves below to tell which exposures have glazing; its size does not enter
        // the result.
        areaTelaio[size_t(d)] += a * i->telaio;
        apporti[size_t(d)] += e.areaSoleggiata * i->g;
    }
    double risultato = 0;
    // No orientation maps to the last position, the horizontal one, so its gains stay 0.
    // Horizontal irradiation still lowers the other weights, since it takes part in their scaling.
    for (size_t d = 0; d < pesi.size(); ++d)
        if (areaTelaio[d] > 0)
            risultato += pesi[d] * apporti[d];
    return risultato;
}

double CalcolaTrasmittanzaPeriodicaMediaVEA(Pratica &pratica)
{
    const Involucro inv(pratica);
    double pesi = 0, somma = 0;
    for (const Elemento &e : inv.elementi) {
        // Walls count here even without a periodic value, whereas roofs need one through
        // tettoPeriodico. Walls of 100 m² and roofs of 50 m² give (12 + 10) / 150, about 0.147.
        if (e.tipo == 3 && !Involucro::pareteInterna(e)) {
            pesi += e.dimensione * e.altezza;
            somma += 0.12 * e.dimensione * e.altezza;
        } else if (Involucro::tettoPeriodico(e)) {
            pesi += e.dimensione;
            somma += 0.20 * e.dimensione;
        }
    }
    return pesi > 0 ? somma / pesi : 0.0;
}

void CalcolaTrasmittanzeMedieSACE(Pratica &pratica, double &pareti, double &coperture, double &pavimenti, double &infissi)
{
    pareti = coperture = pavimenti = infissi = 0;
    const Involucro inv(pratica);
    // The wall means are not derived from the elements: they are read from an in-memory table
    // named after the component, which must have been filled beforehand. If it does not exist, the
    // wall result stays 0.
    db::Table medie(db::Database::memory(), QStringLiteral("UMED_") + pratica.NomeComponente());
    if (db::Database::memory()->tableExists(medie.tableName())) {
        medie.open();
        double somma = 0;
        int righe = 0;
        for (medie.first(); !medie.eof(); medie.next(), ++righe)
            if (const double u = medie.field(QStringLiteral("CALCOLATO")).asDouble(); u > 0)
                somma += u;
        if (righe > 0)
            pareti = somma / righe;
    }
    double hr = 0, ar = 0, hf = 0, af = 0, uaw = 0, aw = 0;
    for (const Elemento &e : inv.elementi) {
        // A slab of kind 1 can never pass the roof test, so no element lands in both groups.
        if (inv.tetto(e) && e.perK > 0) {
            hr += e.perK;
            ar += e.dimensione;
        } else if (e.tipo == 4 && e.solaio == QLatin1String("1") && e.perK > 0) {
            hf += e.perK;
            af += e.dimensione;
        } else if (const Infisso *i = inv.infisso(e)) {
            aw += e.dimensione * e.altezza;
            // The window's U is weighted with the element's area, so the element's own loss value
            // plays no part.
            uaw += e.dimensione * e.altezza * i->u;
        }
    }
    const auto [ag, hg] = inv.terreno();
    if (ar > 0)
        coperture = hr / ar;
    // Slabs and ground share one mean: 40 m² losing 20 per K and 60 m² of ground losing 30 per K
    // give 50 / 100 = 0.5.
    if (af + ag > 0)
        pavimenti = (hf + hg) / (af + ag);
    if (aw > 0)
        infissi = uaw / aw;
}

void ElencaStruttureOpacheSACE(Pratica &pratica, double &pareti, double &coperture, double &pavimenti, double &infissi)
{
    pareti = coperture = pavimenti = infissi = 0;
    const auto database = db::Database::openFolder(pratica.cArchivioPath);
    // The outer join keeps elements whose boundary key matches no tree row; an inner join would
    // drop them, and with them the elements facing outside.
    db::Query usi(database, QStringLiteral("SELECT E.IDUNICO, E.CONFINE, E.ORIENTAMENTO, E.TIPOSOLAIO, B.TIPO AS TIPOCONFINE, "
                                           "B.ZONANONRISCALDATA AS CONFINENONRISCALDATO FROM ELEMENTI E "
                                           "LEFT OUTER JOIN EDIFICIO B ON B.IDUNICO = E.CONFINE "
                                           "WHERE E.CODICESTRUTTURA = :CODICE"));
    // An element whose boundary names no row is an outer one: it is on the envelope.
    const auto versoInvolucro = [&usi]() {
        const db::Field tipo = usi.field(QStringLiteral("TIPOCONFINE"));
        if (tipo.isNull())
            return true;
        // A heated zone beyond the element (kind 1) rules it out, and so does a node of kind 9 not
        // marked as unheated; other kinds count as envelope.
        return tipo.asInteger() != 1
            && (tipo.asInteger() != 9 || usi.field(QStringLiteral("CONFINENONRISCALDATO")).asBool());
    };
    // Passes with a real exposure or, failing that, with a positive boundary key. These tests read
    // the query's current row, so they make sense only while conta is stepping through it.
    const auto parete = [&usi]() {
        const QString o = ChiaveOrientamento(usi.field(QStringLiteral("ORIENTAMENTO")).asString());
        return (o != QLatin1String("PARETEINTERNA") && !o.isEmpty()) || usi.field(QStringLiteral("CONFINE")).asInteger() > 0;
    };
    const auto solaio = [&usi](std::initializer_list<const char *> tipi) {
        const QString t = usi.field(QStringLiteral("TIPOSOLAIO")).asString();
        for (const char *x : tipi)
            if (t == QLatin1String(x))
                return true;
        return false;
    };
    // How many elements with the code pass the test.
    const auto conta = [&usi](const QString &codice, const std::function<bool()> &passa) {
        // The query is closed before binding so that it runs again with the new code rather than
        // continuing on the old rows.
        usi.close();
        usi.bind(QStringLiteral("CODICE"), codice);
        usi.open();
        int n = 0;
        for (; !usi.eof(); usi.next())
            n += passa() ? 1 : 0;
        return n;
    };
    const auto media = [](double somma, int n) { return somma > 0 && n > 0 ? somma / n : 0.0; };

    double sommaV = 0, sommaC = 0, sommaB = 0, sommaI = 0;
    int nV = 0, nC = 0, nB = 0, nI = 0;
    db::Table v(database, QStringLiteral("STRUTTUREV"));
    v.open();
    // The count is only compared with 0: a structure used by ten walls weighs as much as one used
    // once.
    for (v.first(); !v.eof(); v.next())
        if (conta(v.field(QStringLiteral("CODICE")).asString(), [&] { return parete() && versoInvolucro(); }) > 0) {
            sommaV += v.field(QStringLiteral("TRASMITTANZA")).asDouble();
            ++nV;
        }
    db::Table h(database, QStringLiteral("STRUTTUREH"));
    h.open();
    for (h.first(); !h.eof(); h.next()) {
        const QString codice = h.field(QStringLiteral("CODICE")).asString();
        const double u = h.field(QStringLiteral("TRASMITTANZA")).asDouble();
        if (conta(codice, [&] { return solaio({"2", "3", "4"}) && versoInvolucro(); }) > 0) {
            sommaC += u;
            ++nC;
        }
        // The same structure may count as roof and as floor if different elements use it both
        // ways. For floors the boundary is not examined.
        if (conta(codice, [&] { return solaio({"1"}); }) > 0) {
            sommaB += u;
            ++nB;
        }
    }
    db::Table terreno(database, QStringLiteral("TERRENO"));
    terreno.open();
    // The counter advances in the loop header, so each ground row enters the floor mean as one
    // more structure.
    for (terreno.first(); !terreno.eof(); terreno.next(), ++nB)
        sommaB += terreno.field(QStringLiteral("TRASMITTANZAGLOBALE")).asDouble();
    db::Table w(database, QStringLiteral("INFISSI"));
    w.open();
    for (w.first(); !w.eof(); w.next()) {
        const int n = conta(w.field(QStringLiteral("CODICE")).asString(), [&] { return parete() && versoInvolucro(); });
        // Windows are weighted by use: U 1.4 on three elements and 2.0 on one give 6.2 / 4 = 1.55.
        sommaI += n * w.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble();
        nI += n;
    }
    pareti = media(sommaV, nV);
    coperture = media(sommaC, nC);
    pavimenti = media(sommaB, nB);
    infissi = media(sommaI, nI);
}
