// The export window over a synchronised plan of three rooms (two of them the parts of a combined
// room): the floor and ceiling check of "Avanti >", the structure and height checks of "Fine",
// the structure buttons, the multiple assignment, the description shared by a combined room,
// "Esci" writing nothing into the project, the export and its completion; and the dialog of the
// multiple assignment.

#include "pianta_vani.h"
#include "pratica_planimetria.h"

#include <gtest/gtest.h>

#include "cad/base/messaggi.h"
#include "cad/building/controlli_esportazione.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_tree_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

namespace {

using namespace cad;

// Drives the export window by calling its handlers on a temporary project and reads the outcome
// back from the database. SetUp synchronises a drawn plan into plan rows, prepares the services
// and opens the window on those rows. The services log their calls in chiamate, messages collect
// in risposte, and two global hooks stand in for the structure picker and the multiple assignment
// dialog. Tests about a project without structures build NuovaPratica instead of using this
// fixture. The hooks are global, so whoever sets one has to clear it.
struct FinestraEsportazione : ::testing::Test {
    prova::PraticaPlanimetria pratica;
    prova::PiantaVani p;
    RisposteRegistrate risposte;
    // Declared after risposte, which it is built from, so it is destroyed before it.
    UsaMessaggi legame{risposte};
    ServiziEsportazione servizi;
    QStringList chiamate;
    std::map<int, QString> scelte;  // the picker's answer by kind
    std::unique_ptr<TFinEsportaQVN> w;

    void SetUp() override
    {
        // The plan has to be drawn before it is synchronised, and synchronised before the window
        // opens, because the window works on the rows this step writes.
        prova::PiantaTreVani(p);
        const EsitoSincronizzazione esito = SincronizzaPratica(p.ctx, p.vani, pratica.lavoro, pratica.fileDisegno());
        ASSERT_TRUE(esito.Riuscita);
        servizi.Cartelle = {pratica.lavoro, pratica.radice};
        servizi.MostraVano = [this](int id) { chiamate << QStringLiteral("vano %1").arg(id); };
        servizi.Salva = [this] {
            chiamate << QStringLiteral("salva");
            return true;
        };
        servizi.Trasmetti = [this] { chiamate << QStringLiteral("trasmetti"); };
        servizi.ChiudiDisegno = [this] { chiamate << QStringLiteral("chiudi"); };
        servizi.ModalitaModifica = [this] { chiamate << QStringLiteral("modifica"); };
        // A kind with no entry in scelte gives an empty string, which the window takes as a
        // cancelled picker. A test can therefore cancel a picker simply by leaving its kind out.
        SelezionaStrutturaProva = [this](int tipo) { return scelte[tipo]; };
        // Services and hooks are ready before this point because opening the window already calls
        // MostraVano for the current room.
        w = std::make_unique<TFinEsportaQVN>(servizi, pratica.tavola, pratica.zona);
        w->FormShow();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the members its services capture still exist.
        // The hooks are then emptied, or a lambda holding this fixture would survive into the next
        // test.
        w.reset();
        SelezionaStrutturaProva = nullptr;
        ApriAssegnamentoMultiploProva = nullptr;
    }
    QStringList testi() const
    {
        // Texts in the order they were shown since the last clear; tests empty risposte.mostrati
        // before a step to see that step's messages alone.
        QStringList t;
        for (const Messaggio &m : risposte.mostrati)
            t << m.testo;
        return t;
    }
    std::map<QString, QStringList> progetto() const
    {
        // Takes a picture of three project tables, to be compared before and after a step.
        // PLANIMETRIE is left out on purpose of the comparison: edits to plan rows are kept even
        // when nothing is exported, and they must not count as a change to the project.
        std::map<QString, QStringList> f;
        for (const char *t : {"EDIFICIO", "ELEMENTI", "ILLUMINAZIONE"})
            f[QLatin1String(t)] = pratica.fotografia(QLatin1String(t));
        return f;
    }
    // Every slot of the dialog's page given by the assignment, "~" for the others.
    void assegna(std::map<int, QString> valori)
    {
        // Replaces the dialog with one that confirms at once. The values are captured by copy
        // because the hook stays installed after this method returns. Keys are slot positions on
        // the current page and must lie within the list the window passes in.
        ApriAssegnamentoMultiploProva = [valori](int, QStringList &slot) {
            for (QString &s : slot)
                s = QStringLiteral("~");
            for (const auto &[k, v] : valori)
                slot[k] = v;
            return true;
        };
        w->SpeedButtonASSEGNAMENTOMULTIPLOClick();
    }
    bool vaiA(int tipo)
    {
        // Moves the window's cursor to a row of that kind and returns false when there is none.
        // The structure buttons act on the row under the cursor, so this has to precede them.
        db::Table &t = w->DBISAMTablePLANIMETRIE;
        return t.locate(QStringLiteral("TIPO"), QString::number(tipo));
    }
};

// Follows one export from the first refusal to the completion. Each step starts from the rows and
// the page the previous one left, so the order of the steps matters.
TEST_F(FinestraEsportazione, AvantiChiedeISolaiFineLeStruttureEPoiEsporta)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Esportazione elementi in Quovara Certificazione Energetica"));
    EXPECT_EQ(w->Pagina(), 1);
    EXPECT_EQ(w->DBISAMTablePLANIMETRIE.recordCount(), 3);  // the living room and the two parts
    EXPECT_TRUE(w->BtOK->isEnabled());
    // isVisibleTo answers whether the button would appear if the window were shown, which it is
    // not in these tests.
    EXPECT_FALSE(w->BtIndietro->isVisibleTo(w.get()));
    // The first current room is highlighted in the drawing as soon as the window opens, without
    // any click.
    EXPECT_TRUE(chiamate.contains(QStringLiteral("vano %1").arg(w->DBISAMTablePLANIMETRIE.field(QStringLiteral("IDENTITA")).asInteger())));

