/*
 * Each of the three tables goes through two passes over the project's copy and the shared archive.
 * The first renames entries that differ and fills in missing values, and the second copies in what
 * the project lacks. The order matters: renaming "M1" to "M1.A" frees the code "M1", so the second
 * pass can bring in the archive's own "M1" beside it. The archives are only read, and the project
 * changes are committed together after the last table.
 */
#include "upgrades/chain/riallinea_materiali.h"

#include "common/table_routines.h"
#include "common/tree_walks.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/filter.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/document/avanzamento.h"
#include "upgrades/chain/a_capo_finali.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The position in this list gives the n that numbers the work tables, so MURATURE uses QVNRM1_2
// and QVNRM2_2.
constexpr const char *kTabelle[] = {"MATERIALI", "MURATURE", "SOLAI"};  // pair n = 1, 2, 3
constexpr const char *kStrati[] = {"STRATISTRUTTUREV", "STRATISTRUTTUREH"};
const QString kIndiceCodice = QStringLiteral("CodiceIndex");
const QString kIndiceChiave = QStringLiteral("IDUNICOIndex");
const QString kSuffisso = QStringLiteral(".A");

// Step 1 holds the matches of a group search and step 2 those of an item's parent group.
QString TabellaLavoro(int passo, int n) { return QStringLiteral("QVNRM%1_%2").arg(passo).arg(n); }

// The work tables of MEMORY go however the run ends.
class TabelleLavoro {
public:
    TabelleLavoro() = default;
    TabelleLavoro(const TabelleLavoro &) = delete;
    TabelleLavoro &operator=(const TabelleLavoro &) = delete;
    ~TabelleLavoro()
    {
        // Each drop has its own try, so one that fails does not keep the others from running. No
        // db::Error may leave the destructor, because an exception thrown while another unwinds
        // the stack ends the program.
        for (int passo = 1; passo <= 2; ++passo)
            for (int n = 1; n <= 3; ++n)
                try {
                    CancellaTabellaMemoria(TabellaLavoro(passo, n));
                } catch (const db::Error &) {
                    // the run's own error matters more
                }
    }
};

// The main window's bar over one pass at a time, back to 0 and hidden at the end.
class Avanzamento {
public:
    explicit Avanzamento(bool mostra) : mostra_(mostra) {}
    Avanzamento(const Avanzamento &) = delete;
    Avanzamento &operator=(const Avanzamento &) = delete;
    ~Avanzamento()
    {
        if (!mostra_)
            return;
        statusProgressBar().setPosition(0);
        statusProgressBar().hideBar();
    }
    void inizia(int righe)
    {
        if (!mostra_)
            return;
        statusProgressBar().hideBar();
        righe_ = righe;
        fatte_ = 0;
        percento_ = 0;
        statusProgressBar().showBar();
    }
    void passo()
    {
        if (!mostra_)
            return;
        ++fatte_;
        // Whole percent, so the bar is touched only when the number changes: row 7 of 250 gives
        // 700 / 250 = 2, and row 8 gives 3. A pass announced with no rows counts as 100 and avoids
        // a division by zero.
        const int p = righe_ > 0 ? std::min(100, fatte_ * 100 / righe_) : 100;
        if (p != percento_)
            statusProgressBar().setPosition(percento_ = p);
    }

private:
    bool mostra_;
    int righe_ = 0, fatte_ = 0, percento_ = 0;
};

qint64 Chiave(db::Table &t) { return t.field(QStringLiteral("IDUNICO")).asInteger(); }

// The value of a field both tables have; nothing when one lacks it.
struct Valori {
    double progetto = 0, archivio = 0;
};
// Callers act only on a result, so a column missing on either side neither marks an entry as
// different nor fills anything in.
std::optional<Valori> Confronta(db::Table &progetto, db::Table &archivio, const QString &campo)
{
    const auto p = progetto.findField(campo), a = archivio.findField(campo);
    if (!p || !a)
        return std::nullopt;
    return Valori{p->asDouble(), a->asDouble()};
}

