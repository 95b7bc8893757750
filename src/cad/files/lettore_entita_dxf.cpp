#include "cad/files/lettore_dxf_interno.h"

#include "cad/base/liste_disegno.h"
#include "cad/base/numeri.h"
#include "cad/base/testi.h"
#include "cad/base/tratteggi.h"
#include "cad/draw/blocchi.h"
#include "cad/draw/estensioni.h"
#include "cad/draw/testo.h"
#include "cad/files/colori_dxf.h"
#include "cad/files/testo_mtext.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace cad {

namespace {

constexpr double kGradi = std::numbers::pi / 180;

struct Lettura {
    const char *parola;
    char16_t lettera;
    LettoreDXF::LettoreEntita lettore;
    bool inBlocco;  // read inside the BLOCKS section too
};

const Lettura kLetture[] = {
    {"POINT", entita::Punto, &LettoreDXF::LeggiPuntoDXF, true},
    {"LINE", entita::Linea, &LettoreDXF::LeggiLineaDXF, true},
    {"ARC", entita::Arco, &LettoreDXF::LeggiArcoDXF, true},
    {"CIRCLE", entita::Cerchio, &LettoreDXF::LeggiCerchioDXF, true},
    {"TEXT", entita::Testo, &LettoreDXF::LeggiTestoDXF, true},
    {"MTEXT", entita::Testo, &LettoreDXF::LeggiMTestoDXF, true},
    {"POLYLINE", entita::Polilinea, &LettoreDXF::LeggiPolilineaDXF, true},
    {"LWPOLYLINE", entita::Polilinea, &LettoreDXF::LeggiPolilineaLeggeraDXF, true},
    {"TRATTEGGIO", entita::Tratteggio, &LettoreDXF::LeggiTratteggioDXF, true},
    {"AREA", entita::Area, &LettoreDXF::LeggiAreaDXF, true},
    {"3DFACE", entita::Faccia3D, &LettoreDXF::LeggiFaccia3DDXF, true},
    {"ELLIPSE", entita::Ellisse, &LettoreDXF::LeggiEllisseDXF, true},
    {"INSERT", entita::Blocco, &LettoreDXF::LeggiInserimentoDXF, false},
    // The building elements stand inside block definitions as the writer puts them there.
    {"MURO", entita::Muro, &LettoreDXF::LeggiMuroDXF, true},
    {"MUROFITTIZIO", entita::MuroFittizio, &LettoreDXF::LeggiMuroFittizioDXF, true},
    {"FINESTRA", entita::Finestra, &LettoreDXF::LeggiFinestraDXF, true},
    {"PORTA", entita::Porta, &LettoreDXF::LeggiPortaDXF, true},
    {"PILASTRO", entita::Pilastro, &LettoreDXF::LeggiPilastroDXF, true},
};

// Codes 10, 20, 30 into the first point and, with `secondo`, 11, 21, 31 into the second.
bool codicePunto(InfoEntita &r, int c, QByteArrayView v, bool secondo = true)
{
    switch (c) {
    case 10: r.Est1 = RealeDXF(v); return true;
    case 20: r.Nord1 = RealeDXF(v); return true;
    case 30: r.Quota1 = RealeDXF(v); return true;
    default: break;
    }
    if (!secondo)
        return false;
    switch (c) {
    case 11: r.Est2 = RealeDXF(v); return true;
    case 21: r.Nord2 = RealeDXF(v); return true;
    case 31: r.Quota2 = RealeDXF(v); return true;
    default: return false;
    }
}

}  // namespace

LettoreDXF::LettoreEntita LettoreDXF::lettorePer(QByteArrayView riga, bool inBlocco, bool esatta, bool filtrata) const
{
    for (const Lettura &l : kLetture) {
        if (esatta ? riga != QByteArrayView(l.parola) : !EParola(riga, l.parola))
            continue;
        if ((inBlocco && !l.inBlocco)
            || (filtrata && filtro_ != QLatin1String("*") && !filtro_.contains(QChar(l.lettera))))
            return nullptr;
        return l.lettore;
    }
    return nullptr;
}

LettoreDXF::Record LettoreDXF::nuovo(QChar entita, QChar tipo) const
{
    auto r = std::make_unique<InfoEntita>();
    r->Tipo = tipo;
    r->Entita = entita;
    r->Undo = gruppoUndo_;
    r->Quota1 = r->Quota2 = ctx_.Impostazioni.QuotaDefault;
    return r;
}

void LettoreDXF::leggiCoppie(const Applica &applica)
{
    int codice = CodiceDXF(righe_.leggi());
    while (codice != 0 && !righe_.fine()) {
        applica(codice, righe_.leggi());
        codice = CodiceDXF(righe_.leggi());
    }
}

void LettoreDXF::leggiCoppie(InfoEntita &r, bool tipoLinea, const Applica &applica)
{
    raccolta_ = false;
    estesi_ = false;
    datiEstesi_.clear();
    coloreVero_ = false;
    estrusione_ = {};
    gruppo_ = 0;
    gruppiEstensione_.clear();
    leggiCoppie([&](int codice, QByteArrayView valore) {
        // A group's pairs are no fields of the entity; a reader that keeps its pairs keeps them.
        if (gruppoEstensione(codice, valore)) {
            applica(codice, valore);
            return true;
        }
        return applica(codice, valore) || codiceComune(r, tipoLinea, codice, valore);
    });
    conDatiEstesi(r);
}

