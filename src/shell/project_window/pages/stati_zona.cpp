#include "shell/project_window/pages/stati_zona.h"

#include <QStringList>
#include <initializer_list>

namespace {

const QString kDesign = TestoDistribuzioneAppendiceA();

bool Tra(int valore, std::initializer_list<int> valori)
{
    for (int v : valori)
        if (v == valore)
            return true;
    return false;
}

// Caption of the hot-water distribution method, when there is no recirculation.
QString EtichettaDistribuzioneAcs(int metodo)
{
    switch (metodo) {
    case 2: return QStringLiteral(" UNI/TS 11300-2 Prospetto 30");
    case 3: return QStringLiteral(" Rendimento definito dall'utente");
    default: return kDesign;
    }
}

} // namespace

StatoVentilazione StatoPannelloVentilazione(const DatiVentilazione &d)
{
    const QString &tv = d.tipoVentilazione;
    const bool meccanica = tv == QLatin1String("2") || tv == QLatin1String("3") || tv == QLatin1String("4");
    const bool immissione = meccanica && d.tipoFlusso != QLatin1String("1");
    StatoVentilazione s{};
    s.tipoFlusso = meccanica;
    s.portate = tv == QLatin1String("2") || tv == QLatin1String("3");
    s.fcve = meccanica;
    s.preriscaldamentoRecuperatore = immissione;
    s.thetaSup = immissione && d.preriscaldamento && !d.recuperatore;
    s.appendiceF = immissione && d.recuperatore;
    s.ventilazioneNaturale = !d.perVano;
    s.freeCooling = tv == QLatin1String("2");
    s.escursioneFreeCooling = s.freeCooling && d.freeCooling;
    s.perVano = tv == QLatin1String("1");
    s.unitaDispersione = meccanica ? QStringLiteral("W") : QStringLiteral("W/m³");
    s.testoDispersione = meccanica ? QStringLiteral(" Dispersione complessiva: ") : QStringLiteral(" Dispersione a volume: ");
    return s;
}

QString EtichettaQuantitaAcs(const QString &destinazione)
{
    if (destinazione == QLatin1String("E"))
        return QStringLiteral(" Numero di bambini: ");
    if (destinazione == QLatin1String("D"))
        return QStringLiteral(" Numero di allievi: ");
    if (destinazione == QLatin1String("F") || destinazione == QLatin1String("M"))
        return QStringLiteral(" Numero di docce: ");
    if (destinazione == QLatin1String("I") || destinazione == QLatin1String("L"))
        return QStringLiteral(" Numero di coperti: ");
    if (destinazione == QLatin1String("P"))
        return QStringLiteral(" Numero di ospiti: ");
    if (destinazione == QLatin1String("Q"))
        return QStringLiteral(" Volume medio di ACS richiesto (l/gg): ");
    return QStringLiteral(" Numero di letti: ");
}

StatoAcsZona StatoPannelloAcsZona(const DatiAcsZona &d)
{
    const bool z = d.zonaConAcs, zl = d.zonaConAcs && d.acsLocale, acc = zl && d.accumulatore;
    StatoAcsZona s{};
    s.datiZona = z;
    s.numeroBagni = z && !QStringList{QStringLiteral("1"), QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("N")}
                               .contains(d.destinazione);
    s.panelliLocali = d.acsLocale;
    s.generazione = zl;
    s.accumulatoreTipo = acc;
    s.zonaAccumulatore = acc && !d.accumulatoreInterno;
    s.accumulatoreDati = acc && d.accumulatoreCalcolato;
    s.accumulatoreKBoll = acc && !d.accumulatoreCalcolato;
    s.prospetto31 = zl && !d.rendimentoProduttore;
    s.etagn = zl && d.rendimentoProduttore;
    s.rendimentoDistribuzione = zl && d.metodoEtadw == 3 && !d.ricircolo;
    if (d.ricircolo) {
        s.metodoDistribuzione = false;
        s.etichettaDistribuzione = kDesign;
        s.calcolaDistribuzione = zl;
        s.precedente76 = false;
        s.metodoEtadwA1 = !d.acsLocale && d.metodoEtadw != 1;
    } else {
        s.metodoDistribuzione = zl;
        s.precedente76 = d.metodoEtadw == 2 && zl;
        s.etichettaDistribuzione = EtichettaDistribuzioneAcs(d.metodoEtadw);
        s.calcolaDistribuzione = d.metodoEtadw != 2 && d.metodoEtadw != 3 && zl;
        s.metodoEtadwA1 = false;
    }
    s.pompaSempreAccesa = zl && d.ricircolo;
    s.etichettaQuantita = EtichettaQuantitaAcs(d.destinazione);
    return s;
}

