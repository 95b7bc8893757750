#include "calc/engine/zones/apporti_solari_zona.h"

#include "calc/engine/pass/irradiazione_passaggio.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/climate/irradianza_superficie.h"
#include "calc/routines/windows/leggi_valore_mensile_orientamento.h"
#include "calc/routines/windows/ombre_mancanti.h"
#include "common/physics/appendice_d.h"
#include "common/physics/elementi_progetto.h"
#include "common/physics/orientamento.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QVariantList>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

constexpr double kGiornoMedioEstivo = 15.85833;

QString Testo(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asString(); }
double Numero(db::Table &t, const QString &nome) { return t.field(nome).asDouble(); }
double Numero(db::Table &t, const char *nome) { return t.field(QLatin1String(nome)).asDouble(); }

// "N".."NE", "ORIZ" for every roof or floor, empty for an element without a usable orientation.
QString CodiceOrientamento(db::Table &e)
{
    if (e.field(QStringLiteral("TIPO")).asInteger() == 4)
        return QStringLiteral("ORIZ");
    return SiglaOrientamento(Testo(e, "ORIENTAMENTO"));
}

bool OrientamentoNord(const QString &o)
{
    const QString u = o.toUpper();
    return u == QLatin1String("NORD") || u == QLatin1String("NORD OVEST") || u == QLatin1String("NORD EST");
}

// The months of one season of the pass.
struct Stagione {
    const NomiMesi *mesi;
    const GiorniMensili *lunghezze, *giorni;
    int primo, numero;
};

Stagione StagioneDelPassaggio(StatoCalcolo &s, bool raffrescamento)
{
    if (raffrescamento)
        return {&s.MesiC, &s.GiorniMeseC, &s.GiorniC, s.PrimoMeseC + 1, s.NumMesiC};
    return {&s.MesiH, &s.GiorniMeseH, &s.GiorniH, s.PrimoMeseH, s.NumMesiH};
}

// What shades an element, read once for all the months of its walk.
struct Ombreggiamento {
    QString orientamento;  // upper case
    AngoliOmbreggiamento angoli;
};

Ombreggiamento LeggiOmbreggiamento(db::Table &e)
{
    return {Testo(e, "ORIENTAMENTO").toUpper(),
            {Numero(e, "OSTRUZIONIESTERNE"), Numero(e, "AGGETTIORIZZONTALI"), Numero(e, "AGGETTIVERTICALI")}};
}

// Fsh = F1 · F2 · F3 of the element in the calendar month; 1 without any angle, and 1,
// listed once per pass, where the appendix D tables lack the element's rows.
double FattoreOmbre(StatoCalcolo &s, const Ombreggiamento &ombre, int mese)
{
    const AngoliOmbreggiamento &a = ombre.angoli;
    if (a.ostruzioni == 0 && a.aggettiOrizzontali == 0 && a.aggettiVerticali == 0)
        return 1;
    const int gradi = int(s.TabDATI->field(QStringLiteral("LATITUDINEGRADI")).asInteger());
    const int primi = int(s.TabDATI->field(QStringLiteral("LATITUDINEPRIMI")).asInteger());
    bool mancante = false;
    const double f = FattoreOmbreElemento(s.AppendiceD, ombre.orientamento, gradi, primi, mese, a, &mancante);
    if (mancante && !s.OmbreMancantiSegnalate) {
        s.OmbreMancantiSegnalate = true;
        AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI,
                              QStringLiteral("Apporti solari degli elementi ombreggiati: ") + TestoOmbreMancanti(), -1,
                              QLatin1String(kCodiceErroreDatiMancanti));
    }
    return f;
}

// Daily irradiation of the element's plane over the season (MJ/m²).
Mensili Irradiazione(StatoCalcolo &s, db::Table &e, const QString &codice, const Stagione &st)
{
    Piano piano;
    piano.inclinazione = LeggiInclinazione(e);
    piano.azimut = AngoloOrientamento(codice);
    piano.riflettanza = Numero(*s.TabDATI, "RIFLETTANZACIRCOSTANTE");
    // Every month of the order, the ones after the season included.
    NomiMesi mesi = *st.mesi;
    for (int k = 0; k < 12; ++k)
        if (mesi[k].isEmpty())
            mesi[k] = MesiCalendario()[MeseDellaStagione(k + 1, st.primo) - 1];
    return IrradiazionePiano(s, mesi, *st.lunghezze, *st.giorni, st.primo, piano, false, false,
                             QStringLiteral("l'irradiazione solare degli elementi"));
}

