/*
 * Turns the totals of a verification pass into rows of the check table and narrows v.nzeb as it
 * goes. The works code in DATI decides which rows are made. Needs and efficiencies are measured
 * against the reference building by Indice and Efficienza, while the heat-transfer and solar-area
 * rows use a limit. The flag is only ever ANDed or set to false, so it must be true on entry and
 * one failed condition settles it. RiferimentiMancanti has to fill v.riferimentoMancante
 * beforehand, because its notes replace a pass or fail verdict.
 */
#include "calc/verification/confronto_riferimento_2015.h"

#include "calc/routines/base/codici_errore.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/envelope/indicatori_involucro.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/righe_verifica_legge.h"
#include "common/number_text.h"

#include "platform/db/table.h"

#include <QDate>

#include <algorithm>

namespace {

const QString kVerificato = QStringLiteral("VERIFICATO");
const QString kNonVerificato = QStringLiteral("NON Verificato");

bool Tra(const QString &codice, std::initializer_list<const char *> codici)
{
    for (const char *c : codici)
        if (codice == QLatin1String(c))
            return true;
    return false;
}

// A reference of exactly -1 means the engine could not tell S/V.
void ControllaRiferimento(ValoriConfronto2015 &v, double riferimento)
{
    // The text is its own key: up to six rows can report the same gap in one pass, and contains()
    // keeps a single entry.
    static const QString kMessaggio = QStringLiteral(
        "Specificare la superficie dell'involucro edilizio ed il volume lordo per il calcolo del rapporto S/V"
        " (pagina Parametri di Calcolo)");
    if (riferimento == -1.0 && !v.datiMancanti.contains(kMessaggio))
        v.datiMancanti << kMessaggio;
}

// A comparison whose reference cannot stand (its reference efficiencies are missing): neither a
// pass nor a fail, and no nearly-zero-energy building.
bool NonVerificabile(db::Table &t, ValoriConfronto2015 &v, int ordine, const char *tipo, const char *descrizione,
                     const QString &unita, double effettivo, const QStringList &mancanti)
{
    // On true the row is already written, so the caller must return at once or the same order
    // number would appear twice.
    if (mancanti.isEmpty())
        return false;
    // Zero fills the place of the limit and false that of the failure flag; the notes tell the
    // reader why there is no verdict.
    AggiungiRigaVerdetto(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), unita, effettivo, 0, false,
                         mancanti, RigaOrdinaria, true);
    v.nzeb = false;
    return true;
}

void Indice(db::Table &t, ValoriConfronto2015 &v, int ordine, const char *tipo, const char *descrizione,
            const Terna &terna, bool raffrescamento, const QStringList &mancanti = {})
{
    // This must see the raw total: divided by 100 m², a reference of -1 would become -0.01 and no
    // longer match the exact test.
    ControllaRiferimento(v, terna.riferimento);
    Terna r = terna;
    if (v.superficieNetta > 0.0) {
        // Yearly totals become values per square metre: 9000 kWh over 100 m² gives 90. All three
        // share the divisor, so their order does not change.
        r.effettivo /= v.superficieNetta;
        r.riferimento /= v.superficieNetta;
        r.v2021 /= v.superficieNetta;
    } else if (raffrescamento) {
        // An all-zero cooling index passes the row below, since 0 is not over 0, but still clears
        // the flag, which needs a positive value.
        r = Terna{};
    }
    if (NonVerificabile(t, v, ordine, tipo, descrizione, QStringLiteral("kWh/m²"), r.effettivo, mancanti))
        return;
    // Cooling fails only against a positive reference, so 12 against 0 passes. The other indices
    // also fail at exactly zero, because a building without any need counts as not calculated: 0
    // against 80 fails, as does 90 against 80.
    const bool nonVerificato = raffrescamento ? (r.riferimento < r.effettivo && r.riferimento > 0.0)
                                              : (r.riferimento < r.effettivo || r.effettivo == 0.0);
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), QStringLiteral("kWh/m²"),
                              r.effettivo, r.riferimento, nonVerificato ? kNonVerificato : kVerificato, RigaOrdinaria,
                              true);
    // The flag is tested against the 2021 reference, not the one in force: 70 passes the row with
    // a reference of 80 but clears the flag when v2021 is 60.
    v.nzeb = v.nzeb && r.effettivo > 0.0 && r.effettivo <= r.v2021;
}

