/*
 * Upgrade steps that bring thermal data, window fields, municipalities and ventilation categories
 * into the shared archives. New columns are added first and filled afterwards, and an existing
 * field, decimal count or row tells a step that its work is done. Recomputing the structures is
 * handed to the end of the chain, while specific heats are completed at once. Some steps do
 * nothing unless their update table or package is present, and one asks the user before it changes
 * data.
 */
#include "upgrades/archive_steps/passi_archivi_201.h"

#include "upgrades/chain/completa_materiali.h"
#include "upgrades/chain/contesto_catena.h"
#include "upgrades/imports/importa_pacchetto.h"
#include "upgrades/chain/passi_comuni.h"
#include "upgrades/chain/versioni_schema.h"

#include "calc/routines/envelope/struttura_da_strati.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/statement.h"
#include "platform/db/table.h"

#include <functional>

namespace {

const QString kUPeriodica = QStringLiteral("UPERIODICA");
const char *const kStrutture[] = {"STRUTTUREV", "STRUTTUREH"};

// Every structure of both trees computed again from its layers, as the structure archive
// computes it (its own surface conductances, no element): once the chain has brought the
// structures to the layout the calculation reads.
void RicalcolaStruttureDaStrati()
{
    // The lambda keeps its own copy of the database pointer, because it runs after this function
    // has returned.
    EseguiAllaFineDellaCatena([archivi = DatabaseArchiviCondivisi()] {
        for (const char *tabella : kStrutture) {
            db::Table strutture(archivi, QLatin1String(tabella));
            strutture.setFilter(QStringLiteral("TIPO=1"));
            strutture.setFiltered(true);
            strutture.open();
            // The rows are collected before any is computed, so the walk does not depend on a
            // cursor that the calculation is using on the same table.
            std::vector<db::Bookmark> righe;
            for (strutture.first(); !strutture.eof(); strutture.next())
                righe.push_back(strutture.bookmark());
            // A row that can no longer be reached is skipped and the others still get computed.
            for (const db::Bookmark &riga : righe)
                if (strutture.gotoBookmark(riga))
                    CalcolaStrutturaDaStrati(strutture, nullptr, nullptr, 0, nullptr, nullptr, nullptr, true);
        }
    });
}

// When the periodic transmittance of STRUTTUREV has the decimals the step looks for, those of
// both trees take the new decimals and the specific heats are completed again.
void UPeriodicaConDecimali(const std::function<bool(int decimali)> &daCambiare, int decimali)
{
    const QString cartella = CartellaArchiviCondivisi();
    // The decimals of STRUTTUREV alone decide for both tables; those of STRUTTUREH are not
    // examined.
    if (!daCambiare(CampoRichiesto(cartella, QLatin1String(kStrutture[0]), kUPeriodica).size))
        return;
    for (const char *tabella : kStrutture)
        RidimensionaCampi(cartella, QLatin1String(tabella), Campi({{{"UPERIODICA", "UPERIODICAINV"}, "ftBCD", decimali}}));
    AggiornaCaloreSpecifico(cartella);
}

// The engine's check of the table; on a fault its indexes are rebuilt.
void VerificaTabella(const db::DatabasePtr &database, const QString &tabella)
{
    bool integra = false;
    {
        db::StatementUse verifica(database->cached(QStringLiteral("SELECT * FROM pragma_quick_check(?1)")));
        verifica->bind(1, tabella);
        // SQLite's quick check returns the single row "ok" for a sound table. No row, or any other
        // text, counts as a fault.
        integra = verifica->step() && verifica->column(0).toString() == QLatin1String("ok");
    }
    if (!integra)
        database->exec(QStringLiteral("REINDEX ") + database->sqlName(tabella));
}

} // namespace

void AggiornaArchiviVersione201d()
{
    const QString cartella = CartellaArchiviCondivisi();
    const ElencoCampi calore = Campi({{{"CALORESPECIFICO"}, "ftBCD", 2}});
    bool mancava = false;
    // The operator |= always evaluates its right side, so all three tables get the field; with ||
    // the calls after the first addition would be skipped.
    for (const char *tabella : {"MATERIALI", "MURATURE", "SOLAI"})
        mancava |= AggiungiCampiMancanti(cartella, QLatin1String(tabella), calore);
    // The result is not added to mancava: a field missing only from the layers does not lead to
    // the question below.
    for (const char *tabella : {"STRATISTRUTTUREV", "STRATISTRUTTUREH"})
        AggiungiCampiMancanti(cartella, QLatin1String(tabella), calore);
    for (const char *tabella : kStrutture)
        AggiungiCampiMancanti(cartella, QLatin1String(tabella),
                              Campi({{{"CMUNITARIA", "CMINTERNA", "UPERIODICA", "FATTENUAZIONE", "SFASAMENTO", "CMUNITARIAINV",
                                       "UPERIODICAINV", "FATTENUAZIONEINV", "SFASAMENTOINV"},
                                      "ftBCD",
                                      2}}));
    // Without the update there are no new data to offer: the fields stay empty, as on Cancel.
    if (!mancava || !EsisteTabellaAggiornamento(kTabellaCaloreSpecifico))
        return;
    // The fields exist by now, so after a refusal mancava stays false on the next run and the
    // question is not repeated.
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Sono disponibili nuovi dati relativi al Calore Specifico dei materiali.\r\n"
                                                "Si desidera aggiungerli all'archivio di sistema?"),
                                 QStringLiteral("OK")))
        return;
    AggiornaCaloreSpecifico(cartella);
    // Queued after the heats are written; the calculation itself waits for the layout that the
    // later steps still have to complete.
    RicalcolaStruttureDaStrati();
}

