#pragma once
// The code lists of the calculation data: each turns one project value (a pick-list text, a
// picker's item number, an angle) into the code of the national format. Texts are compared
// exactly, letter case included, unless a routine says it upper-cases them first; the first
// keyword found decides, in the order of the list.
//
// Emitters and regulation have a second column, the codes of the Emilia-Romagna registry,
// taken when the profile has it and the region text is exactly "EMILIA ROMAGNA" (the
// project's DATI REGIONE, which the builders pass only for that registry's own file);
// "Emilia Romagna" takes the national codes.

#include "certificates/xml/writing/profilo_formato.h"

#include <QString>

// combustibile of a generator, from the upper-cased fuel name; the list is the profile's.
// Format 5 has no keyword for electricity: "ENERGIA ELETTRICA" gives "13" (other).
QString CodiceCombustibile(const FormatProfile &profilo, const QString &nome);

// ubicazione of a generator: the substation place (TR_UBICAZIONE_SS) of district heating
// (TIPOGENERATORE exactly "TELERISCALDAMENTO"), otherwise the generator's place (B2_UBICAZIONE).
QString CodiceUbicazioneGeneratore(const QString &tipoGeneratore, qint64 ubicazione, qint64 ubicazioneSottostazione);

// fluidoTermovettore: "1" when the upper-cased text holds "ARIA", otherwise "0".
QString CodiceFluidoTermovettore(const QString &fluido);

// tipoSoggettoCertificatore of the certifier kind stored on the certificate (TIPOTECNICO:
// 1 public body, 2 qualified technician, 3 energy manager, 4 company): "0", "1", "1", "2";
// no kind (0 or any other value) gives "1".
QString CodiceTipoSoggettoCertificatore(int tipoTecnico);

// classificazioneDPR412 of a use category ("E1 (1)" to "E8"); any other text gives "".
QString CodiceClassificazioneDPR412(const QString &categoria);

// regolazione/caratteristiche of heating, from the regulator text (TIPOPRODOTTO); default "2".
QString CodiceCaratteristicheRegolazione(const QString &prodotto);
// The same for cooling, from the regulator kind (TIPOREGOLAZIONERFC): 1 "0", 2 "2", else "1".
QString CodiceCaratteristicheRegolazioneRaffrescamento(int tipo);

// emissione/tipoEmettitore of heating, from the emitter kind (TIPOEMISSIONE 1 to 20); no kind
// gives "" (the Emilia-Romagna column "1").
QString CodiceTipoEmettitore(const FormatProfile &profilo, const QString &regione, int tipo);
// The same for cooling (TIPOEMISSIONERFC 1 to 6).
QString CodiceTipoEmettitoreRaffrescamento(const FormatProfile &profilo, const QString &regione, int tipo);

// regolazione/tipoRegolazione of heating, from the regulation text (SISTEMAREGOLAZIONE);
// default "2" (the Emilia-Romagna column "1").
QString CodiceTipoRegolazione(const FormatProfile &profilo, const QString &regione, const QString &sistema);
// The same for cooling, from SISTEMAREGOLAZIONERFC as decimal text: the national code is the
// text itself.
QString CodiceTipoRegolazioneRaffrescamento(const FormatProfile &profilo, const QString &regione,
                                            const QString &sistema);

// esposizione of an element: its orientation text ("Nord", "Sud Est"...) as an azimuth from
// south, clockwise ("180", "315"...); "Sud" and any other text give "0".
QString CodiceEsposizione(const QString &orientamento);

// orientamentoCollettori and orientamentoPannelli: the octant of an azimuth in degrees from
// south (east negative), "0" north to "7" north-west; outside -180 to 180 "3".
QString CodiceOrientamento(double azimut);

// tipologia of a photovoltaic field, from the module's peak-power factor as stored (4
// decimals): 0.15 "0", 0.13 "1", 0.06 "2", 0.035 "3", 0.105 "4", 0.095 "5", else "6".
QString CodiceTipologiaFotovoltaico(double fattore);