bool LettoreDXF::gruppoEstensione(int codice, QByteArrayView valore)
{
    if (codice != 102 && gruppo_ == 0)
        return false;
    const QByteArrayView t = Taglia(valore);
    if (codice == 102 && t.startsWith('{'))
        gruppo_ = EParola(t, {"{ACAD_XDICTIONARY", "{ACAD_REACTORS"}) ? 1 : 2;
    // The objects they name are those of the file opened, which only it keeps.
    if (gruppo_ == 1 && apertura_)
        gruppiEstensione_.push_back({codice, testo(t)});
    if (codice == 102 && !t.startsWith('{'))
        gruppo_ = 0;
    return true;
}

void LettoreDXF::conDatiEstesi(InfoEntita &r)
{
    if (datiEstesi_.empty() && gruppiEstensione_.empty())
        return;
    auto dati = r.Conservato ? std::make_shared<DatiConservati>(*r.Conservato) : std::make_shared<DatiConservati>();
    if (!datiEstesi_.empty())
        dati->DatiEstesi = std::move(datiEstesi_);
    if (!gruppiEstensione_.empty()) {
        dati->GruppiEstensione = std::move(gruppiEstensione_);
        dati->GestoreGruppi = r.Gestore;
    }
    datiEstesi_.clear();
    gruppiEstensione_.clear();
    r.Conservato = std::move(dati);
}

bool LettoreDXF::codiceComune(InfoEntita &r, bool tipoLinea, int codice, QByteArrayView valore)
{
    switch (codice) {
    case 8: layer(r, valore); return true;
    case 62:
        // A true colour given besides the index is the entity's colour.
        if (!coloreVero_)
            r.Colore = colore(valore);
        return true;
    case 420:
        if (const auto v = ConvertiInteroDXF(valore)) {
            r.Colore = ColoreVeroDXF(*v & 0xFFFFFF);
            coloreVero_ = true;
        }
        return true;
    case 5:
        if (ctx_.GestoriDaFile)
            r.Gestore = ConvertiGestoreDXF(valore);
        return true;
    case 6:
        if (!tipoLinea)
            return false;
        r.TipoLinea = this->tipoLinea(valore);
        return true;
    case 1001:
    case 1000:
        // Another application's data are kept as they stand; the lines of "ACAD" are the
        // record's attributes.
        if (codice == 1001)
            estesi_ = !EParola(valore, "ACAD");
        if (estesi_) {
            datoEsteso(codice, valore);
        } else if (nelDisegno()) {
            if (!r.Attributi)
                r.Attributi.emplace();
            attributo(codice, valore, *r.Attributi);
            if (r.Attributi->isEmpty())
                r.Attributi.reset();
        }
        return true;
    case 67:
        carta_ = carta_ || ConvertiInteroDXF(valore).value_or(0) != 0;
        return true;
    case 210:
    case 220:
    case 230:
        // Not a number: the direction stays as it was, as the code would be passed over.
        if (const auto v = ConvertiRealeDXF(valore))
            estrusione_.codice(codice, *v);
        return true;
    default:
        if (codice > 1001 && codice <= 1071) {
            if (estesi_)
                datoEsteso(codice, valore);
            return true;
        }
        return false;
    }
}

void LettoreDXF::datoEsteso(int codice, QByteArrayView valore)
{
    if (apertura_ || nelDisegno())
        datiEstesi_.push_back({codice, testo(valore)});
}

void LettoreDXF::attributo(int codice, QByteArrayView valore, QStringList &righe)
{
    // Only the lines of the application "ACAD" are the record's attributes.
    if (codice == 1001)
        raccolta_ = EParola(valore, "ACAD");
    else if (raccolta_)
        righe << testo(valore);
}

void LettoreDXF::layer(InfoEntita &r, QByteArrayView valore)
{
    const int indice = layerDaValore(valore, kColoreBianco);
    r.Layer = indice;
    r.Congelato = std::int16_t(ctx_.ListaLayer[indice].Congelato);
}

std::int64_t LettoreDXF::colore(QByteArrayView valore) const
{
    return ColoreDaDXF(std::abs(std::int64_t(InteroDXF(valore))), coloriSoloACI_);
}

std::int64_t LettoreDXF::tipoLinea(QByteArrayView valore) const
{
    return CercaTipoLineaCaricato(testo(Taglia(valore)), ctx_.ListaTipiLinea);
}

std::int64_t LettoreDXF::tratteggio(QByteArrayView valore) const
{
    const QString nome = testo(Taglia(valore));
    // "-2" is a solid fill; "-1", no fill, is what the writer gives a face without one.
    if (nome == QLatin1String("-2") || nome == QLatin1String("-1"))
        return nome.toInt();
    const int indice = CercaTratteggioCaricato(nome, ctx_.ListaTratteggi);
    if (indice >= 0)
        return indice;
    return ctx_.ListaTratteggi.empty() ? -1 : 0;
}

void LettoreDXF::indiceTratteggio(InfoEntita &r, QByteArrayView valore) const
{
    // The number of a pattern the writer had no name for: it stays the entity's.
    const auto n = ConvertiInteroDXF(valore);
    if (n && *n >= 0 && r.TipoLinea == kNessunTratteggio)
        r.TipoLinea = *n;
}

