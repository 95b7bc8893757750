/*
 * Compares the efficiencies of a project's generators, heat pumps and chillers with their minimum
 * values and writes a verdict row for each kind of check. VerificaGeneratori2015 runs three checks
 * in turn; each walks its table, loads limit and value into a Requisito and stops at the first
 * item that fails. The useful-efficiency limit comes from a formula, the COP and EER limits from
 * the RequisitiPdc archive. A limit the archive lacks travels as -1 and ends as a note on the row,
 * not as a failure.
 */
#include "calc/verification/requisiti_generatori_2015.h"

#include "calc/routines/base/tabelle_archivio.h"
#include "calc/verification/controlli_legge.h"
#include "calc/verification/righe_verifica_legge.h"
#include "project/document/pratica.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <algorithm>
#include <cmath>

namespace {


// One check over its items: the last limit and value, the first item that failed, and the
// limits the archives lack for the items (whose check cannot be made).
struct Requisito {
    // Both values stay from one item to the next. A limit of 0 means that no item has set one yet,
    // a negative one that the archive has none for the item.
    double limite = 0, valore = 0;
    bool passa = true;
    QString nome;
    QString mancante;          // what the archives lack when `limite` is -1
    QStringList mancanti;

    // An item without a value (not entered) passes.
    void Controlla(const QString &nomeVoce)
    {
        // A missing limit leaves `passa` true, so the walk goes on to the other items. The same
        // message is kept once, however many items need that archive row.
        if (limite < 0.0) {
            if (!mancante.isEmpty() && !mancanti.contains(mancante))
                mancanti << mancante;
            return;
        }
        // A limit still at 0 also passes here, so items met before the first limit is set cannot
        // fail.
        if (valore == 0.0 || limite <= valore)
            return;
        passa = false;
        nome = nomeVoce;
    }
    void Scrivi(db::Table &verifiche, int ordine, const char *tipo, const char *descrizione) const
    {
        // With no limit set and nothing missing there is nothing to report. A limit of -1 still
        // gets its row because its note is in `mancanti`; the row then shows 0 as the limit.
        if (!(limite > 0.0) && mancanti.isEmpty())
            return;
        AggiungiRigaVerdetto(verifiche, ordine, QLatin1String(tipo), QLatin1String(descrizione), QStringLiteral("%"),
                             valore, std::max(limite, 0.0), !passa, mancanti, RigaOrdinaria, true, nome);
    }
};

QString Testo(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }
double Numero(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asDouble(); }

// The type is compared in upper case, so the case used in the table does not matter.
bool PompaDiCalore(db::Table &g) { return Testo(g, "TIPOGENERATORE").toUpper() == QLatin1String("POMPA DI CALORE"); }

void RendimentoUtile(db::Table &generatori, db::Table &verifiche)
{
    Requisito r;
    // Stopping at the first failure keeps that generator's limit, value and name in `r` for the
    // row; one more step could overwrite them.
    for (generatori.first(); !generatori.eof() && r.passa; generatori.next()) {
        // generators that burn no fuel of their own have no efficiency requirement
        const bool senzaRequisito = TestoTra(Testo(generatori, "TIPOGENERATORE"),
                                        {"TELERISCALDAMENTO", "IMPIANTO RISCALDAMENTO ASSENTE", "FOTOVOLTAICO",
                                         "SOLARE TERMICO", "COGENERATORE", "BOLLITORE PER A.C.S."})
                                    || PompaDiCalore(generatori);
        if (!senzaRequisito) {
            const double candidato = RendimentoUtileMinimo(Numero(generatori, "POTENZANOMINALE"));
            if (r.limite == 0.0 || candidato < r.limite) {
                r.limite = candidato;
                r.valore = Numero(generatori, "RENDIMENTOUTILE100");
            }
        }
        // Generators without a requirement get here too: they are judged on the pair already held,
        // which passed before, or on limit 0, which passes.
        r.Controlla(Testo(generatori, "DESCRIZIONE"));
    }
    r.Scrivi(verifiche, 3, "etaU", "Rendimento termico utile nominale");
}

void CopPompeDiCalore(db::Table &generatori, db::Table &verifiche)
{
    Requisito r;
    // Kept outside the loop because a cold source that is not recognised takes the type of the
    // pump before it; it is 0 until one is recognised.
    int tipo = 0;
    for (generatori.first(); !generatori.eof() && r.passa; generatori.next()) {
        if (PompaDiCalore(generatori)) {
            if (generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool()) {
                // The search text stops before the last letter of the Italian word, so the fuel
                // matches whether that letter is written with or without its accent.
                const int tabella = Testo(generatori, "PDC_TIPOLOGIAPOMPA") == QLatin1String("1")
                                            && Testo(generatori, "COMBUSTIBILE").toUpper().contains(QLatin1String("ELETTRICIT"))
                                        ? 6
                                        : 8;
                tipo = TipoPompaCaloreRiscaldamento(tabella, Testo(generatori, "PDC_FONTESORGFREDDA"),
                                                    Testo(generatori, "FLUIDOTERMOVETTORE"),
                                                    Numero(generatori, "POTENZANOMINALE"), tipo);
                r.limite = LeggiRequisitoPompaCalore(tabella, tipo, false, &r.mancante);
            }
            r.valore = Numero(generatori, "COPPOMPA");
        }
        // A generator that is not a heat pump leaves limit and value as they were, so this repeats
        // a check already passed.
        r.Controlla(Testo(generatori, "DESCRIZIONE"));
    }
    r.Scrivi(verifiche, 4, "COP", "Coefficiente di prestazione PDC riscaldamento");
}

// The chiller of a central plant or of a zone's local units, on its EDIFICIO row.
void ControllaRefrigeratore(Requisito &r, db::Table &voce, int &tipo, const QString &nome)
{
    // The call below sets `tabella` in every case but may leave `tipo` alone, which is why `tipo`
    // belongs to the caller and lasts from one chiller to the next.
    int tabella = 0;
    TabellaTipoRaffrescamento(int(voce.field(QStringLiteral("VETTOREENERGETICO_RFC")).asInteger()),
                              int(voce.field(QStringLiteral("TIPOMACCHINA_RFC")).asInteger()),
                              Numero(voce, "POTENZANOMINALE_RFC"), tabella, tipo);
    r.limite = LeggiRequisitoPompaCalore(tabella, tipo, false, &r.mancante);
    r.valore = Numero(voce, "EER1_RFC");
    r.Controlla(nome);
}

void EerRefrigeratori(const db::DatabasePtr &cartella, db::Table &verifiche)
{
    // Plants (TIPO=10) and zones (TIPO=1) are rows of the same table. Two cursors with their own
    // filters let the zones be walked inside the plant loop without losing the current plant.
    db::Table impianti(cartella, QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    impianti.open();
    db::Table zone(cartella, QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    db::Table impiantiPerZona(cartella, QStringLiteral("IMPIANTIPERZONA"));
    impiantiPerZona.open();

    Requisito r;
    int tipo = 0;
    for (impianti.first(); !impianti.eof() && r.passa; impianti.next()) {
        const qint64 generazione = impianti.field(QStringLiteral("TIPOGENERAZIONERFC")).asInteger();
        // Codes up to 1 are skipped, 2 is a central machine described on the plant row, and higher
        // codes look for the machines on the rows of the zones served.
        if (generazione <= 1)
            continue;
        if (generazione == 2) {
            if (Numero(impianti, "POTENZANOMINALE_RFC") >= 12.0)  // smaller machines have no requirement
                ControllaRefrigeratore(r, impianti, tipo, QStringLiteral("Impianto centralizzato"));
            continue;
        }
        const qint64 impianto = impianti.field(QStringLiteral("IDUNICO")).asInteger();
        // The zones are walked again from the start for each such plant. A zone counts only if it
        // is linked to this plant, is marked as cooled and has at least 12 kW.
        for (zone.first(); !zone.eof() && r.passa; zone.next())
            if (impiantiPerZona.locate(QStringLiteral("IDZONA;IDIMPIANTO"), {zone.field(QStringLiteral("IDUNICO")).asInteger(), impianto})
                && zone.field(QStringLiteral("ZONACONRFC")).asBool() && Numero(zone, "POTENZANOMINALE_RFC") >= 12.0)
                ControllaRefrigeratore(r, zone, tipo, Testo(zone, "DESCRIZIONEBREVE"));
    }
    // Shares order 4 with the COP row; the type text tells them apart.
    r.Scrivi(verifiche, 4, "EER", "Coefficiente di prestazione PDC raffrescamento");
}

} // namespace

double LeggiRequisitoPompaCalore(int tabella, int tipo, bool riduci, QString *mancante)
{
    db::Table requisiti;
    ApriTabellaArchivio(requisiti, QStringLiteral("RequisitiPdc"));
    // An empty LIMITE is handled like a missing row, so no verdict rests on a blank cell.
    if (!requisiti.locate(QStringLiteral("TABELLA;TIPO"), {tabella, tipo})
        || requisiti.field(QStringLiteral("LIMITE")).isNull()) {
        if (mancante)
            *mancante = QStringLiteral("Limite da inserire: RequisitiPdc (DM 26/06/2015), TABELLA %1 TIPO %2, colonna "
                                       "LIMITE, negli archivi ARCHIVI2015 (nessuna finestra)")
                            .arg(tabella)
                            .arg(tipo);
        return -1.0;
    }
    const double limite = requisiti.field(QStringLiteral("LIMITE")).asDouble();
    // With `riduci` a limit of 4.0 becomes 3.8.
    return riduci ? limite - 0.05 * limite : limite;
}

// For example 24 kW gives 90 + 2 x 1.380 = 92.76 and 100 kW gives 94. At 400 kW the formula gives
// 95.204, so the step to the constant is very small.
double RendimentoUtileMinimo(double pn)
{
    // a power not above 0 has no logarithm: it takes the value of the largest generators
    return pn > 0.0 && pn <= 400.0 ? 90.0 + 2.0 * std::log10(pn) : 95.2;
}

// A fluid other than ARIA, an empty one included, takes the second choice. In table 6 a pump on
// outdoor air with a water circuit is type 2 at 35 kW and type 3 at 50 kW; table 8 has no such
// split, so its water-source types are numbered one lower.
int TipoPompaCaloreRiscaldamento(int tabella, const QString &sorgente, const QString &fluido, double pn, int precedente)
{
    const bool aria = fluido.toUpper() == QLatin1String("ARIA");
    if (sorgente == QLatin1String("1") || sorgente == QLatin1String("2")) {
        if (aria)
            return 1;
        return tabella == 6 && pn > 35.0 ? 3 : 2;
    }
    if (sorgente == QLatin1String("3")) {
        if (aria)
            return tabella == 6 ? 6 : 5;
        return tabella == 6 ? 7 : 6;
    }
    return precedente;
}

// A carrier other than 1 gives table 9, type 1, whatever the machine and its power. For machine 3
// in table 7, exactly 35 kW is still type 2 and 36 kW is type 3.
void TabellaTipoRaffrescamento(int vettore, int macchina, double pn, int &tabella, int &tipo)
{
    if (vettore != 1) {
        tabella = 9;
        tipo = 1;
        return;
    }
    tabella = 7;
    switch (macchina) {
    case 1: tipo = 1; break;
    case 2: tipo = 6; break;
    case 3: tipo = pn <= 35.0 ? 2 : 3; break;
    case 4: tipo = 7; break;
    default: break;
    }
}

void VerificaGeneratori2015(Pratica &pratica, db::Table &verifiche, const QString &tipoIntervento)
{
    // For other works codes no table is opened and no row is written.
    if (!TestoTra(tipoIntervento, {"15", "17", "18"}))
        return;
    const auto cartella = db::Database::openFolder(pratica.cArchivioPath);
    // The first two checks share this cursor; each starts with first(), so where the other left it
    // does not matter.
    db::Table generatori(cartella, QStringLiteral("GENERATORE"));
    generatori.open();
    RendimentoUtile(generatori, verifiche);
    CopPompeDiCalore(generatori, verifiche);
    EerRefrigeratori(cartella, verifiche);
}
