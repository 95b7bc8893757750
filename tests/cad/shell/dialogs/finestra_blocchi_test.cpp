// "Gestione blocchi", the north symbol and the drawing check in the drawing window.

#include "../prova_finestra.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/orientamento.h"
#include "cad/files/caricamento_blocchi.h"
#include "cad/properties/ui/finestra_info_blocco.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/dialogs/finestra_blocchi.h"
#include "cad/shell/dialogs/finestra_controllo.h"
#include "cad/shell/bindings/legame_blocchi.h"
#include "cad/shell/window/vista_disegno.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <numbers>
#include <sys/stat.h>

namespace {

constexpr double kPi = std::numbers::pi;

// A block file: one line of that length along east and a short one along north.
QString fileBlocco(const prova::Finestra &f, const QString &nome, double lunghezza = 1)
{
    // The length becomes the east end of the first line, so a test can tell block sizes apart; the
    // north line is 0.5 long whatever is passed.
    const QString file = f.percorso(nome + QStringLiteral(".dxf"));
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n%1\r\n21\r\n0\r\n"
                             "0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n0\r\n21\r\n0.5\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n")
                  .arg(lunghezza)
                  .toLatin1());
    return file;
}

// A drawing window together with its block dialog, plus helpers that act through the dialog's own
// fields and read back what it did. The window owns the dialog, so both pointers last as long as
// the fixture.
struct Libreria : prova::Finestra {
    cad::TFinPrincipale *w = nullptr;
    cad::TFBlocchi *b = nullptr;

    Libreria()
    {
        w = &avviaConVista(0.05);
        b = &w->Blocchi->Blocchi();
    }
    cad::ContestoDisegno &ctx() { return w->Contesto(); }
    // Loads a block the way a user does: file, name, then the button. The dialog stores the name
    // in upper case, so "porta" is listed as PORTA.
    void carica(const char *nome, double lunghezza = 1)
    {
        b->FileBlk->setText(fileBlocco(*this, QLatin1String(nome), lunghezza));
        b->NomeBlk->setText(QLatin1String(nome));
        b->CaricaClick();
    }
    QStringList nomi() const
    {
        QStringList n;
        for (int i = 0; i < b->BoxBlocchi->count(); ++i)
            n << b->BoxBlocchi->item(i)->text();
        return n;
    }
    // The texts of the message boxes shown since the start or since the last time the list was
    // cleared, oldest first.
    QStringList scatole() const
    {
        QStringList m;
        for (const cad::Messaggio &x : risposte.mostrati)
            m << x.testo;
        return m;
    }
    // Collects the block references anew at each call. The pointers belong to the drawing's list
    // and must not be used after a step that may delete entities.
    std::vector<const cad::InfoEntita *> riferimenti()
    {
        std::vector<const cad::InfoEntita *> r;
        for (const auto &e : ctx().ListaEntita)
            if (e->testata() && e->Entita == QChar(cad::entita::Blocco))
                r.push_back(e.get());
        return r;
    }
    // No entry selected (a click on the list always selects one).
    void nessunaSelezione()
    {
        // Signals are blocked while the row changes, so the dialog isn't told and has to find out
        // at the next button that nothing is selected.
        const QSignalBlocker blocco(b->BoxBlocchi);
        b->BoxBlocchi->setCurrentRow(-1);
    }
    QPoint pixel(double e, double n) const
    {
        const cad::StatoVista &v = finestra->Contesto().Vista;
        // The fraction of a pixel is cut off, so a click can miss the exact point slightly. Tests
        // that click therefore compare with a tolerance of 0.05.
        return {int(v.EstASchermoX(e)), int(v.NordASchermoY(n))};
    }
};

TEST(FinestraBlocchi, CommandsOpenItModelessOnTheirPage)
{
    Libreria l;
    l.w->EseguiComando(21);
    EXPECT_TRUE(l.b->isVisible());
    EXPECT_FALSE(l.b->isModal());
    // Both commands open the same dialog: 21 on page 0 and 20 on page 1.
    EXPECT_EQ(l.b->PageControl1->currentIndex(), 0);
    EXPECT_EQ(l.b->windowTitle(), QStringLiteral("Gestione blocchi"));
    EXPECT_EQ(l.b->NomeBlk->text(), QStringLiteral("Blocco"));
    l.b->OKClick();
    EXPECT_FALSE(l.b->isVisible());
    l.w->EseguiComando(20);
    EXPECT_TRUE(l.b->isVisible());
    EXPECT_EQ(l.b->PageControl1->currentIndex(), 1);
    EXPECT_EQ(l.w->Contesto().Comando.Codice, 0);  // the window alone; no state yet
}

