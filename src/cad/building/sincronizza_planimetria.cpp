/*
 * Turns the room polylines of a drawing into the plan's rows of PLANIMETRIE and back-fills them
 * from the rows they replace. SincronizzaPratica drives it: it checks the plan, has the rooms
 * detected, reads the old rows from a copy, deletes them, builds the new ones from the entity list
 * and appends them. RighePlanimetriaDalDisegno does the building without writing to the database;
 * its helpers match an element to an old row and fill what the drawing leaves blank. Rooms and
 * elements are tied by identity: a room row has PADRE 0, an element row has its room's IDENTITA
 * there. MisureElementi reads the same polylines separately, for measures taken from their
 * vertices.
 */
#include "cad/building/sincronizza_planimetria.h"

#include "cad/geometry/geometria_piana.h"

#include "platform/db/error.h"
#include "platform/db/query.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace cad {

namespace {

bool polilineaSuVano(const InfoEntita &r, int vano)
{
    return r.Entita == QChar(entita::Polilinea) && r.Layer == vano;
}

QString conId(const QString &testo, int id) { return testo + QStringLiteral(" (") + QString::number(id) + QLatin1Char(')'); }

// A room's corners rounded to the millimetre, as a set: two traces of one ring give the same.
QString contornoVano(const ListaRecord &l, int testa)
{
    // Sorting drops the starting corner and the direction of the trace, and the unique step drops
    // a closing vertex that repeats the first. Corners (4,3), (0,0), (4,0), (4,3) give
    // "0,0;4000,0;4000,3000;". Whole millimetres make the strings comparable where the raw doubles
    // could differ in their last digits.
    std::vector<std::pair<qint64, qint64>> punti;
    for (int k = testa + 1; k <= UltimoRecordEntita(l, testa); ++k)
        punti.emplace_back(std::llround(l[std::size_t(k)]->Est1 * 1000), std::llround(l[std::size_t(k)]->Nord1 * 1000));
    std::sort(punti.begin(), punti.end());
    punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
    QString s;
    for (const auto &[e, n] : punti)
        s += QStringLiteral("%1,%2;").arg(e).arg(n);
    return s;
}

// What the previous synchronisation held for an element: the row of the same kind and identity,
// else the first row of the kind (a proposal for a new element).
const RigaPlanimetria *precedente(const std::vector<RigaPlanimetria> &precedenti, int tipo, int identita)
{
    // An exact identity match wins wherever it stands in the list; the first row of the kind is
    // only kept in reserve until the loop ends. The answer points into `precedenti`, so that
    // vector must outlive its use and stay unchanged.
    const RigaPlanimetria *primo = nullptr;
    for (const RigaPlanimetria &p : precedenti) {
        // Room rows (PADRE 0) are left out: they are recalled by their own map in
        // RighePlanimetriaDalDisegno.
        if (p.PADRE == 0 || p.TIPO != tipo)
            continue;
        if (p.IDENTITA == identita)
            return &p;
        if (!primo)
            primo = &p;
    }
    return primo;
}

// Fills gaps only: a text is taken over when the new one is empty, a height when the new one is 0.
// With ALTEZZA 2.7 from the drawing and 3.0 in the old row, 2.7 stays; with 0 it becomes 3.0.
// Because of this it must run after the drawing's values are set. A null `p` (no earlier row of
// the kind) leaves the row as it is.
void riprendi(RigaPlanimetria &r, const RigaPlanimetria *p, bool confineDiZona)
{
    if (!p)
        return;
    const auto testo = [](QString &v, const QString &prima) {
        if (v.isEmpty())
            v = prima;
    };
    const auto altezza = [](double &v, double prima) {
        if (v == 0)
            v = prima;
    };
    testo(r.STRUTTURA, p->STRUTTURA);
    altezza(r.ALTEZZA, p->ALTEZZA);
    if (r.TIPO == tipo_riga::Finestra) {
        testo(r.STRUTTURAPARA, p->STRUTTURAPARA);
        testo(r.STRUTTURACASSO, p->STRUTTURACASSO);
        testo(r.STRUTTURAPT, p->STRUTTURAPT);
        altezza(r.ALTEZZAPARA, p->ALTEZZAPARA);
        altezza(r.ALTEZZACASSO, p->ALTEZZACASSO);
    }
    // Only a zone key is carried: an orientation sector is the drawing's, never another row's.
    if (confineDiZona && r.Confine() < 1 && p->CONFINE)
        r.CONFINE = p->CONFINE;
    if (r.Muro()) {
        // Unlike the other fields this one overrides a value already set: the caller has put the
        // default "Orizzontale" in every wall row, so a test for empty would never let the earlier
        // choice through.
        if (!p->DIMENSIONEPT.isEmpty())
            r.DIMENSIONEPT = p->DIMENSIONEPT;
        // Tested after DIMENSIONEPT has been taken over, so the length follows when "Manuale"
        // itself comes from the old row.
        if (r.DIMENSIONEPT == QLatin1String("Manuale") && r.LUNGHEZZAPT == 0)
            r.LUNGHEZZAPT = p->LUNGHEZZAPT;
    }
}

}  // namespace

