/*
 * Gives the generator steps one way to read the current generator, write its result rows, look up
 * reference efficiencies and report errors. Nearly everything works on the row under the cursor of
 * TabGeneratori, and result rows are tied to that generator by a negative key made from its
 * IDUNICO. Reference efficiencies come from a function set in StatoCalcolo when there is one, and
 * otherwise from the reference tables, where a missing value is reported. GiorniRidotti changes
 * the month's days in the shared state for as long as it lives.
 */
#include "calc/engine/generators/generatore_corrente.h"

#include "calc/engine/results/righe_risultati.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/generation/efficienza_generazione_riferimento.h"
#include "calc/routines/results/risultati_mensili.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <algorithm>

// Trimmed and upper-cased so that ETipo can compare it directly with the constants; a constant
// with a lower-case letter would never match.
QString TipoGeneratore(StatoCalcolo &s)
{
    return s.TabGeneratori->field(QStringLiteral("TIPOGENERATORE")).asString().trimmed().toUpper();
}

bool ETipo(StatoCalcolo &s, const char *tipo) { return TipoGeneratore(s) == QLatin1String(tipo); }

bool CaldaiaACombustione(StatoCalcolo &s)
{
    using namespace tipo_generatore;
    return ETipo(s, kStandard) || ETipo(s, kCondensazione) || ETipo(s, kBassaTemperatura);
}

bool ServeRiscaldamento(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("SERVIZIO_RSC")).asBool(); }
bool ServeAcs(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("SERVIZIO_ACS")).asBool(); }

// The searched text stops before the final accented letter, so the match does not depend on how
// that letter is written.
bool VettoreElettrico(StatoCalcolo &s)
{
    return s.TabGeneratori->field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"));
}

double NumeroGeneratore(StatoCalcolo &s, const char *campo)
{
    return s.TabGeneratori->field(QLatin1String(campo)).asDouble();
}

qint64 ChiaveGeneratore(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("IDUNICO")).asInteger(); }

// Falls back on the plant stored with the generator when the plant table is closed or past its
// last row.
qint64 ImpiantoCorrente(StatoCalcolo &s)
{
    return s.TabImpianti.active() && !s.TabImpianti.eof() ? s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger()
                                                          : s.TabGeneratori->field(QStringLiteral("IDIMPIANTO")).asInteger();
}

QString DescrizioneGeneratore(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("DESCRIZIONE")).asString(); }

// Reader and writer have to agree on the key, -10 times IDUNICO, or LeggiRigaGeneratore would not
// find the row. An `impianto` of -2 stands for the current plant, and a null `suffisso` for the
// pass's own columns. For generator 2, "Ep,H,nren" is written as "Ep,H,nren-2".
void ScriviRigaGeneratore(StatoCalcolo &s, const RigaGeneratore &r, const Mensili &valori, bool accumula,
                          qint64 impianto, const QString *suffisso)
{
    QString simbolo = QLatin1String(r.simbolo);
    if (r.conIndice)
        simbolo += QLatin1Char('-') + QString::number(s.IndiceGeneratore);
    ScriviRigaRisultatiMensili(*s.RisultatiH, -10 * ChiaveGeneratore(s), r.ordine, s.NumMesiH, simbolo,
                               QLatin1String(r.descrizione), QLatin1String(r.unita), s.MesiH, valori, 0, false,
                               !r.totaleZero, r.indice, suffisso ? *suffisso : s.SuffissoCampi, false,
                               impianto == -2 ? ImpiantoCorrente(s) : impianto, accumula);
}

double LeggiRigaGeneratore(StatoCalcolo &s, int ordine, Mensili &valori)
{
    return LeggiRigaRisultatiMensili(*s.RisultatiH, s.SuffissoCampi, ordine, valori, -10 * ChiaveGeneratore(s), false,
                                     false, ImpiantoCorrente(s));
}

// The full days are copied in the initialiser, before the subtraction. 31 days with 4 excluded
// become 27, and a nested object makes 23, then puts back 27 and the outer one 31.
// GiorniMeseHSalvati could not do this, since the nested object overwrites it.
GiorniRidotti::GiorniRidotti(StatoCalcolo &s) : s_(s), giorni_(s.GiorniMeseH)
{
    s_.GiorniMeseHSalvati = s_.GiorniMeseH;
    // The result is not held above 0: a month excluded entirely reaches 0, so code that divides by
    // these days has to test them first.
    for (int m = 0; m < 12; ++m)
        s_.GiorniMeseH[m] -= s_.GiorniEsclusioneW[m];
}

