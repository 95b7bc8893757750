// Every command of the main window's menus and toolbar, of the project window's action list
// and of its popup menus, run once on the sample house and once on a new project, with the
// services the program registers at start-up: none may escape with an error, none may answer
// that it is not available (but those whose windows are still being built, listed below), and
// each must show something: a window, a file written or shown, a change of the project or of
// what the window shows, or a message.

#include "../shell_fixture.h"
#include "support/esempio_verificato.h"

#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/nav_bar.h"
#include "platform/ui/popup_menu.h"
#include "shell/commands/comandi_principali.h"
#include "shell/main_window/servizi_programma.h"
#include "shell/project_window/errori_calcolo_form.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDirIterator>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include <map>
#include <set>

namespace {

// The commands whose windows are still being written: they still say they are not available.
// Each is named by the project window's action (the main window's items that run it follow
// it) or, having none, by the main window's item.
const char *const kInAttesa[] = {
    // improvement measures, energy diagnosis, scoring sheets, information sheet
    "ActionQuadroInterventiMigliorativi",
    "ActionDiagnosi",
    "ActionComponiRelazioneDGN",
    "ActionComponiRelazioneDLGS_102_2014",
    "ActionStampaProtocolloITACA",
    "ActionStampaITACA_FVG",
    "ActionStampaSchedaInformativa",
};

bool InAttesa(const QString &azione)
{
    return std::any_of(std::begin(kInAttesa), std::end(kInAttesa), [&](const char *a) { return azione == QLatin1String(a); });
}

// Closes every modal window that opens while a command runs, noting its title.
class ChiusuraModali {
public:
    ChiusuraModali()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Chiudi(); });
        timer_.start();
    }
    QStringList titoli;

private:
    void Chiudi()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w != ultima_) {
            ultima_ = w;
            tentativi_ = 0;
            titoli << (w->windowTitle().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->windowTitle());
        }
        auto *d = qobject_cast<QDialog *>(w);
        if (++tentativi_ > 10 && d)
            d->done(QDialog::Rejected);  // a dialog that keeps itself open on Escape
        else if (d)
            d->reject();
        else
            w->close();
    }
    QTimer timer_;
    QPointer<QWidget> ultima_;
    int tentativi_ = 0;
};

struct Esito {
    QStringList messaggi, finestre, mostrati, file;
    QString errore;
    bool cambiato = false;
};

class PercorsoComandiTest : public ShellTest {
protected:
    static void SetUpTestSuite()
    {
        ShellTest::SetUpTestSuite();
        UsaServiziProgramma();
    }

    void SetUp() override
    {
        ShellTest::SetUp();
        // the municipalities, which the climate needs
        QDir(percorso("archivi")).removeRecursively();
        CreaArchiviCondivisi(percorso("archivi"), qEnvironmentVariable("QV_DATA") + QStringLiteral("/archivi/sorgenti"));
        tmpPrima_ = qgetenv("TMPDIR");
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        qputenv("TMPDIR", percorso("tmp").toLocal8Bit());
        os::setFileOpener([this](const QUrl &url) {
            mostrati_ << (url.isLocalFile() ? url.toLocalFile() : url.toString());
            return true;
        });
        os::setProgramStarter([this](const QString &programma, const QStringList &, const QString &) {
            mostrati_ << programma;
            return true;
        });
        // the base texts of the compositions as the program ships them
        os::ProgramSettings impostazioni = os::programSettings();
        impostazioni.TestiPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/TESTI");
        os::setProgramSettings(impostazioni);
        principale = std::make_unique<TMainForm>(QStringList{});
        principale->show();
    }

    void TearDown() override
    {
        for (TPraticaForm *f : principale->FinestreAperte())
            f->pratica.lPraticaModificata = false;
        os::setFileOpener({});
        os::setProgramStarter({});
        qputenv("TMPDIR", tmpPrima_);
        ShellTest::TearDown();
    }

    // What a command may change of the window and the project.
    QString Stato(TPraticaForm *f) const
    {
        QString s = QString::number(principale->FinestreAperte().size());
        if (!f)
            return s;
        Pratica &p = f->pratica;
        s += QLatin1Char('|') + f->PaginaAttiva() + QLatin1Char('|') + QString::number(p.lPraticaModificata);
        for (db::Table *t : {&p.DBISAMTableEDIFICIO, &p.DBISAMTableELEMENTI, &p.DBISAMTableGENERATORE, &p.DBISAMTableSOGGETTI})
            s += QLatin1Char('|') + QString::number(t->active() ? t->recordCount() : -1);
        int aperti = 0;
        for (QModelIndex i = f->cxDBTreeListSTRUCT->model() ? f->cxDBTreeListSTRUCT->model()->index(0, 0) : QModelIndex(); i.isValid();
             i = f->cxDBTreeListSTRUCT->indexBelow(i))
            ++aperti;
        s += QLatin1Char('|') + QString::number(aperti);
        if (f->parentWidget())
            s += QLatin1Char('|') + QString::number(f->parentWidget()->geometry().width());
        // the clipboard of the project's items
        for (const char *t : {"EDIFICIO", "ELEMENTI"})
            s += QLatin1Char('|') + QString::number(db::Database::memory()->tableGeneration(QLatin1String(t)));
        if (const QMimeData *m = QApplication::clipboard()->mimeData())
            s += QLatin1Char('|') + m->formats().join(QLatin1Char(',')) + m->text();
        return s;
    }

