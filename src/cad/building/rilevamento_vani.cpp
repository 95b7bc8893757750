/*
 * Turns the wall sides of the plan into a graph, traces its smallest cycles and reports those
 * large enough as rooms; in create mode it also writes them back as polylines with copies of their
 * openings. RilevaVani drives everything: it first remembers the identifiers and names of the
 * rooms already drawn, then deletes those rooms, builds graph and opening list from the remaining
 * entities, and traces. For each accepted cycle, Percorso and chiaveVano_ hold the room in hand
 * and the writing methods read them, so both must be set before those run. Graph and openings hold
 * indices into the entity list, which is why records are only appended once they are built.
 */
#include "cad/building/rilevamento_vani.h"

#include "cad/draw/orientamento.h"
#include "cad/geometry/costruttori.h"
#include "cad/geometry/geometria_piana.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace cad {

namespace {

// The quarter turns of the face directions and of the orientation sectors are taken from this
// value.
constexpr double kPiVani = std::numbers::pi;

// Looks the layer up by name at each call, because deleting, adding or reloading layers may change
// its index. A negative result means that the drawing has no such layer, and the callers that
// delete or remember rooms then stop at once.
int layerVani(const ContestoDisegno &ctx)
{
    return CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx.ListaLayer);
}

// Accepts only the head record of a polyline, so that loops can jump from head to head with
// UltimoRecordEntita; its vertices are the continuation records that follow.
bool polilinea(const InfoEntita &r) { return r.testata() && r.Entita == QChar(entita::Polilinea); }

// Corners rounded to the millimetre: a room by the set of its corners, a side or an opening by
// its two ends in either order.
QString chiavePunto(double e, double n) { return QStringLiteral("%1,%2").arg(std::llround(e * 1000)).arg(std::llround(n * 1000)); }

// A side from (4, 0) to (0, 0) and one from (0, 0) to (4, 0) both give "0,0/4000,0". Two rooms
// walk their common wall in opposite directions, and a wall may be drawn either way round, so the
// order of the ends must not count.
QString chiaveLato(double e1, double n1, double e2, double n2)
{
    QString a = chiavePunto(e1, n1), b = chiavePunto(e2, n2);
    // The order is that of the texts, not of the numbers; it only has to be the same each time.
    if (b < a)
        std::swap(a, b);
    return a + QLatin1Char('/') + b;
}

// The key does not depend on the corner where the trace starts or on its direction. A room of 4 by
// 3 from the origin gives "V0,0;0,3000;4000,0;4000,3000;".
QString chiaveContorno(std::vector<QString> punti)
{
    std::sort(punti.begin(), punti.end());
    // A closed ring lists its first corner again at the end; without this step a ring read with
    // the repeated corner and one read without it would get different keys.
    punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
    QString chiave = QStringLiteral("V");
    for (const QString &p : punti)
        chiave += p + QLatin1Char(';');
    return chiave;
}

// The words of a measure: units and the names of quantities, which make a line with a number in
// it a measure rather than a name.
bool parolaMisura(const QString &parola)
{
    // Upper case without points, as PunteggioNomeVano splits words at each character that is no
    // letter: "Sup." arrives here as "SUP".
    static const QStringList parole = {
        QStringLiteral("M"),       QStringLiteral("CM"),       QStringLiteral("MM"),        QStringLiteral("DM"),
        QStringLiteral("KM"),      QStringLiteral("MQ"),       QStringLiteral("MC"),        QStringLiteral("ML"),
        QStringLiteral("MT"),      QStringLiteral("MTS"),      QStringLiteral("H"),         QStringLiteral("HT"),
        QStringLiteral("L"),       QStringLiteral("S"),        QStringLiteral("V"),         QStringLiteral("X"),
        QStringLiteral("KW"),      QStringLiteral("W"),        QStringLiteral("SUP"),       QStringLiteral("SUPERF"),
        QStringLiteral("SUPERFICIE"), QStringLiteral("VOL"),   QStringLiteral("VOLUME"),    QStringLiteral("ALT"),
        QStringLiteral("ALTEZZA"), QStringLiteral("PERIMETRO"), QStringLiteral("QUOTA"),    QStringLiteral("LUNGHEZZA"),
        QStringLiteral("LARGHEZZA"), QStringLiteral("SPESSORE"), QStringLiteral("SP"),      QStringLiteral("DIM"),
        QStringLiteral("AREA"),    QStringLiteral("UTILE"),    QStringLiteral("NETTA"),     QStringLiteral("LORDA")};
    return parole.contains(parola);
}

}  // namespace

