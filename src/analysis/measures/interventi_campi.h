#pragma once

// Field and table names shared by the sources of the improvement measures.

#include <QString>

namespace campi_interventi {

inline const QString kPadre = QStringLiteral("PADRE");
inline const QString kIdUnico = QStringLiteral("IDUNICO");
inline const QString kTipo = QStringLiteral("TIPOINTERVENTO");
inline const QString kCodice = QStringLiteral("CODICESTRUTTURA");

// The heat-pump tables whose rows hang on a generator.
inline const char *const kTabellePompeDiCalore[] = {"PDCPOTENZETERMICHE", "PDCPOTENZEAUX", "PDCCOP",
                                                    "PDCPOTENZERESIDUE", "PDCPROSPETTO2728"};

}  // namespace campi_interventi