    // No room has its slabs yet, so the step is refused with one message and the page stays 1.
    w->BtOKClick();
    EXPECT_EQ(testi(), QStringList{QString::fromUtf8(kMessaggioSolaiMancanti)});
    EXPECT_EQ(w->Pagina(), 1);

    // Slabs for every room at once; the living room on the ground then needs no floor.
    assegna({{1, QStringLiteral("ARC.SOL.501")}, {2, QStringLiteral("-1")}, {3, QStringLiteral("ARC.SOL.501")}, {4, QStringLiteral("-1")}});
    // The boundary combo and the structure button work on the current row, so the cursor must be
    // on the living room first.
    ASSERT_TRUE(w->DBISAMTablePLANIMETRIE.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Soggiorno")));
    w->ComboConfineInf->setCurrentIndex(w->ComboConfineInf->findData(confine::SuTerreno));
    // Setting the index from code does not emit activated, which Qt sends for a user's choice;
    // without this line the handler would not run and the boundary would not reach the row.
    emit w->ComboConfineInf->activated(w->ComboConfineInf->currentIndex());
    w->PulsanteStruttura(QStringLiteral("SOLAIOINF"), false);  // a cancelled picker stores nothing
    w->BtOKClick();
    ASSERT_EQ(w->Pagina(), 2);
    EXPECT_EQ(w->BtOK->text(), QStringLiteral("Fine"));
    EXPECT_TRUE(w->BtIndietro->isVisibleTo(w.get()));
    EXPECT_EQ(w->DBISAMTablePLANIMETRIE.recordCount(), int(pratica.righe().size()) - 2);  // the parts are hidden

    // Clears the earlier slab message so that testi()[0] is the one from this click.
    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].startsWith(QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli "
                                                      "elementi abbiano una struttura associata\n\n- Muro esterno, ")));
    EXPECT_EQ(w->Pagina(), 2);

    // Fills the structures but sets slot 8 to 0. The structure check then passes and the next
    // refusal concerns the height alone, as the ending of the message shows.
    assegna({{0, QStringLiteral("ARC.STR.501")}, {2, QStringLiteral("ARC.STR.501")}, {3, QStringLiteral("ARC.STR.504")},
             {4, QStringLiteral("ARC.INF.501")},
             {5, QStringLiteral("ARC.STR.502")}, {6, QStringLiteral("ARC.STR.503")}, {8, QStringLiteral("0")}});
    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].endsWith(QStringLiteral(" (altezza cassonetto)\n"))) << testi()[0].toStdString();
    // Slot 8 alone is given; the others hold "~", so the structures assigned before are kept.
    assegna({{8, QStringLiteral("0.30")}});
    risposte.mostrati.clear();
    // Taken after the refusals and just before the click that exports, so a difference can come
    // from that click alone.
    const auto prima = progetto();
    w->BtOKClick();
    EXPECT_TRUE(testi().isEmpty()) << testi().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(w->Esportato);
    // True because the living room was put on the ground above; CompletaEsportazione uses it to
    // decide on the ground message.
    EXPECT_TRUE(w->Terreno);
    EXPECT_NE(progetto(), prima);
    // Three plan rooms become two rows for this sheet: the living room and the combined room,
    // whose two parts count once.
    EXPECT_EQ(pratica.leggi(QStringLiteral("EDIFICIO"), QStringLiteral("ID_TAVOLA"), pratica.tavola).size(), 2u);

    chiamate.clear();
    // The completion is a separate call made after the export. Its order is checked exactly: the
    // drawing is saved before the data is transmitted, and closed last.
    CompletaEsportazione(servizi, w->Terreno);
    EXPECT_EQ(chiamate, (QStringList{QStringLiteral("vano 0"), QStringLiteral("salva"), QStringLiteral("trasmetti"), QStringLiteral("chiudi")}));
    EXPECT_EQ(testi(), (QStringList{MessaggioVaniSuTerreno(QStringLiteral("Quovara Certificazione Energetica")),
                                    QStringLiteral("Esportazione completata con successo!")}));
    // The temporary table is gone by now although the window object still exists, so its removal
    // does not depend on the destructor.
    EXPECT_FALSE(db::Database::memory()->tableExists(QLatin1String(kTabellaPlanimetrieTemp)));
}

