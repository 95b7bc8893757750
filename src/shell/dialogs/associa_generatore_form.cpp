#include "shell/dialogs/associa_generatore_form.h"

#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "shell/dialogs/righe_dialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TAssociaGeneratoreAllaZonaForm::TAssociaGeneratoreAllaZonaForm(const QString &cartella, const QString &generatore,
                                                               const QStringList &zone, QWidget *parent)
    : QDialog(parent), lista(zone)
{
    setObjectName(QStringLiteral("AssociaGeneratoreAllaZonaForm"));
    setWindowTitle(QStringLiteral(" Associa generatore alle zone"));
    auto *layout = new QVBoxLayout(this);
    TitoloPanel = new TTitoloPanelVel(QStringLiteral(" ") + generatore, this);
    layout->addWidget(TitoloPanel);
    layout->addWidget(new QLabel(QStringLiteral(" Seleziona le zone servite dal generatore:")));
    cxCheckListBoxZONE = new QListWidget;
    cxCheckListBoxZONE->setMinimumSize(360, 220);
    layout->addWidget(cxCheckListBoxZONE, 1);
    const QList<QPushButton *> pulsanti = dialogo::pulsanti(layout, {QStringLiteral("OK"), QStringLiteral("Annulla")});
    ButtonOK = pulsanti[0];
    ButtonANNULLA = pulsanti[1];
    ButtonTUTTE = new QPushButton(QStringLiteral("Tutte le zone"));
    if (auto *riga = qobject_cast<QHBoxLayout *>(layout->itemAt(layout->count() - 1)->layout()))
        riga->insertWidget(0, ButtonTUTTE);  // to the left, apart from the two that close
    connect(ButtonOK, &QPushButton::clicked, this, [this] { Conferma(false); });
    connect(ButtonTUTTE, &QPushButton::clicked, this, [this] { Conferma(true); });
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);

    db::Table edificio(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    edificio.setFilter(QStringLiteral("TIPO=1"));
    edificio.setFiltered(true);
    edificio.open();
    for (edificio.first(); !edificio.eof(); edificio.next()) {
        const QString chiave = QString::number(edificio.field(QStringLiteral("IDUNICO")).asInteger());
        auto *voce = new QListWidgetItem(edificio.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), cxCheckListBoxZONE);
        voce->setData(Qt::UserRole, chiave);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(lista.contains(chiave) ? Qt::Checked : Qt::Unchecked);
    }
}

void TAssociaGeneratoreAllaZonaForm::Conferma(bool tutte)
{
    lista.clear();
    for (int i = 0; i < cxCheckListBoxZONE->count(); ++i) {
        const QListWidgetItem *voce = cxCheckListBoxZONE->item(i);
        if (tutte || voce->checkState() == Qt::Checked)
            lista << voce->data(Qt::UserRole).toString();
    }
    lResult = true;
    accept();
}

bool ApriAssociaGeneratoreAllaZona(const QString &cartella, const QString &generatore, QStringList &zone, QWidget *parent)
{
    TAssociaGeneratoreAllaZonaForm form(cartella, generatore, zone, parent);
    form.exec();
    if (form.lResult)
        zone = form.lista;
    return form.lResult;
}
