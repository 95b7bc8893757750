// The measure detail pages offscreen, on the sample house: a project wall picked twice for a
// wall measure gives two sisters in the copy, a floor measure without floors on the outside is
// told and removed, the generator page appends, replaces and keeps (after "Annulla") its
// generator with the kind's services, its change handlers write the fuel's factors and the
// hot-water efficiency, the electric absorption heat pump is refused, and the solar, cooling
// and regulation pages show and fill their fields.

#include "analysis/interventi_prova.h"
#include "analysis/ui/finestra_interventi.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/page_stack.h"
#include "support/dialogo_modale.h"
#include "support/qt_applicazione.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Widgets need a QApplication, so it is started once for the suite and is all that the fixture
// holds. Each test builds its own EsempioInterventi and its own window, and nothing a test writes
// to tables is handed on through the fixture.
class PagineInterventi : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }
};

// Reads the current row of the measures' table, so the answer depends on where that cursor stands:
// call it after Vai or after a pick. For a generator measure the text is the generator's IDUNICO.
QString Codice(TInterventiMigliorativiForm &w) { return w.dati.DBISAMTableRACCOMANDAZIONI.field(QStringLiteral("CODICESTRUTTURA")).asString(); }

// The project's structure of that code picked in the chooser of "Preleva struttura dalla pratica".
void PrelevaDallaPratica(TInterventiMigliorativiForm &w, const QString &codice)
{
    // Registered before the click below, because the handler has to act on the chooser that this
    // click brings up. The code is captured by value and so does not depend on the caller's
    // string.
    QuandoAppare<TSelezionaStrutturePareteForm>([codice](TSelezionaStrutturePareteForm &d) {
        EXPECT_TRUE(d.Scegli(codice));
        d.ButtonOKClick();
    });
    w.ButtonPRELEVAPRATICA->click();
}

