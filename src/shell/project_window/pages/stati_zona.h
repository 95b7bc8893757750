#pragma once
// What the zone and plant pages enable, show and caption, as plain functions of the data of
// the current tree row (and of its plant-per-zone row): the pages bind the answers to their
// controls, the tests check them as tables.

#include <QString>

// The captions of the two ways of the distribution losses (UNI/TS 11300-2): calculated by
// Appendix A for a design rating, from the tables of Prospetti 21 for a standard rating.
QString TestoDistribuzioneAppendiceA();
QString TestoDistribuzioneProspetti21();

// Ventilation block of the zone page.
struct DatiVentilazione {
    QString tipoVentilazione;  // TIPOVENTILAZIONE: "1" natural, "2" mechanical, "3" hybrid, "4" from the air plant
    QString tipoFlusso;        // VENT_TIPOFLUSSO: "1" extract, "2" supply, "3" both
    bool preriscaldamento = false;  // VENT_MEC_PRERISCALDAMENTO
    bool recuperatore = false;      // VENTILAZIONE_RECUPERATORE
    bool perVano = false;           // VENTILAZIONEPERVANO
    bool freeCooling = false;       // USA_FREECOOLING
};
struct StatoVentilazione {
    bool tipoFlusso, portate, fcve, preriscaldamentoRecuperatore, thetaSup, appendiceF, ventilazioneNaturale,
        freeCooling, escursioneFreeCooling, perVano;
    QString unitaDispersione, testoDispersione;
};
StatoVentilazione StatoPannelloVentilazione(const DatiVentilazione &d);

// Hot water, distribution and storage of the zone page (and the fields of the same names on
// a plant row).
struct DatiAcsZona {
    bool zonaConAcs = false;  // ZONACONACS
    bool acsLocale = false;   // local hot water: the plant's own mark, or some plant's for other rows
    QString destinazione;     // DESTINAZIONEZONA
    bool accumulatore = false, accumulatoreInterno = false, accumulatoreCalcolato = false;  // ACCUMULATOREACS...
    bool rendimentoProduttore = false;  // ACSETAGNPRODUTTORE
    bool ricircolo = false;             // ACSCONRICIRCOLO
    int metodoEtadw = 0;                // METODO_ETADW
};
struct StatoAcsZona {
    bool datiZona;        // destination, surface, hot-water temperature, ETAWER and its button
    bool numeroBagni;     // the spin edit and its label
    bool panelliLocali;   // the storage, generation and distribution panels of the zone
    bool generazione;     // fuel, storage check, producer data, auxiliaries, recirculation, pump energy
    bool accumulatoreTipo, zonaAccumulatore, accumulatoreDati, accumulatoreKBoll;
    bool prospetto31, etagn;
    bool rendimentoDistribuzione, metodoDistribuzione, calcolaDistribuzione, precedente76, pompaSempreAccesa;
    QString etichettaQuantita, etichettaDistribuzione;
    bool metodoEtadwA1;  // METODO_ETADW must become 1 (and be posted)
};
StatoAcsZona StatoPannelloAcsZona(const DatiAcsZona &d);

// Quantity that sizes the hot-water need, by DESTINAZIONEZONA.
QString EtichettaQuantitaAcs(const QString &destinazione);

// Heating distribution method of a row (METODO_ETAD 1 design, otherwise asset).
struct StatoDistribuzione {
    QString pulsante, etichetta;
    bool rendimento;          // RENDIMENTODISTRIB
    bool regolazioneAppendiceA, velocitaPompa, energiaPompe;  // plant row only
};
StatoDistribuzione StatoMetodoDistribuzione(bool rigaImpianto, int metodoEtad, int etadTipoImpianto);