// A new project of the main program's creators (no structure of its own, its data saying the
// outer surface conductance and the design temperatures), its plan of three rooms synchronised,
// and the shared archives the build writes, copied: as they ship, without structures, or with
// those the user added for floors, walls, doors and windows.
struct NuovaPratica {
    // Declared first so that it is destroyed last: the database handles below are released before
    // the folder and its files are removed.
    QTemporaryDir cartella;
    QString lavoro, radice;
    db::DatabasePtr db, archivi;
    int zona = 0, tavola = 0;
    prova::PiantaVani p;

    NuovaPratica()
    {
        radice = cartella.filePath(QStringLiteral("radice"));
        const QString archivio = CartellaArchiviStrutture(radice);
        QDir().mkpath(archivio);
        // QV_RADICE_ARCHIVI must name a root that holds the built archives. A failed copy is
        // recorded with EXPECT because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QFile::copy(CartellaArchiviStrutture(qEnvironmentVariable("QV_RADICE_ARCHIVI")) + QStringLiteral("/")
                                    + db::Database::kFileName,
                                archivio + QStringLiteral("/") + db::Database::kFileName));
        // QFile::copy also copies the permissions, so a read-only source would give a read-only
        // archive and struttureNellArchivio could not insert into it.
        QFile(archivio + QStringLiteral("/") + db::Database::kFileName)
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        lavoro = cartella.filePath(QStringLiteral("lavoro"));
        QDir().mkpath(lavoro);
        // The tables are created before the folder is opened and filled.
        schema::CreaTabellePratica(lavoro, radice);
        db = db::Database::openFolder(lavoro);
        archivi = db::Database::openFolder(archivio);
        // Leaves exactly one row in DATI, with conductance 25 and temperature -5. Both numbers are
        // looked for later in the floor copied into the project.
        db::Query(db, QStringLiteral("DELETE FROM DATI")).exec();
        db::Query(db, QStringLiteral("INSERT INTO DATI (ADDUTTANZAEXTSTRUTTURE, TEMPERATURA) VALUES (25, -5)")).exec();
        // The zone comes before the sheet because the sheet stores its id. Its 18 degrees are the
        // inner temperature expected later on the copied floor.
        zona = int(prova::PraticaPlanimetria::inserisci(
            db, QStringLiteral("EDIFICIO"), {{"PADRE", 0}, {"TIPO", 1}, {"DESCRIZIONEBREVE", "Zona giorno"}, {"TEMPERATURAINTERNA", 18}}));
        tavola = int(prova::PraticaPlanimetria::inserisci(db, QStringLiteral("TAVOLE"), {{"IDZONA", zona}, {"ESTENSIONE", "DXF"}}));
        prova::PiantaTreVani(p);
        EXPECT_TRUE(SincronizzaPratica(p.ctx, p.vani, lavoro, QDir(lavoro).filePath(QStringLiteral("1.dxf"))).Riuscita);
    }
    // Adds one structure for each kind the plan needs, in the copied archives and not in the
    // project. Call it before opening the window, which looks for available structures when it is
    // shown.
    void struttureNellArchivio()
    {
        const qint64 solaio = prova::PraticaPlanimetria::voce(archivi, "STRUTTUREH", "SOL.601", "Solaio del cliente", "");
        // The layer refers to the floor by the id just returned. Its thickness of 240 lets the
        // last test recognise the layer once it has been copied.
        prova::PraticaPlanimetria::inserisci(archivi, QStringLiteral("STRATISTRUTTUREH"),
                                             {{"IDUNICOSTRUTTURA", solaio}, {"CODICESTRATO", "MAT.001"}, {"SPESSORE", 240}});
        prova::PraticaPlanimetria::voce(archivi, "STRUTTUREV", "STR.601", "Muro del cliente", "Parete");
        prova::PraticaPlanimetria::voce(archivi, "STRUTTUREV", "STR.602", "Porta del cliente", "Porta");
        prova::PraticaPlanimetria::voce(archivi, "INFISSI", "INF.601", "Finestra del cliente", "");
    }
};

