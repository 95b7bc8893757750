#pragma once
// What a drawing loses when written in a form that cannot hold it: said before the file is
// written, so that nothing goes without a word.

#include "cad/files/formato_dxf.h"
#include "cad/geometry/contesto_disegno.h"

#include <QStringList>

namespace cad {

// Whether the kind of entity (its DXF name) is one that files before R13 know.
bool TipoPrimaDiR13(const QString &parola);
// The kinds of a layout's entities kept as read that the R12 form writes in a form of its own: a
// light polyline as a polyline, a text of many lines as texts, an ellipse as a polyline.
bool InFormaR12DaLayout(const QString &parola);
// A layout's window (VIEWPORT) in the form of R13 and later, which the R12 form has no room for
// (its own window carries its view in the extended data "MVIEW").
bool FinestraDiLayoutR13(const InfoEntita &r);

// Whether the version code is one of those before R13 (R12 and older, not the file without
// version): their files leave out the kinds of entities that came with R13.
inline bool VersionePrimaDiR13(int acadVer) { return acadVer == 1 || acadVer == 2; }

// The parts of the drawing the form chosen does not keep, one line each; empty when it keeps all.
QStringList PerditeFormato(const ContestoDisegno &ctx, const FormatoDXF &formato, int decimali, bool soloEntita);

// What the drawing holds that the version cannot hold in its own form (the versions before
// R13 and the file without version: texts of many lines, the kinds of entities that came
// with R13 kept as read, the layouts beyond the first, the objects of the file; R12 and
// older also the ellipses); empty when it holds nothing of the sort.
QStringList OltreLaVersione(const ContestoDisegno &ctx, int versione);

// The version a file of the form is written in: the one chosen, or R2000 (5) for the file
// without version when the drawing holds what only R13 and later hold and the form writes it
// (other readers take a file without version for R12 and would drop it): the objects of the
// file count only for a form with handles and blocks, the only one that writes them.
int VersioneScritta(const ContestoDisegno &ctx, const FormatoDXF &formato);

// The question before a save that would lose something, or an empty text when nothing is lost.
QString DomandaPerdite(const QStringList &perdite);

}  // namespace cad
