#pragma once
// One month of the Glaser method (UNI EN ISO 13788) on an opaque structure: the month's
// conditions on the structure row, then the temperature and vapour-pressure profile through
// its layers and the condensate formed or evaporated at each interface of the layers.
// Every value goes through its field (temperatures 2 decimals, pressures whole Pa) and is
// read back, so the stored precision takes part in the method.

#include "archives/envelope/condensation/finestra_condensa.h"

#include "platform/db/table.h"

#include <QString>
#include <vector>

// "GLASER_TEMPEXT_" + the month's name for the outside temperature: the month code, or, with
// half months computed, "MM1"/"MM2" for the first and last month of the zone's season.
QString CampoTemperaturaEsternaGlaser(int mese, const QString &zonaClimatica, bool mezziMesi);

// Puts `edificio` (EDIFICIO, any order) on the zone of the element's room; false when the
// room or the zone is missing.
bool TrovaZonaElemento(db::Table &elemento, db::Table &edificio);

// The archive of a layer's code: "MAT." materials, "SOL." floor blocks, "MUR." masonry
// blocks; nullptr for any other code.
db::Table *ArchivioStrato(const QString &codice, const ArchiviStrati &archivi);

// The layer rows of a structure, interior side first (`superiore`: the table's last row is
// the interior one), as positions of the cursor `strati` (open on the layer table) and codes.
struct StratoStruttura {
    db::Bookmark segno;
    QString codice;
};
std::vector<StratoStruttura> StratiDallInterno(db::Table &strati, qint64 idStruttura, bool superiore);

// Writes GLASER_TI, UMIDITARELATIVAINT (from the zone of the element's room, kept when it
// is missing), GLASER_TE and UMIDITARELATIVAEXT (from DATI) of month 1..12 on the structure
// row and posts it.
void ImpostaCondizioniGlaserMese(int mese, db::Table &struttura, db::Table &dati, db::Table &elemento,
                                 FinestraCondensa *finestra);
// The same with EDIFICIO already open (the yearly check runs the month conditions some
// thirty times).
void ImpostaCondizioniGlaserMese(int mese, db::Table &struttura, db::Table &dati, db::Table &elemento,
                                 db::Table &edificio, FinestraCondensa *finestra);

// The month's profile on the structure row and its layers (the detail of `strati` on the
// structure; interior side first, or last with `superiore` for a floor above the zone).
// With `condense` (CONDENSEANNUALI standing on the month's total row) the interface rows of
// the month are written, and with `accumula` the condensate left at the end of the previous
// month is carried on (an interface holding some is computed even without condensation).
// False when the interior surface is below the dew point of the interior air (saturation
// pressure below the partial pressure); the profile is written all the same.
bool CalcolaGlaserMese(db::Table &struttura, db::Table &strati, db::Table *condense, const ArchiviStrati &archivi,
                       bool accumula, bool superiore);
