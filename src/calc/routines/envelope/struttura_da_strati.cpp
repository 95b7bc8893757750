/*
 * Reads a structure's layers into the periodic model, writes the results on the structure, then
 * passes them to the element built with it. The element's category fixes the surface conductances
 * before the model runs and the facing side of the capacity after it. A structure not computed
 * from layers skips the model and hands over the values it already holds. The element is written
 * last because its figures are read back from the structure's fields.
 */
#include "calc/routines/envelope/struttura_da_strati.h"

#include "calc/routines/envelope/adduttanze_struttura.h"
#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/envelope/modello_periodico.h"
#include "calc/routines/envelope/strati_struttura.h"
#include "common/physics/elementi_progetto.h"
#include "common/table_routines.h"
#include "platform/db/table.h"

#include <vector>

namespace {

// Air layers thicker than this count only this much in the periodic model.
constexpr int kSpessoreMassimoAria = 300;  // mm

std::vector<StratoPeriodico> LeggiStratiPeriodici(StratiStruttura &s)
{
    std::vector<StratoPeriodico> strati;
    db::Table &t = s.strati();
    for (t.first(); !t.eof(); t.next()) {
        const int mm = int(t.field(QStringLiteral("SPESSORE")).asInteger());
        // The cheap tests come first, so the materials table is searched only for thick layers
        // with an archive material code.
        const bool aria = mm > kSpessoreMassimoAria &&
                          t.field(QStringLiteral("CODICESTRATO")).asString().startsWith(QLatin1String("MAT.")) &&
                          s.stratoDiAria();
        StratoPeriodico p;
        p.spessore = (aria ? kSpessoreMassimoAria : mm) / 1000.0;
        const double conduttanza = t.field(QStringLiteral("CONDUTTANZAUNITARIA")).asDouble();
        // The stored conductance is per unit area, so it is multiplied by the thickness: 5 W/m²K
        // over 0.2 m is 1 W/mK. For a capped air layer the capped thickness is used here too, so
        // its resistance stays 1 / conductance and only its heat capacity shrinks.
        p.conduttivita = conduttanza * p.spessore;
        p.densita = t.field(QStringLiteral("MASSAVOLUMICA")).asDouble();
        p.calore = t.field(QStringLiteral("CALORESPECIFICO")).asDouble();
        // Without a conductance the conductivity above is 0 as well, so the model treats the layer
        // as a pure resistance and uses this value.
        p.resistenza = conduttanza > 0.0 ? 1.0 / conduttanza : t.field(QStringLiteral("RESISTENZATERMICA")).asDouble();
        strati.push_back(p);
    }
    return strati;
}

// Internal heat capacity of the element, kJ/K: floors take the side facing the room.
double CapacitaInternaElemento(db::Table &struttura, db::Table &elemento, int categoria)
{
    const double diretta = struttura.field(QStringLiteral("CMUNITARIA")).asDouble();
    const double inversa = struttura.field(QStringLiteral("CMUNITARIAINV")).asDouble();
    const double dimensione = elemento.field(QStringLiteral("DIMENSIONE")).asDouble();
    const QString solaio = elemento.field(QStringLiteral("TIPOSOLAIO")).asString();
    // Categories 10 and 14 take the capacity of the reverse direction, while 11, 12 and 15 take
    // the direct one. Category 13 decides by TIPOSOLAIO; with a value other than 1 or 2 it reaches
    // the final formula.
    switch (categoria) {
    case 10:
    case 14:
        return inversa * dimensione;
    case 11:
    case 12:
    case 15:
        return diretta * dimensione;
    case 13:
        if (solaio == QLatin1String("1"))
            return diretta * dimensione;
        if (solaio == QLatin1String("2"))
            return inversa * dimensione;
        break;
    default:
        break;
    }
    // Here the area is DIMENSIONE times ALTEZZA: 50 kJ/m²K on 4 by 3 m gives 600 kJ/K. The cases
    // above multiply by DIMENSIONE alone.
    return diretta * dimensione * elemento.field(QStringLiteral("ALTEZZA")).asDouble();
}

// The names are paired by position with the array of results in CalcolaStrutturaDaStrati, so a
// change of order or length here must be made there too.
const char *const kCampiPeriodici[] = {"SFASAMENTO",    "FATTENUAZIONE",    "UPERIODICA",    "CMUNITARIA",
                                       "SFASAMENTOINV", "FATTENUAZIONEINV", "UPERIODICAINV", "CMUNITARIAINV"};

} // namespace

