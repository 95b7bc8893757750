// The synchronisation of a plan with the project's plan table: the rows written from a drawing
// of several rooms (a partition, a dividing wall, a window with parapet and box, a door), the
// data typed between two synchronisations kept by each row's identity, a closet traced twice
// listed once, and a drawing that is no plan of the project refused.

#include "pianta_vani.h"
#include "pratica_planimetria.h"

#include <gtest/gtest.h>

#include "cad/building/sincronizza_planimetria.h"

namespace {

using namespace cad;
using prova::PiantaVani;
using prova::PraticaPlanimetria;


// The answer points into the vector passed in, so that vector must outlive it and stay unchanged.
// Only rows with PADRE 0 are looked at, which leaves out walls and openings, and the first match
// in list order wins.
const RigaPlanimetria *vano(const std::vector<RigaPlanimetria> &righe, const QString &identificativo)
{
    for (const RigaPlanimetria &r : righe)
        if (r.PADRE == 0 && r.IDENTIFICATIVOVANO == identificativo)
            return &r;
    // Null means no such room, so callers assert the pointer before they read through it.
    return nullptr;
}

// Rows directly under one parent, in list order. A negative kind, the default, takes every kind;
// zero or more keeps that kind alone. The pointers have the same lifetime limit as those of
// vano().
std::vector<const RigaPlanimetria *> figli(const std::vector<RigaPlanimetria> &righe, int padre, int tipo = -1)
{
    std::vector<const RigaPlanimetria *> out;
    for (const RigaPlanimetria &r : righe)
        if (r.PADRE == padre && (tipo < 0 || r.TIPO == tipo))
            out.push_back(&r);
    return out;
}

// A single synchronisation of the three-room plan, checked from the outcome down to the single
// rows: rooms first, then walls, door, window and partitions.
TEST(SincronizzaPratica, RigheDeiVaniDegliElementiEDelVanoUnito)
{
    PraticaPlanimetria pratica;
    PiantaVani p;
    prova::PiantaTreVani(p);
    RigaPlanimetria altra;  // a room of another plan stays as it is
    altra.IDTAVOLA = pratica.tavola + 1;
    altra.IDENTITA = 3;
    altra.TIPO = tipo_riga::Vano;
    altra.DESCRIZIONE = QStringLiteral("Cantina");
    {
        // The inner block closes this table object before the synchronisation works on the same
        // table.
        db::Table t(pratica.db, QStringLiteral("PLANIMETRIE"));
        t.open();
        AggiungiRigaPlanimetria(t, altra);
    }
    const EsitoSincronizzazione esito = SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno());
    // An assertion, not an expectation: after a failure the row checks below would only add noise,
    // so the test stops here and prints the message.
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    const auto altre = LeggiRighePlanimetria(*pratica.db, QStringLiteral("PLANIMETRIE"), pratica.tavola + 1);
    // The size has to be certain before altre[0] is read.
    ASSERT_EQ(altre.size(), 1u);
    EXPECT_EQ(altre[0].DESCRIZIONE, QStringLiteral("Cantina"));
    EXPECT_EQ(esito.IDTavola, pratica.tavola);
    EXPECT_EQ(esito.IDZona, pratica.zona);
    EXPECT_EQ(esito.Vani, 4);  // three rooms and the combined one
    EXPECT_FALSE(esito.ConNord);
    EXPECT_TRUE(db::Database::memory()->tableExists(QLatin1String(kTabellaPlanimetrieTemp)));

