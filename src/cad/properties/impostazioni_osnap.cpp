/*
 * Applies the object snap settings to the drawing context and swaps the program's cursor files.
 * Applying opens an undo step, copies the values into the context and then writes the five marker
 * values to the ini; LeggiMarcatoreOsnap reads the same keys back, so a key renamed on one side
 * would fall back to its default. Search size, elevation choice and modes are not written there.
 */
#include "cad/properties/impostazioni_osnap.h"

#include "cad/base/ini_file.h"
#include "cad/base/messaggi.h"
#include "cad/base/modi_osnap.h"
#include "cad/properties/passo_impostazioni.h"
#include "platform/os/output_file.h"

#include <QFile>

namespace cad {

namespace {

const QString kOsnap = QStringLiteral("OSNAP");

}  // namespace

std::uint16_t ModiFinestraOsnap()
{
    using namespace osnap;
    return Fine | Medio | Intersezione | Perpendicolare | Vicino;
}

// A key missing from the ini takes the default given here, so an empty section shows the marker
// with coordinates and without description.
void LeggiMarcatoreOsnap(const IniFile &ini, ModiOsnap &o)
{
    o.ConPointer = ini.readBool(kOsnap, QStringLiteral("ConPointer"), true);
    o.ColorPointer = ini.readInteger(kOsnap, QStringLiteral("ColorPointer"), 65280);
    o.DimPointer = ini.readInteger(kOsnap, QStringLiteral("DimPointer"), 23);
    o.CoordPointer = ini.readBool(kOsnap, QStringLiteral("CoordPointer"), true);
    o.DescrPointer = ini.readBool(kOsnap, QStringLiteral("DescrPointer"), false);
}

void ApplicaImpostazioniOsnap(ContestoDisegno &ctx, StoriaUndo *storia, const ModiOsnap &valori)
{
    // Uses the current undo counter without advancing it, and comes before the first value
    // changes.
    ApriPassoUndo(ctx, storia, ctx.ContatoreUndo, kCodiceUndoOsnap);
    ModiOsnap &o = ctx.Osnap;
    o.DimensioneRicerca = valori.DimensioneRicerca;
    o.QuotaReale = valori.QuotaReale;
    // Bits outside the five modes of the window are dropped, even when the caller passes them.
    o.Modi = valori.Modi & ModiFinestraOsnap();
    o.ConPointer = valori.ConPointer;
    o.ColorPointer = valori.ColorPointer;
    o.DimPointer = valori.DimPointer;
    o.CoordPointer = valori.CoordPointer;
    o.DescrPointer = valori.DescrPointer;
    ScriviCadIni(ctx, [&o](IniFile &ini) {
        ini.writeBool(kOsnap, QStringLiteral("ConPointer"), o.ConPointer);
        ini.writeInteger(kOsnap, QStringLiteral("ColorPointer"), o.ColorPointer);
        ini.writeInteger(kOsnap, QStringLiteral("DimPointer"), o.DimPointer);
        ini.writeBool(kOsnap, QStringLiteral("CoordPointer"), o.CoordPointer);
        ini.writeBool(kOsnap, QStringLiteral("DescrPointer"), o.DescrPointer);
    });
}

QString DomandaSetCursori()
{
    return AssegnaTesto(QStringLiteral("Utilizzare i cursori standard?\nSI = Usare i cursori standard (consigliato)\n"
                                       "NO = Usare i cursori per sfondo nero\nANNULLA = Salta l'operazione"));
}

EsitoSetCursori ScambiaSetCursori(const QString &sorgenti, const QString &destinazione)
{
    // The CROCE pair stands for both sets: if either file is missing, nothing is asked or copied.
    // Names are appended directly to the folders, so both paths must end with a separator.
    if (!QFile::exists(sorgenti + QStringLiteral("CROCE_S.CUR")) || !QFile::exists(sorgenti + QStringLiteral("CROCE_W.CUR"))) {
        MostraInformazione(AssegnaTesto(QStringLiteral("Non esistono altri tipi di cursore!\n"
                                                       "Reinstallare il programma per disporre dei cursori alternativi")));
        return EsitoSetCursori::Mancanti;
    }
    const Risposta r = DomandaSiNoAnnulla(DomandaSetCursori());
    if (r != Risposta::Si && r != Risposta::No)
        return EsitoSetCursori::Saltato;
    // With Si, CROCE_S.CUR is copied as CROCE.CUR; with No, CROCE_W.CUR takes that name.
    const QString suffisso = r == Risposta::Si ? QStringLiteral("_S.CUR") : QStringLiteral("_W.CUR");
    for (const char *base : {"CROCE", "CROCE1", "CROCE2", "LISTA", "CROCEA", "CROCE1A", "CROCE2A"}) {
        const QString sorgente = sorgenti + QLatin1String(base) + suffisso;
        const QString bersaglio = destinazione + QLatin1String(base) + QStringLiteral(".CUR");
        if (!QFile::exists(sorgente))
            continue;
        try {
            os::copyWholeFile(sorgente, bersaglio);
        } catch (const os::WriteError &) {
            // the cursor there stays as it was
        }
    }
    // Reports the set chosen, not that every file arrived: absent sources and failed copies are
    // passed over above.
    return r == Risposta::Si ? EsitoSetCursori::Standard : EsitoSetCursori::SfondoNero;
}

}  // namespace cad