TEST(FinestraBlocchi, OneBlockAndNoSelectionIsTheBlockActedOn)
{
    Libreria l;
    l.carica("porta");
    ASSERT_EQ(l.nomi(), QStringList{"PORTA"});
    EXPECT_EQ(l.b->windowTitle(), QStringLiteral("Gestione blocchi - PORTA"));

    // The selection is cleared before every button, because a selected row would hide whether the
    // single block is found without one.
    l.nessunaSelezione();
    l.b->RinominaBlk->setText(QStringLiteral("anta"));
    l.b->BlDesc->setText(QStringLiteral("Anta a battente"));
    l.b->RinominaClick();
    EXPECT_EQ(l.nomi(), QStringList{"ANTA"});

    l.nessunaSelezione();
    l.b->InserisciClick();
    ASSERT_EQ(l.riferimenti().size(), 1u);
    EXPECT_EQ(l.riferimenti()[0]->Testo, QStringLiteral("ANTA"));
    // The name is remembered from the placing, even though no row was selected.
    EXPECT_EQ(l.b->UltimoBlocco, QStringLiteral("ANTA"));

    l.nessunaSelezione();
    l.b->EliminaClick();  // placed: kept
    EXPECT_EQ(l.nomi(), QStringList{"ANTA"});
    EXPECT_EQ(l.scatole(), QStringList{"Il blocco è usato nel disegno corrente. \nImpossibile eliminarlo finchè è utilizzato. "});

    l.nessunaSelezione();
    // Graphic placing hides the dialog and moves the drawing to state 20; the chosen name goes
    // along in Inserimento.
    l.b->InsGrafClick();
    EXPECT_FALSE(l.b->isVisible());
    EXPECT_EQ(l.ctx().Comando.Codice, 20);
    EXPECT_EQ(l.w->Blocchi->Inserimento().Nome, QStringLiteral("ANTA"));
    EXPECT_EQ(l.messaggi().back(), QStringLiteral("BLOCCO: Inserire il punto (e,n,q)"));

    // With two blocks nothing selected means nothing chosen.
    l.carica("finestra");
    // Earlier boxes are dropped so that the list compared below holds just the four refusals, in
    // the order of the buttons.
    l.risposte.mostrati.clear();
    for (const auto &azione : {&cad::TFBlocchi::RinominaClick, &cad::TFBlocchi::EliminaClick,
                               &cad::TFBlocchi::InserisciClick, &cad::TFBlocchi::InsGrafClick}) {
        l.nessunaSelezione();
        (l.b->*azione)();
    }
    EXPECT_EQ(l.scatole(), (QStringList{"Attenzione! Nessun blocco selezionato per la rinomina",
                                        "Attenzione! Nessun blocco selezionato da eliminare",
                                        "Attenzione! Nessun blocco selezionato", "Attenzione! Nessun blocco selezionato"}));
    // Still the one reference placed before: none of the four buttons acted.
    EXPECT_EQ(l.riferimenti().size(), 1u);
}

