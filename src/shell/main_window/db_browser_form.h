#pragma once
// The table browser "Esplora tabelle del database": any table of a folder database, in a grid. Only the
// database files of this program are opened, through the database layer.

#include "platform/db/table.h"

#include <QDialog>
#include <functional>

class QComboBox;
namespace ui {
class DataSource;
class DbGrid;
} // namespace ui

// The folder the open dialog starts in: `cartella` when given; else the folder part of
// `systemPath2015` (up to and including its last separator) when it exists; else the root.
QString CartellaInizialeBrowser(const QString &cartella, const QString &systemPath2015);
// "Esplora tabelle del database [<table> - <count> record]", the count with the thousands separator.
QString DidascaliaBrowser(const QString &tabella, qint64 record);

class TDBBrowserForm : public QDialog {
    Q_OBJECT
public:
    explicit TDBBrowserForm(QWidget *parent = nullptr);
    ~TDBBrowserForm() override;

    QString cartellaIniziale;   // of the open dialog; empty until the show step sets it
    QString fileScelto;         // the database file chosen last
    // The open dialog: the chosen database file, empty when cancelled. Tests put their own.
    std::function<QString(QWidget *padre, const QString &cartella)> ScegliFile;

    db::Table DBISAMTable;
    ui::DbGrid *DBGrid = nullptr;
    QComboBox *ComboTABELLE = nullptr;  // the tables of the chosen database

    void FormShow();
    void ButtonAPRIClick();
    // Opens a table of the chosen database in the grid; false (and a message) when it cannot.
    bool ApriTabella(const QString &tabella);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataSource *sorgente_ = nullptr;
    bool mostrata_ = false;
};

// Shows the browser with its open dialog starting in `cartella` (empty: decided on show).
void ApriDBBrowser(const QString &cartella, QWidget *parent = nullptr);
