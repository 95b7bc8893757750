// The pages of the diagnosis that show what its calculation gives: the results (the rated
// building, the spread of the zones' needs, the comparison with the bills and the validation of
// the model); the calculation and the two reports.

#include "analysis/ui/diagnosi_form.h"

#include "analysis/ui/controlli_diagnosi.h"
#include "analysis/ui/grafici_interventi_form.h"
#include "analysis/ui/griglie_diagnosi.h"
#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/titolo_panel.h"
#include "documents/templates/componi_documento.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/field_link.h"
#include "platform/ui/hourglass.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The in-memory copy of the validation that the diagnosis report reads, only while it is
// composed. Its sums are floating-point: the copy keeps them as amounts of two decimals, as the
// results page shows them, rather than with eight.
struct CopiaValidazione {
    // Makes the copy under kNome, after removing one left from before so that the name is free.
    // When the validation table does not exist in memory no copy is made. The source is opened if
    // it was closed, and stays open.
    explicit CopiaValidazione(db::Table &validazione)
    {
        CancellaTabellaMemoria(kNome);
        if (!db::Database::memory()->tableExists(validazione.tableName()))
            return;
        if (!validazione.active())
            validazione.open();
        // The structure is taken from the source at run time, so a column added to the validation
        // reaches the copy without changes here. Only Float columns change type: a sum held as
        // 0.30000000000000004 becomes an amount with two decimals, while text and integer columns
        // stay as they are.
        std::vector<db::FieldDef> campi = validazione.fieldDefs();
        for (db::FieldDef &c : campi)
            if (c.type == db::FieldType::Float) {
                c.type = db::FieldType::BCD;
                c.size = 2;
            }
        db::Database::memory()->createTable(kNome, campi);
        db::Table copia(db::Database::memory(), kNome);
        copia.open();
        // The results grid is bound to this same table, so the record it was on is restored after
        // the scan.
        const db::Bookmark posizione = validazione.bookmark();
        for (validazione.first(); !validazione.eof(); validazione.next())
            CopiaCampiRecord(validazione, copia, true);
        validazione.gotoBookmark(posizione);
    }
    // The table belongs to the memory database and outlives the local cursor that filled it, so it
    // is removed here, also when the composition ends with an exception.
    ~CopiaValidazione() { db::restoreOnExit([&] { CancellaTabellaMemoria(kNome); }); }
    static inline const QString kNome = QStringLiteral("VALIDAZIONEMODELLO");
};

// The folder is read from the settings at each call, so a changed path holds from the next report
// on. The existence of the file is not checked here.
QString ModelloDiagnosi(const char *nome) { return QDir(os::programSettings().TestiPath).filePath(QLatin1String(nome)); }

} // namespace

// Creates the results page with its captions and grids. The two labels stay empty until
// MostraValidazione fills them after a calculation.
QWidget *TDiagnosiForm::CreaPaginaRisultati()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheetRISULTATI"));
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto *prestazione = new QWidget;
    prestazione->setObjectName(QStringLiteral("PanelPRESTAZIONE"));
    auto *lp = new QVBoxLayout(prestazione);
    lp->setContentsMargins(0, 0, 0, 0);
    // These fields are outcomes of the calculation: both the link and the editor are read-only, so
    // nothing typed can reach the record.
    const auto risultato = [this](const char *campo) {
        ui::DbLineEdit *e = diagnosi::Campo(DataSourceDATI_DGN, QLatin1String(campo));
        e->link().setReadOnly(true);
        e->setReadOnly(true);
        return e;
    };
    lp->addWidget(new TTitoloPanelVel(QStringLiteral(" Prestazione energetica edificio"), prestazione));
    QGridLayout *g = diagnosi::NuovaGriglia(lp);
    cxDBEditCLASSERAGG_DGN = risultato("CLASSERAGG_DGN");
    diagnosi::Riga(g, QStringLiteral(" Classe energetica:"), cxDBEditCLASSERAGG_DGN);
    cxDBEditEPGLRAGG_DGN = risultato("EPGLRAGG_DGN");
    diagnosi::Riga(g, QStringLiteral(" EPGL,nren - Indice energia primaria da fonti non rinnovabili:"),
                   cxDBEditEPGLRAGG_DGN, QStringLiteral("kWh/m²"));
    lp->addWidget(new TTitoloPanelVel(
        QStringLiteral(" Differenza fabbisogno termico (art. 9, comma 5, lettera d), D. Lgs 102/2014)"), prestazione));
    // From here `g` is the second grid, under its own title; the rows added above remain in the
    // first.
    g = diagnosi::NuovaGriglia(lp);
    cxDBEditDIFFERENZAFT = risultato("DIFFERENZAFT");
    diagnosi::Riga(g, QStringLiteral(" Differenza tra FT,Max e FT,Min:"), cxDBEditDIFFERENZAFT, QStringLiteral("%"));
    cxLabelCONTABILIZZAZIONE = new QLabel;
    cxLabelCONTABILIZZAZIONE->setObjectName(QStringLiteral("cxLabelCONTABILIZZAZIONE"));
    // The text takes the next free row, and a column span of -1 stretches it to the right edge
    // across captions and values.
    g->addWidget(cxLabelCONTABILIZZAZIONE, g->rowCount(), 0, 1, -1);
    l->addWidget(prestazione);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Raffronto consumi diagnosi e consumi reali"), p));
    cxGridRAFFRONTO = GrigliaRaffronto(DataSourceRAFFRONTO);
    l->addWidget(cxGridRAFFRONTO, 1);
    l->addWidget(new TTitoloPanelVel(QStringLiteral(" Validazione modello di calcolo"), p));
    cxGridVALIDAZIONE = GrigliaValidazione(DataSourceVALIDAZIONE);
    l->addWidget(cxGridVALIDAZIONE, 1);
    cxLabelCONFORMITA = new QLabel;
    cxLabelCONFORMITA->setObjectName(QStringLiteral("cxLabelCONFORMITA"));
    QFont grassetto = cxLabelCONFORMITA->font();
    grassetto.setBold(true);
    cxLabelCONFORMITA->setFont(grassetto);
    cxLabelCONFORMITA->setContentsMargins(8, 0, 8, 8);
    l->addWidget(cxLabelCONFORMITA);
    return p;
}