LettoreDXF::Record LettoreDXF::continuazione(const InfoEntita &testa, bool tipoLinea) const
{
    Record r = nuovo(testa.Entita, QChar(entita::Continuazione));
    r->Layer = testa.Layer;
    r->Congelato = testa.Congelato;
    r->Colore = testa.Colore;
    if (tipoLinea)
        r->TipoLinea = testa.TipoLinea;
    return r;
}

std::int64_t LettoreDXF::gestore(std::int64_t letto)
{
    // While a drawing is opened a record without a handle of its own waits for the end of the
    // read, when the highest handle of the file is known.
    if (ctx_.GestoriDaFile && letto <= 0)
        return 0;
    return ctx_.NuovoGestore(std::int32_t(letto));
}

int LettoreDXF::accodaTestata(Record r)
{
    r->Gestore = gestore(r->Gestore);
    ListaRecord &l = lista();
    l.push_back(std::move(r));
    if (nelDisegno())
        ++ctx_.ContatoreEntita;
    return int(l.size()) - 1;
}

void LettoreDXF::accodaContinuazione(Record r)
{
    r->Gestore = gestore(r->Gestore);
    lista().push_back(std::move(r));
}

void LettoreDXF::misura(int testa)
{
    if (!nelDisegno())
        return;
    const InfoEntita &r = *ctx_.ListaEntita[testa];
    // The first entity with extents starts them: kept entities have none.
    const int misurate = ctx_.ContatoreEntita - conservate_;
    switch (r.Entita.unicode()) {
    case entita::Muro:
    case entita::MuroFittizio:
    case entita::Finestra:
    case entita::Porta:
    case entita::Pilastro: AggiornaEstensioneLinea(ctx_, testa, misurate); break;
    case entita::Blocco:
        EstensioneRiferimentoBlocco(ctx_, ctx_.ListaEntita, blocchi_, testa, int(ctx_.ListaEntita.size()));
        break;
    default: AggiornaEstensioneEntita(ctx_, testa, misurate, ctx_.ListaEntita, false);
    }
}

// Two points: lines, walls, fictitious walls, windows, doors and pillars; `valore2` reads the
// height of an opening.
void LettoreDXF::leggiLineare(QChar entita, bool valore2)
{
    Record r = nuovo(entita);
    const bool elemento = entita != QChar(entita::Linea);
    leggiCoppie(*r, true, [&](int c, QByteArrayView v) {
        if (codicePunto(*r, c, v))
            return true;
        switch (c) {
        case 40:
            if (!elemento)
                return false;
            r->Val1 = RealeDXF(v);
            return true;
        case 41:
            if (!valore2)
                return false;
            r->Val2 = RealeDXF(v);
            return true;
        default: return false;
        }
    });
    misura(accodaTestata(std::move(r)));
}

void LettoreDXF::LeggiLineaDXF() { leggiLineare(QChar(entita::Linea), false); }
void LettoreDXF::LeggiMuroDXF() { leggiLineare(QChar(entita::Muro), false); }
void LettoreDXF::LeggiMuroFittizioDXF() { leggiLineare(QChar(entita::MuroFittizio), false); }
void LettoreDXF::LeggiFinestraDXF() { leggiLineare(QChar(entita::Finestra), true); }
void LettoreDXF::LeggiPortaDXF() { leggiLineare(QChar(entita::Porta), true); }
void LettoreDXF::LeggiPilastroDXF() { leggiLineare(QChar(entita::Pilastro), false); }

void LettoreDXF::LeggiPuntoDXF()
{
    Record r = nuovo(QChar(entita::Punto));
    leggiCoppie(*r, false, [&](int c, QByteArrayView v) { return codicePunto(*r, c, v, false); });
    misura(accodaTestata(std::move(r)));
}

namespace {

// An arc or a circle whose plane is tilted is an ellipse in plan.
void inEllisse(InfoEntita &r, const EstrusioneDXF &estrusione, bool intero)
{
    const auto e = estrusione.ellisse(r.Val1, r.Ang1, r.Ang2);
    r.Entita = QChar(entita::Ellisse);
    r.Est2 = e.asseEst, r.Nord2 = e.asseNord, r.Quota2 = 0;
    r.Val1 = e.rapporto;
    r.Ang1 = intero ? 0 : e.inizio;
    r.Ang2 = intero ? kDuePi : e.fine;
}

}  // namespace

void LettoreDXF::LeggiArcoDXF()
{
    Record r = nuovo(QChar(entita::Arco));
    leggiCoppie(*r, true, [&](int c, QByteArrayView v) {
        if (codicePunto(*r, c, v, false))
            return true;
        switch (c) {
        case 40: r->Val1 = RealeDXF(v); return true;
        case 50: r->Ang1 = RealeDXF(v) * kGradi; return true;
        case 51: r->Ang2 = RealeDXF(v) * kGradi; return true;
        default: return false;
        }
    });
    // The end lies beyond the start: equal angles are a whole turn.
    if (r->Ang2 <= r->Ang1)
        r->Ang2 += kDuePi;
    if (!estrusione_.standard()) {
        estrusione_.nelMondo(r->Est1, r->Nord1, r->Quota1);
        if (estrusione_.verticale()) {
            // Seen from below the arc runs the other way round: its ends swap.
            const bool intero = r->Ang2 - r->Ang1 >= kDuePi - kTolleranzaGeometrica;
            const double inizio = estrusione_.angolo(r->Ang1), fine = estrusione_.angolo(r->Ang2);
            r->Ang1 = estrusione_.rovescia() ? fine : inizio;
            r->Ang2 = estrusione_.rovescia() ? inizio : fine;
            if (r->Ang2 <= r->Ang1 || intero)
                r->Ang2 += kDuePi;
        } else {
            inEllisse(*r, estrusione_, r->Ang2 - r->Ang1 >= kDuePi - kTolleranzaGeometrica);
        }
    }
    misura(accodaTestata(std::move(r)));
}