TEST(FinestraBlocchi, LoadRenameAndDeleteByName)
{
    Libreria l;
    l.carica("PORTA");
    l.carica("FINESTRA");
    l.carica("CASA");
    // A name differing only in case or blanks is defined already.
    l.b->FileBlk->setText(fileBlocco(l, QStringLiteral("altra")));
    l.b->NomeBlk->setText(QStringLiteral(" porta"));
    l.b->CaricaClick();
    EXPECT_EQ(l.scatole(), QStringList{"Attenzione! Il blocco è già stato definito: PORTA"});
    // The refused load left the list as it was.
    EXPECT_EQ(l.nomi(), (QStringList{"PORTA", "FINESTRA", "CASA"}));

    l.b->BoxBlocchi->setCurrentRow(0);
    // Two references are placed so that the later rename has more than one to update.
    l.b->InserisciClick();
    l.b->InserisciClick();
    // Trimmed and in upper case this is the block's own name, which doesn't count as a duplicate.
    // The rename goes through and changes only the description.
    l.b->RinominaBlk->setText(QStringLiteral("porta "));
    l.b->BlDesc->setText(QStringLiteral("Porta interna"));
    l.b->RinominaClick();
    EXPECT_EQ(l.nomi(), (QStringList{"PORTA", "FINESTRA", "CASA"}));
    EXPECT_EQ(l.ctx().ListaBlocchi[0]->Descrizione, QStringLiteral("Porta interna"));
    l.b->RinominaBlk->setText(QStringLiteral("FINESTRA"));
    l.b->RinominaClick();
    EXPECT_EQ(l.scatole().back(), QStringLiteral("Attenzione! Il blocco è già stato definito: FINESTRA"));
    // References name their block in Testo, so a rename has to rewrite that text in each of them
    // or they would lose their block.
    l.b->RinominaBlk->setText(QStringLiteral("ANTA"));
    l.b->RinominaClick();
    EXPECT_EQ(l.nomi(), (QStringList{"ANTA", "FINESTRA", "CASA"}));
    ASSERT_EQ(l.riferimenti().size(), 2u);
    for (const cad::InfoEntita *r : l.riferimenti())
        EXPECT_EQ(r->Testo, QStringLiteral("ANTA"));

    // "Elimina tutto": the placed block stays, without a word.
    const int scatole = int(l.risposte.mostrati.size());
    // FINESTRA and CASA have no references and go; ANTA has two and stays.
    l.b->EliminatuttoClick();
    EXPECT_EQ(l.nomi(), QStringList{"ANTA"});
    EXPECT_EQ(int(l.risposte.mostrati.size()), scatole);
}

TEST(FinestraBlocchi, TypedPlacingInTheUserUnitsAndSystem)
{
    Libreria l;
    l.carica("PORTA", 2);
    l.b->BoxBlocchi->setCurrentRow(0);
    // "abc" reads 0: the block collapses along east onto the insertion point.
    l.b->PIE->setCurrentText(QStringLiteral("5"));
    l.b->PIN->setCurrentText(QStringLiteral("7"));
    l.b->FSX->setCurrentText(QStringLiteral("abc"));
    l.b->InserisciClick();
    ASSERT_EQ(l.riferimenti().size(), 1u);
    // In a block reference Est2 and Nord2 hold the scales, while Est1 and Nord1 hold the insertion
    // point.
    EXPECT_EQ(l.riferimenti()[0]->Est2, 0);
    EXPECT_EQ(l.riferimenti()[0]->Est1, 5);
    EXPECT_EQ(l.riferimenti()[0]->Nord1, 7);

    // Gon: "100" is a quarter turn; in a user system turned by 100 gon the typed point, the
    // scales and the angle are stored in world terms.
    cad::ImpostazioniCAD &imp = l.ctx().Impostazioni;
    imp.FormatoAngoli = 0;
    // The angle factor is kept apart from the format, so the test has to set both for typed angles
    // to be read in gon.
    imp.Angoli.Fattore = cad::FattoreAngoli(0);
    // The system is on, turned by 100 gon, with its origin at (10, 20, 0) and scales 2, 3 and 1.
    imp.Ucs = {true, 100, 10, 20, 0, 2, 3, 1};
    l.b->PIE->setCurrentText(QStringLiteral("1"));
    l.b->PIN->setCurrentText(QStringLiteral("1"));
    l.b->PIQ->setCurrentText(QStringLiteral("0"));
    l.b->FSX->setCurrentText(QStringLiteral("1"));
    l.b->FSY->setCurrentText(QStringLiteral("1"));
    l.b->AROT->setCurrentText(QStringLiteral("100"));
    l.b->InserisciClick();
    ASSERT_EQ(l.riferimenti().size(), 2u);
    const cad::InfoEntita &r = *l.riferimenti()[1];
    EXPECT_NEAR(r.Est1, 10 - 3, 1e-6);  // user east 1 × 2 along world north, north 1 × 3 along world west
    EXPECT_NEAR(r.Nord1, 20 + 2, 1e-6);
    // The typed scales of 1 are multiplied by those of the user system: 1 × 2 and 1 × 3.
    EXPECT_DOUBLE_EQ(r.Est2, 2);
    EXPECT_DOUBLE_EQ(r.Nord2, 3);
    // The system's 100 gon and the typed 100 gon add up to 200, half a turn.
    EXPECT_NEAR(r.Ang1, kPi, 1e-6);  // a quarter turn from the user's east, which is the world's north
    // Each press of the button is an undo step of its own, unlike the clicks of one graphic
    // placing.
    EXPECT_EQ(r.Undo, l.riferimenti()[0]->Undo + 1);
}

