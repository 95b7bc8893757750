/*
 * Makes the in-memory result tables of a project window, each creator pairing the table name it is
 * given with a fixed layout. CreaTabellaRisultati looks a prefix up in kTabelle, joins it to the
 * component name and calls the creator of that row, while TabelleRisultati hands the same list to
 * callers. CreaMemoriaFabbisognoResiduo alone goes through SvuotaOCreaMemoria, so it can be called
 * again for a name already in use.
 */
#include "project/schema/memoria.h"

#include "platform/db/error.h"
#include "project/schema/layouts.h"

#include <array>

namespace schema {

namespace {

void create(const QString &tableName, const TableLayout &layout)
{
    createTable(*db::Database::memory(), tableName, layout);
}

// The size is written out: a row too many does not compile, but a row too few leaves an entry with
// null pointers, so change 17 together with the rows.
constexpr std::array<TabellaRisultati, 17> kTabelle = {{
    {prefisso::VERIFICA, CreaMemoriaRisultatiMensili},
    {prefisso::VERIFICARFC, CreaMemoriaRisultatiMensili},
    {prefisso::VERIFICAILL, CreaMemoriaRisultatiMensili},
    {prefisso::VERIFICATRA, CreaMemoriaRisultatiMensili},
    {prefisso::VERIFICALEGGE, CreaMemoriaVerificheLegge},
    {prefisso::ERRORI, CreaMemoriaErroriCalcolo},
    {prefisso::UMED, CreaMemoriaTrasmittanzaMedia},
    {prefisso::UMED30, CreaMemoriaTrasmittanzaMedia30},
    {prefisso::ULIMITE, CreaMemoriaTrasmittanzaLimite},
    {prefisso::ULIMITE30, CreaMemoriaTrasmittanzaLimite30},
    {prefisso::UDIVISORI, CreaMemoriaTrasmittanzaDivisori},
    {prefisso::TRASMISSIONESOLARE, CreaMemoriaTrasmissioneSolare},
    {prefisso::ENERGIAPRIMARIA, CreaMemoriaIndiciEP},
    {prefisso::INDICIPRESTAZIONE, CreaMemoriaIndiciEPI},
    {prefisso::BILANCIOENERGETICO, CreaMemoriaBilancioEnergetico},
    {prefisso::RIEPILOGOCOMBUSTIBILI, CreaMemoriaRiepilogoCombustibili},
    {prefisso::CALCOLOPESI, CreaMemoriaFabbisognoResiduo},
}};

} // namespace

void CreaMemoriaRisultatiMensili(const QString &t) { create(t, layouts::RisultatiMensili); }
void CreaMemoriaVerificheLegge(const QString &t) { create(t, layouts::VerificheLegge); }
void CreaMemoriaErroriCalcolo(const QString &t) { create(t, layouts::ErroriCalcolo); }
void CreaMemoriaTrasmittanzaMedia(const QString &t) { create(t, layouts::TrasmittanzaMedia); }
// The 30 variants take the layout of their plain counterparts: tables under UMED_ and UMED30_ have
// the same columns, and a change to TrasmittanzaMedia reaches both.
void CreaMemoriaTrasmittanzaMedia30(const QString &t) { create(t, layouts::TrasmittanzaMedia); }
void CreaMemoriaTrasmittanzaLimite(const QString &t) { create(t, layouts::TrasmittanzaLimite); }
void CreaMemoriaTrasmittanzaLimite30(const QString &t) { create(t, layouts::TrasmittanzaLimite); }
void CreaMemoriaTrasmittanzaDivisori(const QString &t) { create(t, layouts::TrasmittanzaDivisori); }
void CreaMemoriaTrasmissioneSolare(const QString &t) { create(t, layouts::TrasmissioneSolare); }
void CreaMemoriaIndiciEP(const QString &t) { create(t, layouts::IndiciEP); }
void CreaMemoriaIndiciEPI(const QString &t) { create(t, layouts::IndiciEPI); }
void CreaMemoriaBilancioEnergetico(const QString &t) { create(t, layouts::BilancioEnergetico); }
void CreaMemoriaRiepilogoCombustibili(const QString &t) { create(t, layouts::RiepilogoCombustibili); }

void SvuotaOCreaMemoria(const QString &t, void (*crea)(const QString &))
{
    const db::DatabasePtr memoria = db::Database::memory();
    // Only a missing table reaches crea; an existing one keeps the columns it has, whatever layout
    // crea would give it.
    if (memoria->tableExists(t))
        memoria->emptyTable(t, true);
    else
        crea(t);
}

// Needed afresh by each pass of the engine.
void CreaMemoriaFabbisognoResiduo(const QString &t)
{
    // The lambda calls create directly: passing this function itself as crea would recurse without
    // end while the table is missing.
    SvuotaOCreaMemoria(t, [](const QString &nome) { create(nome, layouts::FabbisognoResiduo); });
}

std::span<const TabellaRisultati> TabelleRisultati()
{
    return kTabelle;
}

QString NomeTabellaRisultati(const QString &prefisso, const QString &nomeComponente)
{
    return prefisso + nomeComponente;
}

void CreaTabellaRisultati(const QString &prefisso, const QString &nomeComponente)
{
    for (const TabellaRisultati &t : kTabelle) {
        // The whole prefix must match, case and trailing underscore included: "UMED_" does not
        // match "UMED30_", and "UMED" alone falls through to the error below.
        if (prefisso == QLatin1String(t.prefisso)) {
            t.crea(NomeTabellaRisultati(prefisso, nomeComponente));
            return;
        }
    }
    throw db::Error(QStringLiteral("Tabella dei risultati sconosciuta: %1").arg(prefisso),
                    db::Error::Kind::NotFound);
}

} // namespace schema
