#pragma once
// The building blocks of the certificate windows: labelled data-aware controls in a grid, pages,
// pages of inner pages and framed panels.

#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace campi_attestato {

// Labelled controls in a grid: each takes a label column and a control column at (row, pair).
class Griglia {
public:
    Griglia(QWidget *contenitore, ui::DataSource *origine) : g_(new QGridLayout(contenitore)), origine_(origine)
    {
        g_->setContentsMargins(8, 8, 8, 8);
        g_->setHorizontalSpacing(6);
        g_->setVerticalSpacing(4);
    }

    QGridLayout *layout() const { return g_; }

    template <class Controllo>
    Controllo *Aggiungi(int riga, int coppia, const QString &etichetta, const char *campo, Controllo *c, int colonne = 1)
    {
        c->setObjectName(QStringLiteral("cxDB") + QLatin1String(campo));
        c->bind(origine_, QLatin1String(campo));
        if (!etichetta.isEmpty()) {
            auto *l = new QLabel(etichetta);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g_->addWidget(l, riga, coppia * 2);
        }
        g_->addWidget(c, riga, coppia * 2 + 1, 1, colonne * 2 - 1);
        return c;
    }
    ui::DbLineEdit *Testo(int riga, int coppia, const QString &etichetta, const char *campo, bool solaLettura = false,
                          int colonne = 1)
    {
        auto *e = Aggiungi(riga, coppia, etichetta, campo, new ui::DbLineEdit, colonne);
        if (solaLettura)
            ImpostaSolaLettura(e, true);
        return e;
    }
    ui::DbSpinEdit *Intero(int riga, int coppia, const QString &etichetta, const char *campo, int massimo = 99999)
    {
        auto *e = Aggiungi(riga, coppia, etichetta, campo, new ui::DbSpinEdit);
        e->setRange(0, massimo);
        return e;
    }
    ui::DbDateEdit *Data(int riga, int coppia, const QString &etichetta, const char *campo)
    {
        return Aggiungi(riga, coppia, etichetta, campo, new ui::DbDateEdit);
    }
    ui::DbCheckBox *Spunta(int riga, int coppia, const QString &testo, const char *campo, int colonne = 1)
    {
        return Aggiungi(riga, coppia, QString(), campo, new ui::DbCheckBox(testo), colonne);
    }
    ui::DbComboBox *Scelta(int riga, int coppia, const QString &etichetta, const char *campo,
                           std::initializer_list<std::pair<QVariant, const char *>> voci, int colonne = 1)
    {
        auto *c = Aggiungi(riga, coppia, etichetta, campo, new ui::DbComboBox, colonne);
        for (const auto &[valore, testo] : voci)
            c->addItem(valore, QString::fromUtf8(testo));
        return c;
    }
    ui::DbMemo *Memo(int riga, int coppia, const QString &etichetta, const char *campo, int altezza, int colonne = 1)
    {
        auto *m = Aggiungi(riga, coppia, etichetta, campo, new ui::DbMemo, colonne);
        m->setFixedHeight(altezza);
        return m;
    }

private:
    QGridLayout *g_;
    ui::DataSource *origine_;
};

inline QWidget *Pagina(const char *nome)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    return p;
}

// A page whose content is a control of inner pages.
inline QTabWidget *PagineInterne(QWidget *pagina, const char *nome)
{
    auto *schede = new QTabWidget;
    schede->setObjectName(QLatin1String(nome));
    (new QVBoxLayout(pagina))->addWidget(schede);
    return schede;
}

inline QGroupBox *Riquadro(const QString &titolo, const char *nome)
{
    auto *r = new QGroupBox(titolo);
    r->setObjectName(QLatin1String(nome));
    return r;
}

} // namespace campi_attestato
