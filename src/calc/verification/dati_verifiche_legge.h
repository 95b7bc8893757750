#pragma once
// What the checks of the regimes before 2015 (192/2005, 311/2006, 59/2009) share: the
// building's areas, zones and category, the regional variant, the summer irradiance of the
// province, the building rows of the results and the boiler efficiency limits.

#include "calc/verification/massa_strutture_legge.h"

#include <QString>
#include <QStringList>

#include <functional>

class Pratica;
namespace db { class Table; }

struct EdificioVerificheLegge {
    double superficieNetta = 0;      // A, the building's useful floor area
    double volume = 0;               // V, gross heated volume
    double superficieInvolucro = 0;  // S
    bool zonaE8 = false;
    bool zonaE5E6E8 = false;         // a zone of category E5, E6 or E8
    bool zonaE6E8 = false;           // a zone of category E6 or E8
    QString categoria = QStringLiteral("E1");  // "TUTTI" with any zone not residential

    bool PerVolume() const { return categoria == QLatin1String("TUTTI"); }
    // The value over A ("E1") or V ("TUTTI"); 0 when that is 0.
    double PerCategoria(double valore) const;
    QString UnitaCategoria() const;  // "kWh/m²" or "kWh/m³"
};

// Reads A ("Specificare le superfici utili ..." when 0), walks the zones (TIPO 1) calling
// `perZona` with each one's IDUNICO and DESCRIZIONEBREVE, then reads V and S of DATI. A V of 0 is
// told by SegnalaVolumeLordoMancante for a regime whose checks list the calculation errors
// (`elencoErrori`), else as a line of the missing data.
EdificioVerificheLegge LeggiEdificioVerificheLegge(Pratica &pratica, QStringList &datiMancanti,
                                                   const std::function<void(qint64, const QString &)> &perZona = {},
                                                   bool elencoErrori = false);

// The gross volume that the checks divide by is missing: an entry of the calculation error list
// (code 13, missing data), so that the check table shows it with its code and what to do, and its
// link opens the page it names.
inline constexpr char kVolumeLordoMancante[] = "Specificare il volume lordo dell'edificio (pagina \"Parametri e opzioni\")";
void SegnalaVolumeLordoMancante(Pratica &pratica);

// "Piemonte" or "Emilia Romagna" when DATI LEGGIREGIONALI is set and REGIONE is one of them,
// else empty.
QString VarianteRegionaleLegge(db::Table &dati);

// The higher of the province's mean daily horizontal irradiation of July and August (MJ/m²);
// -1 when the province is not in the archive.
double IrradiamentoEstivoProvincia(const QString &siglaProvincia);

// Piemonte's least surface mass of walls: 230 kg/m² on sunny sites (12.53 MJ/m² or more),
// 170 elsewhere, 0 (no limit) for a province not found.
double LimiteMassaPiemonte(double irradiamentoEstivo);

// Whether the summer mass check of 311/2006 and 59/2009 applies: never with an E6 or E8 zone,
// always in Piemonte (regole.piemonte), elsewhere on sites of 25.06 MJ/m² or more. Sets
// Piemonte's least mass in `regole`.
bool MassaEstivaRichiestaLegge(db::Table &dati, bool zonaE6E8, RegoleMassaStrutture &regole);

// Filters the heating results to the building rows (left on after the pass) and holds their
// controls, which the closing of the pass gives back.
void FiltraRigheEdificio(db::Table &risultati);

// TOTALE of the building row (IDUNICOEDIFICIO -1) of that ORDINE; 0 when missing.
double TotaleEdificio(db::Table &risultati, int ordine, bool *trovata = nullptr);
// MESE1 of that building row; 0 when missing.
double PrimoMeseEdificio(db::Table &risultati, int ordine);

// n / d, 0 when d is 0.
double RapportoLegge(double n, double d);

bool PompaDiCalore(const QString &tipoGeneratore);

// Least efficiency (%) of a boiler at its nominal output or, with `caricoParziale`, at 30 %
// load, by boiler type: condensing, low temperature and the rest (the standard boiler). With
// `soloCaldaie` a type that is none of the three boilers has no limit. 0 for a power not above 0.
double LimiteRendimentoCaldaia(const QString &tipoGeneratore, double potenza, bool caricoParziale, bool soloCaldaie);

// a + b·log10(P); 0 for a power not above 0.
double LimiteLogaritmico(double a, double b, double potenza);

// "NON Verificato" when a value was given and is below the limit.
QString EsitoRendimento(double valore, double limite);

// Stores the useful output of the current generator of the project into POTENZANOMINALEUTILE
// and returns it; 0 without a generator.
double AggiornaPotenzaUtileGeneratore(Pratica &pratica);

// The caption numbers: thousands separators, two decimals.
QString NumeroTitolo(double valore);

// Row 7 of the element transmittances: the plain limits (mode 1, described by
// `descrizioneLimitiPieni`) or, without `limitiPieni`, the limits raised by 30 % (mode 2).
void RigaTrasmittanzeInvolucro(Pratica &pratica, db::Table &verifiche, bool limitiPieni, bool regionale,
                               const QString &descrizioneLimitiPieni);
// Row 10 of the partitions towards other units and unheated spaces (mode 3).
void RigaTrasmittanzeDivisori(Pratica &pratica, db::Table &verifiche, bool regionale);
// The condensation row at that position. A check omitted for speed (the project's option for the
// checks on screen) keeps its row, which says that "Calcola" runs it: the page never drops a check
// that the full calculation shows.
void RigaCondensa(Pratica &pratica, db::Table &verifiche, int ordine, bool mantieniProgress, bool omessa);
inline constexpr char kEsitoCondensaOmessa[] = "omessa a video: premere \"Calcola\"";