StatoDistribuzione StatoMetodoDistribuzione(bool rigaImpianto, int metodoEtad, int etadTipoImpianto)
{
    const bool progetto = metodoEtad == 1;
    StatoDistribuzione s{};
    s.pulsante = progetto ? QStringLiteral("Calcola perdite di distribuzione") : QStringLiteral("Calcola rendimento di distribuzione");
    s.etichetta = progetto ? kDesign : TestoDistribuzioneProspetti21();
    s.rendimento = !progetto;
    if (rigaImpianto) {
        s.regolazioneAppendiceA = progetto;
        s.velocitaPompa = s.energiaPompe = progetto || etadTipoImpianto != 5;
    }
    return s;
}

StatoAcsImpianto StatoPannelloAcsImpianto(const DatiAcsImpianto &d)
{
    const bool centrale = !d.acsLocale;
    StatoAcsImpianto s{};
    s.ricircolo = s.energiaPompe = centrale;
    s.rendimentoDistribuzione = d.metodoEtadw == 3 && !d.ricircolo && centrale;
    if (d.ricircolo) {
        s.metodoDistribuzione = s.precedente76 = false;
        s.etichettaDistribuzione = kDesign;
        s.calcolaDistribuzione = s.pompaSempreAccesa = centrale;
    } else {
        s.metodoDistribuzione = centrale;
        s.precedente76 = d.metodoEtadw == 2 && centrale;
        s.etichettaDistribuzione = EtichettaDistribuzioneAcs(d.metodoEtadw);
        s.calcolaDistribuzione = d.metodoEtadw != 2 && d.metodoEtadw != 3 && centrale;
        s.pompaSempreAccesa = false;
    }
    s.ambienteClima = centrale && d.metodoEtadw == 2;

    const bool rsc = d.accumulatoreRsc;
    s.rscZonaCalcolato = rsc;
    s.rscTemperaturaVolume = rsc && !d.accumulatoreRscInterno;
    s.rscDati = rsc && d.accumulatoreRscCalcolato;
    s.rscKBoll = rsc && !d.accumulatoreRscCalcolato;
    s.combinato = rsc && centrale;

    const bool libero = centrale && !d.combinato, acs = libero && d.accumulatoreAcs;
    s.acsCheck = libero;
    s.acsZonaCalcolato = acs;
    s.acsTemperaturaVolume = acs && !d.accumulatoreAcsInterno;
    s.acsDati = acs && d.accumulatoreAcsCalcolato;
    s.acsKBoll = acs && !d.accumulatoreAcsCalcolato;
    s.scambiatore = d.accumulatoreAcs && centrale;
    return s;
}

StatoZonaNonRiscaldata StatoPannelloZonaNonRiscaldata(bool nonRiscaldata, int tipoValutazione,
                                                      bool illuminazioneZoneNonRiscaldate)
{
    StatoZonaNonRiscaldata s{};
    s.fattoreBtrx = s.metodo = s.serraIlluminazione = nonRiscaldata;
    s.fattoreBtrxDesign = nonRiscaldata && tipoValutazione == 1;
    s.temperaturaFissa = nonRiscaldata && tipoValutazione == 3;
    s.categoriaIlluminazione = nonRiscaldata && illuminazioneZoneNonRiscaldate;
    s.titoloBtrx = tipoValutazione == 2
                       ? QStringLiteral(" Fattore di correzione dello scambio termico verso ambienti non climatizzati "
                                        "(UNI 11300-1:2014 - Prospetto 7)")
                       : QStringLiteral(" Fattore di correzione dello scambio termico verso ambienti non climatizzati "
                                        "(usato per U edifcio riferimento)");
    switch (tipoValutazione) {
    case 1:
        s.etichettaMetodo =
            QStringLiteral(" Calcolo dettagliato, UNI/TS 11300-1 e UNI EN ISO 13789:2008 (valutazione di progetto)");
        break;
    case 3: s.etichettaMetodo = QStringLiteral(" Temperature interne note, preimpostate dall'utente."); break;
    default:
        s.etichettaMetodo = QStringLiteral(" Calcolo parametrizzato, UNI/TS 11300-1 prospetto 5 (valutazione standard)");
        break;
    }
    return s;
}

