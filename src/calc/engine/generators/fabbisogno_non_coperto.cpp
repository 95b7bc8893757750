/*
 * Deals with the heat left over once a plant's generators have taken their shares, in one of two
 * ways: it is added to the rows of the last generator able to serve, or it is described in the
 * project's error list. The first way changes the weight table and the needs passed in; the second
 * only reads the monthly leftovers in StatoCalcolo and adds error entries. Both walk the generator
 * table from its first row and leave the cursor past the last one, so a caller that needs a
 * current generator has to position it again.
 */
#include "calc/engine/generators/fabbisogno_non_coperto.h"

#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/generators/ripartizione_generatori.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "platform/db/table.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QLocale>
#include <QStringList>
#include <QVariantList>

namespace {

QString Testo(db::Table &t, const char *campo)
{
    return t.field(QLatin1String(campo)).asString().trimmed();
}

// Adds `calore` to the generator's row of the month and service, or appends it.
void AggiungiAlGeneratore(db::Table &pesi, int indice, int mese, int servizio, double calore)
{
    // Month (1 to 12), service (1 heating, 2 hot water) and generator position together pick the
    // row. The leftover is added to what the split already assigned: 100 in FABBRESIDUO and 20
    // uncovered become 120.
    if (pesi.locate(QStringLiteral("IDGENERATORE;MESE;IDSERVIZIO"), QVariantList{indice, mese, servizio})) {
        pesi.edit();
        pesi.field(QStringLiteral("FABBRESIDUO")).setDouble(pesi.field(QStringLiteral("FABBRESIDUO")).asDouble() + calore);
        pesi.post();
    } else {
        AggiungiRigaPesiMese(pesi, 1, indice, servizio, mese, 1, calore);
    }
}

// The locale is fixed, so the messages read the same whatever the settings of the machine.
QString Numero(double v)
{
    return QLocale(QLocale::Italian, QLocale::Italy).toString(v, 'f', 2);
}

QString Kwh(double mj) { return Numero(mj / 3.6); }

// "nov 12,34 kWh" for each month with uncovered heat; `totale` sums them, MJ.
QStringList MesiScoperti(const Mensili &scoperto, const NomiMesi &mesi, double &totale)
{
    QStringList parti;
    for (int m = 0; m < 12; ++m) {
        // A month at or below the threshold enters neither the list nor the total. An empty list
        // is what SegnalaFabbisognoNonCoperto takes as nothing uncovered.
        if (scoperto[m] <= kScopertoTrascurabileMJ)
            continue;
        // Adds to the value passed in, so the caller has to start it at 0.
        totale += scoperto[m];
        parti << QStringLiteral("%1 %2 kWh").arg(mesi[m].trimmed().toLower(), Kwh(scoperto[m]));
    }
    return parti;
}

// The error list keeps descriptions of a bounded length: the items go after the prefix in as
// many entries as they need.
constexpr int kLunghezzaDescrizione = 250;

// Fills each entry as far as it goes and repeats the prefix at the start of the next. With a
// prefix of 100 characters, a separator of 2 and items of 60, the lengths run 160, then 222; a
// third item would reach 284, so it opens a new entry.
void AggiungiVoci(StatoCalcolo &s, qint64 impianto, const QString &prefisso, const QStringList &voci,
                  const QString &separatore)
{
    QString riga = prefisso;
    bool vuota = true;
    for (const QString &v : voci) {
        // The first item goes in without a length check: an item too long for the limit makes one
        // long entry instead of an entry with the prefix alone.
        if (!vuota && riga.size() + separatore.size() + v.size() > kLunghezzaDescrizione) {
            AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, riga, int(impianto),
                                  QLatin1String(kCodiceErroreFabbisognoNonCoperto));
            riga = prefisso;
            vuota = true;
        }
        riga += (vuota ? QString() : separatore) + v;
        vuota = false;
    }
    // Writes the entry still open, and with an empty list the prefix on its own, which is how the
    // fixed sentences are reported.
    AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, riga, int(impianto),
                          QLatin1String(kCodiceErroreFabbisognoNonCoperto));
}

} // namespace

