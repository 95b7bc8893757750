#pragma once
// The window of the Piemonte summary sheet (SICEE): the project's QUADROSICEE record on six
// pages, filled again from the project at every opening, completed by the certifier (every
// edit posted at once), printed as the summary sheets and exported as the registry's file.

#include "certificates/regional/piemonte/contesto_sicee.h"
#include "certificates/regional/ui/finestra_regionale.h"

#include <QList>
#include <functional>

class Pratica;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ui {
class DataSource;
class DbLineEdit;
}

class TStampaQuadroSICEEForm : public FinestraRegionale {
    Q_OBJECT
public:
    explicit TStampaQuadroSICEEForm(Pratica &pratica, QWidget *parent = nullptr);
    ~TStampaQuadroSICEEForm() override;

    // The project (fPraticaForm), the print kind, the zone, the fetch's error mark and the record.
    ContestoSICEE contesto;
    ui::DataSource *wwDataSourceQUADROSICEE = nullptr;

    QTabWidget *cxPageControlSICEE = nullptr;    // the six pages
    QList<QTabWidget *> PagineInterne;            // the sheets of the first five pages
    QPushButton *ButtonCHIUDI = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *ButtonPRELEVADATI = nullptr;
    QPushButton *btnEsportaXML = nullptr;
    // The units of the specific indices, per m² or per m³ with the destination.
    QList<QLabel *> EtichetteUnitaSpecifiche;
    QLabel *LabelUnitaEPEINV = nullptr;            // always per m²
    // The read-only editors of the five memos, by Tag 1 to 5.
    QList<ui::DbLineEdit *> EditorMemo;

    // The showing: the record opened (appended when missing) and fetched, the first pages, the
    // caption and units of the destination; the window runs it when shown.
    void FormShow() override;
    void ButtonCHIUDIClick();
    void ButtonPRELEVADATIClick();
    void btnStampaClick();
    void btnEsportaXMLClick();
    // The ellipsis of a memo editor: the memo of its Tag in the text editor, posted.
    void cxDBButtonEdit33PropertiesButtonClick(ui::DbLineEdit *editor);
    // The record's destination is not residential; the unit labels follow.
    bool ControllaNonResidenziale();

    // The fill of the record from the project; tests install their own.
    using PrelievoSICEE = std::function<void(ContestoSICEE &)>;
    static PrelievoSICEE ImpostaPrelievoSICEE(PrelievoSICEE prelievo);
    // The file of the export, from the folder and the name proposed (empty: cancelled); tests
    // install their own.
    using SceltaFileSICEE = std::function<QString(const QString &cartella, const QString &proposto)>;
    static SceltaFileSICEE ImpostaSceltaFileSICEE(SceltaFileSICEE scelta);

    // The title of the memo editor of a Tag.
    static QString TitoloMemoSICEE(int tag);

protected:
    ContestoRegionale &ContestoFinestra() override { return contesto; }

private:
    QWidget *PaginaDatiGenerali();
    QWidget *PaginaPrestazioni();
    QWidget *PaginaInformazioni();
    QWidget *PaginaImpianti();
    QWidget *PaginaConsumi();
    QWidget *PaginaDichiarazioni();
    QTabWidget *NuoveSchede(const char *nome);
    QLabel *UnitaSpecifica(const char *campo);
    ui::DbLineEdit *EditorMemoTag(int tag);
};

// Shows the window modally on the project for the zone (-1 the whole building).
void ApriStampaQuadroSICEE(Pratica &pratica, QWidget *parent, int tipoStampa, qint64 zona);