// The columns between the leftmost and the rightmost lit pixel of the preview; 0 when none is.
int larghezzaDisegnata(const QLabel *l)
{
    const QImage img = l->pixmap().toImage();
    // The corner pixel is taken as the background, so the measure holds only while the drawing
    // stays out of that corner.
    const QRgb fondo = img.pixel(0, 0);
    // The limits start crossed over: the first lit pixel sets both, and if there is none ultimo
    // stays at -1.
    int primo = img.width(), ultimo = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != fondo) {
                primo = std::min(primo, x);
                ultimo = std::max(ultimo, x);
            }
    // Both end columns count: lit from 10 to 19 makes 10.
    return ultimo < 0 ? 0 : ultimo - primo + 1;
}

TEST(FinestraBlocchi, PreviewAndItsZoom)
{
    Libreria l;
    // A square of side 2 round the block origin.
    const QString file = l.percorso(QStringLiteral("quadro.dxf"));
    QStringList righe{"0", "SECTION", "2", "ENTITIES"};
    // Each row is one side, as start east, start north, end east, end north.
    const double v[][4] = {{-1, -1, 1, -1}, {1, -1, 1, 1}, {1, 1, -1, 1}, {-1, 1, -1, -1}};
    for (const auto &a : v)
        righe << QStringList{"0", "LINE", "8", "0", "10", QString::number(a[0]), "20", QString::number(a[1]), "11",
                             QString::number(a[2]), "21", QString::number(a[3])};
    righe << QStringList{"0", "ENDSEC", "0", "EOF"};
    prova::scriviFile(file, righe.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    l.b->FileBlk->setText(file);
    l.b->NomeBlk->setText(QStringLiteral("QUADRO"));
    l.b->CaricaClick();
    // The description is set on the block itself, so the dialog has to be opened again before it
    // can show it.
    l.ctx().ListaBlocchi[0]->Descrizione = QStringLiteral("Quadro di prova");
    l.b->ApriGestioneBlocchi(0);
    l.b->PageControl1->setCurrentIndex(2);
    // 50 is the resting place of the slider, the one at which the block fits the preview.
    EXPECT_EQ(l.b->TBzoom->value(), 50);
    EXPECT_EQ(l.b->windowTitle(), QStringLiteral("Gestione blocchi - QUADRO"));
    EXPECT_EQ(l.b->PanelloAnteprima->text(), QStringLiteral("Quadro di prova"));
    EXPECT_EQ(l.b->PanDatiBl->text(), QStringLiteral("Entita: 4 - Min(E,N): (-1.00,-1.00) - Max(E,N):(1.00,1.00)"));
    // Fitted by the height, with 3 % to spare.
    const int altezza = l.b->IMGAnteprima->pixmap().height();
    const int adattata = larghezzaDisegnata(l.b->IMGAnteprima);
    // The block is as wide as it is high, so its width can be checked against the height of the
    // preview: 309 pixels would give 300.
    EXPECT_NEAR(adattata, altezza / 1.03, 3);
    l.b->TBzoom->setValue(40);
    const int grande = larghezzaDisegnata(l.b->IMGAnteprima);
    l.b->TBzoom->setValue(100);
    const int piccola = larghezzaDisegnata(l.b->IMGAnteprima);
    // The drawn size goes as 50 divided by the slider value: 40 makes it 1.25 times as large and
    // 100 halves it. At 40 the square is taller than the preview, about 1.21 times its height, but
    // its width can still be measured.
    EXPECT_NEAR(grande, adattata * 50 / 40.0, 3);
    EXPECT_NEAR(piccola, adattata / 2.0, 3);
    l.b->TBzoom->setValue(0);  // as large as it gets, nothing divided by 0
    EXPECT_FALSE(l.b->IMGAnteprima->pixmap().isNull());
    // Changing page puts the zoom back.
    l.b->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(l.b->TBzoom->value(), 50);
}

TEST(FinestraBlocchi, ListingsInTheUsersOwnFolder)
{
    Libreria l;
    l.carica("PORTA");
    QStringList aperti;
    // Takes the place of the program that would show the listing, and records the file names in
    // the order they are asked for.
    l.b->ApriElenco = [&](const QString &file) {
        aperti << file;
        return true;
    };
    cad::ContestoDisegno &ctx = l.ctx();
    auto r = std::make_unique<cad::InfoEntita>();
    r->Entita = QChar(cad::entita::Linea);
    r->Layer = 2;
    r->Est2 = 10, r->Nord2 = 5;
    // The entities are cleared first so that the listing has exactly one row, the line added here.
    // After the move r is empty and the drawing owns the entity.
    ctx.ListaEntita.clear();
    ctx.ListaEntita.push_back(std::move(r));

    // F10 on the list shows the hidden buttons, and hides them again.
    EXPECT_TRUE(l.b->FileEnt->isHidden());
    QTest::keyClick(l.b->BoxBlocchi, Qt::Key_F10);
    // isHidden reports the button's own state. isVisible would be false here anyway, since the
    // dialog itself was never shown.
    EXPECT_FALSE(l.b->FileEnt->isHidden());
    EXPECT_FALSE(l.b->EditaEnt->isHidden());
    QTest::keyClick(l.b->BoxBlocchi, Qt::Key_F10);
    EXPECT_TRUE(l.b->EditaEnt->isHidden());

    l.b->EditaEntClick();
    l.b->FileEntClick();
    ASSERT_EQ(aperti.size(), 2);
    EXPECT_EQ(QFileInfo(aperti[0]).fileName(), QStringLiteral("LstEnt.Txt"));
    EXPECT_EQ(QFileInfo(aperti[1]).fileName(), QStringLiteral("LstBlock.Txt"));
    QFile f(aperti[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The row has columns of fixed width with three decimals, and ends in CR LF. Layer 2 and the
    // end point (10, 5) are the values set above.
    EXPECT_EQ(f.readAll(), QByteArray("E L       2           0.000           0.000          10.000           5.000\r\n"));
    struct stat s {};
    // lstat looks at the folder entry itself and doesn't follow a link. The folder must belong to
    // the current user and be closed to everyone else.
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(aperti[0]).absolutePath()).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_EQ(s.st_uid, ::getuid());
}

TEST(FinestraBlocchi, GraphicPlacingClickByClickUndoneTogether)
{
    Libreria l;
    l.carica("PORTA");
    l.b->BoxBlocchi->setCurrentRow(0);
    // The scale typed in the dialog has to survive its closing and apply to every block placed by
    // clicking.
    l.b->FSX->setCurrentText(QStringLiteral("2"));
    l.b->InsGrafClick();
    ASSERT_EQ(l.ctx().Comando.Codice, 20);
    QTest::mouseMove(l.w->Disegno, l.pixel(3, 4));
    QTest::mouseClick(l.w->Disegno, Qt::LeftButton, {}, l.pixel(3, 4));
    QTest::mouseClick(l.w->Disegno, Qt::LeftButton, {}, l.pixel(8, 1));
    EXPECT_EQ(l.messaggi().back(), QStringLiteral("Inserire altro blocco (e,n,q)"));
    // The right button ends the command with the cancel message, but the blocks already placed
    // stay.
    QTest::mouseClick(l.w->Disegno, Qt::RightButton, {}, l.pixel(8, 1));
    EXPECT_EQ(l.messaggi().back(), QStringLiteral("- Annullato -"));
    EXPECT_EQ(l.ctx().Comando.Codice, 0);
    const auto r = l.riferimenti();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0]->Est1, 3, 0.05);
    EXPECT_NEAR(r[1]->Nord1, 1, 0.05);
    EXPECT_EQ(r[0]->Est2, 2);  // the window's scale
    // Both clicks carry the same undo number, so the single undo below, command 120, takes them
    // away together.
    EXPECT_EQ(r[0]->Undo, r[1]->Undo);
    EXPECT_TRUE(l.ctx().DisegnoModificato);

    l.w->EseguiComando(120);
    EXPECT_TRUE(l.riferimenti().empty());
}

