/*
 * Runs the generator archive on top of the general archive tree and keeps each generator's linked
 * rows in step with it. The tree calls the hooks made here when it creates, duplicates or deletes
 * an item, and they lead to the default values and to the two functions that copy or delete linked
 * rows. Maps and cogeneration units hang from the generator, the curves from the units, so curves
 * are always reached through the keys of their units.
 */
#include "archives/generators/archivio_generatori.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/items/generatori.h"
#include "project/items/righe_collegate.h"

namespace {

// The link field of the map tables and of COGENERATORI; COGENCURVE is linked by IDCOGENERATORE
// instead.
const QString kIdGeneratoreArchivio = QStringLiteral("IDGENERATORE");

} // namespace

const QStringList &TipiGeneratoreArchivio()
{
    // These texts are also what TIPOGENERATORE stores: the first one is written out again in the
    // defaults of a new generator, so the two must be changed together.
    static const QStringList tipi{
        QStringLiteral("CALDAIA A COMBUSTIONE STANDARD"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
        QStringLiteral("CALDAIA A BASSA TEMPERATURA"),    QStringLiteral("CALDAIA ELETTRICA"),
        QStringLiteral("COGENERATORE"),                   QStringLiteral("GENERATORE A BIOMASSA"),
        QStringLiteral("POMPA DI CALORE")};
    return tipi;
}

// Deletion and duplication both loop over this list, so a table added here follows the generator
// in both. The cogeneration tables stay out because their curves need a second step.
const QStringList &TabelleMappeGeneratore()
{
    static const QStringList tabelle{QStringLiteral("PDCPOTENZETERMICHE"), QStringLiteral("PDCPOTENZEAUX"),
                                     QStringLiteral("PDCCOP"), QStringLiteral("PDCPOTENZERESIDUE"),
                                     QStringLiteral("PDCPROSPETTO2728")};
    return tabelle;
}

RegoleAlberoArchivio RegoleAlberoGeneratori(bool solaLettura)
{
    RegoleAlberoArchivio r;
    r.campoDescrizione = QStringLiteral("DESCRIZIONE");
    r.descrizioneNuovaVoce = QStringLiteral("NUOVO GENERATORE");
    r.descrizioneEstesaNuovaVoce = false;
    r.categorieAllaRadice = true;
    // No confirmation text is set for categories, since EliminaVoceArchivioGeneratori removes an
    // empty one without asking.
    r.confermaEliminaVoce = QStringLiteral("Eliminare il generatore selezionato?");
    r.solaLettura = solaLettura;
    return r;
}

AgganciAlberoArchivio AgganciAlberoGeneratori(const db::DatabasePtr &archivio, std::function<void(bool)> staccaAttacca)
{
    AgganciAlberoArchivio a;
    a.staccaAttaccaMetodi = std::move(staccaAttacca);
    a.valoriNuovaVoce = [](db::Table &g) {
        const std::pair<const char *, QVariant> valori[] = {
            {"TIPOGENERATORE", QStringLiteral("CALDAIA A COMBUSTIONE STANDARD")},
            {"CONDENSAZIONE_C50", 0.1},
            {"CONDENSAZIONE_C30", 0.8},
            {"TEMPERATURARITORNO", 40},
            {"FLUIDOTERMOVETTORE", QStringLiteral("ACQUA")},
            {"COMBUSTIBILE", QStringLiteral("Metano")},
            {"METODO_ETAGN", 1},
            {"METODO_BM", 1},
            {"METODO_PDC", 1},
            {"CG_METODOCALCOLO", 1},
            {"PDC_FONTESORGFREDDA", QStringLiteral("2")},
            {"PDC_TIPOLOGIAPOMPA", QStringLiteral("1")},
            {"CG_TIPOMOTORE", 1},
            {"SERVIZIO_RSC", true},
        };
        for (const auto &[campo, valore] : valori)
            g.field(QLatin1String(campo)).setValue(valore);
    };
    // The hooks may live longer than the dialog's connection, so they hold it weakly: they do not
    // keep the database open, and once it is gone they do nothing.
    const std::weak_ptr<db::Database> debole = archivio;
    a.eliminaDettagli = [debole](qint64 voce) {
        if (const db::DatabasePtr d = debole.lock())
            EliminaRigheGeneratoreArchivio(*d, voce);
    };
    a.copiaDettagli = [debole](qint64 origine, qint64 copia) {
        if (const db::DatabasePtr d = debole.lock())
            CopiaRigheGeneratoreArchivio(*d, origine, copia);
    };
    return a;
}

qint64 NuovoGeneratoreArchivio(AlberoArchivio &albero)
{
    // The units carry the generator's key, so the item must exist first; with no valid key nothing
    // is written to the linked tables. NuovaVoce alone gives a generator without units. A
    // duplicate does not pass here and gets its units from copiaDettagli.
    const qint64 id = albero.NuovaVoce();
    if (id <= 0)
        return id;
    db::Table &g = albero.tabella();
    db::Table unita(g.database(), QStringLiteral("COGENERATORI"));
    db::Table curve(g.database(), QStringLiteral("COGENCURVE"));
    CreaModuliCogeneratore(unita, curve, id, 3);
    return id;
}

bool EliminaVoceArchivioGeneratori(AlberoArchivio &albero)
{
    db::Table &g = albero.tabella();
    if (albero.regole().solaLettura || !g.active() || g.isEmpty())
        return false;
    // A generator goes through the tree's own deletion, which asks first; what follows deals with
    // categories only.
    if (albero.VoceCorrente())
        return albero.Elimina();
    PostaSeInModifica(g);
    const qint64 id = g.field(QStringLiteral("IDUNICO")).asInteger();
    // A second cursor on the same table, so that the search for children does not move the tree
    // off the category to be deleted. With key 7, one row with PADRE 7 is enough to refuse.
    db::Table figli(g.database(), g.tableName());
    figli.open();
    if (figli.locate(QStringLiteral("PADRE"), id))
        return false;  // a category that holds records stays
    // Detached only after the last refusal, so every way out from here on passes the guard below,
    // which attaches the handlers again even if the removal throws.
    if (albero.agganci().staccaAttaccaMetodi)
        albero.agganci().staccaAttaccaMetodi(false);
    struct Riattacca {
        AlberoArchivio &a;
        ~Riattacca()
        {
            db::restoreOnExit([&] {
                if (a.agganci().staccaAttaccaMetodi)
                    a.agganci().staccaAttaccaMetodi(true);
            });
        }
    } riattacca{albero};
    g.remove();
    return true;
}

void EliminaRigheGeneratoreArchivio(db::Database &archivio, qint64 generatore)
{
    for (const QString &t : TabelleMappeGeneratore())
        EliminaRigheCollegate(archivio, t, kIdGeneratoreArchivio, generatore);
    // Curves go before units, because the unit keys are read from the very rows deleted last. For
    // generator 5 with units 11, 12 and 13, the curves of those three keys go first, then the
    // units with IDGENERATORE 5.
    for (qint64 u : ChiaviCollegate(archivio, QStringLiteral("COGENERATORI"), kIdGeneratoreArchivio, generatore))
        EliminaRigheCollegate(archivio, QStringLiteral("COGENCURVE"), QStringLiteral("IDCOGENERATORE"), u);
    EliminaRigheCollegate(archivio, QStringLiteral("COGENERATORI"), kIdGeneratoreArchivio, generatore);
}

void CopiaRigheGeneratoreArchivio(db::Database &archivio, qint64 origine, qint64 copia)
{
    for (const QString &t : TabelleMappeGeneratore())
        CopiaRigheCollegate(archivio, t, kIdGeneratoreArchivio, origine, copia);
    // Here the parent comes first: copying the units yields pairs of old and new key, and each
    // pair says where the curves go. If unit 11 is copied as 21, the curves of 11 are copied under
    // 21.
    for (const auto &[vecchia, nuova] :
         CopiaRigheCollegate(archivio, QStringLiteral("COGENERATORI"), kIdGeneratoreArchivio, origine, copia))
        CopiaRigheCollegate(archivio, QStringLiteral("COGENCURVE"), QStringLiteral("IDCOGENERATORE"), vecchia, nuova);
}