StatoRendimentiZona StatoPannelliRendimentiZona(const DatiRendimentiZona &d)
{
    StatoRendimentiZona s{};
    s.distribuzioneRiga = StatoMetodoDistribuzione(false, d.metodoEtad, 0);
    if (!d.rsc) {
        s.potenzaTerminali = d.rfc;
        return s;  // the inner controls stand inside disabled panels
    }
    s.potenzaTerminali = s.emissione = s.regolazione = s.distribuzione = true;
    const int t = d.tipoEmissione;
    const bool manualeE = d.metodoEtae != 0;
    s.femb = Tra(t, {8, 9, 10, 11, 17, 18, 19, 20}) && !manualeE;
    s.trasmittanzeFemb = s.femb && d.femb;
    s.prospetto36 = Tra(t, {1, 2, 12, 13, 14}) && !manualeE;
    s.energiaEmissione = s.prospetto36 || manualeE;
    s.fattoreCorrettivo = Tra(t, {4, 5, 6, 11});
    s.ausiliariSempre = manualeE;
    s.captionEtae = manualeE ? QStringLiteral(" Manuale ") : QStringLiteral(" Calcolato ");
    s.etae = d.metodoEtae > 0;
    s.altezzaTerminale = !manualeE;
    s.captionEtar = d.metodoEtar != 0 ? QStringLiteral(" Manuale ") : QStringLiteral(" Calcolato ");
    s.etar = d.metodoEtar > 0;
    s.sistemaRegolazione = d.metodoEtar == 0;
    return s;
}

StatoRaffrescamento StatoPannelliRaffrescamento(const DatiRaffrescamento &d)
{
    const bool locale = d.tipoGenerazione == 3 && d.zonaConRfc && d.servita;
    const bool centrale = d.tipoGenerazione == 2;
    const auto gruppo = [&d](bool attivo, bool acqua) {
        StatoGruppoRaffrescamento g{};
        g.gruppo = attivo;
        g.distribuzioneAcqua = attivo && acqua;
        g.accumulatore = attivo && d.tipoQldw > 1;
        g.datiAccumulo = g.accumulatore && d.accumulatore;
        g.combustibile = attivo && d.vettore == 2;
        return g;
    };
    StatoRaffrescamento s{};
    s.centrale = gruppo(centrale, !d.appendiceA);
    s.locale = gruppo(locale, true);
    s.zonaConRfc = d.servita;
    return s;
}

StatoDistribuzioneAria StatoPannelloDistribuzioneAria(const DatiDistribuzioneAria &d)
{
    StatoDistribuzioneAria s{};
    if (d.presente)
        s.etichettaMetodo = d.metodo == 1 ? QStringLiteral(" UNI/TS 11300-2 Appendice A.4.2 (metodo analitico)")
                                          : QStringLiteral(" UNI/TS 11300-2 Appendice A.4.3 (metodo semplificato)");
    s.metodo = s.sceltaUta = d.presente;
    s.datiUta = s.batterie = d.presente && d.uta;
    s.datiRipresa = s.batterie && d.ripresa;
    s.datiRecupero = s.batterie && d.recupero;
    s.datiMandata = s.batterie && d.mandata;
    return s;
}

StatoTrasporto StatoPannelliTrasporto(const DatiTrasporto &d)
{
    StatoTrasporto s{};
    s.pannelli = d.presenti;
    if (!d.presenti)
        return s;
    if (d.tipo == QLatin1String("1") || d.tipo == QLatin1String("3")) {
        s.manovraCollettiva = d.numero > 1;
        s.argano = d.tipologia == QLatin1String("1");
        s.spegnimentoIlluminazione = d.illuminazione == QLatin1String("4") || d.illuminazione == QLatin1String("5");
    } else if (d.tipo == QLatin1String("2")) {
        s.spegnimentoIlluminazione = d.illuminazione == QLatin1String("3") || d.illuminazione == QLatin1String("4");
    } else if (d.tipo == QLatin1String("5")) {
        s.etichettaLunghezza = d.tipologia == QLatin1String("1") ? QStringLiteral(" Dislivello:") : QStringLiteral(" Lunghezza:");
        s.funzionamentoInclinazione = d.tipologia == QLatin1String("1");
    }
    return s;
}

QString TestoDistribuzioneAppendiceA() { return QStringLiteral(" UNI/TS 11300-2 Appendice A (valutazione di progetto)"); }

QString TestoDistribuzioneProspetti21() { return QStringLiteral(" UNI/TS 11300-2 Prospetti 21 (valutazione standard)"); }
