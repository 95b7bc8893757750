// The replace dialog of a project's structures and windows: the walls using one code take
// another of the project's, "Ok" waits for both codes, equal codes are refused, and "Annulla"
// after picks from the window archive leaves the project as it was.

#include "ui_prova.h"

#include "archives/envelope/windows/infissi_archivio.h"
#include "archives/envelope/ui/sostituisci_strutture_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/trova_form.h"
#include "platform/db/query.h"
#include "platform/ui/db_tree_list.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "support/righe_prova.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Checks the replacement of one structure or window code by another in a small project holding two
// wall structures and three elements that share a code. The dialog is driven through its combos,
// radio buttons and modal archive window, and the project's tables are then counted through a
// second database handle. That handle shows what was stored, independently of the cursors the
// project keeps open. Replacements must change just the elements of the kind asked for, and a
// cancelled dialog must undo its own copies.
class SostituisciFormTest : public ArchiviUiProva {
protected:
    void SetUp() override
    {
        ArchiviUiProva::SetUp();
        ApriPraticaDiProva(QStringLiteral("SostituisciTest"));
        // The rows below are added through this handle and not through the project's own tables.
        progetto = db::Database::openFolder(pratica->cArchivioPath);
        for (const char *codice : {"STR.004", "STR.007"}) {
            const qint64 id = AggiungiRigaProva(progetto, QStringLiteral("STRUTTUREV"),
                                                {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", codice}, {"DESCRIZIONEBREVE", codice}});
            // Two layers for each structure make four in all, so a removal that forgets the layers
            // shows up in the count.
            for (int i = 0; i < 2; ++i)
                AggiungiRigaProva(progetto, QStringLiteral("STRATISTRUTTUREV"), {{"IDUNICOSTRUTTURA", id}, {"ORDINE", i}});
        }
        // Two elements of kind 3 and one of kind 4 carry the same code: a replacement that looked
        // at the code alone would change three rows instead of two.
        for (const auto &[tipo, codice] : {std::pair{3, "STR.004"}, std::pair{3, "STR.004"}, std::pair{4, "STR.004"}})
            AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"), {{"TIPO", tipo}, {"CODICESTRUTTURA", codice}});
        // The structures were written behind this open table, which has to read them again before
        // the dialog uses it.
        pratica->DBISAMTableSTRUTTUREV.refresh();
    }
    // The argument is put after FROM as it stands, so it may be a bare table name or a name with
    // its WHERE clause.
    int Conta(const QString &sql)
    {
        db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ") + sql);
        q.open();
        return int(q.field(QStringLiteral("N")).asInteger());
    }
    // Chooses a line by the code held as its data. Setting the index does not emit activated, so
    // the signal is sent by hand as for a user's choice.
    static void Scegli(QComboBox *c, const QString &codice)
    {
        const int i = c->findData(codice);
        ASSERT_GE(i, 0) << codice.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    db::DatabasePtr progetto;
};

TEST_F(SostituisciFormTest, TheWallsOfOneCodeTakeTheOtherAndTheReplacedStructureGoesOkWaitingForBothCodes)
{
    TSostituisciStruttureForm f(*pratica, 3, QStringLiteral("STR.004"));
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Sostituisci Strutture"));
    EXPECT_EQ(f.LabelSORGENTE->text(), QStringLiteral(" Sostituisci tutte le strutture verticali con codice: "));
    EXPECT_EQ(f.cxComboBoxSORGENTE->currentData().toString(), QStringLiteral("STR.004")) << "the code proposed";
    EXPECT_EQ(f.cxButtonEditARCHIVIO->text(), QStringLiteral(" < Premere il pulsante per selezionare una scheda dall'archivio > "));
    EXPECT_FALSE(f.ButtonOK->isEnabled()) << "no replacement chosen yet";
    Scegli(f.cxComboBoxDESTINAZIONE, QStringLiteral("STR.007"));
    ASSERT_TRUE(f.ButtonOK->isEnabled());
    // Each source has its own pick: STR.007 counts for the project's list only, so turning to the
    // archive disables "Ok" until something is taken from there.
    QTest::mouseClick(f.RadioButtonARCHIVIO, Qt::LeftButton);
    EXPECT_FALSE(f.ButtonOK->isEnabled()) << "nothing picked from the archive";
    QTest::mouseClick(f.RadioButtonPRATICA, Qt::LeftButton);

    // First round, the confirmation is refused: no element may have changed and the dialog has to
    // remain open for another try.
    messaggi.answer(Button::Cancel);
    QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible()) << "cancelled: the dialog stays";
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'STR.007'")), 0);
    messaggi.answer(Button::Ok);
    QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.lPremutoOk);
    EXPECT_TRUE(messaggi.messages().back().text.startsWith(QStringLiteral("ATTENZIONE: \n\ntutte le strutture verticali con codice STR.004")));
    // Both elements of kind 3 moved to the new code, while the one of kind 4 keeps STR.004.
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 3 AND CODICESTRUTTURA = 'STR.007'")), 2);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE TIPO = 4 AND CODICESTRUTTURA = 'STR.004'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV WHERE CODICE = 'STR.004'")), 0);
    // The removed structure took its two layers along: 4 - 2 = 2 are left, those of STR.007.
    EXPECT_EQ(Conta(QStringLiteral("STRATISTRUTTUREV")), 2);
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(SostituisciFormTest, EqualCodesAreRefusedAndTheDialogStays)
{
    TSostituisciStruttureForm f(*pratica, 3, QString());
    Attiva(f);
    // An empty code proposes nothing, so the source has to be chosen like the destination.
    EXPECT_EQ(f.cxComboBoxSORGENTE->currentIndex(), -1) << "no code proposed";
    Scegli(f.cxComboBoxSORGENTE, QStringLiteral("STR.004"));
    Scegli(f.cxComboBoxDESTINAZIONE, QStringLiteral("STR.004"));
    // Both codes are present, so "Ok" is enabled and the comparison happens on the click; the
    // single message is the refusal, with no confirmation asked before it.
    QTest::mouseClick(f.ButtonOK, Qt::LeftButton);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Codici uguali. Impossibile completare l'operazione.")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Conta(QStringLiteral("STRUTTUREV")), 2);
    f.reject();
    EXPECT_FALSE(f.lPremutoOk);
}

