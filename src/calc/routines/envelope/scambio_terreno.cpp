/*
 * Turns the geometry, soil and insulation data of one ground-floor row into a transmittance and a
 * coupling coefficient. Inputs are checked before the row enters edit mode; from then on a failure
 * must cancel the edit before it is reported, and success posts it. The floor kind selects the
 * formulas, which share the characteristic dimension b and the total resistance rtot. Two separate
 * lookups at the end translate descriptive texts into soil conductivity and wind shielding values.
 */
#include "calc/routines/envelope/scambio_terreno.h"

#include "calc/routines/base/campi_calcolo.h"
#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/leggi_parametro_edificio_riferimento.h"
#include "common/numbers.h"
#include "common/physics/cursori.h"
#include "platform/db/table.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double pi = std::numbers::pi;

double Campo(db::Table &t, const char *nome)
{
    return LeggiCampo(t, QLatin1String(nome));
}

// Callers go on computing with the returned value rather than with the argument they passed.
double Scrivi(db::Table &t, const char *nome, double valore)
{
    return ScriviCampo(t, QLatin1String(nome), valore);
}

// Rsi of the room's zone; an error text when the zone's conductance is not above 0.
std::optional<double> ResistenzaInterna(db::Table &edificio, qint64 chiaveVano, QString &errore)
{
    // Both searches below move the cursor of a table that belongs to the caller, so its row has to
    // be restored on every return.
    PosizioneRipristinata posizione(edificio);
    if (!edificio.locate(QStringLiteral("IDUNICO"), chiaveVano))
        return 1.0 / 5.9;
    const qint64 zona = edificio.field(QStringLiteral("PADRE")).asInteger();
    if (!edificio.locate(QStringLiteral("IDUNICO"), zona))
        return 1.0 / 5.9;
    // a zone's own floor (an unheated space under the building): its parent is no zone
    const qint64 tipo = edificio.field(QStringLiteral("TIPO")).asInteger();
    if (tipo != 1 && tipo != 9)
        return 1.0 / 5.9;
    const double h = Campo(edificio, "ADDUTTANZAINTDISCENDENTE");
    if (h <= 0.0) {
        errore = QStringLiteral("l'adduttanza interna con flusso discendente della zona è nulla");
        return std::nullopt;
    }
    return 1.0 / h;
}

// U0 of a slab for equivalent thickness dt.
double TrasmittanzaBase(double lambda, double b, double dt)
{
    // A floor wide compared with its equivalent thickness takes the logarithmic formula, a well
    // insulated one the simple quotient. With lambda 2, b 8 and dt 1 the first gives about 0.50;
    // with b 1 and dt 2 the second gives about 0.81. The caller must have checked that dt is above
    // 0, since it divides here.
    if (b > dt)
        return 2.0 * lambda / (pi * b + dt) * std::log(pi * b / dt + 1.0);
    return lambda / (0.457 * b + dt);
}

} // namespace

