/*
 * Reads a parent-linked table into memory once per walk and then lists descendants, leaves or
 * ancestors from that copy. The walks append to the caller's list and leave its earlier entries in
 * place. The temperature test works differently: it moves one cursor of its own from row to row.
 */
#include "common/tree_walks.h"

#include "platform/db/database.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

struct Nodo {
    qint64 id = 0;
    qint64 padre = 0;
    qint64 ordine = 0;
};

// Every row of the cursor's table in the cursor's order, through a cursor of its own: the
// given cursor's range, filter and master link narrow nothing, and it does not move.
std::vector<Nodo> LeggiNodi(db::Table &albero)
{
    db::Table tutte(albero.database(), albero.tableName());
    if (!albero.indexName().isEmpty())
        tutte.setIndexName(albero.indexName());
    else
        tutte.setIndexFieldNames(albero.indexFields().join(QLatin1Char(';')));
    tutte.open();
    const int id = tutte.field(QStringLiteral("IDUNICO")).index();
    const int padre = tutte.field(QStringLiteral("PADRE")).index();
    // ORDINE may be missing: its index is then negative and each node gets order 0, whereas
    // IDUNICO and PADRE are required.
    const int ordine = tutte.fieldIndex(QStringLiteral("ORDINE"));
    std::vector<Nodo> nodi;
    const int n = tutte.recordCount();
    nodi.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        nodi.push_back({tutte.valueAt(r, id).toLongLong(), tutte.valueAt(r, padre).toLongLong(),
                        ordine >= 0 ? tutte.valueAt(r, ordine).toLongLong() : 0});
    return nodi;
}

QString Testo(qint64 chiave)
{
    return QString::number(chiave);
}

struct Discendenti {
    QHash<qint64, std::vector<Nodo>> figli;
    // Mirrors the list as a set, so that the test for a key already listed stays quick on large
    // trees.
    QSet<QString> elencate;
    QStringList &chiavi;

    void aggiungi(qint64 chiave)
    {
        chiavi << Testo(chiave);
        elencate.insert(Testo(chiave));
    }

    void visita(qint64 chiave, bool annidata)
    {
        // A nested walk leaves key 1 out of the list but still goes on to its children.
        if (!(annidata && chiave == 1))
            aggiungi(chiave);
        const auto it = figli.constFind(chiave);
        if (it == figli.constEnd())
            return;
        for (const Nodo &f : *it)
            if (!elencate.contains(Testo(f.id)))
                visita(f.id, true);
    }
};

} // namespace

void ElencaDiscendenti(db::Table &albero, qint64 chiave, QStringList &chiavi, bool annidata)
{
    // Keys already in the caller's list count as visited, so the walk enters neither them nor,
    // through them, their children.
    Discendenti walk{{}, QSet<QString>(chiavi.begin(), chiavi.end()), chiavi};
    for (const Nodo &n : LeggiNodi(albero))
        walk.figli[n.padre].push_back(n);
    for (auto &fratelli : walk.figli)
        std::stable_sort(fratelli.begin(), fratelli.end(), [](const Nodo &a, const Nodo &b) {
            // Equal ORDINE falls back to the key: (order 2, key 7), (1, 9), (1, 4) come out as 4,
            // 9, 7.
            return a.ordine != b.ordine ? a.ordine < b.ordine : a.id < b.id;
        });
    walk.visita(chiave, annidata);
}

void ElencaFoglieAlbero(db::Table &albero, QStringList &chiavi)
{
    const std::vector<Nodo> nodi = LeggiNodi(albero);
    QSet<qint64> padri;
    for (const Nodo &n : nodi)
        padri.insert(n.padre);
    for (const Nodo &n : nodi)
        if (!padri.contains(n.id))
            chiavi << Testo(n.id);
}

void ElencaAntenati(db::Table &albero, qint64 chiave, QStringList &chiavi)
{
    QHash<qint64, qint64> padreDi;
    // When a key occurs twice, the first row read decides its parent.
    for (const Nodo &n : LeggiNodi(albero))
        if (!padreDi.contains(n.id))
            padreDi.insert(n.id, n.padre);
    QSet<qint64> visitate;
    // With 7 under 4 and 4 under 1, starting at 7 lists 7 and 4, then stops at 1.
    while (chiave > 1 && !visitate.contains(chiave)) {
        visitate.insert(chiave);
        chiavi << Testo(chiave);
        const auto it = padreDi.constFind(chiave);
        if (it == padreDi.constEnd())
            return;
        chiave = *it;
    }
}

bool StessaTemperaturaZona(const QString &cartellaLavoro, qint64 elemento, qint64 zona)
{
    db::Table edificio(db::Database::openFolder(cartellaLavoro), QStringLiteral("EDIFICIO"));
    edificio.open();
    const QString id = QStringLiteral("IDUNICO");
    const QString temperatura = QStringLiteral("TEMPERATURAINTERNA");
    if (!edificio.locate(id, elemento))
        return false;
    if (!edificio.locate(id, edificio.field(QStringLiteral("PADRE")).asInteger()))
        return false;
    // Read now, because the next locate moves this same cursor away from the parent's row.
    const double delPadre = edificio.field(temperatura).asDouble();
    if (!edificio.locate(id, zona))
        return false;
    return edificio.field(temperatura).asDouble() == delPadre;
}
