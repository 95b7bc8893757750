#pragma once
// The data of the heat-loss chart: the transmission coefficient HTr (W/K) of every heat-loss
// element of the building, of a zone or of a room, and of every room's exchange with the
// ground, by category of element and by structure, in a MEMORY table of the project.

#include "common/drawing/colonna_grafico.h"

#include <QList>
#include <QString>

class Pratica;

// The first chart level of an element, from its kind (ELEMENTI.TIPO), description, boundary
// and kind of floor; empty for a kind the chart does not show.
QString CategoriaDispersione(int tipo, const QString &descrizione, bool interna, const QString &tipoSolaio);
inline const QString kCategoriaTerreno = QStringLiteral("Scambi terreno");

// The items the chart can be drawn for: 0 the whole building, then each zone and room in the
// order of EDIFICIO.
struct VoceGraficoDispersioni {
    qint64 chiave = 0;
    QString testo;
};
QList<VoceGraficoDispersioni> VociGraficoDispersioni(const QString &cartellaLavoro);

// "GRAFICO_" + the project's component name.
QString TabellaGraficoDispersioni(const Pratica &pratica);

// Remakes the chart table `nome` (MEMORY) for the item (0 the whole building, else a zone or room with the
// rows below it): one row per element with HTr above 0 and one per room with a ground
// surface and a ground loss. The answer is a warning for the user (empty when none): ground
// exchanges cannot be drawn with an outdoor design temperature of 20 °C or more.
QString CreaTabellaGraficoDispersioni(Pratica &pratica, qint64 voce, const QString &nome);
inline QString CreaTabellaGraficoDispersioni(Pratica &pratica, qint64 voce)
{
    return CreaTabellaGraficoDispersioni(pratica, voce, TabellaGraficoDispersioni(pratica));
}

// The columns of the chart table `nome`: a category or a structure with the sum of its HTr: by structure (SOTTOCATEGORIA), only those of `categoria`
// when it is given, or by category (CATEGORIA); in alphabetical order.
QList<ColonnaGrafico> ColonneGraficoDispersioni(const QString &nome, bool perCategoria, const QString &categoria = {});
inline QList<ColonnaGrafico> ColonneGraficoDispersioni(const Pratica &pratica, bool perCategoria,
                                                       const QString &categoria = {})
{
    return ColonneGraficoDispersioni(TabellaGraficoDispersioni(pratica), perCategoria, categoria);
}
