#pragma once
// The format versions of the national certificate XML file and what differs between them.
// One set of builders writes every version: where a builder's output depends on the
// version it reads a row of this profile, never a copy of itself (see FORMATI.md).

#include <QString>

#include <limits>

enum class FormatoXML {
    v3,    // 3.00: every region but Liguria and Piemonte, and the Emilia-Romagna calculation data
    v4,    // 4.00: Liguria's writer for a building outside Liguria
    v4RL,  // 4-RL.00: Liguria's writer for a building in Liguria
    v5,    // 5.00: Piemonte
};

// The keyword list of the generator fuels: that of formats 3 and 4 (codes "0" to "9") or
// that of format 5 (codes "1" to "15").
enum class ListaCombustibili { Formato4, Formato5 };

// The record of a transport plant: none (format 3 has no transport plants), that of format 4
// (motor power, trips in every region, no height) or that of format 5.
enum class RecordTrasporto { Nessuno, Formato4, Formato5 };

// A text length that cuts nothing.
inline constexpr int TestoIntero = std::numeric_limits<int>::max();

struct FormatProfile {
    FormatoXML formato;
    QString nome;  // "3.00", "4.00", "4-RL.00", "5.00"

    // consumoAnnuo: decimals, and 2 whatever the format when the region argument is PIEMONTE.
    int decimaliConsumoAnnuo;
    bool consumoAnnuoDueDecimaliPiemonte;
    // descrizioneFonteEnergetica: the description cut to this many characters.
    int lunghezzaDescrizioneFonte;
    // consumoAnnuoUM "0" for the unit written exactly "Nm³"; without it (the schemas that no longer
    // take Nm³) a quantity in Nm³ is written in Sm³, code "4".
    bool codiceNormalMetroCubo;

    // Outside UMBRIA gas oil gives carrier "14" and other oils "15" (instead of "4"); an
    // empty list still gets "13".
    bool vettoriOlioDistinti;

    // Plant-type codes 26 to 30 (lifts, escalators, moving walkways).
    bool codiciTrasporto;
    // Plant-type codes 32 and 33 (gas water heaters) and 36 (electric water heater).
    bool codiciScaldacqua;

    // combustibile of a generator.
    ListaCombustibili listaCombustibili;
    // Emitter and regulation codes of the Emilia-Romagna registry for a project whose region
    // is exactly "EMILIA ROMAGNA", in that registry's file (ScritturaXML::fileEmiliaRomagna);
    // without it, and in every national file, the national codes.
    bool colonnaEmiliaRomagna;

    // vettoriEnergeticiUtilizzati: one `vettore` per carrier, or only the first.
    bool tuttiIVettoriImpianto;
    // codiceCatastoRegionaleImpiantiTermici: the code cut to this many characters, and the
    // text written for an empty code without the empty-cadastre flag.
    int lunghezzaCatastoImpianto;
    QString catastoImpiantoVuoto;
    // tipoInterventoRaccomandato: the measure text cut to this many characters.
    int lunghezzaInterventoRaccomandato;

    // Size of the resized building photo: rounded to the nearest pixel, halves to even, or
    // truncated.
    bool fotoArrotondaAlPari;

    // info/versione of the certificate body outside VENETO and UMBRIA.
    QString versioneAttestato;
    // datiAttestato/codiceISTATRegione for every region ("00" outside UMBRIA), or for UMBRIA only.
    bool codiceISTATRegioneSempre;
    // codiceIdentificativo cut to this many characters.
    int lunghezzaCodiceIdentificativo;
    // The free texts of the certificate body (address, floor, interior, notes, certifier,
    // municipality, province, region) cut to this many characters.
    int lunghezzaTestiAttestato;
    // datiExtra: `EPglnrenRifStandard`, `tipologiaEdilizia` and `tipologiaCostruttiva` for every
    // region; without it `epglnrRif`, and UMBRIA's names and kinds for UMBRIA only.
    bool datiExtraRiferimentoStandard;