    // Kept in a local because vano() and figli() hand out pointers into it; a temporary would
    // leave them dangling.
    const std::vector<RigaPlanimetria> righe = pratica.righe();
    const RigaPlanimetria *soggiorno = vano(righe, QStringLiteral("Soggiorno"));
    const RigaPlanimetria *unito = vano(righe, QStringLiteral("Cucina"));
    const RigaPlanimetria *parte1 = vano(righe, QStringLiteral("Cucina (parte 1)"));
    const RigaPlanimetria *parte2 = vano(righe, QStringLiteral("Cucina (parte 2)"));
    // All four are read through below, so one missing room ends the test here.
    ASSERT_TRUE(soggiorno && unito && parte1 && parte2);
    // The areas fit together: 24 for the living room, and 36 for the combined room out of two
    // parts of 18 each.
    EXPECT_DOUBLE_EQ(soggiorno->SUPERFICIENETTA, 24);
    EXPECT_DOUBLE_EQ(soggiorno->ALTEZZA, 2.7);
    EXPECT_EQ(soggiorno->ICONA, icona_riga::Vano);
    EXPECT_FALSE(soggiorno->ENTITAFITTIZIA);
    // The combined room: the sum of the areas, the mean height, both boundaries -1000.
    EXPECT_DOUBLE_EQ(unito->SUPERFICIENETTA, 36);
    EXPECT_DOUBLE_EQ(unito->ALTEZZA, 2.7);
    EXPECT_EQ(unito->CONFINESUP, kConfineVanoUnito);
    EXPECT_EQ(unito->CONFINEINF, kConfineVanoUnito);
    EXPECT_FALSE(unito->ENTITAFITTIZIA);
    // The combined room is numbered after both of its parts, so its identity is above the larger
    // of the two.
    EXPECT_GT(unito->IDENTITA, std::max(parte1->IDENTITA, parte2->IDENTITA));
    // The identities of the parts are stored as one text divided by semicolons. Two entries here,
    // and each part found among them in the loop below, prove that the list holds exactly these
    // two.
    const QStringList parti = unito->IDVANIFITTIZI.split(QLatin1Char(';'));
    ASSERT_EQ(parti.size(), 2);
    // The link is checked in both directions: each part names the combined room in IDVANOPADRE,
    // and the combined room lists the part. Both parts share the description "Cucina"; only
    // IDENTIFICATIVOVANO tells them apart, which is why vano() searches by it.
    for (const RigaPlanimetria *parte : {parte1, parte2}) {
        EXPECT_TRUE(parte->ENTITAFITTIZIA);
        EXPECT_EQ(parte->DESCRIZIONE, QStringLiteral("Cucina"));
        EXPECT_EQ(parte->IDVANOPADRE, unito->IDENTITA);
        EXPECT_DOUBLE_EQ(parte->SUPERFICIENETTA, 18);
        EXPECT_TRUE(parti.contains(QString::number(parte->IDENTITA)));
        EXPECT_TRUE(figli(righe, parte->IDENTITA).empty());  // moved to the combined room
    }
    // Walls of the combined room: two external sides of each part, the partition side of the
    // kitchen, the external east side; the dividing wall has no row.
    EXPECT_EQ(figli(righe, unito->IDENTITA, tipo_riga::MuroEsterno).size(), 5u);
    // The wall between the two parts would raise this count if it were written; the single row is
    // the side shared with the living room.
    EXPECT_EQ(figli(righe, unito->IDENTITA, tipo_riga::Tramezza).size(), 1u);
    EXPECT_EQ(figli(righe, soggiorno->IDENTITA, tipo_riga::MuroEsterno).size(), 3u);

