/*
 * Copies the legal season of a zone into the caller's three arrays, overwriting all twelve entries
 * so that nothing of an earlier zone stays.
 */
#include "calc/routines/climate/mesi_stagione_riscaldamento.h"

#include "common/physics/stagione_riscaldamento.h"

int ImpostaMesiStagioneRiscaldamento(const QString &zonaClimatica, NomiMesi &mesi, GiorniMensili &giorniRiscaldati,
                                     GiorniMensili &giorniMese)
{
    const StagioneRiscaldamentoLegale s = MesiStagioneRiscaldamentoLegale(zonaClimatica);
    for (size_t k = 0; k < 12; ++k) {
        // With numeroMesi 7, entries 0 to 6 keep their days and 7 to 11 get 0.
        const bool inStagione = int(k) < s.numeroMesi;
        mesi[k] = s.mesi[k];
        giorniRiscaldati[k] = inStagione ? s.giorniRiscaldati[k] : 0;
        giorniMese[k] = inStagione ? s.giorniMese[k] : 0;
    }
    return s.numeroMesi;
}
