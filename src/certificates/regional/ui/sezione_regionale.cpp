/*
 * Assembles the pages of the regional windows from titled sections of captioned rows. A section
 * remembers one data source and one caption width, and its typed rows go through Riga, which
 * names, binds and places the control. The widgets pass to the page through its layouts, so the
 * section object itself can be a short-lived local.
 */
#include "certificates/regional/ui/sezione_regionale.h"

#include "common/ui/scelta_file.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/number_input.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The title becomes a panel and the other constructor does the rest, so both kinds of heading give
// the same layout.
SezioneRegionale::SezioneRegionale(QVBoxLayout *pagina, const QString &titolo, ui::DataSource *origine, int larghezza)
    : SezioneRegionale(pagina, new TTitoloPanelVel(titolo), origine, larghezza)
{
}

SezioneRegionale::SezioneRegionale(QVBoxLayout *pagina, QWidget *intestazione, ui::DataSource *origine, int larghezza)
    : origine_(origine), larghezza_(larghezza)
{
    pagina->addWidget(intestazione);
    righe_ = new QFormLayout;
    righe_->setContentsMargins(8, 6, 8, 10);
    pagina->addLayout(righe_);
}

void SezioneRegionale::AggiungiRiga(const QString &etichetta, QWidget *w)
{
    auto *l = new QLabel(etichetta);
    l->setMinimumWidth(larghezza_);  // the sections of a page in one column
    righe_->addRow(l, w);
}

void SezioneRegionale::Testi(std::initializer_list<std::pair<const char *, const char *>> righe)
{
    for (const auto &[etichetta, campo] : righe)
        Testo(QString::fromUtf8(etichetta), campo);
}

ui::DbLineEdit *SezioneRegionale::Numero(const QString &etichetta, const char *campo)
{
    ui::DbLineEdit *e = Testo(etichetta, campo);
    e->setNumberRule({ui::captionWithoutUnit(etichetta), true});
    return e;
}

ui::DbComboBox *SezioneRegionale::Scelta(const QString &etichetta, const char *campo,
                                         std::initializer_list<std::pair<QVariant, const char *>> voci)
{
    // Riga binds the box before its entries exist; each entry pairs the stored value with the text
    // shown.
    auto *c = Riga(etichetta, campo, new ui::DbComboBox);
    for (const auto &[valore, testo] : voci)
        c->addItem(valore, QString::fromUtf8(testo));
    return c;
}

ui::DbComboBox *SezioneRegionale::Elenco(const QString &etichetta, const char *campo, const QStringList &voci)
{
    auto *c = Riga(etichetta, campo, new ui::DbComboBox);
    c->setTextItems(voci);
    return c;
}

void SezioneRegionale::Pulsante(QPushButton *p)
{
    // An empty label as wide as the captions keeps the button in the column of the controls.
    auto *spazio = new QLabel;
    spazio->setMinimumWidth(larghezza_);
    righe_->addRow(spazio, p);
}

QWidget *NuovaPaginaRegionale(const char *nome, QVBoxLayout *&layout)
{
    // The page has no parent until the caller places it; the caller's layout pointer is set here,
    // ready for the sections.
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return p;
}

QString ScegliFileRegionale(const SceltaFileRegionale &sostituta, QWidget *parent, const QString &cartella,
                            const QString &proposto, const QString &filtro)
{
    if (sostituta)
        return sostituta(cartella, proposto);
    return ScegliFileDaSalvare(parent, cartella, proposto, filtro, QStringLiteral("XML"));
}
