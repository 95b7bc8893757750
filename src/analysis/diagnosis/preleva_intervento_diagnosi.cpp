// A measure of the diagnosis from an improvement project: the copy of the building with the
// measure applied, whose own diagnosis was calculated and saved, gives its rated results.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "project/document/cartelle.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/document/versioni.h"
#include "upgrades/chain/versioni_schema.h"

#include <cmath>

namespace {

// The message in PrelevaIntervento spells out the same version, so the two have to change
// together.
const char kVersioneMinima[] = "8.01s";

// The improvement project's work folder goes however the import ends.
struct CartellaTemporanea {
    QString cartella;
    ~CartellaTemporanea()
    {
        db::restoreOnExit([&] {
            if (!cartella.isEmpty())
                CancellaCartella(cartella);
        });
    }
};

struct RisultatiMiglioramento {
    double epgl = 0, costo = 0, co2 = 0;
    QString classe;
    bool presenti = false;
};

// An empty table gives presenti false. The table object is local and gone on return, before the
// caller's guard deletes the folder.
RisultatiMiglioramento LeggiRisultati(const QString &cartella)
{
    RisultatiMiglioramento r;
    db::Table t(db::Database::openFolder(cartella), QStringLiteral("DATI_DGN"));
    t.open();
    if (t.isEmpty())
        return r;
    t.first();
    r.presenti = true;
    r.epgl = t.field(QStringLiteral("EPGLRAGG_DGN")).asDouble();
    r.classe = t.field(QStringLiteral("CLASSERAGG_DGN")).asString();
    r.costo = t.field(QStringLiteral("COSTOCOMBUSTIBILE_DGN")).asDouble();
    r.co2 = t.field(QStringLiteral("EMISSIONICO2_DGN")).asDouble();
    return r;
}

} // namespace

// Returns the message to show, empty when the measure was added. The text is also empty when the
// opened document yields no folder or no DATI table, and no measure is added then.
QString DiagnosiPratica::PrelevaIntervento(const QString &documento)
{
    CartellaTemporanea temporanea;
    // The folder is received directly in the guard's member, so each return below, including a
    // failed opening, removes whatever folder was set.
    const EsitoPratica esito = ApriPratica(documento, false, temporanea.cartella);
    if (!esito)
        return esito.messaggio;
    if (temporanea.cartella.isEmpty() || !db::Database::openFolder(temporanea.cartella)->tableExists(QStringLiteral("DATI")))
        return {};
    if (VersionePrecedente(LeggiVersionePratica(temporanea.cartella), QLatin1String(kVersioneMinima)))
        return QStringLiteral("Pratica di miglioramento non aggiornata alla versione 8.01s. E' necessario prima: "
                              "Aprire la pratica, Lanciare il calcolo diagnosi energetica, Salvare.");
    // A project copied from this one carries its index until its own diagnosis is run, so an equal
    // index is taken as not calculated: 85.204 against 85.20 is refused, 85.21 goes on.
    const RisultatiMiglioramento dopo = LeggiRisultati(temporanea.cartella);
    db::Table &d = DBISAMTableDATI_DGN;
    // an index that differs by a rounding of its two decimals is the same one
    if (!dopo.presenti || std::abs(dopo.epgl - d.field(QStringLiteral("EPGLRAGG_DGN")).asDouble()) < 0.005)
        return QStringLiteral("Attenzione nella pratica di miglioramento non è stato effettuato il calcolo della "
                              "diagnosi energetica. E' necessario prima: Aprire la pratica, Lanciare il calcolo "
                              "diagnosi energetica, Salvare.");
    const double costoPrima = SommaCostoDiagnosi(), co2Prima = CalcolaEmissioniCO2Diagnosi();
    db::Table &m = DBISAMTableRACCOMANDAZIONI_DGN;
    {
        const bool prima = inEconomia_;
        // The fields are written one at a time; with the flag up the economics do not start on a
        // half-filled measure.
        inEconomia_ = true;
        m.append();
        m.field(QStringLiteral("PADRE")).setInteger(999);
        m.field(QStringLiteral("EPGLRAGG")).setDouble(dopo.epgl);
        m.field(QStringLiteral("CLASSERAGG")).setString(dopo.classe);
        // The same difference AggiornaRisparmiInterventi computes, so a later update agrees with
        // the import: 3000 now and 2200 in the project give 800.
        m.field(QStringLiteral("RISPARMIORISCALDAMENTO")).setDouble(costoPrima - dopo.costo);
        m.field(QStringLiteral("COSTOCOMBUSTIBILE")).setDouble(dopo.costo);
        m.field(QStringLiteral("RISPARMIOCO2")).setDouble(co2Prima - dopo.co2);
        m.post();
        inEconomia_ = prima;
    }
    // Needs the new measure to be current and posted. No cost of the measure is written here, and
    // while it is not above 0 the yearly rows carry zeros.
    CalcolaAnalisiEconomica();
    // Reached just when a measure was added; the refusals above leave the document's state alone.
    pratica.SegnaPraticaModificata();
    return {};
}