// Neither the project nor the copied archives hold a structure here, so FormShow itself gives the
// warning, once, before any button is pressed.
TEST(FinestraEsportazioneNuovaPratica, SenzaStruttureLoDiceSubitoEDoveAggiungerle)
{
    RisposteRegistrate risposte;
    UsaMessaggi legame{risposte};
    NuovaPratica n;
    ServiziEsportazione servizi;
    servizi.Cartelle = {n.lavoro, n.radice};
    TFinEsportaQVN w(servizi, n.tavola, n.zona);
    w.FormShow();
    // Before any step: what the plan needs, that nobody holds, and where the main program adds it.
    ASSERT_EQ(risposte.mostrati.size(), 1u);
    const QString &m = risposte.mostrati[0].testo;
    EXPECT_TRUE(m.startsWith(QStringLiteral("Attenzione, né la pratica né l'archivio generale del programma contengono "
                                            "strutture di: solai, muri, porte, componenti finestrati.")))
        << m.toStdString();
    // The items as the main program's menu nests them.
    EXPECT_TRUE(m.contains(QStringLiteral("menu \"Strumenti\" > \"Tabelle di sistema\":\n- solai: \"Strutture complesse\" > "
                                          "\"Orizzontali ...\"")))
        << m.toStdString();
    // Checks that each place is named somewhere in the text, without fixing the order or the words
    // between them.
    for (const char *dove : {"\"Strutture complesse\" > \"Orizzontali ...\"",
                             "\"Strutture complesse\" > \"Verticali ...\"", "\"Componenti finestrati (UNI EN ISO 10077-1) ...\"",
                             "Quovara Certificazione Energetica"})
        EXPECT_TRUE(m.contains(QString::fromUtf8(dove))) << dove;
}

