#pragma once
// The building blocks of the certificate windows: labelled data-aware controls in a grid, pages,
// pages of inner pages and framed panels.

#include "common/field_display.h"
#include "common/ui/form_handlers.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_date_edit.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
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

// The record on the window's controls: numbers and memos shown as every data form shows them,
// read again, and given to the controls' source.
inline void MostraRecord(db::Table &record, ui::DataSource *origine)
{
    for (const db::FieldDef &f : record.fieldDefs()) {
        if (f.type == db::FieldType::BCD)
            record.setOnGetText(f.name, TestoNumeroCampo);
        else if (f.type == db::FieldType::Memo)
            record.setOnGetText(f.name, MostraTestoMemo);
    }
    record.refresh();
    origine->setTable(&record);
}

// Writes a whole number into the open record and posts it (a closed record is left alone).
inline void ScriviInteroRecord(db::Table &record, const QString &campo, qint64 valore)
{
    if (!record.active())
        return;
    if (!record.editing())
        record.edit();
    record.field(campo).setInteger(valore);
    record.post();
}

// The four certifier kinds in a row, tagged 1 to 4 ("Ente / Organismo pubblico", "Tecnico
// abilitato", "Energy Manager", "Organismo / Società"); a click writes TIPOTECNICO.
inline QWidget *PulsantiTipoTecnico(QObject *padre, QList<QRadioButton *> &pulsanti, db::Table &record)
{
    auto *riga = new QWidget;
    riga->setObjectName(QStringLiteral("PanelTIPOTECNICO"));
    auto *h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    auto *gruppo = new QButtonGroup(padre);
    const char *nomi[] = {"cxRadioButtonENTEPUBBLICO", "cxRadioButtonTECNICOABILITATO", "cxRadioButtonENERGYMANAGER",
                          "cxRadioButtonSOCIETA"};
    const char *testi[] = {"Ente / Organismo pubblico", "Tecnico abilitato", "Energy Manager", "Organismo / Società"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(testi[i]));
        b->setObjectName(QLatin1String(nomi[i]));
        gruppo->addButton(b, i + 1);
        pulsanti << b;
        h->addWidget(b);
    }
    h->addStretch();
    QObject::connect(gruppo, &QButtonGroup::idClicked, padre,
                     [&record](int tipo) { ScriviInteroRecord(record, QStringLiteral("TIPOTECNICO"), tipo); });
    return riga;
}

// Checks the button of the kind (1 to 4) and clears the others, without their click; any other
// kind leaves them as they are.
inline void MostraTipoTecnicoPulsanti(const QList<QRadioButton *> &pulsanti, int tipo)
{
    if (tipo < 1 || tipo > pulsanti.size())
        return;
    for (int i = 0; i < pulsanti.size(); ++i) {
        const QSignalBlocker blocco(pulsanti[i]);
        pulsanti[i]->setChecked(i + 1 == tipo);
    }
}

} // namespace campi_attestato
