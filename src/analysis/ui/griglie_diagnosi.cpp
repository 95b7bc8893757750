/*
 * Builds four read-only grids over data sources and the texts and icons of their cells. Each
 * public function passes its columns to Griglia, which applies the common settings, while Colonna
 * wraps a field, a caption and an optional text function. Those functions run when a cell is shown
 * and receive the value and the row number; where a text needs a second field, such as the unit,
 * they read it from the same row through Valore. They therefore keep the data source pointer,
 * which must outlive the grid.
 */
#include "analysis/ui/griglie_diagnosi.h"

#include "analysis/ui/diagnosi_form.h"
#include "analysis/diagnosis/validazione_modello.h"
#include "common/number_text.h"
#include "documents/templates/tabelle_documento.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/db_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>

namespace {

// The value of a field of row `riga`, as stored (the cursor does not move).
QVariant Valore(ui::DataSource *ds, int riga, const char *campo)
{
    // Reading by row number matters because the cell being shown is often not on the cursor's row.
    // A missing table, a closed one or an unknown field gives an invalid QVariant, which the text
    // helpers turn into an empty cell.
    db::Table *t = ds->table();
    if (!t || !t->active())
        return {};
    const int f = t->fieldIndex(QLatin1String(campo));
    return f < 0 ? QVariant() : t->valueAt(riga, f);
}

QString Testo(ui::DataSource *ds, int riga, const char *campo) { return Valore(ds, riga, campo).toString(); }

// A number of the field, or nothing for 0.
QString Numero(const QVariant &v, int decimali)
{
    // The test for zero comes before rounding: 0.004 with two decimals is not zero and still gives
    // a text. A value that cannot be read as a number converts to 0 and shows nothing.
    const double n = v.toDouble();
    return !v.isValid() || n == 0 ? QString() : FormattaNumero(n, decimali);
}

// The unit of a row's consumption: its own, kWh for district heating without one.
QString Unita(ui::DataSource *ds, int riga, const char *campoUnita)
{
    // The row's own unit wins. Without one, only district heating gets a default; other fuels give
    // an empty unit, and the consumption cells then stay blank.
    const QString u = Testo(ds, riga, campoUnita);
    return u.isEmpty() && Teleriscaldamento(Testo(ds, riga, "COMBUSTIBILE")) ? QStringLiteral("kWh") : u;
}

ui::Column Colonna(const char *campo, const char *titolo, int larghezza,
                   std::function<QString(const QVariant &, int)> testo = {})
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    c.editable = false;
    // Without a text function this stays empty, as for plain fields such as ANNO.
    c.text = std::move(testo);
    return c;
}

ui::DbGrid *Griglia(const char *nome, ui::DataSource *ds, std::initializer_list<ui::Column> colonne)
{
    // The grid has no parent here, so the caller must place it under a widget that will own it.
    auto *g = new ui::DbGrid;
    g->setObjectName(QLatin1String(nome));
    g->setSource(ds);
    for (const ui::Column &c : colonne)
        g->addColumn(c);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    RotellaGriglia(g);
    return g;
}