UltimiGeneratori UltimiGeneratoriServizio(db::Table &generatori, bool acsLocale)
{
    UltimiGeneratori u;
    int indice = 1;
    // The position advances in the loop header, so generators skipped for lack of power still
    // count. With powers 20, 15 and 0, all serving heating, the result is 2; with 20, 0 and 15 it
    // is 3.
    for (generatori.first(); !generatori.eof(); generatori.next(), ++indice) {
        if (!(generatori.field(QStringLiteral("POTENZANOMINALE")).asDouble() > 0))
            continue;
        if (generatori.field(QStringLiteral("SERVIZIO_RSC")).asBool())
            u.rsc = indice;
        // With acsLocale no generator is picked for hot water, so that need stays where it is.
        if (generatori.field(QStringLiteral("SERVIZIO_ACS")).asBool() && !acsLocale)
            u.acs = indice;
    }
    return u;
}

void AffidaScopertoUltimoGeneratore(db::Table &generatori, db::Table &pesi, bool acsLocale, Mensili &fabbisognoRsc,
                                    Mensili &fabbisognoAcs)
{
    const UltimiGeneratori u = UltimiGeneratoriServizio(generatori, acsLocale);
    const int ultimoRsc = u.rsc, ultimoAcs = u.acs;
    for (int m = 0; m < 12; ++m) {
        // Position 0 means no generator can take the heat, and the need then stays in the array
        // for the caller.
        if (ultimoRsc > 0 && fabbisognoRsc[m] > 0) {
            AggiungiAlGeneratore(pesi, ultimoRsc, m + 1, 1, fabbisognoRsc[m]);
            // Cleared once handed over, so that the same heat is not counted a second time as
            // uncovered.
            fabbisognoRsc[m] = 0;
        }
        if (ultimoAcs > 0 && fabbisognoAcs[m] > 0) {
            AggiungiAlGeneratore(pesi, ultimoAcs, m + 1, 2, fabbisognoAcs[m]);
            fabbisognoAcs[m] = 0;
        }
    }
}

void SegnalaFabbisognoNonCoperto(StatoCalcolo &s)
{
    if (s.TabDATI->field(QStringLiteral("RESISTENZAELETTRICA")).asBool())
        return;
    double totaleRsc = 0, totaleAcs = 0;
    // An absent heating plant reports no heating, but its hot water is still checked.
    const QStringList rsc = s.ImpiantoAssente ? QStringList() : MesiScoperti(s.QResistenzaRsc, s.MesiH, totaleRsc);
    const QStringList acs = MesiScoperti(s.QResistenzaAcs, s.MesiH, totaleAcs);
    if (rsc.isEmpty() && acs.isEmpty())
        return;

    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    // The name is cut to 80 characters because it opens every entry and has to leave room for the
    // items within the length limit.
    const QString nome = QStringLiteral("L'impianto [%1]").arg(Testo(s.TabImpianti, "DESCRIZIONEBREVE").left(80));
    QStringList servizi;
    if (!rsc.isEmpty())
        servizi << QStringLiteral("%1 kWh per il riscaldamento").arg(Kwh(totaleRsc));
    if (!acs.isEmpty())
        servizi << QStringLiteral("%1 kWh per l'ACS").arg(Kwh(totaleAcs));
    AggiungiVoci(s, impianto,
                 nome + QStringLiteral(": i generatori non forniscono tutto il calore richiesto, calore non fornito "),
                 servizi, QStringLiteral(" e "));

    db::Table &g = *s.TabGeneratori;
    QStringList generatori;
    double potenza = 0;
    // Lists every generator of the filtered table, those without power included. It moves the
    // cursor the per-generator steps read from, so it belongs after them.
    for (g.first(); !g.eof(); g.next()) {
        generatori << QStringLiteral("[%1]").arg(Testo(g, "DESCRIZIONE"));
        potenza += g.field(QStringLiteral("POTENZANOMINALE")).asDouble();
    }
    if (generatori.isEmpty())
        AggiungiVoci(s, impianto, nome + QStringLiteral(" non ha generatori"), {}, {});
    else
        AggiungiVoci(s, impianto,
                     nome + QStringLiteral(", potenza nominale complessiva %1 kW dei generatori: ").arg(Numero(potenza)),
                     generatori, QStringLiteral(", "));
    if (!rsc.isEmpty())
        AggiungiVoci(s, impianto, nome + QStringLiteral(", calore non fornito per il riscaldamento: "), rsc,
                     QStringLiteral("; "));
    if (!acs.isEmpty())
        AggiungiVoci(s, impianto, nome + QStringLiteral(", calore non fornito per l'ACS: "), acs, QStringLiteral("; "));
    AggiungiVoci(s, impianto,
                 nome + QStringLiteral(": aumentare la potenza nominale dei generatori, aggiungere un generatore "
                                       "oppure applicare l'integrazione termica (\"Parametri e opzioni\": "
                                       "\"Applica integrazione termica\")"),
                 {}, {});
}