TEST(FinestraBlocchi, NorthSymbolFromTheMenu)
{
    Libreria l;
    // The symbol's block is looked for in this folder, so it must be set before the symbol is
    // placed.
    l.ctx().Cartelle.SupportPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
    l.w->Blocchi->ModificaOrientamento();
    EXPECT_EQ(l.scatole(), QStringList{"Il blocco orientamento non è stato caricato!"});
    // Placed, the symbol opens in its compass: the east button, then "Chiudi".
    QStringList compassi;
    // The hook answers modal windows in place of a user. A window that isn't the compass gets 0,
    // and the cast keeps the buttons from being used on the wrong type.
    cad::EseguiFinestraProva = [&compassi](QDialog &d) {
        auto *f = dynamic_cast<cad::TFinInfoBlocco *>(&d);
        if (!f)
            return 0;
        compassi << f->windowTitle();
        EXPECT_TRUE(f->InOrientamento());
        f->BBEst->click();
        f->ChiudiButton->click();
        return f->result();
    };
    l.w->Blocchi->InserisciOrientamento();
    EXPECT_EQ(l.ctx().Comando.Codice, 1020);
    EXPECT_EQ(l.messaggi().back(), QStringLiteral("SIMBOLO ORIENTAMENTO: Inserire il punto (e,n)"));
    // Starting the command already creates the symbol's own layer and lists it right after the
    // first one, before any point is given.
    EXPECT_EQ(l.w->ElencoLayer->findText(QStringLiteral("+ ^ORIENTAMENTO")), 1);
    QTest::mouseMove(l.w->Disegno, l.pixel(10, 10));
    QTest::mouseClick(l.w->Disegno, Qt::LeftButton, {}, l.pixel(10, 10));
    // One click finishes this command, whereas block placing goes on asking for another point.
    EXPECT_EQ(l.ctx().Comando.Codice, 0);
    ASSERT_EQ(l.riferimenti().size(), 1u);
    EXPECT_EQ(compassi, QStringList{QStringLiteral("Blocco (1/1)  ")});
    EXPECT_EQ(l.ctx().SettoreNordCorrente, 2);
    // East comes back as a full turn, 2π, and not as 0, so a comparison with 0 would fail.
    EXPECT_NEAR(cad::DirezioneNord(l.ctx()), kPi * 2, 1e-7);  // north points east
    EXPECT_EQ(l.riferimenti()[0]->Selezionato, 0);
    // "Imposta orientamento" with the symbol placed opens the compass again.
    l.w->Blocchi->ImpostaOrientamento();
    // The compass was opened a second time, but no second symbol was placed.
    EXPECT_EQ(compassi.size(), 2);
    EXPECT_EQ(l.ctx().Comando.Codice, 0);
    EXPECT_EQ(l.riferimenti().size(), 1u);
    // The compass's own "Chiudi" offers to save the drawing with the new rotation: "No" writes
    // nothing, "Sì" saves.
    l.w->NomeDisegno = l.percorso(QStringLiteral("pianta.dxf"));
    cad::EseguiFinestraProva = [](QDialog &d) {
        auto *f = dynamic_cast<cad::TFinInfoBlocco *>(&d);
        if (!f)
            return 0;
        // This button leads to sector 5. The window is then closed with BtChiudi, the button that
        // asks about saving, and not with ChiudiButton as before.
        f->BBSO->click();
        f->BtChiudi->click();
        return f->result();
    };
    // The answer has to be queued before the call, because the question comes up while the call is
    // still running.
    l.risposte.accoda(cad::Risposta::No);
    l.w->Blocchi->ImpostaOrientamento();
    EXPECT_EQ(l.risposte.mostrati.back().testo, QStringLiteral("Salvare il disegno?"));
    EXPECT_FALSE(QFileInfo::exists(l.w->NomeDisegno));
    l.risposte.accoda(cad::Risposta::Si);
    l.w->Blocchi->ImpostaOrientamento();
    EXPECT_EQ(l.ctx().SettoreNordCorrente, 5);
    EXPECT_TRUE(QFileInfo::exists(l.w->NomeDisegno));
    // Saving clears the modified mark, which is what the next step relies on to expect no
    // question.
    EXPECT_FALSE(l.ctx().DisegnoModificato);
    // Closed again on the sector it has, the drawing saved has nothing to save: no question.
    const std::size_t domande = l.risposte.mostrati.size();
    cad::EseguiFinestraProva = [](QDialog &d) {
        auto *f = dynamic_cast<cad::TFinInfoBlocco *>(&d);
        if (f)
            f->BtChiudi->click();
        // The cast can fail here too, so the result is read only from a compass.
        return f ? f->result() : 0;
    };
    l.w->Blocchi->ImpostaOrientamento();
    cad::EseguiFinestraProva = nullptr;
    EXPECT_EQ(l.risposte.mostrati.size(), domande);
    EXPECT_FALSE(l.ctx().DisegnoModificato);
    EXPECT_EQ(l.ctx().SettoreNordCorrente, 5);
    // The menu holds the three items.
    QStringList voci;
    for (QAction *a : l.w->menuBar()->findChildren<QAction *>())
        if (a->text().contains(QStringLiteral("orientamento")))
            voci << a->text();
    EXPECT_TRUE(voci.contains(QStringLiteral("Imposta orientamento")));
}