// The glass kind and double-window flag of a window type; a type not found is a single window.
struct Vetro {
    QString tipo = QStringLiteral("Singolo");
    bool doppio = false;
};

Vetro LeggiVetroInfisso(StatoCalcolo &s, db::Table &infissi, const QString &codice)
{
    Vetro v;
    if (!infissi.active() || !infissi.locate(QStringLiteral("CODICE"), codice))
        return v;
    v.doppio = infissi.field(QStringLiteral("INFISSODOPPIO")).asBool();
    v.tipo = TipoVetroEsposizione(infissi, s.TabProspettoC1UG);
    return v;
}

// Read once per pass and window type: every element and month of the pass asks again.
Vetro VetroInfisso(StatoCalcolo &s, db::Table &infissi, const QString &codice)
{
    const QPair<const db::Table *, QString> chiave(&infissi, codice);
    const auto it = s.VetriInfissiPassaggio.constFind(chiave);
    if (it != s.VetriInfissiPassaggio.constEnd())
        return {it->tipo, it->doppio};
    const Vetro v = LeggiVetroInfisso(s, infissi, codice);
    s.VetriInfissiPassaggio.insert(chiave, {v.tipo, v.doppio});
    return v;
}

// `orientamento` as the element has it.
double Esposizione(StatoCalcolo &s, const Vetro &v, const QString &orientamento, int mese)
{
    db::Table &t = s.pratica.DBISAMTablePROSPETTO20_11300_1;
    const auto leggi = [&] { return LeggiFattoreEsposizioneVetro(mese, v.tipo, t.active() ? &t : nullptr, v.doppio, orientamento); };
    if (mese < 1 || mese > 12)
        return leggi();
    StatoCalcolo::UltimoVetro &u = s.UltimoVetroPassaggio;
    if (!u.voce || u.doppio != v.doppio || u.tabella != t.active() || u.tipo != v.tipo || u.orientamento != orientamento) {
        const QString chiave = v.tipo + QChar(0x1f) + QChar(v.doppio ? '1' : '0') + QChar(t.active() ? '1' : '0')
            + QChar(0x1f) + orientamento;
        u = {v.tipo, orientamento, v.doppio, t.active(), &s.EsposizioniVetroPassaggio[chiave]};
    }
    const size_t m = size_t(mese - 1);
    if (!u.voce->letto[m]) {
        u.voce->fe[m] = leggi();
        u.voce->letto[m] = true;
    }
    return u.voce->fe[m];
}

// A window's movable device, read once for all the months of its walk.
struct Tendaggi {
    double fattore = 0, trasmissione = 0;
    QString orientamento;  // as the element has it
};

Tendaggi LeggiTendaggi(db::Table &e)
{
    return {Numero(e, "FATTORETENDAGGI"), Numero(e, "TRASMISSIONESOLARETOTALE"), Testo(e, "ORIENTAMENTO")};
}

// fd of a window in the month: the movable device in use for the share fw of the time.
double FattoreTendaggi(const Tendaggi &t, double fe, int mese)
{
    return FattoreSchermatureMobili(t.fattore, t.trasmissione * fe, t.orientamento, mese);
}

// The unheated space beyond an internal element and the element's share s = U·A / ΣU·A of it;
// no space (or a share of 0) when the element faces anything else.
struct Quota {
    bool trovata = false;
    double s = 0;
};

