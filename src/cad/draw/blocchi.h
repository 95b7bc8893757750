#pragma once
// Blocks: the definitions of ListaBlocchi (a block head record 'K' followed by the records of
// the block's entities up to the next head) and the references of the drawing that place them.

#include "cad/geometry/contesto_disegno.h"
#include "cad/geometry/indice_nomi_blocchi.h"
#include "cad/geometry/sistema_oggetto.h"

#include <QHash>

#include <optional>

namespace cad {

// The index of the definition whose name equals the name, both trimmed, in any letter case; -1.
int CercaDefinizioneBlocco(const ListaRecord &blocchi, const QString &nome);
// The same in the context's block list, through the index of the pass under way when there is one.
int CercaDefinizioneBlocco(const ContestoDisegno &ctx, const QString &nome);

// Appends a definition head with the name (trimmed, its letter case kept) and base point, unless one of
// that name exists: then "Il blocco %s non è stato caricato perchè già presente!" goes on the
// message line and the answer is true.
bool CreaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome, const QString &descrizione, std::int64_t layer,
                           double est, double nord, double quota, std::int64_t colore);
// The same with the index of the definition of that name already looked up (-1: none).
bool CreaDefinizioneBlocco(ContestoDisegno &ctx, int esistente, const QString &nome, const QString &descrizione,
                           std::int64_t layer, double est, double nord, double quota, std::int64_t colore);
// Appends a reference to the list; the handle comes from NuovoGestore(file handle). An undo
// number other than 0 opens its undo step. Answers the new record's index.
int CreaEntitaBlocco(ContestoDisegno &ctx, ListaRecord &lista, const QString &nome, const QString &info, double est,
                     double nord, double quota, double scalaX, double scalaY, double scalaZ, double rotazione,
                     std::int64_t layer, std::int64_t colore, std::int32_t gestoreFile, std::int16_t congelato,
                     std::int16_t selezionato, QChar top, int gruppo, int codiceComando, int gruppoUndo);
// A point of a definition placed by a reference: scaled, turned about the block origin, moved to
// the insertion point (the base point plays no part).
void TrasformaPuntoBlocco(double &est, double &nord, double &quota, double insEst, double insNord, double insQuota,
                          double scalaX, double scalaY, double scalaZ, double rotazione);

// Where a reference puts the points of its block: east = A x + B y + G z + E, north = C x + D y
// + H z + F, height = I x + J y + ScalaQuota z + Quota. A placement that turns and scales the
// block's plane along its own axes within the plan (`InPianta`) gives curves and texts as a turn
// and two scales; any other (a reference in a tilted plane, a nested one in a block unequally
// scaled) shows them by their outline in plan.
struct PosaBlocco {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;
    double G = 0, H = 0, I = 0, J = 0;
    double ScalaQuota = 1, Quota = 0;
    double Rotazione = 0, ScalaX = 1, ScalaY = 1;

    // Scaled, turned about the block origin, moved to the insertion point (the drawing's); in the
    // plane of the normal, scales and turn along that plane's own axes.
    static PosaBlocco Riferimento(double insEst, double insNord, double insQuota, double scalaX, double scalaY,
                                  double scalaZ, double rotazione, const Normale &normale = {});
    // The placement of a reference record, its extrusion included.
    static PosaBlocco DelRiferimento(const InfoEntita &rif);
    // The points of a nested reference's block placed first by it, then by this one.
    PosaBlocco Dopo(const PosaBlocco &interna) const;
    void Applica(double &est, double &nord, double &quota) const;
    // A point of the block's plane (height 0).
    void Applica(double &est, double &nord) const;
    bool InPianta() const;

    // The reference record that places a block so: insertion point, scales, turn and normal;
    // nothing when no turn and scales along a plane's axes give it (a shear).
    struct Parametri {
        double Est = 0, Nord = 0, Quota = 0, ScalaX = 1, ScalaY = 1, ScalaZ = 1, Rotazione = 0;
        Normale Estrusione;
    };
    std::optional<Parametri> ComeRiferimento() const;

private:
    void ruotaEScalaInPianta();
};

// The plan outline of a curve of a block placed so (its centre placed by Applica): a circular
// arc of that radius from `inizio` to `fine` (counter-clockwise about the block's height axis),
// or an ellipse of the block (major semi-axis vector, ratio, parameter range).
EllisseInPianta ArcoInPosa(const PosaBlocco &posa, double raggio, double inizio, double fine);
EllisseInPianta EllisseInPosa(const PosaBlocco &posa, double asseEst, double asseNord, double rapporto, double inizio,
                              double fine);

// A reference inside a block, kept as its file gave it (an INSERT): the block it names and where
// it puts it. Nothing for any other record.
struct RiferimentoAnnidato {
    QString Nome;
    PosaBlocco Posa;
};
std::optional<RiferimentoAnnidato> LeggiRiferimentoAnnidato(const InfoEntita &r);
// Blocks inside blocks are followed this deep at most; one that holds itself is not followed.
inline constexpr int kProfonditaBlocchi = 16;

// The definitions by name for many look-ups in a row (a read, the extents of a whole drawing):
// the index CercaDefinizioneBlocco finds, and each reference inside a block read once. It holds
// while the block list only grows and its records stay as they are.
class IndiceBlocchi {
public:
    explicit IndiceBlocchi(const ListaRecord &blocchi) : blocchi_(blocchi) {}
    int Cerca(const QString &nome) const;
    // LeggiRiferimentoAnnidato of the record, a record of the block list.
    const std::optional<RiferimentoAnnidato> &Annidato(const InfoEntita &r) const;
    const ListaRecord &Blocchi() const { return blocchi_; }

private:
    const ListaRecord &blocchi_;
    IndiceNomiBlocchi nomi_;
    mutable std::size_t dimensione_ = 0;  // of the list at the last look-up
    mutable QHash<const InfoEntita *, std::optional<RiferimentoAnnidato>> annidati_;
};

// Sets (mode 0 or 1) or widens the drawing extents with the reference at the index of the
// reference list by what its block draws, nested references included, wherever the block origin
// lies; a reference without definition, or whose block draws nothing, changes nothing and
// answers false.
bool EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const ListaRecord &definizioni,
                                 int indice, int modo);
// The same with the definitions found through the index.
bool EstensioneRiferimentoBlocco(ContestoDisegno &ctx, const ListaRecord &riferimenti, const IndiceBlocchi &definizioni,
                                 int indice, int modo);
inline void AggiornaEstensioneBlocco(ContestoDisegno &ctx, int indice, int modo)
{
    EstensioneRiferimentoBlocco(ctx, ctx.ListaEntita, ctx.ListaBlocchi, indice, modo);
}

bool BloccoUsatoNelDisegno(const ContestoDisegno &ctx, const QString &nome);
// The block of a layout ("*Paper_Space", "*Paper_Space0"...), which holds the layout's entities,
// and the block of a space, a layout's or the model's ("*Model_Space"): no reference names them.
bool BloccoDiLayout(const QString &nome);
bool BloccoDiSpazio(const QString &nome);
// The index after the last record of the definition that starts at `testa` (its head).
int FineDefinizioneBlocco(const ListaRecord &blocchi, int testa);
// Removes the definition of that name with its entities.
void EliminaDefinizioneBlocco(ContestoDisegno &ctx, const QString &nome);

}  // namespace cad
