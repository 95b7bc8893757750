#pragma once
// The pictures of the kinds of dispersing element (ELEMENTI TIPO): 3 opaque vertical
// structure, 4 horizontal structure, 5 window or door, 6 thermal bridge.

#include <QIcon>

QIcon ImmagineElemento(int tipo);