void LettoreDXF::LeggiCerchioDXF()
{
    Record r = nuovo(QChar(entita::Cerchio));
    leggiCoppie(*r, true, [&](int c, QByteArrayView v) {
        if (c == 40)
            r->Val1 = RealeDXF(v);
        return c == 40 || codicePunto(*r, c, v, false);
    });
    estrusione_.nelMondo(r->Est1, r->Nord1, r->Quota1);
    if (!estrusione_.verticale()) {
        inEllisse(*r, estrusione_, true);
    } else {
        // The point of the circle due east of the centre.
        r->Est2 = r->Est1 + r->Val1;
        r->Nord2 = r->Nord1;
        r->Quota2 = r->Quota1;
    }
    misura(accodaTestata(std::move(r)));
}

void LettoreDXF::LeggiEllisseDXF()
{
    Record r = nuovo(QChar(entita::Ellisse));
    leggiCoppie(*r, true, [&](int c, QByteArrayView v) {
        if (codicePunto(*r, c, v))
            return true;
        switch (c) {
        case 40: r->Val1 = RealeDXF(v); return true;
        case 41: r->Ang1 = RealeDXF(v); return true;
        case 42: r->Ang2 = RealeDXF(v); return true;
        default: return false;
        }
    });
    // The points are the drawing's already; seen from below the parameters run backwards. In a
    // tilted plane the plan shows another ellipse.
    if (!estrusione_.verticale()) {
        const bool intero =
            NormalizzaAngolo(r->Ang1) < kTolleranzaGeometrica && NormalizzaAngolo(r->Ang2) < kTolleranzaGeometrica;
        const auto e = estrusione_.ellisseDaAsse(r->Est2, r->Nord2, r->Quota2, r->Val1, r->Ang1, r->Ang2);
        r->Est2 = e.asseEst, r->Nord2 = e.asseNord, r->Quota2 = 0;
        r->Val1 = e.rapporto;
        r->Ang1 = intero ? 0 : e.inizio;
        r->Ang2 = intero ? kDuePi : e.fine;
        misura(accodaTestata(std::move(r)));
        return;
    }
    if (estrusione_.rovescia()) {
        const double inizio = r->Ang1;
        r->Ang1 = -r->Ang2;
        r->Ang2 = -inizio;
    }
    r->Ang1 = NormalizzaAngolo(r->Ang1);
    r->Ang2 = NormalizzaAngolo(r->Ang2);
    if (r->Ang1 < kTolleranzaGeometrica && r->Ang2 < kTolleranzaGeometrica) {
        r->Ang1 = 0;
        r->Ang2 = kDuePi;
    }
    misura(accodaTestata(std::move(r)));
}

void LettoreDXF::LeggiTestoDXF() { leggiTesto(false); }
void LettoreDXF::LeggiMTestoDXF() { leggiTesto(true); }

