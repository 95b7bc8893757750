/*
 * Builds a form section row by row inside a page's vertical layout. The typed helpers create a
 * control, bind it through Lega to the section's data source and pass it to AggiungiRiga, which
 * puts it after a caption. Controls are created without a parent and get one from the layouts once
 * these belong to a widget.
 */
#include "common/ui/sezione_campi.h"

#include "common/ui/titolo_panel.h"
#include "platform/ui/number_input.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SezioneCampi::SezioneCampi(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, int larghezzaEtichette)
    : SezioneCampi(pagina, new TTitoloPanelVel(titolo), origine, larghezzaEtichette)
{
}

SezioneCampi::SezioneCampi(QVBoxLayout *pagina, QWidget *intestazione, ui::DataSource *origine, int larghezzaEtichette)
    : origine_(origine), larghezza_(larghezzaEtichette)
{
    pagina->addWidget(intestazione);
    righe_ = new QFormLayout;
    righe_->setContentsMargins(8, 6, 8, 10);
    pagina->addLayout(righe_);
}

// With `dopo` the two widgets share a horizontal layout, where the control takes the spare width;
// it also stays the buddy of the caption.
void SezioneCampi::AggiungiRiga(const QString &etichetta, QWidget *c, QWidget *dopo)
{
    if (!dopo) {
        righe_->addRow(Etichetta(etichetta, c), c);
        return;
    }
    auto *riga = new QHBoxLayout;
    riga->addWidget(c, 1);
    riga->addWidget(dopo);
    AggiungiRiga(etichetta, riga, c);
}

void SezioneCampi::AggiungiRiga(const QString &etichetta, QLayout *riga, QWidget *compagno)
{
    righe_->addRow(Etichetta(etichetta, compagno), riga);
}

// `compagno` receives the focus from the caption's shortcut; null leaves the caption without one.
QLabel *SezioneCampi::Etichetta(const QString &testo, QWidget *compagno) const
{
    auto *l = new QLabel(testo);
    l->setMinimumWidth(larghezza_);  // the sections of a page in one column
    if (compagno)
        l->setBuddy(compagno);
    return l;
}

void SezioneCampi::Testi(std::initializer_list<std::pair<const char *, const char *>> righe)
{
    for (const auto &[etichetta, campo] : righe)
        Testo(QString::fromUtf8(etichetta), QLatin1String(campo));
}

// Binds through Lega rather than Riga, since Riga would give each field a row of its own. The
// caption's buddy is the first editor, or none when `campi` is empty.
QList<ui::DbLineEdit *> SezioneCampi::TestiInRiga(const QString &etichetta, const QStringList &campi)
{
    QList<ui::DbLineEdit *> testi;
    auto *riga = new QHBoxLayout;
    for (const QString &campo : campi) {
        auto *e = new ui::DbLineEdit;
        Lega(e, campo);
        riga->addWidget(e);
        testi << e;
    }
    AggiungiRiga(etichetta, riga, testi.isEmpty() ? nullptr : testi.front());
    return testi;
}

ui::DbLineEdit *SezioneCampi::Numero(const QString &etichetta, const QString &campo, QLabel *unita)
{
    ui::DbLineEdit *e = Riga(etichetta, campo, new ui::DbLineEdit, unita);
    // The rule takes the caption stripped of its unit.
    e->setNumberRule({ui::captionWithoutUnit(etichetta), true});
    return e;
}

ui::DbComboBox *SezioneCampi::Scelta(const QString &etichetta, const QString &campo,
                                     std::initializer_list<std::pair<QVariant, const char *>> voci)
{
    auto *c = Riga(etichetta, campo, new ui::DbComboBox);
    for (const auto &[valore, testo] : voci)
        c->addItem(valore, QString::fromUtf8(testo));
    return c;
}

ui::DbComboBox *SezioneCampi::Elenco(const QString &etichetta, const QString &campo, const QStringList &voci)
{
    auto *c = Riga(etichetta, campo, new ui::DbComboBox);
    c->setTextItems(voci);
    return c;
}

// An empty label as wide as the captions keeps the button in the column of the controls.
void SezioneCampi::Pulsante(QPushButton *p)
{
    auto *spazio = new QLabel;
    spazio->setMinimumWidth(larghezza_);
    righe_->addRow(spazio, p);
}

void SezioneCampi::Nota(const QString &testo)
{
    auto *nota = new QLabel(testo);
    nota->setWordWrap(true);
    righe_->addRow(nota);
}

// The row's controls remain bound and can still be found by name. An empty form is left alone.
void SezioneCampi::NascondiUltimaRiga()
{
    if (righe_->rowCount() > 0)
        righe_->setRowVisible(righe_->rowCount() - 1, false);
}

// `layout` is an output: it receives the new page's layout, to which the sections are then added.
QWidget *NuovaPaginaCampi(const char *nome, QVBoxLayout *&layout)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return p;
}
