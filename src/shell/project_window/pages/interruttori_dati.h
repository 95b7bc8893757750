#pragma once
// The switches of the project's DATI row that change how the whole project is calculated:
// the grid-electricity factors and the kind of works offered by legal regime.

#include <QList>
#include <QString>

class Pratica;
namespace db { class Table; }

// The factor of method 0 was entered: the non-renewable factor of grid electricity follows it
// (per thousand × 11860). Whatever factor changed, every electric generator (carrier holding
// "ELETTRICIT", any case) gets the sum of the two grid factors as non-renewable and 0 as
// renewable. GENERATORE keeps its position.
void CambiaFattoriElettrici(Pratica &pratica, const QString &campo);

// The conversion method changed (or the site did): DATI and every electric generator get the
// grid factors apart, non-renewable and renewable. True when the method is 0, whose entered
// factor the page then enables.
bool CambiaMetodoConversioneElettrica(Pratica &pratica);

struct TipoLavori {  // a kind of works: its stored value and its description
    QString valore, descrizione;
};
// The kinds of works of the regime of 1 October 2015 ("11" to "18") or of the earlier ones ("1"
// to "8"); a stored kind of the other regime is reset to the first of these and posted.
QList<TipoLavori> RiempiComboTipoIntervento(db::Table &dati, bool regime2015);
// The same kinds, nothing written.
QList<TipoLavori> TipiIntervento(bool regime2015);

// The works options of the general-data page by regime and kind of works.
struct StatoOpzioniIntervento {
    bool gruppo, isolamentoInterno, interventoRsc, interventoAcs, interventoRfc;
};
StatoOpzioniIntervento StatoTipoIntervento(bool regime2015, const QString &tipoIntervento);
