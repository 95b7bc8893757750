/*
 * Solves a steady heat balance for the current EDIFICIO row and writes the results back into that
 * row. One pass over the space's elements splits the exchange into an outdoor part (hue) and an
 * indoor part (hui), and collects q, the indoor conductances weighted by their coefficient. Each
 * temperature is then (gains + q + hue × outdoor temperature) / (hue + hui). Event hooks are
 * switched off around the write, and a real-time recalculation is requested only after they are
 * back on.
 */
#include "shell/zona_non_riscaldata_form.h"

#include "common/table_routines.h"
#include "project/errori_calcolo.h"
#include "shell/agganci_tempo_reale.h"
#include "shell/pratica_form.h"

namespace {

const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Air to heat flow, Wh/(m³K), as the program writes it.
constexpr double kCapacitaAria = 0.33333;

} // namespace

void CalcolaZonaNonRiscaldata(TPraticaForm &f)
{
    Pratica &pratica = f.pratica;
    PostaTabelleAperte(pratica.Proprietario, false);  // inside a pass: no checkpoint under its cursors
    db::Table &zona = pratica.DBISAMTableEDIFICIO;
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto v = [](db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); };
    const double apporti = v(zona, "APPORTISOLARI") + v(zona, "APPORTIINTERNI");
    // Passed false here and true on both ways out, normal and exceptional, so a failure cannot
    // leave the project window without its zone events.
    AgganciaEventiZona(f, false);
    try {
        db::Table elementi(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("ELEMENTINON_RISC"));
        elementi.setFilter(QStringLiteral("IDVANO=") + QString::number(zona.field(QStringLiteral("IDUNICO")).asInteger()));
        elementi.setFiltered(true);
        elementi.open();
        // The outdoor side starts from ventilation and ground loss before any element is read: a
        // rate of 0.5 with 60 m³ gives 0.5 × 0.33333 × 60, about 10 W/K.
        double hue = v(zona, "VENTILAZIONENATURALE") * kCapacitaAria * v(zona, "VOLUMENETTO") + v(zona, "DISPERSIONETERRENO");
        double hui = 0, q = 0, sommaUA = 0;
        for (elementi.first(); !elementi.eof(); elementi.next()) {
            const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
            // TIPO 6 is measured by DIMENSIONE alone; the other types multiply it by ALTEZZA to
            // get an area.
            const double misura = tipo == 6 ? v(elementi, "DIMENSIONE") : v(elementi, "DIMENSIONE") * v(elementi, "ALTEZZA");
            const double h = v(elementi, "TRASMITTANZALINEICA") * misura;
            if (elementi.field(QStringLiteral("PARETEINTERNA")).asBool()) {
                hui += h;
                q += v(elementi, "COEFFICIENTEESPOSIZIONE") * h;
                if (tipo >= 3 && tipo <= 5)
                    sommaUA += h;
            } else {
                hue += h;
            }
        }
        zona.edit();
        const double h = hui + hue;
        for (const char *m : kMesi)
            zona.field(QStringLiteral("GLASER_TEMP_") + QLatin1String(m))
                .setDouble(h != 0 ? (apporti + q + hue * dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(m)).asDouble()) / h : 20.0);
        zona.field(QStringLiteral("COEFFICIENTEHUE")).setDouble(hue);
        zona.field(QStringLiteral("COEFFICIENTEHUI")).setDouble(hui);
        if (h > 0) {
            zona.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble((hue * v(dati, "TEMPERATURA") + apporti + q) / h);
            zona.field(QStringLiteral("SOMMATORIA_TRASMITTANZE_AREE_N")).setDouble(sommaUA);
        } else {
            // TEMPERATURAINTERNA and SOMMATORIA_TRASMITTANZE_AREE_N keep their earlier values
            // here, while the months and both coefficients are still posted.
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non sono stati definiti gli elementi della Zona non servita  [")
                                      + zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QLatin1Char(']'),
                                  int(zona.field(QStringLiteral("IDUNICO")).asInteger()), QStringLiteral("04"));
        }
        zona.post();
    } catch (...) {
        if (zona.editing())
            zona.cancel();
        AgganciaEventiZona(f, true);
        throw;
    }
    AgganciaEventiZona(f, true);
    RicalcoloSeTempoReale(f);
}
