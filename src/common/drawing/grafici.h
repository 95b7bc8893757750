#pragma once
// Column charts and pies drawn with QPainter alike on the screen, on a printed page and into a
// picture: one column or slice per caption, with its value (and, on a pie, its share).

#include "common/drawing/colonna_grafico.h"

#include <QImage>
#include <QList>
#include <QRectF>

class QPainter;

enum class TipoGrafico { Colonne, Torta };

struct OpzioniGrafico {
    QString titoloAsse;        // of the value axis ("HTr [W/K]"); of the columns only
    QString titoloCategorie;   // under the columns ("Anni"); empty for none
    QString unita;             // after every value (" W/K")
    QString vuoto = QStringLiteral("Nessun dato da rappresentare");
    int decimali = 2;
};

// An empty list draws the axes (or the circle) and the text that says so. Columns may be
// negative: the value axis then runs below 0.
void DisegnaGrafico(QPainter &p, const QRectF &area, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne,
                    const OpzioniGrafico &opzioni);
inline void DisegnaGraficoColonne(QPainter &p, const QRectF &area, const QList<ColonnaGrafico> &colonne,
                                  const OpzioniGrafico &opzioni)
{
    DisegnaGrafico(p, area, TipoGrafico::Colonne, colonne, opzioni);
}

// The column or slice under the point, -1 outside all; `riga` is the font's line height.
int ElementoGraficoIn(const QRectF &area, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne, double riga,
                      const QPointF &punto);

// The chart as a picture of the size given, on white, with a title above it when given.
QImage ImmagineGrafico(const QSize &dimensione, TipoGrafico tipo, const QList<ColonnaGrafico> &colonne,
                       const OpzioniGrafico &opzioni, const QString &titolo = {});
