#pragma once
// Messages of the generation-efficiency dialogs when there is nothing to compute from.

#include <QString>

inline const QString TestoClasseGeneratoreMancante =
    QStringLiteral("Per effettuare il calcolo è necessario selezionare la classificazione del generatore");
inline const QString TestoPotenzaNominaleMancante =
    QStringLiteral("Per effettuare il calcolo è necessario inserire la Potenza nominale del generatore");