void AggiornaArchiviVersione201f()
{
    // Tests for exactly 2 decimals, so a field that is already wider is not narrowed to 3. A
    // transmittance of 0.037 would be held as 0.04 with two decimals.
    UPeriodicaConDecimali([](int decimali) { return decimali == 2; }, 3);
}

void AggiornaArchiviVersione202c()
{
    // Covers both the 3 decimals left by the 201f step and an archive still at 2; at 4 or more
    // nothing happens.
    UPeriodicaConDecimali([](int decimali) { return decimali < 4; }, 4);
}

void AggiornaArchiviVersione202h()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kInfissi, QStringLiteral("TIPONONCALCOLATO")))
        return;
    AggiungiCampiMancanti(cartella, kInfissi,
                          Campi({{{"TIPONONCALCOLATO"}, "ftString", 1}, {{"PROSPETTOC1ID", "PROSPETTOC2ID"}, "ftInteger"}}));
    // Existing windows all start from "0"; the two PROSPETTO fields are left unset.
    ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &i) { i.field(QStringLiteral("TIPONONCALCOLATO")).setString(QStringLiteral("0")); });
}

void AggiornaArchiviVersione202i()
{
    const QString nome = QStringLiteral("agg202i.qvk");
    const QString file = FileAggiornamento(nome);
    if (file.isEmpty())
        return;
    ImportaPacchettoArchivi(file, CartellaArchiviCondivisi());
    // Comes last, so that an exception from the import leaves the file in place for another
    // attempt.
    EliminaFileAggiornamento(nome);
}

void AggiornaArchiviVersione203()
{
    const QString cartella = CartellaArchiviCondivisi();
    if (HaCampo(cartella, kInfissi, QStringLiteral("FSHUT")))
        return;
    // The table is checked, and its indexes rebuilt if needed, before the field is added and every
    // row is rewritten.
    VerificaTabella(DatabaseArchiviCondivisi(), kInfissi);
    AggiungiCampiMancanti(cartella, kInfissi, Campi({{{"FSHUT"}, "ftBCD", 2}}));
    ScriviOgniRiga(cartella, kInfissi, {}, [](db::Table &i) { i.field(QStringLiteral("FSHUT")).setDouble(0.6); });
}

void AggiornaArchiviVersione203c()
{
    const QString aggiornamento = QStringLiteral("AGG203C");
    if (!EsisteTabellaAggiornamento(aggiornamento))
        return;
    db::Table riga(DatabaseAggiornamenti(), aggiornamento);
    riga.open();
    riga.first();
    if (riga.eof())
        return;  // an update without its row has nothing to write
    db::Table comuni(DatabaseArchiviCondivisi(), kComuni);
    comuni.open();
    const bool trovato = comuni.locate(QStringLiteral("COMUNE"), QStringLiteral("SESSAME"));
    // The flag is true when SESSAME was not found, in which case the copy goes to a new row
    // instead of the one located.
    CopiaCampiRecord(riga, comuni, !trovato);
}

void AggiornaArchiviVersione204()
{
    db::Table ventilazione(DatabaseArchiviCondivisi(), QStringLiteral("VENTILAZIONEMINIMA"));
    ventilazione.open();
    // One row of category E8 is enough to mark the step as done, which prevents duplicates.
    if (ventilazione.locate(QStringLiteral("CAT"), QStringLiteral("E8")))
        return;
    // Adds one row and returns its IDUNICO, which the caller uses as PADRE to hang further rows
    // below it.
    const auto aggiungi = [&](qint64 padre, int tipo, const QString &descrizione) {
        ventilazione.append();
        ventilazione.field(QStringLiteral("CAT")).setString(QStringLiteral("E8"));
        ventilazione.field(QStringLiteral("PADRE")).setInteger(padre);
        // ORDINE is optional in this table, so it is set only where the column exists.
        if (const auto ordine = ventilazione.findField(QStringLiteral("ORDINE")))
            ordine->setInteger(1);
        ventilazione.field(kTipo).setInteger(tipo);
        ventilazione.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
        // Only the entries of type 1 carry QOP and NS; the heading, of type 0, leaves them unset.
        if (tipo == 1) {
            ventilazione.field(QStringLiteral("QOP")).setInteger(1);
            ventilazione.field(QStringLiteral("NS")).setInteger(1);
        }
        ventilazione.post();
        return ventilazione.field(kIdUnico).asInteger();
    };
    // The heading has to be posted first, because both entries below need its IDUNICO; its own
    // PADRE of 0 puts it at the top level.
    const qint64 categoria = aggiungi(0, 0, QStringLiteral("EDIFICI ADIBITI AD ATTIVITA INDUSTRIALI ED ARTIGIANALI"));
    aggiungi(categoria, 1, QStringLiteral("Edifici adibiti ad attività industriali"));
    aggiungi(categoria, 1, QStringLiteral("Edifici adibiti ad attività artigianali"));
}