// Follows a structure from the archives through the real picker into the project, then checks both
// the copied floor and the elements that use the others.
TEST(FinestraEsportazioneNuovaPratica, ConStruttureNellArchivioLeOffreELeCopiaNellaPratica)
{
    RisposteRegistrate risposte;
    UsaMessaggi legame{risposte};
    NuovaPratica n;
    n.struttureNellArchivio();
    ServiziEsportazione servizi;
    servizi.Cartelle = {n.lavoro, n.radice};
    // The real picker, its first item taken.
    struct Aperta {
        int tipo;
        QString titolo;
        bool archivio;
    };
    std::vector<Aperta> aperte;
    // Opens the real picker for the requested kind, records what it showed, takes the first item
    // and confirms. The first item is enough because struttureNellArchivio adds a single structure
    // for each kind.
    SelezionaStrutturaProva = [&](int tipo) {
        TSelezionaStrutturePareteForm f(servizi.Cartelle, tipo);
        f.FormShow();
        aperte.push_back({tipo, f.windowTitle(), f.cxCheckBoxSTRUTTUREFROMARCHIVIO->isChecked()});
        f.cxDBTreeListSTRUTTURA->setCurrentIndex(f.cxDBTreeListSTRUTTURA->model()->index(0, 0));
        f.ButtonOKClick();
        return f.cResult;
    };
    // A guard, because a failing ASSERT leaves the test early and would skip a final clean-up
    // line. It is declared after the locals the hook refers to, so the hook is emptied while they
    // still exist.
    struct Ripristina {
        ~Ripristina() { SelezionaStrutturaProva = nullptr; }
    } ripristina;
    TFinEsportaQVN w(servizi, n.tavola, n.zona);
    w.FormShow();
    // The text after << is evaluated on failure alone, so an empty list is not indexed when the
    // check passes.
    EXPECT_TRUE(risposte.mostrati.empty()) << risposte.mostrati[0].testo.toStdString();

    // Every room's slabs from its floor picker, which shows the archives' floors.
    db::Table &t = w.DBISAMTablePLANIMETRIE;
    // Walks the window's own table, so each button press writes into the row the loop has reached.
    // Three rooms with two fields give six pickings.
    for (t.first(); !t.eof(); t.next())
        for (const char *campo : {"SOLAIOSUP", "SOLAIOINF"})
            w.PulsanteStruttura(QLatin1String(campo), false);
    w.BtOKClick();
    ASSERT_EQ(w.Pagina(), 2) << (risposte.mostrati.empty() ? std::string() : risposte.mostrati.back().testo.toStdString());
    // The elements' structures from their pickers, then the export.
    w.BtOKClick();
    // The first click finds elements without a structure and fills them through the pickers; this
    // second one finds nothing missing and exports.
    w.BtOKClick();
    ASSERT_TRUE(w.Esportato) << risposte.mostrati.back().testo.toStdString();
    ASSERT_FALSE(aperte.empty());
    for (const Aperta &a : aperte) {
        SCOPED_TRACE(a.tipo);
        EXPECT_TRUE(a.archivio);
        // Floors have a title of their own, while the other kinds, windows and doors included,
        // share the one about walls.
        EXPECT_EQ(a.titolo, a.tipo == tipo_scelta::Solai ? QStringLiteral("Selezione delle strutture che compongono il solaio")
                                                         : QStringLiteral("Selezione delle strutture che compongono la parete"));
    }

    // In the project the archive's floor, with its layer, takes the project's surface
    // conductances and the zone's design temperatures, as an append from the archives does.
    db::Query q(n.db, QStringLiteral("SELECT IDUNICO, PADRE, ADDUTTANZAESTERNA, ADDUTTANZAINTERNA, TEMPERATURAINTERNA, "
                                     "TEMPERATURAESTERNA FROM STRUTTUREH WHERE CODICE = 'SOL.601'"));
    q.open();
    ASSERT_FALSE(q.eof());
    // The floor becomes a top-level entry of the project, and its code loses the archive prefix
    // used in the picker's answers.
    EXPECT_EQ(q.field(QStringLiteral("PADRE")).asInteger(), 0);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("ADDUTTANZAESTERNA")).asDouble(), 25);
    // The 25, 18 and -5 around this line come from the data and the zone written by NuovaPratica;
    // 7.7 is not set by the test.
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("ADDUTTANZAINTERNA")).asDouble(), 7.7);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble(), 18);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("TEMPERATURAESTERNA")).asDouble(), -5);
    db::Query strati(n.db, QStringLiteral("SELECT SPESSORE FROM STRATISTRUTTUREH WHERE IDUNICOSTRUTTURA = ?1"));
    // Searches by the id of the copied row, which shows that the layer is attached to the
    // project's floor and not to the archive's.
    strati.bind(1, q.field(QStringLiteral("IDUNICO")).asInteger());
    strati.open();
    ASSERT_FALSE(strati.eof());
    EXPECT_EQ(strati.field(QStringLiteral("SPESSORE")).asInteger(), 240);
    for (const char *codice : {"STR.601", "STR.602", "INF.601"}) {
        // COUNT returns one row even when nothing matches, so the result can be read without
        // testing eof.
        db::Query c(n.db, QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTI WHERE CODICESTRUTTURA = ?1"));
        c.bind(1, QLatin1String(codice));
        c.open();
        EXPECT_GT(c.field(QStringLiteral("N")).asInteger(), 0) << codice;
    }
}

