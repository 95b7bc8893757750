/*
 * Builds the grid rows from which the generator dialogs are laid out and returns handles to each
 * row's widgets. numero, scelta and spunta create a control, name it after its field, bind it to
 * the shared data source and pass it to riga, which places it and moves the row counter on. The
 * returned RigaDialogo holds plain pointers, so a caller can later enable or hide the row as a
 * whole.
 */
#include "archives/generators/ui/righe_dialogo.h"

#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"

#include <QHBoxLayout>

// Parts the row was built without stay null and are skipped. The casts give the list a single
// element type, QWidget, which the loop needs.
void RigaDialogo::abilita(bool stato) const
{
    for (QWidget *w : {static_cast<QWidget *>(didascalia), controllo, static_cast<QWidget *>(unita),
                       static_cast<QWidget *>(pulsante)})
        if (w)
            w->setEnabled(stato);
}

void RigaDialogo::mostra(bool stato) const
{
    for (QWidget *w : {static_cast<QWidget *>(didascalia), controllo, static_cast<QWidget *>(unita),
                       static_cast<QWidget *>(pulsante)})
        if (w)
            w->setVisible(stato);
}

// A null caption and an empty one differ here: QString() lets the control span the first two
// columns, while an empty string still gets a label in column 0.
RigaDialogo RigheDialogo::riga(const QString &didascalia, QWidget *controllo, const QString &unita,
                               const char *pulsante)
{
    RigaDialogo r;
    // The handle keeps the control itself, not the wrapper made below for the unit, so hiding a
    // row acts on the entry and on the unit label separately.
    r.controllo = controllo;
    // The unit stands just after its entry; the buttons line up in the last column.
    QWidget *campo = controllo;
    if (!unita.isEmpty()) {
        campo = new QWidget;
        auto *h = new QHBoxLayout(campo);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(controllo);
        r.unita = new QLabel(unita);
        h->addWidget(r.unita);
        h->addStretch(1);
    }
    if (!didascalia.isNull()) {
        r.didascalia = new QLabel(didascalia);
        griglia_->addWidget(r.didascalia, riga_, 0);
        griglia_->addWidget(campo, riga_, 1, Qt::AlignLeft);
    } else
        griglia_->addWidget(campo, riga_, 0, 1, 2);
    if (pulsante) {
        r.pulsante = new QPushButton(QString::fromUtf8(pulsante));
        // In a QDialog a push button is auto-default, so Enter could press this one instead of the
        // dialog's own default button.
        r.pulsante->setAutoDefault(false);
        griglia_->addWidget(r.pulsante, riga_, 2);
    }
    // Room left over goes below the rows, not between them.
    griglia_->setRowStretch(riga_, 0);
    // After three rows riga_ is 3 and the still empty row 3 takes the stretch; the next call sets
    // that row back to 0 before filling it.
    ++riga_;
    griglia_->setRowStretch(riga_, 1);
    return r;
}

RigaDialogo RigheDialogo::numero(const char *campo, const char *didascalia, const char *unita, const char *pulsante)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QLatin1String(campo));
    e->bind(ds_, QLatin1String(campo));
    e->setFixedWidth(110);
    e->setAlignment(Qt::AlignRight);
    e->setNumberRule({ui::captionWithoutUnit(QString::fromUtf8(didascalia))});
    return riga(QString::fromUtf8(didascalia), e, QString::fromUtf8(unita), pulsante);
}

RigaDialogo RigheDialogo::scelta(const char *campo, const char *didascalia,
                                 std::initializer_list<std::pair<QVariant, const char *>> voci)
{
    auto *c = new ui::DbComboBox;
    c->setObjectName(QLatin1String(campo));
    c->bind(ds_, QLatin1String(campo));
    // The first item of each pair is the value given to the combo box for the field, the second
    // only the text shown. With no pairs the list starts empty and the caller has to fill it.
    for (const auto &[valore, testo] : voci)
        c->addItem(valore, QString::fromUtf8(testo));
    return riga(QString::fromUtf8(didascalia), c);
}

RigaDialogo RigheDialogo::spunta(const char *campo, const char *testo)
{
    auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
    c->setObjectName(QLatin1String(campo));
    c->bind(ds_, QLatin1String(campo));
    return riga(QString(), c);
}