Quota QuotaVersoNonRiscaldato(StatoCalcolo &s, db::Table &e, const QString &suffisso)
{
    Quota q;
    if (!e.field(QStringLiteral("PARETEINTERNA")).asBool())
        return q;
    db::Table &c = s.TabEdificioC;
    const qint64 confine = e.field(QStringLiteral("CONFINE")).asInteger();
    // Most internal elements face heated rooms: whether a node is an unheated space is kept for
    // the pass, and only a space is read whole.
    auto noto = s.SpaziNonRiscaldatiPassaggio.constFind(confine);
    if (noto == s.SpaziNonRiscaldatiPassaggio.constEnd()) {
        const bool spazio = c.locate(QStringLiteral("IDUNICO"), confine) && c.field(QStringLiteral("TIPO")).asInteger() == 9
            && c.field(QStringLiteral("ZONANONRISCALDATA")).asBool();
        noto = s.SpaziNonRiscaldatiPassaggio.insert(confine, spazio);
    }
    if (!*noto || !c.locate(QStringLiteral("IDUNICO"), confine))
        return q;
    const double somma = Numero(c, "SOMMATORIA_TRASMITTANZE_AREE_N");
    if (somma <= 0)
        return q;
    q.trovata = true;
    const QString codice = Testo(e, "CODICESTRUTTURA");
    double ua = 0;
    switch (e.field(QStringLiteral("TIPO")).asInteger()) {
    case 3:
        if (s.TabStruttureV.locate(QStringLiteral("CODICE"), codice))
            ua = Numero(s.TabStruttureV, QStringLiteral("TRASMITTANZA") + suffisso) * Numero(e, "DIMENSIONE")
                * Numero(e, "ALTEZZA");
        break;
    case 4:
        if (s.TabStruttureH.locate(QStringLiteral("CODICE"), codice))
            ua = Numero(s.TabStruttureH, QStringLiteral("TRASMITTANZA") + suffisso) * Numero(e, "DIMENSIONE");
        break;
    case 5:
        if (s.TabInfissi.locate(QStringLiteral("CODICE"), codice))
            ua = Numero(s.TabInfissi, QStringLiteral("CONDUTTIVITATERMICA") + suffisso) * Numero(e, "DIMENSIONE");
        break;
    default:
        break;
    }
    q.s = ua / somma;
    return q;
}

// The rooms of every zone or space, in the order of the building's rows, and whether the building
// has an unheated space at all: read once per pass, as the pass adds and moves no node and every
// zone asks again for each of its walks.
void LeggiNodiPassaggio(StatoCalcolo &s)
{
    if (s.VaniLettiPassaggio)
        return;
    db::Table &a = s.TabEdificioA;
    for (a.first(); !a.eof(); a.next()) {
        s.VaniPassaggio[a.field(QStringLiteral("PADRE")).asInteger()] << a.field(QStringLiteral("IDUNICO")).asInteger();
        if (a.field(QStringLiteral("TIPO")).asInteger() == 9 && a.field(QStringLiteral("ZONANONRISCALDATA")).asBool())
            s.SpaziNonRiscaldatiInPassaggio = true;
    }
    s.VaniLettiPassaggio = true;
}

const QList<qint64> &VaniDelNodo(StatoCalcolo &s, qint64 nodo)
{
    LeggiNodiPassaggio(s);
    static const QList<qint64> kNessuno;
    const auto it = s.VaniPassaggio.constFind(nodo);
    return it != s.VaniPassaggio.constEnd() ? *it : kNessuno;
}

// Every element of every room of the zone on `s.TabZone`; with `filtro`, only the elements it
// selects, which the view reads in place of loading every element to skip it here. Only these
// walks move the cursor: the filter changes once a room's range is set and the last range stays,
// so that no change of the view rereads the elements of the whole building.
template <typename F>
void PerOgniElementoDellaZona(StatoCalcolo &s, F f, const QString &filtro = {})
{
    const QList<qint64> vani = VaniDelNodo(s, s.TabZone.field(QStringLiteral("IDUNICO")).asInteger());
    // The elements of one room at a time, by their room key.
    db::Table &e = s.TabElementi;
    if (e.indexFields() != QStringList{QStringLiteral("IDVANO"), QStringLiteral("IDUNICO")})
        e.setIndexFieldNames(QStringLiteral("IDVANO;IDUNICO"));
    bool filtroPronto = false;
    for (const qint64 vano : vani) {
        e.setRange({vano}, {vano});
        if (!filtroPronto) {
            if (filtro.isEmpty()) {
                e.setFiltered(false);
            } else {
                if (e.filter() != filtro)
                    e.setFilter(filtro);
                e.setFiltered(true);
            }
            filtroPronto = true;
        }
        for (e.first(); !e.eof(); e.next())
            f(e);
    }
}

// Every element of the unheated space on `s.TabZone`: its own and those of its rooms.
template <typename F>
void PerOgniElementoDelloSpazio(StatoCalcolo &s, F f)
{
    const qint64 spazio = s.TabZone.field(QStringLiteral("IDUNICO")).asInteger();
    const QList<qint64> vani = QList<qint64>{spazio} + VaniDelNodo(s, spazio);
    db::Table &e = s.TabElementiNonRisc;
    for (e.first(); !e.eof(); e.next())
        if (vani.contains(e.field(QStringLiteral("IDVANO")).asInteger()))
            f(e);
}

bool TipoSolare(db::Table &e)
{
    const qint64 t = e.field(QStringLiteral("TIPO")).asInteger();
    return t == 3 || t == 4 || t == 5;
}

