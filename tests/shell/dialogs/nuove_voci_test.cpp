// A project built from nothing in the project window: general data, subjects, zones, rooms
// (one through the new-room dialog), generators through the new-generator dialog, a rename,
// the save and the reopening; and the codes and presets of the new-item dialogs.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include <QLabel>
#include "platform/ui/db_spin_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"
#include "platform/ui/popup_menu.h"
#include "project/schema/archivi.h"
#include "shell/dialogs/nuova_voce_form.h"
#include "archives/generators/ui/nuovo_generatore_form.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "../controlli_digitati.h"
#include "shell/dialogs/selezione_strutture.h"
#include "archives/envelope/ui/definizione_parete_form.h"
#include "shell/project_window/soggetti.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <tuple>

namespace {

// Runs `passo` on the modal dialog of that class as soon as it shows.
template <class Dialogo>
void QuandoAppare(std::function<void(Dialogo &)> passo, int tentativi = 500)
{
    // Other event loops may run before the dialog's own: it is looked for until it shows.
    QTimer::singleShot(10, [passo, tentativi] {
        auto *d = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
        if (!d && tentativi > 0) {
            QuandoAppare<Dialogo>(passo, tentativi - 1);
            return;
        }
        ASSERT_NE(d, nullptr);
        passo(*d);
    });
}

void Digita(QLineEdit *e, const QString &testo)
{
    // The focus reaches a field of the active window only: under load the dialog that has just
    // shown may not be active yet, and leaving a field that never had the focus writes nothing.
    QWidget *finestra = e->window();
    finestra->activateWindow();
    (void)QTest::qWaitForWindowActive(finestra, 5000);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, testo);
    e->clearFocus();  // leaving the field writes it
}

// The tree as texts: kind, description and the description of the parent, in tree order.
using Voce = std::tuple<qint64, QString, QString>;
std::vector<Voce> Albero(const QString &cartella)
{
    db::Table t(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    t.open();
    std::map<qint64, QString> nomi;
    for (t.first(); !t.eof(); t.next())
        nomi[t.field(QStringLiteral("IDUNICO")).asInteger()] = t.field(QStringLiteral("DESCRIZIONEBREVE")).asString();
    std::vector<Voce> voci;
    for (t.first(); !t.eof(); t.next())
        voci.emplace_back(t.field(QStringLiteral("TIPO")).asInteger(), t.field(QStringLiteral("DESCRIZIONEBREVE")).asString(),
                          nomi[t.field(QStringLiteral("PADRE")).asInteger()]);
    return voci;
}

class NuoveVociTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Avvia().btnNuovoClick();
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
    }
    Pratica &P() { return f->pratica; }
    qint64 TipoVoce() { return Edificio().field(QStringLiteral("TIPO")).asInteger(); }
    db::Table &Edificio() { return P().DBISAMTableEDIFICIO; }
    void Scegli(const QString &descrizione)
    {
        ASSERT_TRUE(Edificio().locate(QStringLiteral("DESCRIZIONEBREVE"), descrizione)) << descrizione.toStdString();
        f->cxDBTreeListSTRUCT->focusKey(Edificio().field(QStringLiteral("IDUNICO")).asInteger());
    }
    void DatiGenerali(const QString &regione, const QDate &data)
    {
        db::Table &d = P().DBISAMTableDATI;
        d.edit();
        d.field(QStringLiteral("SIGLA")).setString(QStringLiteral("TO"));
        d.field(QStringLiteral("REGIONE")).setString(regione);
        d.field(QStringLiteral("DATAAPPLICAZIONE")).setDate(data);
        d.post();
        f->cxDBLookupComboBoxCOMUNEExit();
    }
    // A floor structure with two layers in the shared archives only.
    void SolaioInArchivio(const QString &codice)
    {
        auto archivi = db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi")));
        db::Table s(archivi, QStringLiteral("STRUTTUREH"));
        s.open();
        s.append();
        s.field(QStringLiteral("PADRE")).setInteger(0);
        s.field(QStringLiteral("TIPO")).setInteger(1);
        s.field(QStringLiteral("CODICE")).setString(codice);
        s.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Solaio in laterocemento"));
        s.field(QStringLiteral("TRASMITTANZA")).setDouble(1.234);
        s.post();
        db::Table l(archivi, QStringLiteral("STRATISTRUTTUREH"));
        l.open();
        for (int i = 1; i <= 2; ++i) {
            l.append();
            l.field(QStringLiteral("IDUNICOSTRUTTURA")).setValue(s.field(QStringLiteral("IDUNICO")).value());
            l.field(QStringLiteral("ORDINE")).setInteger(i);
            l.field(QStringLiteral("SPESSORE")).setInteger(100 * i);
            l.post();
        }
    }
    TPraticaForm *f = nullptr;
};

