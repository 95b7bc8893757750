#pragma once
// The block library: renaming and deleting the definitions of ListaBlocchi, the values of a
// placing typed in the library window, the typed insertion, the fitted preview of a definition
// and the diagnostic listings of the block and entity lists. Messages are information boxes.

#include "cad/draw/canvas.h"
#include "cad/draw/primitive.h"

#include <QStringList>

namespace cad {

// The command code of block insertions (typed and graphic).
inline constexpr int kComandoInserisciBlocco = 20;

// The names of the definitions, in list order.
QStringList ElencoBlocchi(const ContestoDisegno &ctx);

// Whether the drawing needs the definition: a reference of the drawing names it, or a dimension
// or a reference kept as read names it (in the drawing, or inside another definition).
bool BloccoUtilizzato(const ContestoDisegno &ctx, const QString &nome);

// Renames the definition `vecchio` to `nuovo` (trimmed, upper case) with that description; the
// references of the drawing and those kept inside other definitions follow. The same name gives
// the description alone. False, after its message, for an empty name or one already defined.
bool RinominaBlocco(ContestoDisegno &ctx, const QString &vecchio, const QString &nuovo, const QString &descrizione);
// Deletes the definition unless the drawing needs it (then a message); true when deleted.
bool EliminaBlocco(ContestoDisegno &ctx, const QString &nome);
// Deletes every definition the drawing does not need, without messages; answers how many.
int EliminaBlocchiNonUtilizzati(ContestoDisegno &ctx);

// Scales and rotation of a placing in world terms: the typed scales along the user axes (FSZ as
// typed), the typed angle in the user's unit and sense plus the rotation of the user system.
struct ParametriBlocco {
    double ScalaX = 1, ScalaY = 1, ScalaZ = 1;
    double Rotazione = 0;
};
ParametriBlocco LeggiParametriBlocco(const ContestoDisegno &ctx, const QString &fsx, const QString &fsy,
                                     const QString &fsz, const QString &arot);
// A typed point of the user system in world coordinates. Texts that are no numbers read 0.
Punto3D LeggiPuntoBlocco(const ContestoDisegno &ctx, const QString &est, const QString &nord, const QString &quota);

// Places a reference of the block at the point on the current layer (colour by layer) under an
// undo group of its own and draws it on the target when there is one. Answers the index of the
// new reference; -1 after "Attenzione! Il blocco non è stato definito: %s".
int InserisciBloccoDigitato(ContestoDisegno &ctx, Bersaglio *b, const QString &nome, const Punto3D &punto,
                            const ParametriBlocco &parametri);

// What the preview found of a definition.
struct AnteprimaBlocco {
    bool Trovata = false;
    QString Descrizione;
    int Entita = 0;
    Estensione Estensioni;
    QString Dati;  // "Entita: n - Min(E,N): (e,n) - Max(E,N):(e,n)"
};
// Paints the definition (found by name, or at the head index when it is 0 or more) fitted to
// the canvas on the drawing's background; `zoom` of `zoomMassimo` (half way: fitted, lower:
// larger). The view of the drawing is borrowed and put back. A definition of no size, and the
// zoom at 0, fall back to a sensible scale.
AnteprimaBlocco DisegnaAnteprimaBlocco(ContestoDisegno &ctx, CanvasDisegno &canvas, const QString &nome, int testa,
                                       int zoom, int zoomMassimo);

// One line of the listings: kind, letter, layer (7 wide), then the values of the letter, each
// 15 wide with 3 decimals, separated by blanks (names of blocks and texts in upper case).
QString RigaElencoEntita(const InfoEntita &r);
// The lines of the list, CR LF ended, in Windows-1252.
QByteArray TestoElencoEntita(const ListaRecord &lista);

}  // namespace cad