// The north symbol at a point typed on the command line, as at a click: a text that is no point
// is refused and the placing waits; the point typed then places it there exactly, and the compass
// follows.
TEST(FinestraBlocchi, NorthSymbolAtATypedPoint)
{
    Libreria l;
    l.ctx().Cartelle.SupportPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
    int compassi = 0;
    cad::EseguiFinestraProva = [&compassi](QDialog &d) {
        auto *f = dynamic_cast<cad::TFinInfoBlocco *>(&d);
        if (!f)
            return 0;
        ++compassi;
        f->ChiudiButton->click();
        return f->result();
    };
    l.w->Blocchi->InserisciOrientamento();
    ASSERT_EQ(l.ctx().Comando.Codice, 1020);
    // Sends a real Return key to the command line, so the whole way from the keyboard to the
    // command is tested and not just the handler.
    const auto digita = [&l](const QString &testo) {
        l.w->Comando->setFocus();
        l.w->Comando->setText(testo);
        QTest::keyClick(l.w->Comando, Qt::Key_Return);
    };
    digita(QStringLiteral("nord"));
    EXPECT_EQ(l.messaggi().back(), QStringLiteral("Punto non valido - Reinserirlo"));
    EXPECT_EQ(l.ctx().Comando.Codice, 1020);
    EXPECT_TRUE(l.riferimenti().empty());
    digita(QStringLiteral("12.5,7"));
    // The hook refers to a local counter and is removed before the ASSERT below, which can leave
    // the test early and would otherwise let the hook outlive it.
    cad::EseguiFinestraProva = nullptr;
    EXPECT_EQ(l.ctx().Comando.Codice, 0);
    ASSERT_EQ(l.riferimenti().size(), 1u);
    EXPECT_EQ(l.riferimenti()[0]->Testo, QStringLiteral("^ORIENTAMENTO"));
    // A typed point doesn't pass through pixels, so it is compared without the tolerance that
    // clicks need.
    EXPECT_DOUBLE_EQ(l.riferimenti()[0]->Est1, 12.5);
    EXPECT_DOUBLE_EQ(l.riferimenti()[0]->Nord1, 7);
    EXPECT_EQ(compassi, 1);
    EXPECT_TRUE(l.w->Comando->text().isEmpty());
}

