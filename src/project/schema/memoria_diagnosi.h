#pragma once
// The in-memory tables of the energy-diagnosis view, each named by its prefix followed by the
// project window's component name: the comparison of the model with the bills, the yearly
// economics of the measures, the needs and the primary energy by category of the charts.

#include <QString>

namespace schema {

namespace prefisso {
inline constexpr char RAFFRONTO[] = "RAFFRONTO";
inline constexpr char ANALISIECONOMICA[] = "ANALISIECONOMICA";
inline constexpr char FABBISOGNI[] = "FABBISOGNI";
inline constexpr char EPREN[] = "EPREN";
inline constexpr char EPNREN[] = "EPNREN";
inline constexpr char EPTOT[] = "EPTOT";
} // namespace prefisso

// Creators in "MEMORY" under the full name given; an existing table of that name is dropped
// first (a view that went away without dropping its tables leaves nothing in the way).
void CreaMemoriaRaffronto(const QString &tableName);
void CreaMemoriaAnalisiEconomica(const QString &tableName);
void CreaMemoriaFabbisogni(const QString &tableName);
// EPREN, EPNREN and EPTOT: one value per category.
void CreaMemoriaValoriCategoria(const QString &tableName);

} // namespace schema
