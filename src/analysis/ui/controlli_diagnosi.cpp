/*
 * Builds the small widgets that the diagnosis pages are assembled from, so that their names,
 * margins and number checks stay uniform. A page starts from PaginaScorrevole or NuovaGriglia, and
 * Riga then appends captioned controls, often editors made by Campo. Widgets are returned without
 * a parent: adding them to a layout that is installed on a widget gives them their owner.
 */
#include "analysis/ui/controlli_diagnosi.h"

#include <QScrollArea>

#include "platform/ui/number_input.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace diagnosi {

ui::DbLineEdit *Campo(ui::DataSource *ds, const QString &campo, const QString &etichetta, int larghezza, bool positivo)
{
    auto *e = new ui::DbLineEdit;
    e->setObjectName(QStringLiteral("cxDBEdit") + campo);
    e->bind(ds, campo);
    ui::NumberRule regola;
    // The rule needs a caption to name in its message, so the bare field name stands in when no
    // label is given.
    regola.caption = etichetta.isEmpty() ? campo : ui::captionWithoutUnit(etichetta);
    regola.nonNegative = positivo;
    e->setNumberRule(regola);
    // Zero or a negative width leaves the sizing to the layout.
    if (larghezza > 0)
        e->setFixedWidth(larghezza);
    return e;
}

QPushButton *Pulsante(const char *nome, const QString &testo)
{
    auto *b = new QPushButton(testo);
    b->setObjectName(QLatin1String(nome));
    // Inside a QDialog an auto-default button would be pressed by Enter while the user is typing
    // in an editor.
    b->setAutoDefault(false);
    return b;
}

QLabel *Intestazione(const QString &testo)
{
    auto *l = new QLabel(testo);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void Riga(QGridLayout *griglia, const QString &etichetta, QWidget *controllo, const QString &unita)
{
    // An empty QGridLayout already counts one row, so the first call fills row 1 and the second
    // row 2.
    const int r = griglia->rowCount();
    griglia->addWidget(new QLabel(etichetta), r, 0);
    auto *campo = new QHBoxLayout;
    campo->setSpacing(6);
    campo->addWidget(controllo);
    if (!unita.isEmpty())
        campo->addWidget(new QLabel(unita));
    campo->addStretch(1);
    griglia->addLayout(campo, r, 1);
}

QGridLayout *NuovaGriglia(QVBoxLayout *pagina)
{
    auto *g = new QGridLayout;
    g->setContentsMargins(8, 4, 8, 4);
    g->setHorizontalSpacing(8);
    g->setColumnStretch(1, 1);
    pagina->addLayout(g);
    return g;
}

// Gives back two things: `pagina`, the outer widget to add to the view, and the layout inside the
// scroll area, where the rows go.
QVBoxLayout *PaginaScorrevole(const char *nome, QWidget *&pagina)
{
    pagina = new QWidget;
    pagina->setObjectName(QLatin1String(nome));
    auto *esterno = new QVBoxLayout(pagina);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto *scorri = new QScrollArea;
    scorri->setWidgetResizable(true);
    scorri->setFrameShape(QFrame::NoFrame);
    auto *contenuto = new QWidget;
    scorri->setWidget(contenuto);
    esterno->addWidget(scorri);
    auto *l = new QVBoxLayout(contenuto);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    return l;
}

QList<QPushButton *> BarraPulsanti(QBoxLayout *layout, std::initializer_list<std::pair<const char *, const char *>> pulsanti)
{
    QList<QPushButton *> fatti;
    auto *barra = new QHBoxLayout;
    // The stretch comes before the buttons and so pushes them to the right edge.
    barra->addStretch();
    for (const auto &[nome, testo] : pulsanti) {
        QPushButton *b = Pulsante(nome, QString::fromUtf8(testo));
        b->setMinimumWidth(90);
        barra->addWidget(b);
        fatti << b;
    }
    layout->addLayout(barra);
    return fatti;
}

} // namespace diagnosi