    // The door on the partition belongs to both rooms, internal; the window to the living room.
    for (int stanza : {soggiorno->IDENTITA, unito->IDENTITA}) {
        // A row has one PADRE, so a door shared by two rooms is found under both only if each room
        // has a row of its own for it.
        const auto porte = figli(righe, stanza, tipo_riga::Porta);
        ASSERT_EQ(porte.size(), 1u);
        EXPECT_EQ(porte[0]->DESCRIZIONE, QStringLiteral("Porta interna (%1)").arg(porte[0]->IDENTITA));
        EXPECT_EQ(porte[0]->CONFINE, kConfineParetInterna);
        EXPECT_FALSE(porte[0]->DIVISORIA);
        // Lengths follow from drawn coordinates and are compared with a tolerance; heights are
        // plain stored values and are compared as such.
        EXPECT_NEAR(porte[0]->LUNGHEZZA, 0.9, 1e-9);
        EXPECT_DOUBLE_EQ(porte[0]->ALTEZZA, 2.1);
        EXPECT_EQ(porte[0]->ICONA, icona_riga::Porta);
    }
    const auto finestre = figli(righe, soggiorno->IDENTITA, tipo_riga::Finestra);
    ASSERT_EQ(finestre.size(), 1u);
    const RigaPlanimetria &f = *finestre[0];
    // The description is built from the row itself: the sector name of its boundary, then its own
    // identity in brackets.
    EXPECT_EQ(f.DESCRIZIONE, QStringLiteral("Finestra esterna, %1 (%2)").arg(NomeSettore(f.Confine())).arg(f.IDENTITA));
    EXPECT_FALSE(f.DIVISORIA);
    EXPECT_NEAR(f.LUNGHEZZA, 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(f.ALTEZZA, 1.5);
    EXPECT_DOUBLE_EQ(f.ALTEZZAPARA, 0.9);
    EXPECT_DOUBLE_EQ(f.ALTEZZACASSO, 0.3);
    // Set once the wall named by IDPARETE turns up. Without it, a window pointing at no wall of
    // the room would skip every check in the loop and still pass.
    bool ospite = false;
    for (const RigaPlanimetria *m : figli(righe, soggiorno->IDENTITA, tipo_riga::MuroEsterno))
        if (m->IDENTITA == f.IDPARETE) {
            ospite = true;
            EXPECT_NEAR(m->LUNGHEZZA, 4, 1e-9);
            EXPECT_EQ(m->Confine(), f.Confine());
            EXPECT_EQ(m->DESCRIZIONE, QStringLiteral("Muro esterno, %1 (%2)").arg(NomeSettore(m->Confine())).arg(m->IDENTITA));
            EXPECT_EQ(m->DIMENSIONEPT, QStringLiteral("Orizzontale"));
        }
    EXPECT_TRUE(ospite);
    for (const RigaPlanimetria *t : figli(righe, soggiorno->IDENTITA, tipo_riga::Tramezza)) {
        EXPECT_EQ(t->DESCRIZIONE, QStringLiteral("Tramezzatura interna (%1)").arg(t->IDENTITA));
        // A partition leaves CONFINE unset, while the door standing on it carries
        // kConfineParetInterna.
        EXPECT_FALSE(t->CONFINE.has_value());
    }
    EXPECT_FALSE(soggiorno->VANOSOLOTRAMEZZE);
}

// Three synchronisations of the same plan: the first creates the rows, the second runs on an
// unchanged drawing, the third after a room and a window were added. Data typed after the first
// must survive both others.
TEST(SincronizzaPratica, UnaSecondaSincronizzazioneTieneIDatiDigitatiEUnVanoNuovoNonRinominaNessuno)
{
    PraticaPlanimetria pratica;
    PiantaVani p;
    prova::PiantaTreVani(p);
    ASSERT_TRUE(SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno()).Riuscita);
    // What the user types in the export window.
    std::vector<RigaPlanimetria> righe = pratica.righe();
    // Zero stands for "not found yet"; for idMuro it also limits the typing to the first external
    // wall met.
    int idSoggiorno = 0, idFinestra = 0, idMuro = 0;
    for (RigaPlanimetria &r : righe) {
        // The other listed rooms get a different slab code from the living room, so a value copied
        // from the wrong room would show. A room for which VanoDellElenco() is false falls through
        // to the last branch and is not touched.
        if (r.TIPO == tipo_riga::Vano && r.VanoDellElenco() && r.IDENTIFICATIVOVANO != QLatin1String("Soggiorno")) {
            r.SOLAIOSUP = QStringLiteral("ARC.SOL.502");
        } else if (r.IDENTIFICATIVOVANO == QLatin1String("Soggiorno")) {
            // The identity is noted before the name changes; from here on the row can be found
            // again only by this number.
            idSoggiorno = r.IDENTITA;
            r.DESCRIZIONE = r.IDENTIFICATIVOVANO = QStringLiteral("Soggiorno grande");
            r.ALTEZZA = 2.9;
            r.SOLAIOSUP = QStringLiteral("ARC.SOL.501");
            r.CONFINESUP = pratica.zonaNonServita;
            r.SOLAIOINF = QString();
            r.CONFINEINF = confine::SuTerreno;
        } else if (r.TIPO == tipo_riga::Finestra) {
            idFinestra = r.IDENTITA;
            r.STRUTTURA = QStringLiteral("ARC.INF.501");
            r.STRUTTURAPARA = QStringLiteral("ARC.STR.502");
            // Deliberately different from the drawn 0.9, so that the later check can tell which of
            // the two values was kept.
            r.ALTEZZAPARA = 1.0;
        } else if (r.TIPO == tipo_riga::MuroEsterno && !idMuro) {
            idMuro = r.IDENTITA;
            r.STRUTTURA = QStringLiteral("ARC.STR.501");
            // The first synchronisation writes "Orizzontale" on the window's wall; a typed
            // "Manuale" and its length of 3.5 must not be put back to a computed choice.
            r.DIMENSIONEPT = QStringLiteral("Manuale");
            r.LUNGHEZZAPT = 3.5;
        } else {
            continue;
        }
        // Reached only by rows changed above, since the last branch goes on to the next row.
        AggiornaRigaPlanimetria(*pratica.db, r);
    }
    // Reads the table afresh at each call and finds the three edited rows by identity, not by name
    // or position.
    const auto controlla = [&](const char *quando) {
        SCOPED_TRACE(quando);
        int trovati = 0;
        for (const RigaPlanimetria &r : pratica.righe()) {
            if (r.IDENTITA == idSoggiorno) {
                ++trovati;
                EXPECT_EQ(r.DESCRIZIONE, QStringLiteral("Soggiorno grande"));
                EXPECT_EQ(r.IDENTIFICATIVOVANO, QStringLiteral("Soggiorno grande"));
                EXPECT_DOUBLE_EQ(r.ALTEZZA, 2.9);
                EXPECT_EQ(r.SOLAIOSUP, QStringLiteral("ARC.SOL.501"));
                EXPECT_EQ(r.CONFINESUP, pratica.zonaNonServita);
                EXPECT_EQ(r.CONFINEINF, confine::SuTerreno);
            } else if (r.IDENTITA == idFinestra) {
                ++trovati;
                EXPECT_EQ(r.STRUTTURA, QStringLiteral("ARC.INF.501"));
                EXPECT_EQ(r.STRUTTURAPARA, QStringLiteral("ARC.STR.502"));
                EXPECT_DOUBLE_EQ(r.ALTEZZAPARA, 0.9);  // the drawing's height stands
                EXPECT_DOUBLE_EQ(r.ALTEZZACASSO, 0.3);
            } else if (r.IDENTITA == idMuro) {
                ++trovati;
                EXPECT_EQ(r.STRUTTURA, QStringLiteral("ARC.STR.501"));
                EXPECT_EQ(r.DIMENSIONEPT, QStringLiteral("Manuale"));
                EXPECT_DOUBLE_EQ(r.LUNGHEZZAPT, 3.5);
            }
        }
        // The checks run only for rows that are found, so the count is what catches a row that was
        // lost or given a new identity.
        EXPECT_EQ(trovati, 3);
    };
    ASSERT_TRUE(SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno()).Riuscita);
    controlla("unchanged plan");

    // A room added beyond the east wall: the others keep names and data; it takes the next
    // automatic name and, for its empty slabs, the first room's.
    p.traccia(0, {{10, 0}, {13, 0}, {13, 6}, {10, 6}});
    // And a window in its east wall, which faces sector 0 ("Nord", the east axis standing for
    // north): it keeps its own orientation, never the first window's.
    p.traccia(5, {{13, 1}, {13, 2}}, 1.2);
    // Read before the third synchronisation, from the first listed room in table order. Whether
    // that is the living room or the kitchen decides between two typed codes, so the test takes
    // the value from the table instead of assuming one.
    QString solaioDelPrimo;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.TIPO == tipo_riga::Vano && r.VanoDellElenco()) {
            solaioDelPrimo = r.SOLAIOSUP;
            break;
        }
    ASSERT_TRUE(SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno()).Riuscita);
    controlla("a room added");
    QStringList nomi;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.PADRE == 0)
            nomi << r.IDENTIFICATIVOVANO;
    // Sorted so that the comparison depends on the names alone and not on the order of the rows.
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Cucina"), QStringLiteral("Cucina (parte 1)"), QStringLiteral("Cucina (parte 2)"),
                                 QStringLiteral("Soggiorno grande"), QStringLiteral("Vano__1")}));
    int finestre = 0;
    const std::vector<RigaPlanimetria> ultime = pratica.righe();
    // Every window except the one edited earlier, hence the new one; the counter after the loop
    // confirms that exactly one was seen.
    for (const RigaPlanimetria &r : ultime)
        if (r.TIPO == tipo_riga::Finestra && r.IDENTITA != idFinestra) {
            ++finestre;
            for (const RigaPlanimetria &m : ultime)
                if (m.IDENTITA == r.IDPARETE)
                    EXPECT_EQ(r.Confine(), m.Confine());
            const RigaPlanimetria *prima = nullptr;
            for (const RigaPlanimetria &f : ultime)
                if (f.IDENTITA == idFinestra)
                    prima = &f;
            ASSERT_NE(prima, nullptr);
            // The two orientations differ, so a new window that took over the boundary along with
            // the structure would fail here.
            EXPECT_EQ(r.Confine(), 0);
            EXPECT_NE(prima->Confine(), 0);
            EXPECT_EQ(r.STRUTTURA, QStringLiteral("ARC.INF.501"));  // proposed from the window before
        }
    EXPECT_EQ(finestre, 1);
    const std::vector<RigaPlanimetria> dopo = pratica.righe();
    const RigaPlanimetria *nuovo = vano(dopo, QStringLiteral("Vano__1"));
    ASSERT_NE(nuovo, nullptr);
    // The room spans 3 m from east 10 to 13 and 6 m from north 0 to 6, closed on the west by the
    // wall already there: 3 x 6 = 18.
    EXPECT_DOUBLE_EQ(nuovo->SUPERFICIENETTA, 18);
    // Rules out a match between two empty texts in the next check.
    EXPECT_FALSE(solaioDelPrimo.isEmpty());
    EXPECT_EQ(nuovo->SOLAIOSUP, solaioDelPrimo);
}

