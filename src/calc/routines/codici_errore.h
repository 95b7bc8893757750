#pragma once
// Codes of the calculation errors that the routines of this folder add to the error list (the
// engine's own codes run from "01" to "10").

inline constexpr char kCodiceErroreElemento[] = "11";       // an envelope element
inline constexpr char kCodiceErroreVentilazione[] = "12";   // the ventilation of a zone
inline constexpr char kCodiceErroreDatiMancanti[] = "13";   // data the project or the shared archives lack
// Not an error: where a value came from when the archives lack the usual source (the results
// stand, so neither the verifications nor the prints stop for it).
inline constexpr char kCodiceInformazione[] = "00";
