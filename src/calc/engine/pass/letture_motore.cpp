/*
 * Answers two look-ups on the project's shared tables without leaving a trace on their cursors.
 * The zone look-up uses the window's EDIFICIO under a guard that silences it and later restores
 * it, or opens a cursor of its own when that table is closed; the monthly values themselves come
 * from TemperatureMensiliRecordZona. The fuel look-up scans the carriers and goes back to the
 * starting row.
 */
#include "calc/engine/pass/letture_motore.h"

#include "calc/engine/pass/finestra_progetto.h"
#include "calc/routines/envelope/temperature_mensili_zona.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

namespace {

// The window's EDIFICIO with its zone handlers, after-scroll handler and controls off and its
// record kept, for the length of a look-up.
class EdificioSospeso {
public:
    EdificioSospeso(db::Table &edificio, FinestraProgetto &finestra) : edificio_(edificio), finestra_(finestra)
    {
        finestra_.AgganciaEventiZona(false);
        // The handler is moved out and then cleared explicitly, because a moved-from object is not
        // guaranteed to be empty and could still fire on the next move.
        scorrimento_ = std::move(edificio_.afterScroll);
        edificio_.afterScroll = {};
        edificio_.disableControls();
        segno_ = edificio_.bookmark();
    }
    ~EdificioSospeso()
    {
        // The record comes back first, while controls and the after-scroll handler are still off,
        // so the return jump is as silent as the search; only then are they restored.
        db::restoreOnExit([&] {
            if (segno_)
                edificio_.gotoBookmark(segno_);
            edificio_.enableControls();
            edificio_.afterScroll = std::move(scorrimento_);
            finestra_.AgganciaEventiZona(true);
        });
    }
    EdificioSospeso(const EdificioSospeso &) = delete;
    EdificioSospeso &operator=(const EdificioSospeso &) = delete;

private:
    db::Table &edificio_;
    FinestraProgetto &finestra_;
    db::Table::Event scorrimento_;
    db::Bookmark segno_;
};

} // namespace

void LeggiTemperatureMensiliZona(Pratica &pratica, FinestraProgetto &finestra, qint64 idZona, const NomiMesi &mesi,
                                 Mensili &temperature, bool raffrescamento)
{
    db::Table &edificio = pratica.DBISAMTableEDIFICIO;
    // Declared at function level because dati may point to it until the end; it is opened only
    // when the project's DATI is closed.
    db::Table propriaDati(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("DATI"));
    db::Table *dati = &pratica.DBISAMTableDATI;
    if (!dati->active()) {
        propriaDati.open();
        dati = &propriaDati;
    }
    if (!edificio.active()) {
        // With the project's EDIFICIO closed there is no current record to keep, so this separate
        // cursor searches without the guard.
        db::Table proprio(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("EDIFICIO"));
        proprio.open();
        if (proprio.locate(QStringLiteral("IDUNICO"), idZona))
            TemperatureMensiliRecordZona(proprio, *dati, mesi, raffrescamento, temperature);
        return;
    }
    // Must exist before locate moves the cursor, and stays alive until the temperatures have been
    // read from the record found.
    EdificioSospeso sospeso(edificio, finestra);
    if (edificio.locate(QStringLiteral("IDUNICO"), idZona))
        TemperatureMensiliRecordZona(edificio, *dati, mesi, raffrescamento, temperature);
}

double LeggiFattoreEnergiaPrimariaMetano(Pratica &pratica)
{
    db::Table &combustibili = pratica.DBISAMTableCOMBUSTIBILI;
    if (!combustibili.active() || !combustibili.findField(QStringLiteral("FP_NREN")))
        return 1.05;
    const db::Bookmark segno = combustibili.bookmark();
    double fattore = 0;
    // The first description containing METANO, in whatever letter case, decides. Later rows are
    // not read even if its factor is 0, which the return turns into 1.05.
    for (combustibili.first(); !combustibili.eof(); combustibili.next())
        if (combustibili.field(QStringLiteral("DESCRIZIONE")).asString().toUpper().contains(QLatin1String("METANO"))) {
            fattore = combustibili.field(QStringLiteral("FP_NREN")).asDouble();
            break;
        }
    if (segno)
        combustibili.gotoBookmark(segno);
    return fattore != 0 ? fattore : 1.05;
}

