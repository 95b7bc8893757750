// The page of the current item of the project tree and of the current element of a room.

#include "shell/project_window/pratica_form.h"

#include "common/ui/form_handlers.h"
#include "common/ui/titolo_panel.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/page_stack.h"
#include "project/items/generatori_zone.h"
#include "project/items/tipi_generatore.h"
#include "shell/project_window/pages/colonne_elementi.h"
#include "shell/project_window/pages/stati_zona.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Brings the project window into line with the current node of the project tree. The node's TIPO
// chooses the page, and the tables feeding that page are narrowed to the node's key before its
// panels are redrawn. A tree scroll normally ends in the element handler, which does the same one
// level down for the current element of a room. The flag inScorrimento_ and the disabled controls
// of the tree table keep one scroll from starting another while it is being served.
const QString kIdUnico = QStringLiteral("IDUNICO");

// Runs at the end of the block, whatever way it is left.
template <class F>
struct AllaFine {
    // Held by value, so the guard owns its callable; whatever the callable captures by reference
    // must outlive the guard.
    F f;
    ~AllaFine() { db::restoreOnExit([&] { f(); }); }
};
// AllaFine is an aggregate, for which C++17 deduces no template argument by itself; this guide
// lets a guard be declared straight from a lambda, whose type cannot be written out.
template <class F>
AllaFine(F) -> AllaFine<F>;

// Both ends of the range are the same key, so chiave 12 leaves just the rows keyed 12. A closed
// table is passed over.
void limitaAChiave(db::Table &t, qint64 chiave)
{
    if (t.active())
        t.setRange({chiave}, {chiave});
}

// Whether the composite element the current one belongs to is a floor: it holds a floor.
bool CompostoSolaio(db::Table &elementi)
{
    // A second cursor on the same table does the search, so the current row of elementi, which the
    // caller is still reading, does not move.
    db::Table altri(elementi.database(), elementi.tableName());
    altri.open();
    // Looks for a row with the same IDPARETE and TIPO 4, the floor type. A composite holding only
    // a wall (3) and a window (5) gives false.
    return altri.locate(QStringLiteral("IDPARETE;TIPO"), {elementi.field(QStringLiteral("IDPARETE")).value(), 4});
}

} // namespace

void TPraticaForm::DBISAMTableEDIFICIOAfterScroll()
{
    // Leaves before avvisa exists, so neither loading nor a nested scroll emits statoCambiato.
    if (caricamento_ || inScorrimento_)
        return;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // Declared first and therefore destroyed last: listeners hear of the change once the controls
    // are enabled again and the flag is clear. It also fires on the early returns below.
    AllaFine avvisa{[this] { emit statoCambiato(); }};
    if (!albero.active() || albero.controlsDisabled())
        return;
    ui::Hourglass clessidra;
    inScorrimento_ = true;
    albero.disableControls();
    // The flag is cleared after enableControls, so a scroll raised by enabling the controls is
    // still turned away.
    AllaFine ripristina{[this, &albero] {
        albero.enableControls();
        inScorrimento_ = false;
    }};
    if (albero.isEmpty())
        return;
    const qint64 chiave = albero.field(kIdUnico).asInteger();
    switch (albero.field(QStringLiteral("TIPO")).asInteger()) {
    case 0:
        MostraPagina(TabSheetEDIFICIO);
        pratica.DBISAMTableELENCOZONE.refresh();
        break;
    case 1: {
        // The comparison is strict: 30 September 2015 gives the longer title, 1 October 2015 the
        // plain one, as does a missing date.
        const QDate data = pratica.DBISAMTableDATI.field(QStringLiteral("DATAAPPLICAZIONE")).asDate();
        TitoloZONA->setText(data.isValid() && data < QDate(2015, 10, 1)
                                ? QStringLiteral(" Dati della zona per certificazione singola zona/alloggio")
                                : QStringLiteral(" Dati della zona"));
        limitaAChiave(pratica.DBISAMTableTAVOLE, chiave);
        MostraPagina(TabSheetZONA);
        // Must precede AggiornaPannelliZona, which reads the current plant row and would otherwise
        // describe the row of another zone.
        limitaAChiave(pratica.DBISAMTableIMPIANTIPERZONA, chiave);
        AggiornaPannelliZona();
        break;
    }
    case 2:
        MostraPagina(TabSheetVANO);
        AggiornaPulsantiVano();
        break;
    case 9:
        MostraPagina(TabSheetZONANONSERVITA);
        AggiornaPannelloZonaNonRiscaldata();
        break;
    case 10: {
        MostraPagina(TabSheetIMPIANTO);
        const bool progetto = albero.field(QStringLiteral("METODO_ETAD")).asInteger() == 1;
        LabelDistribuzione->setText(progetto ? TestoDistribuzioneAppendiceA()
                                             : TestoDistribuzioneProspetti21());
        BtnDistribuzione->setText(progetto ? QStringLiteral("Calcola perdite di distribuzione")
                                           : QStringLiteral("Calcola rendimento di distribuzione"));
        FiltraGeneratoriImpianto(pratica, chiave);
        db::Table &trasporto = pratica.DBISAMTableTRASPORTO;
        trasporto.setFilter(QStringLiteral("IDIMPIANTO=") + QString::number(chiave));
        trasporto.setFiltered(true);
        // The priority is the node's record number in the tree table, not a stored field, so it
        // follows the node's position.
        TitoloIMPIANTO->setText(QStringLiteral(" Dettaglio impianto (priorità d'intervento: %1)").arg(albero.recNo()));
        AggiornaPannelliImpianto();
        break;
    }
    case 11: {
        // A generator node hangs under its plant, so the generators are filtered by PADRE first
        // and the node's own one is then located among them.
        FiltraGeneratoriImpianto(pratica, albero.field(QStringLiteral("PADRE")).asInteger());
        db::Table &generatori = pratica.DBISAMTableGENERATORE;
        generatori.locate(kIdUnico, albero.field(QStringLiteral("IDGENERATORE")).value());
        DBISAMTableTIPOGENERATOREChange();
        MostraPagina(TabSheetGENERATORE);
        break;
    }
    default: break;
    }
    // Called for every page; the handler itself returns unless the room page is showing.
    DBISAMTableELEMENTIAfterScroll();
    SelezionaSoloRigaCorrente(cxGridELEMENTI);
}