TEST_F(NuoveVociTest, AWholeProjectIsBuiltInTheWindowSavedAndReopenedWithTheSameTree)
{
    // Until province and date are there, only the general data can be edited.
    db::Table &d = P().DBISAMTableDATI;
    d.edit();
    d.field(QStringLiteral("SIGLA")).clear();
    d.post();
    f->cxDBLookupComboBoxCOMUNEExit();
    EXPECT_FALSE(f->cxDBTreeListSTRUCT->isEnabled());
    DatiGenerali(QStringLiteral("PIEMONTE"), QDate(2021, 3, 1));
    ASSERT_TRUE(f->cxDBTreeListSTRUCT->isEnabled());

    // A subject, appended on the subjects page.
    f->MostraPaginaNumero(3);
    f->Trafficator(5);
    db::Table &s = P().DBISAMTableSOGGETTI;
    ASSERT_EQ(s.recordCount(), 1);
    EXPECT_EQ(s.field(QStringLiteral("NOMINATIVO")).asString(), QStringLiteral("Nuovo Soggetto"));
    EXPECT_EQ(s.field(QStringLiteral("FIGURA")).asString(), QStringLiteral("Committente"));
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), s.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_TRUE(f->PanelDETTAGLIOSOGGETTI->isEnabled());

    // A second zone through the new-item dialog, asked on the building page.
    Scegli(QStringLiteral("Edificio"));
    ASSERT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetEDIFICIO"));
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) {
        EXPECT_EQ(v.nTipoSelezionato, 1);  // only a zone can be added here
        EXPECT_FALSE(v.Etichetta[1]->isEnabled());
        Digita(v.cxTextEditDESCRIZIONEZONA, QStringLiteral("Zona notte"));
        v.ButtonOK->click();
    });
    f->Trafficator(5);
    ASSERT_EQ(TipoVoce(), 1);
    EXPECT_EQ(Edificio().field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Zona notte"));
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetZONA"));

    // Two rooms from the tree's menu, one in each zone.
    Scegli(QStringLiteral("Nuova zona"));
    f->ItemNUOVOVANOClick();
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetVANO"));
    Scegli(QStringLiteral("Zona notte"));
    f->ItemNUOVOVANOClick();

    // The third through the new-room dialog: live volume and a floor from the archives.
    SolaioInArchivio(QStringLiteral("SOL.900"));
    Scegli(QStringLiteral("Zona notte"));
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) {
        EXPECT_EQ(v.nTipoSelezionato, 2);
        v.ButtonOK->click();
    });
    QuandoAppare<TNuovoVanoForm>([](TNuovoVanoForm &v) {
        Digita(v.cxDBTextEditDESCRIZIONE, QStringLiteral("Soggiorno"));
        Digita(v.cxDBButtonEditSUPERFICIE, QStringLiteral("20"));
        Digita(v.cxDBTextEditALTEZZA, QStringLiteral("2,7"));
        EXPECT_EQ(v.cxDBTextEditVOLUME->text(), QStringLiteral("54,00"));  // before any post
        // The project has no floor yet: the picker shows the archive's by itself.
        QuandoAppare<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &p) {
            EXPECT_TRUE(p.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked());
            ASSERT_TRUE(p.Scegli(QStringLiteral("SOL.900")));
            p.ButtonOKClick();
        });
        v.SolaioButtonClick(true);
        EXPECT_EQ(v.cxButtonEditSOLAIOSUP->text(), QStringLiteral(" Solaio in laterocemento"));
        // still shown once clicked, as a click on its button or the picker's closing gives it the focus
        QApplication::setActiveWindow(&v);
        QTest::mouseClick(v.cxButtonEditSOLAIOSUP, Qt::LeftButton);
        EXPECT_EQ(v.cxButtonEditSOLAIOSUP->text(), QStringLiteral(" Solaio in laterocemento"));
        QTest::mouseClick(v.cxButtonEditSOLAIOINF, Qt::LeftButton);
        EXPECT_EQ(v.cxButtonEditSOLAIOINF->text(), QStringLiteral(" Premere il pulsante per inserire la struttura del solaio inferiore"));
        v.ButtonOK->click();
    });
    f->Trafficator(5);
    EXPECT_EQ(TipoVoce(), 2);
    EXPECT_EQ(Edificio().field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Soggiorno"));
    EXPECT_DOUBLE_EQ(Edificio().field(QStringLiteral("VOLUMENETTO")).asDouble(), 54.0);

    // A condensing boiler and a heat pump in the plant, through the new-generator dialog.
    for (const auto &[descrizione, tipo] : {std::pair{"Caldaia a condensazione", "CALDAIA A GAS A CONDENSAZIONE"},
                                            std::pair{"Pompa di calore aria-acqua", "POMPA DI CALORE"}}) {
        Scegli(QStringLiteral("Impianto"));
        const QString d = QLatin1String(descrizione), t = QLatin1String(tipo);
        QuandoAppare<TNuovoGeneratoreForm>([d, t](TNuovoGeneratoreForm &g) {
            EXPECT_EQ(g.cxComboBoxTIPOLOGIA->count(), 12);
            g.cxComboBoxTIPOLOGIA->setCurrentText(t);
            Digita(g.cxTextEditDESCRIZIONE, d);
            g.cxCheckBoxACS->setChecked(true);
            g.ButtonOK->click();
        });
        f->Trafficator(5);
        EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
        db::Table &g = P().DBISAMTableGENERATORE;
        EXPECT_EQ(g.field(QStringLiteral("TIPOGENERATORE")).asString(), t);
        EXPECT_EQ(g.field(QStringLiteral("DESCRIZIONE")).asString(), d);
        EXPECT_TRUE(g.field(QStringLiteral("SERVIZIO_ACS")).asBool());
    }

    // A room renamed from the tree's menu.
    Scegli(QStringLiteral("Nuovo vano"));
    messaggi.answerText(QStringLiteral("Camera"));
    f->RinominaProgetto1Click();
    EXPECT_EQ(messaggi.messages().back().title, QStringLiteral("Rinomina"));
    EXPECT_EQ(Edificio().field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Camera"));

    const auto albero = Albero(P().cArchivioPath);
    const auto conta = [&albero](qint64 tipo) {
        return std::count_if(albero.begin(), albero.end(), [tipo](const Voce &v) { return std::get<0>(v) == tipo; });
    };
    EXPECT_EQ(conta(1), 2);
    EXPECT_EQ(conta(2), 3);
    EXPECT_EQ(conta(11), 3);
    EXPECT_NE(std::find(albero.begin(), albero.end(), Voce{2, QStringLiteral("Soggiorno"), QStringLiteral("Zona notte")}),
              albero.end());
    EXPECT_NE(std::find(albero.begin(), albero.end(), Voce{2, QStringLiteral("Camera"), QStringLiteral("Nuova zona")}),
              albero.end());

    nomeSalvataggio = documento("Casa nuova");
    principale->btnSalvaClick(false);
    const QString salvato = documento("Casa nuova.QVN");
    ASSERT_TRUE(QFileInfo::exists(salvato));
    Chiudi(f);
    principale->btnApriClick(TMainForm::Origine::Recenti, salvato);
    TPraticaForm *g = principale->FinestraAttiva();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Albero(g->pratica.cArchivioPath), albero);
    db::Table strutture(db::Database::openFolder(g->pratica.cArchivioPath), QStringLiteral("STRUTTUREH"));
    strutture.open();
    ASSERT_TRUE(strutture.locate(QStringLiteral("CODICE"), QStringLiteral("SOL.900")));
    EXPECT_EQ(g->pratica.DBISAMTableSOGGETTI.recordCount(), 1);
}

} // namespace

