#pragma once
// The captions of the coded fields that the zone, generator and wizard pages offer as lists:
// the emission terminals of UNI/TS 11300-2 (IMPIANTIPERZONA TIPOEMISSIONE, kept as the text of
// their number), the hot-water generators of its Prospetto 31 (ACSPROSPETTO31INDEX) and where a
// generator's hot water is stored (GENERATORE TIPOACCUMULATOREACS).

#include <QVariant>

#include <initializer_list>
#include <utility>

using VociCodificate = std::initializer_list<std::pair<QVariant, const char *>>;

// The panels decoupled from the structure follow the other panels.
inline const VociCodificate kTerminaliEmissione = {
    {QStringLiteral("1"), "Termoconvettori "},
    {QStringLiteral("2"), "Ventilconvettori (Tmedia acqua = 45°C)"},
    {QStringLiteral("3"), "Bocchette in sistemi ad aria calda "},
    {QStringLiteral("4"), "Radiatori su parete esterna isolata"},
    {QStringLiteral("5"), "Radiatori su parete esterna isolata e riflettente"},
    {QStringLiteral("6"), "Radiatori su parete esterna non isolata"},
    {QStringLiteral("7"), "Radiatori su parete interna"},
    {QStringLiteral("8"), "Pannelli isolati annegati a pavimento"},
    {QStringLiteral("9"), "Pannelli annegati a pavimento"},
    {QStringLiteral("10"), "Pannelli annegati a soffitto"},
    {QStringLiteral("11"), "Pannelli a parete"},
    {QStringLiteral("17"), "Pannelli isolati annegati a pavimento (disaccoppiati termicamente)"},
    {QStringLiteral("18"), "Pannelli annegati a pavimento (disaccoppiati termicamente)"},
    {QStringLiteral("19"), "Pannelli annegati a soffitto (disaccoppiati termicamente)"},
    {QStringLiteral("20"), "Pannelli a parete (disaccoppiati termicamente)"},
    {QStringLiteral("12"), "Generatore d'aria calda singolo a basamento o pensile"},
    {QStringLiteral("13"), "Aerotermi ad acqua"},
    {QStringLiteral("14"), "Generatore d'aria calda singolo pensile a condensazione"},
    {QStringLiteral("15"), "Strisce radianti ad acqua, a vapore, a fuoco diretto"},
    {QStringLiteral("16"), "Riscaldatori ad infrarossi"},
};

inline const VociCodificate kGeneratoriProspetto31 = {
    {1, "Generatore a gas istantaneo, Tipo B con pilota permanente"},
    {2, "Generatore a gas istantaneo, Tipo B senza pilota "},
    {3, "Generatore a gas istantaneo, Tipo C senza pilota "},
    {4, "Generatore a gas ad accumulo, Tipo B con pilota permanente"},
    {5, "Generatore a gas ad accumulo, Tipo B senza pilota "},
    {6, "Generatore a gas ad accumulo, Tipo C senza pilota "},
    {7, "Bollitore elettrico ad accumulo"},
    {8, "Bollitore ad accumulo a fuoco diretto a camera aperta"},
    {9, "Bollitore ad accumulo a fuoco diretto a condensazione"},
};

inline const VociCodificate kTipiAccumulatoreAcs = {
    {QStringLiteral("A"), "A - Nessun accumulatore"},
    {QStringLiteral("B"), "B - Accumulatore nel locale della centrale termica"},
    {QStringLiteral("C"), "C - Accumulatori nelle zone termiche"},
};
