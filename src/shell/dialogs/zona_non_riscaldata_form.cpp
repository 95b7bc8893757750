/*
 * Works out the steady heat balance of an unheated zone and stores coefficients and temperatures
 * in its EDIFICIO row. One pass over the zone's elements sums the exchange towards outside (hue)
 * and towards other spaces (hui), together with the monthly loss to the sky; the temperatures then
 * follow from those sums. The zone's event handlers are detached during the work and attached
 * again on success and on failure, before the real-time recalculation. The button handler runs the
 * editor first and calculates after its confirmation.
 */
#include "shell/dialogs/zona_non_riscaldata_form.h"

#include "archives/envelope/ui/definizione_zona_non_rsc_form.h"
#include "calc/routines/envelope/calcola_extraflusso_elemento.h"
#include "calc/routines/climate/calcola_flusso_verso_cielo_mese.h"
#include "calc/routines/envelope/zone_non_riscaldate.h"
#include "common/messages.h"
#include "common/physics/elementi.h"
#include "common/table_routines.h"
#include "project/document/errori_calcolo.h"
#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/project_window/pratica_form.h"

#include <array>

namespace {

// The order matters: the position in this array is also the index into the infrared totals.
const char *const kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU", "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// Air to heat flow, Wh/(m³K), as the program writes it.
constexpr double kCapacitaAria = 0.33333;

// The zone's structure or window table of an element kind (3, 4, 5), positioned on the code;
// nullptr when the kind has none or the code is missing.
db::Table *ComponenteZona(int tipo, const QString &codice, db::Table &verticali, db::Table &orizzontali, db::Table &infissi)
{
    // Locating moves the cursor of the table passed in, so the pointer stands for this element
    // until the next call. A bridge (6) has no table and gives nullptr.
    db::Table *t = tipo == 3 ? &verticali : tipo == 4 ? &orizzontali : tipo == 5 ? &infissi : nullptr;
    return t && t->locate(QStringLiteral("CODICE"), codice) ? t : nullptr;
}

} // namespace