TEST(SincronizzaPratica, RipostiglioDiTramezzeElencatoUnaVolta)
{
    PraticaPlanimetria pratica;
    PiantaVani p;
    // The outer walls, 8 m by 6 m, closed by repeating the first point.
    p.traccia(0, {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}});
    p.traccia(2, {{0, 4}, {3, 4}, {3, 6}});  // a closet of 3 m by 2 m in the corner
    p.traccia(2, {{5, 1}, {7, 1}, {7, 2.5}, {5, 2.5}, {5, 1}});  // a closet standing free
    ASSERT_TRUE(SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno()).Riuscita);
    // Counts rooms by area in hundredths, rounded to a whole number so that small computing errors
    // do not split a key. The free closet is 2 x 1.5 = 3, key 300; the corner one 3 x 2 = 6, key
    // 600. A missing closet reads 0, one listed twice reads 2.
    std::map<long long, int> perArea;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.PADRE == 0)
            ++perArea[std::llround(r.SUPERFICIENETTA * 100)];
    EXPECT_EQ(perArea[300], 1) << "the free closet";
    EXPECT_EQ(perArea[600], 1) << "the corner closet";
}

TEST(SincronizzaPratica, UnDisegnoCheNonETavolaDellaPraticaERifiutato)
{
    PraticaPlanimetria pratica;
    // A name that is no number, a zero, and a number that belongs to no plan of the project: all
    // three end in the same message.
    for (const QString &file : {QStringLiteral("pianta.dxf"), QStringLiteral("0.dxf"), QStringLiteral("999.dxf")}) {
        SCOPED_TRACE(file.toStdString());
        PiantaVani p;
        prova::PiantaTreVani(p);
        // Taken before the call, as the refusal must leave the drawing's list as long as it was.
        const std::size_t record = p.ctx.ListaEntita.size();
        const EsitoSincronizzazione esito = SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, QDir(pratica.lavoro).filePath(file));
        EXPECT_FALSE(esito.Riuscita);
        EXPECT_EQ(esito.Errore, MessaggioTavolaMancante(file));
        EXPECT_EQ(p.ctx.ListaEntita.size(), record);  // no detection ran
        EXPECT_TRUE(pratica.righe().empty());
    }
    EXPECT_EQ(ChiaveTavolaDelDisegno(QStringLiteral("/a/b/12.dxf")), std::optional<int>(12));
    // The whole base name has to be a number; leading digits followed by other text give no key,
    // not 12.
    EXPECT_EQ(ChiaveTavolaDelDisegno(QStringLiteral("/a/b/12 OR 1=1.dxf")), std::nullopt);
}

}  // namespace
