#pragma once
// The pictures of the archive trees: a category, an item, and the boxes of selection mode.

#include <QIcon>

QIcon IconaCategoriaArchivio();
QIcon IconaVoceArchivio();
QIcon IconaCasellaArchivio(bool spuntata);
