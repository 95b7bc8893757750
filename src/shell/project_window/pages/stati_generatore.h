#pragma once
// What the generator page shows, enables and captions, as plain functions of the current
// GENERATORE row: the page binds the answers to its controls, the tests check them as
// tables.

#include <QString>
#include <QStringList>

// The tabs of the generator page and the conversion factors of its general-data tab, by the
// kind (any case) and the services.
struct SchedeGeneratore {
    bool riscaldamento, acs, solareTermico, pompaDiCalore, fotovoltaico, cogeneratore, teleriscaldamento,
        caldaiaElettrica;
    bool fattoreNonRinnovabile, fattoreRinnovabile, percentualeRinnovabile, fattoreCO2;
    int altezzaDatiGenerali;  // pixels of the general-data panel
};
SchedeGeneratore MostraSchedeGeneratore(const QString &tipo, bool rsc, bool acs);

// Captions of the tabs that show, in the page's order: the general data first, the
// distribution tab when the generator has its own distribution circuit.
QStringList SchedeVisibiliGeneratore(const QString &tipo, bool rsc, bool acs, bool distribuzioneGeneratore);

struct DatiGeneratore {
    QString tipo;  // TIPOGENERATORE as stored
    bool rsc = false, acs = false, rfc = false;
    int metodoEtagn = 1, metodoBm = 1, metodoEtad = 1, metodoEtadw = 1;
    bool ricircolo = false, rendimentoProduttore = false;  // ACSCONRICIRCOLO, ACSETAGNPRODUTTORE
    QString tipoAccumulatore;                               // TIPOACCUMULATOREACS
    bool accumulatoreCalcolato = false;                     // ACCUMULATOREACSCALCOLATO
    bool rscPompa = false, acsPompa = false;                // SERVIZIO_RSC_POMPA, SERVIZIO_ACS_POMPA
    QString combustibile;
    QString pdcTipologia, pdcFonte;  // PDC_TIPOLOGIAPOMPA, PDC_FONTESORGFREDDA
    bool tempMensiliSorgente = false, tempMensiliPozzo = false;
    bool kssNoto = false, quoteFvAutomatiche = false, perditaGeleNota = false, distribuzioneGeneratore = false;
    int tipoValutazione = 0;  // DATI TIPOVALUTAZIONE
    QString tipoIntervento;   // DATI TIPOINTERVENTO
    bool acsLocale = false;   // some plant makes hot water locally in each zone
};

struct StatoGeneratore {
    // services, storage and hot water
    bool servizioRsc, servizioAcs, servizioRfc;
    bool temperaturaAccumulo, perditaCalcolata, datiAccumulo, kBoll;
    bool rendimentoProduttore, prospetto31, etagnAcs, ausiliariAcs;
    bool metodoDistribuzioneAcs, rendimentoDistribuzioneAcs, energiaPompeAcs, calcolaDistribuzioneAcs;
    QString etichettaDistribuzioneAcs;
    // space-heating distribution
    bool metodoDistribuzione, calcolaDistribuzione, rendimentoDistribuzione;
    QString etichettaDistribuzione, pulsanteDistribuzione;
    // heating generation
    QString etichettaMetodoGenerazione, schedaRiscaldamento, titoloGenerazione, titoloRendimento;
    QString etichettaCaricoIntermedio, pulsanteAusiliari;
    bool soloBiomassa;  // the always-on auxiliaries, the biomass panel, the minimum-power button
    bool metodoEtagnVisibile, metodoBmVisibile, metodoEtagnAbilitato;
    bool combustibileAbilitato, fluido, stadi, ubicazione, bruciatore, rendimentiUtili, ausiliari, etagn,
        calcolaGenerazione, pompaRiscaldamento, circuitoDistribuzione;
    bool schedaDistribuzione, distribuzioneRiscaldamento, distribuzioneAcs, serviziPompe;
    int paginaTipo;  // 1 for a heat pump (exact text), else 0
    // heat pump and other kinds
    bool datiPompa, metodoPdc, temperaturaBruciatore, temperaturaSorgente, sceltaTempMensiliSorgente,
        tempMensiliSorgente, tempMensiliPozzo, temperaturaPozzo, kss, quoteFv, perditaGele;
    bool azzeraTempMensiliSorgente;  // the mark must be cleared (source "2")
    bool pannelloFotovoltaico, superficieEdificioFv;
    int altezzaFotovoltaico;  // 149 or 127 for a photovoltaic generator, else 0
};
StatoGeneratore StatoPaginaGeneratore(const DatiGeneratore &d);

// Solar thermal page: method B (else A) and what it enables.
struct StatoSolareTermico {
    bool metodoB, etaLoop, ust, tubazioni, colonnaQpar, colonnaQbu;
};
StatoSolareTermico StatoPaginaSolareTermico(int metodoSolare, bool etaLoopCalcolato, int tipoSistema,
                                            int tipoCircolazione);

// Cogeneration page: method B (else A) and the page control's height.
struct StatoCogeneratore {
    bool metodoB;
    int altezza;
};
StatoCogeneratore StatoPaginaCogeneratore(int metodoCalcolo);

// Heat pumps of method B (hot water only) keep it; every other heat pump is of method A.
bool PompaDiCaloreMetodoB(int metodoPdc, bool rsc, bool rfc);
