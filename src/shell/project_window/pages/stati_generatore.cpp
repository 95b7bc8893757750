/*
 * Works out what the generator page shows and enables from the generator's type, its services and
 * its calculation methods. MostraSchedeGeneratore decides the tabs and SchedeVisibiliGeneratore
 * turns its flags into titles in display order, while StatoPaginaGeneratore derives the state of
 * the single controls separately, from the same type names. A new generator type therefore has to
 * be considered in both places. The last functions do the same for the solar, cogenerator and heat
 * pump data. Nothing is stored between calls: the caller passes current values and applies the
 * result.
 */
#include "shell/project_window/pages/stati_generatore.h"

#include "shell/project_window/pages/stati_zona.h"

namespace {

// Compares exactly, so `k` must already be in upper case like the names in the lists.
bool Uno(const QString &k, std::initializer_list<const char *> tipi)
{
    for (const char *t : tipi)
        if (k == QLatin1String(t))
            return true;
    return false;
}

} // namespace

SchedeGeneratore MostraSchedeGeneratore(const QString &tipo, bool rsc, bool acs)
{
    const QString k = tipo.toUpper();
    SchedeGeneratore s{};
    // Types with a tab of their own do not get the heating tab. Biomass is the exception in the
    // second half: it is barred from the hot-water tab below, so when it serves hot water alone
    // this tab is the one that holds its data.
    s.riscaldamento = (rsc && !Uno(k, {"SOLARE TERMICO", "POMPA DI CALORE", "FOTOVOLTAICO", "COGENERATORE",
                                       "TELERISCALDAMENTO", "CALDAIA ELETTRICA"}))
                      || (!rsc && acs && k == QLatin1String("GENERATORE A BIOMASSA"));
    // The electric boiler is not excluded here, unlike for heating: with hot water on it shows
    // both this tab and its own.
    s.acs = acs && !Uno(k, {"SOLARE TERMICO", "POMPA DI CALORE", "GENERATORE A BIOMASSA", "FOTOVOLTAICO",
                            "COGENERATORE", "TELERISCALDAMENTO"});
    s.solareTermico = k == QLatin1String("SOLARE TERMICO");
    s.pompaDiCalore = k == QLatin1String("POMPA DI CALORE");
    s.fotovoltaico = k == QLatin1String("FOTOVOLTAICO");
    s.cogeneratore = k == QLatin1String("COGENERATORE");
    s.teleriscaldamento = k == QLatin1String("TELERISCALDAMENTO");
    s.caldaiaElettrica = k == QLatin1String("CALDAIA ELETTRICA");
    s.fattoreNonRinnovabile = s.fattoreRinnovabile = !s.fotovoltaico && !s.solareTermico;
    s.percentualeRinnovabile = false;
    s.fattoreCO2 = s.teleriscaldamento;
    // District heating has to be tested first, since its factors are on too and would give it 176
    // instead of 196. Photovoltaic and solar thermal, which show no factors, get 131.
    s.altezzaDatiGenerali = s.fattoreCO2 ? 196
                            : !s.fattoreNonRinnovabile ? 131
                            : (s.fattoreRinnovabile || s.percentualeRinnovabile) ? 176
                                                                                  : 153;
    return s;
}

// A biomass generator serving only hot water, with its own distribution, gives " DATI GENERALI  ",
// "BIOMASSE", " DISTRIBUZIONE ".
QStringList SchedeVisibiliGeneratore(const QString &tipo, bool rsc, bool acs, bool distribuzioneGeneratore)
{
    const SchedeGeneratore s = MostraSchedeGeneratore(tipo, rsc, acs);
    const bool biomassa = tipo.toUpper() == QLatin1String("GENERATORE A BIOMASSA");
    QStringList out{QStringLiteral(" DATI GENERALI  ")};
    if (s.riscaldamento)
        out << (biomassa ? QStringLiteral("BIOMASSE") : QStringLiteral("RISCALDAMENTO"));
    if (s.acs)
        out << QStringLiteral(" A.C.S. ");
    // Each flag stands for one type name, so at most one of these titles is added.
    const std::pair<bool, const char *> altre[] = {
        {s.solareTermico, " SOLARE TERMICO "}, {s.pompaDiCalore, " POMPA DI CALORE "}, {s.fotovoltaico, "FOTOVOLTAICO"},
        {s.cogeneratore, " COGENERATORE "},    {s.teleriscaldamento, " TELERISCALDAMENTO "},
        {s.caldaiaElettrica, " CALDAIA ELETTRICA "}};
    for (const auto &[visibile, titolo] : altre)
        if (visibile)
            out << QLatin1String(titolo);
    if (distribuzioneGeneratore)
        out << QStringLiteral(" DISTRIBUZIONE ");
    return out;
}