// What the sun brings to an element facing outside: its irradiation over the season, its sunlit
// area and, for a window, its glass (from the window types of its own table); nothing for an
// element the sun does not reach or without an orientation.
struct SoleElemento {
    Mensili irradiazione{};
    double area = 0;
    bool finestra = false;
    Vetro vetro{};
};

std::optional<SoleElemento> SoleDellElemento(StatoCalcolo &s, db::Table &e, const Stagione &st, db::Table &infissi)
{
    if (!TipoSolare(e))
        return std::nullopt;
    const QString codice = CodiceOrientamento(e);
    if (codice.isEmpty())
        return std::nullopt;
    SoleElemento sole;
    sole.irradiazione = Irradiazione(s, e, codice, st);
    sole.area = Numero(e, "AREAEFFETTIVASOLEGGIATA");
    sole.finestra = e.field(QStringLiteral("TIPO")).asInteger() == 5;
    if (sole.finestra)
        sole.vetro = VetroInfisso(s, infissi, Testo(e, "CODICESTRUTTURA"));
    return sole;
}

} // namespace

int MeseDellaStagione(int k, int primoMese)
{
    const int m = k + primoMese - 1;
    return m > 12 ? m - 12 : m;
}

ApportiSolariStagione CalcolaApportiSolariZona(StatoCalcolo &s, bool raffrescamento)
{
    ApportiSolariStagione r;
    Mensili uw{}, uo{};
    const Stagione st = StagioneDelPassaggio(s, raffrescamento);
    const bool suffisso = !s.SuffissoCampi.isEmpty();
    const bool divisoSuperficie = s.TabDATI->field(QStringLiteral("HTDIVISOSUPTOTALE")).asBool();
    PerOgniElementoDellaZona(s, [&](db::Table &e) {
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool()) {
            const Quota q = QuotaVersoNonRiscaldato(s, e, s.SuffissoCampi);
            if (!q.trovata)
                return;
            const bool finestra = e.field(QStringLiteral("TIPO")).asInteger() == 5;
            for (int i = 0; i < 12; ++i) {
                const QString &n = (*st.mesi)[i];
                if (n.isEmpty())
                    continue;
                uo[i] += q.s * Numero(s.TabEdificioC, QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + n);
                // The windows towards a sunspace bring its whole direct gain.
                if (finestra)
                    uw[i] += Numero(s.TabEdificioC, QStringLiteral("APPORTISOLARI_W_ZONE_NONRSC_") + n);
            }
            return;
        }
        const std::optional<SoleElemento> sole = SoleDellElemento(s, e, st, s.TabInfissi);
        if (!sole)
            return;
        const Mensili &irr = sole->irradiazione;
        const double area = sole->area;
        const bool finestra = sole->finestra;
        const Vetro &vetro = sole->vetro;
        // The reference building keeps its shading devices only on the north.
        const bool conTendaggi = !suffisso || OrientamentoNord(Testo(e, "ORIENTAMENTO"));
        const Ombreggiamento ombre = LeggiOmbreggiamento(e);
        const Tendaggi tendaggi = finestra ? LeggiTendaggi(e) : Tendaggi{};
        for (int i = 0; i < st.numero && i < 12; ++i) {
            const int mese = MeseDellaStagione(i + 1, st.primo);
            const double fsh = FattoreOmbre(s, ombre, mese);
            if (!finestra) {
                r.opachi[i] += area * irr[i] * fsh;
                continue;
            }
            const double fe = Esposizione(s, vetro, tendaggi.orientamento, mese);
            const double fd = conTendaggi ? FattoreTendaggi(tendaggi, fe, mese) : 1;
            r.vetrati[i] += area * irr[i] * fsh * fd * fe;
            if (divisoSuperficie)
                r.areaEstiva[i] = (r.areaEstiva[i] + area * fsh * fd * fe) * irr[i] / kGiornoMedioEstivo;
            else
                r.areaEstiva[i] += area * fsh * fd * fe * irr[i] / kGiornoMedioEstivo;
        }
    });
    for (int i = 0; i < 12; ++i) {
        if (i >= st.numero) {
            r.vetrati[i] = r.opachi[i] = 0;
            continue;
        }
        const int d = (*st.giorni)[i], l = (*st.lunghezze)[i];
        if (l <= 0)
            throw ErroreCalcolo(QStringLiteral("Mese di calcolo senza giorni: impossibile ripartire gli apporti solari "
                                               "degli ambienti non riscaldati."));
        r.vetrati[i] = d * r.vetrati[i] + uw[i] / l * d;
        r.opachi[i] = d * r.opachi[i] + uo[i] / l * d;
        r.totaleStagione += r.vetrati[i];
    }
    return r;
}

