#pragma once
// The component survey: entities of the drawing tied to building components of the archives
// (vertical structures, horizontal structures, windows and doors), one row of the survey table
// "LEGGE10" each, with the size measured on the entity. This is the survey apart from its window:
// the sizes, the rows of the selected entities, the rows of the survey in progress (SELEZIONATO
// 1, a live filter) confirmed or taken back, the values applied to many rows, the rows selected
// in the drawing by their entities' handles.

#include "cad/building/dati_misura.h"
#include "cad/building/comandi_misura.h"
#include "cad/building/tabelle_misure.h"
#include "cad/geometry/contesto_disegno.h"

#include "platform/db/table.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace cad {

namespace stato_rilievo {
inline constexpr int StruttureVerticali = 7001, StruttureOrizzontali = 7002, Infissi = 7003;
}

// The kinds of survey, and the list of every row.
namespace tipo_rilievo {
inline constexpr int StruttureVerticali = 1, StruttureOrizzontali = 2, Infissi = 3, Elenco = 4;
}

inline const QString kLayerRilievo = QStringLiteral("LEGGE10");

// The archive item chosen for a survey (the hint and the tag of its tool button).
struct VoceRilievo {
    QString Descrizione;
    qint64 IdStruttura = 0;
};

// The text of the box that starts a survey of the kind (1 to 3) of the item.
QString TestoAvvioRilievo(int tipo, const QString &nomeVoce);

// The drawing ready for the area of a horizontal-structure survey: the measures' hatch, the room
// colour advanced by 29, the layer "LEGGE10" current (grey when new). Answers the input of the
// outline to start, by the area-input method.
InputContorno PreparaRilievoOrizzontale(ContestoDisegno &ctx, StatoMisure &misure);

// What a survey of vertical structures or windows records of one entity.
struct MisuraRilievo {
    QString TipoEntita;  // "Linea", "Arco", "Cerchio", "Ellisse", "Area - Poligono", "Faccia 3D",
                         // "Polilinea", "Polilinea curva"
    double Dimensione = 0;  // length or perimeter
    double Est1 = 0, Nord1 = 0, Est2 = 0, Nord2 = 0;
};
// The size of the entity at the head `testa`; nothing for kinds without a length (points,
// texts, hatches, blocks, walls).
std::optional<MisuraRilievo> MisuraEntitaRilievo(const ContestoDisegno &ctx, int testa);

// An area's plane area (by the trapezoids, whatever its winding) and perimeter, closing side
// included.
struct AreaRilievo {
    double Area = 0, Perimetro = 0;
};
AreaRilievo AreaPerimetroEntita(const ContestoDisegno &ctx, int testa);

// A handle as the survey writes it: upper-case hexadecimal, six digits at least.
QString TestoGestore(std::int64_t gestore);
// The handle of such a text; nothing when it is not hexadecimal.
std::optional<std::int64_t> GestoreDaTesto(const QString &testo);

// Removes the entity of the handle, with its continuation records; false when none has it.
bool RimuoviEntitaGestore(ContestoDisegno &ctx, std::int64_t gestore);

// The question before the deletion of `quante` rows of the list.
QString DomandaEliminaRighe(int quante);
// The hints of the three apply buttons (zone, height, room) for that many selected rows.
QStringList SuggerimentiApplica(int selezionate);

// One survey of a drawing on its table "LEGGE10". For kinds 1 to 3 the cursor shows the rows of
// the survey in progress (filter SELEZIONATO = 1); for the list, every row.
class SessioneRilievo {
public:
    SessioneRilievo(ContestoDisegno &ctx, const LuogoMisure &luogo, int tipo);

    int Tipo() const { return tipo_; }
    db::Table &Tabella() { return *tabella_; }

    // Opens the table (made when missing) with its view; kinds 1 to 3 then append the rows of
    // the selected entities and deselect them. Answers the rows appended.
    int Apri(const VoceRilievo &voce, double ultimaAltezza);
    // The distinct non-empty zone or room names of the whole table, sorted.
    QStringList NomiDistinti(const QString &campo) const;

    // The current row's value of the field into the rows at those positions of the view when
    // there are two or more, else into every row of the view. The current row stays.
    void ApplicaCampo(const QString &campo, const std::vector<int> &righe);

    // The entities of the rows at those positions selected in the drawing (every other one
    // deselected). Answers the handle texts that are no handle: those rows are skipped.
    QStringList SelezionaNelDisegno(const std::vector<int> &righe);
    // The message for the rows skipped because their handle is not one.
    static QString MessaggioGestoriNonValidi(const QStringList &testi);

    // Deletes the rows at those positions, from the last to the first.
    void EliminaRighe(std::vector<int> righe);

    // The end of the survey. Confirmed: the current row's height becomes the last height and
    // every row of the survey leaves it (SELEZIONATO 0). Taken back: its rows are deleted and,
    // for horizontal structures, the area drawn for it (by its handle, none when -1) goes.
    // Answers whether the drawing changed.
    bool Chiudi(bool salva, double &ultimaAltezza, std::int64_t gestoreArea = -1);

private:
    int appendiRighe(const VoceRilievo &voce, double ultimaAltezza);
    std::vector<db::Bookmark> segnalibri(const std::vector<int> &righe);

    ContestoDisegno &ctx_;
    LuogoMisure luogo_;
    int tipo_;
    std::unique_ptr<db::Table> tabella_;
};

}  // namespace cad
