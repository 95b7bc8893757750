#pragma once
// "Archivio Soggetti": the shared archive of the subjects that recur from project to project
// and of the energy certifiers. Opened to edit it (main window), to pick subjects for a project
// (project window) or to copy one certifier into a certificate record (certificate windows).

#include "certificates/documents/archivio_soggetti.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace ui {
class DataSource;
class DbTreeList;
}

// Where "Appendi" / "OK" copies; none set: the archive is only edited.
struct DestinazioneSoggetti {
    db::Table *soggettiPratica = nullptr;   // the project's subjects (subject kind 1)
    db::Table *attestato2015 = nullptr;     // the 2015 certificate record (QUALIFICAZIONE)
    db::Table *attestatoPre2015 = nullptr;  // the pre-2015 certificate record (QUALIFICAZIONE)
    db::Table *liguria = nullptr;           // the Liguria record (calling certificate kind 2)
    bool nessuna() const { return !soggettiPratica && !attestato2015 && !attestatoPre2015 && !liguria; }
};

class TArchivioSoggettiForm : public QDialog {
    Q_OBJECT
public:
    TArchivioSoggettiForm(const DestinazioneSoggetti &destinazione, int tipoSoggetto, int tipoAPEChiamante,
                          QWidget *parent = nullptr);
    ~TArchivioSoggettiForm() override;

    DestinazioneSoggetti fDestinazione;
    int nTipo;
    int nTipoAPEChiamante;

    db::TableOwner Proprietario;
    db::Table DBISAMTableSOGGETTI{&Proprietario};
    ui::DataSource *DataSourceSOGGETTI = nullptr;

    ui::DbTreeList *cxDBTreeListSOGGETTI = nullptr;
    QWidget *PanelDETTAGLIO = nullptr;
    QStackedWidget *PageControlDETTAGLIO = nullptr;
    QPushButton *ButtonAPPENDI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    QList<QRadioButton *> RadioTIPOTECNICO;  // kinds 1 to 4

    // The subjects picked for the project: this window's own, never written into the shared
    // table, so that another running program keeps its picks.
    QSet<qint64> scelti;

    void FormShow();
    void NuovoSoggetto(bool appendi);
    void Duplica();
    void Elimina();
    void DoppioClick();
    void ButtonAPPENDIClick();
    void MostraTipoTecnico();
    QString TestoRiga(int riga) const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    QWidget *PaginaSoggetto();
    QWidget *PaginaCertificatore();
    void ModificaTesto(const QString &campo, const QString &titolo);
    void AbilitaDettaglio();
};

void ApriArchivioSoggetti(const DestinazioneSoggetti &destinazione, int tipoSoggetto, int tipoAPEChiamante,
                          QWidget *parent = nullptr);
