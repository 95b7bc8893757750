/*
 * Edits an archive kept as a tree in one table: PADRE links a record to its category, TIPO is 0
 * for a category and 1 for an item, ORDINE sorts the siblings. Methods start from the current
 * record of tabella_ and post its pending edit before they change the tree. Creating, deleting and
 * duplicating run under the Scrittura guard; the last two write through second cursors in a
 * transaction, then refresh tabella_. Chosen items are marked in SELEZIONATO, or in scelte_ when
 * the archive is read-only or lacks that field.
 */
#include "archives/envelope/common/albero_archivio.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "common/tree_walks.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/items/codici.h"

#include <QHash>
#include <exception>

namespace {

const QString kIdUnico = QStringLiteral("IDUNICO");
const QString kPadre = QStringLiteral("PADRE");
const QString kOrdine = QStringLiteral("ORDINE");
const QString kTipo = QStringLiteral("TIPO");
const QString kCodice = QStringLiteral("CODICE");
const QString kDescrizioneEstesa = QStringLiteral("DESCRIZIONEESTESA");
// Holds -1 on categories, 1 on chosen items and 0 on the others.
const QString kSelezionato = QStringLiteral("SELEZIONATO");
const QString kCopia = QStringLiteral(" (copia)");
const QString kCancel = QStringLiteral("CANCEL");

// The archive's handlers off and the table's controls disabled for as long as the guard
// lives; a write that fails on its way leaves no pending edit behind.
class Scrittura {
public:
    // Keeps references only, so the table and the hooks must outlive the guard. The destructor
    // undoes the two steps in reverse order: controls first, handlers last.
    Scrittura(db::Table &t, const AgganciAlberoArchivio &a) : t_(t), a_(a)
    {
        if (a_.staccaAttaccaMetodi)
            a_.staccaAttaccaMetodi(false);
        t_.disableControls();
    }
    ~Scrittura()
    {
        // Above zero means the scope is being left by an exception, so a half-filled record is
        // cancelled before the controls come back and could show it.
        if (std::uncaught_exceptions() > 0 && t_.active() && t_.editing())
            t_.cancel();
        t_.enableControls();
        if (a_.staccaAttaccaMetodi) {
            try {
                a_.staccaAttaccaMetodi(true);
            } catch (...) {  // a destructor never throws: the handlers name fields of the table
            }
        }
    }
    // A copy would enable the controls and attach the handlers a second time.
    Scrittura(const Scrittura &) = delete;
    Scrittura &operator=(const Scrittura &) = delete;

private:
    db::Table &t_;
    const AgganciAlberoArchivio &a_;
};

bool HaCampo(const db::Table &t, const QString &campo) { return t.fieldIndex(campo) >= 0; }

// A cursor of its own on the table, in its primary order.
void ApriSecondo(db::Table &secondo, const db::Table &t)
{
    // Filter and range are not carried over, so the second cursor also finds records that a filter
    // on the first one hides.
    secondo.setDatabase(t.database());
    secondo.setTableName(t.tableName());
    secondo.open();
}

} // namespace

AlberoArchivio::AlberoArchivio(db::Table &tabella, RegoleAlberoArchivio regole, AgganciAlberoArchivio agganci)
    : tabella_(tabella), regole_(std::move(regole)), agganci_(std::move(agganci))
{
}

bool AlberoArchivio::VoceCorrente() const
{
    return tabella_.active() && !tabella_.isEmpty() && tabella_.field(kTipo).asInteger() > 0;
}

qint64 AlberoArchivio::ChiaveCorrente() const
{
    // 0 stands for "no current record"; it is also the PADRE of the records at the root.
    return tabella_.active() && !tabella_.isEmpty() ? tabella_.field(kIdUnico).asInteger() : 0;
}

QString AlberoArchivio::NuovoCodice(bool conSuffisso) const
{
    // The archive's own numbering wins over prefix and suffix, whatever conSuffisso says. Without
    // it and without a prefix the code stays empty, and NuovoRecord then leaves CODICE unset.
    if (agganci_.nuovoCodice)
        return agganci_.nuovoCodice();
    if (regole_.prefisso.isEmpty())
        return {};
    const QString codice = ProssimoCodiceLibero(tabella_, regole_.prefisso);
    if (!conSuffisso || regole_.suffissoNuovaVoce.isEmpty())
        return codice;
    // A code with the suffix carries no number, so it does not move the next free one on: the
    // number goes on past the suffixed codes already given, never giving one code twice.
    db::Table codici;
    ApriSecondo(codici, tabella_);
    // With prefix "MAT.", suffix "U" and first free code "MAT.005", numero is 5 and "MAT.005U" is
    // tried first; if that is taken, "MAT.006U" follows, padded to three digits.
    qint64 numero = codice.mid(regole_.prefisso.size()).toLongLong();
    QString candidato = codice + regole_.suffissoNuovaVoce;
    while (codici.locate(kCodice, candidato))
        candidato = regole_.prefisso + QStringLiteral("%1").arg(++numero, 3, 10, QLatin1Char('0'))
                    + regole_.suffissoNuovaVoce;
    return candidato;
}

