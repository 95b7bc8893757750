#pragma once
// The pictures of the improvement-measure trees, by the ICONA value of a row (groups and kinds),
// and the tick boxes of the choice lists.

#include <QIcon>

QIcon ImmagineIntervento(int icona);
// The box of a node's state: none for a group (-1), empty (0), ticked (1), greyed (2).
QIcon ImmagineSpunta(int stato);
