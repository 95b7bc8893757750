#pragma once
// Rows of the small data dialogs of the project window: a caption, a control bound to a field
// of the dialog's data source (named after the field) and its unit, in a form layout.

#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "shell/project_window/pages/regole_numeri.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <initializer_list>

namespace dialogo {

// A number, with its unit beside it and a button after it when given.
inline ui::DbLineEdit *numero(QFormLayout *f, ui::DataSource *ds, const char *campo, const char *didascalia,
                              const char *unita = "", QWidget *pulsante = nullptr)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QLatin1String(campo));
    e->bind(ds, QLatin1String(campo));
    e->setFixedWidth(110);
    ImpostaRegolaNumero(e, QString::fromUtf8(didascalia), QString::fromUtf8(unita));
    auto *riga = new QHBoxLayout;
    riga->addWidget(e);
    if (*unita)
        riga->addWidget(new QLabel(QString::fromUtf8(unita)));
    if (pulsante)
        riga->addWidget(pulsante);
    riga->addStretch(1);
    auto *l = new QLabel(QString::fromUtf8(didascalia));
    l->setObjectName(QStringLiteral("Label") + QLatin1String(campo));
    f->addRow(l, riga);
    return e;
}

inline ui::DbCheckBox *spunta(QFormLayout *f, ui::DataSource *ds, const char *campo, const char *testo)
{
    auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
    c->setObjectName(QLatin1String(campo));
    c->bind(ds, QLatin1String(campo));
    f->addRow(c);
    return c;
}

inline ui::DbComboBox *scelta(QFormLayout *f, ui::DataSource *ds, const char *campo, const char *didascalia,
                              int larghezza = 220)
{
    auto *c = new ui::DbComboBox;
    c->setObjectName(QLatin1String(campo));
    c->bind(ds, QLatin1String(campo));
    c->setMinimumWidth(larghezza);
    f->addRow(QString::fromUtf8(didascalia), c);
    return c;
}

// The buttons at the foot of a dialog, to the right, the first the default one.
inline QList<QPushButton *> pulsanti(QBoxLayout *layout, std::initializer_list<QString> testi)
{
    auto *riga = new QHBoxLayout;
    riga->addStretch(1);
    QList<QPushButton *> creati;
    for (const QString &t : testi) {
        auto *b = new QPushButton(t);
        b->setDefault(creati.isEmpty());
        riga->addWidget(b);
        creati << b;
    }
    layout->addLayout(riga);
    return creati;
}

} // namespace dialogo