    // The calculation data.
    // info/versione and info/dataVersione of datiCalcolo.
    QString versioneDatiCalcolo, dataVersioneDatiCalcolo;
    // tipologiaVentilazione of the building: the ventilation from the air-conditioning plant
    // (TIPOVENTILAZIONE "4") gives 2; without it 0.
    bool ventilazioneImpiantoFabbricato;
    // A heating plant that is only the placeholder of a missing one (or a simulated hot-water
    // boiler) says so (`impiantoSimulato`) and leaves out generation, distribution and
    // auxiliaries; without it the plant is written as any other.
    bool impiantoSimulato;
    // tipologiaIntervento of DATI TIPOINTERVENTO: "16" to "18" give "5" and any other text "6";
    // without it any text but "11" to "15" gives "5".
    bool tipologiaInterventoEstesa;
    // datiGenerali of datiCalcolo opens with `tipologiaEdilizia` and `tipologiaCostruttiva`.
    bool tipologieDatiCalcolo;
    // Irradiazioni/Sud for every region; without it only in the Emilia-Romagna registry's file.
    bool irradiazioneSudSempre;
    // A site without a cooling season (no month of it) writes the null period "00 00" – "00 00",
    // which the 2.0.0 schema requires; without it the period is left out, as the 5.0.0 schema asks
    // ("da non inserire se il periodo è nullo").
    bool periodoRaffrescamentoNullo;
    // A project without spaces of one kind next to the heated volume writes one placeholder
    // `ambiente` of that kind; without it the container is left out.
    bool ambientiFittizi;
    // ETAr, ETAd and ETAg of the heating balance: their decimals.
    int decimaliRendimentiRiscaldamento;
    // Qintegrazione of hot water from its integration rows; without it 0.
    bool integrazioneACS;

    // The envelope components.
    // conduttivitaTermica of a layer: its decimals (a structure without layers keeps 3).
    int decimaliConduttivitaStrato;
    // trasmittanzaDistanziatore only for a spacer transmittance above 0; without it "0.01" for
    // 0 and any other value as it stands.
    bool distanziatoreSoloPositivo;
    // The two increase percentages of a layer in the Emilia-Romagna registry's file.
    bool maggiorazioniEmiliaRomagna;
    // schermatureMobili of a window as twelve `valore`; without it one value.
    bool schermatureMobiliMensili;
    // schermatureMobili only for a window facing the outside (the 5.00 schema has none for a
    // window towards an unheated space); without it for every window.
    bool schermatureMobiliSoloEsterne;

    // The generators and the service zones.
    // rendimentoTermicoNominale of the placeholder of a missing heating plant: its decimals.
    int decimaliRendimentoImpiantoAssente;
    // temperaturePozzo and temperatureSorgente of a heat pump as twelve monthly `valore` (its
    // monthly fields, or 55 and 20 for the method 2); without it one `temperature` per
    // distinct temperature of its performance table (one 55 and one 20 for the method 2).
    bool temperaturePompaMensili;
    // eer of a chiller with 4 decimals; without it with the decimals EER1_RFC declares.
    bool eerQuattroDecimali;
    // zonaH without `emissione` and `regolazione` when the project has the placeholder of a
    // missing heating plant; without it they are always written.
    bool descrittoriZonaSenzaImpiantoAssente;
    // temperaturaImmissione of a ventilated zone as twelve `valore`; without it one value.
    bool temperaturaImmissioneMensile;
    // The container of the lighting zones: "zoneLithing" or "zoneLighting".
    QString nomeZoneIlluminazione;
    // The plant parts.
    // An air circuit must list its ducts (`listaCanali` with one `canale` at least): a plant
    // without supply or return ducts stops the export; without it the list is left out.
    bool canaliObbligatori;
    // A plant service's `distribuzione` holds one circuit at least: a cooling service without a
    // network of chilled water keeps its water circuit (twelve 0 water temperatures) when it has
    // no air circuit; without it such a service leaves its water circuit out, and `distribuzione`
    // too when no circuit is left ("NON valorizzare se ... espansione diretta").
    bool distribuzioneObbligatoria;
    // The photovoltaic balance in the order P, H, C, W, V, L with the transport's use T; without
    // it in the order L, W, C, P, H, V and no transport.
    bool fotovoltaicoConTrasporto;
    // The record of a transport plant.
    RecordTrasporto recordTrasporto;
};

const FormatProfile &ProfiloFormato(FormatoXML formato);
