#pragma once
// Reduction factor of the exchange towards an unheated space, by its kind code ("1".."13").

#include <QString>

double LeggiFattoreBtr(const QString &codice);