// Shows that a refusal on page 2 also opens the pickers for what is missing, and that one
// cancelled picker ends the sequence without undoing the earlier answers.
TEST_F(FinestraEsportazione, TheRefusalNamesTheKindsWithoutStructureAndOpensTheirPicker)
{
    // Gives the slabs alone, which is enough to reach page 2 with the elements still lacking their
    // structures.
    assegna({{1, QStringLiteral("ARC.SOL.501")}, {3, QStringLiteral("ARC.SOL.501")}});
    w->BtOKClick();
    ASSERT_EQ(w->Pagina(), 2);
    std::vector<int> chieste;
    // Replaces the fixture's hook with one that also records the order of the requests; TearDown
    // clears it.
    SelezionaStrutturaProva = [&](int tipo) {
        chieste.push_back(tipo);
        return scelte[tipo];
    };
    // The code comes before the tab and the description after it. Windows get no answer yet, so
    // their picker counts as cancelled.
    scelte[tipo_scelta::Muri] = QStringLiteral("ARC.STR.501\tMuro");
    scelte[tipo_scelta::Porte] = QStringLiteral("ARC.STR.504\tPorta");
    risposte.mostrati.clear();
    w->BtOKClick();
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains(QStringLiteral("\nElementi senza struttura: muri esterni, "))) << testi()[0].toStdString();
    EXPECT_EQ(w->Pagina(), 2);
    ASSERT_FALSE(chieste.empty());
    EXPECT_EQ(chieste.front(), tipo_scelta::Muri);
    // Every kind whose picker answered has its structure; a cancelled one stops there.
    std::vector<int> restano = TipiSenzaStruttura(pratica.righe());
    // Windows remain because their picker was cancelled. Doors may remain too, if their turn came
    // after the windows and was not reached.
    for (int tipo : restano)
        EXPECT_TRUE(tipo == tipo_riga::Finestra || tipo == tipo_riga::Porta) << tipo;
    // A cancelled picker is not offered again within the same click: one request when something is
    // left, none when nothing is.
    EXPECT_EQ(std::count(chieste.begin(), chieste.end(), tipo_scelta::Infissi), restano.empty() ? 0 : 1);
    // With this answer available, a second click deals with the kinds left over and nothing lacks
    // a structure any more.
    scelte[tipo_scelta::Infissi] = QStringLiteral("ARC.INF.501\tFinestra");
    w->BtOKClick();
    EXPECT_TRUE(TipiSenzaStruttura(pratica.righe()).empty());
}

TEST_F(FinestraEsportazione, EsciNonScriveNullaNelProgettoMaTieneLeModifiche)
{
    // The picture covers the project tables, while the height changed below belongs to the plan
    // rows. The first must stay equal and the second must be kept.
    const auto prima = progetto();
    db::Table &t = w->DBISAMTablePLANIMETRIE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Soggiorno")));
    t.edit();
    t.field(QStringLiteral("ALTEZZA")).setDouble(3.1);  // left pending: leaving posts it
    w->BtEsciClick();
    EXPECT_EQ(progetto(), prima);
    // Returning to the edit mode is the last thing the window does on leaving.
    EXPECT_EQ(chiamate.back(), QStringLiteral("modifica"));
    // Without this flag the test would pass with no check at all if the living room's row were
    // missing.
    bool trovato = false;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDENTIFICATIVOVANO == QLatin1String("Soggiorno")) {
            trovato = true;
            EXPECT_DOUBLE_EQ(r.ALTEZZA, 3.1);
        }
    EXPECT_TRUE(trovato);
}

TEST_F(FinestraEsportazione, LaDescrizioneDiUnaParteValePerIlVanoUnitoESoloInQuestaTavola)
{
    // A row of another plan that happens to carry the same combined identity.
    int unito = 0;
    // Parts hold the identity of their combined room in IDVANOPADRE, and rows outside a
    // combination have no positive value there.
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDVANOPADRE > 0)
            unito = r.IDVANOPADRE;
    ASSERT_GT(unito, 0);
    RigaPlanimetria altra;
    // Same identity on the next sheet: a match on identity alone would rename this row too, so the
    // sheet has to be part of the condition.
    altra.IDTAVOLA = pratica.tavola + 1;
    altra.IDENTITA = unito;
    altra.TIPO = tipo_riga::Vano;
    altra.DESCRIZIONE = QStringLiteral("Altra tavola");
    db::Table tabella(pratica.db, QStringLiteral("PLANIMETRIE"));
    tabella.open();
    AggiungiRigaPlanimetria(tabella, altra);

    db::Table &t = w->DBISAMTablePLANIMETRIE;
    ASSERT_TRUE(t.locate(QStringLiteral("IDENTIFICATIVOVANO"), QStringLiteral("Cucina (parte 2)")));
    t.edit();
    t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Zona cottura"));
    // Posting the part is what spreads the description to the other rows of the combined room.
    t.post();
    int rinominati = 0;
    for (const RigaPlanimetria &r : pratica.righe())
        if (r.IDENTITA == unito || r.IDVANOPADRE == unito) {
            ++rinominati;
            EXPECT_EQ(r.DESCRIZIONE, QStringLiteral("Zona cottura"));
        }
    // One row for the combined room and one for each of its two parts.
    EXPECT_EQ(rinominati, 3);
    EXPECT_EQ(LeggiRighePlanimetria(*pratica.db, QStringLiteral("PLANIMETRIE"), pratica.tavola + 1).at(0).DESCRIZIONE,
              QStringLiteral("Altra tavola"));
    // Spreading the description writes to other rows, yet the cursor must end on the row the user
    // was editing.
    EXPECT_EQ(t.field(QStringLiteral("IDENTIFICATIVOVANO")).asString(), QStringLiteral("Cucina (parte 2)"));
}

