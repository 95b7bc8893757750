/*
 * Solves a mixing or diverting valve circuit for one unknown flow or temperature, and moves the
 * circuit between memory and its table row. It also finds or creates the row of a pipe that
 * belongs to the run itself.
 */
#include "archives/envelope/distribution/temperature_rete.h"

#include "calc/engine/plants/servizi_impianto.h"

namespace {

// A zero denominator, as with equal temperatures, gives 0 instead of infinity.
double QuozienteValvola(double a, double b) { return b == 0 ? 0 : a / b; }

} // namespace

std::optional<double> CalcolaValvola(int tipoValvola, int tipoDato, CircuitoValvola &c)
{
    // An unsupported valve or unknown leaves the circuit untouched.
    if ((tipoValvola != ValvolaMiscelatrice && tipoValvola != ValvolaDeviatrice) || tipoDato < 1 || tipoDato > 4)
        return std::nullopt;
    // The copies of the flows are those typed, before a formula changes one of them.
    c.V1R = c.V1M;
    c.V2R = c.V2M;
    double valore = 0;
    if (tipoValvola == ValvolaMiscelatrice) {
        switch (tipoDato) {
        // All four cases solve V1M·T1M + (V2M - V1M)·T2R = V2M·T2M. With T1M 70, T2M 40, T2R 30
        // and V2M 100, V1M is 10 / 40 × 100 = 25.
        case 1: valore = c.V1M = QuozienteValvola(c.T2M - c.T2R, c.T1M - c.T2R) * c.V2M; break;
        case 2: valore = c.T1M = QuozienteValvola(c.V2M * c.T2M - (c.V2M - c.V1M) * c.T2R, c.V1M); break;
        case 3: valore = c.V2M = QuozienteValvola((c.T1M - c.T2R) * c.V1M, c.T2M - c.T2R); break;
        default: valore = c.T2M = QuozienteValvola(c.V1M * c.T1M + (c.V2M - c.V1M) * c.T2R, c.V2M); break;
        }
        c.T1R = c.T2R;
    } else {
        switch (tipoDato) {
        case 1:
            // This formula reads T2M, so it must equal T1M beforehand.
            c.T2M = c.T1M;
            valore = c.V1M = QuozienteValvola((c.T2M - c.T2R) * c.V2M, c.T1M - c.T1R);
            break;
        case 2: valore = c.T1M = QuozienteValvola(c.V1M * c.T1R - c.V2M * c.T2R, c.V1M - c.V2M); break;
        case 3: valore = c.V2M = QuozienteValvola(c.T1M - c.T1R, c.T1M - c.T2R) * c.V1M; break;
        default: valore = c.T1R = QuozienteValvola((c.V1M - c.V2M) * c.T1M + c.V2M * c.T2R, c.V1M); break;
        }
        // Repeated after the switch because case 2 changes T1M.
        c.T2M = c.T1M;
    }
    // The return flows follow the flow that was just calculated.
    c.V1R = c.V1M;
    c.V2R = c.V2M;
    return valore;
}

CircuitoValvola LeggiCircuitoValvola(db::Table &r)
{
    const auto v = [&r](const char *campo) { return r.field(QLatin1String(campo)).asDouble(); };
    // Positional: the order must match the fields of CircuitoValvola.
    return {v("V1M"), v("T1M"), v("V1R"), v("T1R"), v("V2M"), v("T2M"), v("V2R"), v("T2R")};
}

void ScriviCircuitoValvola(db::Table &r, const CircuitoValvola &c)
{
    const std::pair<const char *, double> valori[] = {{"V1M", c.V1M}, {"T1M", c.T1M}, {"V1R", c.V1R}, {"T1R", c.T1R},
                                                      {"V2M", c.V2M}, {"T2M", c.T2M}, {"V2R", c.V2R}, {"T2R", c.T2R}};
    for (const auto &[campo, valore] : valori) {
        const db::Field f = r.field(QLatin1String(campo));
        // Unchanged values are not written again; a null field is written even when the value is
        // 0.
        if (f.isNull() || f.asDouble() != valore)
            f.setDouble(valore);
    }
}

// Returns false with the cursor on the existing row, true when one was added. The scan expects the
// rows of a pipe to be adjacent.
bool PosizionaRigaTemperaturaRete(db::Table &t, qint64 idTubazione)
{
    // Rows of other callers carry their code; the run's own has none.
    if (t.locate(QStringLiteral("IDUNICOTUBAZIONI"), idTubazione))
        for (; !t.eof() && t.field(QStringLiteral("IDUNICOTUBAZIONI")).asInteger() == idTubazione; t.next())
            if (t.field(QStringLiteral("CODICECHIAMANTI")).asString().isEmpty())
                return false;
    AggiungiRigaValvolaTubazione(t, idTubazione, QString());
    return true;
}
