/*
 * Reacts to a change of a formula variable. The handler detaches the change handlers, evaluates
 * the three ranges, posts PTVALIDO and then either stores a new Ψ or reports the value out of
 * range and, except in the wizard, clears Ψ. The handlers are attached again on leaving. The
 * origin in the AmbitoFormulaPonte decides which field holds Ψ, who attaches the handlers and
 * whether a project recalculates its elements instead of writing the value.
 */
#include "calc/routines/thermal_bridges/valuta_formula_ponte_termico.h"

#include "calc/routines/thermal_bridges/calcola_valore_formula_ponte_termico.h"
#include "calc/routines/thermal_bridges/formula_ponte_termico.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "platform/db/restore_on_exit.h"
#include "platform/db/table.h"

#include <algorithm>

namespace {

// The last character of each name is the variable's number; the handler builds the placeholder
// from it.
const char *const kVariabili[] = {"FORMULAPTVAR1", "FORMULAPTVAR2", "FORMULAPTVAR3"};

// The field that holds Ψ in the bridge table of each origin.
QString CampoPsi(OrigineTabellaPonte origine)
{
    return origine == OrigineTabellaPonte::Archivio ? QStringLiteral("TRASMITTANZA")
                                                    : QStringLiteral("TRASMITTANZALINEICA");
}

void ScriviPsi(db::Table &t, const QString &campo, double psi)
{
    t.edit();
    t.field(campo).setDouble(psi);
    t.post();
}

// The project's bridge row of the element being edited.
void AzzeraPonteProgetto(db::Table &ponte, db::Table *pontiTermici)
{
    // Nothing is cleared when the project table is not given or not open.
    if (!pontiTermici || !pontiTermici->active())
        return;
    // The project row is found by the structure code of the edited row. If that table has no such
    // field, the row the project table already stands on is used.
    const auto codice = ponte.findField(QStringLiteral("CODICESTRUTTURA"));
    if (codice && !pontiTermici->locate(QStringLiteral("CODICE"), codice->asString()))
        return;
    ScriviPsi(*pontiTermici, QStringLiteral("TRASMITTANZALINEICA"), 0.0);
}

void Collega(db::Table &ponte, const AmbitoFormulaPonte &ambito, bool attiva)
{
    // A project window manages its own handlers through the callback, which may be empty; for the
    // other origins the three variables are attached and cleared here.
    if (ambito.origine == OrigineTabellaPonte::Pratica) {
        if (ambito.collegaGestoriElementi)
            ambito.collegaGestoriElementi(attiva);
        return;
    }
    if (attiva)
        CollegaValutaFormulaPonteTermico(ponte, ambito);
    else
        for (const char *v : kVariabili)
            ponte.clearOnChange(QLatin1String(v));
}

} // namespace

OrigineTabellaPonte OrigineDaNomeForm(const QString &nomeForm)
{
    if (nomeForm.contains(QLatin1String("PraticaForm")))
        return OrigineTabellaPonte::Pratica;
    if (nomeForm.contains(QLatin1String("WizardPTForm")))
        return OrigineTabellaPonte::Wizard;
    return OrigineTabellaPonte::Archivio;
}

void CollegaValutaFormulaPonteTermico(db::Table &ponte, const AmbitoFormulaPonte &ambito)
{
    // The handler holds its own copy of the scope, but the tables it points to must exist as long
    // as the handler is attached.
    for (const char *v : kVariabili)
        ponte.setOnChange(QLatin1String(v), [ambito](db::Field f) { ValutaFormulaPonteTermico(f, ambito); });
}

void ValutaFormulaPonteTermico(db::Field campo, const AmbitoFormulaPonte &ambito)
{
    db::Table &ponte = campo.table();
    Collega(ponte, ambito, false);
    // The destructor attaches the handlers again on every way out, the early return and an
    // exception included.
    struct Ricollega {
        db::Table &t;
        const AmbitoFormulaPonte &a;
        ~Ricollega() { db::restoreOnExit([&] { Collega(t, a, true); }); }
    } ricollega{ponte, ambito};

    ValiditaPonte validita[3];
    QString testi[3];
    bool valido = true;
    // All three ranges are evaluated even after one fails, since the message further down needs
    // their texts and values.
    for (int k = 0; k < 3; ++k) {
        testi[k] = ponte.field(QStringLiteral("VALIDITAPT") + QString::number(k + 1)).asString();
        validita[k] = LeggiValiditaPonte(ponte, testi[k]);
        valido = valido && validita[k].rispettata();
    }
    if (!ponte.editing())
        ponte.edit();
    // The flag must be stored before Ψ is computed: CalcolaValoreFormulaPonteTermico reads it from
    // the row and returns 0 while it is false.
    ponte.field(QStringLiteral("PTVALIDO")).setBool(valido);
    ponte.post();

    const QString campoPsi = CampoPsi(ambito.origine);
    if (valido) {
        const double psi = CalcolaValoreFormulaPonteTermico(ponte);
        // In a project with real-time calculation the recalculation of the elements takes the
        // place of writing Ψ here.
        if (ambito.origine == OrigineTabellaPonte::Pratica && ambito.dati &&
            ambito.dati->field(QStringLiteral("CALCOLIREALTIME")).asBool() && ambito.calcolaElementiDisperdenti)
            ambito.calcolaElementiDisperdenti();
        else
            ScriviPsi(ponte, campoPsi, psi);
        return;
    }

    // A change of FORMULAPTVAR2 gives the placeholder VAR2, which selects the range to report.
    const QString nome = campo.name().toUpper();
    const QString segnaposto = QStringLiteral("VAR") + nome.right(1);
    // A variable at 0 gives no message, though the bridge is still marked not valid.
    if (campo.asDouble() != 0.0) {
        for (int k = 0; k < 3; ++k) {
            if (!testi[k].contains(segnaposto))
                continue;
            // Only the first text that names the changed variable is examined: 0.4 against 0.05 to
            // 0.3 is reported, and the loop ends there either way.
            const ValiditaPonte &v = validita[k];
            if (v.valore != 0.0 && (v.valore < v.inferiore || v.valore > v.superiore))
                SegnalaValorePonteTermicoFuoriLimite(ponte, testi[k], v.valore);
            break;
        }
    }
    // The wizard keeps the last valid Ψ, the bridge marked not valid: what it hands on says
    // whether the values now typed hold.
    if (ambito.origine != OrigineTabellaPonte::Wizard)
        ScriviPsi(ponte, campoPsi, 0.0);
    if (ambito.origine == OrigineTabellaPonte::Pratica)
        AzzeraPonteProgetto(ponte, ambito.pontiTermici);
}

void SegnalaValorePonteTermicoFuoriLimite(db::Table &ponte, const QString &validita, double valore)
{
    QString testo = validita;
    // The '<' must be replaced first; in the other order the "<=" made from '>' would be changed
    // again into "<==".
    testo.replace(u'<', QStringLiteral("<="));
    testo.replace(u'>', QStringLiteral("<="));
    for (int n = 1; n <= 3; ++n) {
        const QString descrizione = ponte.field(QStringLiteral("DESCPTVAR") + QString::number(n)).asString();
        // The first and last characters of the description are dropped, so "[Spessore]" is shown
        // as Spessore; a description shorter than two characters gives an empty name.
        testo.replace(QStringLiteral("VAR") + QString::number(n), descrizione.mid(1, std::max(0, int(descrizione.size()) - 2)));
    }
    MostraMessaggio(QStringLiteral("Valore ") + FormattaNumero(valore, 2) + QStringLiteral(" fuori dal limite [") +
                    testo + u']');
}
