/*
 * Holds what walls and floors have in common in the archive, with the kind number or the structure
 * table's own name deciding which tables are used. Structures and layers are joined by
 * IDUNICOSTRUTTURA, and layers keep their place through ORDINE, which for a copied layer is its
 * own key. Work on layers goes through separate cursors where the caller's position matters, and
 * the visible cursor is refreshed afterwards. Values read from the materials come through the
 * archive that ArchivioStrato picks for a layer's code.
 */
#include "archives/envelope/structures/strutture_archivio.h"

#include "archives/envelope/condensation/glaser_mese.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/elemento_opaco.h"
#include "common/messages.h"
#include "common/physics/strati.h"
#include "common/table_routines.h"
#include "platform/db/database.h"

namespace {

const QString kIdUnicoStrato = QStringLiteral("IDUNICO");
const QString kOrdineStrato = QStringLiteral("ORDINE");
const QString kIdStrutturaStrato = QStringLiteral("IDUNICOSTRUTTURA");
const QString kCodiceStratoArchivio = QStringLiteral("CODICESTRATO");

bool TipoStruttureValido(int tipo) { return tipo == kStruttureVerticali || tipo == kStruttureOrizzontali; }

// The layers of the structure table's kind, on a cursor of their own.
void ApriStratiDi(db::Table &strati, const db::Table &strutture)
{
    // The layer table's name is built from the structure table's, so STRUTTUREV leads to
    // STRATISTRUTTUREV. Taking the database from the same cursor lets this work on an archive and
    // on a project alike.
    strati.setDatabase(strutture.database());
    strati.setTableName(QStringLiteral("STRATI") + strutture.tableName());
    strati.open();
}

// The layer table's own cursor, narrowed to one structure.
void StratiDellaStruttura(db::Table &strati, qint64 struttura)
{
    // One value bounds the range and no index is chosen here, so the table's current order must
    // begin with the structure key.
    strati.setRange({struttura}, {struttura});
}

void NumeraPerChiave(db::Table &t)
{
    // The key is read from the current row, which must therefore be posted already; that is why
    // ORDINE takes a second edit.
    const qint64 id = t.field(kIdUnicoStrato).asInteger();
    t.edit();
    t.field(kOrdineStrato).setInteger(id);
    t.post();
}

} // namespace

QString NomeTabellaStrutture(int tipo)
{
    return TipoStruttureValido(tipo) ? (tipo == kStruttureVerticali ? QStringLiteral("STRUTTUREV") : QStringLiteral("STRUTTUREH"))
                                     : QString();
}

QString NomeTabellaStrati(int tipo)
{
    // An unknown kind has to stay an empty name; a bare prefix would look like a table name to the
    // caller.
    const QString t = NomeTabellaStrutture(tipo);
    return t.isEmpty() ? t : QStringLiteral("STRATI") + t;
}

QString PrefissoStrutture(int tipo)
{
    return TipoStruttureValido(tipo) ? (tipo == kStruttureVerticali ? QStringLiteral("STR.") : QStringLiteral("SOL."))
                                     : QString();
}

RegoleAlberoArchivio RegoleStrutture(int tipo)
{
    RegoleAlberoArchivio r;
    r.prefisso = PrefissoStrutture(tipo);
    r.descrizioneNuovaVoce = QStringLiteral("Nuova Struttura");
    r.confermaEliminaCategoria = QStringLiteral("Eliminare l'intera categoria di strutture?");
    r.confermaEliminaVoce = QStringLiteral("Eliminare la struttura selezionata?");
    r.richiestaCodice = QStringLiteral("Digitare il codice della struttura:");
    return r;
}

// Only sets fields, so the row must already be in insert or edit. With these conductances the two
// surfaces add 1/25 + 1/7.7, about 0.04 + 0.13 = 0.17, to the resistance of the layers.
void ValoriNuovaStruttura(db::Table &s)
{
    s.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(25);
    s.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(7.7);
    s.field(QStringLiteral("PARETEINTERNA")).setBool(false);
    s.field(QStringLiteral("ORIENTAMENTO")).setString(QStringLiteral("Sud"));
    s.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1);
    s.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(20);
    s.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(0);
}

void EliminaStratiStruttura(db::Table &strutture, qint64 struttura)
{
    db::Table strati;
    ApriStratiDi(strati, strutture);
    StratiDellaStruttura(strati, struttura);
    // Deleting a row brings the next one under the cursor, so the loop has no step forward and
    // ends when the range is empty.
    for (strati.first(); !strati.isEmpty();)
        strati.remove();
}

