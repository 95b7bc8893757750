#pragma once
// The figures of the certificates of D.M. 26/06/2009 (projects applied before 1 October 2015)
// that follow from the record's indices: the energy class and its eight bounds, the envelope
// quality for cooling, the global index, and the number forms of the window and the print.

#include <QString>

#include <array>

class ContestoCertificato;

// Print kinds of the earlier certificates.
enum TipoStampaAttestato2009 {
    kStampa2009AQE = 1,                // qualification certificate, residential
    kStampa2009ACEResidenziale = 2,    // energy certificate, residential
    kStampa2009ACENonResidenziale = 3, // energy certificate, non-residential
    kStampa2009AQENonResidenziale = 4, // qualification certificate, non-residential
};

// Kinds 1 and 4 are the qualification certificates, 2 and 3 the energy certificates; 3 and 4
// give their indices per cubic metre.
inline bool TipoQualificazione2009(int tipo) { return tipo == 1 || tipo == 4; }
inline bool TipoNonResidenziale2009(int tipo) { return tipo == 3 || tipo == 4; }

// Records filled before version 5.02i carry "5.02h" and keep the old layout of subjects,
// owner and cadastral data; any other value, empty included, is the new layout.
inline constexpr char kVersioneTracciatoVecchio[] = "5.02h";
inline constexpr char kVersioneAttestato2009[] = "8.01s";
bool NuovoTracciato2009(ContestoCertificato &contesto);

// The ratio r of the hot-water terms of the class bounds: gross volume / useful area for the
// non-residential kinds when the area is above 0, else 1.
double RapportoClassi2009(int tipo, double volumeLordo, double superficieUtile);
// The bounds of A+, A, B, C, D, E, F (upper, excluded) and G (lower): m·L, plus k/r with hot
// water (m 0.25, 0.5, 0.75, 1, 1.25, 1.75, 2.5, 2.5; k 9, 9, 12, 18, 21, 24, 30, 30).
std::array<double, 8> LimitiClassi2009(double limite, bool acs, double r);

// The class of the record (CLASSEENERGETICA): by EPI, EPACS with hot water (ACSINCLUSO),
// EPILIM, the useful area and the gross volume; per area for kinds 1 and 2.
QString ClasseAttestato2009(ContestoCertificato &contesto);
// QUALITAINVOLUCRO by EPEINV: below 10 "I", below 20 "II", below 30 "III", below 40 "IV", else "V".
QString QualitaInvolucro2009(double epeInv);
// EPI plus EPACS, EPEINV and EPILL for each service asked (PRESTENERGGLOB).
double SommaIndici2009(ContestoCertificato &contesto, bool acs, bool involucroEstivo, bool illuminazione);

// Two decimals with thousands grouping, empty for 0; with the unit " kWh/m³·anno" (kinds 3 and
// 4) or " kWh/m²·anno" (kinds 1 and 2) after a blank.
QString FormattaValore2009(int tipo, bool conUnita, double valore);
// The labels of the eight class bounds on the classification page: "< " and the bound (">= "
// for G) with the unit " kWh/(m³·anno)" or " kWh/(m²·anno)".
std::array<QString, 8> EtichetteScalaClassi2009(ContestoCertificato &contesto);
