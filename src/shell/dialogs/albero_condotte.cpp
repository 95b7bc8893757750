#include "shell/dialogs/albero_condotte.h"

#include "platform/db/query.h"

#include <QList>

namespace {

const QString kPadre = QStringLiteral("PADRE"), kOrdine = QStringLiteral("ORDINE"), kChiave = QStringLiteral("IDUNICO"),
              kTipoCondotta = QStringLiteral("TIPOCONDOTTA");

// A new row that starts as a copy of the current one (appended, or inserted in its place),
// completed and posted; copy-on-append is off again on every way out.
template <class Completa>
void CopiaRiga(db::Table &t, bool aggiungi, const Completa &completa)
{
    t.setCopyOnAppend(true);
    try {
        if (aggiungi)
            t.append();
        else
            t.insert();
        completa();
        t.post();
    } catch (...) {
        t.setCopyOnAppend(false);
        if (t.editing())
            t.cancel();
        throw;
    }
    t.setCopyOnAppend(false);
}

} // namespace

bool CreaRadiceCondotte(db::Table &t, qint64 impianto)
{
    if (t.locate(kTipoCondotta + QLatin1Char(';') + QStringLiteral("IDIMPIANTO"), {QStringLiteral("0"), impianto}))
        return false;
    t.append();
    t.field(kPadre).setInteger(0);
    t.field(kOrdine).setInteger(0);
    t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
    t.field(kTipoCondotta).setString(QStringLiteral("0"));
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("U.T.A."));
    t.field(QStringLiteral("IDZONA")).setInteger(-1);
    t.post();
    return true;
}

bool InserisciCondotta(db::Table &t, qint64 padre, qint64 impianto, qint64 zona)
{
    if (!t.locate(kChiave, padre))
        return false;
    const QString tipoPadre = t.field(kTipoCondotta).asString();
    const QString tipo = tipoPadre == QLatin1String("0") || tipoPadre.isEmpty() ? QStringLiteral("2") : tipoPadre;
    // The last child, by position, is the row the new one starts from.
    db::Bookmark ultimo = t.bookmark();
    qint64 posizione = -1;
    for (t.first(); !t.eof(); t.next())
        if (t.field(kPadre).asInteger() == padre && t.field(kOrdine).asInteger() >= posizione) {
            posizione = t.field(kOrdine).asInteger();
            ultimo = t.bookmark();
        }
    t.gotoBookmark(ultimo);
    CopiaRiga(t, true, [&] {
        t.field(kPadre).setInteger(padre);
        t.field(kOrdine).setInteger(posizione + 1);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(impianto);
        t.field(QStringLiteral("TIPO")).setInteger(1);
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Nuova condotta aria"));
        t.field(kTipoCondotta).setString(tipo);
        t.field(QStringLiteral("IDZONA")).setInteger(zona);
        t.field(QStringLiteral("T_ZONASERVITA")).setDouble(20);
    });
    return true;
}

bool DuplicaCondotta(db::Table &t)
{
    if (!t.active() || t.isEmpty())
        return false;
    CopiaRiga(t, false, [&t] {
        if (t.field(kTipoCondotta).asString() == QLatin1String("0"))
            t.field(kTipoCondotta).setString(QStringLiteral("2"));
    });
    return true;
}

bool CondottaConFigli(db::Table &t, qint64 chiave)
{
    db::Query q(t.database(), QStringLiteral("SELECT COUNT(*) AS N FROM CONDOTTEARIA WHERE PADRE = ?"));
    q.bind(1, chiave);
    q.open();
    return q.field(QStringLiteral("N")).asInteger() > 0;
}

bool EliminaCondotta(db::Table &t)
{
    if (!t.active() || t.isEmpty())
        return false;
    const qint64 chiave = t.field(kChiave).asInteger();
    // The keys below the duct, level by level, over the whole table.
    QList<qint64> sotto, livello{chiave};
    while (!livello.isEmpty()) {
        QList<qint64> prossimo;
        for (qint64 k : livello) {
            db::Query q(t.database(), QStringLiteral("SELECT IDUNICO FROM CONDOTTEARIA WHERE PADRE = ?"));
            q.bind(1, k);
            for (q.open(); !q.eof(); q.next()) {
                const qint64 figlio = q.field(kChiave).asInteger();
                if (figlio != chiave && !sotto.contains(figlio)) {
                    sotto << figlio;
                    prossimo << figlio;
                }
            }
        }
        livello = prossimo;
    }
    t.remove();
    if (!sotto.isEmpty()) {
        db::Table tutte(t.database(), QStringLiteral("CONDOTTEARIA"));
        tutte.open();
        for (qint64 k : sotto)
            if (tutte.locate(kChiave, k))
                tutte.remove();
        t.refresh();
    }
    return true;
}

StatoDettaglioCondotta RegolaDettaglioCondotta(bool radice, bool conFigli, const QString &ubicazione)
{
    StatoDettaglioCondotta s;
    if (radice)
        return s;
    s.dati = true;
    s.portata = !conFigli;
    s.zona = ubicazione == QLatin1String("2") || ubicazione == QLatin1String("3");
    return s;
}
