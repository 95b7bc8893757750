/*
 * Runs the generators of one plant through a fixed chain of steps, after the plant's needs have
 * been shared among them, and adds each one's rows to the totals before moving to the next. The
 * steps take only the state, so they work on the current row of TabGeneratori and on fields of the
 * state, some of which are cleared for each generator. This makes the order of the calls and the
 * position of the cursor part of the contract. A separate function sets the plant's flags by
 * searching the same table.
 */
#include "calc/engine/plants/generazione_impianto.h"

#include "calc/engine/generators/fabbisogno_non_coperto.h"

#include "calc/engine/generators/ausiliari_generatore.h"
#include "calc/engine/generators/consumi_generatore.h"
#include "calc/engine/generators/energia_primaria_generatore.h"
#include "calc/engine/pass/filtro_temporaneo.h"
#include "calc/engine/generators/generatore_corrente.h"
#include "calc/engine/generators/generazione_generatore.h"
#include "calc/engine/pass/passo_protetto.h"
#include "calc/engine/pass/progresso_passaggio.h"
#include "calc/engine/generators/ripartizione_generatori.h"
#include "calc/engine/generators/righe_generatori_zone.h"
#include "calc/engine/pass/stato_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/base/errore_calcolo.h"
#include "common/calculation_progress.h"
#include "project/document/errori_calcolo.h"
#include "project/document/pratica.h"

#include <QVariantList>

namespace {

using namespace tipo_generatore;

// `record` is the id of what the step works on: the generator's for the steps of its chain, the
// plant's for the sharing before the loop and the closing check after it. Wrapping every step in
// its own call keeps each a separate protected unit.
template <typename Passo>
void Esegui(StatoCalcolo &s, qint64 record, Passo passo)
{
    EseguiPassoProtetto(s, record, passo);
}

// What one generator's steps leave for the next are cleared before it.
void AzzeraGeneratore(StatoCalcolo &s)
{
    // A monthly field that belongs to a single generator has to be in this list, or a generator
    // whose steps don't set it would see the values of the one before.
    for (Mensili *v : {&s.EtaGnMese, &s.EtaGnMeseAcs, &s.QHgnInAppendice, &s.QWgnInAppendice, &s.EnergiaIngressoPdcRsc,
                       &s.EnergiaIngressoPdcAcs, &s.QHNonCopertoPdc, &s.QWNonCopertoPdc, &s.QresGeneratore, &s.QcgElOut})
        *v = Mensili{};
    s.EnergiaIngressoPdc = 0;
    s.QuotaCogElettrica = s.QuotaCogTermica = 0;
}

// Expects TabGeneratori to be on the generator to compute, as its id and kind are read from there.
void Generatore(StatoCalcolo &s)
{
    const qint64 id = ChiaveGeneratore(s);
    AzzeraGeneratore(s);
    // The clearing comes before this exit, so these two kinds don't leave an earlier generator's
    // values in the state. The caller still sums their rows.
    if (ETipo(s, kSolareTermico) || ETipo(s, kFotovoltaico))
        return;
    Esegui(s, id, [&] { CalcolaGenerazioneGeneratore(s); });
    Esegui(s, id, [&] { CalcolaAusiliariGeneratore(s); });
    Esegui(s, id, [&] { CalcolaEnergiaPrimariaNrenRsc(s); });
    Esegui(s, id, [&] { ScriviIngressoGenerazioneRsc(s); });
    Esegui(s, id, [&] { CalcolaEnergiaPrimariaRenRsc(s); });
    if (ServeAcs(s)) {
        Esegui(s, id, [&] { ScriviUscitaGenerazioneAcs(s); });
        Esegui(s, id, [&] { CalcolaGenerazioneAcsGeneratore(s); });
        Esegui(s, id, [&] { CalcolaEnergiaPrimariaRenAcs(s); });
    }
    if (ServeRiscaldamento(s))
        Esegui(s, id, [&] { ScriviElettricitaRsc(s); });
    if (ServeAcs(s))
        Esegui(s, id, [&] { ScriviElettricitaAcs(s); });
    if (ETipo(s, kCogeneratore)) {
        Esegui(s, id, [&] { RipartisciIngressoCogeneratore(s); });
        Esegui(s, id, [&] { ScriviProduzioneElettricaCogeneratore(s); });
        // Both values are set in one step, so an exception from the first leaves the second
        // unassigned as well.
        Esegui(s, id, [&] {
            s.FattoreEpCogeneratore = CalcolaFattoreEpCogeneratore(s);
            s.FcEpnrCogeneratore = NumeroGeneratore(s, "FC_EPNR");
        });
    }
    Esegui(s, id, [&] { AggiornaConsumiGeneratore(s); });
    Esegui(s, id, [&] { CalcolaQuotaRinnovabilePompaCalore(s); });
    Esegui(s, id, [&] { CediFabbisognoNonCopertoPdc(s); });
}

} // namespace

void ImpostaIndicatoriImpianto(StatoCalcolo &s)
{
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    // The search below names the plant itself, so it has to run over the whole table, whatever
    // filter a caller has set.
    FiltroTemporaneo tutti(*s.TabGeneratori, QString());
    s.TabGeneratori->setFiltered(false);
    const auto presente = [&](const char *tipo) {
        // A table that isn't open makes every flag false without a search. A successful search
        // moves the table's cursor, so calling this from inside a loop over the generators would
        // lose the loop's place.
        return s.TabGeneratori->active() && s.TabGeneratori->locate(QStringLiteral("TIPOGENERATORE;IDIMPIANTO"),
                                       QVariantList{QLatin1String(tipo), impianto}, {.caseInsensitive = true});
    };
    s.ImpiantoAssente = presente(kAssente);
    s.HaCogeneratore = presente(kCogeneratore);
    s.HaFotovoltaico = presente(kFotovoltaico);
    s.ProduzioneLocale = s.HaCogeneratore || s.HaFotovoltaico;
}

void CalcolaGeneratoriImpianto(StatoCalcolo &s)
{
    const qint64 impianto = s.TabImpianti.field(QStringLiteral("IDUNICO")).asInteger();
    FiltroTemporaneo filtro(*s.TabGeneratori, QStringLiteral("IDIMPIANTO=%1").arg(impianto));
    DidascaliaProgresso(s, QStringLiteral("Calcolo Generazione (Riscaldamento)"));
    Esegui(s, impianto, [&] { RipartisciFabbisogniGeneratori(s); });
    // Counted with the plant's filter on, so progress is measured against this plant's generators
    // only.
    const int generatori = s.TabGeneratori->recordCount();
    // The index starts at 1 and advances together with the cursor, so solar and photovoltaic
    // generators take a number too, although their chain ends early.
    s.IndiceGeneratore = 1;
    for (s.TabGeneratori->first(); !s.TabGeneratori->eof(); s.TabGeneratori->next(), ++s.IndiceGeneratore) {
        AvanzaProgresso(s, generatori, QStringLiteral("Generatore"));
        Generatore(s);
        // Solar and photovoltaic generators too bring their rows into the totals.
        Esegui(s, ChiaveGeneratore(s), [&] { SommaRigheGeneratoriImpianto(s); });
    }
    // What the generators could not give, heat pumps' handovers included.
    Esegui(s, impianto, [&] { SegnalaFabbisognoNonCoperto(s); });
}