qint64 AlberoArchivio::NuovoRecord(qint64 padre, int tipo, const QString &descrizione, bool voce)
{
    Scrittura s(tabella_, agganci_);
    // Worked out before the append, while the table has no half-made record in it.
    const QString codice = voce ? NuovoCodice(true) : QString();
    tabella_.append();
    tabella_.field(kPadre).setInteger(padre);
    tabella_.field(kTipo).setInteger(tipo);
    if (!codice.isEmpty())
        tabella_.field(kCodice).setString(codice);
    if (!descrizione.isEmpty()) {
        tabella_.field(regole_.campoDescrizione).setString(descrizione);
        if (voce && regole_.descrizioneEstesaNuovaVoce && HaCampo(tabella_, kDescrizioneEstesa))
            tabella_.field(kDescrizioneEstesa).setString(descrizione);
    }
    if (HaCampo(tabella_, kSelezionato))
        tabella_.field(kSelezionato).setInteger(voce ? 0 : -1);
    // The hooks run last before the post, so what they write replaces the defaults set above.
    if (voce && agganci_.valoriNuovaVoce)
        agganci_.valoriNuovaVoce(tabella_);
    if (!voce && agganci_.valoriNuovaCategoria)
        agganci_.valoriNuovaCategoria(tabella_);
    tabella_.post();
    const qint64 id = tabella_.field(kIdUnico).asInteger();
    // The post may leave the cursor on another record, and the edit below must hit the new one.
    if (ChiaveCorrente() != id)
        tabella_.locate(kIdUnico, id);
    tabella_.edit();
    // The key is known only after the first post, hence the second write. With growing keys the
    // new record sorts after its siblings. ORDINE is part of the primary order, so this post can
    // move the cursor again.
    tabella_.field(kOrdine).setInteger(id);
    tabella_.post();
    if (ChiaveCorrente() != id)
        tabella_.locate(kIdUnico, id);
    return id;
}

qint64 AlberoArchivio::NuovaVoce()
{
    if (regole_.solaLettura || !tabella_.active())
        return 0;
    PostaSeInModifica(tabella_);
    qint64 padre = 0;
    // On an item the new one becomes its sibling, on a category its child: an item with PADRE 7
    // and category 7 itself both give 7. An empty archive or vociAllaRadice gives the root, 0.
    if (!regole_.vociAllaRadice && !tabella_.isEmpty())
        padre = VoceCorrente() ? tabella_.field(kPadre).asInteger() : tabella_.field(kIdUnico).asInteger();
    return NuovoRecord(padre, 1, regole_.descrizioneNuovaVoce, true);
}

qint64 AlberoArchivio::NuovaCategoria()
{
    if (regole_.solaLettura || !tabella_.active())
        return 0;
    PostaSeInModifica(tabella_);
    // The new category is a sibling of the current record, whatever its type: from an item in
    // category 7 it lands inside 7, from category 7 at the root it lands beside it at the root.
    const qint64 padre =
        regole_.categorieAllaRadice || tabella_.isEmpty() ? 0 : tabella_.field(kPadre).asInteger();
    return NuovoRecord(padre, 0, regole_.descrizioneCategoria, false);
}

qint64 AlberoArchivio::NuovaSottoCategoria()
{
    if (regole_.solaLettura || !tabella_.active())
        return 0;
    PostaSeInModifica(tabella_);
    qint64 padre = 0;
    // Same parent rule as NuovaVoce, but categorieAllaRadice and vociAllaRadice have no say here.
    if (!tabella_.isEmpty())
        padre = VoceCorrente() ? tabella_.field(kPadre).asInteger() : tabella_.field(kIdUnico).asInteger();
    return NuovoRecord(padre, 0, regole_.descrizioneSottoCategoria, false);
}

