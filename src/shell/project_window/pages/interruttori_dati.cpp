/*
 * Carries changes of the DATI row through to the data that depend on them. Both functions for the
 * electricity factors first bring ELE_FP_NREN and ELE_FP_REN up to date in DATI, then hand a pair
 * of factors to one shared loop over GENERATORE; they differ in the pair they hand over, a sum
 * with zero or the two values apart. The kinds of works are fixed lists chosen by regime, and
 * filling the combo can also rewrite TIPOINTERVENTO, so that the stored kind belongs to the list
 * returned. The state of the works options is worked out from its arguments alone, without
 * touching a table.
 */
#include "shell/project_window/pages/interruttori_dati.h"

#include "calc/routines/results/fattori_elettrici.h"
#include "common/physics/cursori.h"
#include "common/table_routines.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

namespace {

// Every generator whose carrier is grid electricity gets the two factors.
void AggiornaGeneratoriElettrici(Pratica &pratica, double nonRinnovabile, double rinnovabile)
{
    db::Table &generatori = pratica.DBISAMTableGENERATORE;
    if (!generatori.active())
        return;
    // A row still being edited is posted first, because the loop moves the cursor and edits rows
    // of its own. The two guards after it are destroyed in reverse order, so the position comes
    // back before the controls are released.
    PostaSeInModifica(generatori);
    ControlliSospesi sospesi(generatori);
    PosizioneRipristinata posizione(generatori);
    for (generatori.first(); !generatori.eof(); generatori.next()) {
        // The word is cut before its accented last letter, so the match does not depend on how
        // that letter was typed or upper-cased. An empty carrier does not match and its row keeps
        // its factors.
        if (!generatori.field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT")))
            continue;
        generatori.edit();
        generatori.field(QStringLiteral("FC_EPNR")).setDouble(nonRinnovabile);
        generatori.field(QStringLiteral("FC_EPR")).setDouble(rinnovabile);
        generatori.post();
    }
}

} // namespace

void CambiaFattoriElettrici(Pratica &pratica, const QString &campo)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Only a change of this field recomputes ELE_FP_NREN; for another field the two factors are
    // taken as they stand in DATI. A factor of 0.2 gives 0.2 / 1000 × 11860 = 2.372.
    if (campo.compare(QLatin1String("FATTORECONVERSIONEELETTRICA"), Qt::CaseInsensitive) == 0) {
        if (!dati.editing())
            dati.edit();
        dati.field(QStringLiteral("ELE_FP_NREN"))
            .setDouble(dati.field(QStringLiteral("FATTORECONVERSIONEELETTRICA")).asDouble() / 1000.0 * 11860.0);
        // The post also commits whatever else was pending on the DATI row when the function was
        // called.
        dati.post();
    }
    // Read after the post, so that a factor just derived above is the one that reaches the
    // generators.
    const double nonRinnovabile = dati.field(QStringLiteral("ELE_FP_NREN")).asDouble();
    const double rinnovabile = dati.field(QStringLiteral("ELE_FP_REN")).asDouble();
    AggiornaGeneratoriElettrici(pratica, rinnovabile + nonRinnovabile, 0.0);
}

bool CambiaMetodoConversioneElettrica(Pratica &pratica)
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // Kept for the return value; the factors are computed and written whichever method is chosen.
    const bool fattoreInserito = dati.field(QStringLiteral("METODOCONVERSIONEELETTRICA")).asInteger() == 0;
    double nonRinnovabile = 0.0, rinnovabile = 0.0;
    CalcolaFattoriEnergiaElettrica(pratica, nonRinnovabile, rinnovabile, true);
    if (!dati.editing())
        dati.edit();
    dati.field(QStringLiteral("ELE_FP_NREN")).setDouble(nonRinnovabile);
    dati.field(QStringLiteral("ELE_FP_REN")).setDouble(rinnovabile);
    dati.post();
    // Here the pair goes over unsummed, unlike in CambiaFattoriElettrici: the last of the two
    // functions to run decides what the electric generators hold.
    AggiornaGeneratoriElettrici(pratica, nonRinnovabile, rinnovabile);
    return fattoreInserito;
}

