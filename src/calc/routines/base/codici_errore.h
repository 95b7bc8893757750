#pragma once
// Codes of the calculation errors that the routines of this folder add to the error list (the
// engine's own codes run from "01" to "10").

#include <QString>

inline constexpr char kCodiceErroreElemento[] = "11";       // an envelope element
inline constexpr char kCodiceErroreVentilazione[] = "12";   // the ventilation of a zone
inline constexpr char kCodiceErroreDatiMancanti[] = "13";   // data the project or the shared archives lack
// Not an error: where a value came from when the archives lack the usual source (the results
// stand, so neither the verifications nor the prints stop for it).
inline constexpr char kCodiceInformazione[] = "00";
// A generation efficiency of the reference building that EtaGn_EdRef lacks, for heating (H),
// cooling (C) or hot water (W): the real building's figures stand; the reference index, the
// class drawn from it and the checks against the reference building of that service cannot
// be given ("non verificabile"), and nothing else stops. IDRECORD holds the row of the table
// (TIPOGENERATORE) that lacks the value.
inline constexpr char kCodiceRiferimentoMancanteH[] = "14";
inline constexpr char kCodiceRiferimentoMancanteC[] = "15";
inline constexpr char kCodiceRiferimentoMancanteW[] = "16";
// Heat a plant's generators cannot give, without the electric-resistance integration: the
// figures would leave it out, so nothing stands on them.
inline constexpr char kCodiceErroreFabbisognoNonCoperto[] = "17";

// The code of a missing reference efficiency of the service (1 H, 2 C, 3 W).
inline QString CodiceRiferimentoMancante(int servizio)
{
    return QLatin1String(servizio == 1 ? kCodiceRiferimentoMancanteH
                         : servizio == 2 ? kCodiceRiferimentoMancanteC
                                         : kCodiceRiferimentoMancanteW);
}

// A reference efficiency the archives lack, of any service.
inline bool RiferimentoMancante(const QString &codice)
{
    return codice == QLatin1String(kCodiceRiferimentoMancanteH) || codice == QLatin1String(kCodiceRiferimentoMancanteC)
           || codice == QLatin1String(kCodiceRiferimentoMancanteW);
}

// The entries that stop neither the checks nor the prints: notes, and the reference values the
// archives lack (their checks say so row by row).
inline bool ErroreNonBloccante(const QString &codice)
{
    return codice == QLatin1String(kCodiceInformazione) || RiferimentoMancante(codice);
}

// A value beyond what physics allows (an efficiency above its kind's bound, a power not above
// zero, a performance coefficient beyond Carnot's): a blocking error naming the field, its item
// and its page.
inline constexpr char kCodiceErroreFuoriLimite[] = "18";