bool AlberoArchivio::Elimina()
{
    if (regole_.solaLettura || !tabella_.active() || tabella_.isEmpty())
        return false;
    PostaSeInModifica(tabella_);
    const bool categoria = !VoceCorrente();
    if (!ChiediConfermaOkAnnulla(categoria ? regole_.confermaEliminaCategoria : regole_.confermaEliminaVoce, kCancel))
        return false;
    const qint64 id = tabella_.field(kIdUnico).asInteger();
    const qint64 padre = tabella_.field(kPadre).asInteger();
    QStringList chiavi;
    // The keys are gathered before the first deletion, while the links between parents and
    // children are still whole. The current record's key and parent are read beforehand too, since
    // the refresh moves off the deleted record.
    ElencaDiscendenti(tabella_, id, chiavi);
    {
        Scrittura s(tabella_, agganci_);
        db::Table cancella;
        ApriSecondo(cancella, tabella_);
        // Declared after the guard and the cursor, so it ends before them: handlers and controls
        // return only once the transaction is over.
        db::Database::Transaction transazione(*tabella_.database());
        for (const QString &c : std::as_const(chiavi)) {
            const qint64 chiave = c.toLongLong();
            // Details go first, while their record still exists; the hook is called for categories
            // as well as items.
            if (agganci_.eliminaDettagli)
                agganci_.eliminaDettagli(chiave);
            if (cancella.locate(kIdUnico, chiave))
                cancella.remove();
        }
        transazione.commit();
        tabella_.refresh();
    }
    // The cursor stays if it landed near the deletion. After deleting a record with PADRE 7 that
    // means another child of 7 or category 7 itself; otherwise it goes to the first record.
    if (!tabella_.isEmpty() && tabella_.field(kPadre).asInteger() != padre
        && tabella_.field(kIdUnico).asInteger() != padre)
        tabella_.first();
    return true;
}

qint64 AlberoArchivio::CopiaRecord(db::Table &origine, db::Table &destinazione, qint64 padre)
{
    destinazione.append();
    for (int i = 0; i < origine.fieldCount(); ++i) {
        const db::FieldDef &def = origine.fieldDefs()[size_t(i)];
        // The automatic key is left for the table to assign; copying it would repeat the
        // original's.
        if (def.type == db::FieldType::AutoInc || !HaCampo(destinazione, def.name))
            continue;
        destinazione.field(def.name).setValue(origine.field(i).value());
    }
    destinazione.field(kPadre).setInteger(padre);
    // Replaces the code just copied, so an item and its copy don't share one. Without a prefix the
    // copied code stays.
    if (origine.field(kTipo).asInteger() > 0 && !regole_.prefisso.isEmpty())
        destinazione.field(kCodice).setString(NuovoCodice(false));
    for (const QString &campo : {regole_.campoDescrizione, kDescrizioneEstesa})
        if (HaCampo(destinazione, campo))
            destinazione.field(campo).setString(origine.field(campo).asString() + kCopia);
    destinazione.post();
    const qint64 id = destinazione.field(kIdUnico).asInteger();
    destinazione.edit();
    // Overwrites the ORDINE copied from the original, which would tie the two; the copy takes its
    // own key instead.
    destinazione.field(kOrdine).setInteger(id);
    destinazione.post();
    return id;
}

qint64 AlberoArchivio::Duplica()
{
    if (regole_.solaLettura || !tabella_.active() || tabella_.isEmpty())
        return 0;
    PostaSeInModifica(tabella_);
    const qint64 id = tabella_.field(kIdUnico).asInteger();
    QStringList chiavi;
    if (VoceCorrente()) {
        chiavi << QString::number(id);
    } else {
        // An empty confirmation text means that this archive doesn't duplicate categories: nothing
        // is asked and 0 is returned.
        if (regole_.confermaDuplicaCategoria.isEmpty()
            || !ChiediConfermaOkAnnulla(regole_.confermaDuplicaCategoria, kCancel))
            return 0;
        ElencaDiscendenti(tabella_, id, chiavi);
    }
    QHash<qint64, qint64> copie;
    {
        Scrittura s(tabella_, agganci_);
        // Two cursors, because appending the copy moves the one that writes while the original
        // must stay current for its fields to be read.
        db::Table origine, destinazione;
        ApriSecondo(origine, tabella_);
        ApriSecondo(destinazione, tabella_);
        db::Database::Transaction transazione(*tabella_.database());
        // a parent comes before its children: each child finds the copy of its parent
        for (const QString &c : std::as_const(chiavi)) {
            const qint64 chiave = c.toLongLong();
            if (!origine.locate(kIdUnico, chiave))
                continue;
            const qint64 padreOrigine = origine.field(kPadre).asInteger();
            // The top record keeps its parent, the others are moved under the copies. If category
            // 10 at the root becomes 40, its item 12 with PADRE 10 is copied with PADRE 40.
            const qint64 padre = chiave == id ? padreOrigine : copie.value(padreOrigine, padreOrigine);
            const qint64 copia = CopiaRecord(origine, destinazione, padre);
            copie.insert(chiave, copia);
            if (origine.field(kTipo).asInteger() > 0 && agganci_.copiaDettagli)
                agganci_.copiaDettagli(chiave, copia);
        }
        transazione.commit();
        tabella_.refresh();
    }
    const qint64 copia = copie.value(id);
    if (copia)
        tabella_.locate(kIdUnico, copia);
    return copia;
}