// Splits the line into words of letters and adds up the lengths of those that are no measure
// words. "Camera 2" scores 6, as its digit meets no measure word; "Sup. 12,50" scores 0, as it has
// both; "Area soggiorno" scores 9, the measure word adding nothing.
int PunteggioNomeVano(const QString &riga)
{
    // The word list and the area pattern know upper case only.
    const QString maiuscola = riga.toUpper();
    // A formula, an area or a volume: a measure.
    static const QRegularExpression unitaArea(QStringLiteral("M\\.?\\s?Q|M[²³]|(^|[^A-Z])M[23]($|[^0-9A-Z])"));
    // Tested on the whole line, since the split below would break "M2" into a letter and a digit.
    if (maiuscola.contains(QLatin1Char('=')) || unitaArea.match(maiuscola).hasMatch())
        return 0;
    bool cifre = false, misura = false;
    int lettere = 0;
    QString parola;
    // Closes the word collected so far and files it as a measure word, as letters of a name or as
    // nothing. An empty word is normal: two separators in a row, or a line that starts with a
    // digit.
    const auto chiudi = [&] {
        if (parola.isEmpty())
            return;
        if (parolaMisura(parola))
            misura = true;
        else if (parola.size() >= 2)  // a lone letter names nothing: "P.T.", "80 x 210"
            lettere += int(parola.size());
        parola.clear();
    };
    for (const QChar c : maiuscola) {
        if (c.isLetter()) {
            parola += c;
            continue;
        }
        chiudi();
        // The character that ended the word may itself be a digit: in "2.70m" the digits are noted
        // here and the M is closed after the loop.
        cifre = cifre || c.isDigit();
    }
    // A word that reaches the end of the line has no separator after it to close it.
    chiudi();
    // Digits alone or a measure word alone do not discard the line; only the two together do.
    return cifre && misura ? 0 : lettere;
}

// The old value is saved in the initialiser list, before the body overwrites it. The context is
// held by reference and must outlive this object.
TolleranzaTemporanea::TolleranzaTemporanea(ContestoDisegno &ctx, double tolleranza)
    : ctx_(ctx), precedente_(ctx.TolleranzaGeometrica)
{
    ctx_.TolleranzaGeometrica = tolleranza;
}

TolleranzaTemporanea::~TolleranzaTemporanea() { ctx_.TolleranzaGeometrica = precedente_; }

// A clockwise ring has its inside on the right, so the outside is a quarter turn to the left. A
// side of direction 0 faces π/2 in a clockwise ring; in the other it gets -π/2, brought back to
// 3π/2.
double DirezioneFaccia(double e1, double n1, double e2, double n2, bool orario)
{
    return NormalizzaAngolo(AngoloDirezione(e1, n1, e2, n2) + (orario ? kPiVani / 2 : -kPiVani / 2));
}

// Rebuilds the entity list from the records to keep instead of erasing one by one. Every index
// into the list taken before this call is stale afterwards, so the graph and the openings must be
// gathered after it.
void GestioneVani::eliminaPolilineeVani()
{
    const int vano = layerVani(ctx_);
    if (vano < 0)
        return;
    ListaRecord &l = ctx_.ListaEntita;
    ListaRecord tenuti;
    tenuti.reserve(l.size());
    for (int i = 0; i < int(l.size()); ++i) {
        InfoEntita &r = *l[std::size_t(i)];
        if (polilinea(r) && r.Layer == vano) {
            // Moves to the last record of the entity; the loop's own increment then reaches the
            // next head.
            i = UltimoRecordEntita(l, i);  // the room or opening copy, whole
            continue;
        }
        // A polyline record of this layer that is not covered by a head goes too.
        if (r.Entita == QChar(entita::Polilinea) && r.Layer == vano)
            continue;
        // Ownership passes to the new list and leaves an empty slot behind, so the old list must
        // not be read backwards from here on.
        tenuti.push_back(std::move(l[std::size_t(i)]));
    }
    l = std::move(tenuti);
}

