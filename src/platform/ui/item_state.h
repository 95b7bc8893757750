#pragma once
// The tick box of a tree's node, drawn as the first square of the node's picture (alone, or
// before the node's own image): where it lies in the view, so that a click on it ticks.

#include <QRect>

class QAbstractItemView;
class QModelIndex;

namespace ui {

// The square of the node's picture that holds its tick box, in viewport coordinates, as the
// view's delegate lays the picture out; empty when the node has no picture.
QRect stateImageRect(const QAbstractItemView &view, const QModelIndex &index);

} // namespace ui
