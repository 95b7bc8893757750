#pragma once
// The verbs of an archive edited as a tree: categories (TIPO 0, also sub-categories) and
// items (TIPO 1) of one table whose rows carry IDUNICO, PADRE (0 at the root), ORDINE among
// siblings, CODICE, DESCRIZIONEBREVE and, where the archive has them, DESCRIZIONEESTESA and
// SELEZIONATO (-1 category, 0 item not chosen, 1 chosen). Every archive dialog drives its
// table through one of these; what differs by archive is in its rules and hooks.
//
// The verbs act on the cursor's current row, ask their confirmations through the message
// routines and leave the cursor on the row they made or moved. Each returns early, changing
// nothing, on an empty table or in a read-only archive.

#include "platform/db/table.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>

struct RegoleAlberoArchivio {
    QString prefisso;                // class of the item codes ("MAT."); empty: the archive gives no codes
    QString suffissoNuovaVoce;       // after the code of a new item (".A": a material made in a project copy)
    QString campoDescrizione = QStringLiteral("DESCRIZIONEBREVE");  // the text of a node
    QString descrizioneNuovaVoce;    // that text for a new item
    bool descrizioneEstesaNuovaVoce = true;  // DESCRIZIONEESTESA takes that text too
    bool vociAllaRadice = false;     // new items at the root whatever is current
    bool categorieAllaRadice = false;  // new categories at the root (thermal bridges)
    QString descrizioneCategoria = QStringLiteral("NUOVA CATEGORIA");
    QString descrizioneSottoCategoria = QStringLiteral("NUOVA SOTTO-CATEGORIA");
    QString confermaEliminaCategoria, confermaEliminaVoce;
    QString confermaDuplicaCategoria;  // empty: a category is not duplicated
    QString richiestaCodice = QStringLiteral("Digitare il codice del materiale:");
    bool solaLettura = false;        // the shared archives cannot be written by this user
};

struct AgganciAlberoArchivio {
    // The archive's field-change handlers off (false) and on again (true) around the writes
    // of the verbs, so that the values copied start no calculation.
    std::function<void(bool attacca)> staccaAttaccaMetodi;
    // The archive's defaults of a new item, written before its first post.
    std::function<void(db::Table &voce)> valoriNuovaVoce;
    std::function<void(db::Table &categoria)> valoriNuovaCategoria;
    // The code of a new or duplicated item, where the archive numbers its own way.
    std::function<QString()> nuovoCodice;
    // The detail rows of a record being deleted, and those of an item being duplicated.
    std::function<void(qint64 voce)> eliminaDettagli;
    std::function<void(qint64 origine, qint64 copia)> copiaDettagli;
};

class AlberoArchivio {
public:
    AlberoArchivio(db::Table &tabella, RegoleAlberoArchivio regole = {}, AgganciAlberoArchivio agganci = {});

    db::Table &tabella() const { return tabella_; }
    RegoleAlberoArchivio &regole() { return regole_; }
    const RegoleAlberoArchivio &regole() const { return regole_; }
    AgganciAlberoArchivio &agganci() { return agganci_; }

    // New item in the current category, or beside the current item; new category beside the
    // current record; new sub-category inside the current category (beside the current item).
    // Each is posted, then takes its own IDUNICO as ORDINE, so it ends last among its
    // siblings. The key of the new record, 0 when none was made.
    qint64 NuovaVoce();
    qint64 NuovaCategoria();
    qint64 NuovaSottoCategoria();

    // After its confirmation (Cancel the default) the record and every record below it at
    // every depth, with their detail rows; the cursor stays beside the deleted record (on a
    // sibling or the parent), else on the first record. False when nothing was deleted.
    bool Elimina();

    // A copy of the current item (new code, " (copia)" after both descriptions, its detail
    // rows); a category, where the archive allows it and after its confirmation, with its
    // whole subtree in the same shape below the copy. The key of the copy, 0 for none.
    qint64 Duplica();

    // Swaps the current record with the previous or next one of the same parent; true when
    // they swapped (nothing at the first or last place).
    bool Sposta(bool su);

    // The input box "Modifica codice"; the code typed (upper case, the prefix put in front)
    // replaces the item's own unless another row has it. True when the code changed.
    bool ModificaCodice();

    // A drop is accepted only of an item on a category.
    bool AccettaTrascinamento(qint64 trascinato, qint64 destinazione);

    // Selection mode: every category -1 and every item 0 (not chosen); the current item's
    // choice toggled, +1 when it became chosen, -1 when no longer, 0 for a category. A
    // read-only archive (or one without SELEZIONATO) keeps the choices here, not in its rows.
    void AzzeraSelezione();
    int CommutaSelezione();
    bool Scelta(qint64 voce, const QVariant &selezionato) const;  // selezionato: the row's SELEZIONATO
    QList<qint64> VociScelte() const;           // the chosen items in the cursor's order
    void TogliScelte(const QList<qint64> &voci);  // those items no longer chosen

    bool VoceCorrente() const;       // the current record is an item
    qint64 ChiaveCorrente() const;   // its IDUNICO, 0 on an empty table

private:
    qint64 NuovoRecord(qint64 padre, int tipo, const QString &descrizione, bool voce);
    QString NuovoCodice(bool conSuffisso) const;
    qint64 CopiaRecord(db::Table &origine, db::Table &destinazione, qint64 padre);

    db::Table &tabella_;
    RegoleAlberoArchivio regole_;
    AgganciAlberoArchivio agganci_;
    QSet<qint64> scelte_;
};