// Each polyline becomes a chain of nodes, and a side's type is read from the vertex where the side
// ends. AggiungiNodoVani may answer an existing node, which is how walls drawn as separate
// polylines come to share corners.
void GestioneVani::costruisciGrafo()
{
    const int vano = layerVani(ctx_);
    const ListaRecord &l = ctx_.ListaEntita;
    Mur_Entita m;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        if (!polilinea(r))
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        // Rooms written earlier are still in the list in preview mode; taken as walls they would
        // double every side. The second test guarantees a first vertex to start the chain from.
        if (r.Layer != vano && ultimo > i) {
            const InfoEntita &primo = *l[std::size_t(i + 1)];
            int corrente = Grafo.AggiungiNodoVani(primo.Est1, primo.Nord1, primo.Quota1);
            // Starts at the second vertex: no side ends at the first.
            for (int k = i + 2; k <= ultimo; ++k) {
                const int tipo = LeggiAttributiElemento(l, k, m);
                // The current node stays where it is when the side is skipped. With a wall from 0
                // to 3, a door to 4 and a wall to 7, the edges are 0-3 and 3-7, so an opening
                // leaves no gap in the ring.
                if (tipo < tipo_elemento::MuroEsterno || tipo > tipo_elemento::MuroDivisorio)
                    continue;  // a door or window side is bridged by the next wall side
                const InfoEntita &v = *l[std::size_t(k)];
                const int nodo = Grafo.AggiungiNodoVani(v.Est1, v.Nord1, v.Quota1);
                // A side shorter than the node tolerance joins a node to itself: no edge.
                if (nodo == corrente)
                    continue;
                // The record index k stays with the edge as its Sorgente; CreaPolilineaVano reads
                // structure, height and boundary from it later, so records must not be removed or
                // reordered in between.
                Grafo.AggiungiLatoVani(corrente, nodo, tipo, k, true);
                corrente = nodo;
            }
        }
        i = ultimo;
    }
}

// Collects the door and window sides of the element polylines with their two ends and a copy of
// their data. They are matched to rooms by position, not through the graph, which has no edge of
// its own for them.
void GestioneVani::raccogliAperture()
{
    const int vano = layerVani(ctx_);
    const ListaRecord &l = ctx_.ListaEntita;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        if (!polilinea(r))
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        // The opening copies on the room layer are results of an earlier detection; counting them
        // would double the openings in preview.
        if (r.Layer != vano)
            for (int k = i + 2; k <= ultimo; ++k) {
                Mur_PorteFin apertura;
                const int tipo = LeggiAttributiElemento(l, k, apertura.Dati);
                if (tipo != tipo_elemento::Porta && tipo != tipo_elemento::Finestra)
                    continue;
                // The side runs from the previous vertex to the one that carries the data;
                // starting at i + 2 keeps the former from being the head.
                const InfoEntita &a = *l[std::size_t(k - 1)], &b = *l[std::size_t(k)];
                apertura.Est1 = a.Est1, apertura.Nord1 = a.Nord1, apertura.Est2 = b.Est1, apertura.Nord2 = b.Nord1;
                apertura.Record = k;
                ElencoAperture.push_back(std::move(apertura));
            }
        i = ultimo;
    }
}

// Follows the node order of the trace, from which the clockwise test takes the turning direction.
CPolig GestioneVani::poligonoPercorso(const PercorsoVano &percorso) const
{
    CPolig p;
    for (int n : percorso.Nodi) {
        const NodoVani &nodo = Grafo.NodiVani()[std::size_t(n)];
        p.AddVertex(nodo.X, nodo.Y, nodo.Z);
    }
    return p;
}