// Hot water and storage of the plant page.
struct DatiAcsImpianto {
    bool acsLocale = false;  // ACS_LOCALEPERZONA of the plant
    bool ricircolo = false;
    int metodoEtadw = 0;
    bool accumulatoreRsc = false, accumulatoreRscInterno = false, accumulatoreRscCalcolato = false;
    bool combinato = false;  // ACCUMULATORECOMBINATO
    bool accumulatoreAcs = false, accumulatoreAcsInterno = false, accumulatoreAcsCalcolato = false;
};
struct StatoAcsImpianto {
    bool ricircolo, energiaPompe, rendimentoDistribuzione, metodoDistribuzione, precedente76, calcolaDistribuzione,
        pompaSempreAccesa, ambienteClima;
    QString etichettaDistribuzione;
    bool rscZonaCalcolato, rscTemperaturaVolume, rscDati, rscKBoll, combinato;
    bool acsCheck, acsZonaCalcolato, acsTemperaturaVolume, acsDati, acsKBoll, scambiatore;
};
StatoAcsImpianto StatoPannelloAcsImpianto(const DatiAcsImpianto &d);

// Unheated-zone block of the zone page.
struct StatoZonaNonRiscaldata {
    bool fattoreBtrx, fattoreBtrxDesign, temperaturaFissa, metodo, serraIlluminazione, categoriaIlluminazione;
    QString titoloBtrx, etichettaMetodo;
};
StatoZonaNonRiscaldata StatoPannelloZonaNonRiscaldata(bool nonRiscaldata, int tipoValutazione,
                                                      bool illuminazioneZoneNonRiscaldate);

// Heating tab of the zone, from the current plant-per-zone row.
struct DatiRendimentiZona {
    bool rsc = false, rfc = false;
    int tipoEmissione = 0;
    bool femb = false;  // ETAE_CONSIDERA_FEMB
    int metodoEtae = 0, metodoEtar = 0, metodoEtad = 0;
};
struct StatoRendimentiZona {
    bool potenzaTerminali, emissione, regolazione, distribuzione;  // the four panels
    bool femb, trasmittanzeFemb, prospetto36, energiaEmissione, fattoreCorrettivo, ausiliariSempre, etae,
        altezzaTerminale, etar, sistemaRegolazione;
    QString captionEtae, captionEtar;
    StatoDistribuzione distribuzioneRiga;  // captions and RENDIMENTODISTRIB
};
StatoRendimentiZona StatoPannelliRendimentiZona(const DatiRendimentiZona &d);

// Cooling tabs of the plant (central) and of the zone (local).
struct DatiRaffrescamento {
    int tipoGenerazione = 1;  // 1 none, 2 central, 3 local in each zone
    bool zonaConRfc = false, servita = false;
    bool appendiceA = false;  // RFC_QLD_APPENDICEA
    int tipoQldw = 1;         // TIPOQLDWRFC
    bool accumulatore = false;
    int vettore = 0;  // VETTOREENERGETICO_RFC
};
struct StatoGruppoRaffrescamento {
    bool gruppo, distribuzioneAcqua, accumulatore, datiAccumulo, combustibile;
};
struct StatoRaffrescamento {
    StatoGruppoRaffrescamento centrale, locale;
    bool zonaConRfc;
};
StatoRaffrescamento StatoPannelliRaffrescamento(const DatiRaffrescamento &d);

// Air distribution tab of the plant.
struct DatiDistribuzioneAria {
    bool presente = false;
    int metodo = 0;
    bool uta = false, ripresa = false, recupero = false, mandata = false;
};
struct StatoDistribuzioneAria {
    QString etichettaMetodo;  // empty when there is no air distribution (left as it was)
    bool metodo, sceltaUta, datiUta, batterie, datiRipresa, datiRecupero, datiMandata;
};
StatoDistribuzioneAria StatoPannelloDistribuzioneAria(const DatiDistribuzioneAria &d);

// Transport tab of the plant, from the current TRASPORTO row.
struct DatiTrasporto {
    bool presenti = false;  // IMPIANTITRASPORTO
    QString tipo, tipologia, illuminazione;
    int numero = 0;
};
struct StatoTrasporto {
    bool pannelli, manovraCollettiva, argano, spegnimentoIlluminazione, funzionamentoInclinazione;
    QString etichettaLunghezza;  // moving walkways only
};
StatoTrasporto StatoPannelliTrasporto(const DatiTrasporto &d);
