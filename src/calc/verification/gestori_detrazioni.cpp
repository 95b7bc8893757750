/*
 * Keeps the savings of the deduction page up to date by attaching change handlers to the fields of
 * DATI and DETRAZIONI. A handler recomputes its partial saving, posts it and then calls
 * CalcolaRisparmioTotaleDetrazioni, so the total reads stored values. Handlers that write to the
 * table they listen to first suspend the handlers of their own field group.
 */
#include "calc/verification/gestori_detrazioni.h"

#include "calc/routines/base/gestori_sospesi.h"
#include "calc/verification/figure_detrazioni.h"
#include "calc/verification/risparmi_detrazioni.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

namespace {

// The first four fields are the inputs of the solar saving. The fifth affects only the total, but
// is suspended together with them.
constexpr const char *kCampiSolari[] = {"FASCIASOLARE", "TIPOCOLLETTORI", "IMPIANTOACSSOSTITUITO",
                                        "SUPERFICIECOLLETTORI", "RISPARMIOCOMMA344"};
constexpr const char *kCampiRichieste[] = {"RISPARMIOCOMMA344", "DETRAZIONECOMMA344", "DETRAZIONECOMMA345",
                                           "DETRAZIONECOMMA346", "DETRAZIONECOMMA347"};
constexpr const char *kCampoCasaIsolata[] = {"CASAISOLATA347"};
constexpr const char *kCampiRighe[] = {"TRASMITTANZAPRECEDENTE", "SUPERFICIESOSTITUITA"};

using Gestore = void (*)(Pratica &, const QString &);

void Aggancia(Pratica &pratica, db::Table &tabella, std::span<const char *const> campi, Gestore gestore)
{
    // The handlers keep this pointer, so the Pratica must stay at the same address for as long as
    // they are attached.
    Pratica *p = &pratica;
    for (const char *c : campi)
        tabella.setOnChange(QLatin1String(c), [p, gestore](db::Field f) { gestore(*p, f.name()); });
}

} // namespace

void AggiornaRisparmioSolareDetrazioni(Pratica &pratica, const QString &campo)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    const GestoriSospesi sospesi(dati, kCampiSolari, campo);
    dati.edit();
    dati.field(QStringLiteral("RISPARMIOCOMMA346")).setDouble(CalcolaRisparmioSolareComma346(dati));
    dati.post();
    CalcolaRisparmioTotaleDetrazioni(pratica);
}

void CambiaCasaIsolataDetrazioni(Pratica &pratica, const QString &campo)
{
    const GestoriSospesi sospesi(pratica.DBISAMTableDATI, kCampoCasaIsolata, campo);
    CalcolaRisparmioTotaleDetrazioni(pratica);
}

void AggiornaTotaleDetrazioni(Pratica &pratica, const QString &) { CalcolaRisparmioTotaleDetrazioni(pratica); }

double RisparmioStrutturaSostituita(int gradiGiorno, double uPrecedente, double uInstallata, double superficie,
                                    double rendimentoGlobale)
{
    // Covers the -1 that LeggiRendimentoGlobaleVerifiche returns when there is no usable ETAG row:
    // the saving is then 0 instead of a negative figure.
    if (rendimentoGlobale <= 0)
        return 0.0;
    return gradiGiorno * 24 * 0.9 * (uPrecedente - uInstallata) * superficie / 1000 * rendimentoGlobale / 100;
}

void CalcolaRisparmioDetrazioni(Pratica &pratica, const QString &campo)
{
    db::Table &righe = pratica.DBISAMTableDETRAZIONI;
    db::Table &dati = pratica.DBISAMTableDATI;
    const GestoriSospesi sospesi(righe, kCampiRighe, campo);
    const double rendimento = LeggiRendimentoGlobaleVerifiche(pratica.DBISAMTableVERIFICHELEGGE);

    righe.edit();
    const auto valore = [&](const char *nome) { return righe.field(QLatin1String(nome)).asDouble(); };
    righe.field(QStringLiteral("RISPARMIO"))
        .setDouble(RisparmioStrutturaSostituita(int(dati.field(QStringLiteral("GRADIGIORNO")).asInteger()),
                                                valore("TRASMITTANZAPRECEDENTE"), valore("TRASMITTANZA"),
                                                valore("SUPERFICIESOSTITUITA"), rendimento));
    // Posted before the walk below, so that the sum includes the new saving and the cursor can
    // leave the row.
    righe.post();

    // the sum walks the grid's own cursor: its controls stay still and it comes back to the row
    double somma = 0.0;
    const db::Bookmark riga = righe.bookmark();
    righe.disableControls();
    for (righe.first(); !righe.eof(); righe.next())
        somma += valore("RISPARMIO");
    // Back to the edited row before the controls are released, so the grid does not show the walk.
    righe.gotoBookmark(riga);
    righe.enableControls();

    dati.edit();
    dati.field(QStringLiteral("RISPARMIOCOMMA345")).setDouble(somma);
    dati.post();
    CalcolaRisparmioTotaleDetrazioni(pratica);
}

void AgganciaGestoriRigheDetrazioni(Pratica &pratica)
{
    Aggancia(pratica, pratica.DBISAMTableDETRAZIONI, kCampiRighe, CalcolaRisparmioDetrazioni);
}

void AgganciaGestoriDetrazioni(Pratica &pratica)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Leaves out RISPARMIOCOMMA344, which gets its handler from kCampiRichieste below: changing it
    // needs a new total but no new solar saving.
    Aggancia(pratica, dati, std::span<const char *const>(kCampiSolari).first(4), AggiornaRisparmioSolareDetrazioni);
    Aggancia(pratica, dati, kCampoCasaIsolata, CambiaCasaIsolataDetrazioni);
    Aggancia(pratica, dati, kCampiRichieste, AggiornaTotaleDetrazioni);
    AgganciaGestoriRigheDetrazioni(pratica);
}