// Works in three passes over one growing vector: a row for each room followed by its elements,
// then the combined rooms for dividing walls, then the removal of second traces. Since the vector
// reallocates as it grows, rows are remembered across insertions by index or identity, not by
// reference. The old rows are only read.
std::vector<RigaPlanimetria> RighePlanimetriaDalDisegno(const ContestoDisegno &ctx, int idTavola,
                                                        const std::vector<RigaPlanimetria> &precedenti,
                                                        const std::function<QString(int)> &descrizioneZona,
                                                        int identitaLibera)
{
    std::vector<RigaPlanimetria> righe;
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx.ListaLayer);
    if (vano < 0)
        return righe;
    const ListaRecord &l = ctx.ListaEntita;
    // An empty `descrizioneZona` is accepted: the zone part of the description then stays blank.
    const auto zona = [&](int chiave) { return descrizioneZona ? descrizioneZona(chiave) : QString(); };

    std::map<int, const RigaPlanimetria *> ricordati;
    const RigaPlanimetria *primoRicordato = nullptr;
    // A new room without a name is numbered after the automatic names the others keep.
    int senzaNome = 0;
    for (const RigaPlanimetria &p : precedenti)
        if (p.TIPO == tipo_riga::Vano && p.VanoDellElenco()) {
            // The first row wins if an identity occurs twice, because emplace does not replace.
            // The first remembered room also serves as the model for new rooms further down.
            ricordati.emplace(p.IDENTITA, &p);
            if (!primoRicordato)
                primoRicordato = &p;
            // Takes the highest number in use, not the count: with automatic names ending in 3 and
            // 7, the next unnamed room gets 8. A remainder that is no number reads as 0 and has no
            // effect.
            if (p.DESCRIZIONE.startsWith(QLatin1String(kPrefissoVanoAutomatico)))
                senzaNome = std::max(senzaNome, p.DESCRIZIONE.mid(int(qstrlen(kPrefissoVanoAutomatico))).toInt());
        }

    // Identities already given a row. Rooms and elements share this one set, so a polyline or side
    // met again under the same ID adds nothing.
    std::set<int> scritti;
    std::map<int, QString> contorni;  // by room identity
    for (int i = 0; i < int(l.size()); ++i) {
        const InfoEntita &testa = *l[std::size_t(i)];
        if (!testa.testata() || !polilineaSuVano(testa, vano))
            continue;
        Mur_Entita v;
        // The layer also holds polylines that are no rooms, such as the copies of openings. They
        // are stepped over whole here; their turn comes in the inner loop of the room they name.
        if (LeggiAttributiElemento(l, i, v) != tipo_elemento::Vano || scritti.count(v.ID)) {
            i = UltimoRecordEntita(l, i);
            continue;
        }
        scritti.insert(v.ID);
        RigaPlanimetria r;
        r.IDTAVOLA = idTavola;
        r.IDENTITA = v.ID;
        r.TIPO = tipo_riga::Vano;
        r.ICONA = icona_riga::Vano;
        // The head carries no point: the room's first corner stands for it.
        if (i + 1 < int(l.size()))
            r.EST1 = l[std::size_t(i + 1)]->Est1, r.NORD1 = l[std::size_t(i + 1)]->Nord1;
        r.SUPERFICIENETTA = v.Area;
        // For a room known from before, the old row decides everything the user can edit, and the
        // drawing gives only the corner and the area. The attributes of the polyline count only
        // for a new room.
        if (const auto p = ricordati.find(v.ID); p != ricordati.end()) {
            const RigaPlanimetria &m = *p->second;
            r.DESCRIZIONE = m.DESCRIZIONE;
            r.ALTEZZA = m.ALTEZZA;
            r.SOLAIOSUP = m.SOLAIOSUP;
            r.CONFINESUP = m.CONFINESUP;
            r.SOLAIOINF = m.SOLAIOINF;
            r.CONFINEINF = m.CONFINEINF;
            r.IDENTIFICATIVOVANO = m.IDENTIFICATIVOVANO;
        } else {
            r.DESCRIZIONE = v.Descrizione.isEmpty()
                                ? QLatin1String(kPrefissoVanoAutomatico) + QString::number(++senzaNome)
                                : v.Descrizione;
            r.IDENTIFICATIVOVANO = r.DESCRIZIONE;
            r.ALTEZZA = v.Altezza;
            r.SOLAIOSUP = v.CodiceStruttSup;
            r.CONFINESUP = v.ConfineSup;
            r.SOLAIOINF = v.CodiceStrutt;
            r.CONFINEINF = v.Confine;
            // A new room borrows the floor structures and their boundaries from the first
            // remembered room, field by field and only where its own are missing. Name and height
            // are not borrowed.
            if (primoRicordato) {
                if (r.SOLAIOSUP.isEmpty())
                    r.SOLAIOSUP = primoRicordato->SOLAIOSUP;
                if (r.CONFINESUP == 0)
                    r.CONFINESUP = primoRicordato->CONFINESUP;
                if (r.SOLAIOINF.isEmpty())
                    r.SOLAIOINF = primoRicordato->SOLAIOINF;
                if (r.CONFINEINF == 0)
                    r.CONFINEINF = primoRicordato->CONFINEINF;
            }
        }
        // Assumed true until a wall side of another type turns up below. A room left with true is
        // a candidate for the search for second traces.
        r.VANOSOLOTRAMEZZE = true;
        contorni[v.ID] = contornoVano(l, i);
        righe.push_back(r);
        // An index, not a reference: the push_back of the elements can move the room's row in
        // memory.
        const std::size_t posVano = righe.size() - 1;

        // The room's elements: its wall sides and the opening copies that name it.
        for (int k = 0; k < int(l.size()); ++k) {
            // The whole list is searched again for each room, since an opening's copy is a
            // polyline of its own and may lie anywhere in it. The link is the ID_Vano in the
            // attributes, not the position; elements with an ID_Vano below 1 belong to no room and
            // are passed over.
            const InfoEntita &e = *l[std::size_t(k)];
            if (!polilineaSuVano(e, vano))
                continue;
            Mur_Entita m;
            const int tipo = LeggiAttributiElemento(l, k, m);
            if (tipo < 0 || m.ID_Vano != v.ID || m.ID_Vano < 1 || scritti.count(m.ID))
                continue;
            // The two kinds are read from different records: a wall side from the vertex that
            // carries its attributes, an opening from the head of its copy. A type above
            // MuroTramezza gets no row of its own here.
            const bool muro = !e.testata() && tipo >= tipo_elemento::MuroEsterno && tipo <= tipo_elemento::MuroTramezza;
            const bool apertura = e.testata() && (tipo == tipo_elemento::Porta || tipo == tipo_elemento::Finestra);
            if (!muro && !apertura)
                continue;
            scritti.insert(m.ID);
            RigaPlanimetria el;
            el.IDTAVOLA = idTavola;
            el.PADRE = v.ID;
            el.IDENTITA = m.ID;
            // The element type is stored as the row type without conversion, and later compared
            // with the TIPO of old rows and with tipo_riga values. The two numberings must
            // therefore agree for walls, doors and windows.
            el.TIPO = tipo;
            el.STRUTTURA = m.CodiceStrutt;
            el.ALTEZZA = m.Altezza;
            el.LUNGHEZZA = m.Lunghezza;
            el.SUPERFICIENETTA = m.Area;
            // CONFINE holds an orientation sector for outer elements and a zone key for those
            // towards another zone. This flag tells riprendi which of the two it is, so that an
            // old key cannot land in a sector's place.
            bool confineDiZona = false;
            if (muro) {
                el.ICONA = icona_riga::Muro;
                el.EST1 = e.Est1, el.NORD1 = e.Nord1;
                el.DIMENSIONEPT = QStringLiteral("Orizzontale");
                if (tipo == tipo_elemento::MuroEsterno) {
                    el.DESCRIZIONE = conId(QStringLiteral("Muro esterno, ") + NomeSettore(m.Orientamento), m.ID);
                    el.CONFINE = m.Orientamento;
                } else if (tipo == tipo_elemento::MuroNonRiscaldato) {
                    el.DESCRIZIONE = conId(QStringLiteral("Divisorio verso ") + zona(m.Confine), m.ID);
                    el.CONFINE = m.Confine;
                    confineDiZona = true;
                } else {
                    el.DESCRIZIONE = conId(QStringLiteral("Tramezzatura interna"), m.ID);
                }
                if (tipo != tipo_elemento::MuroTramezza)
                    righe[posVano].VANOSOLOTRAMEZZE = false;
            } else {
                const bool porta = tipo == tipo_elemento::Porta;
                el.ICONA = porta ? icona_riga::Porta : icona_riga::Finestra;
                el.IDPARETE = m.ID_Parete;
                // The head of the copy has no point of its own, so its first vertex gives the
                // position.
                if (k + 1 < int(l.size()))
                    el.EST1 = l[std::size_t(k + 1)]->Est1, el.NORD1 = l[std::size_t(k + 1)]->Nord1;
                // For an inner opening the sign of Confine decides: 0 or more is the key of the
                // zone on the other side, a negative value means an opening within the zone, which
                // gets the fixed kConfineParetInterna.
                if (m.IsInterna && m.Confine >= 0) {
                    el.DESCRIZIONE = conId((porta ? QStringLiteral("Porta verso ") : QStringLiteral("Finestra ")) + zona(m.Confine), m.ID);
                    el.CONFINE = m.Confine;
                    el.DIVISORIA = true;
                    confineDiZona = true;
                } else if (m.IsInterna) {
                    el.DESCRIZIONE = conId(porta ? QStringLiteral("Porta interna") : QStringLiteral("Finestra interna"), m.ID);
                    el.CONFINE = kConfineParetInterna;
                } else {
                    el.DESCRIZIONE = conId((porta ? QStringLiteral("Porta esterna, ") : QStringLiteral("Finestra esterna, "))
                                               + NomeSettore(m.Orientamento),
                                           m.ID);
                    el.CONFINE = m.Orientamento;
                }
                if (!porta) {
                    el.STRUTTURAPARA = m.CodiceParapetto;
                    el.ALTEZZAPARA = m.AltezzaParapetto;
                    el.STRUTTURACASSO = m.CodiceCassonetto;
                    el.ALTEZZACASSO = m.AltezzaCassonetto;
                    el.STRUTTURAPT = m.CodicePonteTermico;
                }
            }
            riprendi(el, precedente(precedenti, tipo, m.ID), confineDiZona);
            righe.push_back(std::move(el));
        }
        i = UltimoRecordEntita(l, i);
    }

    // Rooms split by a dividing wall: one combined room of two parts.
    const auto indiceVano = [&](int id) -> int {
        // Answers an index because the caller appends rows between searches; -1 when no room row
        // has that identity.
        for (std::size_t k = 0; k < righe.size(); ++k)
            if (righe[k].PADRE == 0 && righe[k].IDENTITA == id)
                return int(k);
        return -1;
    };
    // A combined room exists only as a row, so it needs a number that neither the table nor the
    // drawing uses. With 41 free in the table and drawing identities up to 57, the first combined
    // room gets 58.
    int identita = identitaLibera;
    for (const RigaPlanimetria &r : righe)
        identita = std::max(identita, r.IDENTITA + 1);
    std::set<std::pair<int, int>> uniti;
    for (int k = 0; k < int(l.size()); ++k) {
        const InfoEntita &e = *l[std::size_t(k)];
        Mur_Entita m;
        if (e.testata() || !polilineaSuVano(e, vano) || LeggiAttributiElemento(l, k, m) != tipo_elemento::MuroDivisorio)
            continue;
        // The smaller identity goes first, so a wall met once as 7 and 3 and once as 3 and 7 gives
        // the same pair and joins the rooms once.
        const std::pair<int, int> coppia{std::min(m.ID_Vano, m.ID_Vano2), std::max(m.ID_Vano, m.ID_Vano2)};
        if (!uniti.insert(coppia).second)
            continue;
        const int a = indiceVano(m.ID_Vano), b = indiceVano(m.ID_Vano2);
        if (a < 0 || b < 0 || a == b)
            continue;
        const QString &d1 = righe[std::size_t(a)].DESCRIZIONE;
        // A name the user gave is preferred to an automatic one; if both are automatic, the second
        // room's is used. This is a copy, as the rows it comes from are renamed below.
        const QString descrizione = d1.contains(QLatin1String(kPrefissoVanoAutomatico)) ? righe[std::size_t(b)].DESCRIZIONE : d1;
        RigaPlanimetria u;
        u.IDTAVOLA = idTavola;
        u.IDENTITA = identita++;
        u.TIPO = tipo_riga::Vano;
        u.ICONA = icona_riga::Vano;
        u.DESCRIZIONE = u.IDENTIFICATIVOVANO = descrizione;
        // Areas are added and heights averaged without weighting: 12 and 8 give 20, 2.7 and 3.1
        // give 2.9.
        u.SUPERFICIENETTA = righe[std::size_t(a)].SUPERFICIENETTA + righe[std::size_t(b)].SUPERFICIENETTA;
        u.ALTEZZA = (righe[std::size_t(a)].ALTEZZA + righe[std::size_t(b)].ALTEZZA) / 2;
        u.CONFINESUP = u.CONFINEINF = kConfineVanoUnito;
        u.IDVANIFITTIZI = QString::number(m.ID_Vano) + QLatin1Char(';') + QString::number(m.ID_Vano2);
        int parte = 0;
        for (int p : {a, b}) {
            RigaPlanimetria &r = righe[std::size_t(p)];
            // The two parts stay in the list as room rows with PADRE 0; they point to the combined
            // room through IDVANOPADRE instead.
            r.ENTITAFITTIZIA = true;
            r.DESCRIZIONE = descrizione;
            r.IDENTIFICATIVOVANO = descrizione + QStringLiteral(" (parte %1)").arg(++parte);
            r.IDVANOPADRE = u.IDENTITA;
        }
        const int ida = righe[std::size_t(a)].IDENTITA, idb = righe[std::size_t(b)].IDENTITA;
        // The elements of both parts move under the combined room, so a search by the identity of
        // a part finds none of them.
        for (RigaPlanimetria &r : righe)
            if (r.PADRE != 0 && (r.PADRE == ida || r.PADRE == idb))
                r.PADRE = u.IDENTITA;
        righe.push_back(std::move(u));
    }

    // A ring of partitions wholly inside the zone is traced in both directions: the second trace
    // (same corners, same area) goes, with its elements.
    std::set<int> doppi;
    for (std::size_t a = 0; a < righe.size(); ++a) {
        const RigaPlanimetria &ra = righe[a];
        // Combined rooms never take part: their new identities have no entry in `contorni`. A room
        // already marked is skipped too, so of several equal traces the first one stays.
        if (ra.PADRE != 0 || !ra.VANOSOLOTRAMEZZE || doppi.count(ra.IDENTITA) || !contorni.count(ra.IDENTITA))
            continue;
        for (std::size_t b = a + 1; b < righe.size(); ++b) {
            const RigaPlanimetria &rb = righe[b];
            if (rb.PADRE == 0 && rb.VANOSOLOTRAMEZZE && !doppi.count(rb.IDENTITA) && contorni.count(rb.IDENTITA)
                && std::abs(rb.SUPERFICIENETTA - ra.SUPERFICIENETTA) < 0.005
                && contorni[rb.IDENTITA] == contorni[ra.IDENTITA])
                doppi.insert(rb.IDENTITA);
        }
    }
    // An element is judged by its room's identity and a room by its own, so both go in one sweep.
    std::erase_if(righe, [&](const RigaPlanimetria &r) {
        return doppi.count(r.PADRE == 0 ? r.IDENTITA : r.PADRE) != 0;
    });
    return righe;
}