namespace {

TEST_F(NuoveVociTest, ANewRoomWithWallsOpensTheCompositeEditorForEachUntilOneIsCancelledAndTheWallReopens)
{
    DatiGenerali(QStringLiteral("PIEMONTE"), QDate(2021, 3, 1));
    {
        auto archivi = db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi")));
        db::Table s(archivi, QStringLiteral("STRUTTUREV"));
        s.open();
        s.append();
        s.field(QStringLiteral("PADRE")).setInteger(0);
        s.field(QStringLiteral("TIPO")).setInteger(1);
        s.field(QStringLiteral("CODICE")).setString(QStringLiteral("STR.900"));
        s.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Muro in blocchi"));
        s.post();
    }
    Scegli(QStringLiteral("Nuova zona"));
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) { v.ButtonOK->click(); });
    QStringList titoli;
    QuandoAppare<TNuovoVanoForm>([&titoli](TNuovoVanoForm &v) {
        Digita(v.cxDBTextEditDESCRIZIONE, QStringLiteral("Cucina"));
        v.cxDBSpinEditNUMEROPARETI->setValue(3);
        QuandoAppare<TDefinizionePareteForm>([&titoli](TDefinizionePareteForm &p) {
            titoli << p.windowTitle();
            p.cxSpinEditLUNGHEZZA->setValue(4);
            p.cxSpinEditALTEZZA->setValue(2.7);
            p.cxComboBoxORIENTAMENTO->setCurrentText(QStringLiteral("Est"));
            QuandoAppare<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &s) {
                ASSERT_TRUE(s.Scegli(QStringLiteral("STR.900")));
                s.ButtonOKClick();
            });
            p.ScegliStrutturaPrincipale();
            // the second wall: cancelled, the third never comes
            QuandoAppare<TDefinizionePareteForm>([&titoli](TDefinizionePareteForm &q) {
                titoli << q.windowTitle();
                q.ButtonANNULLA->click();
            });
            p.ButtonOK->click();
        });
        v.ButtonOK->click();
    });
    f->Trafficator(5);
    EXPECT_EQ(titoli, (QStringList{QStringLiteral("Definizione parete composta n. 1 [Cucina]"),
                                   QStringLiteral("Definizione parete composta n. 2 [Cucina]")}));
    db::Table &e = P().DBISAMTableELEMENTI;
    ASSERT_EQ(e.recordCount(), 1);
    EXPECT_EQ(e.field(QStringLiteral("CODICESTRUTTURA")).asString(), QStringLiteral("STR.900"));
    EXPECT_DOUBLE_EQ(e.field(QStringLiteral("DIMENSIONE")).asDouble(), 10.8);
    EXPECT_EQ(e.field(QStringLiteral("IDPARETE")).asInteger(), 1);
    EXPECT_EQ(e.field(QStringLiteral("IDVANO")).asInteger(), Edificio().field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_TRUE(P().DBISAMTableSTRUTTUREV.locate(QStringLiteral("CODICE"), QStringLiteral("STR.900")));

    // "Modifica parete composta" opens the wall of the current element as it was written
    double lunghezza = 0;
    QuandoAppare<TDefinizionePareteForm>([&lunghezza](TDefinizionePareteForm &p) {
        lunghezza = p.cxSpinEditLUNGHEZZA->value();
        p.ButtonANNULLA->click();
    });
    f->Trafficator(27);
    EXPECT_DOUBLE_EQ(lunghezza, 4);
}

} // namespace

