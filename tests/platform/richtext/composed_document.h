/*
 * Builds one document purely through the editing calls of richtext::Document, for tests that save,
 * print or reload it. Text goes in at the caret with the typing format set just before it, while
 * cells are filled by table id, row and column, counted from 1. The order of the calls is part of
 * the result: the caret goes into a cell for the inner table, then to the end for what follows.
 */
#pragma once
// The composed document of the tests: a heading, a boxed table of four columns with a silver
// header row and a nested table in one cell, a picture, a page break and a closing line.

#include "platform/richtext/document.h"

#include <QImage>
#include <QPainter>

inline QImage PiantaDiProva()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkBlue, 3));
    p.drawRect(10, 10, 100, 40);
    p.drawLine(60, 10, 60, 50);
    return image;
}

inline void ComponiDocumentoDiProva(richtext::Document &d)
{
    using richtext::Alignment;
    d.setPointSize(13);
    d.setBold(true);
    d.setColor(QColor(0, 0, 128));
    d.setSelText(QStringLiteral("Verifica delle trasmittanze\r\n"));
    d.setBold(false);
    // An invalid QColor removes the colour instead of setting one, so the table starts from plain
    // text.
    d.setColor(QColor());
    d.setPointSize(10);
    const int t = d.insertTable(3, 4);
    const int widths[4] = {1000, 6900, 1200, 400};
    // Row 0 stands for every row, so one call per column frames all three of its cells.
    for (int c = 1; c <= 4; ++c) {
        d.setColumnWidth(t, c, widths[c - 1]);
        d.setCellBorders(t, 0, c, 10);
    }
    d.setCellBackground(t, 1, 0, QColor(192, 192, 192));
    const QString testi[3][4] = {
        {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("U [W/m²K]"), QStringLiteral("Esito")},
        {QStringLiteral("STR.001"), QStringLiteral("Muratura in laterizio alveolato da 30 cm"), QStringLiteral("0,29"),
         QStringLiteral("Sì")},
        {QStringLiteral("SOL.002"), QString(), QStringLiteral("0,24"), QStringLiteral("Sì")}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            d.setCellText(t, r, c, testi[r - 1][c - 1]);
    d.setCellAlignment(t, 1, 0, Alignment::Center);
    d.setCellAlignment(t, 2, 3, Alignment::Right);
    d.setCellAlignment(t, 3, 3, Alignment::Right);
    // The nested table in the description of the floor.
    d.setSelStart(d.cellStart(t, 3, 2));
    d.setSelText(QStringLiteral("Solaio su vespaio\r\n"));
    const int n = d.insertTable(2, 2);
    for (int c = 1; c <= 2; ++c) {
        d.setColumnWidth(n, c, 3000);
        d.setCellBorders(n, 0, c, 5);
    }
    d.setCellText(n, 1, 1, QStringLiteral("Strato"));
    d.setCellText(n, 1, 2, QStringLiteral("Spessore"));
    d.setCellText(n, 2, 1, QStringLiteral("Massetto"));
    d.setCellText(n, 2, 2, QStringLiteral("5 cm"));
    // insertTable leaves the caret inside the new table; without this move the picture and the
    // page break would land in a cell.
    d.setSelStart(d.length());
    d.setSelText(QStringLiteral("Pianta dell'edificio: "));
    d.insertPicture(PiantaDiProva(), 1800, 900);
    d.insertPageBreak();
    d.setSelText(QStringLiteral("Fine della relazione"));
}
