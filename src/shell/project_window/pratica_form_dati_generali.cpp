// The regional options of the general data page, the ground exchange of a room and the
// formula of a thermal bridge on the element page.

#include "shell/project_window/agganci_tempo_reale.h"
#include "shell/project_window/pratica_form.h"

#include "calc/routines/envelope/calcola_elementi_disperdenti.h"
#include "common/messages.h"
#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "project/items/terreno_vano.h"
#include "shell/dialogs/parametri_ponte_termico.h"
#include "shell/dialogs/selezione_strutture.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds three pieces of the project window and keeps them in step with the data: the regional
// options, the formula block of a thermal bridge and the ground exchange field. The Crea methods
// make widgets bound to the data sources and store them in members; the Aggiorna methods later
// read the current rows and set captions, visibility and enabled state on those members. So each
// Crea method has to run before the Aggiorna method that works on its widgets. The ground field
// works the other way round: its button opens a dialog, and the choice is written to the tree.
const QString kRegionaliGenerico = QStringLiteral("Applicazione disposizioni e limiti regionali");

// What the button of a formula variable takes, by its kind.
QString SuggerimentoVariabile(qint64 tipo)
{
    // The kinds 1 to 3 must match the range that AggiornaFormulaPonteTermico enables; any other
    // kind gives an empty tooltip.
    switch (tipo) {
    case 1: return QStringLiteral("Trasmittanza del componente adiacente");
    case 2: return QStringLiteral("Conduttività equivalente della struttura senza isolante");
    case 3: return QStringLiteral("Spessore della struttura");
    default: return {};
    }
}

} // namespace

QWidget *TPraticaForm::CreaOpzioniDatiGenerali()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(8, 0, 8, 0);
    cxDBCheckBoxLEGGIREGIONALI = new ui::DbCheckBox(kRegionaliGenerico);
    cxDBCheckBoxLEGGIREGIONALI->bind(&dsDATI, QStringLiteral("LEGGIREGIONALI"));
    cxDBCheckBoxOMETTI_FR_ACS_PIE = new ui::DbCheckBox(
        QStringLiteral("Ometti verifica del Fabbisogno di Energia Primaria per ACS prodotta da Solare Termico (punto 3.4, "
                       "Allegato 1, DGR Piemonte 45-11967)"));
    cxDBCheckBoxOMETTI_FR_ACS_PIE->bind(&dsDATI, QStringLiteral("OMETTI_FR_ACS_PIE"));
    // Starts hidden; AggiornaOpzioniRegionali shows it once the region read from the data is
    // PIEMONTE.
    cxDBCheckBoxOMETTI_FR_ACS_PIE->hide();
    l->addWidget(cxDBCheckBoxLEGGIREGIONALI);
    l->addWidget(cxDBCheckBoxOMETTI_FR_ACS_PIE);

    l->addWidget(CreaTipoIntervento());
    return p;
}

void TPraticaForm::AggiornaOpzioniRegionali()
{
    db::Table &dati = pratica.DBISAMTableDATI;
    // With the table closed or empty both the region and the date stay null, so the generic
    // caption is used and the electric conversion panel is hidden.
    const bool righe = dati.active() && !dati.isEmpty();
    const QString regione = righe ? dati.field(QStringLiteral("REGIONE")).asString() : QString();
    if (regione == QLatin1String("PIEMONTE") || regione == QLatin1String("LIGURIA")
        || regione == QLatin1String("EMILIA ROMAGNA")) {
        cxDBCheckBoxLEGGIREGIONALI->setEnabled(true);
        cxDBCheckBoxLEGGIREGIONALI->setText(QStringLiteral("Applicazione disposizioni e limiti Regione ") + regione);
        if (regione == QLatin1String("PIEMONTE"))
            cxDBCheckBoxOMETTI_FR_ACS_PIE->show();
    } else {
        // Only the look of the box changes here: the stored LEGGIREGIONALI value is left as it is.
        cxDBCheckBoxLEGGIREGIONALI->setEnabled(false);
        cxDBCheckBoxLEGGIREGIONALI->setText(kRegionaliGenerico);
        cxDBCheckBoxOMETTI_FR_ACS_PIE->hide();
    }
    const QDate data = righe ? dati.field(QStringLiteral("DATAAPPLICAZIONE")).asDate() : QDate();
    // The comparison is strict: a date one day before the limit shows the panel, the limit itself
    // hides it. The validity test comes first so that a missing date hides it too.
    PanelCONVERSIONEELETTRICA->setVisible(data.isValid() && data < QDate(2015, 10, 1));
    AggiornaTipiIntervento(false);
}