TEST_F(PagineInterventi, AWallPickedTwiceGivesTwoSistersAndAMissingClassRemovesTheMeasure)
{
    EsempioInterventi e(false);
    QString parete;
    {
        // The first wall of the archive will do, since the test compares codes relative to it. The
        // inner block destroys both table objects before the window opens.
        db::Table strutture(e.Database(), QStringLiteral("STRUTTUREV"));
        strutture.open();
        parete = strutture.field(QStringLiteral("CODICE")).asString();
        // no floor of the house on the outside
        db::Table elementi(e.Database(), QStringLiteral("ELEMENTI"));
        elementi.setFilter(QStringLiteral("TIPO=4"));
        elementi.setFiltered(true);
        elementi.open();
        // The loop changes TIPOSOLAIO while the filter tests TIPO, so an edited row stays in the
        // filtered set and stepping on with next() does not lose its place.
        for (elementi.first(); !elementi.eof(); elementi.next()) {
            elementi.edit();
            elementi.field(QStringLiteral("TIPOSOLAIO")).setString(QStringLiteral("2"));
            elementi.post();
        }
        // The rows were changed through another table object; the project's own table is read
        // again so that the window sees them.
        e.pratica->DBISAMTableELEMENTI.refresh();
    }
    ASSERT_FALSE(parete.isEmpty());
    FinestraAperta f(*e.pratica, QStringLiteral("1;3"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(1);
    ASSERT_EQ(w.PaginaCorrente(), PaginaIntervento::Strutture);
    // State before a pick: the empty sheet and a disabled edit button. Both are checked again
    // after the first pick, which proves that the pick itself switches them.
    EXPECT_EQ(w.PageControlSTRUTTURE->currentWidget(), w.TabSheetSTRUTTUREVUOTA);
    EXPECT_FALSE(w.ButtonMODIFICASTRUTTURA->isEnabled());
    PrelevaDallaPratica(w, parete);
    // Each pick adds a letter to the project's code: a wall "M1" becomes "M1.A" at the first pick
    // and "M1.B" at the second, and the measure then points at the newest one.
    EXPECT_EQ(Codice(w), parete + QStringLiteral(".A"));
    EXPECT_EQ(w.PageControlSTRUTTURE->currentWidget(), w.TabSheetOPACHE);
    EXPECT_TRUE(w.ButtonMODIFICASTRUTTURA->isEnabled());
    EXPECT_EQ(w.dati.DBISAMTableDATIIM.field(QStringLiteral("CODICE")).asString(), parete + QStringLiteral(".A"));
    PrelevaDallaPratica(w, parete);
    EXPECT_EQ(Codice(w), parete + QStringLiteral(".B"));
    const QString copia = w.dati.CartellaIntervento(w.dati.IdCorrente());
    // Counted in the measure's own folder. The dot in the pattern leaves out the unsuffixed
    // project wall, so 2 means that the second pick added a sister and did not overwrite the
    // first.
    EXPECT_EQ(RigheTabella(copia, QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE LIKE '") + parete + QStringLiteral(".%'")), 2);
    // Adding the structure row is not enough: at least one building element of the copy must refer
    // to the newest sister.
    EXPECT_GT(RigheTabella(copia, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='") + parete + QStringLiteral(".B'")), 0);

    f.Vai(3);
    ASSERT_EQ(w.dati.TipoCorrente(), 3);
    db::Table orizzontali(e.Database(), QStringLiteral("STRUTTUREH"));
    orizzontali.open();
    // Created only now, so that the list holds what this one pick says. Comparing the whole list
    // also proves that no second message follows.
    RecordedMessages messaggi;
    PrelevaDallaPratica(w, orizzontali.field(QStringLiteral("CODICE")).asString());
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Attenzione intervento migliorativo non valido! Non sono presenti "
                                                           "strutture opache orizzontali verso l'esterno (pavimenti) all'interno "
                                                           "della pratica.")})
        << messaggi.texts().join(u'|').toStdString();
    // The window was opened with "1;3"; the refused floor measure is gone and the wall measure is
    // left.
    EXPECT_EQ(w.dati.NumeroInterventi(), 1);
    // Split at the semicolons so that "3" is compared with whole entries; a plain text search
    // would also find it inside "13".
    EXPECT_EQ(w.dati.TipiPresenti().split(u';').count(QStringLiteral("3")), 0);
}

TEST_F(PagineInterventi, TheGeneratorIsAppendedReplacedAndKeptAfterAnnulla)
{
    EsempioInterventi e(false);
    FinestraAperta f(*e.pratica, QStringLiteral("7"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(7);
    ASSERT_EQ(w.PaginaCorrente(), PaginaIntervento::Generatore);
    EXPECT_EQ(w.ButtonGENERATOREPERSONALIZZATO->text(), QStringLiteral("Appendi generatore personalizzato"));
    EXPECT_FALSE(w.PanelDATIGENERATORE->isVisible());
    bool conferma = true;
    QString tipoScelto = QStringLiteral("CALDAIA A GAS A CONDENSAZIONE");
    int aperture = 0;
    // Stands in for the dialog of a new generator. It captures by reference, so changing conferma
    // or tipoScelto later steers the next opening; returning false plays "Annulla". The proposed
    // description and services are checked at each opening, replacements included.
    w.NuovoGeneratore = [&](QString &descrizione, QString &tipo, bool &riscaldamento, bool &acs) {
        ++aperture;
        EXPECT_EQ(descrizione, QStringLiteral("Generatore interventi migliorativi"));
        EXPECT_TRUE(riscaldamento);
        EXPECT_FALSE(acs);
        tipo = tipoScelto;
        return conferma;
    };
    w.ButtonGENERATOREPERSONALIZZATO->click();
    const QString primo = Codice(w);
    ASSERT_FALSE(primo.isEmpty());
    // A reference to the window's live table, so after a replacement the same name reads the new
    // generator's row.
    db::Table &d = w.dati.DBISAMTableDATIIM;
    EXPECT_EQ(d.field(QStringLiteral("IDUNICO")).asString(), primo);
    EXPECT_EQ(d.field(QStringLiteral("TIPOGENERATORE")).asString(), tipoScelto);
    EXPECT_TRUE(d.field(QStringLiteral("SERVIZIO_RSC")).asBool());
    EXPECT_FALSE(d.field(QStringLiteral("SERVIZIO_ACS")).asBool());
    EXPECT_EQ(w.ButtonGENERATOREPERSONALIZZATO->text(), QStringLiteral("Sostituisci generatore personalizzato"));
    EXPECT_EQ(w.ButtonGENERATOREARCHIVIO->text(), QStringLiteral("Sostituisci generatore da archivio"));
    EXPECT_TRUE(w.PanelDATIGENERATORE->isVisible());
    EXPECT_EQ(w.PageControlGENERATORE->currentWidget(), w.TabSheetCALDAIE);
    // The hot-water panel follows SERVIZIO_ACS, which the stub left false.
    EXPECT_FALSE(w.PanelACS->isVisible());

    // "Annulla" keeps the generator replaced
    const QString copia = w.dati.CartellaIntervento(w.dati.IdCorrente());
    conferma = false;
    w.ButtonGENERATOREPERSONALIZZATO->click();
    // The old generator may be dropped only once the dialog is confirmed: after a refusal the
    // measure keeps its code and the row is still in the copy.
    EXPECT_EQ(Codice(w), primo);
    EXPECT_EQ(RigheTabella(copia, QStringLiteral("GENERATORE"), QStringLiteral("IDUNICO=") + primo), 1);
    conferma = true;
    tipoScelto = QStringLiteral("POMPA DI CALORE");
    w.ButtonGENERATOREPERSONALIZZATO->click();
    // Append, refused replacement and confirmed replacement make three openings, so the refusal
    // did pass through the stub.
    EXPECT_EQ(aperture, 3);
    EXPECT_NE(Codice(w), primo);
    EXPECT_EQ(RigheTabella(copia, QStringLiteral("GENERATORE"), QStringLiteral("IDUNICO=") + primo), 0);
    EXPECT_EQ(w.PageControlGENERATORE->currentWidget(), w.TabSheetPOMPADICALORE);

    // the fuel's handler writes its factors; the hot-water index its efficiency
    db::Table vettori(w.dati.fPFRaccomandazioniForm.Copia().DBISAMTableCOMBUSTIBILI.database(), QStringLiteral("COMBUSTIBILI"));
    // A separate table object carries this filter, so the window's own fuel table keeps its rows
    // and cursor. The pattern stops before the accented last letter and does not depend on how
    // that is upper-cased.
    vettori.setFilter(QStringLiteral("UPPER(DESCRIZIONE) LIKE '%ELETTRICIT%'"));
    vettori.setFiltered(true);
    vettori.open();
    ASSERT_FALSE(vettori.isEmpty());
    d.edit();
    d.field(QStringLiteral("COMBUSTIBILE")).setString(vettori.field(QStringLiteral("DESCRIZIONE")).asString());
    d.post();
    // The test wrote just the fuel's name, through the table and not through a control; the factor
    // can only come from the change handler.
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("FC_EPNR")).asDouble(), vettori.field(QStringLiteral("FP_NREN")).asDouble());
    d.edit();
    d.field(QStringLiteral("ACSPROSPETTO31INDEX")).setInteger(3);
    d.post();
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("ACSETAGN")).asDouble(), 0.80);  // gas instantaneous, type C

    d.edit();
    d.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).setString(QStringLiteral("2"));
    d.post();
    RecordedMessages messaggi;
    // Both conditions of the refusal are confirmed first, since a handler could have reset either
    // of them on post and the message would then be missing for another reason.
    ASSERT_EQ(d.field(QStringLiteral("PDC_TIPOLOGIAPOMPA")).asString(), QStringLiteral("2"));
    ASSERT_EQ(d.field(QStringLiteral("COMBUSTIBILE")).asString(), vettori.field(QStringLiteral("DESCRIZIONE")).asString());
    w.ButtonCALCOLAPDCClick();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Per Pompe di Calore a motore elettrico non è possibile selezionare "
                                                           "\"Tipologia pompa ad assorbimento\".")});
}

