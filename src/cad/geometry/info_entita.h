#pragma once
// The entity record: one record type for every drawing entity. An entity is a head record
// ("E") followed, for the kinds with more than two points, by continuation records ("C") of the
// same kind letter. The drawing is one ordered list of such records.

#include "cad/base/tratteggi.h"
#include "cad/geometry/sistema_oggetto.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace cad {

inline constexpr double kTolleranzaGeometrica = 1e-7;

namespace entita {
inline constexpr char16_t Testata = u'E', Continuazione = u'C';
inline constexpr char16_t Arco = u'A', Cerchio = u'C', Porta = u'D', Ellisse = u'E', Faccia3D = u'F',
                          Tratteggio = u'H', Pilastro = u'I', Blocco = u'K', Linea = u'L', Muro = u'M',
                          Polilinea = u'O', Punto = u'P', Area = u'R', Testo = u'T', MuroFittizio = u'U',
                          Finestra = u'W';
// An entity of a kind the program neither draws nor edits (dimensions, hatches of other
// programs, splines...): kept as the file gave it and written back so.
inline constexpr char16_t Conservata = u'X';
}  // namespace entita

struct DatiConservati;

// Fields in the order of the drawing files' records. Layer, TipoLinea, Colore and Gestore are
// 64-bit and every value in use fits in 32 bits (-1 stays -1).
struct InfoEntita {
    QChar Tipo = QChar(entita::Testata);
    QChar Entita;
    std::int16_t Congelato = 0;    // non-zero: frozen (not drawn, not in the visible extents)
    std::int16_t Selezionato = 0;  // 1 or more selected; negative at creation: not counted
    std::int64_t Layer = 0;
    std::int64_t TipoLinea = -1;   // -1 by layer; texts: style; hatches, areas, faces: pattern
    std::int64_t Colore = -1;      // -1 by layer, -2 by block
    std::int64_t Gestore = 0;
    double Est1 = 0, Nord1 = 0, Quota1 = 0;
    double Est2 = 0, Nord2 = 0, Quota2 = 0;
    double Ang1 = 0, Ang2 = 0;
    QString Testo, Info, Descrizione;
    double Val1 = 0, Val2 = 0;
    QChar Top = QLatin1Char(' ');
    // Texts: the justification a drawing file gave (its group 72 in the low four bits, 73 in the
    // high ones); the insertion point stays the left end of the first baseline.
    std::uint8_t Allineamento = 0;
    // Texts read from an MTEXT: its line-spacing factor (its group 44), its lines as far apart
    // as the drawing files space them; 0 for the program's own texts, whose lines lie one line
    // feed of their font apart.
    double Interlinea = 0;
    // Block references: the normal of the plane the block lies in. Off the height axis the
    // insertion point stays the drawing's, the rotation and the scale factors are those of the
    // plane's own axes (the arbitrary axis rule of the drawing files).
    Normale Estrusione;
    std::int32_t Ordine = 0;
    std::int32_t Undo = 0;
    std::int32_t Gruppo = 0;
    std::optional<QStringList> Attributi;  // attribute lines, made on demand
    // What a drawing file held for the entity beyond the record's fields (shared by copies).
    std::shared_ptr<const DatiConservati> Conservato;

    bool testata() const { return Tipo == QChar(entita::Testata); }
    bool continuazione() const { return Tipo == QChar(entita::Continuazione); }
};

// How the lines of a text of several lines lie: its justification and the line spacing of its
// MTEXT (the record's Allineamento and Interlinea).
struct ImpaginazioneTesto {
    int Allineamento = 0;
    double Interlinea = 0;
};

inline ImpaginazioneTesto Impaginazione(const InfoEntita &r) { return {r.Allineamento, r.Interlinea}; }

// One group pair of a drawing file: the code and the value as text.
struct CoppiaDXF {
    int Codice = 0;
    QString Valore;
};

// The pairs of a drawing file kept for an entity: for a kept kind (entita::Conservata) the whole
// entity from its keyword on, its sub-records included; for a block reference its own pairs and
// the attribute records that follow it up to their SEQEND; for a text read from an MTEXT the
// MTEXT. With them the record as it was read, so that an entity left as it was goes back
// unchanged.
struct DatiConservati {
    std::vector<CoppiaDXF> Coppie;
    std::vector<std::int64_t> Gestori;  // the handles of the sub-records, which no record holds
    std::optional<InfoEntita> Letto;
    std::optional<TratteggioLetto> Tratteggio;  // a HATCH, as the hatch engine draws it
    // The extended data of other applications than "ACAD" (from their "1001" on), which the
    // record's attribute lines do not hold.
    std::vector<CoppiaDXF> DatiEstesi;
    // A justified TEXT (aligned, fitted, centred, right...) as its file placed it: the record as
    // it was read and the pairs of its points, height, width factor and rotation as they stood,
    // which go back while the record is so (found again from the record, they would move by
    // the rounding of every save).
    std::optional<InfoEntita> TestoLetto;
    std::vector<CoppiaDXF> PosizioneLetta;
    // The entity's extension dictionary and reactors ("102" groups) as its file gave them, which
    // go back after its handle while it keeps the handle they were read with (a copy has its own).
    std::vector<CoppiaDXF> GruppiEstensione;
    std::int64_t GestoreGruppi = 0;
    // An entity of a layout (paper space, group 67): kept for the file, neither drawn nor
    // measured in the plan.
    bool SpazioCarta = false;
};

// Records are allocated one by one and reached by index.
using ListaRecord = std::vector<std::unique_ptr<InfoEntita>>;

// The index of the last record of the entity whose head is at `testa`: the continuation records
// that follow it with the same kind letter. A walk goes on after it.
int UltimoRecordEntita(const ListaRecord &lista, int testa);

}  // namespace cad
