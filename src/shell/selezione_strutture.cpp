#include "shell/selezione_strutture.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/schema/archivi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kTabelle[] = {"STRUTTUREV", "STRUTTUREH", "INFISSI"};

QString CartellaArchivi()
{
    const QString radice = os::programSettings().SystemPath2015;
    return radice.isEmpty() ? QString() : schema::PercorsoArchivi(radice);
}

} // namespace

TSelezionaStruttureForm::TSelezionaStruttureForm(const QString &cartellaLavoro, ModoSelezioneStrutture modo,
                                                 QWidget *parent)
    : QDialog(parent), cartellaLavoro_(cartellaLavoro), modo_(modo)
{
    setObjectName(QStringLiteral("SelezionaStruttureForm"));
    setWindowTitle(QStringLiteral("Selezione struttura"));
    auto *layout = new QVBoxLayout(this);
    ComboTIPO = new QComboBox;
    ComboTIPO->addItems({QStringLiteral("Strutture opache verticali"), QStringLiteral("Strutture opache orizzontali"),
                         QStringLiteral("Componenti finestrati")});
    CheckBoxARCHIVIO = new QCheckBox(QStringLiteral("Visualizza strutture dall'archivio generale del programma"));
    layout->addWidget(ComboTIPO);
    layout->addWidget(CheckBoxARCHIVIO);
    if (modo_ == ModoSelezioneStrutture::SolaioPrincipale) {
        ComboTIPO->setCurrentIndex(1);
        ComboTIPO->hide();
        CheckBoxARCHIVIO->hide();
    }
    ListaSTRUTTURE = new QListWidget;
    ListaSTRUTTURE->setMinimumSize(420, 260);
    layout->addWidget(ListaSTRUTTURE, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    ButtonOK = new QPushButton(QStringLiteral("OK"));
    ButtonOK->setDefault(true);
    ButtonANNULLA = new QPushButton(QStringLiteral("Annulla"));
    pulsanti->addWidget(ButtonOK);
    pulsanti->addWidget(ButtonANNULLA);
    layout->addLayout(pulsanti);
    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, &TSelezionaStruttureForm::Riempi);
    connect(CheckBoxARCHIVIO, &QCheckBox::toggled, this, &TSelezionaStruttureForm::Riempi);
    connect(ListaSTRUTTURE, &QListWidget::itemDoubleClicked, this, &TSelezionaStruttureForm::ButtonOKClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TSelezionaStruttureForm::ButtonOKClick);
    connect(ButtonANNULLA, &QPushButton::clicked, this, &QDialog::reject);
    Riempi();
}

void TSelezionaStruttureForm::Riempi()
{
    ListaSTRUTTURE->clear();
    const QString cartella = CheckBoxARCHIVIO->isChecked() ? CartellaArchivi() : cartellaLavoro_;
    const QString tabella = QLatin1String(kTabelle[qMax(0, ComboTIPO->currentIndex())]);
    if (cartella.isEmpty() || !db::Database::folderHasTable(cartella, tabella))
        return;
    db::Table t(db::Database::openFolder(cartella), tabella);
    t.open();
    const bool infissi = tabella == QLatin1String("INFISSI");
    for (t.first(); !t.eof(); t.next()) {
        if (t.field(QStringLiteral("TIPO")).asInteger() == 0)
            continue;  // a group
        const QString codice = t.field(QStringLiteral("CODICE")).asString();
        const QString descrizione =
            t.field(infissi && t.findField(QStringLiteral("DESCRIZIONE")) ? QStringLiteral("DESCRIZIONE")
                                                                           : QStringLiteral("DESCRIZIONEBREVE"))
                .asString();
        auto *riga = new QListWidgetItem(codice + QStringLiteral("  ") + descrizione, ListaSTRUTTURE);
        riga->setData(Qt::UserRole, codice);
        riga->setData(Qt::UserRole + 1, descrizione);
    }
}

bool TSelezionaStruttureForm::Scegli(const QString &codice)
{
    for (int i = 0; i < ListaSTRUTTURE->count(); ++i)
        if (ListaSTRUTTURE->item(i)->data(Qt::UserRole).toString() == codice) {
            ListaSTRUTTURE->setCurrentRow(i);
            return true;
        }
    return false;
}

void TSelezionaStruttureForm::ButtonOKClick()
{
    QListWidgetItem *riga = ListaSTRUTTURE->currentItem();
    if (!riga)
        return;  // nothing to confirm
    const QString cifra = QString::number(3 + ComboTIPO->currentIndex());
    QString origine;
    if (modo_ == ModoSelezioneStrutture::PonteTermico)
        origine = CheckBoxARCHIVIO->isChecked() ? QStringLiteral("A") : QStringLiteral("P");
    cRisultato = origine + cifra + riga->data(Qt::UserRole).toString() + QLatin1Char('\t')
                 + riga->data(Qt::UserRole + 1).toString();
    accept();
}

QString ApriSelezionaStruttureParete(const QString &cartellaLavoro, ModoSelezioneStrutture modo)
{
    TSelezionaStruttureForm form(cartellaLavoro, modo);
    return form.exec() == QDialog::Accepted ? form.cRisultato : QString();
}

qint64 ApriScambioTerreno(const QString &cartellaLavoro)
{
    if (!db::Database::folderHasTable(cartellaLavoro, QStringLiteral("TERRENO")))
        return -1;
    db::Table terreno(db::Database::openFolder(cartellaLavoro), QStringLiteral("TERRENO"));
    terreno.open();
    QStringList voci;
    QList<qint64> chiavi;
    const bool descritto = terreno.findField(QStringLiteral("DESCRIZIONE")).has_value();
    for (terreno.first(); !terreno.eof(); terreno.next()) {
        const qint64 chiave = terreno.field(QStringLiteral("IDUNICO")).asInteger();
        chiavi << chiave;
        voci << (descritto ? terreno.field(QStringLiteral("DESCRIZIONE")).asString() : QString())
                    + QStringLiteral(" [") + QString::number(chiave) + QLatin1Char(']');
    }
    if (voci.isEmpty()) {
        MostraMessaggio(QStringLiteral("Nessuno scambio terreno-pavimenti definito nel progetto"));
        return -1;
    }
    bool ok = false;
    const QString scelta = QInputDialog::getItem(nullptr, QStringLiteral("Scambio terreno-pavimenti"),
                                                 QStringLiteral("Scambio terreno:"), voci, 0, false, &ok);
    return ok ? chiavi.value(int(voci.indexOf(scelta)), -1) : -1;
}
