#pragma once
// Reads a written workbook back as a spreadsheet program would: a short script over openpyxl
// (Debian package python3-openpyxl) loads the file and reports its sheets, merged ranges,
// column widths, row heights and cells with their type, number format, font, fill and note.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>

#include <cmath>

namespace lettura_xlsx {

struct Cella {
    QString tipo;         // openpyxl's data type: "s" text, "n" number, "f" formula
    QJsonValue valore;
    QString formato;      // number format, "General" for none
    bool grassetto = false;
    QString colore;       // font colour "RRGGBB", empty when automatic
    QString riempimento;  // solid fill "RRGGBB", empty when none
    QString allineamento; // horizontal alignment, empty for general
    QString verticale;    // vertical alignment
    QString bordo;        // style of the left border, empty for none
    QString carattere;    // font name
    double dimensione = 0;
    QString nota;         // the cell's note (comment), empty when none
};

struct Foglio {
    QString nome;
    QStringList unioni;             // merged ranges ("A1:F1")
    QMap<QString, int> larghezze;   // column letter -> pixels
    QMap<int, int> altezze;         // row (from 1) -> pixels
    QMap<QString, Cella> celle;     // "B3" -> cell
    Cella cella(const QString &riferimento) const { return celle.value(riferimento); }
};

struct Cartella {
    bool letta = false;
    QString messaggi;  // what the reader printed when it failed
    QList<Foglio> fogli;
};

inline const char *kScript = R"PY(
import json, sys, openpyxl
from openpyxl.cell.cell import MergedCell
from openpyxl.utils import get_column_letter
def rgb(c):
    if c is None or c.type != 'rgb' or c.rgb is None:
        return ''
    return c.rgb[-6:]
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    f = {'nome': ws.title, 'unioni': sorted(str(r) for r in ws.merged_cells.ranges),
         'larghezze': {get_column_letter(i): round(v.width * 7) for v in ws.column_dimensions.values()
                       if v.customWidth for i in range(v.min, v.max + 1)},
         'altezze': {str(k): round(v.height / 0.75) for k, v in ws.row_dimensions.items() if v.height is not None},
         'celle': {}}
    for row in ws.iter_rows():
        for c in row:
            if isinstance(c, MergedCell) or (c.value is None and not c.has_style):
                continue
            f['celle'][c.coordinate] = {
                'tipo': c.data_type, 'valore': c.value, 'formato': c.number_format,
                'grassetto': bool(c.font.b), 'colore': rgb(c.font.color),
                'riempimento': rgb(c.fill.fgColor) if c.fill.fill_type == 'solid' else '',
                'allineamento': c.alignment.horizontal or '', 'verticale': c.alignment.vertical or '',
                'bordo': c.border.left.style or '', 'carattere': c.font.name or '', 'dimensione': c.font.sz or 0,
                'nota': c.comment.text if c.comment else ''}
    out.append(f)
print(json.dumps(out))
)PY";

inline Cartella Leggi(const QString &file)
{
    Cartella cartella;
    QProcess p;
    // Debian's interpreter, the one its package serves
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kScript), file});
    if (!p.waitForStarted(10000)) {
        cartella.messaggi = QStringLiteral("/usr/bin/python3 non avviato");
        return cartella;
    }
    p.waitForFinished(60000);
    const QByteArray uscita = p.readAllStandardOutput();
    cartella.messaggi = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return cartella;
    for (const QJsonValue &v : QJsonDocument::fromJson(uscita).array()) {
        const QJsonObject o = v.toObject();
        Foglio f;
        f.nome = o.value(QStringLiteral("nome")).toString();
        for (const QJsonValue &u : o.value(QStringLiteral("unioni")).toArray())
            f.unioni << u.toString();
        const QJsonObject larghezze = o.value(QStringLiteral("larghezze")).toObject();
        for (auto it = larghezze.begin(); it != larghezze.end(); ++it)
            f.larghezze.insert(it.key(), it.value().toInt());
        const QJsonObject altezze = o.value(QStringLiteral("altezze")).toObject();
        for (auto it = altezze.begin(); it != altezze.end(); ++it)
            f.altezze.insert(it.key().toInt(), it.value().toInt());
        const QJsonObject celle = o.value(QStringLiteral("celle")).toObject();
        for (auto it = celle.begin(); it != celle.end(); ++it) {
            const QJsonObject c = it.value().toObject();
            Cella cella;
            cella.tipo = c.value(QStringLiteral("tipo")).toString();
            cella.valore = c.value(QStringLiteral("valore"));
            cella.formato = c.value(QStringLiteral("formato")).toString();
            cella.grassetto = c.value(QStringLiteral("grassetto")).toBool();
            cella.colore = c.value(QStringLiteral("colore")).toString();
            cella.riempimento = c.value(QStringLiteral("riempimento")).toString();
            cella.allineamento = c.value(QStringLiteral("allineamento")).toString();
            cella.verticale = c.value(QStringLiteral("verticale")).toString();
            cella.bordo = c.value(QStringLiteral("bordo")).toString();
            cella.carattere = c.value(QStringLiteral("carattere")).toString();
            cella.dimensione = c.value(QStringLiteral("dimensione")).toDouble();
            cella.nota = c.value(QStringLiteral("nota")).toString();
            f.celle.insert(it.key(), cella);
        }
        cartella.fogli << f;
    }
    cartella.letta = true;
    return cartella;
}

} // namespace lettura_xlsx
