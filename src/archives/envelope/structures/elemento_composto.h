#pragma once
// A composite wall or floor of a room: one main opaque structure with its gross sizes, and the
// other elements that sit in it (windows and doors, patches of other structures, thermal
// bridges with their lengths). In the project it is a group of ELEMENTI rows of the room that
// share one IDPARETE, the main one marked ISMAINSTRU. The editor keeps the other elements in the
// in-memory work table ALTRESTRUTTURE; here are that table, the reading of a composite into it,
// and the grid's verbs that need no window.

#include "archives/envelope/structures/risposta_strutture.h"
#include "platform/db/table.h"
#include "platform/db/types.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class Pratica;

inline const QString kTabellaAltreStrutture = QStringLiteral("ALTRESTRUTTURE");
// The empty text of the editors' grid while they are open, and the program's general one.
inline const QString kGrigliaAltreStruttureAperta =
    QStringLiteral("Utilizzare le funzioni del popup menu (oppure doppio click) per inserire le strutture");
inline const QString kGrigliaChiusa = QStringLiteral("Nessun record inserito. Premere il pulsante Appendi [+].");
std::vector<db::FieldDef> CampiAltreStrutture();

// The kind of an element by the first three characters of its code: "STR" 3, "SOL" 4, "PTR" 6,
// anything else 5.
int TipoDaCodiceComposto(const QString &codice);

// The adjacency, the exclusion from the checks and the ventilated façade of a page (the wall's
// or the floor's).
struct PaginaComposto {
    bool confinante = false;
    qint64 zona = 0;           // CONFINE: the zone key chosen
    bool escludiDaVerifiche = false;
    bool ventilato = false;
};

// The values of the main element the editor carries.
struct ElementoComposto {
    bool orizzontale = false;
    QString codice;            // the main structure
    QString descrizioneStruttura;
    double lunghezza = 0, altezza = 0;  // a wall's gross sizes, m
    double superficie = 0;              // a floor's gross area, m²
    QString testoLunghezza, testoAltezza, testoSuperficie;  // as the editor shows them
    QString orientamento;      // a wall's, unless adjacent
    PaginaComposto parete, solaio;
    QString tipoSolaio = QStringLiteral("1");
    int tilt = 0;              // the floor's
    // Of the main row, read back and written unchanged.
    QString descrizione, pontiTermiciPerc, terrenoAsset;
    double assorbimento = 0, ombreggiatura = 0;
    // OSTRUZIONIESTERNE, _H, _D, AGGETTIORIZZONTALI, _H, _D, AGGETTIVERTICALI, _H, _D
    std::array<double, 9> ostruzioni{};

    const PaginaComposto &Pagina() const { return orizzontale ? solaio : parete; }
    bool Confermabile() const;  // what the editor's OK asks
};
inline const char *const kCampiOstruzioni[] = {
    "OSTRUZIONIESTERNE", "OSTRUZIONIESTERNE_H", "OSTRUZIONIESTERNE_D", "AGGETTIORIZZONTALI", "AGGETTIORIZZONTALI_H",
    "AGGETTIORIZZONTALI_D", "AGGETTIVERTICALI", "AGGETTIVERTICALI_H", "AGGETTIVERTICALI_D"};

// The composite being changed, as it was read.
struct ModificaComposto {
    qint64 idParete = 0;       // 0 for a new composite
    qint64 idVano = 0;
    int righeLette = 0;        // the ELEMENTI rows read
    qint64 ordineMain = -1;    // ORDINE of the main row; -1 for a new composite
};

// The rows of composite `idParete` of room `idVano` (by ORDINE): the main one into `elemento`,
// the others appended to `altre`, each with the extended description of its structure.
ModificaComposto LeggiElementoComposto(const db::DatabasePtr &progetto, qint64 idParete, qint64 idVano,
                                       ElementoComposto &elemento, db::Table &altre);

// The picker's lines appended to `altre`, each posted: sizes in m (a window's mm / 1000, a
// bridge's length as written).
void AggiungiSceltaAltreStrutture(db::Table &altre, const QList<RigaSceltaStrutture> &righe);

// The personal bridges of the shared archives (PTDISISTEMA false) with these codes appended to
// `altre` as the user's own bridges, without a length; codes not found are skipped. On the
// unheated-zone editor's list (it has ESTERNO) Ψ goes to TRASMITTANZA, the row faces the
// outside and its ORDINE is its key.
int AggiungiPontiPersonaliAltreStrutture(db::Table &altre, const db::DatabasePtr &archivio, const QStringList &codici);

// "Duplica struttura" on the current row: a copy under the first code of its base (first seven
// characters) + "." + a letter that neither the project's table of its kind nor the work
// table holds ("STR.012.A" .. "STR.012.Z", then "STR.012.A.A"), CODICEORIGINALE the base.
// False on an empty table or a bridge row.
bool DuplicaStrutturaAltreStrutture(db::Table &altre, const db::DatabasePtr &progetto);
// "Duplica elemento": an exact copy of the current row appended, `primaDelPost` (when given) on
// it before its post.
void CopiaRigaAltreStrutture(db::Table &altre, const std::function<void(db::Table &copia)> &primaDelPost = {});

// Which cells of the grid can be typed in: "L" and "H" of structures and windows, only "L" of
// a bridge.
bool LunghezzaModificabile(const QString &codice);
bool AltezzaModificabile(const QString &codice);

// The main row's area: gross minus the openings (the rows that are not bridges, L × H), never
// below 0; and its formula, "(5*3) - ((1,2*1,4))" with the texts shown.
double AreaNettaComposto(const ElementoComposto &elemento, db::Table &altre);
QString FormulaAreaComposto(const ElementoComposto &elemento, db::Table &altre);
// The text of a size as the editor and its grid show it ("1,2", "13,32").
QString TestoMisuraComposto(double valore);
