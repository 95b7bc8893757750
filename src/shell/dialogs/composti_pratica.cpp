/*
 * Runs the composite wall and floor editor for the project window and brings the window's tables,
 * element list and results up to date afterwards. Both entry points go through Apri, which returns
 * false when the editor wrote nothing. That result also ends the series of walls offered for a new
 * room.
 */
#include "shell/dialogs/composti_pratica.h"

#include "archives/envelope/ui/definizione_parete_form.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_grid.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/project_window/pratica_form.h"

namespace {

bool Apri(TPraticaForm &f, bool solaio, qint64 idParete, qint64 idVano, const QString &titolo)
{
    Pratica &p = f.pratica;
    db::Table &albero = p.DBISAMTableEDIFICIO;
    // Without a current tree row the editor gets a height of 0.
    const double altezza = albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("ALTEZZAMEDIA")).asDouble() : 0;
    const bool scritto = ApriDefinizioneParete(
        &p, idParete, idVano, altezza, titolo, solaio,
        [&f](db::Table &riga, const QString &variabile) { AggiornaParametriPonteTermicoVariabile(f, riga, variabile); }, &f);
    if (!scritto)
        return false;
    (solaio ? p.DBISAMTableSTRUTTUREH : p.DBISAMTableSTRUTTUREV).refresh();
    p.DBISAMTableINFISSI.refresh();
    p.DBISAMTablePONTITERMICI.refresh();
    p.DBISAMTableELEMENTI.refresh();
    // Called by hand after the rereads, so that what follows the current element is set from the
    // fresh rows.
    f.DBISAMTableELEMENTIAfterScroll();
    // The composite is already written here, so a failed recalculation is only reported and the
    // result stays true.
    try {
        RicalcoloSeTempoReale(f);
    } catch (const std::exception &e) {
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    SelezionaSoloRigaCorrente(f.cxGridELEMENTI);
    return true;
}

} // namespace

bool ApriCompostoPratica(TPraticaForm &f, bool solaio, bool modifica)
{
    Pratica &p = f.pratica;
    if (modifica || solaio)
        PostaTabelleAperte(p.Proprietario, true);
    // Two zeros ask for a new composite, as in the series of new walls below.
    qint64 idParete = 0, idVano = 0;
    if (modifica) {
        db::Table &e = p.DBISAMTableELEMENTI;
        if (!e.active() || e.isEmpty())
            return false;
        idParete = e.field(QStringLiteral("IDPARETE")).asInteger();
        idVano = e.field(QStringLiteral("IDVANO")).asInteger();
        if (idParete <= 0)
            return false;  // a plain element: no composite to change
    }
    return Apri(f, solaio, idParete, idVano, {});
}

void DefinisciPareteVanoNuovo(TPraticaForm &f, int pareti)
{
    db::Table &albero = f.pratica.DBISAMTableEDIFICIO;
    const QString vano = albero.active() && !albero.isEmpty() ? albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString() : QString();
    // With `pareti` 4 and the third editor cancelled, the first two walls stay and the fourth is
    // not offered. A count of 0 opens no editor.
    for (int n = 1; n <= pareti; ++n)
        if (!Apri(f, false, 0, 0, QStringLiteral("Definizione parete composta n. %1 [%2]").arg(n).arg(vano)))
            break;
}