// Every layer of the project whose material is `codice`, changed by `cambia` and posted.
void CambiaStrati(const db::DatabasePtr &progetto, const QString &codice, const std::function<void(db::Table &)> &cambia)
{
    for (const char *nome : kStrati) {
        db::Table strati(progetto, QLatin1String(nome));
        strati.setFilter(QStringLiteral("CODICESTRATO = ") + db::filterQuote(codice));
        strati.setFiltered(true);
        strati.open();
        // The keys are collected before anything is changed, because rewriting CODICESTRATO would
        // pull rows out from under the filtered walk.
        QList<qint64> chiavi;
        for (strati.first(); !strati.eof(); strati.next())
            chiavi << Chiave(strati);
        // A new code takes the layer out of the filter: each is changed by its key.
        db::Table tutti(progetto, QLatin1String(nome));
        tutti.open();
        for (qint64 chiave : chiavi) {
            if (!tutti.locate(QStringLiteral("IDUNICO"), chiave))
                continue;
            tutti.edit();
            cambia(tutti);
            tutti.post();
        }
    }
}

// First pass: each project entry against the archive entry of its code.
void AllineaVoci(const db::DatabasePtr &progetto, const db::DatabasePtr &archivi, const QString &nome,
                 Avanzamento &avanzamento)
{
    // No CodiceIndex is set on this cursor: the loop rewrites CODICE, and in code order a renamed
    // row would move while the table is being walked.
    db::Table voci(progetto, nome);
    voci.open();
    db::Table archivio(archivi, nome);
    archivio.setIndexName(kIndiceCodice);
    archivio.open();
    avanzamento.inizia(voci.recordCount());
    for (voci.first(); !voci.eof(); voci.next()) {
        QString codice = voci.field(QStringLiteral("CODICE")).asString();
        if (!codice.isEmpty()) {
            const bool trovato = archivio.findKey({codice});
            // A code the archive lacks counts as different from the start, and then there are no
            // archive values to compare or fill in.
            bool diversa = !trovato;
            std::optional<double> massa, calore;  // the archive's values to fill in
            if (trovato) {
                diversa = voci.field(QStringLiteral("DESCRIZIONEESTESA")).asString() !=
                          archivio.field(QStringLiteral("DESCRIZIONEESTESA")).asString();
                // These two are compared exactly, and a project value of 0 against a positive
                // archive value counts as a difference.
                for (const char *campo : {"CONDUTTIVITAUTILE", "RESISTENZAGIUNTO5MM"})
                    if (const auto v = Confronta(voci, archivio, QLatin1String(campo)); v && v->progetto != v->archivio)
                        diversa = true;
                // Density and specific heat never cause a rename. A project density of 0 against
                // 1800 is filled with 1800, while 1500 against 1800 stays 1500 under the same
                // code.
                if (const auto v = Confronta(voci, archivio, QStringLiteral("MASSAVOLUMICA")); v && v->progetto == 0 && v->archivio > 0)
                    massa = v->archivio;
                if (const auto v = Confronta(voci, archivio, QStringLiteral("CALORESPECIFICO")); v && v->progetto == 0 && v->archivio > 0)
                    calore = v->archivio;
            }
            // Without the suffix test a further run would not find "M1.A" in the archive, take it
            // as different and turn it into "M1.A.A".
            if (diversa && !codice.endsWith(kSuffisso)) {
                voci.edit();
                voci.field(QStringLiteral("CODICE")).setString(codice + kSuffisso);
                voci.post();
                // The code is read back from the posted row, so the layers get exactly what the
                // field holds.
                const QString nuovo = voci.field(QStringLiteral("CODICE")).asString();
                CambiaStrati(progetto, codice, [&](db::Table &s) { s.field(QStringLiteral("CODICESTRATO")).setString(nuovo); });
                // From here on the layers carry the new code, and the fill below has to look for
                // them under it. An entry "M1" with another conductivity and density 0 becomes
                // "M1.A", and then the layers of "M1.A" get the density.
                codice = nuovo;
            }
            if (massa || calore) {
                const auto riempi = [&](db::Table &t) {
                    if (massa)
                        t.field(QStringLiteral("MASSAVOLUMICA")).setDouble(*massa);
                    if (calore)
                        t.field(QStringLiteral("CALORESPECIFICO")).setDouble(*calore);
                };
                voci.edit();
                riempi(voci);
                voci.post();
                CambiaStrati(progetto, codice, riempi);
            }
        }
        avanzamento.passo();
    }
}