void LettoreDXF::leggiTesto(bool mtesto)
{
    Record r = nuovo(QChar(entita::Testo));
    r->Val1 = 1.0;
    r->Val2 = 1.0;
    r->TipoLinea = -1;
    QString contenuto;
    // An MTEXT: its pairs kept, where its lines start, the direction of its first line.
    auto dati = mtesto ? std::make_shared<DatiConservati>() : nullptr;
    int aggancio = 1;
    double interlinea = 1, direzioneEst = 0, direzioneNord = 0, larghezzaBox = 0;
    // A TEXT's justification and its alignment point.
    int orizzontale = 0, verticale = 0;
    double allineamento[3] = {0, 0, 0};
    bool conPunto = false;
    std::vector<CoppiaDXF> posizione;  // a TEXT's placing pairs as they stand
    leggiCoppie(*r, false, [&](int c, QByteArrayView v) {
        if (dati)
            dati->Coppie.push_back({c, testo(v)});
        else if ((c >= 10 && c <= 50 && c % 10 == 0) || c == 11 || c == 21 || c == 31 || c == 41)
            posizione.push_back({c, testo(Taglia(v))});
        switch (c) {
        case 10: r->Est1 = r->Est2 = RealeDXF(v); return true;
        case 20: r->Nord1 = RealeDXF(v); return true;
        case 30: r->Quota1 = r->Quota2 = RealeDXF(v); return true;
        case 40: r->Val1 = RealeDXF(v); return true;
        case 41:
            // An MTEXT's is the width of its box, where its lines wrap.
            if (mtesto)
                larghezzaBox = RealeDXF(v);
            else
                r->Val2 = RealeDXF(v);
            return true;
        case 50: r->Ang1 = RealeDXF(v) * kGradi; return true;
        case 7: r->TipoLinea = CercaNomeInLista(testo(Taglia(v)), ctx_.ListaStiliTesto); return true;
        case 3:
        case 1: contenuto += testo(v); return true;
        default: break;
        }
        if (!mtesto) {
            switch (c) {
            case 72: orizzontale = ConvertiInteroDXF(v).value_or(0); return true;
            case 73: verticale = ConvertiInteroDXF(v).value_or(0); return true;
            case 11: allineamento[0] = RealeDXF(v), conPunto = true; return true;
            case 21: allineamento[1] = RealeDXF(v), conPunto = true; return true;
            case 31: allineamento[2] = RealeDXF(v); return true;
            default: return false;
            }
        }
        switch (c) {
        case 71: aggancio = ConvertiInteroDXF(v).value_or(1); return true;
        case 44: interlinea = FattoreInterlinea(ConvertiRealeDXF(v).value_or(1)); return true;
        case 11: direzioneEst = RealeDXF(v); return true;
        case 21: direzioneNord = RealeDXF(v); return true;
        default: return false;
        }
    });
    if (!mtesto && r->TipoLinea < 0)
        r->TipoLinea = std::max(CercaNomeInLista(QStringLiteral("STANDARD"), ctx_.ListaStiliTesto), 0);
    if (!mtesto && (orizzontale != 0 || verticale != 0) && conPunto)
        giustifica(*r, orizzontale, verticale, allineamento, contenuto);
    // A TEXT stands in its own plane; an MTEXT's point is the drawing's already.
    const bool comeLetto = !mtesto && r->Allineamento != 0 && estrusione_.standard();
    if (!mtesto && !estrusione_.standard()) {
        estrusione_.nelMondo(r->Est1, r->Nord1, r->Quota1);
        r->Ang1 = estrusione_.angolo(r->Ang1);
        r->Est2 = r->Est1;
        r->Quota2 = r->Quota1;
    }
    if (mtesto) {
        if (r->TipoLinea < 0)
            r->TipoLinea = std::max(CercaNomeInLista(QStringLiteral("STANDARD"), ctx_.ListaStiliTesto), 0);
        contenuto = AvvolgiTesto(ctx_, int(r->TipoLinea), TestoDaMText(contenuto), r->Val1, r->Val2, larghezzaBox);
        if (std::hypot(direzioneEst, direzioneNord) > kTolleranzaGeometrica)
            r->Ang1 = NormalizzaAngolo(std::atan2(direzioneNord, direzioneEst));
        // The record starts at the baseline of the first line: the MTEXT's point is the corner
        // or side of its box that the attachment names, its lines as far apart as its spacing
        // puts them, which the record keeps for every drawing of them.
        r->Interlinea = interlinea;
        const double h = r->Val1;
        const double righe = double(contenuto.count(QLatin1Char('\n')) + 1);
        const double scatola = h + (righe - 1) * InterlineaTesto(h, interlinea);
        const int fila = aggancio >= 1 && aggancio <= 9 ? (aggancio - 1) / 3 : 0;
        const double giu = h - (fila == 1 ? scatola / 2 : fila == 2 ? scatola : 0);
        r->Est1 += giu * std::sin(r->Ang1);
        r->Nord1 -= giu * std::cos(r->Ang1);
        // Centred or right: the first line's left end, the justification kept.
        const int colonna = aggancio >= 1 && aggancio <= 9 ? (aggancio - 1) % 3 : 0;
        if (colonna > 0) {
            const double w = LarghezzaRigaTesto(ctx_, int(r->TipoLinea), contenuto.section(QLatin1Char('\n'), 0, 0),
                                                r->Val1, r->Val2);
            const double lungo = colonna == 1 ? -w / 2 : -w;
            r->Est1 += lungo * std::cos(r->Ang1);
            r->Nord1 += lungo * std::sin(r->Ang1);
            r->Allineamento = std::uint8_t(colonna);
        }
        r->Est2 = r->Est1;
    }
    if (r->TipoLinea < 0)
        r->TipoLinea = std::max(CercaNomeInLista(QStringLiteral("STANDARD"), ctx_.ListaStiliTesto), 0);
    r->Nord2 = r->Nord1 + r->Val1;
    r->Testo = contenuto;
    if (dati) {
        // The MTEXT goes back as it was read while the record keeps what it had.
        dati->Coppie.insert(dati->Coppie.begin(), {0, QStringLiteral("MTEXT")});
        dati->Letto = *r;
        r->Conservato = std::move(dati);
    }
    if (comeLetto) {
        auto letto = r->Conservato ? std::make_shared<DatiConservati>(*r->Conservato) : std::make_shared<DatiConservati>();
        letto->PosizioneLetta = std::move(posizione);
        letto->TestoLetto = *r;
        letto->TestoLetto->Conservato.reset();
        r->Conservato = std::move(letto);
    }
    misura(accodaTestata(std::move(r)));
}

