/*
 * Makes a change of a choice field in DATI write the number it stands for into another field of
 * the same table. The public functions each pass a constant descriptor to Aggancia, which installs
 * Cambia as the change handler. Cambia converts the text, takes the handler off while it writes,
 * posts and calls the recalculation, and has it installed again on leaving.
 */
#include "shell/project_window/terreno_e_vento.h"

#include "calc/routines/envelope/scambio_terreno.h"
#include "common/table_routines.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"

#include <optional>

namespace {

using ValoreDellaScelta = std::optional<double> (*)(const QString &scelta);

// A choice of DATI that writes the value it stands for into another field of DATI.
struct SceltaDati {
    const char *campoScelta;
    const char *campoValore;
    ValoreDellaScelta valore;
};

// The installed handlers keep references to these descriptors, which must therefore outlive the
// hooks; a local one would leave them dangling.
const SceltaDati kTipoTerreno{"TIPOTERRENO", "CONDUTTANZATERRENO", ConduttivitaTipoTerreno};
const SceltaDati kProtezioneVento{"PROTEZIONEVENTO", "COEFFICIENTEVENTO", CoefficienteSchermaturaVento};

void Aggancia(TPraticaForm &finestra, const SceltaDati &scelta);

void Cambia(TPraticaForm &f, const SceltaDati &scelta, db::Field campo)
{
    db::Table &dati = campo.table();
    const std::optional<double> valore = scelta.valore(campo.asString());
    if (!valore)
        return;
    dati.clearOnChange(QLatin1String(scelta.campoScelta));  // its own writes start it not again
    // Declared right after the removal, so the field is hooked again on every way out from here,
    // an exception included. The early return above has removed nothing and needs no such step.
    struct Riaggancia {
        TPraticaForm &f;
        const SceltaDati &scelta;
        ~Riaggancia() { db::restoreOnExit([&] { Aggancia(f, scelta); }); }
    } riaggancia{f, scelta};
    if (!dati.editing())
        dati.edit();
    dati.field(QLatin1String(scelta.campoValore)).setDouble(*valore);
    PostaSeInModifica(dati);
    RicalcoloSeTempoReale(f);
}

void Aggancia(TPraticaForm &finestra, const SceltaDati &scelta)
{
    db::Table &dati = finestra.pratica.DBISAMTableDATI;
    const QString nome = QLatin1String(scelta.campoScelta);
    // An open table without the choice column gets no hook; a closed one is hooked without this
    // check.
    if (dati.active() && dati.fieldIndex(nome) < 0)
        return;
    dati.setOnChange(nome, [&finestra, &scelta](db::Field campo) { Cambia(finestra, scelta, campo); });
}

} // namespace

void AgganciaTipoTerreno(TPraticaForm &finestra)
{
    Aggancia(finestra, kTipoTerreno);
}

void AgganciaProtezioneVento(TPraticaForm &finestra)
{
    Aggancia(finestra, kProtezioneVento);
}