void TPraticaForm::DBISAMTableELEMENTIAfterScroll()
{
    db::Table &e = pratica.DBISAMTableELEMENTI;
    if (PageControlDATI->currentWidget() != TabSheetVANO || !e.active() || e.controlsDisabled())
        return;
    const int tipo = e.isEmpty() ? -1 : int(e.field(QStringLiteral("TIPO")).asInteger());
    // Indexed by TIPO - 3: a floor, TIPO 4, takes pagine[1], which is page 4. Other types and an
    // empty table (-1) fall back to page 0.
    const int pagine[] = {1, 4, 2, 3};  // walls, floors, windows, bridges
    PageControlELEMENTI->setCurrentIndex(tipo >= 3 && tipo <= 6 ? pagine[tipo - 3] : 0);
    if (tipo < 3 || tipo > 6)
        return;
    const bool interna = e.field(QStringLiteral("PARETEINTERNA")).asBool();
    const bool composto = e.field(QStringLiteral("IDPARETE")).asInteger() != 0;
    for (QLabel *u : {LabelTrasmittanzaParete, LabelTrasmittanzaFinestra, LabelTrasmittanzaSolaio})
        u->setText(TestoTrasmittanzaElementoCorrente(pratica));
    switch (tipo) {
    case 3:
        // Inside a composite (IDPARETE not zero) a wall is given by its area, so the height
        // disappears and the size can be changed only through the composite's button.
        LabelDimensioneParete->setText(composto ? QStringLiteral(" Superficie:") : QStringLiteral(" Lunghezza:"));
        LabelUnitaParete->setText(composto ? QStringLiteral("m²") : QStringLiteral("m"));
        for (QWidget *w : std::initializer_list<QWidget *>{LabelAltezzaParete, LabelUnitaAltezzaParete, EditAltezzaParete})
            w->setVisible(!composto);
        EditDimensioneParete->setEnabled(!composto);
        BtnComposta->setVisible(composto);
        LabelOrientamentoParete->setEnabled(!interna);
        ComboOrientamentoParete->setEnabled(!interna);
        LabelConfineParete->setEnabled(interna);
        ComboConfineParete->setEnabled(interna);
        break;
    case 4:
        ComboConfineSolaio->setEnabled(interna);
        EditTiltSolaio->setEnabled(e.field(QStringLiteral("TIPOSOLAIO")).asString() == QLatin1String("4"));
        EditDimensioneSolaio->setEnabled(!composto);
        BtnCompostaSolaio->setVisible(composto);
        break;
    case 5:
        ComboConfineFinestra->setEnabled(interna);
        ComboOrientamentoFinestra->setEnabled(!interna);
        EditTiltFinestra->setEnabled(!interna);
        if (interna)
            ComboOrientamentoFinestra->setCurrentIndex(-1);
        EditLarghezzaFinestra->setEnabled(!composto);
        EditAltezzaFinestra->setEnabled(!composto);
        BtnCompostaFinestra->setVisible(composto);
        // CompostoSolaio opens another cursor, so it is asked only when the button is visible.
        if (composto)
            BtnCompostaFinestra->setText(CompostoSolaio(e) ? QStringLiteral("Modifica solaio composto")
                                                           : QStringLiteral("Modifica parete composta"));
        break;
    case 6:
        ComboConfinePonte->setEnabled(interna);
        AggiornaFormulaPonteTermico();
        break;
    }
}