bool AlberoArchivio::Sposta(bool su)
{
    if (regole_.solaLettura || !tabella_.active() || tabella_.isEmpty())
        return false;
    PostaSeInModifica(tabella_);
    const qint64 id = tabella_.field(kIdUnico).asInteger();
    const qint64 padre = tabella_.field(kPadre).asInteger();
    const qint64 ordine = tabella_.field(kOrdine).asInteger();

    // The siblings in the primary order (PADRE;ORDINE;IDUNICO), as the dialog's view shows them.
    db::Table fratelli(tabella_.database(), tabella_.tableName());
    // With the same filter, the neighbour found is the one the user sees, not a hidden sibling.
    if (tabella_.filtered() && !tabella_.filter().isEmpty()) {
        fratelli.setFilter(tabella_.filter());
        fratelli.setFiltered(true);
    }
    fratelli.open();
    fratelli.setRange({padre}, {padre});
    // prior or next fails on the first or last sibling of the range, so nothing is written there.
    if (!fratelli.locate(kIdUnico, id) || !(su ? fratelli.prior() : fratelli.next()))
        return false;
    const qint64 ordineVicino = fratelli.field(kOrdine).asInteger();
    tabella_.disableControls();
    try {
        db::Database::Transaction transazione(*tabella_.database());
        // The two ORDINE values are swapped: moving a record with 5 below a neighbour with 8 gives
        // the neighbour 5 and the record 8.
        fratelli.edit();
        fratelli.field(kOrdine).setInteger(ordine);
        fratelli.post();
        // The post above may have re-sorted the siblings, so the moved record is looked up again
        // by key.
        fratelli.locate(kIdUnico, id);
        fratelli.edit();
        fratelli.field(kOrdine).setInteger(ordineVicino);
        fratelli.post();
        transazione.commit();
    } catch (...) {
        // Scrittura isn't used here, so the pending edit and the controls are put right by hand
        // before the exception goes on.
        if (fratelli.editing())
            fratelli.cancel();
        tabella_.enableControls();
        throw;
    }
    tabella_.refresh();
    tabella_.locate(kIdUnico, id);
    tabella_.enableControls();
    return true;
}

bool AlberoArchivio::ModificaCodice()
{
    if (regole_.solaLettura || !VoceCorrente())
        return false;
    PostaSeInModifica(tabella_);
    const QString attuale = tabella_.field(kCodice).asString();
    // An item without a code is offered a free one; since attuale is empty, accepting it unchanged
    // still writes it.
    QString testo = attuale.isEmpty() ? NuovoCodice(false) : attuale;
    if (!ChiediTesto(QStringLiteral("Modifica codice"), regole_.richiestaCodice, testo))
        return false;
    testo = testo.trimmed().toUpper();
    if (testo.isEmpty() || testo == regole_.prefisso || testo == attuale)
        return false;
    // The prefix may be left out: with "MAT.", typing "012" gives "MAT.012". Hence the second
    // comparison with the current code, which the bare number would have passed.
    if (!testo.startsWith(regole_.prefisso))
        testo.prepend(regole_.prefisso);
    if (testo == attuale)
        return false;
    const int lunghezza = tabella_.field(kCodice).size();
    // A size of 0 sets no limit. The length is checked with the prefix already added.
    if (lunghezza > 0 && testo.size() > lunghezza) {
        MostraMessaggio(QStringLiteral("Il codice non può superare i %1 caratteri").arg(lunghezza));
        return false;
    }
    db::Table altri;
    ApriSecondo(altri, tabella_);
    if (altri.locate(kCodice, testo)) {
        MostraMessaggio(QStringLiteral("Codice già esistente! Impossibile completare l'operazione"));
        return false;
    }
    tabella_.edit();
    tabella_.field(kCodice).setString(testo);
    tabella_.post();
    return true;
}