TEST_F(SostituisciFormTest, AnnullaAfterPicksFromTheWindowArchiveTakesEveryCopyAwayAgain)
{
    db::Table t(archivi, QStringLiteral("INFISSI"));
    t.open();
    for (const char *codice : {"INF.001", "INF.002", "INF.009"}) {
        t.append();
        t.field("TIPO").setInteger(1);
        t.field("PADRE").setInteger(0);
        t.field("CODICE").setString(QLatin1String(codice));
        // The defaults fill the new row between append and post, so each type is stored complete.
        ValoriNuovoInfisso(t);
        t.post();
    }
    // The project starts with a window type of its own, INF.009, whose code the shared archive has
    // too. It is the row that cancelling must not take away.
    AggiungiRigaProva(progetto, QStringLiteral("INFISSI"), {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.009"}});
    AggiungiRigaProva(progetto, QStringLiteral("ELEMENTI"), {{"TIPO", 5}, {"CODICESTRUTTURA", "INF.009"}});
    TTrovaForm trova;
    TSostituisciStruttureForm f(*pratica, 5, QStringLiteral("INF.009"));
    Attiva(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Sostituisci Infissi"));
    QTest::mouseClick(f.RadioButtonARCHIVIO, Qt::LeftButton);
    // The first two codes are new to the project and the third is already there, so the loop goes
    // through both outcomes of a pick.
    for (const char *codice : {"INF.001", "INF.002", "INF.009"}) {
        const QString c = QLatin1String(codice);
        // The modal action is set up before PrelevaDaArchivio opens the window, and holds the code
        // by value. It moves both the table and the tree to the type, then presses the button that
        // chooses it.
        QuandoModale<TTabellaInfissiForm>([c](TTabellaInfissiForm &d) {
            ASSERT_TRUE(d.DBISAMTableINFISSI.locate(QStringLiteral("CODICE"), c));
            d.cxDBTreeListINFISSI->focusKey(d.DBISAMTableINFISSI.field("IDUNICO").asInteger());
            QTest::mouseClick(d.ButtonAPPENDI, Qt::LeftButton);
        });
        f.PrelevaDaArchivio();
        EXPECT_EQ(f.cxButtonEditARCHIVIO->text(), c);
    }
    // The prefix "NO -" marks a code for which no copy was made, while the button's text shows the
    // bare code.
    EXPECT_EQ(f.cCodiceStrutturaDaArchivio, QStringLiteral("NO -INF.009")) << "the project had it";
    EXPECT_TRUE(f.ButtonOK->isEnabled());
    // One type of its own plus two copies: picking INF.002 did not remove the copy of INF.001.
    EXPECT_EQ(Conta(QStringLiteral("INFISSI")), 3);
    f.reject();
    // The last pick was INF.009, so undoing that one alone would leave two strangers behind; the
    // dialog has to remember each copy it made.
    EXPECT_EQ(Conta(QStringLiteral("INFISSI")), 1) << "both picks copied a type: both go, the project's own stays";
    EXPECT_EQ(Conta(QStringLiteral("INFISSI WHERE CODICE = 'INF.009'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("ELEMENTI WHERE CODICESTRUTTURA = 'INF.009'")), 1);
    EXPECT_FALSE(f.lPremutoOk);
}

} // namespace
