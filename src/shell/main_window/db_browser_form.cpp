/*
 * Lets the user pick a database file, lists the tables found in its folder and shows one of them
 * in a grid. The open button runs the file dialog, checks the file name, fills the combo box and
 * opens the first table; a choice in the combo box goes straight to the same opening routine. Both
 * paths share the chosen file, from which the folder is worked out at each opening. One table
 * object serves table after table, so it is closed and the grid's columns are cleared before the
 * next is opened.
 */
#include "shell/main_window/db_browser_form.h"

#include "common/messages.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// The separator at the end counts as the last one: on Windows "C:\Prog\Sys" gives "C:/Prog/",
// while "C:\Prog\Sys\" gives "C:/Prog/Sys/". A path without separators has no parent and ends at
// the root.
QString CartellaInizialeBrowser(const QString &cartella, const QString &systemPath2015)
{
    if (!cartella.isEmpty())
        return cartella;
    const QString percorso = QDir::fromNativeSeparators(systemPath2015);
    const int ultimo = percorso.lastIndexOf(QLatin1Char('/'));
    const QString genitore = ultimo >= 0 ? percorso.left(ultimo + 1) : QString();
    return !genitore.isEmpty() && QFileInfo(genitore).isDir() ? genitore : QStringLiteral("/");
}

QString DidascaliaBrowser(const QString &tabella, qint64 record)
{
    // The Italian locale is fixed here, so 12345 records read "12.345" whatever the system's
    // language.
    return QStringLiteral("Esplora tabelle del database [") + tabella + QStringLiteral(" - ") + QLocale(QLocale::Italian).toString(record)
           + QStringLiteral(" record]");
}

TDBBrowserForm::TDBBrowserForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DBBrowserForm"));
    setWindowTitle(QStringLiteral("Esplora tabelle del database"));
    resize(900, 560);
    ScegliFile = [](QWidget *padre, const QString &cartella) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Apri"), cartella,
                                            QStringLiteral("Database di Quovara (%1)").arg(db::Database::kFileName));
    };
    auto *layout = new QVBoxLayout(this);
    DBGrid = new ui::DbGrid(this);
    layout->addWidget(DBGrid, 1);
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Tabella:"), this));
    ComboTABELLE = new QComboBox(this);
    ComboTABELLE->setMinimumWidth(260);
    riga->addWidget(ComboTABELLE);
    riga->addStretch(1);
    auto *apri = new QPushButton(QStringLiteral("Apri"), this);
    apri->setObjectName(QStringLiteral("ButtonAPRI"));
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("ButtonCHIUDI"));
    riga->addWidget(apri);
    riga->addWidget(chiudi);
    layout->addLayout(riga);
    sorgente_ = new ui::DataSource(&DBISAMTable, this);
    DBGrid->setSource(sorgente_);
    connect(apri, &QPushButton::clicked, this, &TDBBrowserForm::ButtonAPRIClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboTABELLE, &QComboBox::textActivated, this, [this](const QString &t) { ApriTabella(t); });
}

// The source is a child object, destroyed by the base class after the table member is gone; it
// must let go of the table first.
TDBBrowserForm::~TDBBrowserForm() { sorgente_->setTable(nullptr); }

void TDBBrowserForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

void TDBBrowserForm::FormShow()
{
    cartellaIniziale = CartellaInizialeBrowser(cartellaIniziale, os::programSettings().SystemPath2015);
}

void TDBBrowserForm::ButtonAPRIClick()
{
    const QString scelto = ScegliFile(this, cartellaIniziale);
    // Cancelling after an earlier choice goes on with that earlier file, so its tables are read
    // again and the first one is shown. With no earlier choice nothing happens.
    if (!scelto.isEmpty())
        fileScelto = scelto;
    if (fileScelto.isEmpty())
        return;
    const QString cartella = QFileInfo(fileScelto).absolutePath();
    QStringList tabelle;
    try {
        // A wrong name is thrown so that it ends in the same message as a failed opening, before
        // the list and the starting folder are touched. The comparison is case-sensitive.
        if (QFileInfo(fileScelto).fileName() != db::Database::kFileName || !QFileInfo::exists(fileScelto))
            throw db::Error(QStringLiteral("Il file non è un database del programma:\r\n") + QDir::toNativeSeparators(fileScelto));
        tabelle = db::Database::openFolder(cartella)->tables();
    } catch (const db::Error &e) {
        MostraMessaggioErrore(e.message());
        return;
    }
    cartellaIniziale = cartella;
    ComboTABELLE->clear();
    ComboTABELLE->addItems(tabelle);
    // Filling the combo box does not emit textActivated, which answers to the user's choice, so
    // the first table is opened by hand.
    if (!tabelle.isEmpty())
        ApriTabella(tabelle.first());
}

bool TDBBrowserForm::ApriTabella(const QString &tabella)
{
    DBISAMTable.close();
    DBGrid->clearColumns();
    setWindowTitle(QStringLiteral("Esplora tabelle del database"));
    try {
        DBISAMTable.setDatabase(db::Database::openFolder(QFileInfo(fileScelto).absolutePath()));
        DBISAMTable.setTableName(tabella);
        DBISAMTable.open();
    } catch (const db::Error &e) {
        DBISAMTable.close();
        MostraMessaggioErrore(e.message());
        return false;
    }
    for (const db::FieldDef &f : DBISAMTable.fieldDefs()) {
        ui::Column c{f.name, f.name, 100};
        c.toolTip = true;
        DBGrid->addColumn(c);
    }
    // Keeps the combo box in step when the call came from the open button; it does not emit
    // textActivated, so this method is not entered again.
    ComboTABELLE->setCurrentText(tabella);
    setWindowTitle(DidascaliaBrowser(tabella, DBISAMTable.recordCount()));
    return true;
}

void ApriDBBrowser(const QString &cartella, QWidget *parent)
{
    TDBBrowserForm finestra(parent);
    finestra.cartellaIniziale = cartella;
    finestra.exec();
}