// The comparison runs the other way from Indice, since a higher efficiency is better, and nothing
// is divided by the area.
void Efficienza(db::Table &t, ValoriConfronto2015 &v, int ordine, const char *tipo, const char *descrizione,
                const Terna &terna, const QStringList &mancanti)
{
    ControllaRiferimento(v, terna.riferimento);
    if (NonVerificabile(t, v, ordine, tipo, descrizione, QString(), terna.effettivo, mancanti))
        return;
    Terna r = terna;
    // Zero on both sides is shown as 1 against 1, which passes. v2021 is raised only when it is
    // zero too, so a real 2021 reference still decides the flag.
    if (r.effettivo == 0.0 && r.riferimento == 0.0) {
        r.effettivo = r.riferimento = 1.0;
        if (r.v2021 == 0.0)
            r.v2021 = 1.0;
    }
    // The test against zero matters when the reference is -1, which an efficiency of 0 would
    // otherwise meet.
    const bool verificato = r.effettivo >= r.riferimento && r.effettivo != 0.0;
    AggiungiRigaVerificaLegge(t, ordine, QLatin1String(tipo), QString::fromUtf8(descrizione), QString(), r.effettivo,
                              r.riferimento, verificato ? kVerificato : kNonVerificato, RigaOrdinaria, true);
    v.nzeb = v.nzeb && r.effettivo >= r.v2021 && r.effettivo > 0.0;
}

} // namespace

// Slots are indexed by service number, so slot 0 stays empty. A table that is not open gives four
// empty lists.
std::array<QStringList, 4> RiferimentiMancanti(db::Table &errori)
{
    std::array<QStringList, 4> note;
    if (!errori.active())
        return note;
    // The scan moves the caller's own cursor and leaves it at the end of the table.
    for (errori.first(); !errori.eof(); errori.next()) {
        const QString codice = errori.field(QStringLiteral("CODICERRORE")).asString();
        for (int servizio = 1; servizio <= 3; ++servizio)
            if (codice == CodiceRiferimentoMancante(servizio)) {
                const QString nota =
                    NotaRiferimentoMancante(int(errori.field(QStringLiteral("IDRECORD")).asInteger()), servizio);
                // One record can appear in several error rows; its note is kept once, in order of
                // first appearance.
                if (!note[size_t(servizio)].contains(nota))
                    note[size_t(servizio)] << nota;
            }
    }
    return note;
}

double LeggiCoefficienteHtLimite(const QString &colonna, const QString &tipoIntervento, double sv)
{
    db::Table t;
    ApriTabellaArchivio(t, QStringLiteral("Coeff_Ht_Limite"));
    // Reads the current row, so a successful locate must come first. The column name comes from
    // project data, hence the check that the field exists before it is read.
    const auto valore = [&]() {
        return t.findField(colonna) && !t.field(colonna).isNull() ? t.field(colonna).asDouble() : -1.0;
    };
    // The locate is part of the condition: if row 4 is absent, these works fall through to the S/V
    // rows. If it exists but holds no value, the result is -1 with no fallback.
    if (Tra(tipoIntervento, {"12", "13", "15"}) && t.locate(QStringLiteral("RIGA"), QStringLiteral("4")))
        return valore();
    // Both thresholds belong to the higher band: 0.7 takes row 1, 0.69 and 0.4 take row 2, 0.39
    // takes row 3.
    const QString riga = sv >= 0.7 ? QStringLiteral("1") : sv >= 0.4 ? QStringLiteral("2") : QStringLiteral("3");
    if (colonna.isEmpty() || !t.locate(QStringLiteral("RIGA"), riga))
        return -1.0;
    return valore();
}

double LimiteAsolEstSuAsup(const QString &gruppo) { return gruppo == QLatin1String("TUTTI") ? 0.04 : 0.03; }

// `decimali` acts only as a switch: 0 and 4 give the same result.
QString TogliZeriFinali(const QString &testo, int decimali)
{
    return decimali < 0 ? testo : TogliZeriDecimali(testo);
}

