#pragma once
// Codes of the calculation errors that the routines of this folder add to the error list.

inline constexpr char kCodiceErroreElemento[] = "11";       // an envelope element
inline constexpr char kCodiceErroreVentilazione[] = "12";   // the ventilation of a zone