QWidget *TPraticaForm::CreaFormulaPonteTermico()
{
    auto *p = new QWidget;
    auto *g = new QGridLayout(p);
    g->setContentsMargins(8, 0, 8, 0);
    g->setHorizontalSpacing(8);
    g->setColumnStretch(1, 1);
    const auto campo = [this](const QString &nome) {
        auto *e = new ui::DbLineEdit;
        e->bind(&dsELEMENTI, nome);
        return e;
    };
    g->addWidget(new QLabel(QStringLiteral(" Formula:")), 0, 0);
    EditFormulaPonte = campo(QStringLiteral("FORMULAPTDESC"));
    g->addWidget(EditFormulaPonte, 0, 1, 1, 3);
    // Index i counts from 0 but the fields and grid rows from 1: i = 0 binds DESCPTVAR1,
    // FORMULAPTVAR1 and UMPTVAR1 on row 1, under the formula on row 0.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        auto *descrizione = campo(QStringLiteral("DESCPTVAR") + n);
        ImpostaSolaLettura(descrizione, true);
        EditVariabilePonte[i] = campo(QStringLiteral("FORMULAPTVAR") + n);
        EditVariabilePonte[i]->setFixedWidth(90);
        PulsanteVariabilePonte[i] = EditVariabilePonte[i]->addButton();
        // The suffix n is captured by value because the click comes long after the loop variable
        // is gone.
        connect(EditVariabilePonte[i], &ui::DbLineEdit::buttonClicked, this, [this, n] {
            AggiornaParametriPonteTermicoVariabile(*this, pratica.DBISAMTableELEMENTI, n);
        });
        auto *unita = campo(QStringLiteral("UMPTVAR") + n);
        ImpostaSolaLettura(unita, true);
        unita->setFixedWidth(60);
        // The three widgets are kept together so that AggiornaFormulaPonteTermico can hide the
        // whole row.
        RigaVariabilePonte[i] = {descrizione, EditVariabilePonte[i], unita};
        g->addWidget(descrizione, i + 1, 1);
        g->addWidget(EditVariabilePonte[i], i + 1, 2);
        g->addWidget(unita, i + 1, 3);
    }
    LabelFuoriLimitePonte = new QLabel(QStringLiteral("Valore fuori dal campo di validità della formula"));
    g->addWidget(LabelFuoriLimitePonte, 4, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral(" Validità:")), 5, 0);
    EditValiditaPonte = campo(QStringLiteral("VALIDITAPTDESC"));
    g->addWidget(EditValiditaPonte, 5, 1, 1, 3);
    return p;
}

void TPraticaForm::AggiornaFormulaPonteTermico()
{
    db::Table &e = pratica.DBISAMTableELEMENTI;
    for (int i = 0; i < 3; ++i) {
        // Reads the current ELEMENTI row without testing for one, so the caller must have the
        // table open on an element. A kind of 2 gives its tooltip and an enabled button; 0 gives
        // no tooltip and a disabled one.
        const qint64 tipo = e.field(QStringLiteral("TIPOBTNCLICKPTVAR") + QString::number(i + 1)).asInteger();
        PulsanteVariabilePonte[i]->setToolTip(SuggerimentoVariabile(tipo));
        PulsanteVariabilePonte[i]->setEnabled(tipo >= 1 && tipo <= 3);
    }
    // Bridges of the standard's abacus (numbers from 100) show their formula; custom ones do not.
    const int numero = e.field(QStringLiteral("CODICESTRUTTURA")).asString().mid(4, 3).toInt();
    // The number is characters five to seven of the code: "105" there gives 105 and counts as an
    // abacus bridge, unless PTPERSONALE is set. A short code or one without digits there converts
    // to 0 and is treated as custom.
    const bool grigio = numero < 100 || e.field(QStringLiteral("PTPERSONALE")).asBool();
    for (ui::DbLineEdit *d : {EditFormulaPonte, EditValiditaPonte}) {
        d->setEnabled(!grigio);
        ImpostaSolaLettura(d, true);
        if (grigio) {
            QPalette pal = d->palette();
            pal.setColor(QPalette::Base, pal.color(QPalette::Button));
            d->setPalette(pal);
        }
    }
    for (const auto &riga : RigaVariabilePonte)
        for (QWidget *w : riga)
            w->hide();
    LabelFuoriLimitePonte->hide();
    EditValiditaPonte->hide();
}

QWidget *TPraticaForm::CreaCampoTerreno()
{
    cxDBButtonEditCALCOLADISPERSIONETERRENO = new ui::DbLineEdit;
    cxDBButtonEditCALCOLADISPERSIONETERRENO->bind(&dsEDIFICIO, QStringLiteral("DISPERSIONETERRENO"));
    // Nothing is typed here: the value changes through the ground dialog opened by the button.
    cxDBButtonEditCALCOLADISPERSIONETERRENO->setReadOnly(true);
    cxDBButtonEditCALCOLADISPERSIONETERRENO->addButton({}, QStringLiteral("Scambio terreno-pavimenti"));
    connect(cxDBButtonEditCALCOLADISPERSIONETERRENO, &ui::DbLineEdit::buttonClicked, this,
            [this] { cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick(); });
    // The form's eventFilter sees the events of this field before the field does.
    cxDBButtonEditCALCOLADISPERSIONETERRENO->installEventFilter(this);
    return cxDBButtonEditCALCOLADISPERSIONETERRENO;
}

void TPraticaForm::cxDBButtonEditCALCOLADISPERSIONETERRENOPropertiesButtonClick()
{
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    const qint64 terreno = ApriScambioTerreno(&pratica, this);
    // A negative result means no exchange was chosen and leaves the room alone; 0 still counts as
    // a choice.
    if (terreno >= 0)
        AssegnaScambioTerrenoVano(albero, terreno);
    // Also after a cancel: the ground dialog may have changed the exchanges it lists.
    try {
        RicalcoloSeTempoReale(*this);
    } catch (const std::exception &e) {
        // A failed recalculation is reported here and goes no further, so the refresh below still
        // brings the tree up to date.
        MostraMessaggioErrore(QString::fromUtf8(e.what()));
    }
    albero.refresh();
}
