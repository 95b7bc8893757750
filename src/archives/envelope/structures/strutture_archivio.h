#pragma once
// The structures archive: walls (STRUTTUREV, codes "STR.") and floors and roofs (STRUTTUREH,
// codes "SOL."), each a tree of the archive editors whose items carry their layers
// (STRATISTRUTTUREV, STRATISTRUTTUREH: a material, a floor block or a masonry block of the
// materials archive each, with its thickness). Here: what the two kinds differ in, the
// defaults of a new structure, its layers deleted, copied and edited, and the structure
// computed again from them.

#include "archives/envelope/common/albero_archivio.h"
#include "archives/envelope/condensation/finestra_condensa.h"

#include <QList>
#include <QVariant>
#include <QString>
#include <optional>

inline constexpr int kStruttureVerticali = 1;
inline constexpr int kStruttureOrizzontali = 2;

QString NomeTabellaStrutture(int tipo);  // "STRUTTUREV", "STRUTTUREH"
QString NomeTabellaStrati(int tipo);     // "STRATISTRUTTUREV", "STRATISTRUTTUREH"
QString PrefissoStrutture(int tipo);     // "STR.", "SOL."

// The rules of the tree verbs: new items "Nuova Struttura", categories and sub-categories, a
// category deleted with its whole subtree, items duplicated with their layers.
RegoleAlberoArchivio RegoleStrutture(int tipo);
// The defaults of a new structure, written before its first post.
void ValoriNuovaStruttura(db::Table &struttura);

// The layers of structure `struttura` of the table `strutture` (any cursor on it) deleted,
// or copied to the structure `copia` in their order (each with its own key as ORDINE).
void EliminaStratiStruttura(db::Table &strutture, qint64 struttura);
void CopiaStratiStruttura(db::Table &strutture, qint64 origine, qint64 copia);

// Only the thickness of a material is typed: blocks are as thick as they are made.
bool StratoModificabile(const QString &codice);

// The item of a layer's code in its archive: its DESCRIZIONEESTESA and its PERMEABILITA1;
// nothing when the code names no item.
QString DescrizioneStrato(const QString &codice, const ArchiviStrati &archivi);
std::optional<QVariant> PermeabilitaStrato(const QString &codice, const ArchiviStrati &archivi);

// The current layer (in edit) read again from its item: resistance, conductance, masses.
void AggiornaStratoDaArchivio(db::Table &strato, const ArchiviStrati &archivi);

// The current structure computed again from its layers as the archive holds it: with its
// own surface conductances, no element, latitude 45°. Posts pending edits first.
void RicalcolaStrutturaArchivio(db::Table &struttura);

// A structure entered by hand: RESISTENZA := 1 / TRASMITTANZA when U is above 0 (the row in
// edit; the caller posts). False, changing nothing, for U of 0 or less.
bool ResistenzaDaTrasmittanza(db::Table &struttura);

// After "Eliminare lo strato selezionato?" or, for more than one, "Eliminare gli strati
// selezionati?" (Cancel the default) the layers of those keys are deleted. False when nothing
// was deleted (no keys, or cancelled).
bool EliminaStrati(db::Table &strati, const QList<qint64> &chiavi);
// A copy of the current layer (every field), last of its structure. Its key, 0 for none.
qint64 DuplicaStrato(db::Table &strati);
