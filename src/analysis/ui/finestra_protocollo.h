#pragma once
// The scoring window of a protocol over its one-row project table: a page per criterion with
// its title panel and rows (symbol, description, the field's editor, unit), the record drawn
// from the project at every opening and on "Preleva dati" (after confirmation), each indicator
// recomputed as soon as one of its inputs changes, and the summary printed with "Stampa".
// While the window itself writes the record (the draw, a recomputation) the change handlers
// are detached, and they are attached again on every way out, failures included.

#include "platform/db/owner.h"
#include "platform/db/table.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class Pratica;
class QLabel;
class QPushButton;
class QTabWidget;
struct CriterioProtocollo;
struct Protocollo;
struct SezioneProtocollo;

namespace ui {
class DataSource;
}

class FinestraProtocollo : public QDialog {
    Q_OBJECT
public:
    // The draw fills the record and returns the reference unit ("m²" or "m³").
    using Prelievo = QString (*)(Pratica &pratica, db::Table &record, bool sovrascrivi);

    FinestraProtocollo(Pratica &pratica, const Protocollo &protocollo, Prelievo preleva, QWidget *parent = nullptr);
    ~FinestraProtocollo() override;

    Pratica &fPraticaForm;
    const Protocollo &protocollo;
    QString cUMis = QStringLiteral("m²");  // the reference unit of the specific quantities
    db::TableOwner Proprietario;
    db::Table DBISAMTable{&Proprietario};
    ui::DataSource *wwDataSource = nullptr;

    QTabWidget *PageControlITACA = nullptr;
    QPushButton *ButtonPRELEVADATI = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;

    void FormShow();
    void ButtonPRELEVADATIClick();
    // Prints the record; the file written (empty when none) is kept for the caller.
    void btnStampaClick();
    QString fileStampato;
    std::function<void(const QString &file)> apriStampa;  // empty: the viewer

    // The draw, with the handlers detached and the hourglass shown.
    void PrelevaDati(bool sovrascrivi);
    // The change handlers of the criteria's inputs, set or cleared.
    void AgganciaEventi(bool aggancia);
    // The unit labels from cUMis.
    void AggiornaUnita();

    // The editor of a field (named "cxDB" + field) and the unit label of its row.
    QWidget *Editore(const QString &campo) const { return editori_.value(campo); }
    QLabel *EtichettaUnita(const QString &campo) const { return unita_.value(campo); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    QWidget *Pagina(const SezioneProtocollo &sezione);
    void Ricalcola(const CriterioProtocollo &criterio);
    void ApriTabella();
    void FormClose();

    Prelievo preleva_;
    bool chiusa_ = true;
    QHash<QString, QWidget *> editori_;
    QHash<QString, QLabel *> unita_;
    QHash<QString, QString> testiUnita_;  // by field, with "{u}"
};