void CalcolaZonaNonRiscaldata(TPraticaForm &f)
{
    Pratica &pratica = f.pratica;
    // Pending edits must be stored first, because the calculation opens cursors of its own on the
    // project folder.
    PostaTabelleAperte(pratica.Proprietario, false);  // inside a pass: no checkpoint under its cursors
    db::Table &zona = pratica.DBISAMTableEDIFICIO;
    db::Table &dati = pratica.DBISAMTableDATI;
    const auto v = [](db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); };
    const double apporti = v(zona, "APPORTISOLARI") + v(zona, "APPORTIINTERNI");
    // Detached so that the writes to the zone's fields below do not set off the window's handlers;
    // every way out from here has to attach them again.
    AgganciaEventiZona(f, false);
    try {
        const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
        db::Table verticali(progetto, QStringLiteral("STRUTTUREVNON_RISC")), orizzontali(progetto, QStringLiteral("STRUTTUREHNON_RISC")),
            infissi(progetto, QStringLiteral("INFISSINON_RISC"));
        for (db::Table *t : {&verticali, &orizzontali, &infissi})
            t->open();
        db::Table elementi(progetto, QStringLiteral("ELEMENTINON_RISC"));
        elementi.setFilter(QStringLiteral("IDVANO=") + QString::number(zona.field(QStringLiteral("IDUNICO")).asInteger()));
        elementi.setFiltered(true);
        elementi.open();
        // Ventilation and ground start the outside sum. With 0.5 air changes per hour and 300 m³,
        // ventilation gives 0.5 × 0.33333 × 300, about 50 W/K.
        double hue = v(zona, "VENTILAZIONENATURALE") * kCapacitaAria * v(zona, "VOLUMENETTO") + v(zona, "DISPERSIONETERRENO");
        double hui = 0, q = 0, sommaUA = 0;
        std::array<double, 12> infrarosso{};
        // the outside surface resistances of opaque elements and of windows
        const double heStrutture = v(dati, "ADDUTTANZAEXTSTRUTTURE"), heInfissi = v(dati, "ADDUTTANZAEXTINFISSI");
        bool senzaAdduttanza = false;
        for (elementi.first(); !elementi.eof(); elementi.next()) {
            const int tipo = int(elementi.field(QStringLiteral("TIPO")).asInteger());
            // A bridge counts by its length, the others by area: 5 × 3 m with u = 0.4 gives h =
            // 0.4 × 15 = 6 W/K.
            const double misura = tipo == 6 ? v(elementi, "DIMENSIONE") : v(elementi, "DIMENSIONE") * v(elementi, "ALTEZZA");
            const double u = v(elementi, "TRASMITTANZALINEICA");
            const double h = u * misura;
            db::Table *componente = ComponenteZona(tipo, elementi.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                                                   verticali, orizzontali, infissi);
            if (elementi.field(QStringLiteral("PARETEINTERNA")).asBool()) {
                hui += h;
                // In the balance below, the exposure coefficient plays the part of the temperature
                // on the other side, weighted by the element's h.
                q += v(elementi, "COEFFICIENTEESPOSIZIONE") * h;
                // Bridges and elements whose component is not found count in hui but stay out of
                // this sum.
                if (componente)
                    sommaUA += h;
                continue;
            }
            hue += h;
            if (!componente)
                continue;  // counted in the coefficients, but no sky radiation without its item
            const double he = tipo == 5 ? heInfissi : heStrutture;
            // The coefficient is a divisor below. The flag collects the skipped elements into a
            // single error for the zone, and their h is already in hue.
            if (he <= 0) {
                senzaAdduttanza = true;
                continue;
            }
            if (tipo == 5)
                CalcolaAreaSoleggiataInfissoNonRiscaldato(elementi, *componente, false, nullptr);
            else
                CalcolaAreaSoleggiataOpacoNonRiscaldato(elementi, *componente, misura, &pratica.DBISAMTableERRORI);
            const double tilt = InclinazioneElemento(tipo, elementi.field(QStringLiteral("TIPOSOLAIO")).asString());
            // Windows bring their own glass emissivity; opaque elements use a fixed 0.9.
            const double emissivita = tipo == 5 ? v(elementi, "EMISSIVITARADIAZIONIVETRI") : 0.9;
            // The surface resistance is the inverse of the coefficient: 25 W/(m²K) gives 0.04
            // m²K/W.
            const double extra =
                CalcolaExtraflussoElemento(emissivita, misura, u, 1.0 / he, tilt, v(elementi, "FATTOREOMBREGGIATURA"));
            for (size_t m = 0; m < 12; ++m)
                infrarosso[m] += CalcolaFlussoVersoCieloMese(dati, QLatin1String(kMesi[m])) * extra;
        }
        if (senzaAdduttanza)
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                  QStringLiteral("Adduttanza esterna nulla: radiazione verso la volta celeste della Zona non servita [")
                                      + zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QStringLiteral("] non calcolata"),
                                  int(zona.field(QStringLiteral("IDUNICO")).asInteger()), QStringLiteral("04"));
        zona.edit();
        const double h = hui + hue;
        for (const char *m : kMesi)
            zona.field(QStringLiteral("GLASER_TEMP_") + QLatin1String(m))
                .setDouble(h != 0 ? (apporti + q + hue * dati.field(QStringLiteral("GLASER_TEMPEXT_") + QLatin1String(m)).asDouble()) / h : 20.0);
        zona.field(QStringLiteral("COEFFICIENTEHUE")).setDouble(hue);
        zona.field(QStringLiteral("COEFFICIENTEHUI")).setDouble(hui);
        // With no exchange the fields of this branch keep their values and an error is recorded;
        // the monthly temperatures and both coefficients are written in either case.
        if (h > 0) {
            // the share of the zone's loss to the sky that falls on the adjacent spaces
            for (size_t m = 0; m < 12; ++m)
                zona.field(QStringLiteral("DISPINFRAROSSA_ZONE_NONRSC_") + QLatin1String(kMesi[m]))
                    .setDouble((1.0 - hue / h) * infrarosso[m]);
            // Same balance with the design outside temperature: at −5 °C the figures above give
            // (−100 + 100 + 600) / 50 = 12 °C.
            zona.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble((hue * v(dati, "TEMPERATURA") + apporti + q) / h);
            zona.field(QStringLiteral("SOMMATORIA_TRASMITTANZE_AREE_N")).setDouble(sommaUA);
        } else {
            AggiungiErroreCalcolo(pratica.DBISAMTableERRORI,
                                  QStringLiteral("Non sono stati definiti gli elementi della Zona non servita  [")
                                      + zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString() + QLatin1Char(']'),
                                  int(zona.field(QStringLiteral("IDUNICO")).asInteger()), QStringLiteral("04"));
        }
        zona.post();
    } catch (...) {
        // The unfinished edit is dropped while the handlers are still detached; they go back
        // before the exception travels on to the caller.
        if (zona.editing())
            zona.cancel();
        AgganciaEventiZona(f, true);
        throw;
    }
    AgganciaEventiZona(f, true);
    // Runs after the handlers are back and the cursors opened in the try block are gone.
    RicalcoloSeTempoReale(f);
}

void SpeedButtonZonaNonRSCClick(TPraticaForm &f)
{
    Pratica &pratica = f.pratica;
    db::Table &zona = pratica.DBISAMTableEDIFICIO;
    bool confermato = false;
    if (zona.active() && !zona.isEmpty()) {
        try {
            confermato = ApriDefinizioneZonaNonRSC(
                &pratica, zona.field(QStringLiteral("IDUNICO")).asInteger(), zona.field(QStringLiteral("DESCRIZIONEBREVE")).asString(),
                zona.field(QStringLiteral("SERRASOLARE")).asBool(),
                [&f](db::Table &riga, const QString &variabile) { AggiornaParametriPonteTermicoVariabile(f, riga, variabile); }, &f);
            if (confermato)
                CalcolaZonaNonRiscaldata(f);
        } catch (const std::exception &e) {
            MostraMessaggioErrore(QString::fromUtf8(e.what()));
        }
    }
    // whatever the editor answered, the zone's floor area on the ground is the window's again
    AgganciaSuperficieVersoTerreno(f);
}
