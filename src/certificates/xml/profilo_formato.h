#pragma once
// The format versions of the national certificate XML file and what differs between them.
// One set of builders writes every version: where a builder's output depends on the
// version it reads a row of this profile, never a copy of itself (see FORMATI.md).

#include <QString>

enum class FormatoXML {
    v3,    // 3.00: every region but Liguria and Piemonte, and the Emilia-Romagna calculation data
    v4,    // 4.00: Liguria's writer for a building outside Liguria
    v4RL,  // 4-RL.00: Liguria's writer for a building in Liguria
    v5,    // 5.00: Piemonte
};

struct FormatProfile {
    FormatoXML formato;
    QString nome;  // "3.00", "4.00", "4-RL.00", "5.00"

    // consumoAnnuo: decimals, and 2 whatever the format when the region argument is PIEMONTE.
    int decimaliConsumoAnnuo;
    bool consumoAnnuoDueDecimaliPiemonte;
    // descrizioneFonteEnergetica: the description cut to this many characters.
    int lunghezzaDescrizioneFonte;
    // consumoAnnuoUM "0" for the unit written exactly "Nm³"; without it that unit gives "3".
    bool codiceNormalMetroCubo;

    // Outside UMBRIA gas oil gives carrier "14" and other oils "15" (instead of "4"); an
    // empty list still gets "13".
    bool vettoriOlioDistinti;

    // Plant-type codes 26 to 30 (lifts, escalators, moving walkways).
    bool codiciTrasporto;
    // Plant-type codes 32 and 33 (gas water heaters) and 36 (electric water heater).
    bool codiciScaldacqua;

    // Size of the resized building photo: rounded to the nearest pixel, halves to even, or
    // truncated.
    bool fotoArrotondaAlPari;
};

const FormatProfile &ProfiloFormato(FormatoXML formato);