    std::map<QString, QDateTime> File(const QStringList &lavoro) const
    {
        std::map<QString, QDateTime> out;
        for (QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            // the databases and the settings are written by any command; outputs are other files
            if (f.contains(QLatin1String("/TABELLE.DB")) || f.startsWith(percorso("config")))
                continue;
            if (std::none_of(lavoro.begin(), lavoro.end(), [&](const QString &l) { return f.startsWith(l + QLatin1Char('/')); }))
                out[f] = it.fileInfo().lastModified();
        }
        return out;
    }

    // Runs the command and notes what it showed.
    Esito Esegui(QAction *a)
    {
        Esito e;
        QPointer<TPraticaForm> f = principale->FinestraAttiva();
        if (f && contesto_)
            contesto_(f);
        QStringList lavoro;
        for (TPraticaForm *p : principale->FinestreAperte())
            lavoro << p->pratica.cArchivioPath;
        if (f)
            f->pratica.lPraticaModificata = false;
        const QString prima = Stato(f);
        const auto filePrima = File(lavoro);
        QSet<QWidget *> finestrePrima;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                finestrePrima << w;
        messaggi.clear();
        mostrati_.clear();
        {
            ChiusuraModali chiusura;
            try {
                a->trigger();
                QTest::qWait(30);
            } catch (const std::exception &ex) {
                e.errore = QString::fromUtf8(ex.what());
            }
            e.finestre = chiusura.titoli;
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !finestrePrima.contains(w) && !qobject_cast<QMenu *>(w)) {
                e.finestre << w->windowTitle();
                w->close();
            }
        e.messaggi = messaggi.texts();
        e.mostrati = mostrati_;
        for (const auto &[nome, ora] : File(lavoro))
            if (auto it = filePrima.find(nome); it == filePrima.end() || it->second != ora)
                e.file << nome;
        TPraticaForm *dopo = principale->FinestraAttiva();
        e.cambiato = dopo != f.data() || Stato(dopo) != prima;
        // Back to the window walked: new documents go, without their question.
        for (TPraticaForm *p : principale->FinestreAperte())
            if (p != f) {
                p->pratica.lPraticaModificata = false;
                Chiudi(p);
            }
        if (f && principale->FinestraAttiva() != f)
            f->parentWidget()->setFocus();
        return e;
    }

    // The name a command answers to in the list above: a main-window item is its action's.
    QString NomeAzione(QAction *a, TPraticaForm *f) const
    {
        const ComandoPrincipale *c = CercaComando(a->objectName());
        if (c && c->azione > 0 && f && c->azione <= f->ActionList1().size())
            return f->ActionList1()[c->azione - 1]->objectName();
        return a->objectName();
    }

    void Verifica(const QString &dove, QAction *a, const Esito &e, TPraticaForm *f)
    {
        const QString nome = a->objectName() + QStringLiteral(" (") + a->text() + QStringLiteral(") ") + dove;
        if (qEnvironmentVariableIsSet("QV_PERCORSO_ELENCO"))
            qInfo().noquote() << nome << "| messaggi:" << e.messaggi << "| finestre:" << e.finestre << "| mostrati:" << e.mostrati
                              << "| file:" << e.file << "| cambiato:" << e.cambiato << "| errore:" << e.errore;
        EXPECT_TRUE(e.errore.isEmpty()) << nome.toStdString() << ": " << e.errore.toStdString();
        const bool nonDisponibile = std::any_of(e.messaggi.begin(), e.messaggi.end(), [](const QString &m) {
            return m.contains(QStringLiteral("non ancora disponibil")) || m.contains(QStringLiteral("non disponibile"));
        });
        if (InAttesa(NomeAzione(a, f)))
            return;
        EXPECT_FALSE(nonDisponibile) << nome.toStdString() << ": " << e.messaggi.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(!e.messaggi.isEmpty() || !e.finestre.isEmpty() || !e.mostrati.isEmpty() || !e.file.isEmpty() || e.cambiato)
            << nome.toStdString() << " shows nothing";
        for (const QString &m : e.messaggi)
            EXPECT_FALSE(m.contains(QStringLiteral("Windows"))) << nome.toStdString() << ": " << m.toStdString();
    }