namespace {

// The new-room dialog shows the ground floor just chosen in its lower floor's entry, as it shows a
// structure chosen, keeps it when the ground dialog is cancelled afterwards, and the room gets it.
TEST_F(NuoveVociTest, TheNewRoomDialogShowsTheGroundFloorJustChosen)
{
    DatiGenerali(QStringLiteral("PIEMONTE"), QDate(2021, 3, 1));
    Scegli(QStringLiteral("Nuova zona"));
    QuandoAppare<TNewVoceForm>([](TNewVoceForm &v) { v.ButtonOK->click(); });
    QStringList mostrati;
    QuandoAppare<TNuovoVanoForm>([&mostrati](TNuovoVanoForm &v) {
        Digita(v.cxDBTextEditDESCRIZIONE, QStringLiteral("Soggiorno"));
        const int terreno = v.cxDBComboTIPOSOLAIOINF->findText(QStringLiteral("Solaio su terreno"));
        ASSERT_GE(terreno, 0);
        v.cxDBComboTIPOSOLAIOINF->setCurrentIndex(terreno);
        emit v.cxDBComboTIPOSOLAIOINF->activated(terreno);
        mostrati << v.cxButtonEditSOLAIOINF->text();
        QuandoAppare<TScambioTerrenoForm>([](TScambioTerrenoForm &t) {
            t.Appendi1->trigger();
            DigitaETab(t.findChild<ui::DbLineEdit *>(QStringLiteral("cxDBTextEditDESCRIZIONE")),
                       QStringLiteral("Pavimento sul vespaio"));
            t.ButtonOK->click();
        });
        v.SolaioButtonClick(false);
        mostrati << v.cxButtonEditSOLAIOINF->text();
        QuandoAppare<TScambioTerrenoForm>([](TScambioTerrenoForm &t) { t.reject(); });
        v.SolaioButtonClick(false);
        mostrati << v.cxButtonEditSOLAIOINF->text();
        v.ButtonOK->click();
    });
    f->Trafficator(5);
    EXPECT_EQ(mostrati, (QStringList{QStringLiteral(" Premere il pulsante per inserire lo scambio terreno-pavimenti"),
                                     QStringLiteral(" Pavimento sul vespaio"), QStringLiteral(" Pavimento sul vespaio")}));
    ASSERT_TRUE(Edificio().locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Soggiorno")));
    db::Table terreno(db::Database::openFolder(P().cArchivioPath), QStringLiteral("TERRENO"));
    terreno.open();
    ASSERT_TRUE(terreno.locate(QStringLiteral("DESCRIZIONE"), QStringLiteral("Pavimento sul vespaio")));
    EXPECT_EQ(Edificio().field(QStringLiteral("IDUNICOTERRENO")).asInteger(), terreno.field(QStringLiteral("IDUNICO")).asInteger());
}

} // namespace