AreeSolariZona CalcolaAreeSolariOrientamento(StatoCalcolo &s, const NomiMesi &mesi, int primoMese, int numeroMesi,
                                             const QString &suffisso)
{
    static const QStringList kPosizioni = {QStringLiteral("N"),  QStringLiteral("NW"), QStringLiteral("W"),
                                           QStringLiteral("SW"), QStringLiteral("S"),  QStringLiteral("SE"),
                                           QStringLiteral("E"),  QStringLiteral("NE"), QStringLiteral("ORIZ")};
    AreeSolariZona r;
    const int numero = std::clamp(numeroMesi, 0, 12);
    PerOgniElementoDellaZona(s, [&](db::Table &e) {
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool()) {
            const Quota q = QuotaVersoNonRiscaldato(s, e, {});
            if (!q.trovata)
                return;
            for (int i = 0; i < numero; ++i)
                r.opache[i][9] += q.s * Numero(s.TabEdificioC, QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + mesi[i]);
            return;
        }
        if (!TipoSolare(e))
            return;
        const qsizetype p = kPosizioni.indexOf(CodiceOrientamento(e));
        if (p < 0)
            return;
        const double area = Numero(e, "AREAEFFETTIVASOLEGGIATA");
        const bool finestra = e.field(QStringLiteral("TIPO")).asInteger() == 5;
        const Vetro vetro = finestra ? VetroInfisso(s, s.TabInfissi, Testo(e, "CODICESTRUTTURA")) : Vetro{};
        const bool conTendaggi = suffisso.isEmpty() || OrientamentoNord(Testo(e, "ORIENTAMENTO"));
        const Ombreggiamento ombre = LeggiOmbreggiamento(e);
        const Tendaggi tendaggi = finestra ? LeggiTendaggi(e) : Tendaggi{};
        for (int i = 0; i < numero; ++i) {
            const int mese = MeseDellaStagione(i + 1, primoMese);
            const double fsh = FattoreOmbre(s, ombre, mese);
            if (!finestra) {
                r.opache[i][size_t(p)] += area * fsh;
                continue;
            }
            const double fe = Esposizione(s, vetro, tendaggi.orientamento, mese);
            r.vetrate[i][size_t(p)] += area * fsh * fe * (conTendaggi ? FattoreTendaggi(tendaggi, fe, mese) : 1);
        }
    });
    return r;
}

void CalcolaFlussoCieloNonRisc(Mensili &flusso, const NomiMesi &mesi, StatoCalcolo &s, const QString &suffisso)
{
    LeggiNodiPassaggio(s);
    if (!s.SpaziNonRiscaldatiInPassaggio)
        return;  // no element faces an unheated space
    PerOgniElementoDellaZona(s, [&](db::Table &e) {
        const Quota q = QuotaVersoNonRiscaldato(s, e, suffisso);
        if (!q.trovata)
            return;
        for (int i = 0; i < 12; ++i)
            flusso[i] += q.s * Numero(s.TabEdificioC, QStringLiteral("DISPINFRAROSSA_ZONE_NONRSC_") + mesi[i]);
    }, QStringLiteral("PARETEINTERNA"));  // only an internal element faces an unheated space
}

double CalcolaApportiSolariZonaNonRiscaldata(StatoCalcolo &s)
{
    const Stagione st = StagioneDelPassaggio(s, false);
    Mensili apporti{};
    PerOgniElementoDelloSpazio(s, [&](db::Table &e) {
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool())
            return;
        const std::optional<SoleElemento> sole = SoleDellElemento(s, e, st, s.TabInfissiNonRisc);
        if (!sole)
            return;
        const Ombreggiamento ombre = LeggiOmbreggiamento(e);
        const QString orientamento = sole->finestra ? Testo(e, "ORIENTAMENTO") : QString();
        for (int i = 0; i < st.numero && i < 12; ++i) {
            const int mese = MeseDellaStagione(i + 1, st.primo);
            const double fe = sole->finestra ? Esposizione(s, sole->vetro, orientamento, mese) : 1;
            apporti[i] += fe * FattoreOmbre(s, ombre, mese) * sole->area * sole->irradiazione[i];
        }
    });
    double totale = 0;
    for (int i = 0; i < st.numero && i < 12; ++i) {
        apporti[i] *= (*st.lunghezze)[i];
        totale += apporti[i];
    }
    db::Table &z = s.TabZone;
    const double hui = Numero(z, "COEFFICIENTEHUI"), hue = Numero(z, "COEFFICIENTEHUE");
    const double b = hui + hue > 0 ? hue / (hui + hue) : 1;
    z.edit();
    for (int i = 0; i < 12; ++i)
        if (!(*st.mesi)[i].isEmpty())
            z.field(QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + (*st.mesi)[i]).setDouble((1 - b) * apporti[i]);
    z.post();
    return totale;
}