int ProssimaIdentitaPlanimetria(db::Database &database)
{
    // The maximum runs over all plans, which keeps identities distinct across the table.
    // SincronizzaPratica calls this after deleting the plan's own rows, so those no longer count.
    db::Query q(database.shared_from_this(), QStringLiteral("SELECT MAX(IDENTITA) AS ULTIMA FROM PLANIMETRIE"));
    q.open();
    return q.eof() ? 1 : int(q.field(QStringLiteral("ULTIMA")).asInteger()) + 1;
}

QString GiveMeDescConfine(db::Database &database, int idZona)
{
    db::Query q(database.shared_from_this(), QStringLiteral("SELECT DESCRIZIONEBREVE FROM EDIFICIO WHERE IDUNICO = ?1"));
    q.bind(1, idZona);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
}

MisureDisegno MisureElementi(const ContestoDisegno &ctx)
{
    MisureDisegno misure;
    std::map<int, double> &lunghezze = misure.Lunghezze;
    const int vano = CercaNomeLayer(QLatin1String(LayerElementi[tipo_elemento::Vano]), ctx.ListaLayer);
    const ListaRecord &l = ctx.ListaEntita;
    // Without the layer the loop does not start and both maps stay empty.
    for (int i = 0; vano >= 0 && i < int(l.size()); ++i) {
        const InfoEntita &testa = *l[std::size_t(i)];
        if (!testa.testata() || !polilineaSuVano(testa, vano))
            continue;
        const int ultimo = UltimoRecordEntita(l, i);
        Mur_Entita m;
        const int tipo = LeggiAttributiElemento(l, i, m);
        // At least two vertices after the head are needed to measure between the first and the
        // last.
        if ((tipo == tipo_elemento::Porta || tipo == tipo_elemento::Finestra) && ultimo >= i + 2) {
            // An opening's copy: its two vertices.
            const InfoEntita &a = *l[std::size_t(i + 1)], &b = *l[std::size_t(ultimo)];
            lunghezze[m.ID] = Distanza2D(a.Est1, a.Nord1, b.Est1, b.Nord1);
        } else if (tipo == tipo_elemento::Vano) {
            misure.Aree[m.ID] = m.Area;
            // A wall side ends at the vertex that carries it.
            for (int k = i + 2; k <= ultimo; ++k) {
                // The loop starts at the second vertex because each side is measured from the
                // vertex before it. The range runs up to MuroDivisorio, so dividing walls are
                // measured as well. A side found in two rooms under one ID keeps the later
                // measure.
                Mur_Entita lato;
                const int t = LeggiAttributiElemento(l, k, lato);
                if (t >= tipo_elemento::MuroEsterno && t <= tipo_elemento::MuroDivisorio)
                    lunghezze[lato.ID] = Distanza2D(l[std::size_t(k - 1)]->Est1, l[std::size_t(k - 1)]->Nord1,
                                                    l[std::size_t(k)]->Est1, l[std::size_t(k)]->Nord1);
            }
        }
        i = ultimo;
    }
    return misure;
}