TEST(ControlloEntita, PresetsOfTheDialog)
{
    cad::TFinTipoControllo d;
    d.show();
    // The events are processed so that the layout is settled before the height is read.
    QApplication::processEvents();
    // Writes the eight boxes as a string of 1 and 0 in this fixed order, so that a preset is
    // checked with one comparison. The first is Poly2Vert and the last RigeneraGestori.
    const auto caselle = [&] {
        QString s;
        for (QCheckBox *c : {d.Poly2Vert, d.Linea2Vert, d.CerchioRaggio0, d.ArcoAmpiezza0, d.TestoAltezza0, d.TestoVuoto,
                             d.BloccoScala, d.RigeneraGestori})
            s += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    EXPECT_TRUE(d.Tipo[0]->isChecked());
    // The first preset turns on everything except RigeneraGestori.
    EXPECT_EQ(caselle(), QStringLiteral("11111110"));
    EXPECT_FALSE(d.CorrezPers->isEnabled());
    const int altezza = d.height();
    d.Tipo[1]->click();
    EXPECT_EQ(caselle(), QStringLiteral("10000000"));
    d.Tipo[2]->click();
    EXPECT_EQ(caselle(), QStringLiteral("00000000"));
    EXPECT_TRUE(d.CorrezPers->isEnabled());
    EXPECT_TRUE(d.CorrezPers->isVisible());
    QApplication::processEvents();
    // The panel for personal choices appears only with this type, and the window must grow to hold
    // it.
    EXPECT_GT(d.height(), altezza);
    d.RigeneraGestori->click();
    EXPECT_TRUE(d.Opzioni().RigeneraGestori);
    d.Tipo[3]->click();
    // The box ticked by hand a moment ago is cleared too: changing type replaces the boxes and
    // doesn't add to them.
    EXPECT_EQ(caselle(), QStringLiteral("00000000"));
    EXPECT_FALSE(d.CorrezPers->isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Controllo entità"));
}

TEST(ControlloEntita, TheMenuItemChecksTheDrawing)
{
    Libreria l;
    cad::ContestoDisegno &ctx = l.ctx();
    // The reference is made with layer 77, which the drawing lacks, and with a scale of 0. The
    // check has one finding of each kind to report.
    cad::CreaEntitaBlocco(ctx, ctx.ListaEntita, QStringLiteral("PORTA"), {}, 0, 0, 0, 0, 1, 1, 0, 77, -1, 0, 0, 0,
                          QLatin1Char(' '), 0, 20, 0);
    l.w->RigeneraDisegno(true);
    int scelto = -1;
    // Stands in for showing the dialog: it picks a type and returns true, as if confirmed. The
    // value of scelto proves that the menu item really came this way.
    l.w->Blocchi->MostraTipoControllo = [&](cad::TFinTipoControllo &d) {
        scelto = 3;
        d.Tipo[3]->click();
        return true;
    };
    QAction *voce = nullptr;
    for (QAction *a : l.w->menuBar()->findChildren<QAction *>())
        if (a->text() == QStringLiteral("Cont&rolla Entità..."))
            voce = a;
    ASSERT_NE(voce, nullptr);
    voce->trigger();
    EXPECT_EQ(scelto, 3);
    ASSERT_EQ(l.risposte.mostrati.size(), 1u);
    EXPECT_EQ(l.risposte.mostrati[0].testo,
              QStringLiteral("Controllo disegno corrente:\nEntità controllate: 1\n"
                             "\n   Errore: Blocco con layer non valido alla posizione 0  ->  CORRETTO!"
                             "\n   Imperfezione: Blocco con fattore di scala nullo alla posizione 0"
                             "\n\nTotale errori: 1 (corretti: 1)\nTotale imperfezioni: 1 (corrette: 0)\n"
                             "Totale entità eliminate: 0"));
    EXPECT_EQ(ctx.ListaEntita[0]->Layer, 0);

    // Cancelled, nothing changes.
    l.w->Blocchi->MostraTipoControllo = [](cad::TFinTipoControllo &) { return false; };
    // The bad layer is put back, so that a check running in spite of the cancel would show by
    // changing it to 0.
    ctx.ListaEntita[0]->Layer = 77;
    voce->trigger();
    EXPECT_EQ(ctx.ListaEntita[0]->Layer, 77);
    // No second report was shown either.
    EXPECT_EQ(l.risposte.mostrati.size(), 1u);
}

}  // namespace