// A LIKE pattern for the labels that contain `etichetta`, its own "%" and "_" taken literally.
QString ModelloContiene(const QString &etichetta)
{
    QString e = TogliACapoFinali(etichetta);
    // The backslash has to come first: done last, it would double the ones added for "%" and "_"
    // and make those wildcards again. "A_50%" becomes "%A\_50\%%". An empty label gives "%%",
    // which matches any label that is not null.
    e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    e.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    e.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + e + QLatin1Char('%');
}

// The project rows whose label contains the archive label, into the work table; their number.
int CercaEtichetta(const db::DatabasePtr &progetto, const QString &nome, const QString &campi, const QString &etichetta,
                   const QString &tabellaLavoro)
{
    // The match goes one way: the archive label "Isolanti" is found in the project label "Isolanti
    // termici", but not the reverse. The pattern is bound as a parameter, so quotes in a label
    // cannot break the statement.
    db::Query q(progetto, QStringLiteral("SELECT %1 FROM %2 WHERE DESCRIZIONEBREVE LIKE ?1 ESCAPE '\\'")
                              .arg(campi, db::quoteName(nome)));
    q.bind(1, ModelloContiene(etichetta));
    return q.selectInto(tabellaLavoro);
}

// Second pass: walks the archive in code order and appends what the project lacks. Each database
// has two cursors, so that a search does not disturb a position still in use. archivio_ holds the
// walk and cercaArchivio_ looks up archive rows by key; voci_ searches codes and receives the
// copies, and cercaVoci_ looks up parent labels.
class AggiuntaMancanti {
public:
    AggiuntaMancanti(const db::DatabasePtr &progetto, const db::DatabasePtr &archivi, const QString &nome, int n)
        : progetto_(progetto), nome_(nome), n_(n), voci_(progetto, nome), archivio_(archivi, nome),
          cercaArchivio_(archivi, nome), cercaVoci_(progetto, nome)
    {
        voci_.setIndexName(kIndiceCodice);
        voci_.open();
        archivio_.setIndexName(kIndiceCodice);
        archivio_.open();
        cercaArchivio_.setIndexName(kIndiceChiave);
        cercaArchivio_.open();
        cercaVoci_.open();
    }

    void esegui(Avanzamento &avanzamento)
    {
        avanzamento.inizia(archivio_.recordCount());
        for (archivio_.first(); !archivio_.eof(); archivio_.next()) {
            const qint64 tipo = archivio_.field(QStringLiteral("TIPO")).asInteger();
            // TIPO 0 is handled as a group and TIPO 1 as an item; other rows are only counted. A
            // subgroup already copied with its group is skipped through copiati_, and an item
            // copied that way is skipped because its code is now found in the project.
            if (tipo == 0 && !copiati_.contains(Chiave(archivio_)))
                copiaGruppo();
            else if (tipo == 1 && !voci_.findKey({archivio_.field(QStringLiteral("CODICE")).asString()}))
                aggiungiVoce();
            avanzamento.passo();
        }
    }

private:
    // A copy of the archive row the cursor stands on, appended to the project; its key.
    qint64 copia(db::Table &origine)
    {
        // The key is read from voci_, so this relies on the cursor standing on the appended row
        // after the copy.
        CopiaCampiRecord(origine, voci_, true);
        return Chiave(voci_);
    }

    void impostaPadre(qint64 padre)
    {
        // Edits whatever row voci_ stands on, so it has to follow copia() with no search on voci_
        // in between.
        voci_.edit();
        voci_.field(QStringLiteral("PADRE")).setInteger(padre);
        voci_.post();
    }