bool AlberoArchivio::AccettaTrascinamento(qint64 trascinato, qint64 destinazione)
{
    if (regole_.solaLettura || !tabella_.active() || trascinato == destinazione)
        return false;
    const auto tipo = [this](qint64 id) {
        const auto v = tabella_.lookup(kIdUnico, id, kTipo);
        // A missing record or an empty TIPO gives -1, neither item nor category, so the drop is
        // refused.
        return v && !v->isNull() ? v->toLongLong() : -1;
    };
    return tipo(trascinato) == 1 && tipo(destinazione) == 0;
}

void AlberoArchivio::AzzeraSelezione()
{
    scelte_.clear();
    if (!tabella_.active() || !HaCampo(tabella_, kSelezionato) || regole_.solaLettura)
        return;
    PostaSeInModifica(tabella_);
    // A mark never written counts as any other: every category -1, every item not chosen.
    const QString nome = db::quoteName(tabella_.tableName());
    // In SQL a comparison with NULL is never true, so unwritten marks need their own test. Rows
    // that already hold the right value are not written again.
    for (const char *sql : {"UPDATE %1 SET SELEZIONATO=-1 WHERE (SELEZIONATO IS NULL OR SELEZIONATO<>-1) AND TIPO=0",
                            "UPDATE %1 SET SELEZIONATO=0 WHERE (SELEZIONATO IS NULL OR SELEZIONATO<>0) AND TIPO=1"}) {
        db::Query q(tabella_.database(), QString::fromLatin1(sql).arg(nome));
        q.exec();
    }
    // The updates go past tabella_, which must read the new marks again.
    tabella_.refresh();
}

int AlberoArchivio::CommutaSelezione()
{
    // Returns 0 on a category or without a record, 1 when the item becomes chosen, -1 when it no
    // longer is.
    if (!VoceCorrente())
        return 0;
    const qint64 id = tabella_.field(kIdUnico).asInteger();
    if (regole_.solaLettura || !HaCampo(tabella_, kSelezionato)) {
        // the archive cannot keep the marks: they live here until the dialog ends
        if (scelte_.remove(id))
            return -1;
        scelte_.insert(id);
        return 1;
    }
    PostaSeInModifica(tabella_);
    const bool scelta = tabella_.field(kSelezionato).asInteger() != 1;
    tabella_.edit();
    tabella_.field(kSelezionato).setInteger(scelta ? 1 : 0);
    tabella_.post();
    return scelta ? 1 : -1;
}

bool AlberoArchivio::Scelta(qint64 id, const QVariant &selezionato) const
{
    // Same condition as in CommutaSelezione: reading and writing must agree on where the marks
    // live. Here the value passed in is ignored.
    if (regole_.solaLettura || !HaCampo(tabella_, kSelezionato))
        return scelte_.contains(id);
    return selezionato.toLongLong() == 1;
}

QList<qint64> AlberoArchivio::VociScelte() const
{
    QList<qint64> out;
    if (!tabella_.active())
        return out;
    const int id = tabella_.fieldIndex(kIdUnico), tipo = tabella_.fieldIndex(kTipo);
    const int selezionato = tabella_.fieldIndex(kSelezionato);
    // Reads by row number, so the current record doesn't move.
    for (int r = 0; r < tabella_.recordCount(); ++r) {
        if (tabella_.valueAt(r, tipo).toLongLong() <= 0)
            continue;
        const qint64 chiave = tabella_.valueAt(r, id).toLongLong();
        if (Scelta(chiave, selezionato >= 0 ? tabella_.valueAt(r, selezionato) : QVariant()))
            out << chiave;
    }
    return out;
}

void AlberoArchivio::TogliScelte(const QList<qint64> &voci)
{
    // The set is cleaned in either case; the table is written only where it can keep the marks.
    for (qint64 v : voci)
        scelte_.remove(v);
    if (regole_.solaLettura || !HaCampo(tabella_, kSelezionato) || voci.isEmpty())
        return;
    db::Table scrittore;
    ApriSecondo(scrittore, tabella_);
    db::Database::Transaction transazione(*tabella_.database());
    // Keys no longer in the table are passed over.
    for (qint64 v : voci)
        if (scrittore.locate(kIdUnico, v)) {
            scrittore.edit();
            scrittore.field(kSelezionato).setInteger(0);
            scrittore.post();
        }
    transazione.commit();
}