void LettoreDXF::giustifica(InfoEntita &r, int orizzontale, int verticale, const double punto[3],
                            const QString &contenuto) const
{
    // The record keeps the left end of the baseline, which every drawing routine starts from, and
    // the justification, which the writer gives back.
    const QString riga = contenuto.section(QLatin1Char('\n'), 0, 0);
    if (orizzontale == 3 || orizzontale == 5) {
        // Aligned or fitted between the first point and the second: the direction from them, the
        // length filled by the width (fitted) or by the whole text (aligned).
        const double de = punto[0] - r.Est1, dn = punto[1] - r.Nord1, d = std::hypot(de, dn);
        const double naturale = LarghezzaRigaTesto(ctx_, int(r.TipoLinea), riga, r.Val1, r.Val2);
        if (d > kTolleranzaGeometrica && naturale > kTolleranzaGeometrica) {
            r.Ang1 = NormalizzaAngolo(std::atan2(dn, de));
            if (orizzontale == 5)
                r.Val2 *= d / naturale;
            else
                r.Val1 *= d / naturale;
        }
        r.Allineamento = std::uint8_t(orizzontale);
        return;
    }
    if (orizzontale < 0 || orizzontale > 4 || verticale < 0 || verticale > 3)
        return;
    double lungo = 0, traverso = 0;
    ScostamentoAllineamento(orizzontale, verticale, LarghezzaRigaTesto(ctx_, int(r.TipoLinea), riga, r.Val1, r.Val2),
                            r.Val1, lungo, traverso);
    const double c = std::cos(r.Ang1), s = std::sin(r.Ang1);
    r.Est1 = punto[0] + lungo * c - traverso * s;
    r.Nord1 = punto[1] + lungo * s + traverso * c;
    r.Quota1 = punto[2];
    r.Est2 = r.Est1;
    r.Quota2 = r.Quota1;
    r.Allineamento = std::uint8_t(orizzontale | verticale << 4);
}

void LettoreDXF::verticiNelMondo(int primo)
{
    if (estrusione_.standard())
        return;
    ListaRecord &l = lista();
    for (std::size_t i = std::size_t(primo); i < l.size(); ++i) {
        InfoEntita &v = *l[i];
        estrusione_.nelMondo(v.Est1, v.Nord1, v.Quota1);
        if (estrusione_.rovescia())
            v.Val1 = -v.Val1;  // a bulge turns the other way seen from below
    }
}

void LettoreDXF::LeggiPolilineaDXF()
{
    Record testa = nuovo(QChar(entita::Polilinea));
    bool chiusa = false, piana = true, maglia = false;
    const qsizetype inizio = righe_.posizione();
    leggiCoppie(*testa, true, [&](int c, QByteArrayView v) {
        if (c != 70)
            return false;
        const int flag = InteroDXF(v);
        maglia = (flag & (16 | 64)) != 0;
        chiusa = chiusa || flag % 2 != 0;
        piana = (flag & 8) == 0;  // 3D polylines give the drawing's points
        if (chiusa)
            testa->Val1 = 1.0;
        if (flag % 8 > 3)
            testa->Val2 = 1.0;  // spline or curve fit: the program draws its own curve
        return true;
    });
    // A mesh is no outline: it is kept as the file gave it, faces and all.
    if (maglia) {
        righe_.vaiA(inizio);
        leggiConservata("POLYLINE");
        return;
    }
    const EstrusioneDXF estrusione = estrusione_;
    // The vertices take the head's layer, frozen flag, line type and colour.
    const InfoEntita modello = *testa;
    const int indice = accodaTestata(std::move(testa));

    bool primo = true;
    double primoEst = 0, primoNord = 0, primaQuota = 0;
    perOgniSottoRecord("VERTEX", [&] {
        Record v = continuazione(modello, true);
        bool scartato = false;
        leggiCoppie(*v, true, [&](int c, QByteArrayView val) {
            if (codicePunto(*v, c, val, false))
                return true;
            switch (c) {
            case 42: v->Val1 = RealeDXF(val); return true;
            case 70: scartato = ConvertiInteroDXF(val).value_or(0) % 16 > 7; return true;  // spline-fit vertex
            default: return false;
            }
        });
        if (scartato)
            return;
        if (primo) {
            primoEst = v->Est1, primoNord = v->Nord1, primaQuota = v->Quota1;
            primo = false;
        }
        accodaContinuazione(std::move(v));
    });
    // The SEQEND's own pairs: its handle is the one of the closing vertex, which the file leaves
    // out; an open polyline keeps it on its head, so that the file written keeps it too.
    QByteArrayView gestoreFine;
    if (EParola(righe_.ultima(), "SEQEND"))
        leggiCoppie([&](int c, QByteArrayView v) {
            if (c == 5)
                gestoreFine = v;
            return true;
        });
    if (chiusa && !primo) {
        Record v = continuazione(modello, true);
        v->Est1 = primoEst, v->Nord1 = primoNord, v->Quota1 = primaQuota;
        if (ctx_.GestoriDaFile)
            v->Gestore = ConvertiGestoreDXF(gestoreFine);
        accodaContinuazione(std::move(v));
    } else if (!gestoreFine.isEmpty()) {
        InfoEntita &h = *lista()[std::size_t(indice)];
        auto dati = h.Conservato ? std::make_shared<DatiConservati>(*h.Conservato) : std::make_shared<DatiConservati>();
        gestoreConservato(gestoreFine, dati->Gestori);
        if (!dati->Gestori.empty())
            h.Conservato = std::move(dati);
    }
    if (piana) {
        estrusione_ = estrusione;
        verticiNelMondo(indice + 1);
    }
    misura(indice);
}

