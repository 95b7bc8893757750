/*
 * Checks that a drawing survives being written to DXF, first with the program's own reader and
 * then with ezdxf as an outside judge. riempi builds the mixed drawing that the three tests start
 * from. The round trip writes it, reads it, writes and reads again, and confronta matches the
 * record lists position by position. The oracle tests write a file, read it back and give the same
 * file to ezdxf; confrontaConOracolo then walks both results in step, with parola translating
 * kinds into DXF names and puntiAttesi supplying the expected coordinates.
 */
#include "oracolo_ezdxf.h"
#include "prova_dxf.h"

#include "cad/draw/blocchi.h"

#include <QJsonArray>
#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cmath>
#include <map>
#include <set>

namespace {

using cad::InfoEntita;
using prova::dati;
using prova::oracolo;

// The fixtures together: the standard kinds, the program's own kinds with their attribute
// lines, blocks and references of every colour, a pillar.
void riempi(prova::Disegno &d)
{
    d.leggi(dati(QStringLiteral("entita.dxf")));
    // Its dimension and hatch are hand-written stubs that no reader takes: kept as they are, they
    // would go into the file as such.
    d.ctx.ContatoreEntita -= int(std::erase_if(
        d.ctx.ListaEntita, [](const auto &r) { return r->Entita == QChar(cad::entita::Conservata); }));
    d.leggi(dati(QStringLiteral("proprie.dxf")), cad::LetturaImporta);
    d.leggi(dati(QStringLiteral("blocchi.dxf")), cad::LetturaImporta);
    // back() is whatever record the read of blocchi.dxf left last, so this must stay after that
    // read and before the pillar is appended. The reference stays valid through the later
    // push_back because the list holds pointers to the records.
    InfoEntita &colorata = *d.ctx.ListaEntita.back();
    colorata.Colore = 0x123456;
    auto pilastro = std::make_unique<InfoEntita>();
    pilastro->Entita = QChar(cad::entita::Pilastro);
    pilastro->Est1 = 3, pilastro->Est2 = 5, pilastro->Val1 = 0.4;
    pilastro->Attributi = QStringList{QStringLiteral("TIPO=PILASTRO")};
    pilastro->Gestore = d.ctx.NuovoGestore();
    // Pushing straight into the list leaves ContatoreEntita as it was. The round trip test counts
    // on this when it expects the reread drawing to have one entity more.
    d.ctx.ListaEntita.push_back(std::move(pilastro));
}

// Compares two record lists by position, each with the drawing that owns it, because layer indexes
// mean something only inside their own drawing. Handles are not compared here; the round trip test
// checks them separately.
void confronta(const prova::Disegno &a, const prova::Disegno &b, const cad::ListaRecord &la, const cad::ListaRecord &lb)
{
    // The loop indexes both lists with one counter, so the sizes have to agree first. A mismatch
    // leaves this helper, and the calling test goes on.
    ASSERT_EQ(la.size(), lb.size());
    for (std::size_t i = 0; i < la.size(); ++i) {
        const InfoEntita &x = *la[i], &y = *lb[i];
        const std::string dove = "record " + std::to_string(i) + " " + QString(x.Entita).toStdString();
        EXPECT_EQ(x.Tipo, y.Tipo) << dove;
        EXPECT_EQ(x.Entita, y.Entita) << dove;
        // The index of a layer may differ between the two drawings, so the names behind the
        // indexes are compared.
        EXPECT_EQ(a.ctx.ListaLayer[x.Layer].Nome, b.ctx.ListaLayer[y.Layer].Nome) << dove;
        EXPECT_EQ(x.TipoLinea, y.TipoLinea) << dove;
        EXPECT_EQ(x.Colore, y.Colore) << dove;
        EXPECT_EQ(x.Congelato, y.Congelato) << dove;
        // The first pair spells out its type so that the bare braces after it can take the same
        // one.
        for (const auto &[p, q] : {std::pair{x.Est1, y.Est1}, {x.Nord1, y.Nord1}, {x.Quota1, y.Quota1}, {x.Est2, y.Est2},
                                   {x.Nord2, y.Nord2}, {x.Quota2, y.Quota2}, {x.Val1, y.Val1}, {x.Val2, y.Val2}})
            EXPECT_NEAR(p, q, 1e-4) << dove;
        EXPECT_NEAR(x.Ang1, y.Ang1, 1e-5) << dove;
        EXPECT_NEAR(x.Ang2, y.Ang2, 1e-5) << dove;
        EXPECT_EQ(x.Testo, y.Testo) << dove;
        EXPECT_EQ(x.Descrizione, y.Descrizione) << dove;
        // A record without attributes and one with an empty list count as equal.
        EXPECT_EQ(x.Attributi.value_or(QStringList()), y.Attributi.value_or(QStringList())) << dove;
    }
}

// The chain is originale, primo.dxf, letto, secondo.dxf, riletto. The second lap is compared
// first, handles included, since letto already has the handles of a file; originale is compared
// afterwards without them.
TEST(AndataRitorno, ReadWriteReadKeepsEveryRecord)
{
    // Numbers keep their "." whatever the locale.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // The default locale belongs to the whole process, so a destructor puts it back even when an
    // ASSERT leaves the test early. The old value has to be copied before setDefault is called.
    struct Ripristino {
        QLocale l;
        ~Ripristino() { QLocale::setDefault(l); }
    } ripristino{locale};
    prova::Disegno originale(true);
    riempi(originale);
    // Handles as an opened drawing holds them: the file's own.
    const QString primo = originale.scrivi(QStringLiteral("primo.dxf"));
    prova::Disegno letto(true);
    letto.leggi(primo);

    prova::Disegno riletto(true);
    // riletto is read into twice. The second read has to replace what the first left behind,
    // layers and counters included, or the comparisons by size and position below would fail.
    riletto.leggi(riletto.scrivi(QStringLiteral("secondo.dxf")));  // an empty drawing first
    riletto.leggi(letto.scrivi(QStringLiteral("secondo.dxf")));
    confronta(letto, riletto, letto.ctx.ListaEntita, riletto.ctx.ListaEntita);
    confronta(letto, riletto, letto.ctx.ListaBlocchi, riletto.ctx.ListaBlocchi);
    // An opened drawing keeps the handles of its entities and blocks, all of them distinct.
    std::set<std::int64_t> gestori;
    for (const cad::ListaRecord *l : {&letto.ctx.ListaEntita, &letto.ctx.ListaBlocchi})
        for (std::size_t i = 0; i < l->size(); ++i) {
            const cad::ListaRecord &altra = l == &letto.ctx.ListaEntita ? riletto.ctx.ListaEntita : riletto.ctx.ListaBlocchi;
            // In the block list the records of kind Blocco are passed over, so there the handles
            // of the other records are compared. In the entity list every record is compared,
            // references too.
            if ((*l)[i]->Entita != QChar(cad::entita::Blocco) || l == &letto.ctx.ListaEntita) {
                EXPECT_EQ((*l)[i]->Gestore, altra[i]->Gestore) << i;
                // insert reports false for a value already in the set, so a handle used twice
                // fails here, even when one use is in the entities and the other in the blocks.
                EXPECT_TRUE(gestori.insert((*l)[i]->Gestore).second) << (*l)[i]->Gestore;
            }
        }
    // The set is ordered, so rbegin is the highest handle in use. The counter has to be beyond it,
    // or a new entity could receive a handle already taken.
    EXPECT_GT(letto.ctx.ContatoreGestori, *gestori.rbegin());

    // The first write lost nothing of what was read either, handles apart.
    confronta(originale, letto, originale.ctx.ListaEntita, letto.ctx.ListaEntita);
    // The reference inside a block to a block the drawing does not define gained an empty
    // definition, for other readers.
    ASSERT_FALSE(letto.ctx.ListaBlocchi.empty());
    EXPECT_EQ(letto.ctx.ListaBlocchi.back()->Testo, QStringLiteral("ANNIDATO"));
    EXPECT_EQ(letto.ctx.ListaBlocchi.back()->Entita, QChar(cad::entita::Blocco));
    // Taking the added definition off makes the two block lists equally long again, as confronta
    // requires. This has to come after the comparison with riletto, which holds that definition
    // too.
    letto.ctx.ListaBlocchi.pop_back();
    confronta(originale, letto, originale.ctx.ListaBlocchi, letto.ctx.ListaBlocchi);
    EXPECT_EQ(letto.ctx.ContatoreEntita, originale.ctx.ContatoreEntita + 1);  // the pillar was not counted

    // The tables too: line types with their long dashes (their names are loaded before the
    // file's), layers, styles.
    ASSERT_EQ(letto.ctx.ListaTipiLinea.size(), originale.ctx.ListaTipiLinea.size());
    for (std::size_t i = 0; i < letto.ctx.ListaTipiLinea.size(); ++i) {
        const auto &x = originale.ctx.ListaTipiLinea[i], &y = letto.ctx.ListaTipiLinea[i];
        EXPECT_EQ(x.Nome, y.Nome);
        // Equal element counts are asserted because the loop below reads the same positions in
        // both Elementi.
        ASSERT_EQ(x.NumElementi(), y.NumElementi()) << x.Nome.toStdString();
        for (int k = 0; k < x.NumElementi(); ++k)
            EXPECT_EQ(x.Elementi[k].Tipo, y.Elementi[k].Tipo) << x.Nome.toStdString();
    }
    ASSERT_EQ(letto.ctx.ListaLayer.size(), originale.ctx.ListaLayer.size());
    // Layers are matched by position, so the write and the read must keep their order as well as
    // their values.
    for (std::size_t i = 0; i < letto.ctx.ListaLayer.size(); ++i) {
        EXPECT_EQ(letto.ctx.ListaLayer[i].Nome, originale.ctx.ListaLayer[i].Nome);
        EXPECT_EQ(letto.ctx.ListaLayer[i].Colore, originale.ctx.ListaLayer[i].Colore);
        EXPECT_EQ(letto.ctx.ListaLayer[i].Congelato, originale.ctx.ListaLayer[i].Congelato);
    }
    ASSERT_EQ(letto.ctx.ListaStiliTesto.size(), originale.ctx.ListaStiliTesto.size());
    EXPECT_EQ(letto.ctx.ListaStiliTesto[0].Fonte, originale.ctx.ListaStiliTesto[0].Fonte);
}


// Gives the name under which the oracle reports a kind of entity. A kind not listed gives an empty
// string, and confrontaConOracolo counts it under that key instead of passing over it.
QString parola(QChar entita)
{
    switch (entita.unicode()) {
    case cad::entita::Linea: return QStringLiteral("LINE");
    case cad::entita::Arco: return QStringLiteral("ARC");
    case cad::entita::Cerchio: return QStringLiteral("CIRCLE");
    case cad::entita::Ellisse: return QStringLiteral("ELLIPSE");
    case cad::entita::Punto: return QStringLiteral("POINT");
    case cad::entita::Testo: return QStringLiteral("TEXT");
    case cad::entita::Polilinea: return QStringLiteral("POLYLINE");
    case cad::entita::Faccia3D: return QStringLiteral("3DFACE");
    case cad::entita::Blocco: return QStringLiteral("INSERT");
    case cad::entita::Muro: return QStringLiteral("MURO");
    case cad::entita::MuroFittizio: return QStringLiteral("MUROFITTIZIO");
    case cad::entita::Finestra: return QStringLiteral("FINESTRA");
    case cad::entita::Porta: return QStringLiteral("PORTA");
    case cad::entita::Pilastro: return QStringLiteral("PILASTRO");
    case cad::entita::Tratteggio: return QStringLiteral("TRATTEGGIO");
    case cad::entita::Area: return QStringLiteral("AREA");
    default: return QString();
    }
}

// The points ezdxf gives for an entity, against those of our record and its vertices.
std::vector<std::array<double, 3>> puntiAttesi(const cad::ListaRecord &lista, int i)
{
    const InfoEntita &r = *lista[i];
    std::vector<std::array<double, 3>> p;
    // The records of an entity are contiguous: its head at i, then its vertices or sides up to
    // ultimo.
    const int ultimo = cad::UltimoRecordEntita(lista, i);
    switch (r.Entita.unicode()) {
    // For a closed square the head at i is followed by five records, so ultimo is i + 5; Val1
    // rounds to 1, the loop stops at i + 4 and four points are expected. An open line with five
    // vertices gives all five.
    case cad::entita::Polilinea:
        // A closed polyline's last record repeats the first vertex: the flag closes it.
        for (int k = i + 1; k <= ultimo - (std::llround(r.Val1) == 1 ? 1 : 0); ++k)
            p.push_back({lista[k]->Est1, lista[k]->Nord1, lista[k]->Quota1});
        break;
    // A 3DFACE has four corners in the file, so a face with fewer sides repeats its last one. With
    // three sides ultimo - i - 1 is 2, and k = 0, 1, 2, 3 reads sides 0, 1, 2, 2.
    case cad::entita::Faccia3D:
        for (int k = 0; k < 4; ++k) {
            const InfoEntita &lato = *lista[i + 1 + std::min(k, ultimo - i - 1)];
            p.push_back({lato.Est1, lato.Nord1, lato.Quota1});
        }
        break;
    case cad::entita::Ellisse: p = {{r.Est1, r.Nord1, r.Quota1}, {r.Est2, r.Nord2, r.Quota2}}; break;
    case cad::entita::Linea:
    case cad::entita::Muro:
    case cad::entita::MuroFittizio:
    case cad::entita::Finestra:
    case cad::entita::Porta:
    case cad::entita::Pilastro: p = {{r.Est1, r.Nord1, r.Quota1}, {r.Est2, r.Nord2, r.Quota2}}; break;
    // No points are returned for these two, which makes the caller skip the point check; their
    // sides are checked by number, as BORDO.
    case cad::entita::Tratteggio:
    case cad::entita::Area: break;
    default: p = {{r.Est1, r.Nord1, r.Quota1}}; break;
    }
    return p;
}

// Expects d to have been read from the very file that the oracle reported on in o, since entities
// are paired by their order alone.
void confrontaConOracolo(const prova::Disegno &d, const QJsonObject &o)
{
    ASSERT_FALSE(o.isEmpty());
    // Layers: the same names, in their letter case (ezdxf adds its own "Defpoints").
    QStringList layer;
    for (const QJsonValue &v : o[QStringLiteral("layer")].toArray())
        if (v.toString() != QLatin1String("Defpoints"))
            layer << v.toString();
    QStringList nostri;
    for (const cad::DatiLayer &l : d.ctx.ListaLayer)
        nostri << l.Nome;
    // Both lists are sorted because only the set of names matters here, not the order of the
    // layers.
    layer.sort();
    nostri.sort();
    EXPECT_EQ(layer, nostri);

    // Entities in file order, hatch and area sides apart; counts by kind follow.
    std::vector<QJsonObject> sue;
    std::map<QString, int> contiSuoi, contiNostri;
    for (const QJsonValue &v : o[QStringLiteral("entita")].toArray()) {
        const QJsonObject e = v.toObject();
        const QString tipo = e[QStringLiteral("tipo")].toString();
        // Every type is counted, but sides and terminators stay out of sue, so that its index n
        // advances once for each entity head in our list.
        ++contiSuoi[tipo];
        if (tipo != QLatin1String("BORDO") && tipo != QLatin1String("SEQEND"))
            sue.push_back(e);
    }
    const cad::ListaRecord &lista = d.ctx.ListaEntita;
    std::size_t n = 0;
    for (int i = 0; i < int(lista.size()); ++i) {
        const InfoEntita &r = *lista[i];
        const int ultimo = cad::UltimoRecordEntita(lista, i);
        ++contiNostri[parola(r.Entita)];
        // The records after the head are the sides, and each is expected in the file as one BORDO.
        // A hatch with its head at 10 and its last side at 14 adds four.
        if (r.Entita == QChar(cad::entita::Tratteggio) || r.Entita == QChar(cad::entita::Area)) {
            contiNostri[QStringLiteral("BORDO")] += ultimo - i;
            ++contiNostri[QStringLiteral("SEQEND")];
        }
        // When the oracle has fewer entities the walk still goes on, so that the counts by kind
        // are complete; the difference then shows in n after the loop.
        if (n < sue.size()) {
            const QJsonObject &e = sue[n];
            const std::string dove = "entita " + std::to_string(n) + " " + parola(r.Entita).toStdString();
            EXPECT_EQ(e[QStringLiteral("tipo")].toString(), parola(r.Entita)) << dove;
            EXPECT_EQ(e[QStringLiteral("layer")].toString(), d.ctx.ListaLayer[r.Layer].Nome) << dove;
            const auto attesi = puntiAttesi(lista, i);
            const QJsonArray punti = e[QStringLiteral("punti")].toArray();
            if (!attesi.empty()) {
                EXPECT_EQ(std::size_t(punti.size()), attesi.size()) << dove;
                // A wrong number of points does not stop the check above, so the loop is limited
                // to the shorter of the two lists.
                for (int k = 0; k < std::min(int(attesi.size()), int(punti.size())); ++k)
                    for (int c = 0; c < 3; ++c)
                        EXPECT_NEAR(punti[k].toArray()[c].toDouble(), attesi[k][c], 1e-4) << dove << " punto " << k;
            }
            if (r.Entita == QChar(cad::entita::Blocco))
                EXPECT_EQ(e[QStringLiteral("blocco")].toString(), r.Testo) << dove;
            if (r.Entita == QChar(cad::entita::Cerchio) || r.Entita == QChar(cad::entita::Arco))
                EXPECT_NEAR(e[QStringLiteral("raggio")].toDouble(), r.Val1, 1e-4) << dove;
            if (r.Entita == QChar(cad::entita::Testo))
                EXPECT_EQ(e[QStringLiteral("testo")].toString(), r.Testo) << dove;
        }
        ++n;
        // Jumps over the vertices or sides. With a head at 4 and ultimo at 7, the increment of the
        // loop brings i to 8, the next head.
        i = ultimo;
    }
    EXPECT_EQ(n, sue.size());
    // SEQEND is dropped from both maps, so the number of terminators is not compared.
    contiSuoi.erase(QStringLiteral("SEQEND"));
    contiNostri.erase(QStringLiteral("SEQEND"));
    EXPECT_EQ(contiSuoi, contiNostri);

    // Every block with its entities.
    const QJsonObject blocchi = o[QStringLiteral("blocchi")].toObject();
    for (int i = 0; i < int(d.ctx.ListaBlocchi.size()); ++i) {
        const InfoEntita &b = *d.ctx.ListaBlocchi[i];
        if (!b.testata() || b.Entita != QChar(cad::entita::Blocco))
            continue;
        ASSERT_TRUE(blocchi.contains(b.Testo)) << b.Testo.toStdString();
        int teste = 0;
        // A definition extends to the next record of kind Blocco or to the end of the list. Heads
        // alone are counted, so a polyline with many vertices counts once.
        for (int k = i + 1; k < int(d.ctx.ListaBlocchi.size()) && d.ctx.ListaBlocchi[k]->Entita != QChar(cad::entita::Blocco); ++k)
            if (d.ctx.ListaBlocchi[k]->testata())
                ++teste;
        int suoi = 0;
        // Sides and terminators are left out because our count has heads only. The kinds inside a
        // block are not compared, just their number.
        for (const QJsonValue &t : blocchi[b.Testo].toArray())
            if (t.toString() != QLatin1String("BORDO") && t.toString() != QLatin1String("SEQEND"))
                ++suoi;
        EXPECT_EQ(suoi, teste) << b.Testo.toStdString();
    }
}

TEST(Oracolo, TheNativeFileOpensInAnIndependentReader)
{
    // With the shipped line types, long dashes among them.
    prova::Disegno d(true);
    riempi(d);
    const QString file = d.scrivi(QStringLiteral("nativo.dxf"));
    prova::Disegno letto(true);
    letto.leggi(file);
    // Both sides of the comparison come from the same file, so what is tested is whether the two
    // readers agree on it.
    const QJsonObject o = oracolo(file);
    EXPECT_EQ(o[QStringLiteral("versione")].toString(), QStringLiteral("AC1009"));
    confrontaConOracolo(letto, o);
}

TEST(Oracolo, ExportsOfEveryVersionOpenWithTheShippedLineTypes)
{
    prova::Disegno d(true);
    riempi(d);
    for (int versione = 0; versione <= 5; ++versione) {
        // Each round starts from a fresh native format, so nothing set for one version carries
        // over to the next.
        cad::FormatoDXF f = cad::FormatoNativo();
        f.Tipolinea = 1;  // plain numbers, as other programs read them
        f.AcadVer = versione;
        const QString file = d.scrivi(QStringLiteral("esporta%1.dxf").arg(versione), f);
        prova::Disegno letto(true);
        letto.leggi(file);
        // Adds the version index to the failures reported from here to the end of the round, since
        // the messages of confrontaConOracolo do not tell which export they belong to.
        SCOPED_TRACE(versione);
        confrontaConOracolo(letto, oracolo(file));
    }
}

}  // namespace