void CalcolaApportiSerraSolare(StatoCalcolo &s)
{
    db::Table &z = s.TabZone;
    if (!z.field(QStringLiteral("SERRASOLARE")).asBool())
        return;
    const Stagione st = StagioneDelPassaggio(s, false);
    db::Table &infissi = s.TabInfissiNonRisc;
    double hpe = 0;
    Mensili tau{}, indiretti{}, diretti{};
    PerOgniElementoDelloSpazio(s, [&](db::Table &e) {
        hpe += Numero(e, "TRASMITTANZALINEICA") * Numero(e, "DIMENSIONE") * Numero(e, "ALTEZZA");
        if (e.field(QStringLiteral("PARETEINTERNA")).asBool() || e.field(QStringLiteral("TIPO")).asInteger() != 5)
            return;
        if (!infissi.active() || !infissi.locate(QStringLiteral("CODICE"), Testo(e, "CODICESTRUTTURA")))
            return;
        // FATTORETELAIO is the glazed share (1 - FF) of the window's area, as the window calculation writes it
        const double g = Numero(infissi, "TRASMISSIONESOLARETOTALE"), vetro = Numero(infissi, "FATTORETELAIO");
        const Ombreggiamento ombre = LeggiOmbreggiamento(e);
        for (int i = 0; i < st.numero && i < 12; ++i)
            tau[i] += g * vetro * FattoreOmbre(s, ombre, MeseDellaStagione(i + 1, st.primo));
    });
    if (Numero(z, "SUPERFICIEVERSOTERRENO") > 0) {
        const double delta = 20 - Numero(*s.TabDATI, "TEMPERATURA");
        if (delta == 0)
            throw ErroreCalcolo(QStringLiteral("Temperatura esterna di progetto di 20 °C: impossibile calcolare lo "
                                               "scambio verso il terreno della serra solare."));
        hpe += Numero(z, "DISPERSIONETERRENO") / delta;
    }
    PerOgniElementoDelloSpazio(s, [&](db::Table &e) {
        if (!e.field(QStringLiteral("PARETEINTERNA")).asBool() || !e.field(QStringLiteral("DIVISORIOSERRA")).asBool())
            return;
        const QString codice = CodiceOrientamento(e);
        if (codice.isEmpty())
            return;
        const qint64 tipo = e.field(QStringLiteral("TIPO")).asInteger();
        const Mensili irr = Irradiazione(s, e, codice, st);
        if (tipo == 3) {
            const double ap = Numero(e, "DIMENSIONE") * Numero(e, "ALTEZZA");
            const double hp = Numero(e, "TRASMITTANZALINEICA") * ap;
            if (hp <= 0)
                return;
            for (int i = 0; i < st.numero && i < 12; ++i)
                indiretti[i] += Numero(e, "COEFFICIENTEASSORBIMENTOSOLARE") * ap * (hpe / hp) * irr[i];
        } else if (tipo == 5) {
            if (!infissi.active() || !infissi.locate(QStringLiteral("CODICE"), Testo(e, "CODICESTRUTTURA")))
                return;
            const double g = Numero(infissi, "TRASMISSIONESOLARETOTALE"), vetro = Numero(infissi, "FATTORETELAIO");
            for (int i = 0; i < st.numero && i < 12; ++i)
                diretti[i] += Numero(e, "DIMENSIONE") * vetro * g * Numero(e, "ALTEZZA") * tau[i] * irr[i];
        }
    });
    z.edit();
    for (int i = 0; i < 12; ++i) {
        const QString &n = (*st.mesi)[i];
        if (n.isEmpty())
            continue;
        const db::Field f = z.field(QStringLiteral("APPORTISOLARI_ZONE_NONRSC_") + n);
        f.setDouble(f.asDouble() + indiretti[i]);
        z.field(QStringLiteral("APPORTISOLARI_W_ZONE_NONRSC_") + n).setDouble(diretti[i]);
    }
    z.post();
}