// `vani` must work on the same drawing as `ctx`: the rooms it detects are read back from
// ctx.ListaEntita. Callers must look at Riuscita, since IDTavola and IDZona are filled in before
// the steps that can still fail.
EsitoSincronizzazione SincronizzaPratica(ContestoDisegno &ctx, GestioneVani &vani, const QString &cartellaLavoro,
                                         const QString &fileDisegno)
{
    EsitoSincronizzazione esito;
    const std::optional<int> chiave = ChiaveTavolaDelDisegno(fileDisegno);
    try {
        // The key is tested first, and the table is looked for before the project is opened. These
        // checks and the zone lookup come before RilevaVani, so a refusal leaves the drawing
        // untouched.
        if (!chiave || cartellaLavoro.isEmpty()
            || !db::Database::folderHasTable(cartellaLavoro, QStringLiteral("PLANIMETRIE"))) {
            esito.Errore = MessaggioTavolaMancante(fileDisegno);
            return esito;
        }
        db::DatabasePtr pratica = db::Database::openFolder(cartellaLavoro);
        const std::optional<int> zona = ZonaDellaTavola(*pratica, *chiave);
        if (!zona) {
            esito.Errore = MessaggioTavolaMancante(fileDisegno);
            return esito;
        }
        esito.IDTavola = *chiave;
        esito.IDZona = *zona;
        esito.ConNord = vani.RilevaVani(true).ConNord;

        db::DatabasePtr memoria = db::Database::memory();
        // The copy is made and read before the delete, because `precedenti` is the only source for
        // what the user typed once the rows are gone.
        db::Database::copyTable(*pratica, QStringLiteral("PLANIMETRIE"), *memoria, QLatin1String(kTabellaPlanimetrieTemp), true);
        const std::vector<RigaPlanimetria> precedenti =
            LeggiRighePlanimetria(*memoria, QLatin1String(kTabellaPlanimetrieTemp), *chiave);

        // From here to the commit, delete and insert stand or fall together: an exception leaves
        // the block before the commit. The transaction covers the table only, not the rooms
        // detected in the drawing.
        db::Database::Transaction transazione(*pratica);
        db::Query elimina(pratica, QStringLiteral("DELETE FROM PLANIMETRIE WHERE IDTAVOLA = ?1"));
        elimina.bind(1, *chiave);
        elimina.exec();
        const std::vector<RigaPlanimetria> righe = RighePlanimetriaDalDisegno(
            ctx, *chiave, precedenti, [&pratica](int z) { return GiveMeDescConfine(*pratica, z); },
            ProssimaIdentitaPlanimetria(*pratica));
        db::Table tabella(pratica, QStringLiteral("PLANIMETRIE"));
        tabella.open();
        for (const RigaPlanimetria &r : righe) {
            AggiungiRigaPlanimetria(tabella, r);
            // Counts every row with PADRE 0: two rooms joined by a dividing wall count as three,
            // the two parts and the combined room.
            if (r.PADRE == 0)
                ++esito.Vani;
        }
        tabella.close();
        transazione.commit();
        esito.Misure = MisureElementi(ctx);
        esito.Riuscita = true;
    } catch (const db::Error &e) {
        esito.Riuscita = false;
        esito.Errore = e.message();
    }
    return esito;
}

}  // namespace cad
