/*
 * Reads the generator on which TabGeneratori stands and files its monthly result rows. The
 * accessors take their facts from the current record, so moving that cursor between two calls
 * changes the generator they describe. ScriviRigaGeneratore and LeggiRigaGeneratore have to agree
 * on row key, plant and field suffix, or a written row is not found again. The remaining helpers
 * serve the generation formulas: a scoped cut of the month's days, the reference efficiency and
 * division by a percentage.
 */
#include "calc/engine/generatore_corrente.h"

#include "calc/engine/righe_risultati.h"
#include "calc/engine/stato_calcolo.h"
#include "calc/routines/efficienza_generazione_riferimento.h"
#include "calc/routines/risultati_mensili.h"
#include "project/errori_calcolo.h"
#include "project/pratica.h"

QString TipoGeneratore(StatoCalcolo &s)
{
    // The field is normalised here, so the constants passed to ETipo must be upper case and
    // without outer blanks.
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

bool VettoreElettrico(StatoCalcolo &s)
{
    // The search text stops before the final letter, so the name matches whether it ends in an
    // accented or a plain A.
    return s.TabGeneratori->field(QStringLiteral("COMBUSTIBILE")).asString().toUpper().contains(QLatin1String("ELETTRICIT"));
}

double NumeroGeneratore(StatoCalcolo &s, const char *campo)
{
    return s.TabGeneratori->field(QLatin1String(campo)).asDouble();
}

qint64 ChiaveGeneratore(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("IDUNICO")).asInteger(); }

qint64 ImpiantoCorrente(StatoCalcolo &s)
{
    // The generator's own plant stands in when the plant table is closed or past its end.
    return s.TabImpianti.active() && !s.TabImpianti.eof() ? s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger()
                                                          : s.TabGeneratori->field(QStringLiteral("IDIMPIANTO")).asInteger();
}

QString DescrizioneGeneratore(StatoCalcolo &s) { return s.TabGeneratori->field(QStringLiteral("DESCRIZIONE")).asString(); }

void ScriviRigaGeneratore(StatoCalcolo &s, const RigaGeneratore &r, const Mensili &valori, bool accumula,
                          qint64 impianto, const QString *suffisso)
{
    QString simbolo = QLatin1String(r.simbolo);
    if (r.conIndice)
        simbolo += QLatin1Char('-') + QString::number(s.IndiceGeneratore);
    // The row key is -10 times the generator's key: generator 7 writes under -70, which can never
    // collide with the -2 used for plant rows. An impianto of -2 means the current plant, and a
    // null suffisso means the state's suffix.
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

GiorniRidotti::GiorniRidotti(StatoCalcolo &s) : s_(s), giorni_(s.GiorniMeseH)
{
    // Days go down for the lifetime of the object only. A second object inside the first would
    // subtract the exclusion days twice.
    s_.GiorniMeseHSalvati = s_.GiorniMeseH;
    for (int m = 0; m < 12; ++m)
        s_.GiorniMeseH[m] -= s_.GiorniEsclusioneW[m];
}

GiorniRidotti::~GiorniRidotti() { s_.GiorniMeseH = giorni_; }

double EfficienzaRiferimento(StatoCalcolo &s, int servizio, int tipo, bool tipoFisso)
{
    // A function set in the state takes precedence, and then the archive is not consulted and no
    // error is recorded.
    if (s.EfficienzaRiferimento)
        return s.EfficienzaRiferimento(servizio, tipo, tipoFisso);
    double inSitu = 0;
    bool trovato = false;
    const double eta = LeggiEfficienzaGenerazioneRiferimento(s.TabelleRiferimentoPassaggio, inSitu, servizio, tipo,
                                                             s.TabGeneratori, 1.0, tipoFisso, &trovato);
    if (!trovato) {
        // Without the archive row the reference generator would silently work at 100 %.
        const int codice = CodiceGeneratoreRiferimento(tipo, s.TabGeneratori, tipoFisso,
                                                       s.TabelleRiferimentoPassaggio.combustibili);
        ErroreGeneratore(s,
                         QStringLiteral("L'archivio dei rendimenti di generazione dell'edificio di riferimento "
                                        "(EtaGn_EdRef) non ha la riga del generatore di tipo %1: il rendimento di "
                                        "generazione di riferimento del generatore [%2] è stato posto al 100%")
                             .arg(codice)
                             .arg(DescrizioneGeneratore(s)),
                         "03");
    }
    return eta;
}

void ErroreGeneratore(StatoCalcolo &s, const QString &testo, const char *codice)
{
    AggiungiErroreCalcolo(s.pratica.DBISAMTableERRORI, testo, int(ChiaveGeneratore(s)), QLatin1String(codice));
}

double DividiPerRendimento(double energia, double rendimentoPercento)
{
    // 90 MJ at 90 % need 100 MJ of input. A zero or negative efficiency yields 0 instead of a
    // division by zero.
    return rendimentoPercento > 0 ? energia * 100 / rendimentoPercento : 0;
}