void VerificaConfrontoRiferimento2015(db::Table &t, db::Table &dati, const QString &cartellaLavoro,
                                      ValoriConfronto2015 &v)
{
    // The codes are compared whole, so stray blanks would make every test below fail.
    const QString lavori = dati.field(QStringLiteral("TIPOINTERVENTO")).asString().trimmed();
    const bool completi = Tra(lavori, {"11", "12", "14"});
    const bool impianti = Tra(lavori, {"15", "17"});
    if (completi) {
        Indice(t, v, 30, "EpH,nd", "Indice prestazione energetica del'involucro per climatizzazione invernale", v.qhNd,
               false);
        Indice(t, v, 31, "EpC,nd", "Indice prestazione energetica del'involucro per climatizzazione estiva", v.qcNdInv,
               true);
        // The global index draws on all the services, so one missing reference is enough to leave
        // it without a verdict.
        QStringList tutti;
        for (const QStringList &m : v.riferimentoMancante)
            tutti << m;
        Indice(t, v, 32, "EpGl,tot", "Indice prestazione energetica globale dell'edificio, totale ", v.epGl, false,
               tutti);
    }
    // For the complete works the DATI flags are not consulted; for the plant works each service
    // needs its own flag. With any other code rows 33 to 35 are left out.
    const auto intervento = [&](const char *campo) {
        return completi || (impianti && dati.field(QLatin1String(campo)).asBool());
    };
    if (intervento("INTERVENTO_SU_RSC"))
        Efficienza(t, v, 33, "EtaH", "Efficienza per climatizzazione invernale", v.etaH, v.riferimentoMancante[1]);
    // The note index follows the service number, not the row order: hot water is 3 and cooling is
    // 2.
    if (v.acsPresente && intervento("INTERVENTO_SU_ACS"))
        Efficienza(t, v, 34, "EtaW", "Efficienza per Acqua Calda per uso Sanitario", v.etaW, v.riferimentoMancante[3]);
    if (v.etaC.effettivo > 0.0 && intervento("INTERVENTO_SU_RFC"))
        Efficienza(t, v, 35, "EtaC", "Efficienza per climatizzazione estiva", v.etaC, v.riferimentoMancante[2]);

    const bool dal2015 = dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() >= QDate(2015, 10, 1);
    if (dal2015 && Tra(lavori, {"11", "12", "13", "14", "15"})) {
        double superficie = 0;
        // The area is passed in to be set by this call, so the replacement from DATI has to come
        // after it.
        const double h = CalcolaCoefficienteHT(cartellaLavoro, lavori == QLatin1String("11"), superficie);
        if (lavori == QLatin1String("11") || dati.field(QStringLiteral("HTDIVISOSUPTOTALE")).asBool())
            superficie = dati.field(QStringLiteral("SUPERFICIEINVOLUCRO")).asDouble();
        const double limite =
            LeggiCoefficienteHtLimite(dati.field(QStringLiteral("ZONACLIMA")).asString(), lavori, v.sv);
        // Without an area the coefficient is 0: it exceeds no limit, yet the flag is cleared
        // because it needs a positive value.
        const double ht = superficie > 0.0 ? h / superficie : 0.0;
        const QStringList mancante =
            limite < 0.0 ? QStringList{QStringLiteral("Limite da inserire: Coeff_Ht_Limite (DM 26/06/2015, Tab. 10), "
                                                      "colonna della zona %1, negli archivi ARCHIVI2015 (nessuna "
                                                      "finestra)")
                                           .arg(dati.field(QStringLiteral("ZONACLIMA")).asString())}
                         : QStringList{};
        // A missing limit of -1 is shown as 0 with its note and is not a failure, but it clears
        // the flag. A value equal to the limit passes.
        AggiungiRigaVerdetto(t, 40, QStringLiteral("Ht"),
                             QStringLiteral("Coefficiente globale di scambio termico DM 26/06/2015"),
                             QStringLiteral("W/m²K"), ht, std::max(limite, 0.0), limite >= 0.0 && ht > limite, mancante,
                             RigaOrdinaria, true);
        v.nzeb = v.nzeb && ht > 0.0 && ht <= limite;
    }
    if (dal2015 && Tra(lavori, {"11", "12", "13", "14"})) {
        const double limite = LimiteAsolEstSuAsup(v.gruppoCategoria);
        const double valore = v.superficieNetta > 0.0 ? v.asolEstLuglio / v.superficieNetta : 0.0;
        QString descrizione = QStringLiteral("Area solare equivalente estiva DM 26/06/2015");
        // Values in this band round to 0.03 at two decimals, so 0.0304 would look equal to the
        // limit it exceeds. The four-decimal text shows the difference.
        if (valore > 0.025 && valore < 0.035)
            descrizione += QStringLiteral(" (valore effettivo calcolato ") + TogliZeriFinali(FormattaNumero(valore, 4), 4)
                           + QLatin1Char(')');
        // Here equality fails, unlike the Ht row: exactly 0.03 against 0.03 is not verified.
        AggiungiRigaVerificaLegge(t, 41, QStringLiteral("Asol,est"), descrizione, QString(), valore, limite,
                                  valore < limite ? kVerificato : kNonVerificato, RigaOrdinaria, true);
        v.nzeb = v.nzeb && valore > 0.0 && valore < limite;
    }
}
