#pragma once
// The drawing-wide styles of the small settings windows: the current line type and its scale,
// the point style and size, the angle unit, the current hatch and its scale. Each window checks
// its values on Ok (a refusal is an information box and changes nothing); the setters record the
// undo step of their code, store the values and write CAD.INI at once.

#include "cad/draw/passi_undo.h"

#include <optional>

namespace cad {

// Line types: the window's header and rows ("%-28s%-30s" of name and description).
QString IntestazioneTipiLinea();
QString RigaTipoLinea(const DefinizioneTipoLinea &tipo);
// The linetype scale as typed: greater than 0.
std::optional<double> LeggiFattoreTipoLinea(const QString &testo);
// "Carica...": the file becomes the drawing's line-type file and its types are appended after
// those loaded, so every index in use stays valid (a file that cannot be read adds at most
// "CONTINUA"); the current line type becomes 0.
void AggiungiFileTipiLinea(ContestoDisegno &ctx, const QString &file);
// Current line type (-1 by layer) and scale: step -5 of the group, [TIPOLINEA] Nome and Scala.
void ImpostaTipoLineaCorrente(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tipo, double scala);

// Point size as typed: in metres a positive real, stored negative; in pixels a value truncated
// to an integer greater than 0.
std::optional<double> LeggiDimensionePunto(const QString &testo, bool metri);
// Step -6, [PUNTO] Scala and Tipo.
void ImpostaStilePunto(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tipo, double scala);
// The point display codes the window offers: 0 to 4, plus 32, 64 or 96.
bool CodicePuntoOfferto(int codice);

// The angle format of a unit factor: 0 gon, 1 radians, 2 degrees, compared on 7 decimals; -1
// for any other factor.
int FormatoDaFattore(double fattore);
// Step -7: format 0 gon, 1 radians, 2 degrees (any other keeps the factor); zero direction 0 to 3;
// sense 0 or 1. [UNITAMISURA] FormatoAngoli (when the factor is one of the three), DirezioneAngoli
// and SensoAngoli.
void ImpostaUnitaMisura(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int formato, int direzione, int senso);

// Hatches: the caption of the current hatch ("Nessun Tratteggio", "Tratteggio Pieno" or the
// pattern's name; an index beyond the loaded patterns shows as none).
QString TestoTratteggio(const ContestoDisegno &ctx, int tratteggio);
// The hatch of a caption: -1, -2, or the index of the pattern of that name (-1 when missing).
int TratteggioDaTesto(const ContestoDisegno &ctx, const QString &testo);
// The scale as typed: -1 when automatic, else greater than 0.
std::optional<double> LeggiScalaTratteggio(bool automatico, const QString &testo);
// "Carica...": the file becomes the drawing's pattern file and replaces the loaded patterns.
void SostituisciFileTratteggi(ContestoDisegno &ctx, const QString &file);
// Step -9, [TRATTEGGIO] Nome and Scala ("-1" automatic).
void ImpostaStileTratteggio(ContestoDisegno &ctx, StoriaUndo *storia, int gruppo, int tratteggio, double scala);

}  // namespace cad