GiorniRidotti::~GiorniRidotti() { s_.GiorniMeseH = giorni_; }

double EfficienzaRiferimentoDi(StatoCalcolo &s, int servizio, int tipo, db::Table &generatore, bool tipoFisso,
                               bool segnala)
{
    double inSitu = 0;
    bool trovato = false;
    const double eta = LeggiEfficienzaGenerazioneRiferimento(s.TabelleRiferimentoPassaggio, inSitu, servizio, tipo,
                                                             &generatore, 1.0, tipoFisso, &trovato);
    // With `segnala` false a missing value passes without an entry, and the caller gets the
    // substitute figure.
    if (trovato || !segnala)
        return eta;
    // The figure stands in for the missing value only to finish the pass: the reference index
    // drawn from it is not given (the checks and the class read the code of the entry).
    const int codice = CodiceGeneratoreRiferimento(tipo, &generatore, tipoFisso, s.TabelleRiferimentoPassaggio.combustibili);
    static const char *const kServizi[] = {"riscaldamento", "raffrescamento", "ACS"};
    const QString colonna = QLatin1String(ColonnaServizioRiferimento(servizio));
    // The two texts name the row and the column in opposite order; the numbered markers let the
    // same pair of arguments, code first, fit both.
    const QString cosa = s.TabelleRiferimentoPassaggio.rendimenti.locate(QStringLiteral("TIPOGENERATORE"), codice)
                             ? QStringLiteral("vuota la colonna %2 della riga TIPOGENERATORE %1")
                             : QStringLiteral("manca la riga TIPOGENERATORE %1 (colonna %2)");
    // The row may come from another table with other columns: a missing field gives an empty text,
    // and the name is taken from DESCRIZIONEBREVE where DESCRIZIONE does not exist.
    const auto testo = [&generatore](const char *campo) {
        const auto f = generatore.findField(QLatin1String(campo));
        return f ? f->asString() : QString();
    };
    const QString nome = generatore.findField(QStringLiteral("DESCRIZIONE")) ? testo("DESCRIZIONE")
                                                                              : testo("DESCRIZIONEBREVE");
    // The three texts are filled in by a single call, so a per cent sign followed by a digit in
    // the name is not taken for a marker.
    AggiungiErroreCalcolo(
        s.pratica.DBISAMTableERRORI,
        QStringLiteral("Tabella EtaGn_EdRef degli archivi (DM 26/06/2015, App. A, Tab. 8): %1 (%2 di [%3]): indice di "
                       "riferimento e classe non determinabili; compilarla in ARCHIVI2015, non ha una finestra")
            .arg(cosa.arg(codice).arg(colonna), QLatin1String(kServizi[std::clamp(servizio, 1, 3) - 1]), nome),
        codice, CodiceRiferimentoMancante(servizio));
    return eta;
}

// A function set in the state replaces the table lookup entirely, this reporting included.
// Otherwise the value is returned in any case, but its absence is reported only for cooling or a
// service the generator provides: one that only heats can ask for the hot-water figure without
// causing an entry.
double EfficienzaRiferimento(StatoCalcolo &s, int servizio, int tipo, bool tipoFisso)
{
    if (s.EfficienzaRiferimento)
        return s.EfficienzaRiferimento(servizio, tipo, tipoFisso);
    // a value the generator's services never use needs no row
    const bool usato = servizio == 2 || (servizio == 1 && ServeRiscaldamento(s)) || (servizio == 3 && ServeAcs(s));
    return EfficienzaRiferimentoDi(s, servizio, tipo, *s.TabGeneratori, tipoFisso, usato);
}

// The entry is tied to the generator's IDUNICO, while the entries for uncovered heat carry the
// plant's.
void ErroreGeneratore(StatoCalcolo &s, const QString &testo, const char *codice)
{
    AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, testo, int(ChiaveGeneratore(s)), QLatin1String(codice));
}

// The efficiency is in per cent: 900 MJ at 90 gives 1000. A missing one makes the input vanish
// rather than equal the need, so callers with another source test the efficiency first.
double DividiPerRendimento(double energia, double rendimentoPercento)
{
    return rendimentoPercento > 0 ? energia * 100 / rendimentoPercento : 0;
}
