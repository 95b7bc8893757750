#pragma once
// Variants of the sample house made with the project's own cursors: a generator given another
// kind, a second generator copied from the first, a heat pump with its maps.

#include "progetto_motore.h"

#include <QVariant>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

// A second generator of the plant, a copy of `g` with its own key, after it in the plant's order.
inline qint64 CopiaGeneratore(Pratica &p, qint64 g, const Valori &altri)
{
    db::Table &t = p.DBISAMTableGENERATORE;
    EXPECT_TRUE(t.locate(QStringLiteral("IDUNICO"), g));
    std::vector<std::pair<QString, QVariant>> campi;
    for (const db::FieldDef &d : t.fieldDefs())
        if (d.name != QLatin1String("IDUNICO"))
            campi.emplace_back(d.name, t.field(d.name).value());
    t.append();
    for (const auto &[nome, valore] : campi)
        t.field(nome).setValue(valore);
    t.field(QStringLiteral("ORDINE")).setInteger(t.field(QStringLiteral("ORDINE")).asInteger() + 1);
    t.post();
    const qint64 copia = t.field(QStringLiteral("IDUNICO")).asInteger();
    Imposta(t, altri);
    return copia;
}

inline void Tipo(Pratica &p, qint64 g, const char *tipo, const char *combustibile, const Valori &altri = {})
{
    db::Table &t = p.DBISAMTableGENERATORE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), g));
    Imposta(t, {{"TIPOGENERATORE", QString::fromUtf8(tipo)}, {"COMBUSTIBILE", QString::fromUtf8(combustibile)}});
    if (!altri.empty())
        Imposta(t, altri);
}

// A map of a heat pump's figures by the hot and cold source temperatures, °C.
inline void Mappa(db::Table &mappa, qint64 g, std::initializer_list<std::array<double, 3>> punti)
{
    for (const auto &[caldo, freddo, valore] : punti)
        Aggiungi(mappa, {{"IDGENERATORE", g}, {"TSORGENTECALDA", int(caldo)}, {"TSORGENTEFREDDA", int(freddo)},
                         {"VALORE", valore}});
}

// An electric water-to-water heat pump on ground water at 10 °C, delivering at 35 °C and 45 °C.
inline void PompaCalore(Pratica &p, qint64 g)
{
    Tipo(p, g, "POMPA DI CALORE", "Elettricità",
         {{"PDC_TIPOLOGIAPOMPA", "1"}, {"PDC_FONTESORGFREDDA", "4"}, {"PDC_T_SORGFREDDA", 10},
          {"PDC_T_POZZOCALDO_H", 35}, {"PDC_T_POZZOCALDO_W", 45}, {"PDC_T_FREDDA_OFF", -20}, {"PDC_T_CALDA_OFF", 60},
          {"PDC_TIPOFUNZIONAMENTO", "1"}, {"FLUIDOTERMOVETTORE", "Acqua"}, {"PDC_FATTORECC", 0.9},
          {"PDC_FATTORECD", 0.25}, {"PDC_PN_AUX_ESTERNI", 50}, {"METODO_PDC", 1}, {"FC_EPNR", 1.95},
          {"FC_EPR", 0.47}});
    Mappa(p.DBISAMTablePDCPOTENZETERMICHE, g, {{35, 0, 8}, {35, 10, 10}, {45, 0, 7}, {45, 10, 9}});
    Mappa(p.DBISAMTablePDCCOP, g, {{35, 0, 4}, {35, 10, 5}, {45, 0, 3}, {45, 10, 4}});
}