// Chooses between the name the room already had and the best line of the texts inside it. The
// choice rests on three things: the name read from the drawing, the name the last written
// detection gave, and the texts there now.
QString GestioneVani::descrizioneVano(const PercorsoVano &percorso, const QString &chiave, bool crea)
{
    const auto trovata = descrizioniPrecedenti_.find(chiave);
    const QString precedente = trovata == descrizioniPrecedenti_.end() ? QString() : trovata->second;
    CPolig p = poligonoPercorso(percorso);
    // With an outline that fails the check, asking which texts lie inside has no meaning, so the
    // earlier name, possibly empty, is kept.
    if (p.Check(kMezzaTolleranzaVani) > esito_poligono::Corretto)
        return precedente;
    // Of the lines of the texts inside, the one that looks most like a name (the first of equal
    // ones); a line that looks like none (a height, an area, a dimension) names nothing.
    QString scelta;
    // Together with the strict comparison below, the start at 0 keeps lines without a score from
    // being chosen.
    int migliore = 0;
    bool daTesto = false;
    for (const auto &r : ctx_.ListaEntita) {
        if (!r->testata() || r->Entita != QChar(entita::Testo) || r->Testo.isEmpty()
            || p.PntInside(r->Est1, r->Nord1, false) != esito_poligono::Interno)
            continue;
        for (const QString &riga : r->Testo.split(QLatin1Char('\n'))) {
            const QString nome = riga.trimmed();
            // Every line is compared, even one that scores 0, since this only asks whether the
            // earlier name can have come from a text.
            daTesto = daTesto || nome == precedente.trimmed();
            const int punti = PunteggioNomeVano(nome);
            if (punti > migliore) {
                migliore = punti;
                scelta = nome;
            }
        }
    }
    // A name the user gave the room stays: one other than the name the last detection gave it,
    // or, for a drawing just opened, one that no text inside holds.
    const auto dato = nomiDati_.find(chiave);
    // If the detection gave "Camera" and the room now reads "Studio", the user renamed it and
    // "Studio" stays. If it still reads "Camera", a text changed to "Cucina" takes over. On this
    // return nomiDati_ is left alone, so the two names go on differing and the next detection
    // keeps the user's name as well.
    if (!precedente.trimmed().isEmpty() && (dato != nomiDati_.end() ? dato->second != precedente : !daTesto))
        return precedente;
    // A preview writes no name to the drawing; noting it here would make the name still in the
    // drawing look like the user's.
    if (crea)
        nomiDati_[chiave] = scelta;
    return scelta;
}