void LettoreDXF::LeggiPolilineaLeggeraDXF()
{
    Record testa = nuovo(QChar(entita::Polilinea));
    double elevazione = 0;
    bool chiusa = false;
    raccolta_ = false;
    estesi_ = false;
    datiEstesi_.clear();
    coloreVero_ = false;
    estrusione_ = {};
    gruppo_ = 0;
    gruppiEstensione_.clear();
    int codice = CodiceDXF(righe_.leggi());
    while (codice != 0 && codice != 10 && !righe_.fine()) {
        const QByteArrayView v = righe_.leggi();
        if (gruppoEstensione(codice, v)) {
            // kept with the head, as a group of any entity
        } else if (codice == 70 && InteroDXF(v) % 2 != 0) {
            chiusa = true;
            testa->Val1 = 1.0;
        } else if (codice == 38) {
            elevazione = ConvertiRealeDXF(v).value_or(0);
        } else {
            codiceComune(*testa, true, codice, v);
        }
        codice = CodiceDXF(righe_.leggi());
    }
    const InfoEntita modello = *testa;
    const int indice = accodaTestata(std::move(testa));

    bool primo = true;
    double primoEst = 0, primoNord = 0;
    ListaRecord &l = lista();
    const auto vertice = [&](double est, double nord, double bulge) {
        Record v = continuazione(modello, true);
        v->Est1 = est, v->Nord1 = nord, v->Quota1 = elevazione;
        v->Val1 = bulge;
        accodaContinuazione(std::move(v));
    };
    while (codice != 0 && !righe_.fine()) {
        const QByteArrayView valore = righe_.leggi();
        if (codice == 42 && !primo) {
            // A bulge after the widths 40 and 41 of its vertex.
            l.back()->Val1 = RealeDXF(valore);
            codice = CodiceDXF(righe_.leggi());
            continue;
        }
        if (codice != 10) {
            // The extrusion and the extended data come after the vertices: the head's.
            if (codice == 210 || codice == 220 || codice == 230 || codice >= 1000)
                codiceComune(*l[std::size_t(indice)], false, codice, valore);
            codice = CodiceDXF(righe_.leggi());
            continue;
        }
        // East, then the next pair's value as north.
        const double est = RealeDXF(valore);
        righe_.leggi();
        if (righe_.fine())
            break;
        const double nord = RealeDXF(righe_.leggi());
        if (primo) {
            primoEst = est, primoNord = nord;
            primo = false;
        }
        vertice(est, nord, 0);
        codice = CodiceDXF(righe_.leggi());
    }
    if (chiusa && !primo)
        vertice(primoEst, primoNord, 0);
    conDatiEstesi(*l[std::size_t(indice)]);
    verticiNelMondo(indice + 1);
    misura(indice);
}

void LettoreDXF::perOgniSottoRecord(QByteArrayView parola, const std::function<void()> &leggiRecord)
{
    // Any other line is passed over with the line after it.
    for (QByteArrayView riga = righe_.leggi(); !EParola(riga, "SEQEND") && !righe_.fine(); riga = righe_.leggi()) {
        if (EParola(riga, parola))
            leggiRecord();
        else
            righe_.leggi();
    }
}

void LettoreDXF::leggiBordi(const InfoEntita &testa, bool coloreRiempimento)
{
    // The sides up to a SEQEND, or up to the first record of another kind (the next entity), which
    // stays to be read.
    while (!righe_.fine() && EParola(righe_.prossima(), "BORDO")) {
        righe_.leggi();
        Record lato = continuazione(testa, false);
        lato->Quota1 = lato->Quota2 = 0;
        if (coloreRiempimento)
            lato->Ang2 = testa.Ang2;
        raccolta_ = false;
        leggiCoppie([&](int c, QByteArrayView v) {
            return codicePunto(*lato, c, v) || ((c == 5 || c == 1001 || c == 1000) && codiceComune(*lato, false, c, v));
        });
        accodaContinuazione(std::move(lato));
    }
    // The SEQEND's own pairs: the next keyword follows.
    if (!righe_.fine() && EParola(righe_.prossima(), "SEQEND")) {
        righe_.leggi();
        SaltaEntitaDXF(righe_);
    }
}

void LettoreDXF::LeggiTratteggioDXF()
{
    Record r = nuovo(QChar(entita::Tratteggio));
    r->Val1 = 1.0;
    leggiCoppie(*r, false, [&](int c, QByteArrayView v) {
        switch (c) {
        case 6: r->TipoLinea = tratteggio(v); return true;
        case 71: indiceTratteggio(*r, v); return true;
        case 40: r->Val1 = RealeDXF(v); return true;
        case 50: r->Ang1 = RealeDXF(v); return true;
        case 41: r->Est1 = RealeDXF(v); return true;
        case 42: r->Nord1 = RealeDXF(v); return true;
        default: return false;
        }
    });
    const InfoEntita modello = *r;
    const int indice = accodaTestata(std::move(r));
    leggiBordi(modello, false);
    misura(indice);
}

// The fill codes that areas and 3D faces share.
bool LettoreDXF::codiceRiempimento(InfoEntita &r, int c, QByteArrayView v)
{
    switch (c) {
    case 6: r.Val2 = double(tipoLinea(v)); return true;
    case 7: r.TipoLinea = tratteggio(v); return true;
    case 71: indiceTratteggio(r, v); return true;
    case 63: r.Ang2 = double(colore(v)); return true;
    case 40: r.Val1 = RealeDXF(v); return true;
    case 50: r.Ang1 = RealeDXF(v); return true;
    case 41: r.Est1 = RealeDXF(v); return true;
    case 42: r.Nord1 = RealeDXF(v); return true;
    default: return false;
    }
}

void LettoreDXF::LeggiAreaDXF()
{
    Record r = nuovo(QChar(entita::Area));
    r->Val1 = 1.0;
    r->Val2 = -1.0;
    r->Ang2 = -1.0;
    leggiCoppie(*r, false, [&](int c, QByteArrayView v) { return codiceRiempimento(*r, c, v); });
    const InfoEntita modello = *r;
    const int indice = accodaTestata(std::move(r));
    leggiBordi(modello, true);
    misura(indice);
}