RisultatoScambioTerreno CalcolaScambioTerreno(const ContestoCalcolo &contesto, db::Table &edificio,
                                              db::Table &terreno, qint64 chiaveVano, qint64 chiaveTerreno, double he,
                                              const QString &suffisso, const QString &zonaClima)
{
    RisultatoScambioTerreno esito;
    // An empty table is no error: the result comes back with calcolato false and nothing is
    // reported.
    if (terreno.isEmpty())
        return esito;
    // Reports the text against the room and returns the result still at its defaults. It reads
    // DESCRIZIONE from the current row, so it can be used only once the cursor is on the right
    // floor; the failed search below reports on its own for that reason.
    const auto errore = [&](const QString &testo) {
        SegnalaErroreElemento(contesto, QStringLiteral("Scambio con il terreno [%1]: %2")
                                            .arg(terreno.field(QStringLiteral("DESCRIZIONE")).asString(), testo),
                              chiaveVano);
        return esito;
    };
    if (chiaveTerreno >= 0 && !terreno.locate(QStringLiteral("IDUNICO"), chiaveTerreno)) {
        SegnalaErroreElemento(contesto,
                              QStringLiteral("Scambio con il terreno: pavimento %1 non trovato").arg(chiaveTerreno),
                              chiaveVano);
        return esito;
    }

    const int tipo = int(terreno.field(QStringLiteral("TIPO")).asInteger());
    const double A = Campo(terreno, "AREA"), P = Campo(terreno, "PERIMETRO");
    const double lambda = Campo(terreno, "CONDUTTIVITATERRENO"), w = Campo(terreno, "SPESSOREPARETI");
    // These checks protect later divisions: P divides in b, lambda divides in the edge insulation
    // term and he in the outside resistance.
    if (A <= 0.0)
        return errore(QStringLiteral("l'area del pavimento deve essere maggiore di zero"));
    if (P <= 0.0)
        return errore(QStringLiteral("il perimetro esposto deve essere maggiore di zero"));
    if (lambda <= 0.0)
        return errore(QStringLiteral("la conduttività del terreno deve essere maggiore di zero"));
    if (he <= 0.0)
        return errore(QStringLiteral("l'adduttanza esterna delle strutture è nulla"));
    QString testo;
    const std::optional<double> rsi = ResistenzaInterna(edificio, chiaveVano, testo);
    if (!rsi)
        return errore(testo);
    const double rse = 1.0 / he;

    double rf = Campo(terreno, "RESISTENZAVERSOTERRENO"), rw = Campo(terreno, "RESISTENZAPARETI");
    double uf = Campo(terreno, "TRASMITTANZAPAVIMENTO");
    // Characters 2 to 5 of the suffix are the candidate year, so "X2021" yields 2021. If they are
    // not a number, the values typed on the row stay in use.
    const QString anno = suffisso.mid(1, 4);
    if (!suffisso.isEmpty() && VerificaNumero(anno, false)) {
        const int a = anno.toInt();
        const double pavimento = LeggiParametroEdificioRiferimento(contesto.parametriRiferimento, 4, a, false, false,
                                                                   false, zonaClima);
        const double pareti = LeggiParametroEdificioRiferimento(contesto.parametriRiferimento, 3, a, false, false,
                                                                false, zonaClima);
        // The reference transmittances replace the row's resistances for this calculation only;
        // they are not written back. The fallback of 0.8 becomes a resistance of 1.25, and a
        // transmittance of 0 becomes no resistance instead of a division by zero.
        rf = pavimento == 0.0 ? 0.0 : 1.0 / pavimento;
        rw = pareti == 0.0 ? 0.0 : 1.0 / pareti;
        uf = pavimento;
    }

    // every check passed: the row changes from here on
    terreno.edit();
    // The characteristic dimension is the area over half the exposed perimeter: 100 m² with 40 m
    // gives 5 m.
    const double b = Scrivi(terreno, "DIMENSIONE_CAR_PAVIMENTO", A / (P / 2.0));
    if (b <= 0.0) {
        terreno.cancel();
        return errore(QStringLiteral("la dimensione caratteristica del pavimento è nulla"));
    }
    const double rtot = *rsi + rf + rse;
    double U = 0.0, L = 0.0;
    // A case that cannot go on sets this text and breaks, so the edit is cancelled and the error
    // reported in one place after the switch.
    QString difetto;
    switch (tipo) {
    case 1:
    case 2: {
        // The equivalent thickness is the depth of soil with the same resistance, plus the wall
        // thickness: w 0.3, lambda 2 and rtot 2 give 4.3 m. It later divides and sits inside a
        // logarithm, hence the check that follows.
        const double dt = Scrivi(terreno, "SPESSORE_EQ_PAVIMENTO", w + lambda * rtot);
        if (dt <= 0.0) {
            difetto = QStringLiteral("lo spessore equivalente del pavimento è nullo");
            break;
        }
        const double u0 = Scrivi(terreno, "TRASMITTANZABASE", TrasmittanzaBase(lambda, b, dt));
        // For kind 1 this is an input that enters L but not U. For kind 2 it is computed below and
        // overwrites the stored value.
        double psi = Campo(terreno, "PONTEPERIMETRALE");
        U = u0;
        if (tipo == 2) {
            const double dn = Campo(terreno, "SPESSOREISOLAMENTOPERIM");
            const double rn = Campo(terreno, "RESISTENZAISOLAMENTOPERIM");
            const double D = Campo(terreno, "LARGHEZZAISOLAMENTOPERIM");
            // This is the extra equivalent thickness from the edge insulation, net of the soil it
            // replaces: lambda 2, rn 1.5 and dn 0.05 give 2.95 m. It turns negative when the
            // insulation resists less than the same thickness of soil, so the sum with dt has to
            // be checked before the logarithm.
            const double dAgg = lambda * (rn - dn / lambda);
            if (dt + dAgg <= 0.0) {
                difetto = QStringLiteral("lo spessore equivalente dell'isolamento perimetrale è nullo");
                break;
            }
            // Vertical insulation counts with twice its depth, horizontal insulation with its
            // plain width.
            const double k = terreno.field(QStringLiteral("ISOLAMENTOVERTICALE")).asBool() ? 2.0 : 1.0;
            // The result is negative when the insulation helps, lowering both U and L. With lambda
            // 2, D 1, k 1, dt 1 and dAgg 3 it is -(2/π)(ln 2 - ln 1.25), about -0.30 W/mK.
            psi = Scrivi(terreno, "PONTEPERIMETRALE",
                         -(lambda / pi) * (std::log(k * D / dt + 1.0) - std::log(k * D / (dt + dAgg) + 1.0)));
            // As b is 2A/P, the term 2 psi / b equals psi P / A, so for this kind L comes to U
            // times A.
            U = u0 + 2.0 * psi / b;
        }
        L = u0 * A + psi * P;
        break;
    }
    case 3: {
        const double dg = Scrivi(terreno, "SPESSORE_EQ_PAVIMENTO", w + lambda * rtot);
        if (dg <= 0.0) {
            difetto = QStringLiteral("lo spessore equivalente del pavimento è nullo");
            break;
        }
        const double ug = 2.0 * lambda / (pi * b + dg) * std::log(pi * b / dg + 1.0);
        // Heat leaving the crawl space through its walls and by ventilation, both referred to the
        // floor area by dividing by b. A height of 0.5, a wall transmittance of 1 and b 5 give
        // 0.2; openings of 0.002, wind 4 and coefficient 0.05 add 0.116.
        const double ux = 2.0 * Campo(terreno, "ALTEZZAPAVIMENTO") * Campo(terreno, "TRASMITTANZAPARETIINTERCAP") / b +
                          1450.0 * Campo(terreno, "AREAAPERTURE") * Campo(terreno, "VELOCITAVENTO") *
                              Campo(terreno, "COEFFICIENTEVENTO") / b;
        if (uf <= 0.0 || ug + ux <= 0.0) {
            difetto = QStringLiteral("la trasmittanza del pavimento sospeso deve essere maggiore di zero");
            break;
        }
        // The suspended floor is in series with the parallel paths through ground and crawl space:
        // uf 0.5 and ug + ux 0.5 give 0.25. Both terms are divisors, which is why the test above
        // rejects values not above 0.
        U = 1.0 / (1.0 / uf + 1.0 / (ug + ux));
        L = U * A;
        break;
    }
    case 4: {
        const double z = Campo(terreno, "ALTEZZAPAVIMENTO");
        if (z <= 0.0) {
            difetto = QStringLiteral("la profondità del piano interrato deve essere maggiore di zero");
            break;
        }
        const double dt = Scrivi(terreno, "SPESSORE_EQ_PAVIMENTO", w + lambda * rtot);
        // The buried walls have their own equivalent thickness, built from the wall resistance rw
        // in place of the floor's and without w.
        const double dw = lambda * (*rsi + rw + rse);
        if (dt <= 0.0 || dw <= 0.0) {
            difetto = QStringLiteral("lo spessore equivalente del pavimento o delle pareti interrate è nullo");
            break;
        }
        // Half the depth of the basement is added to the floor's equivalent thickness before
        // choosing between the two formulas.
        const double d = dt + z / 2.0;
        const double ubf = Scrivi(terreno, "TRASMITTANZAPAVIMENTOINTERRATO",
                                  d >= b ? lambda / (0.457 * b + d)
                                         : 2.0 * lambda / (pi * b + d) * std::log(pi * b / d + 1.0));
        // The smaller thickness enters the correction for the walls: dt 3, dw 1 and z 2 give a
        // factor of 1 + 0.5 / 3, about 1.17.
        const double dMin = dt > dw ? dw : dt;
        const double ubw = Scrivi(terreno, "TRASMITTANZAPARETIINTERRATE",
                                  2.0 * lambda / (pi * z) * (1.0 + 0.5 * dMin / (dMin + z)) * std::log(z / dw + 1.0));
        // U is the mean over floor and buried walls, while L is their sum. With A 100, P 40, z
        // 2.5, ubf 0.2 and ubw 0.4, L is 20 + 40 = 60 and U is 60 / 200 = 0.3.
        U = (ubf * A + z * P * ubw) / (A + z * P);
        L = ubf * A + z * P * ubw;
        break;
    }
    default:
        // An unknown kind leaves the function here, so it has to cancel the edit itself.
        terreno.cancel();
        return errore(QStringLiteral("tipo di pavimento %1 sconosciuto").arg(tipo));
    }
    if (!difetto.isEmpty()) {
        terreno.cancel();
        return errore(difetto);
    }
    esito.U = Scrivi(terreno, "TRASMITTANZAGLOBALE", U);
    const double accoppiamento = Scrivi(terreno, "COEFFACCOPPIAMENTO", L);
    terreno.post();
    // Divides by the floor area alone, so for a basement this differs from U: the 60 W/K of a 100
    // m² floor give 0.6 although U is 0.3.
    esito.accoppiamentoPerArea = accoppiamento / Campo(terreno, "AREA");
    esito.calcolato = true;
    return esito;
}