QString Data(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    return v.isValid() && d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

ui::DbGrid *GrigliaConsumi(ui::DataSource *ds)
{
    // Makes the text function for both consumption and unit cost, which differ only in what stands
    // between number and unit. With " €/" a value of 1.25 on a row in kWh reads "1,25 €/kWh".
    // prima is kept as a bare pointer, so it must be a string literal.
    const auto consumo = [ds](const char *prima, int decimali) {
        return [ds, prima, decimali](const QVariant &v, int riga) {
            const QString u = Unita(ds, riga, "UM"), n = Numero(v, decimali);
            return n.isEmpty() || u.isEmpty() ? QString() : n + QString::fromUtf8(prima) + u;
        };
    };
    ui::DbGrid *g = Griglia("cxGridCONSUMI", ds,
                            {Colonna("ANNO", "Anno ", 60),
                             Colonna("DESCRIZIONE", "Descrizione", 180),
                             Colonna("DAL", "Dal", 85, [](const QVariant &v, int) { return Data(v); }),
                             Colonna("AL", "Al", 85, [](const QVariant &v, int) { return Data(v); }),
                             Colonna("COMBUSTIBILE", "Combustibile", 150),
                             Colonna("CONSUMO", "Consumo", 120, consumo(" ", 2)),
                             Colonna("COSTOTOTALE", "Costo ", 100,
                                     [](const QVariant &v, int) {
                                         const QString n = Numero(v, 2);
                                         // The early return keeps a zero cost blank instead of
                                         // passing an empty text to the money format.
                                         return n.isEmpty() ? n : TestoMoneta(n);
                                     }),
                             Colonna("COSTOUNITARIO", "Costo unitario", 110, consumo(" €/", 2)),
                             Colonna("UTILIZZO", "Utilizzo per impianto (%)", 150,
                                     [](const QVariant &v, int) { return Numero(v, 2); })});
    g->setEmptyText(QStringLiteral("Nessuna bolletta inserita. Premere OPERAZIONI | Appendi."));
    return g;
}

ui::DbGrid *GrigliaRaffronto(ui::DataSource *ds)
{
    const auto consumo = [ds](const QVariant &v, int riga) {
        // Same rule as in GrigliaConsumi, but the unit comes from UMCONSUMO, and the consumption
        // columns of a row share it.
        const QString u = Unita(ds, riga, "UMCONSUMO"), n = Numero(v, 2);
        return n.isEmpty() || u.isEmpty() ? QString() : n + QLatin1Char(' ') + u;
    };
    // The number of decimals is a parameter because unit costs show three and totals two.
    const auto costo = [](int decimali) {
        return [decimali](const QVariant &v, int) {
            const QString n = Numero(v, decimali);
            return n.isEmpty() ? n : TestoMoneta(n);
        };
    };
    return Griglia("cxGridRAFFRONTO", ds,
                   {Colonna("ANNO", "Anno di riferimento", 110),
                    Colonna("COMBUSTIBILE", "Combustibile", 150),
                    Colonna("COSTOUNITARIO", "Costo unitario", 100, costo(3)),
                    Colonna("TOTALECONSUMO_DGN", "Consumo diagnosi", 120, consumo),
                    Colonna("TOTALECONSUMO_REA", "Consumo reale", 120, consumo),
                    Colonna("DIFFERENZACONSUMO", "Differenza consumo", 120, consumo),
                    Colonna("COSTO_DGN", "Costo diagnosi", 100, costo(2)),
                    Colonna("COSTO_REA", "Costo reale", 100, costo(2)),
                    Colonna("DIFFERENZACOSTO", "Differenza costo", 100, costo(2))});
}

QIcon IconaCongruita(const QString &codice)
{
    const QColor colori[] = {QColor(40, 160, 60), QColor(230, 190, 30), QColor(240, 130, 30), QColor(210, 40, 40)};
    // Code "1" takes the first colour, green, and "4" the last, red. Text that is not a number
    // converts to 0 and, like a code out of range, gives a null icon.
    const int i = codice.toInt();
    if (i < 1 || i > 4)
        return {};
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colori[i - 1]);
    p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return QIcon(pm);
}

ui::DbGrid *GrigliaValidazione(ui::DataSource *ds)
{
    const auto kwh = [](const QVariant &v, int) {
        const QString n = Numero(v, 2);
        return n.isEmpty() ? n : n + QStringLiteral(" kWh");
    };
    ui::DbGrid *g = Griglia("cxGridVALIDAZIONE", ds,
                            {Colonna("ANNO", "Anno di riferimento", 110),
                             Colonna("CONSUMODGN", "Consumo diagnosi", 130, kwh),
                             Colonna("CONSUMOREALE", "Consumo reale", 130, kwh),
                             Colonna("DIFFERENZA", "Differenza consumo", 130, kwh),
                             Colonna("VARIAZIONE", "Variazione %", 90,
                                     [](const QVariant &v, int) { return Numero(v, 2); }),
                             Colonna("CONGRUITA", "Congruità modello", 140,
                                     [](const QVariant &v, int) { return TestoCongruita(v.toString()); })});
    // The position of CONGRUITA in the list above, counted from zero; it must follow any change in
    // the order of the columns.
    const int congruita = 5;
    g->gridModel()->setCellStyle([ds, congruita](int riga, int colonna, ui::CellStyle &stile) {
        // The icon needs the stored code, while the cell's own text has already been translated by
        // TestoCongruita.
        if (colonna == congruita)
            stile.icon = IconaCongruita(Testo(ds, riga, "CONGRUITA"));
    });
    return g;
}

ui::DbGrid *GrigliaInterventi(ui::DataSource *ds)
{
    // Unlike Numero, this shows a zero amount: only a null or invalid value leaves the cell blank.
    const auto moneta = [](const QVariant &v, int) {
        return v.isValid() && !v.isNull() ? TestoMoneta(FormattaNumero(v.toDouble(), 2)) : QString();
    };
    // The payback is rounded to two decimals and then cut at the comma: 7.86 shows 7, while 7.999
    // becomes "8,00" and shows 8.
    return Griglia("cxGridINTERVENTI", ds,
                   {Colonna("DESCRIZIONEBREVE", "Descrizione intervento", 260),
                    Colonna("COSTOINTERVENTO", "Costo intervento", 110, moneta),
                    Colonna("RISPARMIORISCALDAMENTO", "Risparmio con intervento", 170, moneta),
                    Colonna("EPGLRAGG", "EpGl,nren,ragg", 120,
                            [](const QVariant &v, int) { return FormattaNumero(v.toDouble(), 2); }),
                    Colonna("CLASSERAGG", "Classe energetica", 120), Colonna("VAN", "VAN", 110, moneta),
                    Colonna("TEMPORITORNO", "Tempo di ritorno (anni)", 130, [](const QVariant &v, int) {
                        // whole years: the text before the decimal comma
                        return FormattaNumero(v.toDouble(), 2).section(QLatin1Char(','), 0, 0);
                    })});
}