// Brings the results page into line with the tables after a calculation. It has to run after
// dati.CalcolaDiagnosi, whose outcome it reads from the tables and from UltimaValidazione.
void TDiagnosiForm::MostraValidazione()
{
    db::Table &d = dati.DBISAMTableDATI_DGN;
    // The difference is read only when there is a record; otherwise the label is emptied, so no
    // text of an earlier calculation remains.
    cxLabelCONTABILIZZAZIONE->setText(
        d.active() && !d.isEmpty()
            ? QLatin1Char(' ') + DiagnosiPratica::TestoContabilizzazione(d.field(QStringLiteral("DIFFERENZAFT")).asDouble())
            : QString());
    // the validation's cursor is made again by each calculation: the grid binds it anew
    DataSourceVALIDAZIONE->setTable(nullptr);
    DataSourceVALIDAZIONE->setTable(&dati.DBISAMTableVALIDAZIONE);
    DataSourceRAFFRONTO->setTable(nullptr);
    DataSourceRAFFRONTO->setTable(&dati.DBISAMTableRAFFRONTO);
    // With no year validated there is nothing to judge and the line stays blank.
    cxLabelCONFORMITA->setText(dati.UltimaValidazione.anni > 0
                                   ? QStringLiteral(" Conformità modello di calcolo: ") + TestoConformitaCompleto(dati.UltimaValidazione)
                                   : QString());
}

// Runs the calculation and, if it succeeds, refreshes everything that shows its results. It
// returns false both when errors were found and when no calculation took place; the navigation and
// the two reports then stop.
bool TDiagnosiForm::EseguiCalcoli()
{
    ui::commitFocusedControl();
    QString errori;
    bool calcolata = false;
    {
        ui::Hourglass clessidra;
        calcolata = dati.CalcolaDiagnosi(errori);
    }
    // Errors prevail over the result: even if `calcolata` were true, the pages would not be
    // refreshed.
    if (!errori.isEmpty()) {
        MostraMessaggio(QStringLiteral("Attenzione sono stati individuati i seguenti errori:\r\n\r\n") + errori);
        return false;
    }
    if (calcolata) {
        // The savings of the measures are worked out again before the list of measures is
        // refreshed, so that the list shows the new figures.
        dati.AggiornaRisparmiInterventi();
        MostraValidazione();
        AggiornaGrafici();
        AggiornaElencoInterventi();
    }
    return calcolata;
}

QString TDiagnosiForm::ComponiRelazioneDiagnosi()
{
    ui::commitFocusedControl();
    // An empty string tells the caller that no document was composed. When no calculation is due
    // the results at hand are used as they are.
    if (dati.RicalcoloRichiesto && !EseguiCalcoli())
        return {};
    ui::Hourglass clessidra;
    // Repeated here because EseguiCalcoli, which also refreshes the charts, is skipped when the
    // results are still valid.
    AggiornaGrafici();
    // Must stay a named local: it lives until the return expression has been evaluated, so the
    // copy exists for the whole of ComponiDocumento. A temporary would be gone at the end of this
    // line.
    CopiaValidazione validazione(dati.DBISAMTableVALIDAZIONE);
    // The earlier pictures go first, so that one belonging to a measure or zone since deleted is
    // not left among the new ones.
    dati.CancellaGraficiRelazione();
    SalvaGraficiRelazione();
    PostaTabelleAperte(dati.Proprietario, true);
    return ComponiDocumento(dati.pratica, ModelloDiagnosi(kModelloRelazioneDiagnosi), nullptr, OpzioniRelazioni);
}

// Follows the same path as the diagnosis report with another template, but prepares neither the
// pictures nor the copy of the validation.
QString TDiagnosiForm::ComponiRelazioneDLGS102()
{
    ui::commitFocusedControl();
    if (dati.RicalcoloRichiesto && !EseguiCalcoli())
        return {};
    ui::Hourglass clessidra;
    PostaTabelleAperte(dati.Proprietario, true);
    return ComponiDocumento(dati.pratica, ModelloDiagnosi(kModelloRelazioneDlgs102), nullptr, OpzioniRelazioni);
}
