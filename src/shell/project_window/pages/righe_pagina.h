#pragma once
// Tabs of rows for the item pages: each row, its caption and its control, is one widget
// registered under a name, so that the page's state rules hide or disable both at once.

#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "shell/project_window/pages/regole_numeri.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

// The running of the hot-water recirculation pump, as its factor.
inline const std::initializer_list<std::pair<QVariant, const char *>> kFunzionamentoPompa = {
    {1.0, "Continuo"}, {0.5, "Regolato con dispositivi a tempo"}, {0.8, "Regolato con dispositivi a lettura della temperatura"}};

class RighePagina {
public:
    RighePagina(QTabWidget *tabs, QHash<QString, QWidget *> &controlli) : tabs_(tabs), controlli_(controlli) {}

    // A new tab of rows bound to `ds`.
    QWidget *scheda(const char *nome, const QString &titolo, ui::DataSource *ds)
    {
        auto *p = new QWidget;
        p->setObjectName(QLatin1String(nome));
        layout_ = new QFormLayout(p);
        layout_->setContentsMargins(8, 8, 8, 8);
        tabs_->addTab(p, titolo);
        ds_ = ds;
        return p;
    }
    // Further rows on a tab made before, bound to `ds`.
    void continua(const char *nome, ui::DataSource *ds)
    {
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->widget(i)->objectName() == QLatin1String(nome))
                layout_ = qobject_cast<QFormLayout *>(tabs_->widget(i)->layout());
        ds_ = ds;
    }
    // The control is named `nome` too, for the rules that caption it.
    template <class C>
    C *riga(QLabel *didascalia, C *c, const QString &nome)
    {
        auto *r = new QWidget;
        auto *h = new QHBoxLayout(r);
        h->setContentsMargins(0, 0, 0, 0);
        if (didascalia) {
            didascalia->setMinimumWidth(300);
            h->addWidget(didascalia);
        }
        h->addWidget(c);
        h->addStretch(1);
        layout_->addRow(r);
        controlli_.insert(nome, r);
        c->setObjectName(nome);
        return c;
    }
    ui::DbLineEdit *edit(const char *campo, const char *didascalia, const char *nome = nullptr)
    {
        auto *e = new ui::DbLineEdit;
        e->bind(ds_, QLatin1String(campo));
        e->setFixedWidth(140);
        ImpostaRegolaNumero(e, QString::fromUtf8(didascalia));
        return riga(new QLabel(QString::fromUtf8(didascalia)), e, QLatin1String(nome ? nome : campo));
    }
    // A fraction stored as such (0,97) and shown in per cent (97,00) beside its "[%]" caption.
    ui::DbLineEdit *percentuale(const char *campo, const char *didascalia, const char *nome = nullptr)
    {
        ui::DbLineEdit *e = edit(campo, didascalia, nome);
        ImpostaRegolaNumero(e, QString::fromUtf8(didascalia), {}, true);
        return e;
    }
    ui::DbCheckBox *spunta(const char *campo, const char *testo, const char *nome = nullptr)
    {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo));
        c->bind(ds_, QLatin1String(campo));
        return riga(static_cast<QLabel *>(nullptr), c, QLatin1String(nome ? nome : campo));
    }
    ui::DbComboBox *scelta(const char *campo, const char *didascalia,
                           std::initializer_list<std::pair<QVariant, const char *>> voci, const char *nome = nullptr)
    {
        auto *c = new ui::DbComboBox;
        c->bind(ds_, QLatin1String(campo));
        for (const auto &[valore, testo] : voci)
            c->addItem(valore, QString::fromUtf8(testo));
        return riga(new QLabel(QString::fromUtf8(didascalia)), c, QLatin1String(nome ? nome : campo));
    }
    // A row made by the caller, registered under `nome`.
    void aggiungi(QWidget *riga, const QString &nome)
    {
        layout_->addRow(riga);
        controlli_.insert(nome, riga);
    }
    QLabel *etichetta(const char *nome) { return riga(static_cast<QLabel *>(nullptr), new QLabel, QLatin1String(nome)); }
    QPushButton *pulsante(const char *nome, const char *testo)
    {
        return riga(static_cast<QLabel *>(nullptr), new QPushButton(QString::fromUtf8(testo)), QLatin1String(nome));
    }

private:
    QTabWidget *tabs_;
    QHash<QString, QWidget *> &controlli_;
    ui::DataSource *ds_ = nullptr;
    QFormLayout *layout_ = nullptr;
};
