#pragma once
// The pieces the pages of the project window are made of: a page with its title strip and its
// rows of caption, control and unit, and the bound controls and grids of those rows.

#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "shell/project_window/pages/regole_numeri.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>
#include <type_traits>

namespace moduli {

inline const QString kVuota = QStringLiteral("Nessun record inserito. Premere il pulsante Appendi [+].");

// A page: a title strip, then rows of caption and control (with its unit beside it), then
// whatever follows.
class Modulo {
public:
    Modulo(QWidget *pagina, const QString &titolo) : layout_(new QVBoxLayout(pagina))
    {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(6);
        layout_->addWidget(new TTitoloPanelVel(titolo, pagina));
    }

    // A row; its caption and unit labels are returned through the pointers when asked. A
    // control of width 0 takes the whole row.
    template <class Controllo>
    Controllo *riga(const QString &etichetta, Controllo *c, const QString &unita = {}, QLabel **didascalia = nullptr,
                    QLabel **misura = nullptr, int larghezza = 140)
    {
        if (!griglia_) {
            griglia_ = new QGridLayout;
            griglia_->setContentsMargins(8, 4, 8, 4);
            griglia_->setHorizontalSpacing(8);
            griglia_->setColumnStretch(1, 1);
            layout_->addLayout(griglia_);
        }
        const int r = griglia_->rowCount();
        auto *l = new QLabel(etichetta);
        griglia_->addWidget(l, r, 0);
        if constexpr (std::is_base_of_v<ui::DbLineEdit, Controllo>)
            ImpostaRegolaNumero(c, etichetta, unita);
        auto *campo = new QHBoxLayout;
        campo->setSpacing(6);
        campo->addWidget(c, larghezza > 0 ? 0 : 1);
        if (larghezza > 0)
            c->setFixedWidth(larghezza);
        auto *u = new QLabel(unita);
        campo->addWidget(u);
        u->setVisible(!unita.isEmpty() || misura);
        if (larghezza > 0)
            campo->addStretch(1);
        griglia_->addLayout(campo, r, 1);
        if (didascalia)
            *didascalia = l;
        if (misura)
            *misura = u;
        return c;
    }
    void sotto(QWidget *w, int stretch = 0) { layout_->addWidget(w, stretch); }
    void titolo(const QString &testo, QWidget *pagina)
    {
        layout_->addWidget(new TTitoloPanelVel(testo, pagina));
        griglia_ = nullptr;  // rows after it start a grid of their own
    }
    void fine() { layout_->addStretch(1); }

private:
    QVBoxLayout *layout_;
    QGridLayout *griglia_ = nullptr;
};

inline ui::DbLineEdit *edit(ui::DataSource *ds, const char *campo)
{
    auto *e = new ui::DbLineEdit;
    e->bind(ds, QLatin1String(campo));
    return e;
}

// A value the calculation of the losses writes (sums of the rooms, volumes): read only.
inline ui::DbLineEdit *calcolato(ui::DataSource *ds, const char *campo)
{
    ui::DbLineEdit *e = edit(ds, campo);
    ImpostaSolaLettura(e, true);
    e->setToolTip(QStringLiteral("Valore calcolato dai dati dei vani (aggiornato dal calcolo delle dispersioni)"));
    return e;
}

inline ui::DbComboBox *combo(ui::DataSource *ds, const char *campo)
{
    auto *c = new ui::DbComboBox;
    c->bind(ds, QLatin1String(campo));
    return c;
}

inline ui::DbCheckBox *spunta(ui::DataSource *ds, const char *campo, const QString &testo)
{
    auto *c = new ui::DbCheckBox(testo);
    c->bind(ds, QLatin1String(campo));
    return c;
}

inline ui::DbGrid *griglia(ui::DataSource *ds, std::initializer_list<ui::Column> colonne)
{
    auto *g = new ui::DbGrid;
    g->setSource(ds);
    for (const ui::Column &c : colonne)
        g->addColumn(c);
    g->setEmptyText(kVuota);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    RotellaGrigliaDB(g);
    return g;
}

inline ui::Column colonna(const char *campo, const char *titolo, int larghezza, bool spunta = false)
{
    ui::Column c;
    c.field = QLatin1String(campo);
    c.caption = QString::fromUtf8(titolo);
    c.width = larghezza;
    c.checkBox = spunta;
    return c;
}

// A column that shows a value the calculation or the checks wrote: never edited.
inline ui::Column colonnaSolaLettura(const QString &campo, const QString &titolo, int larghezza, int banda = -1)
{
    ui::Column c;
    c.field = campo;
    c.caption = titolo;
    c.width = larghezza;
    c.editable = false;
    c.band = banda;
    return c;
}

// A grid of results: read only, without row numbers, the wheel moving its current row.
inline ui::DbGrid *grigliaRisultati(ui::DataSource *ds, const char *nome)
{
    auto *g = new ui::DbGrid;
    g->setObjectName(QLatin1String(nome));
    g->setSource(ds);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RotellaGrigliaDB(g);
    return g;
}

// The page's content in a scroll area of its own, so that a long page never makes the window
// taller than its frame.
inline QWidget *contenutoScorrevole(QWidget *pagina)
{
    auto *esterno = new QVBoxLayout(pagina);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto *scorri = new QScrollArea;
    scorri->setWidgetResizable(true);
    scorri->setFrameShape(QFrame::NoFrame);
    auto *contenuto = new QWidget;
    scorri->setWidget(contenuto);
    esterno->addWidget(scorri);
    return contenuto;
}

// A check box whose long caption goes onto more lines, never wider than about `colonne`
// characters.
inline ui::DbCheckBox *spuntaLunga(ui::DataSource *ds, const char *campo, const QString &testo, int colonne = 100)
{
    QString righe, riga;
    for (const QString &parola : testo.split(QLatin1Char(' '))) {
        if (!riga.isEmpty() && riga.size() + 1 + parola.size() > colonne) {
            righe += riga + QLatin1Char('\n');
            riga.clear();
        }
        riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
    }
    return spunta(ds, campo, righe + riga);
}

inline QWidget *pagina(const char *nome)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    return p;
}

} // namespace moduli
