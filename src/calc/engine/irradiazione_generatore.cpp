/*
 * Turns a generator's tilt, orientation and shading into monthly irradiation by filling a `Piano`
 * for the shared surface routine, which also takes the pass's heating-season tables, so these must
 * already be set in `s`.
 */
#include "calc/engine/irradiazione_generatore.h"

#include "calc/engine/stato_calcolo.h"
#include "calc/routines/errore_calcolo.h"
#include "calc/routines/irradianza_superficie.h"

Mensili IrradiazioneGeneratore(StatoCalcolo &s, db::Table &generatore, const QString &uso)
{
    Piano piano;
    piano.inclinazione = double(generatore.field(QStringLiteral("INCLINAZIONE")).asInteger());
    piano.azimut = double(generatore.field(QStringLiteral("AZIMUT")).asInteger());
    piano.riflettanza = s.TabDATI->field(QStringLiteral("RIFLETTANZACIRCOSTANTE")).asDouble();
    piano.ombreggiamento = generatore.field(QStringLiteral("FATTOREOMBREGGIATURA")).asDouble();
    Mensili i{};
    // The null test has to come first: the pass assigns `TabStazione` only from an open table, and
    // the later tests and the call dereference it.
    db::Table *stazione = s.TabStazione;
    if (!stazione || !stazione->active() || !stazione->findField(QStringLiteral("IRRADIAMENTOORIZDIRGEN"))
        || !CalcolaIrradianzaSuperficie(i, s.MesiH, s.GiorniMeseH, s.GiorniH, s.PrimoMeseH, piano, *s.TabDATI,
                                        *stazione, true, true))
        throw ErroreCalcolo(QStringLiteral("Dati climatici della stazione non disponibili: impossibile calcolare %1.")
                                .arg(uso));
    return i;
}