    // A group no project label contains comes with all that lies below it; the copies below
    // hang from the copies of their parents.
    void copiaGruppo()
    {
        // Only the number of matches counts here: a single project label containing this one is
        // enough to leave the group out.
        if (CercaEtichetta(progetto_, nome_, QStringLiteral("DESCRIZIONEBREVE"),
                           archivio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), TabellaLavoro(1, n_)) > 0)
            return;
        const qint64 gruppo = Chiave(archivio_);
        // The group itself is entered first, so its direct children find their new parent. If
        // archive group 10 is copied as 57, a child with PADRE 10 gets PADRE 57.
        QHash<qint64, qint64> copie{{gruppo, copia(archivio_)}};  // archive key -> project key
        QStringList discendenti;
        ElencaDiscendenti(cercaArchivio_, gruppo, discendenti);
        for (const QString &testo : discendenti) {
            const qint64 chiave = testo.toLongLong();
            // The group is already copied and must not come twice if the list names it; a key
            // without a row is passed over.
            if (chiave == gruppo || !cercaArchivio_.findKey({chiave}))
                continue;
            copie.insert(chiave, copia(cercaArchivio_));
            copiati_.insert(chiave);
            // The parent is sought among the copies made so far, so a parent has to come before
            // its children in the list. A child whose parent is not there yet is not re-attached.
            const auto padre = copie.constFind(cercaArchivio_.field(QStringLiteral("PADRE")).asInteger());
            if (padre != copie.constEnd())
                impostaPadre(*padre);
        }
    }

    // An item the project lacks goes under the project group of its archive group's label;
    // among several such groups, the one whose own parent has the label of the archive
    // group's parent, else the last.
    void aggiungiVoce()
    {
        // Moves cercaArchivio_ to the item's archive group, whose label and parent are read below.
        // An item without such a group is not added.
        if (!cercaArchivio_.findKey({archivio_.field(QStringLiteral("PADRE")).asInteger()}))
            return;
        const QString tabella = TabellaLavoro(2, n_);
        const int righe = CercaEtichetta(progetto_, nome_, QStringLiteral("PADRE,IDUNICO,DESCRIZIONEBREVE"),
                                         cercaArchivio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), tabella);
        if (righe == 0)
            return;
        // Read now because the search for the grandparent's label moves cercaArchivio_ off the
        // group.
        const qint64 nonno = cercaArchivio_.field(QStringLiteral("PADRE")).asInteger();
        db::Table trovate(db::Database::memory(), tabella);
        trovate.open();
        trovate.first();
        qint64 destinazione = Chiave(trovate);
        // The parents are compared only when there are several matches and the first has a PADRE
        // of at least 1. Otherwise the first match is the destination.
        if (righe > 1 && trovate.field(QStringLiteral("PADRE")).asInteger() >= 1) {
            std::optional<QString> etichettaNonno;
            if (cercaArchivio_.findKey({nonno}))
                etichettaNonno = cercaArchivio_.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
            std::optional<qint64> scelta;
            // Stops at the first match whose parent's label is exactly equal. When the archive
            // group's parent has no row, the loop does not run and the last match is taken below.
            for (; etichettaNonno && !trovate.eof() && !scelta; trovate.next()) {
                const auto etichetta = cercaVoci_.lookup(QStringLiteral("IDUNICO"), trovate.field(QStringLiteral("PADRE")).value(),
                                                         QStringLiteral("DESCRIZIONEBREVE"));
                if (etichetta && etichetta->toString() == *etichettaNonno)
                    scelta = Chiave(trovate);
            }
            if (!scelta) {
                trovate.last();
                scelta = Chiave(trovate);
            }
            destinazione = *scelta;
        }
        // archivio_ still stands on the item, since the searches above used the other cursors.
        copia(archivio_);
        impostaPadre(destinazione);
    }

    db::DatabasePtr progetto_;
    QString nome_;
    int n_;
    db::Table voci_, archivio_, cercaArchivio_, cercaVoci_;
    QSet<qint64> copiati_;  // archive keys copied with their group
};

} // namespace

void RiallineaMaterialiConArchivi(const QString &cartella, bool mostraProgresso)
{
    // Declared first and so destroyed last: the work tables are dropped after the transaction and
    // the pass's own cursors are gone.
    TabelleLavoro lavoro;
    Avanzamento avanzamento(mostraProgresso);
    const db::DatabasePtr progetto = db::Database::openFolder(cartella);
    const db::DatabasePtr archivi = db::Database::openFolder(os::sharedArchivesFolder());
    db::Database::Transaction transazione(*progetto);
    int n = 0;
    for (const char *tabella : kTabelle) {
        const QString nome = QLatin1String(tabella);
        ++n;
        // Has to run before the additions, which look for missing codes among the codes as renamed
        // here.
        AllineaVoci(progetto, archivi, nome, avanzamento);
        AggiuntaMancanti(progetto, archivi, nome, n).esegui(avanzamento);
    }
    // Reached only when all three tables went through both passes; an exception on the way skips
    // it.
    transazione.commit();
}