StatoGeneratore StatoPaginaGeneratore(const DatiGeneratore &d)
{
    const QString k = d.tipo.toUpper();
    // `caldaia` looks for the word anywhere in the type, so "CALDAIA ELETTRICA" sets both
    // `caldaia` and `elettrica`.
    const bool fv = k == QLatin1String("FOTOVOLTAICO"), solare = k == QLatin1String("SOLARE TERMICO"),
               assente = k == QLatin1String("IMPIANTO RISCALDAMENTO ASSENTE"),
               tele = k == QLatin1String("TELERISCALDAMENTO"), pdc = k == QLatin1String("POMPA DI CALORE"),
               biomassa = k == QLatin1String("GENERATORE A BIOMASSA"), cogen = k == QLatin1String("COGENERATORE"),
               bollitore = k == QLatin1String("BOLLITORE PER A.C.S."), elettrica = k == QLatin1String("CALDAIA ELETTRICA"),
               caldaia = k.contains(QLatin1String("CALDAIA"));
    const bool etagn12 = d.metodoEtagn == 1 || d.metodoEtagn == 2;
    StatoGeneratore s{};

    s.servizioRsc = !fv && !bollitore && !assente;
    s.servizioAcs = solare || (!d.acsLocale && !fv && !assente && !elettrica);
    s.servizioRfc = pdc || cogen;
    const bool accumuloB = d.tipoAccumulatore == QLatin1String("B");
    // With accumulator "B" exactly one of `datiAccumulo` and `kBoll` is on, depending on whether
    // its loss is calculated; with any other kind both are off.
    s.temperaturaAccumulo = s.perditaCalcolata = accumuloB;
    s.datiAccumulo = accumuloB && d.accumulatoreCalcolato;
    s.kBoll = accumuloB && !d.accumulatoreCalcolato;
    // These three go together. With heating on and generation method 3, all are off. Without
    // heating, or with method 1 or 2, the producer's efficiency can be chosen, and that choice
    // switches between `etagnAcs` when set and `prospetto31` when not.
    s.rendimentoProduttore = !(d.rsc && !etagn12);
    s.prospetto31 = !d.rendimentoProduttore && (!d.rsc || etagn12);
    s.etagnAcs = d.rendimentoProduttore && (!d.rsc || etagn12);
    s.ausiliariAcs = !d.rsc;
    s.metodoDistribuzioneAcs = !d.ricircolo;
    s.rendimentoDistribuzioneAcs = d.metodoEtadw == 3 && !d.ricircolo;
    s.energiaPompeAcs = !d.rscPompa && d.acsPompa;
    // Recirculation overrides the chosen method: with method 3 and recirculation the efficiency
    // field goes off, the calculation comes on and the caption is the Appendix A one. The caption
    // below repeats this condition, so the two must change together.
    s.calcolaDistribuzioneAcs = d.ricircolo || (d.metodoEtadw != 2 && d.metodoEtadw != 3);
    s.etichettaDistribuzioneAcs = d.ricircolo || (d.metodoEtadw != 2 && d.metodoEtadw != 3)
                                      ? TestoDistribuzioneAppendiceA()
                                  : d.metodoEtadw == 2 ? QStringLiteral(" UNI/TS 11300-2 Prospetto 30")
                                                       : QStringLiteral(" Rendimento definito dall'utente");

    // Method 1 calculates losses rather than an efficiency, hence the other button text and the
    // efficiency field switched off.
    const bool progetto = d.metodoEtad == 1;
    s.etichettaDistribuzione = progetto ? TestoDistribuzioneAppendiceA()
                                        : TestoDistribuzioneProspetti21();
    s.pulsanteDistribuzione = progetto ? QStringLiteral("Calcola perdite di distribuzione")
                                       : QStringLiteral("Calcola rendimento di distribuzione");
    s.metodoDistribuzione = s.calcolaDistribuzione = !assente;
    s.rendimentoDistribuzione = !progetto && !assente;

    // Biomass reads its method from `metodoBm`, the other types from `metodoEtagn`. Both branches
    // fill the same captions; one set in a single branch would keep its default for the other
    // types.
    if (biomassa) {
        s.etichettaMetodoGenerazione = d.metodoBm == 1   ? QStringLiteral(" UNI/TS 11300-4 Prospetti dal 12 al 17")
                                       : d.metodoBm == 3 ? QStringLiteral("UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE")
                                                         : QStringLiteral(" Valore dichiarato ");
        s.schedaRiscaldamento = QStringLiteral("BIOMASSE");
        s.titoloGenerazione = QStringLiteral(" Generatore a biomassa (UNI/TS 11300-4)");
        s.titoloRendimento = QStringLiteral("        Rendimento di generazione per riscaldamento (UNI/TS 11300-2 e UNI/TS 11300-4)");
        s.etichettaCaricoIntermedio = QStringLiteral(" Potenza termica minima del generatore:");
        s.pulsanteAusiliari = QStringLiteral("potenza ausiliari da Prospetti 19 e 20");
    } else {
        switch (d.metodoEtagn) {
        case 1: s.etichettaMetodoGenerazione = QStringLiteral(" UNI/TS 11300-2 Prospetti 25-29"); break;
        case 3: s.etichettaMetodoGenerazione = QStringLiteral("UNI/TS 11300-2 Appendice B.2, Metodo 1 - Direttiva 92/42/CEE"); break;
        case 4: s.etichettaMetodoGenerazione = QStringLiteral("UNI/TS 11300-2 Appendice B.3, Metodo 2 - Analitico"); break;
        default: s.etichettaMetodoGenerazione = QStringLiteral(" Valore dichiarato "); break;
        }
        s.schedaRiscaldamento = QStringLiteral("RISCALDAMENTO");
        s.titoloGenerazione = QStringLiteral(" Caldaia a fiamma di combustibili fossili (UNI/TS 11300-2)");
        s.titoloRendimento = QStringLiteral("        Rendimento di generazione per riscaldamento (UNI/TS 11300-2)");
        s.etichettaCaricoIntermedio = QStringLiteral(" Potenza termica utile a carico intermedio:");
        s.pulsanteAusiliari = QStringLiteral("potenza ausiliari da Prospetto B.4");
    }
    s.soloBiomassa = s.metodoBmVisibile = biomassa;
    s.metodoEtagnVisibile = !biomassa;
    s.metodoEtagnAbilitato = !assente;
    // District heating locks the fuel only once the fuel is itself "TELERISCALDAMENTO"; with
    // another fuel stored, the field stays open to be changed.
    s.combustibileAbilitato = !assente && !solare && !fv && !elettrica
                              && !(tele && d.combustibile.toUpper() == QLatin1String("TELERISCALDAMENTO"));
    s.fluido = !tele && !assente && !solare && !fv;
    s.stadi = !tele && !assente && !pdc && d.metodoEtagn == 4;
    // Methods 1 and 2 hide the location, except for the electric boiler. The burner below has a
    // similar exception for biomass, so biomass with `metodoEtagn` 1 shows the burner but not the
    // location.
    s.ubicazione = (!tele && !assente && !etagn12) || elettrica;
    s.bruciatore = (!tele && !assente && !pdc && !etagn12) || biomassa;
    s.rendimentiUtili = !tele && !assente;
    s.ausiliari = (!tele && !assente && d.metodoEtagn != 4) || biomassa;
    s.etagn = !assente && ((caldaia && etagn12) || (biomassa && (d.metodoBm == 1 || d.metodoBm == 2)));
    s.calcolaGenerazione = !tele && !assente && !pdc && d.metodoEtagn != 2 && d.metodoBm != 2;
    s.pompaRiscaldamento = !assente && d.rscPompa;
    s.circuitoDistribuzione = caldaia || biomassa || bollitore || pdc || cogen;
    s.schedaDistribuzione = d.distribuzioneGeneratore;
    s.distribuzioneRiscaldamento = d.distribuzioneGeneratore && d.rsc;
    s.distribuzioneAcs = d.distribuzioneGeneratore && d.acs;
    s.serviziPompe = d.distribuzioneGeneratore && d.rsc && d.acs;
    s.paginaTipo = d.tipo == QLatin1String("POMPA DI CALORE") ? 1 : 0;

    s.datiPompa = !tele && !assente;
    s.metodoPdc = d.acs && !d.rsc && !d.rfc;
    s.temperaturaBruciatore = d.pdcTipologia == QLatin1String("2");
    const bool fonte2 = d.pdcFonte == QLatin1String("2");
    // Source "2" admits no monthly temperatures. If the flag is still set, this tells the caller
    // to clear it, and `tempSorgente` is worked out as if that were done. For other sources either
    // the single temperature or the monthly ones show, never both.
    s.azzeraTempMensiliSorgente = fonte2 && d.tempMensiliSorgente;
    const bool tempSorgente = d.tempMensiliSorgente && !fonte2;
    s.sceltaTempMensiliSorgente = !fonte2;
    s.temperaturaSorgente = !fonte2 && !tempSorgente;
    s.tempMensiliSorgente = tempSorgente;
    s.tempMensiliPozzo = d.tempMensiliPozzo;
    s.temperaturaPozzo = !d.tempMensiliPozzo;
    s.kss = d.kssNoto;
    s.quoteFv = !d.quoteFvAutomatiche;
    s.perditaGele = d.perditaGeleNota;
    s.pannelloFotovoltaico = d.tipo == QLatin1String("FOTOVOLTAICO");
    if (s.pannelloFotovoltaico) {
        static const QStringList nuoveOpere{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14"),
                                            QStringLiteral("1"),  QStringLiteral("2"),  QStringLiteral("3")};
        // Both conditions must hold, and the kind of works is compared as exact text. The panel is
        // then 149 high instead of 127, which makes room for the building area.
        s.superficieEdificioFv = d.tipoValutazione == 1 && nuoveOpere.contains(d.tipoIntervento);
        s.altezzaFotovoltaico = s.superficieEdificioFv ? 149 : 127;
    }
    return s;
}

StatoSolareTermico StatoPaginaSolareTermico(int metodoSolare, bool etaLoopCalcolato, int tipoSistema,
                                            int tipoCircolazione)
{
    StatoSolareTermico s{};
    s.metodoB = metodoSolare == 2;
    // The fields of the method not chosen keep the false they start with. In method B, `etaLoop`
    // and `ust` exclude each other.
    if (s.metodoB) {
        s.etaLoop = !etaLoopCalcolato;
        s.ust = etaLoopCalcolato;
    } else {
        s.tubazioni = s.colonnaQbu = tipoSistema == 2;
        s.colonnaQpar = tipoCircolazione == 2;
    }
    return s;
}

StatoCogeneratore StatoPaginaCogeneratore(int metodoCalcolo)
{
    return metodoCalcolo == 2 ? StatoCogeneratore{true, 380} : StatoCogeneratore{false, 315};
}

// A stored method 2 counts only while heating and cooling are both off, in line with `metodoPdc`
// above, which offers the choice for hot water alone.
bool PompaDiCaloreMetodoB(int metodoPdc, bool rsc, bool rfc) { return metodoPdc == 2 && !rsc && !rfc; }