// Writes the cycle in Percorso as a head with the room's data followed by one vertex per node,
// each vertex carrying the data of the side that ends there. Needs the graph, Percorso and
// chiaveVano_ of this room, and the room layer already in place.
void GestioneVani::CreaPolilineaVano(const QString &descrizione, int idVano, double area, double perimetro, double nord)
{
    const std::vector<int> &nodi = Percorso.Nodi;
    const std::vector<int> &lati = Percorso.Lati;
    // A triangle is a room like any other.
    if (lati.size() < 3)
        return;
    CPolig poligono = poligonoPercorso(Percorso);
    poligono.Check(kMezzaTolleranzaVani);
    const bool orario = poligono.ClockWise();
    ListaRecord &l = ctx_.ListaEntita;
    const int vano = layerVani(ctx_);
    const auto lato = [&](std::size_t k) -> const LatoVani & { return Grafo.LatiVani()[std::size_t(lati[k])]; };
    Mur_Entita sorgente;
    // The room takes the height of the wall under its first side, and its volume is that height
    // times the area: 2.7 and 12 give 32.4. Each side below reads its own height again.
    LeggiAttributiElemento(l, lato(0).Sorgente, sorgente);
    const double altezza = sorgente.Altezza;

    const int testa = CreaTestataPolilinea(ctx_, 0, 0, QLatin1Char(' '), 0, 0);
    ScriviAttributiVano(l, testa, idVano, -1, -1, descrizione, QString(), QString(), altezza, perimetro, area,
                        altezza * area);
    // Keeps the counter above the room's identifier before the sides ask for theirs.
    ProssimoIDElemento = std::max(ProssimoIDElemento, idVano + 1);
    // Vertex i ends side i - 1. Vertex 0 ends none and borrows the colour of the first side, so
    // the index never goes below zero.
    const auto colore = [&](std::size_t i) { return ColoriElementi[std::size_t(lato(i == 0 ? 0 : i - 1).Tipo)]; };
    for (std::size_t i = 0; i < nodi.size(); ++i) {
        const NodoVani &n = Grafo.NodiVani()[std::size_t(nodi[i])];
        const int v = CreaVerticePolilinea(ctx_, vano, 0, colore(i), n.X, n.Y, n.Z, 0, 0, 0, int(l.size()),
                                           QLatin1Char(' '), 0, 0, 0);
        if (i == 0)
            continue;
        const NodoVani &p = Grafo.NodiVani()[std::size_t(nodi[i - 1])];
        const LatoVani &e = lato(i - 1);
        // Structure, height and boundary come from the drawn wall, but the length is measured
        // between the nodes: a wall of 7 split by a partition at 3 gives sides of 3 and 4 with the
        // same source.
        LeggiAttributiElemento(l, e.Sorgente, sorgente);
        const double faccia = DirezioneFaccia(p.X, p.Y, n.X, n.Y, orario);
        // Turns the face relative to north so that a side facing exactly north gives π/2, whatever
        // way the north symbol points in the drawing.
        const int orientamento = SettoreOrientamento(NormalizzaAngolo(faccia - nord + kPiVani / 2));
        const double lunghezza = Distanza2D(p.X, p.Y, n.X, n.Y);
        const double h = sorgente.Altezza;
        // The room's key comes first, since a wall between two rooms is written once in each and
        // the two sides need different identifiers. ricordaIdentita must build the same text, or
        // the identifiers are lost at the next detection.
        const int id = identita(chiaveVano_ + QLatin1Char('|') + chiaveLato(p.X, p.Y, n.X, n.Y));
        // Only an external wall stores an orientation; unheated and dividing walls store the
        // boundary code of their source, a partition neither.
        switch (e.Tipo) {
        case tipo_elemento::MuroEsterno:
            ScriviAttributiMuroEsterno(l, v, id, orientamento, idVano, sorgente.CodiceStrutt, h, lunghezza, h * lunghezza);
            break;
        case tipo_elemento::MuroNonRiscaldato:
            ScriviAttributiMuroNonRiscaldato(l, v, id, sorgente.Confine, idVano, sorgente.CodiceStrutt, h, lunghezza,
                                             h * lunghezza);
            break;
        case tipo_elemento::MuroTramezza:
            ScriviAttributiMuroTramezza(l, v, id, idVano, 0, sorgente.CodiceStrutt, h, lunghezza, h * lunghezza);
            break;
        default:
            ScriviAttributiMuroDivisorio(l, v, id, sorgente.Confine, idVano, sorgente.CodiceStrutt, h, lunghezza,
                                         h * lunghezza);
            break;
        }
    }
    // Each side draws in the colour of its own wall (the vertex constructor passes a colour back).
    for (std::size_t i = 0; i < nodi.size(); ++i)
        l[std::size_t(testa) + 1 + i]->Colore = colore(i);
    // The head has no side of its own and follows the first one.
    l[std::size_t(testa)]->Colore = colore(0);
}

