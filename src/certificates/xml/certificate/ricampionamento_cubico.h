#pragma once
// Resampling of a picture onto another size with a cubic convolution kernel (Keys, a = -0.5),
// separably, rows first. When the picture is reduced the kernel is widened by the reduction
// ratio, so that every source pixel counts (no aliasing); at the same size the picture comes
// back unchanged. Edges repeat their last pixel.

#include <QImage>
#include <QSize>

// The whole picture onto the whole target, as an opaque RGB32 picture; transparent parts
// are laid on white first. A null picture or an empty target gives a null picture.
QImage RicampionaCubico(const QImage &sorgente, const QSize &destinazione);