TEST_F(FinestraEsportazione, PulsantiDellaFinestraParapettoCassonettoEPonteTermico)
{
    // The window opens with its table filtered to rooms, so a window row cannot be reached until
    // the filter is off.
    w->DBISAMTablePLANIMETRIE.setFiltered(false);
    ASSERT_TRUE(vaiA(tipo_riga::Finestra));
    // Reads whatever row is current, so these checks also rely on the buttons leaving the cursor
    // in place.
    const auto riga = [this] { return LeggiRigaPlanimetria(w->DBISAMTablePLANIMETRIE); };
    // One answer can carry the whole window: its code before the tab, the parapet between < and >,
    // the box between [ and ], and the thermal bridge between ^ and §. Each height sits between
    // its own markers, so 0.90 is stored as 0.9 and 0.25 as it stands.
    scelte[tipo_scelta::Infissi] = QStringLiteral("PRA.INF.001\tFinestra PVC<PRA.STR.010@Muretto>ALTEZZA_PARAPETTO_INIZIO0.90"
                                                  "ALTEZZA_PARAPETTO_FINE[PRA.STR.011°Cassonetto]ALTEZZA_CASSONETTO_INIZIO0.25"
                                                  "ALTEZZA_CASSONETTO_FINE^PRA.PTR.001§");
    w->PulsanteStruttura(QStringLiteral("STRUTTURA"), false);
    EXPECT_EQ(riga().STRUTTURA, QStringLiteral("PRA.INF.001"));
    EXPECT_EQ(riga().STRUTTURAPARA, QStringLiteral("PRA.STR.010"));
    EXPECT_DOUBLE_EQ(riga().ALTEZZAPARA, 0.9);
    EXPECT_EQ(riga().STRUTTURACASSO, QStringLiteral("PRA.STR.011"));
    EXPECT_DOUBLE_EQ(riga().ALTEZZACASSO, 0.25);
    EXPECT_EQ(riga().STRUTTURAPT, QStringLiteral("PRA.PTR.001"));
    // A window without parts leaves the earlier ones.
    scelte[tipo_scelta::Infissi] = QStringLiteral("ARC.INF.501\tFinestra in PVC doppio vetro");
    w->PulsanteStruttura(QStringLiteral("STRUTTURA"), false);
    EXPECT_EQ(riga().STRUTTURA, QStringLiteral("ARC.INF.501"));
    EXPECT_EQ(riga().STRUTTURAPARA, QStringLiteral("PRA.STR.010"));
    EXPECT_EQ(riga().STRUTTURAPT, QStringLiteral("PRA.PTR.001"));
    // The clear buttons; a cancelled picker changes nothing.
    w->PulsanteStruttura(QStringLiteral("STRUTTURAPARA"), true);
    EXPECT_TRUE(riga().STRUTTURAPARA.isEmpty());
    // Clearing the parapet also resets its height; the thermal bridge is a separate field and
    // needs its own button.
    EXPECT_DOUBLE_EQ(riga().ALTEZZAPARA, 0);
    w->PulsanteStruttura(QStringLiteral("STRUTTURAPT"), true);
    EXPECT_TRUE(riga().STRUTTURAPT.isEmpty());
    const RigaPlanimetria prima = riga();
    // scelte has an answer for windows alone, so the picker of the box returns nothing and the
    // code stored earlier stays.
    w->PulsanteStruttura(QStringLiteral("STRUTTURACASSO"), false);
    EXPECT_EQ(riga().STRUTTURACASSO, prima.STRUTTURACASSO);
    EXPECT_EQ(TFinEsportaQVN::PaginaProprieta(tipo_riga::Finestra), 5);
}