void LettoreDXF::LeggiFaccia3DDXF()
{
    Record r = nuovo(QChar(entita::Faccia3D));
    r->Val1 = 1.0;
    r->Val2 = -1.0;
    r->Ang2 = -1.0;
    r->TipoLinea = -2;
    const ParametriUcs &ucs = ctx_.Impostazioni.Ucs;
    const double quota = ctx_.Impostazioni.QuotaDefault + (ucs.Attivo ? ucs.zOrigine : 0);
    struct Angolo {
        double e = 0, n = 0, q = 0;
    };
    Angolo angoli[4];
    for (Angolo &a : angoli)
        a.q = quota;
    int numero = 0;
    bool quarto = false;
    leggiCoppie(*r, false, [&](int c, QByteArrayView v) {
        if (c >= 10 && c <= 33 && c % 10 <= 3) {
            Angolo &a = angoli[c % 10];
            const double valore = RealeDXF(v);
            if (c < 20) {
                a.e = valore;
                ++numero;
                quarto = quarto || c == 13;
            } else if (c < 30) {
                a.n = valore;
            } else {
                a.q = valore;
            }
            return true;
        }
        return codiceRiempimento(*r, c, v);
    });
    if (numero < 3)
        return;
    const InfoEntita modello = *r;
    const int indice = accodaTestata(std::move(r));
    const auto lato = [&](const Angolo &da, const Angolo &a) {
        Record s = continuazione(modello, false);
        s->TipoLinea = -2;
        s->Ang2 = modello.Ang2;
        s->Est1 = da.e, s->Nord1 = da.n, s->Quota1 = da.q;
        s->Est2 = a.e, s->Nord2 = a.n, s->Quota2 = a.q;
        accodaContinuazione(std::move(s));
    };
    lato(angoli[0], angoli[1]);
    lato(angoli[1], angoli[2]);
    const Angolo &terzo = angoli[2], &ultimo = angoli[3];
    if (quarto && (ultimo.e != terzo.e || ultimo.n != terzo.n || ultimo.q != terzo.q)) {
        lato(terzo, ultimo);
        lato(ultimo, angoli[0]);
    } else {
        lato(terzo, angoli[0]);
    }
    misura(indice);
}

void LettoreDXF::LeggiInserimentoDXF()
{
    InfoEntita r;
    r.Layer = ctx_.LayerCorrente;
    r.Colore = ctx_.ColoreCorrente;
    r.Congelato = 0;
    r.Est2 = r.Nord2 = r.Quota2 = 1.0;
    QString nome;
    // Its own pairs go back as read while the reference stays as read (its extrusion among them).
    auto dati = std::make_shared<DatiConservati>();
    dati->Coppie.push_back({0, QStringLiteral("INSERT")});
    leggiCoppie(r, false, [&](int c, QByteArrayView v) {
        dati->Coppie.push_back({c, testo(v)});
        if (codicePunto(r, c, v, false))
            return true;
        switch (c) {
        // A reference's colour 0 is "by block": each entity keeps its own colour.
        case 62:
            if (!coloreVero_)
                r.Colore = std::abs(InteroDXF(v)) == 0 ? -2 : colore(v);
            return true;
        case 41: r.Est2 = RealeDXF(v); return true;
        case 42: r.Nord2 = RealeDXF(v); return true;
        case 43: r.Quota2 = RealeDXF(v); return true;
        case 50: r.Ang1 = RealeDXF(v) * kGradi; return true;
        case 2: nome = testo(v); return true;
        default: return false;
        }
    });
    if (!estrusione_.standard()) {
        estrusione_.nelMondo(r.Est1, r.Nord1, r.Quota1);
        if (estrusione_.verticale()) {
            // Seen from below: the block mirrored east-west and upside down, turned the other way.
            r.Est2 = -r.Est2;
            r.Quota2 = -r.Quota2;
            r.Ang1 = NormalizzaAngolo(-r.Ang1);
        } else {
            // A tilted plane: the turn and the scales stay along the plane's own axes.
            r.Estrusione = {estrusione_.x, estrusione_.y, estrusione_.z};
        }
    }
    ListaRecord &l = lista();
    const int indice = CreaEntitaBlocco(ctx_, l, nome, QString(), r.Est1, r.Nord1, r.Quota1, r.Est2, r.Nord2, r.Quota2,
                                        r.Ang1, r.Layer, r.Colore, std::int32_t(r.Gestore), r.Congelato, 0,
                                        QLatin1Char(' '), 0, codiceComando_, gruppoUndo_);
    l[indice]->Attributi = r.Attributi;
    l[indice]->Estrusione = r.Estrusione;
    // The attribute records that follow it, with their SEQEND, go back with it as they were.
    if (EParola(righe_.prossima(), {"ATTRIB", "SEQEND"}))
        sequenzaConservata(*dati, {"ATTRIB"});
    if (ctx_.GestoriDaFile && r.Gestore <= 0)
        l[indice]->Gestore = 0;  // given at the end of the read, as to the other records
    dati->Letto = *l[indice];
    l[indice]->Conservato = std::move(dati);
    if (nelDisegno()) {
        ++ctx_.ContatoreEntita;
        misura(indice);
    }
}

}  // namespace cad