QList<TipoLavori> TipiIntervento(bool regime2015)
{
    // Both lists are built once, at the first call. The stored values are texts whose numbers do
    // not overlap between the regimes, which is what lets RiempiComboTipoIntervento tell them
    // apart with a single threshold.
    static const QList<TipoLavori> k2015 = {
        {QStringLiteral("11"), QStringLiteral("Nuova costruzione, demolizione e ricostruzione")},
        {QStringLiteral("12"), QStringLiteral("Ampliamento, recupero volumi con nuovi impianti termici (calcolo applicato al solo ampliamento)")},
        {QStringLiteral("13"), QStringLiteral("Ampliamento, recupero volumi collegati ad impianti termici esistenti (calcolo applicato al solo ampliamento)")},
        {QStringLiteral("14"), QStringLiteral("Ristrutturazione importante di primo livello")},
        {QStringLiteral("15"), QStringLiteral("Ristrutturazione importante di secondo livello")},
        {QStringLiteral("16"), QStringLiteral("Riqualificazione energetica dell'involucro con incidenza inferiore al 25% della superficie disperdente")},
        {QStringLiteral("17"), QStringLiteral("Riqualificazione energetica con sola ristrutturazione degli impianti termici o installazione di nuovo impianto")},
        {QStringLiteral("18"), QStringLiteral("Riqualificazione energetica con sola sostituzione o nuova installazione di generatori")},
    };
    static const QList<TipoLavori> kPrima = {
        {QStringLiteral("1"), QStringLiteral("Edifici di nuova costruzione")},
        {QStringLiteral("2"), QStringLiteral("Ristrutturazione integrale di edifici con superficie utile superiore a 1.000 m²")},
        {QStringLiteral("3"), QStringLiteral("Demolizione e ricostruzione di edifici con superficie utile superiore a 1.000 m²")},
        {QStringLiteral("4"), QStringLiteral("Ampliamento di edifici superiore al 20% della costruzione preesistente (calcolo applicato al solo ampliamento)")},
        {QStringLiteral("5"), QStringLiteral("Ristrutturazione di edifici con superficie utile inferiore a 1.000 m²")},
        {QStringLiteral("6"), QStringLiteral("Installazione o ristrutturazione impianto (potenze maggiori di 100 Kw)")},
        {QStringLiteral("7"), QStringLiteral("Installazione o ristrutturazione impianto (potenze minori di 100 Kw)")},
        {QStringLiteral("8"), QStringLiteral("Sostituzione di generatore")},
    };
    return regime2015 ? k2015 : kPrima;
}

QList<TipoLavori> RiempiComboTipoIntervento(db::Table &dati, bool regime2015)
{
    // An empty or unreadable kind counts as 0, of the earlier regimes: a new 2015 project
    // then starts from "11".
    const int attuale = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed().toInt();
    // The threshold lies between "8" and "11": a stored "14" is kept under the 2015 regime but
    // becomes "1" under an earlier one, and a stored "5" becomes "11" the other way. An empty kind
    // under an earlier regime is 0, not above 10, and stays empty.
    const bool azzera = regime2015 ? attuale <= 10 : attuale > 10;
    if (azzera) {
        if (!dati.editing())
            dati.edit();
        dati.field(QStringLiteral("TIPOINTERVENTO")).setString(regime2015 ? QStringLiteral("11") : QStringLiteral("1"));
        dati.post();
    }
    return TipiIntervento(regime2015);
}

StatoOpzioniIntervento StatoTipoIntervento(bool regime2015, const QString &tipoIntervento)
{
    StatoOpzioniIntervento s{};
    if (!regime2015)
        return s;
    // The kind is compared as exact text. "16" turns on the internal insulation and the group,
    // "15" and "17" turn on the three plant options and the group, and the other kinds leave
    // everything off.
    s.isolamentoInterno = tipoIntervento == QLatin1String("16");
    s.interventoRsc = s.interventoAcs = s.interventoRfc =
        tipoIntervento == QLatin1String("15") || tipoIntervento == QLatin1String("17");
    s.gruppo = s.isolamentoInterno || s.interventoRsc;
    return s;
}