// Finds the openings that lie on the sides of the room in Percorso, counts them and, in create
// mode, writes a copy of each as a polyline of two vertices. An opening between two rooms is
// copied once for each, as this runs room by room.
void GestioneVani::AssegnaApertureVano(int idVano, bool crea, int &porte, int &infissi)
{
    porte = infissi = 0;
    const std::vector<int> &nodi = Percorso.Nodi;
    ListaRecord &l = ctx_.ListaEntita;
    const int vano = layerVani(ctx_);
    for (const Mur_PorteFin &a : ElencoAperture)
        for (std::size_t i = 1; i < nodi.size(); ++i) {
            const NodoVani &p = Grafo.NodiVani()[std::size_t(nodi[i - 1])], &q = Grafo.NodiVani()[std::size_t(nodi[i])];
            // Both ends must be near the same side; an opening that merely touches the wall at one
            // end, such as one in a perpendicular wall, fails on the other.
            if (DistanzaPuntoSegmento(a.Est1, a.Nord1, p.X, p.Y, q.X, q.Y) >= kMezzaTolleranzaVani
                || DistanzaPuntoSegmento(a.Est2, a.Nord2, p.X, p.Y, q.X, q.Y) >= kMezzaTolleranzaVani)
                continue;
            const Mur_Entita &d = a.Dati;
            const double lunghezza = Distanza2D(a.Est1, a.Nord1, a.Est2, a.Nord2);
            const double superficie = d.Altezza * lunghezza;
            (d.Tipo == tipo_elemento::Porta ? porte : infissi) += 1;
            // The preview needs the counts only.
            if (!crea)
                continue;
            // Side i - 1 joins nodes i - 1 and i.
            const int tipoLato = Grafo.LatiVani()[std::size_t(Percorso.Lati[i - 1])].Tipo;
            const bool interna = tipoLato == tipo_elemento::MuroNonRiscaldato || tipoLato == tipo_elemento::MuroTramezza;
            // One attribute carries two meanings, told apart by `interna`: the boundary code in an
            // inner wall, the orientation in an outer one.
            const int valore = interna ? d.Confine : d.Orientamento;
            const int colore = ColoriElementi[std::size_t(d.Tipo)];
            const int testa = CreaTestataPolilinea(ctx_, 0, 0, QLatin1Char(' '), 0, 0);
            // "|A" keeps an opening apart from a wall side with the same ends, and the type keeps
            // a door apart from a window in the same place.
            const int id = identita(chiaveVano_ + QStringLiteral("|A") + QString::number(d.Tipo)
                                    + chiaveLato(a.Est1, a.Nord1, a.Est2, a.Nord2));
            if (d.Tipo == tipo_elemento::Porta)
                ScriviAttributiPorta(l, testa, id, valore, idVano, d.ID_Vano2, d.ID_Parete, interna, d.CodiceStrutt,
                                     d.Altezza, lunghezza, superficie);
            else
                ScriviAttributiFinestra(l, testa, id, valore, idVano, d.ID_Parete, d.CodiceStrutt, d.CodiceParapetto,
                                        d.CodiceCassonetto, d.Altezza, d.AltezzaParapetto, d.AltezzaCassonetto,
                                        lunghezza, superficie, interna, d.CodicePonteTermico);
            for (const auto &[e, n] : {std::pair{a.Est1, a.Nord1}, std::pair{a.Est2, a.Nord2}})
                CreaVerticePolilinea(ctx_, vano, -1, colore, e, n, 0, 0, 0, 0, int(l.size()), QLatin1Char(' '), 0, 0, 0);
            l[std::size_t(testa)]->Colore = colore;
        }
}