namespace {

struct TestoValore {
    const char *testo;  // upper case
    double valore;
};

template <size_t N>
std::optional<double> ValoreDelTesto(const TestoValore (&tabella)[N], const QString &testo)
{
    // Only the searched text is converted, so a table entry containing lower case letters would
    // never match. The whole text must be equal; a part of it is not enough.
    const QString maiuscolo = testo.toUpper();
    for (const TestoValore &r : tabella)
        if (maiuscolo == QLatin1String(r.testo))
            return r.valore;
    return std::nullopt;
}

const TestoValore kConduttivitaTerreno[] = {
    {"ARGILLA O FANGO (CATEGORIA 1)", 1.5}, {"SABBIA O GHIAIA (CATEGORIA 2)", 2.0}, {"ROCCIA OMOGENEA (CATEGORIA 3)", 3.5}};
const TestoValore kSchermaturaVento[] = {
    {"POSIZIONE PROTETTA", 0.02}, {"POSIZIONE MEDIA", 0.05}, {"POSIZIONE ESPOSTA", 0.1}};

} // namespace

std::optional<double> ConduttivitaTipoTerreno(const QString &tipoTerreno)
{
    return ValoreDelTesto(kConduttivitaTerreno, tipoTerreno);
}

std::optional<double> CoefficienteSchermaturaVento(const QString &protezione)
{
    return ValoreDelTesto(kSchermaturaVento, protezione);
}
