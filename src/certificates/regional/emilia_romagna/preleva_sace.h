#pragma once
// The fetch of the Emilia-Romagna (SACE) record: fills QUADROSACE from the project's general
// data, zones, plants and generators, the legal checks and monthly results of its last
// calculation and the energy balance; loads the three grids from the record and rebuilds the
// improvement measures from the project's recommendations; posts the record.

#include <QString>
#include <QStringList>

class ContestoSACE;
namespace db {
class Table;
}

// The context's record and result tables are open (ContestoRegionale::ApriRecord,
// ContestoSACE::ApriTabelleRisultati). The calculated values (the building, its indices, the
// plant powers and efficiencies, the services present) are computed again at every run; the
// fields the certifier chooses (the reason, the method, the plant subsystems, the building type)
// keep a value that is not empty unless `sovrascrivi`. The measures are rebuilt with
// `sovrascrivi`, or when the grid, the reachable index or its class is empty.
// The result lists a warning for every grid memo that could not be read (its grid is empty).
QStringList PrelevaDatiSACE(ContestoSACE &contesto, bool sovrascrivi);

// What the window does when it opens, without the window: the record opened (appended when the
// project has none), the result tables opened, the project's energy summary refreshed (when the
// project has been calculated), the fetch run without overwriting, and every list field whose
// text is not in its list cleared. The warnings of the fetch are returned.
QStringList PreparaQuadroSACE(ContestoSACE &contesto);

// Loads the grid of the memo field (DATICATASTALI, PROPRIETA, RACCOMANDAZIONI) into its rows of
// the context; an empty memo leaves the rows as they are. False, with no rows, when the memo
// cannot be read; the field is then marked in griglieIllegibili.
bool CaricaGrigliaSACE(ContestoSACE &contesto, const QString &campoMemo);
// Writes the rows of the grid into its memo field and posts the record. A grid whose memo was
// unreadable and that is still empty leaves the memo untouched.
void SalvaGrigliaSACE(ContestoSACE &contesto, const QString &campoMemo);
// The warning for a memo that cannot be read.
QString AvvisoGrigliaIllegibileSACE(const QString &campoMemo);

// TOTALE + suffix of the heating row 70 of the whole building, per unit of the area when it is
// above 0 (the total itself otherwise); 0 when the row is missing.
double TotaleVerificaPerSuperficieSACE(ContestoSACE &contesto, const QString &suffisso, double superficie);

// The registry's generation text of the current GENERATORE row.
QString TipoGeneratoreSACE(db::Table &generatore);
// The control text of a zone plant's SISTEMAREGOLAZIONE; "Altro" for any other.
QString TipoRegolazioneSACE(const QString &sistemaRegolazione);
// The emitter text of a zone plant's TIPOEMISSIONE; "Altro" for any other.
QString TipoEmissioneSACE(int tipoEmissione);
// The cooling emitter and control texts of the plant row; with cooling generators per zone,
// "Ventilconvettori" and "Solo di zona".
QString TipoEmissioneRaffrescamentoSACE(bool raffrescamentoPerZona, int tipoEmissioneRfc);
QString TipoRegolazioneRaffrescamentoSACE(bool raffrescamentoPerZona, int sistemaRegolazioneRfc, int tipoRegolazioneRfc);
// The measure category of a recommendation's TIPOINTERVENTO ("1" .. "15"); empty for any other
// code, which the grid shows as an empty cell.
QString CategoriaRaccomandazioneSACE(const QString &tipoIntervento);
// Rebuilds the measures grid from the project's recommendations (RACCOMANDAZIONI, PADRE > 0)
// whose payback time is above 0; without any recommendation the grid stays as it is.
void CaricaRaccomandazioniSACE(ContestoSACE &contesto);
