// The subjects page of the project window: the list of the project's subjects and the
// details of the current one.

#include "shell/project_window/pratica_form.h"

#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/popup_menu.h"
#include "shell/project_window/soggetti.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the subjects page and keeps its detail editors in step with the SOGGETTI table. The grid
// and the editors share dsSOGGETTI, so the row chosen in the grid is the record the editors show.
// The menu commands all go through Trafficator, told apart by a number. Opening the table,
// changing record or changing data each lead to AbilitaDettaglioSoggetti, which enables the
// details when there is a record to edit.
QWidget *TPraticaForm::CreaPaginaSoggetti()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetANAGRAFICA"));
    auto *layout = new QVBoxLayout(p);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TTitoloPanelVel(QStringLiteral(" Soggetti"), p));

    auto *operazioni = new QPushButton(QStringLiteral("OPERAZIONI"));
    auto *menu = new ui::PopupMenu(this);
    QAction *elimina = menu->addItem(QStringLiteral("Elimina"), [this] { Trafficator(7); });
    QAction *duplica = menu->addItem(QStringLiteral("Duplica"), [this] { Trafficator(4); });
    menu->addItem(QStringLiteral("Appendi"), [this] { Trafficator(5); });
    menu->addItem(QStringLiteral("Inserisci"), [this] { Trafficator(6); });
    // The state is worked out each time the menu opens, so it follows the table without further
    // hooks. Appendi and Inserisci stay enabled on an empty table, since they are the way to get a
    // first record.
    connect(menu, &QMenu::aboutToShow, this, [this, elimina, duplica] {
        const bool riga = pratica.DBISAMTableSOGGETTI.active() && !pratica.DBISAMTableSOGGETTI.isEmpty();
        elimina->setEnabled(riga);
        duplica->setEnabled(riga);
    });
    connect(operazioni, &QPushButton::clicked, this, [menu, operazioni] { menu->popupBelow(operazioni); });
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 0, 8, 0);
    barra->addWidget(operazioni);
    barra->addStretch(1);
    layout->addLayout(barra);

    cxGridSOGGETTI = new ui::DbGrid;
    cxGridSOGGETTI->setObjectName(QStringLiteral("cxGridSOGGETTI"));
    cxGridSOGGETTI->setSource(&dsSOGGETTI);
    ui::Column nome;
    nome.caption = QStringLiteral("Soggetto");
    nome.width = 320;
    nome.editable = false;
    // Reads the fields by row number, not from the current record, so painting the list does not
    // depend on where the cursor stands. A field the table lacks counts as empty text.
    nome.value = [this](int riga) {
        const auto campo = [this, riga](const char *c) {
            db::Table &s = pratica.DBISAMTableSOGGETTI;
            const auto f = s.findField(QLatin1String(c));
            return f ? s.valueAt(riga, f->index()).toString() : QString();
        };
        return QVariant(TestoSoggetto(campo("NOMINATIVO"), campo("NOME"), campo("FIGURA")));
    };
    cxGridSOGGETTI->addColumn(nome);
    cxGridSOGGETTI->setEmptyText(QStringLiteral("Nessun record inserito. Premere il pulsante Appendi [+]."));
    cxGridSOGGETTI->verticalHeader()->hide();
    cxGridSOGGETTI->horizontalHeader()->setStretchLastSection(true);
    // The same menu serves the button and the grid, so the enabling rule above covers both.
    menu->attachTo(cxGridSOGGETTI);
    layout->addWidget(cxGridSOGGETTI, 1);

    PanelDETTAGLIOSOGGETTI = new QWidget;
    PanelDETTAGLIOSOGGETTI->setObjectName(QStringLiteral("PanelDETTAGLIOSOGGETTI"));
    auto *g = new QGridLayout(PanelDETTAGLIOSOGGETTI);
    g->setContentsMargins(8, 4, 8, 8);
    g->setColumnStretch(1, 1);
    const struct {
        const char *campo, *etichetta;
    } campi[] = {{"FIGURA", " Ruolo:"},    {"NOMINATIVO", " Nominativo:"}, {"NOME", " Nome:"},
                 {"INDIRIZZO", " Indirizzo:"}, {"CAP", " CAP:"},       {"CITTA", " Città:"},
                 {"PROVINCIA", " Provincia:"}, {"CODFISC", " Codice fiscale:"}, {"PIVA", " Partita IVA:"},
                 {"TEL", " Telefono:"},       {"EMAIL", " E-mail:"}};
    int r = 0;
    // The label and its editor share row r, which advances only with the second addWidget: FIGURA
    // takes row 0 and EMAIL, the eleventh entry, row 10.
    for (const auto &c : campi) {
        g->addWidget(new QLabel(QString::fromUtf8(c.etichetta)), r, 0);
        auto *e = new ui::DbLineEdit;
        e->bind(&dsSOGGETTI, QLatin1String(c.campo));
        e->setMaximumWidth(360);
        g->addWidget(e, r++, 1);
    }
    layout->addWidget(PanelDETTAGLIOSOGGETTI);
    // The hooks use PanelDETTAGLIOSOGGETTI without a null test, so they are set after the panel
    // exists.
    pratica.DBISAMTableSOGGETTI.afterOpen = [this](db::Table &) { AbilitaDettaglioSoggetti(); };
    connect(&dsSOGGETTI, &ui::DataSource::recordChanged, this, [this] { AbilitaDettaglioSoggetti(); });
    connect(&dsSOGGETTI, &ui::DataSource::dataChanged, this, [this] { AbilitaDettaglioSoggetti(); });
    return p;
}

// Disabling the panel disables the editors inside it as well, so new fields added to it need no
// code here. A closed table is caught before isEmpty is asked.
void TPraticaForm::AbilitaDettaglioSoggetti()
{
    db::Table &s = pratica.DBISAMTableSOGGETTI;
    PanelDETTAGLIOSOGGETTI->setEnabled(s.active() && !s.isEmpty());
}
