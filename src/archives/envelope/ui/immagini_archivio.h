#pragma once
// The pictures of the archive trees: a category and an item (the boxes of selection mode are
// the tree's own, ui::stateBoxIcon).

#include <QIcon>

QIcon IconaCategoriaArchivio();
QIcon IconaVoceArchivio();
