/*
 * Fills the pass state with the legal season, copies it with the current cooling tables into a
 * working record, has the zone's seasons computed there and copies the record back. The copy back
 * happens on success and on failure alike, so later steps find one consistent set of tables.
 */
#include "calc/engine/pass/stagione_passaggio.h"

#include "calc/engine/pass/mesi_stagioni.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/errore_calcolo.h"

#include <algorithm>

namespace {

void Adotta(StatoCalcolo &s, const StagioniZona &z)
{
    s.MesiH = z.mesiH;
    s.GiorniH = z.giorniH;
    s.GiorniMeseH = z.giorniMeseH;
    s.NumMesiH = z.numMesiH;
    s.PrimoMeseH = z.primoMeseH;
    s.MesiC = z.mesiC;
    s.GiorniC = z.giorniC;
    s.GiorniMeseC = z.giorniMeseC;
    s.NumMesiC = z.numMesiC;
    s.PrimoMeseCZona = z.primoMeseCZona;
    // Comes from the building's extent, 0-based, while PrimoMeseCZona holds the zone's own month.
    s.PrimoMeseC = s.Estensione.primoMeseC;
}

} // namespace

void CalcolaStagionePassaggio(StatoCalcolo &s, const TabelleStagione &legale, bool senzaVentilazione)
{
    s.MesiH = legale.mesi;
    s.GiorniMeseH = legale.giorniMese;
    s.GiorniH = legale.giorni;
    s.NumMesiH = legale.numeroMesi;
    s.PrimoMeseH = legale.primoMese;
    StagioniZona z;
    z.mesiH = s.MesiH;
    z.giorniH = s.GiorniH;
    z.giorniMeseH = s.GiorniMeseH;
    z.mesiC = s.MesiC;
    z.giorniC = s.GiorniC;
    z.giorniMeseC = s.GiorniMeseC;
    z.numMesiH = s.NumMesiH;
    z.numMesiC = s.NumMesiC;
    z.primoMeseH = s.PrimoMeseH;
    // Stored 1-based, needed 0-based: 6 becomes 5, and an empty 0 is held at 0 instead of -1.
    z.primoMeseCZona = std::clamp<int>(int(s.TabZone.field(QStringLiteral("RFC_PRIMOMESE")).asInteger()) - 1, 0, 11);
    try {
        CalcolaStagioneZona(z, s.Estensione, s.TabZone, *s.TabDATI, s.ApportiStagione, senzaVentilazione,
                            s.SuffissoCampi);
    } catch (const ErroreCalcolo &) {
        // The legal season, first months 1-based as computed ones.
        ++z.primoMeseH;
        ++z.primoMeseCZona;
        Adotta(s, z);
        throw;
    }
    Adotta(s, z);
}