void CalcolaStrutturaDaStrati(db::Table &struttura, db::Table *elemento, db::Table *edificio, double he,
                              db::Table *dati, db::Table *strati, db::Table *materiali, bool adduttanzeStruttura)
{
    double p = 7.7, q = 25.0;
    int categoria = -1;
    if (elemento) {
        categoria = CategoriaElemento(*elemento, edificio);
        std::tie(p, q) = AdduttanzeLatiCategoria(categoria, LeggiAdduttanzeProgetto(dati, he));
    } else if (adduttanzeStruttura) {
        // the archive editor may hold typed values not yet posted
        PostaSeInModifica(struttura);
        if (strati)
            PostaSeInModifica(*strati);
        p = struttura.field(QStringLiteral("ADDUTTANZAINTERNA")).asDouble();
        q = struttura.field(QStringLiteral("ADDUTTANZAESTERNA")).asDouble();
    }

    // Nothing is computed or written on the structure in this branch, and without an element there
    // is nobody to receive its values.
    if (!struttura.field(QStringLiteral("STRUTTURACALCOLATA")).asBool()) {
        if (!elemento)
            return;
        // only what changed is written: an unchanged element is not posted
        AggiornaCampo(*elemento, QStringLiteral("UPERIODICA"), struttura.field(QStringLiteral("UPERIODICA")).asDouble());
        const double cm = struttura.field(QStringLiteral("CMUNITARIA")).asDouble();
        // A capacity of 0 or less leaves both capacity fields of the element as they were.
        if (cm > 0.0) {
            AggiornaCampo(*elemento, QStringLiteral("CMUNITARIA"), cm);
            double capacita = cm * elemento->field(QStringLiteral("DIMENSIONE")).asDouble();
            // A wall's area needs its height as well; for other kinds DIMENSIONE is used alone.
            if (elemento->field(QStringLiteral("TIPO")).asInteger() == 3)
                capacita *= elemento->field(QStringLiteral("ALTEZZA")).asDouble();
            AggiornaCampo(*elemento, QStringLiteral("CMINTERNA"), capacita);
        }
        PostaSeInModifica(*elemento);
        return;
    }

    StratiStruttura elenco(struttura, strati, materiali, elemento ? elemento->database() : struttura.database());
    const ProprietaPeriodiche r = CalcolaProprietaPeriodiche(LeggiStratiPeriodici(elenco), p, q);
    const double u = struttura.field(QStringLiteral("TRASMITTANZA")).asDouble();
    // Attenuation is the periodic transmittance over the stationary one: 0.05 over 0.25 gives 0.2.
    // The same figure serves both directions, and a missing stationary value gives 0 instead of a
    // division by zero.
    const double attenuazione = u == 0.0 ? 0.0 : r.trasmittanza / u;
    const double valori[] = {r.sfasamento,    attenuazione, r.trasmittanza,    r.capacita,
                             r.sfasamentoInv, attenuazione, r.trasmittanzaInv, r.capacitaInv};

    struttura.edit();
    for (size_t i = 0; i < std::size(valori); ++i)
        struttura.field(QLatin1String(kCampiPeriodici[i])).setDouble(valori[i]);
    struttura.post();

    if (!elemento)
        return;
    for (const char *campo : kCampiPeriodici)
        AggiornaCampo(*elemento, QLatin1String(campo), struttura.field(QLatin1String(campo)).asDouble());
    // This must follow the post of the structure, since the helper reads the new capacities from
    // its fields.
    AggiornaCampo(*elemento, QStringLiteral("CMINTERNA"), CapacitaInternaElemento(struttura, *elemento, categoria));
    PostaSeInModifica(*elemento);
}
