/*
 * Calculates one month of vapour diffusion through a layered structure. The condition routines
 * first put indoor and outdoor temperature and humidity on the structure row; the profile routine
 * then reads them there, refreshes the layers, computes temperatures and pressures from the
 * interior outward, and balances the vapour flows at the wet interfaces. Months run in cycle
 * order, because the condensate carried over is read from the rows the previous month left in the
 * yearly table.
 */
#include "archives/envelope/condensation/glaser_mese.h"

#include "archives/envelope/condensation/condense_annuali.h"

#include "common/months.h"
#include "common/physics/strati.h"
#include "common/physics/vapore.h"

#include <algorithm>
#include <vector>

namespace {

// Permeability of still air 2e-10 kg/(m s Pa) over a month of 30 days, every month.
constexpr double PermeabilitaAriaPerMese = 200e-12 * 86400.0 * 30.0;

// Writes the value and gives it back as stored.
double Scrivi(db::Table &t, const char *campo, double valore)
{
    // Callers go on with the returned value, not the one they passed, so later steps agree with
    // what the row holds.
    const db::Field f = t.field(QLatin1String(campo));
    f.setDouble(valore);
    return f.asDouble();
}

double Leggi(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

// The month must be 1 to 12; it indexes the array without a check.
QString CodiceMese(int mese) { return QLatin1String(MesiAbbreviati[size_t(mese - 1)]); }

} // namespace

QString CampoTemperaturaEsternaGlaser(int mese, const QString &zonaClimatica, bool mezziMesi)
{
    QString nome = CodiceMese(mese);
    if (mezziMesi) {
        // Zero matches no month, so a zone not listed below uses the plain monthly field
        // throughout. In zone D, month 11 gives MM1, month 4 gives MM2, and month 12 keeps its own
        // code.
        int primo = 0, ultimo = 0;
        const QString z = zonaClimatica.trimmed().toUpper();
        if (z == QLatin1String("A")) { primo = 12; ultimo = 3; }
        else if (z == QLatin1String("C")) { primo = 11; ultimo = 3; }
        else if (z == QLatin1String("D")) { primo = 11; ultimo = 4; }
        else if (z == QLatin1String("E") || z == QLatin1String("F")) { primo = 10; ultimo = 4; }
        if (mese == primo)
            nome = QStringLiteral("MM1");
        else if (mese == ultimo)
            nome = QStringLiteral("MM2");
    }
    return QStringLiteral("GLASER_TEMPEXT_") + nome;
}

bool TrovaZonaElemento(db::Table &elemento, db::Table &edificio)
{
    if (!elemento.active() || elemento.isEmpty())
        return false;
    const qint64 vano = elemento.field(QStringLiteral("IDVANO")).asInteger();
    if (!edificio.locate(QStringLiteral("IDUNICO"), vano))
        return false;
    // PADRE has to be read while the cursor is on the room, since the next locate moves it to the
    // zone.
    const qint64 zona = edificio.field(QStringLiteral("PADRE")).asInteger();
    return edificio.locate(QStringLiteral("IDUNICO"), zona);
}

db::Table *ArchivioStrato(const QString &codice, const ArchiviStrati &archivi)
{
    if (codice.startsWith(QLatin1String("MAT.")))
        return &archivi.materiali;
    if (codice.startsWith(QLatin1String("SOL.")))
        return &archivi.solai;
    if (codice.startsWith(QLatin1String("MUR.")))
        return &archivi.murature;
    return nullptr;
}

std::vector<StratoStruttura> StratiDallInterno(db::Table &strati, qint64 idStruttura, bool superiore)
{
    // The range is set on the table's default order, whose first field must therefore be the
    // structure's key. Range and order stay on the cursor afterwards, and the bookmarks belong to
    // it.
    strati.setIndexName(QString());
    strati.setRange({idStruttura}, {idStruttura});
    std::vector<StratoStruttura> lista;
    for (strati.first(); !strati.eof(); strati.next())
        lista.push_back({strati.bookmark(), strati.field(QStringLiteral("CODICESTRATO")).asString()});
    if (superiore)
        std::reverse(lista.begin(), lista.end());
    return lista;
}

void ImpostaCondizioniGlaserMese(int mese, db::Table &struttura, db::Table &dati, db::Table &elemento,
                                 FinestraCondensa *finestra)
{
    db::Table edificio(elemento.database(), QStringLiteral("EDIFICIO"));
    // Without a database the table stays closed, and the overload called below then leaves the
    // indoor conditions as they are.
    if (elemento.database())
        edificio.open();
    ImpostaCondizioniGlaserMese(mese, struttura, dati, elemento, edificio, finestra);
}

void ImpostaCondizioniGlaserMese(int mese, db::Table &struttura, db::Table &dati, db::Table &elemento,
                                 db::Table &edificio, FinestraCondensa *finestra)
{
    // The handlers come off before the first field changes and go back only after the post, so the
    // window never recalculates from a half-written row.
    if (finestra)
        finestra->staccaGestoriCondizioni(struttura);
    struttura.edit();
    if (edificio.active() && TrovaZonaElemento(elemento, edificio)) {
        struttura.field(QStringLiteral("GLASER_TI"))
            .setDouble(edificio.field(QStringLiteral("GLASER_TEMP_") + CodiceMese(mese)).asDouble());
        struttura.field(QStringLiteral("UMIDITARELATIVAINT"))
            .setDouble(edificio.field(QStringLiteral("GLASER_UMIDITA_") + CodiceMese(mese)).asDouble());
    }
    const QString campoTe = CampoTemperaturaEsternaGlaser(mese, dati.field(QStringLiteral("ZONACLIMA")).asString(),
                                                          dati.field(QStringLiteral("T_MEZZIMESI_CALCOLATE")).asBool());
    struttura.field(QStringLiteral("GLASER_TE")).setDouble(dati.field(campoTe).asDouble());
    struttura.field(QStringLiteral("UMIDITARELATIVAEXT"))
        .setDouble(dati.field(QStringLiteral("GLASER_UMIDITAEXT_") + CodiceMese(mese)).asDouble());
    struttura.post();
    if (finestra)
        finestra->attaccaGestoriCondizioni(struttura);
}

bool CalcolaGlaserMese(db::Table &struttura, db::Table &strati, db::Table *condense, const ArchiviStrati &archivi,
                       bool accumula, bool superiore)
{
    // 1. the conditions of the month as pressures
    struttura.edit();
    const double ti = Leggi(struttura, "GLASER_TI");
    const double te = Leggi(struttura, "GLASER_TE");
    Scrivi(struttura, "PSI", PressioneSaturazione(ti));
    Scrivi(struttura, "PSE", PressioneSaturazione(te));
    // The partial pressures are kept as stored, because their difference drives the pressure drop
    // across the layers.
    const double ppiStruttura = Scrivi(struttura, "PPI", PressioneParzialeVapore(ti, Leggi(struttura, "UMIDITARELATIVAINT")));
    const double ppeStruttura = Scrivi(struttura, "PPE", PressioneParzialeVapore(te, Leggi(struttura, "UMIDITARELATIVAEXT")));
    struttura.post();
    const double deltaP = ppiStruttura - ppeStruttura;

    // the layers of the structure, interior side first
    db::Table lavoro(strati.database(), strati.tableName());
    // A second cursor does the walking and writing, so the caller's cursor on the layers is not
    // moved.
    lavoro.open();
    const std::vector<StratoStruttura> lista =
        StratiDallInterno(lavoro, struttura.field(QStringLiteral("IDUNICO")).asInteger(), superiore);
    const int n = int(lista.size());
    auto vai = [&](int i) { lavoro.gotoBookmark(lista[size_t(i)].segno); };

    // 2. thermal and vapour data from the archives, walking from the exterior inward
    double r = 0, rv = 0, cumulato = 0;
    // Going inward from the exterior makes SPESSORECUMULATO the equivalent thickness from the
    // outer surface to the layer's interior face. Layers of 0.5, 2 and 1 m, listed from the
    // interior, get 3.5, 3 and 1.
    for (int i = n - 1; i >= 0; --i) {
        vai(i);
        // A layer whose code belongs to no archive keeps the resistances already on its row.
        if (db::Table *archivio = ArchivioStrato(lista[size_t(i)].codice, archivi)) {
            AggiornaStratoDaMateriale(lavoro, *archivio, lista[size_t(i)].codice);
            AggiornaVaporeStrato(lavoro, *archivio, lista[size_t(i)].codice);
        }
        lavoro.edit();
        r += Leggi(lavoro, "RESISTENZATERMICA");
        rv += Leggi(lavoro, "RESISTENZAVAPORE");
        // Thickness is in millimetres: 120 mm with a factor of 10 gives 1.2 m of equivalent air.
        const double equivalente = Scrivi(lavoro, "SPESSOREEQUIVALENTE",
                                          Leggi(lavoro, "SPESSORE") / 1000.0 * Leggi(lavoro, "FATTOREIGROSCOPICO"));
        cumulato += equivalente;
        Scrivi(lavoro, "SPESSORECUMULATO", cumulato);
        // Clearing the results keeps a CONDENSATO mark of an earlier month from surviving, since
        // the profile only ever sets it to 1.
        for (const char *campo : {"TI", "TE", "PSI", "PSE", "PPI", "PPE", "CONDENSATO", "CONDENSAMENSILE"})
            Scrivi(lavoro, campo, 0);
        lavoro.post();
    }

    // 3. surface temperatures
    const double deltaT = ti - te;
    const double hi = Leggi(struttura, "ADDUTTANZAINTERNA");
    const double he = Leggi(struttura, "ADDUTTANZAESTERNA");
    double rTot = r;
    // A zero coefficient adds no surface resistance, and that surface then takes the air
    // temperature. With 20 and 0 degrees, hi 8, he 25 and layers of 1.835, rTot is 2 and the
    // surfaces are at 18.75 and 0.4 degrees.
    if (hi != 0)
        rTot += 1.0 / hi;
    if (he != 0)
        rTot += 1.0 / he;
    const double thetaSi = hi != 0 && rTot != 0 ? ti - (1.0 / hi) * deltaT / rTot : ti;
    const double thetaSe = he != 0 && rTot != 0 ? te + (1.0 / he) * deltaT / rTot : te;

    // 4.-6. the profile, interface 1 (the interior surface) outward
    std::vector<int> interfacce;  // 1-based, ascending
    bool valido = true;
    double tiStrato = thetaSi, ppiStrato = ppiStruttura;
    for (int i = 0; i < n; ++i) {
        vai(i);
        lavoro.edit();
        const double tIn = Scrivi(lavoro, "TI", tiStrato);
        const double psIn = Scrivi(lavoro, "PSI", PressioneSaturazione(tIn));
        const double ppIn = Scrivi(lavoro, "PPI", ppiStrato);
        // Interface k is the interior face of layer k. Equality already lists it as wet, but only
        // a strict shortfall at the first one makes the result false.
        if (psIn <= ppIn) {
            Scrivi(lavoro, "CONDENSATO", 1);
            interfacce.push_back(i + 1);
            if (i == 0 && psIn < ppIn)
                valido = false;
        }
        double tOut = 0, ppOut = 0;
        // The last layer takes the exterior values directly, so rounding gathered on the way does
        // not reach the outer surface.
        if (i == n - 1) {
            tOut = Scrivi(lavoro, "TE", thetaSe);
            Scrivi(lavoro, "PSE", PressioneSaturazione(tOut));
            ppOut = Scrivi(lavoro, "PPE", ppeStruttura);
        } else if (rTot != 0) {
            tOut = Scrivi(lavoro, "TE", tIn - Leggi(lavoro, "RESISTENZATERMICA") * deltaT / rTot);
            Scrivi(lavoro, "PSE", PressioneSaturazione(tOut));
            if (rv != 0)
                ppOut = Scrivi(lavoro, "PPE", ppIn - Leggi(lavoro, "RESISTENZAVAPORE") * deltaP / rv);
        }
        lavoro.post();
        // The outer face of this layer is the inner face of the next, which starts from the stored
        // values.
        tiStrato = tOut;
        ppiStrato = ppOut;
    }

    // 8. interfaces still holding condensate from the month before
    int ordine = 0;
    if (condense) {
        ordine = int(condense->field(QStringLiteral("ORDINE")).asInteger());
        if (accumula) {
            // Reading through another cursor leaves the caller's on the current month, whose
            // ORDINE was taken above.
            db::Table precedente(condense->database(), condense->tableName());
            precedente.open();
            precedente.setRange({ordine - 1}, {ordine - 1});
            for (precedente.first(); !precedente.eof(); precedente.next()) {
                const int tipo = int(precedente.field(QStringLiteral("TIPO")).asInteger());
                // An interface still holding water stays in the balance although this month's
                // profile is dry there; otherwise it could never evaporate.
                if (tipo != TipoTotaleMese && precedente.field(QStringLiteral("CONDENSACUMULATA")).asDouble() > 0 &&
                    std::find(interfacce.begin(), interfacce.end(), tipo) == interfacce.end())
                    interfacce.push_back(tipo);
            }
            // The balance takes its neighbours from the list, so added interfaces must be sorted
            // into place.
            std::sort(interfacce.begin(), interfacce.end());
        }
    }

    // 9. condensate (or evaporation) at each listed interface from the vapour flows on its two sides
    auto posizione = [&](int k) { vai(k - 1); return Leggi(lavoro, "SPESSORECUMULATO"); };
    auto saturazione = [&](int k) { vai(k - 1); return Leggi(lavoro, "PSI"); };
    double xInterno = 0, pInterno = 0, pEsterno = 0;
    if (n > 0) {
        vai(0);
        xInterno = Leggi(lavoro, "SPESSORECUMULATO");
        pInterno = Leggi(lavoro, "PPI");
        vai(n - 1);
        pEsterno = Leggi(lavoro, "PPE");
    }
    double totale = 0;
    for (size_t j = 0; j < interfacce.size(); ++j) {
        const int k = interfacce[j];
        if (k < 1 || k > n)
            continue;  // a row of an earlier cycle of another structure
        const double xk = posizione(k), pk = saturazione(k);
        // The neighbours are the adjacent wet interfaces, or the structure's surfaces at the ends
        // of the list; the outer surface is at position 0.
        const double xIn = j == 0 ? xInterno : posizione(interfacce[j - 1]);
        const double pIn = j == 0 ? pInterno : saturazione(interfacce[j - 1]);
        const double xOut = j + 1 == interfacce.size() ? 0.0 : posizione(interfacce[j + 1]);
        const double pOut = j + 1 == interfacce.size() ? pEsterno : saturazione(interfacce[j + 1]);
        // Points that coincide give no flow instead of a division by zero, as for interface 1,
        // which lies on the interior surface itself.
        const double gIn = xIn - xk > 0 ? (pIn - pk) / (xIn - xk) : 0.0;
        const double gOut = xk - xOut > 0 ? (pk - pOut) / (xk - xOut) : 0.0;
        // Positive means condensing, negative evaporating. With 1400 Pa at 3 m, 900 Pa at 1 m and
        // 600 Pa outside, the flows are 250 and 300 Pa/m, giving about -0.026 kg per square metre.
        const double condensa = PermeabilitaAriaPerMese * (gIn - gOut);
        vai(k - 1);
        lavoro.edit();
        Scrivi(lavoro, "CONDENSAMENSILE", condensa);
        lavoro.post();
        totale += condensa;

        if (condense) {
            double precedente = 0;
            // The earlier amount is read before the search for this month's row, because both use
            // the same cursor.
            if (accumula && condense->findKey({ordine - 1, k}))
                precedente = condense->field(QStringLiteral("CONDENSACUMULATA")).asDouble();
            // Running the same month again overwrites its interface row and adds no second one.
            if (!condense->findKey({ordine, k})) {
                condense->append();
                condense->field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Interfaccia %1").arg(k));
                condense->field(QStringLiteral("ORDINE")).setInteger(ordine);
                condense->field(QStringLiteral("TIPO")).setInteger(k);
            } else {
                condense->edit();
            }
            condense->field(QStringLiteral("CONDENSAMENSILE")).setDouble(condensa);
            const double cumulata = condensa + precedente;
            // No more can evaporate than is there: 0.02 left over and -0.026 this month store 0,
            // while CONDENSAMENSILE keeps the full negative value.
            condense->field(QStringLiteral("CONDENSACUMULATA")).setDouble(cumulata > 0 ? cumulata : 0.0);
            condense->post();
        }
    }

    // 10.
    struttura.edit();
    // The signed sum over the interfaces goes to the structure row; the month's total row in the
    // yearly table is not written here.
    struttura.field(QStringLiteral("CONDENSAMENSILE")).setDouble(totale);
    struttura.post();

    // The rows were changed through the other cursor, so the caller's has to reload them.
    strati.refresh();
    if (condense) {
        condense->refresh();
        // The caller's cursor returns to the month's total row, where this routine expects to find
        // it, after the searches and appends above.
        condense->findKey({ordine, TipoTotaleMese});
    }
    return valido;
}