    static QString NomeMenu(QObject *m)
    {
        QStringList nomi;
        for (QObject *o = m; o; o = o->parent())
            if (!o->objectName().isEmpty())
                nomi.prepend(o->objectName());
        return nomi.join(QLatin1Char('/'));
    }

    // The leaves of a menu, in order, once each.
    static void Foglie(QMenu *menu, QList<QAction *> &out)
    {
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (a->menu()) {
                if (a->isEnabled())
                    Foglie(a->menu(), out);
            }
            else if (!out.contains(a))
                out << a;
        }
    }

    // The commands offered with a project open, the document-closing ones last.
    QList<QAction *> ComandiPrincipali() const
    {
        QList<QAction *> voci;
        for (QAction *m : principale->menuBar()->actions())
            if (m->menu() && m->isEnabled())
                Foglie(m->menu(), voci);
        for (QToolBar *b : principale->findChildren<QToolBar *>())
            for (QAction *a : b->actions())
                if (!a->isSeparator() && a->isVisible() && !voci.contains(a))
                    voci << a;
        QList<QAction *> out, ultimi;
        for (QAction *a : voci) {
            const QString n = a->objectName();
            if (n == QLatin1String("btnMRUItem") || n.isEmpty())  // documents, windows: they open or show one
                continue;
            if (n == QLatin1String("btnChiudi") || n == QLatin1String("btnEsci"))
                ultimi << a;
            else
                out << a;
        }
        return out + ultimi;
    }

    // An action without a key whose main-window items are all off where it starts, as the
    // spreadsheet export away from the results: no one can run it there.
    bool NonOfferta(QAction *a, TPraticaForm *f) const
    {
        if (!a->shortcut().isEmpty())
            return false;
        principale->UpdateItems();
        const int numero = int(f->ActionList1().indexOf(a)) + 1;
        bool offerta = false;
        for (const ComandoPrincipale &c : ::ComandiPrincipali())
            if (QAction *v = c.azione == numero ? principale->Voce(QLatin1String(c.nome)) : nullptr) {
                if (v->isEnabled())
                    return false;
                offerta = true;
            }
        return offerta;
    }

    // The project window's own actions; the one that no menu, button or key offers is left out.
    void PercorriAzioni(const QString &dove)
    {
        TPraticaForm *f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
        for (QAction *a : f->ActionList1()) {
            if (!a->isEnabled() || a->objectName() == QLatin1String("ActionCollegamentoQCAD") || NonOfferta(a, f))
                continue;
            Verifica(dove + QStringLiteral(", finestra del progetto"), a, Esegui(a), f);
            ASSERT_EQ(principale->FinestraAttiva(), f) << a->objectName().toStdString();
        }
    }

    void PercorriMenu(const QString &dove, QMenu *m)
    {
        TPraticaForm *f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
        if (contesto_)
            contesto_(f);
        QList<QAction *> voci;
        Foglie(m, voci);
        for (QAction *a : voci) {
            // what the menu offers where the command starts, as when it opens there
            contesto_(f);
            QList<QAction *> offerte;
            Foglie(m, offerte);
            if (!offerte.contains(a) || !a->isEnabled())
                continue;
            Verifica(dove + QStringLiteral(", menu ") + NomeMenu(m), a, Esegui(a), f);
            ASSERT_EQ(principale->FinestraAttiva(), f) << a->objectName().toStdString();
        }
    }

    // The main window's menus and toolbar; `chiusura`: only the items that close the document.
    void PercorriPrincipale(const QString &dove, bool chiusura)
    {
        TPraticaForm *f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
        for (QAction *a : ComandiPrincipali()) {
            const bool chiude = a->objectName() == QLatin1String("btnChiudi") || a->objectName() == QLatin1String("btnEsci");
            if (!a->isEnabled() || chiude != chiusura)
                continue;
            if (chiude)
                for (TPraticaForm *p : principale->FinestreAperte())
                    p->pratica.lPraticaModificata = true;  // it asks; Enter saves
            Verifica(dove + QStringLiteral(", finestra principale"), a, Esegui(a), f);
            if (chiude)
                break;
            ASSERT_EQ(principale->FinestraAttiva(), f) << a->objectName().toStdString();
        }
    }

    // Where every command starts: the window neither maximized nor tiled, the tree showing the
    // building's children only and, when `tipo` is not negative, on its first item of that kind
    // (and the page of that item) with the focus.
    void Contesto(TPraticaForm *f, int tipo)
    {
        // an open diagnosis holds the window's page: closed as its own command closes it
        if (f->PaginaAttiva() == QLatin1String("TabSheetDIAGNOSI"))
            if (QAction *diagnosi = f->findChild<QAction *>(QStringLiteral("ActionDiagnosi")))
                diagnosi->trigger();
        if (QWidget *cornice = f->parentWidget()) {
            cornice->showNormal();
            cornice->setGeometry(10, 10, 700, 500);
        }
        ui::DbTreeList *albero = f->cxDBTreeListSTRUCT;
        if (tipo >= 0) {
            db::Table &edificio = f->pratica.DBISAMTableEDIFICIO;
            ASSERT_TRUE(edificio.locate(QStringLiteral("TIPO"), tipo)) << tipo;
            albero->focusKey(edificio.field(QStringLiteral("IDUNICO")).asInteger());
            f->DBISAMTableEDIFICIOAfterScroll();
            f->window()->activateWindow();
            albero->setFocus();
        }
        if (tipo < 0)
            f->dxNavBar1->setFocus();  // no text field of the first page
        albero->collapseAll();  // the current item stays
        if (albero->model())
            albero->expand(albero->model()->index(0, 0));
    }

    std::function<void(TPraticaForm *)> contesto_;
    QStringList mostrati_;
    QByteArray tmpPrima_;
};