// Reads the room layer as it stands and maps the corner keys to identifiers and names. Must run
// before the old rooms are deleted. nomiDati_ is deliberately not cleared here, as it has to last
// from one detection to the next.
void GestioneVani::ricordaIdentita()
{
    identitaPrecedenti_.clear();
    identitaDate_.clear();
    descrizioniPrecedenti_.clear();
    const int vano = layerVani(ctx_);
    if (vano < 0)
        return;
    const ListaRecord &l = ctx_.ListaEntita;
    std::unordered_map<int, QString> chiaviVani;
    struct Copia {
        Mur_Entita dati;
        QString lato;
    };
    // Opening copies wait here until all rooms are read, since a copy may come before its room in
    // the list.
    std::vector<Copia> copie;
    int piu = 0;
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &r = *l[std::size_t(i)];
        if (!polilinea(r) || r.Layer != vano)
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        Mur_Entita m;
        const int tipo = LeggiAttributiElemento(l, i, m);
        if (tipo == tipo_elemento::Vano) {
            std::vector<QString> punti;
            for (int k = i + 1; k <= ultimo; ++k)
                punti.push_back(chiavePunto(l[std::size_t(k)]->Est1, l[std::size_t(k)]->Nord1));
            const QString chiave = chiaveContorno(std::move(punti));
            // emplace keeps the first entry, so of two rooms with the same corners the first in
            // the list passes on its identifier.
            identitaPrecedenti_.emplace(chiave, m.ID);
            descrizioniPrecedenti_.emplace(chiave, m.Descrizione);
            chiaviVani[m.ID] = chiave;
            piu = std::max(piu, m.ID);
            for (int k = i + 2; k <= ultimo; ++k) {
                Mur_Entita lato;
                if (LeggiAttributiElemento(l, k, lato) < 0)
                    continue;
                const InfoEntita &a = *l[std::size_t(k - 1)], &b = *l[std::size_t(k)];
                identitaPrecedenti_.emplace(chiave + QLatin1Char('|') + chiaveLato(a.Est1, a.Nord1, b.Est1, b.Nord1), lato.ID);
                piu = std::max(piu, lato.ID);
            }
        } else if ((tipo == tipo_elemento::Porta || tipo == tipo_elemento::Finestra) && ultimo >= i + 2) {
            // The condition above ensures two vertices, so the first and the last are the
            // opening's ends.
            const InfoEntita &a = *l[std::size_t(i + 1)], &b = *l[std::size_t(ultimo)];
            copie.push_back({m, chiaveLato(a.Est1, a.Nord1, b.Est1, b.Nord1)});
            piu = std::max(piu, m.ID);
        }
    }
    // The copy names its room by identifier, which is turned into the room's corner key. A copy
    // whose room was not found is left out and will get a new identifier.
    for (const Copia &c : copie)
        if (const auto v = chiaviVani.find(c.dati.ID_Vano); v != chiaviVani.end())
            identitaPrecedenti_.emplace(v->second + QStringLiteral("|A") + QString::number(c.dati.Tipo) + c.lato, c.dati.ID);
    // New elements take identifiers above every earlier one, which may come back.
    ProssimoIDElemento = std::max(ProssimoIDElemento, piu + 1);
}

// Gives back the earlier identifier of a key, but once per detection. With 17 remembered and the
// counter at 41, the first request answers 17, a second for the same key 41, and the counter goes
// to 42.
int GestioneVani::identita(const QString &chiave)
{
    const auto p = identitaPrecedenti_.find(chiave);
    // The insertion is also the test: it fails when the identifier has already been handed out.
    if (p != identitaPrecedenti_.end() && identitaDate_.insert(p->second).second)
        return p->second;
    const int id = ProssimoIDElemento++;
    identitaDate_.insert(id);
    return id;
}

