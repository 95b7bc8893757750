/*
 * Writes the ground conductivity into DATI whenever the category of ground changes to one that has
 * a value. AgganciaTipoTerreno installs CambiaTipoTerreno as the field's handler, and the handler
 * calls it again once its own writes are over, so the hook is off only during them.
 */
#include "shell/project_window/tipo_terreno.h"

#include "calc/routines/envelope/scambio_terreno.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"

namespace {

const QString kTipoTerreno = QStringLiteral("TIPOTERRENO");

void CambiaTipoTerreno(TPraticaForm &f, db::Field campo)
{
    db::Table &dati = campo.table();
    const std::optional<double> lambda = ConduttivitaTipoTerreno(campo.asString());
    // Leaving here, before the hook or the row is touched, keeps the conductivity already entered.
    if (!lambda)
        return;
    dati.clearOnChange(kTipoTerreno);  // its own writes start it not again
    struct Riaggancia {
        TPraticaForm &f;
        ~Riaggancia() { db::restoreOnExit([&] { AgganciaTipoTerreno(f); }); }
    } riaggancia{f};
    if (!dati.editing())
        dati.edit();
    dati.field(QStringLiteral("CONDUTTANZATERRENO")).setDouble(*lambda);
    PostaSeInModifica(dati);
    RicalcoloSeTempoReale(f);
}

} // namespace

void AgganciaTipoTerreno(TPraticaForm &finestra)
{
    db::Table &dati = finestra.pratica.DBISAMTableDATI;
    if (dati.active() && dati.fieldIndex(kTipoTerreno) < 0)
        return;
    // The window is captured by reference, so it must outlive the hook.
    dati.setOnChange(kTipoTerreno, [&finestra](db::Field campo) { CambiaTipoTerreno(finestra, campo); });
}