TEST_F(FinestraEsportazione, UnaTavolaSenzaVaniNonVaAvanti)
{
    // A sheet number with no plan rows, opened beside the fixture's window.
    TFinEsportaQVN vuota(servizi, pratica.tavola + 5, pratica.zona);
    vuota.FormShow();
    EXPECT_FALSE(vuota.BtOK->isEnabled());
    const auto prima = progetto();
    // Leaving must also work when there is no current row to post.
    vuota.BtEsciClick();
    EXPECT_EQ(progetto(), prima);
}

TEST_F(FinestraEsportazione, UnDisegnoSenzaSimboloDiOrientamentoEAvvisato)
{
    // The fixture's window opened with SenzaNord off and showed nothing, so the single text below
    // belongs to the second window.
    EXPECT_TRUE(testi().isEmpty());
    // Set before the second window is built, as the warning is given when it opens.
    servizi.SenzaNord = true;
    TFinEsportaQVN senzaNord(servizi, pratica.tavola, pratica.zona);
    senzaNord.FormShow();
    EXPECT_EQ(testi(), QStringList{MessaggioSenzaNord()});
}

TEST(DialogoAssegnamentoMultiplo, SpunteECampi)
{
    RisposteRegistrate risposte;
    UsaMessaggi legame{risposte};
    // The five slots of a room: height, upper slab and its boundary, lower slab and its boundary.
    // The last one, -3, is the value listed below as "Su terreno".
    QStringList valori = {QStringLiteral("2.70"), QStringLiteral("ARC.SOL.501"), QStringLiteral("-1"), QString(), QStringLiteral("-3")};
    TAssegnamentoMultiploForm f({});
    f.nTipo = tipo_riga::Vano;
    // The dialog writes its result through this pointer, so the list must outlive the dialog.
    f.sListaValori = &valori;
    f.cbiConfiniSup = {{-1, QStringLiteral("Esterno")}, {-2, QStringLiteral("Interno alla zona")}};
    f.cbiConfiniInf = {{-1, QStringLiteral("Esterno")}, {-2, QStringLiteral("Interno alla zona")}, {-3, QStringLiteral("Su terreno")}};
    f.FormShow();
    // The check boxes count from 1 and the slots from 0: box 1 belongs to slot 0, box 5 to slot 4.
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(f.cxCheckBox[std::size_t(k)]->isChecked()) << k;  // filling ticks nothing
    EXPECT_EQ(f.cxImageComboBoxCONFINEINF->currentText(), QStringLiteral("Su terreno"));
    // The ground is offered for the lower boundary alone, because each combo takes its own list.
    EXPECT_EQ(f.cxImageComboBoxCONFINESUP->findText(QStringLiteral("Su terreno")), -1);

    // Changing an editor ticks its box, so the user need not do it separately.
    f.cxSpinEditALTEZZA1->setValue(3.2);
    EXPECT_TRUE(f.cxCheckBox[1]->isChecked());
    // Queues the answer to the next question, so it has to come before the click that asks it.
    risposte.accoda(Risposta::Annulla);
    f.BtOKClick();
    EXPECT_FALSE(f.lResult);  // the confirmation cancelled: the dialog stays
    ASSERT_EQ(risposte.mostrati.size(), 1u);
    EXPECT_EQ(risposte.mostrati[0].testo, QString::fromUtf8(kDomandaAssegnamento));
    risposte.accoda(Risposta::Ok);
    f.BtOKClick();
    EXPECT_TRUE(f.lResult);
    // The ticked slot gets the new height with two decimals, 3.2 as "3.20"; the unticked ones
    // become "~", including those that held a value.
    EXPECT_EQ(valori, (QStringList{QStringLiteral("3.20"), QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~"), QStringLiteral("~")}));

    // Nothing ticked: true at once, every slot "~", no question.
    QStringList elementi(10, QStringLiteral("X"));
    TAssegnamentoMultiploForm g({});
    g.nTipo = 0;
    g.sListaValori = &elementi;
    g.FormShow();
    g.BtOKClick();
    EXPECT_TRUE(g.lResult);
    EXPECT_EQ(elementi, QStringList(10, QStringLiteral("~")));
    // Still the two questions of the first dialog, so the second asked none.
    EXPECT_EQ(risposte.mostrati.size(), 2u);
}

}  // namespace
