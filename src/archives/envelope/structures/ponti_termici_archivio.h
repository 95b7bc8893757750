#pragma once
// The thermal-bridge archive (PONTITERMICI): the abacus of system bridges (numbers 1 to 99
// with the abacus legend, 100 to 199 with a formula in up to three variables), the user's
// personal bridges (from 300, a fixed linear transmittance) and a project's custom bridges
// (the lowest free number outside 100 to 199). Here: the numbering, the rules of the tree
// verbs, and the writes of bridges into a project or into the editor that asked for them.

#include "archives/envelope/common/albero_archivio.h"

#include <QList>
#include <QString>
#include <QStringList>

class Pratica;

// The number a bridge code carries from its fifth character on, -1 when it carries none.
int NumeroCodicePonte(const QString &codice);
// "PTR." and the number, padded to three digits.
QString CodicePonte(int numero);

// The code of a new personal bridge: one above the highest number among the table's
// non-system bridges, at least 300 ("PTR.300" in an empty personal archive).
QString CodicePontePersonale(const db::Table &ponti);
// The code of a new custom bridge of a project: the lowest number no code of the table
// (the project's bridges, or the unheated-zone editor's rows) carries, never 100 to 199.
QString CodicePonteProgetto(const db::Table &codici);

// The tree verbs of the personal archive: new items "Nuovo ponte termico" with the personal
// numbering, categories at the root, the deletion texts; both kinds not system bridges.
RegoleAlberoArchivio RegolePontiTermici();
AgganciAlberoArchivio AgganciPontiTermici(const db::Table &ponti);

// The editor (composite wall and floor, or unheated zone) that opened the archive or the
// wizard: its list of other elements, the current row being the one to change.
struct EditorPontiTermici {
    bool zonaNonRiscaldata = false;   // ALTRESTRUTTURE of the unheated-zone editor
    db::Table *altreStrutture = nullptr;
    bool HaCodice(const QString &codice) const;
};

// A bridge element of room `vano` for the bridge `codice` (kind 6, "Ponte termico", exposure
// 1, no orientation); left in insert state.
void NuovoElementoPonte(db::Table &elementi, qint64 vano, const QString &codice);
// The formula of the bridge's current row into the element being written: the formula, its
// description, the validity ranges and the variables' buttons, each variable's name as
// " name:".
void CopiaFormulaPonte(db::Table &elemento, db::Table &ponte);

// "Appendi" of the personal bridges chosen for a project, or "Seleziona" of the wizard on the
// current row (chiavi: the IDUNICO of the bridges, in table order): each becomes an element
// of the project's current room, and its record is copied into the project's PONTITERMICI
// unless a bridge of that code is there (the project's copy then stays as it is). The codes
// in that order; the key of the last element in `ultimoElemento`.
QStringList AppendiPontiAlProgetto(Pratica &pratica, db::Table &ponti, const QList<qint64> &chiavi, bool wizard,
                                   qint64 *ultimoElemento = nullptr);

// "Appendi" of a custom bridge entry (the current row of `ponte`): into the editor's list or
// as an element of the current room, unless it is already there.
enum class EsitoPontePersonalizzato { SenzaTrasmittanza, CodiceEscluso, GiaPresente, Appeso };
EsitoPontePersonalizzato AppendiPontePersonalizzato(Pratica &pratica, db::Table &ponte, const EditorPontiTermici *editor);
inline const QString kTestoPonteSenzaTrasmittanza = QStringLiteral(
    "Impossibile proseguire. Verificare di aver inserito la trasmittanza lineica del Ponte termico");

// Closing a custom bridge of the project (`ponte`, current row): every element using its
// code takes its linear transmittance; a bridge that no element and no row of the editor
// names is deleted, so that an abandoned entry leaves nothing behind. True when elements
// were changed.
bool ChiudiPontePersonalizzato(Pratica &pratica, db::Table &ponte, const EditorPontiTermici *editor);
