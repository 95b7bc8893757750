#pragma once
// The drawing of a window or of a thermal bridge on its sheet: in print fitted into the
// 48 by 58 mm picture column and centred there; composed at a scale in per cent of its
// natural size.

#include <QImage>
#include <QRectF>
#include <QSizeF>

namespace report { class Report; }

// The picture's size in millimetres fitted into 48 by 58 mm: narrowed to 48 mm (the height
// from the pixel ratio, truncated), then lowered to 58 mm (the width likewise). An empty size
// for a picture without pixels or resolution.
QSizeF MisuraDisegnoScheda(const QImage &immagine);

// The picture fitted (MisuraDisegnoScheda) and drawn stretched, centred in the area; with
// `cornice` a white box 0.1 mm larger on every side first. Nothing for an empty picture.
void StampaDisegnoNelRiquadro(report::Report &report, const QImage &immagine, const QRectF &area, bool cornice);

// The composed scale in per cent, equal on both axes: `suLarghezza` divided by the width of a
// picture wider than tall, otherwise `suAltezza` divided by its height (whole-number division);
// 0 for an empty picture.
int ScalaDisegnoComposto(const QImage &immagine, int suLarghezza, int suAltezza);

// The picture's natural size in twips (its resolution, 96 dpi when it has none) at that scale.
QSize TwipsDisegnoComposto(const QImage &immagine, int scala);
