#pragma once
// The undo steps of a drawing: each step (group, command code) holds the settings and the view
// as they were when it began, optional copies of the layers and text styles, and beside it the
// copies of the entities it deleted or changed. Entities it created carry its group in `Undo`.
// What is undone is gone: there is no redo.

#include "cad/draw/primitive.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cad {

struct PassoUndo {
    int Gruppo = 0;
    int Codice = 0;
    int Usi = 0;  // times the same (group, code) step was begun again
    int LayerCorrente = 0;
    std::optional<std::vector<DatiLayer>> CopiaLayer;
    int ColoreCorrente = -1;
    int TipoPunto = 1;
    double ScalaPunto = -1;
    int TipoLineaCorrente = -1;
    double ScalaTipoLinea = 1;
    UnitaAngoli Angoli;
    int DecimaliAngoli = 3;
    Estensione Estensioni;
    double MinimoEstVista = 0, MinimoNordVista = 0;
    double ScalaVista = 1;
    int StileTestoCorrente = 0;
    std::optional<std::vector<InfoStile>> CopiaStili;
    // The layer of every record of the block definitions, kept by a step that renumbers them
    // (the purge of empty layers) and given back with the layers.
    std::optional<std::vector<std::int64_t>> LayerBlocchi;
    int TratteggioCorrente = -1;
    double ScalaTratteggio = -1;
    // A step that changed the whole drawing at once (its unit) gives it back through this.
    std::shared_ptr<const std::function<void(ContestoDisegno &)>> Ripristino;
    std::uint16_t ModiOsnap = 0;
    int DimensioneRicerca = 1;
    bool ConPointer = true;
};

struct InfoUndoEnt {
    InfoEntita Entita;
    int Gruppo = 0;
};

struct StoriaUndo {
    std::vector<PassoUndo> Passi;     // newest last
    std::vector<InfoUndoEnt> Copie;   // in recording order
    // The undo button: enabled, and its caption "Annulla (<description>)" or "Annulla".
    std::function<void(bool abilitato, const QString &didascalia)> AggiornaPulsante;
    // The description of a command by its code (the command table's), empty when none.
    std::function<QString(int codice)> NomeComando;
    void Svuota();
};

// Points the drawing's undo hooks (steps begun by the entity constructors, copies of changed
// entities, the emptying at a reset) at the history.
void CollegaUndo(ContestoDisegno &ctx, StoriaUndo &storia);

// The description of a step code: that of Undo.ini in the program folder; without one, the
// step's own for the steps of settings and views, else the command's; "Sconosciuto" when none.
QString DescrizioneUndo(const ContestoDisegno &ctx, int codice, const StoriaUndo *storia = nullptr);

// Begins the step of that group and code, or counts one more use of it.
void IniziaPassoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice, bool copiaLayer = false,
                     bool copiaStili = false);
// Copies the entity at the index (before the command changes or deletes it) under the group.
void RegistraEntitaUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice, int indice);
// Begins the step of that group and code with what gives the drawing back as it is now, for a
// change of the whole drawing at once.
void RegistraRipristinoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, int codice,
                            std::function<void(ContestoDisegno &)> ripristino);
// What gives back the entities, the blocks and every length a change of the drawing's unit
// scales (the line types, the kept header variables and dimension styles, the default height, an
// absolute point size) and the unit the drawing is said to be in.
std::function<void(ContestoDisegno &)> RipristinoUnita(const ContestoDisegno &ctx);

struct PartiUndo {
    bool Impostazioni = false, Layer = false, RimuoviCreate = false, Stili = false;
};
// The parts that undoing a step of that code restores.
PartiUndo PartiAnnullamento(int codice);

// Takes back the newest step of the group with the parts chosen; the copies of the group's
// newest run come back at the end of the drawing, unselected.
void AnnullaPassoUndo(ContestoDisegno &ctx, StoriaUndo &storia, int gruppo, const PartiUndo &parti);

// Command 120: cancels the running command and takes back the newest step; false when there is
// none. The caller regenerates with rebuild.
bool ComandoAnnulla(ContestoDisegno &ctx, StoriaUndo &storia, Bersaglio *b);

// Copies each layer's frozen flag into the entities on it (continuation records follow their head).
void AggiornaCongelamentoEntita(ContestoDisegno &ctx);

}  // namespace cad
