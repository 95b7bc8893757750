#pragma once
// The update check's window "Auto aggiornamento": a welcome page, the result of the check, the
// news of the offered versions and the end page. No downloaded program is ever started here: a
// free update opens its download page in the browser.

#include "platform/db/table.h"
#include "shell/main_window/aggiornamento.h"

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextEdit;
namespace ui {
class DataSource;
class DbGrid;
} // namespace ui

class TAutoUpdateForm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoUpdateForm(bool automatico, QWidget *parent = nullptr);
    ~TAutoUpdateForm() override;

    bool lAuto = false;
    QUrl urlServizio;          // the request; the settings' host by default
    QString cLink;             // download page
    QString cVersioneSito;     // offered version
    QString cNovita;           // news text
    // The answer handed back: empty (closed before a check ended), "NOUPDATE", "ANNULLAOP" or
    // the download page opened.
    QString cResult;
    EsitoAggiornamento esito = EsitoAggiornamento::Nessuno;

    QStackedWidget *PageControl = nullptr;
    QPushButton *ButtonAVANTI = nullptr, *ButtonNOVITA = nullptr, *ButtonANNULLA = nullptr;
    QTextEdit *MemoRISULTATO = nullptr;
    ui::DbGrid *GridNOVITA = nullptr;
    db::Table TableFACTSHEET;

    void FormShow();
    void ButtonAVANTIClick();
    void ButtonNOVITAClick();
    void ButtonANNULLAClick();
    // The check of page 1: the request, the reading of the answer and its verdict.
    void EseguiVerifica();
    QStringList Righe() const { return righe_; }  // the lines written on page 1

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void Scrivi(const QString &riga, bool grassetto = false);
    void RiempiNovita();
    void ApriPaginaDownload();

    QLabel *benvenuto_ = nullptr, *fine_ = nullptr;
    ui::DataSource *sorgenteNovita_ = nullptr;
    QStringList righe_, html_;
    bool mostrata_ = false;
};

// Runs the check in automatic or interactive mode; the dialog's answer.
QString ApriAutoUpdate(bool automatico, QWidget *parent = nullptr);
