#pragma once
// An unheated zone of the project as its editor handles it: the elements that bound it
// (ELEMENTINON_RISC rows of the zone) edited in the in-memory work table ALTRESTRUTTURE with
// the field set of this editor, their reading, the picker's lines and the user's bridges
// added to the list, the grid's editing rules, the shading factor of a row and the zone's
// heat exchange with the ground.

#include "archives/envelope/structures/risposta_strutture.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QString>
#include <QStringList>
#include <vector>

class Pratica;
struct TabelleAppendiceD;

std::vector<db::FieldDef> CampiAltreStruttureZona();
std::vector<db::IndexDef> IndiciAltreStruttureZona();  // primary, unique: ORDINE;IDUNICO

// The elements of zone `zona` (by ORDINE) appended to the work table, each with the short
// description of its item in the zone's own tables; the rows read.
int LeggiZonaNonRiscaldata(const db::DatabasePtr &progetto, qint64 zona, db::Table &altre);

// The picker's lines appended as new rows, each facing the outside at 20 °C: walls "Sud",
// tilt 90, absorption 0.3; floors kind "1", tilt 0, absorption 0.3; windows their sizes in m,
// "Sud", tilt 90, emissivity 0.837; bridges their length in m and the formula of their record
// in the shared archives (`archivio`, when given). A line whose transmittance after "%" is no
// number is skipped: its codes are returned for the message.
QStringList AggiungiSceltaZonaNonRiscaldata(db::Table &altre, const QList<RigaSceltaStrutture> &righe,
                                            const db::DatabasePtr &archivio);
inline const QString kTestoTrasmittanzeScartate =
    QStringLiteral("Trasmittanza non numerica: elementi non inseriti ");

// The user's bridges of the shared archives come in by AggiungiPontiPersonaliAltreStrutture
// (elemento_composto.h).

// The grid's editing rules. A bridge of number 100 to 199 takes its Ψ from its formula.
enum class ColonnaZona { U, Esterno, Divisorio, Temperatura };
bool PonteConFormulaZona(const QString &codice);
bool CellaZonaModificabile(ColonnaZona colonna, const QString &codice, bool esterno, bool divisorio);

// The shading factor of the current row into FATTOREOMBREGGIATURA, posted: 1 for a row that
// does not face the outside; otherwise for its orientation and the latitude, in January,
// Fob (D.1, obstruction) × Fov (D.2, overhang) × Ffin (D.3, side fin), as UNI/TS 11300-1 writes
// it. True when a table or a row of appendix D was missing (read as 1).
bool AggiornaFattoreOmbreggiaturaZona(db::Table &altre, TabelleAppendiceD &tabelle, int latitudineGradi,
                                      int latitudinePrimi);

// "Duplica struttura": a copy of the current row after the last one; false on an empty list.
bool DuplicaRigaZona(db::Table &altre);
// The next ORDINE: the last row's + 1, 1 on an empty list.
qint64 ProssimoOrdineZona(db::Table &altre);

// The zone's heat exchange with the ground (the current row of `zona`, an EDIFICIO cursor):
// the floor IDUNICOTERRENO names computed for the zone, DISPERSIONETERRENO = its U ×
// SUPERFICIEVERSOTERRENO, posted. A key that names no floor gives 0 and an error of the zone in
// the calculation error list. The value written.
double RicalcolaScambioTerrenoZona(Pratica &pratica, db::Table &zona);