// The order of the steps matters: remember, delete, build, split, prepare the layer, trace, link.
// With `crea` false the entity list gets no new records and the rooms keep identifier 0.
RisultatoVani GestioneVani::RilevaVani(bool crea)
{
    RisultatoVani esito;
    const double nord = DirezioneNord(ctx_);
    esito.ConNord = ctx_.SettoreNordCorrente >= 0;
    Grafo.Svuota();
    Percorso = {};
    ElencoVani.clear();
    ElencoAperture.clear();
    AggiornaProssimoIDElemento(ctx_.ListaEntita);
    // The rooms found before, by their corners: their identifiers and the names given them.
    ricordaIdentita();
    if (crea) {
        // Recounting on the shortened list could lower the counter below identifiers that identita
        // may still give back, so the higher value is restored.
        const int oltre = ProssimoIDElemento;
        eliminaPolilineeVani();
        AggiornaProssimoIDElemento(ctx_.ListaEntita);
        ProssimoIDElemento = std::max(ProssimoIDElemento, oltre);
    }

    // After the deletion, because the edges store positions in the list.
    costruisciGrafo();
    raccogliAperture();
    {
        // The wider tolerance holds for the splitting and the node preparation only; the closing
        // brace restores the drawing's own value before anything is written.
        TolleranzaTemporanea tolleranza(ctx_, kMezzaTolleranzaVani);
        Grafo.SpezzaLatiIntersecati(ctx_.TolleranzaGeometrica);
        Grafo.PreparaCapacitaNodi();
    }
    // The layer must exist before the first room is written, since the vertices take its index.
    if (crea)
        PreparaLayerVani();
    Grafo.CapacitaDaGrado();

    for (int e = 0; e < int(Grafo.LatiVani().size()); ++e) {
        const LatoVani &lato = Grafo.LatiVani()[std::size_t(e)];
        // Capacita is how many more cycles may use a node. Each trace lowers it, which ends the
        // search around corners whose faces are already taken and keeps a room from being found
        // again from each of its sides.
        if (Grafo.NodiVani()[std::size_t(lato.Nodo1)].Capacita <= 0 || Grafo.NodiVani()[std::size_t(lato.Nodo2)].Capacita <= 0)
            continue;
        PercorsoVano destro, sinistro;
        const double r = Grafo.PercorriVano(e, true, destro);
        const double s = Grafo.PercorriVano(e, false, sinistro);
        // Neither side of the edge encloses an area, as with a wall end that leads nowhere; no
        // capacity is spent.
        if (r <= kAreaDegenereVani && s <= kAreaDegenereVani)
            continue;
        // The smaller face beside the edge that is no degenerate trace.
        const bool aDestra = s < kAreaDegenereVani || (r > kAreaDegenereVani && r < s);
        // With 12 on the right and 80 on the left the right trace is kept; with a degenerate right
        // one the left is, whatever its size.
        Percorso = aDestra ? destro : sinistro;
        const double area = aDestra ? r : s;
        std::vector<int> toccati = Percorso.Nodi;
        std::sort(toccati.begin(), toccati.end());
        // The closing node appears twice in the trace but must lose one unit only.
        toccati.erase(std::unique(toccati.begin(), toccati.end()), toccati.end());
        for (int n : toccati)
            --Grafo.NodiVani()[std::size_t(n)].Capacita;
        const double perimetro = Grafo.PerimetroPercorsoVano(Percorso);
        // Added before the size test, so that cycles rejected as rooms still count in the total,
        // and their capacity is spent too.
        esito.AreaTotale += area;
        // The ratio rejects long thin cycles, such as the gap between two wall lines: 10 by 0.1
        // gives 1 / 20.2, about 0.05, while a room of 4 by 3 gives 12 / 14, about 0.86. The
        // perimeter is tested first to avoid a division by zero.
        if (!(area > AreaMinimaVano && perimetro > 0 && area / perimetro > RapportoMinimoVano))
            continue;
        VanoRilevato v;
        v.Numero = int(esito.Vani.size()) + 1;
        v.Area = area;
        v.Perimetro = perimetro;
        v.Muri = int(Percorso.Lati.size());
        std::vector<QString> punti;
        for (int n : Percorso.Nodi)
            punti.push_back(chiavePunto(Grafo.NodiVani()[std::size_t(n)].X, Grafo.NodiVani()[std::size_t(n)].Y));
        // Set before the name, the identifiers and the openings are asked for, as all of them
        // build on it.
        chiaveVano_ = chiaveContorno(std::move(punti));
        v.Descrizione = descrizioneVano(Percorso, chiaveVano_, crea);
        for (int n : Percorso.Nodi)
            v.Contorno.push_back({Grafo.NodiVani()[std::size_t(n)].X, Grafo.NodiVani()[std::size_t(n)].Y});
        esito.AreaVani += area;
        if (crea) {
            // Taken in create mode only, so a preview uses up no identifiers.
            v.ID = identita(chiaveVano_);
            CreaPolilineaVano(v.Descrizione, v.ID, area, perimetro, nord);
        }
        AssegnaApertureVano(v.ID, crea, v.Porte, v.Infissi);
        esito.Vani.push_back(std::move(v));
    }
    if (crea) {
        ctx_.DisegnoModificato = true;
        // The callback is optional; calling an empty std::function would throw.
        if (Rigenera)
            Rigenera();
        // Comes last because finding the room behind a wall needs every room already written.
        CollegaApertureVaniAdiacenti();
    }
    return esito;
}

}  // namespace cad