TEST_F(PagineInterventi, TheSolarCoolingAndRegulationPages)
{
    EsempioInterventi e(false);
    FinestraAperta f(*e.pratica, QStringLiteral("10;14;15"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(10);
    ASSERT_EQ(w.PaginaCorrente(), PaginaIntervento::SolareTermico);
    db::Table &d = w.dati.DBISAMTableDATIIM;
    // Nothing is picked on this page: the detail row must exist as soon as the measure is shown,
    // and must be the one that the measure refers to.
    ASSERT_EQ(d.field(QStringLiteral("IDUNICO")).asString(), Codice(w));
    d.edit();
    d.field(QStringLiteral("ST_SUPERFICIE")).setDouble(4);
    d.post();
    QWidget *pagina = w.Pagina(PaginaIntervento::SolareTermico);
    pagina->findChild<QPushButton *>(QStringLiteral("ButtonWAUX"))->click();
    pagina->findChild<QPushButton *>(QStringLiteral("ButtonTAUX"))->click();
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("ST_WAUX")).asDouble(), 70);
    EXPECT_DOUBLE_EQ(d.field(QStringLiteral("ST_TAUX")).asDouble(), 2000);
    // The values must also reach the generator's row in the measure's copy, and exactly one row
    // may carry both.
    EXPECT_DOUBLE_EQ(RigheTabella(w.dati.CartellaIntervento(w.dati.IdCorrente()), QStringLiteral("GENERATORE"),
                                  QStringLiteral("ST_WAUX=70 AND ST_TAUX=2000")),
                     1);

    f.Vai(14);
    ASSERT_EQ(w.PaginaCorrente(), PaginaIntervento::MacchinaFrigorifera);
    auto *prodotto = w.Pagina(PaginaIntervento::MacchinaFrigorifera)->findChild<QLineEdit *>(QStringLiteral("cxDBRFC_ETAMM_ETA2TO7"));
    ASSERT_NE(prodotto, nullptr);
    EXPECT_TRUE(prodotto->isReadOnly());
    f.Vai(15);
    ASSERT_EQ(w.PaginaCorrente(), PaginaIntervento::Regolazione);
    auto *sistema = w.Pagina(PaginaIntervento::Regolazione)->findChild<ui::DbComboBox *>(QStringLiteral("cxDBSISTEMAREGOLAZIONE"));
    ASSERT_NE(sistema, nullptr);
    // The test sets nothing here, so the text comes from the data as opened, and reading it from
    // the combo box covers the step from stored value to shown entry.
    EXPECT_EQ(sistema->currentText(), QStringLiteral("Solo ambiente con regolatore"));
}

} // namespace
