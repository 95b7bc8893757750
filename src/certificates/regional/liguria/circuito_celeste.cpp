/*
 * Collects flow temperature, return temperature and emitter exponent by trying sources in turn:
 * the plant's heating pipes, the zone's generator, then the default for the emitter kind. A later
 * source fills just what the earlier ones left empty. The two temperatures are set together from
 * one row, while the exponent may come from another row or source.
 */
#include "certificates/regional/liguria/circuito_celeste.h"

#include "calc/routines/distribution_emission/esponente_terminali.h"
#include "platform/db/table.h"

namespace {

// Zero and negative values count as not given, so the search goes on to the next row or source.
std::optional<double> Positivo(db::Table &t, const char *campo)
{
    const double v = t.field(QLatin1String(campo)).asDouble();
    return v > 0 ? std::optional(v) : std::nullopt;
}

// Flow and return of a row, when both are given and the flow is the warmer.
bool Temperature(db::Table &t, const char *mandata, const char *ritorno, CircuitoRiscaldamentoCeleste &c)
{
    // Nothing is stored unless the pair is valid: 55 and 45 are taken, 45 and 45 are refused and
    // leave the circuit as it was.
    const std::optional<double> m = Positivo(t, mandata), r = Positivo(t, ritorno);
    if (!m || !r || !(*m > *r))
        return false;
    c.mandata = m;
    c.ritorno = r;
    return true;
}

// The generator that heats the zone: its link to the zone, else the first heating generator of
// the plant; false when there is none.
bool GeneratoreRiscaldamento(const db::DatabasePtr &progetto, qint64 impianto, qint64 zona, db::Table &generatori)
{
    // On true the cursor of `generatori` stands on the generator found, and the caller reads its
    // fields from there.
    generatori.open();
    if (zona >= 0) {
        db::Table collegamenti(progetto, QStringLiteral("GENERATORIPERZONA"));
        collegamenti.open();
        // A link counts when it is for this zone, is flagged for heating and its generator exists;
        // otherwise the next link is tried.
        for (collegamenti.first(); !collegamenti.eof(); collegamenti.next())
            if (collegamenti.field(QStringLiteral("IDZONA")).asInteger() == zona
                && collegamenti.field(QStringLiteral("RSC")).asBool()
                && generatori.locate(QStringLiteral("IDUNICO"), collegamenti.field(QStringLiteral("IDGENERATORE")).asInteger()))
                return true;
    }
    for (generatori.first(); !generatori.eof(); generatori.next())
        if (generatori.field(QStringLiteral("IDIMPIANTO")).asInteger() == impianto
            && generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool())
            return true;
    return false;
}

} // namespace

std::optional<double> CircuitoRiscaldamentoCeleste::DeltaNominale() const
{
    if (!mandata || !ritorno)
        return std::nullopt;
    // With 55 flow and 45 return the mean is 50, which gives 30 over the room.
    return (*mandata + *ritorno) / 2 - 20;
}

std::optional<double> CircuitoRiscaldamentoCeleste::DeltaMandataRitorno() const
{
    if (!mandata || !ritorno)
        return std::nullopt;
    return *mandata - *ritorno;
}

CircuitoRiscaldamentoCeleste LeggiCircuitoRiscaldamentoCeleste(const db::DatabasePtr &progetto, qint64 impianto,
                                                              qint64 zona, int tipoEmissione)
{
    CircuitoRiscaldamentoCeleste c;
    db::Table tubazioni(progetto, QStringLiteral("TUBAZIONI"));
    tubazioni.open();
    // The loop ends as soon as all three values are known, so the first rows of the table win.
    for (tubazioni.first(); !tubazioni.eof() && !(c.mandata && c.ritorno && c.esponente); tubazioni.next()) {
        if (tubazioni.field(QStringLiteral("TIPO")).asInteger() != 1
            || tubazioni.field(QStringLiteral("IDIMPIANTO")).asInteger() != impianto)
            continue;
        // Testing the flow alone is enough, because `Temperature` sets both values or neither.
        if (!c.mandata)
            Temperature(tubazioni, "TMANDATAPRG", "TRITORNOPRG", c);
        if (!c.esponente)
            c.esponente = Positivo(tubazioni, "ESPONENTETERMINALI");
    }
    db::Table generatori(progetto, QStringLiteral("GENERATORE"));
    if (GeneratoreRiscaldamento(progetto, impianto, zona, generatori)) {
        // The description is kept even when the pipes have already given every value.
        c.generatore = generatori.field(QStringLiteral("DESCRIZIONE")).asString();
        if (!c.mandata)
            Temperature(generatori, "B2_TMANDATAESERCIZIO", "B2_TRITORNOESERCIZIO", c);
        if (!c.esponente)
            c.esponente = Positivo(generatori, "CURVATERMINALIEROGAZIONE");
    }
    if (!c.esponente)
        if (const double n = LeggiEsponenteTerminali(tipoEmissione); n > 0)
            c.esponente = n;
    return c;
}