void CopiaStratiStruttura(db::Table &strutture, qint64 origine, qint64 copia)
{
    // The source cursor is narrowed to the original structure, while the copies are written
    // through another one, so adding rows does not move the loop.
    db::Table sorgente, copie;
    ApriStratiDi(sorgente, strutture);
    ApriStratiDi(copie, strutture);
    StratiDellaStruttura(sorgente, origine);
    for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
        CopiaCampiRecord(sorgente, copie, true);
        copie.edit();
        // The copy still names the original structure until this edit moves it to the new one.
        copie.field(kIdStrutturaStrato).setInteger(copia);
        copie.field(kOrdineStrato).setInteger(copie.field(kIdUnicoStrato).asInteger());
        copie.post();
    }
}

bool StratoModificabile(const QString &codice) { return codice.startsWith(QLatin1String("MAT."), Qt::CaseInsensitive); }

QString DescrizioneStrato(const QString &codice, const ArchiviStrati &archivi)
{
    db::Table *archivio = ArchivioStrato(codice, archivi);
    // An archive that is not open counts as an item not found, so the caller gets an empty text.
    if (!archivio || !archivio->active())
        return {};
    const auto v = archivio->lookup(QStringLiteral("CODICE"), codice, QStringLiteral("DESCRIZIONEESTESA"));
    return v ? v->toString() : QString();
}

std::optional<QVariant> PermeabilitaStrato(const QString &codice, const ArchiviStrati &archivi)
{
    db::Table *archivio = ArchivioStrato(codice, archivi);
    if (!archivio || !archivio->active())
        return std::nullopt;
    auto v = archivio->lookup(QStringLiteral("CODICE"), codice, QStringLiteral("PERMEABILITA1"));
    // A null permeability is turned into no value, so a result that is present can be used without
    // testing it again.
    if (v && v->isNull())
        return std::nullopt;
    return v;
}

void AggiornaStratoDaArchivio(db::Table &strato, const ArchiviStrati &archivi)
{
    const QString codice = strato.field(kCodiceStratoArchivio).asString();
    if (db::Table *archivio = ArchivioStrato(codice, archivi))
        AggiornaStratoDaMateriale(strato, *archivio, codice);
}

void RicalcolaStrutturaArchivio(db::Table &struttura)
{
    if (!struttura.active() || struttura.isEmpty() || struttura.field(QStringLiteral("TIPO")).asInteger() <= 0)
        return;
    ContestoCalcolo contesto;  // an archive structure: no project, no error list
    db::Table edificio;        // nor any room or zone
    DatiCalcoloOpaco dati;
    dati.latitudineGradi = 45;
    CalcolaElementoOpaco(contesto, struttura, nullptr, edificio, dati, nullptr, nullptr, nullptr);
    // The post comes after the calculation, so edits pending on the row and the computed values
    // are stored together.
    PostaSeInModifica(struttura);
}

bool ResistenzaDaTrasmittanza(db::Table &struttura)
{
    const double u = struttura.field(QStringLiteral("TRASMITTANZA")).asDouble();
    // The negated test refuses NaN as well as zero and negative values. A U of 0.25 gives a
    // resistance of 4.
    if (!(u > 0))
        return false;
    if (!struttura.editing())
        struttura.edit();
    struttura.field(QStringLiteral("RESISTENZA")).setDouble(1 / u);
    return true;
}

bool EliminaStrati(db::Table &strati, const QList<qint64> &chiavi)
{
    if (chiavi.isEmpty() || !strati.active() || strati.isEmpty())
        return false;
    if (!ChiediConfermaOkAnnulla(chiavi.size() > 1 ? QStringLiteral("Eliminare gli strati selezionati?")
                                                   : QStringLiteral("Eliminare lo strato selezionato?"),
                                 QStringLiteral("CANCEL")))
        return false;
    PostaSeInModifica(strati);
    // An unrestricted cursor finds the keys whatever range or master the visible cursor has, and
    // leaves that one in place until the refresh.
    db::Table cancella(strati.database(), strati.tableName());
    cancella.open();
    {
        db::Database::Transaction transazione(*strati.database());
        for (qint64 chiave : chiavi)
            if (cancella.locate(kIdUnicoStrato, chiave))
                cancella.remove();
        transazione.commit();
    }
    strati.refresh();
    return true;
}

qint64 DuplicaStrato(db::Table &strati)
{
    if (!strati.active() || strati.isEmpty())
        return 0;
    // Values still being typed are posted first, so that the copy includes them.
    PostaSeInModifica(strati);
    db::Table copie(strati.database(), strati.tableName());
    copie.open();
    CopiaCampiRecord(strati, copie, true);
    NumeraPerChiave(copie);
    const qint64 id = copie.field(kIdUnicoStrato).asInteger();
    // The new row was added through the other cursor, so this one must be refreshed before it can
    // be placed on it.
    strati.refresh();
    strati.locate(kIdUnicoStrato, id);
    return id;
}