TEST_F(PercorsoComandiTest, OnTheSampleHouse)
{
    principale->btnApriClick(TMainForm::Origine::Recenti, Esempio());
    TPraticaForm *f = principale->FinestraAttiva();
    ASSERT_NE(f, nullptr);
    const QString dove = QStringLiteral("sull'esempio");
    // on a room of the tree
    contesto_ = [this](TPraticaForm *p) { Contesto(p, 2); };
    PercorriAzioni(dove);
    PercorriMenu(dove, f->PopupMenuSTRUTTURAEDIFICIO);
    // on the room's second element, which moves either way
    contesto_ = [this](TPraticaForm *p) {
        Contesto(p, 2);
        QAbstractItemView *griglia = p->cxGridELEMENTI;
        griglia->setCurrentIndex(griglia->model()->index(1, 0));
        griglia->selectionModel()->select(griglia->currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        p->cxGridELEMENTI->setFocus();
    };
    PercorriMenu(dove, f->PopupMenuELEMENTI);
    contesto_ = [this](TPraticaForm *p) { Contesto(p, 2); };
    PercorriPrincipale(dove, false);
    // the spreadsheet of the results, offered on their page only
    contesto_ = [this](TPraticaForm *p) {
        Contesto(p, 2);
        p->MostraPagina(p->TabSheetCALCOLI);
        principale->UpdateItems();
    };
    contesto_(f);
    QAction *foglio = principale->Voce(QStringLiteral("btnEsportaXLS"));
    ASSERT_TRUE(foglio->isEnabled());
    // the walk's commands may leave the project with blocking errors: then no workbook is
    // written over its figures, and the window says why
    const bool bloccanti = EsistonoErroriBloccanti(*f);
    const Esito e = Esegui(foglio);
    Verifica(dove + QStringLiteral(", pagina dei risultati"), foglio, e, f);
    const bool scritto =
        std::any_of(e.mostrati.begin(), e.mostrati.end(), [](const QString &m) { return m.endsWith(QLatin1String(".xlsx")); });
    EXPECT_EQ(scritto, !bloccanti) << e.mostrati.join(QLatin1Char(' ')).toStdString() << e.messaggi.join(QLatin1Char(' ')).toStdString();
    if (bloccanti)
        EXPECT_TRUE(e.messaggi.join(QLatin1Char(' ')).contains(QStringLiteral("Sono stati trovati errori bloccanti per il calcolo")))
            << e.messaggi.join(QLatin1Char(' ')).toStdString();
    contesto_ = [this](TPraticaForm *p) { Contesto(p, 2); };
    PercorriPrincipale(dove, true);
}

TEST_F(PercorsoComandiTest, OnANewProject)
{
    principale->btnNuovoClick();
    TPraticaForm *f = principale->FinestraAttiva();
    ASSERT_NE(f, nullptr);
    const QString dove = QStringLiteral("su un nuovo documento");
    // as it opens: its first page, no municipality yet
    contesto_ = [this](TPraticaForm *p) { Contesto(p, -1); };
    PercorriAzioni(dove);
    PercorriPrincipale(dove, false);
    // the tree's menu once a municipality opens the tree, on the new zone
    db::Table &dati = f->pratica.DBISAMTableDATI;
    dati.edit();
    dati.field(QStringLiteral("SIGLA")).setString(QStringLiteral("MI"));
    dati.post();
    f->cxDBLookupComboBoxCOMUNEExit();
    contesto_ = [this](TPraticaForm *p) { Contesto(p, 1); };
    PercorriMenu(dove, f->PopupMenuSTRUTTURAEDIFICIO);
    PercorriPrincipale(dove, true);
}

} // namespace
