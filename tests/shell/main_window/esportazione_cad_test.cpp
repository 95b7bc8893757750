// Both programs at once: the CAD program exports a plan into the project that the main program
// has open, and its message makes the project window reload, its tree showing the new rooms; what
// the round trip wrote is a change of the document, asked about at closing and kept by a save.

#include "../shell_fixture.h"

#include "../../cad/building/pianta_vani.h"
#include "cad/base/messaggi.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "cad/building/ui/selezione_strutture.h"
#include "cad/files/scrittore_dxf.h"
#include "platform/db/query.h"
#include "platform/os/program_start.h"
#include "platform/ui/db_tree_list.h"
#include "shell/project_window/planimetrie_zona.h"

#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <functional>

namespace {

TEST_F(EsempioApertoTest, LEsportazioneDelCadRicaricaLaPraticaAperta)
{
    const QString lavoro = finestra->pratica.cArchivioPath;
    db::DatabasePtr d = db::Database::openFolder(lavoro);
    db::Query zone(d, QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 1 ORDER BY IDUNICO"));
    zone.open();
    ASSERT_FALSE(zone.eof());
    const int zona = int(zone.field(QStringLiteral("IDUNICO")).asInteger());
    db::Table tavole(d, QStringLiteral("TAVOLE"));
    tavole.open();
    tavole.append();
    tavole.field(QStringLiteral("IDZONA")).setInteger(zona);
    tavole.post();
    const int tavola = int(tavole.field(QStringLiteral("IDTAVOLA")).asInteger());

    // The CAD program: two rooms, synchronised and completed in the export window.
    prova::PiantaVani p;
    p.traccia(0, {{0, 0}, {8, 0}, {8, 5}, {0, 5}, {0, 0}});
    p.traccia(2, {{3, 0}, {3, 5}});
    p.testo(1.5, 2.5, QStringLiteral("Studio dalla pianta"));
    p.testo(5, 2.5, QStringLiteral("Salotto dalla pianta"));
    const cad::EsitoSincronizzazione esito =
        cad::SincronizzaPratica(p.ctx, p.vani, lavoro, QDir(lavoro).filePath(QString::number(tavola) + QStringLiteral(".dxf")));
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    std::vector<cad::RigaPlanimetria> righe = cad::LeggiRighePlanimetria(*d, QStringLiteral("PLANIMETRIE"), tavola);
    cad::ApplicaValoriVani(righe, {QStringLiteral("~"), QStringLiteral("PRA.SOL.001"), QStringLiteral("~"),
                                   QStringLiteral("PRA.SOL.001"), QStringLiteral("~")});
    for (const cad::RigaPlanimetria &r : righe)
        cad::AggiornaRigaPlanimetria(*d, r);

    int risposte = -1;
    cad::ServiziEsportazione servizi;
    servizi.Cartelle = {lavoro, QString()};
    servizi.Trasmetti = [&risposte] { risposte = InviaMessaggioCADElaborandoEventi(); };
    int aperture = 0;
    finestra->pratica.DBISAMTableDATI.afterOpen = [&aperture](db::Table &) { ++aperture; };
    {
        cad::TFinEsportaQVN w(servizi, tavola, zona);
        w.FormShow();
        w.BtOKClick();
        w.BtOKClick();
        ASSERT_TRUE(w.Esportato);
        cad::CompletaEsportazione(servizi, w.Terreno);
    }
    EXPECT_GE(risposte, 1);
    EXPECT_EQ(aperture, 1);  // closed and opened again

    db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
    for (const char *nome : {"Studio dalla pianta", "Salotto dalla pianta"}) {
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QLatin1String(nome))) << nome;
        EXPECT_EQ(albero.field(QStringLiteral("PADRE")).asInteger(), zona);
        const QModelIndex nodo = finestra->cxDBTreeListSTRUCT->treeModel()->indexOfKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        ASSERT_TRUE(nodo.isValid()) << nome;
        EXPECT_EQ(nodo.data().toString(), QLatin1String(nome));
    }
}

// A plan of three rooms with two internal doors and a window, traced without structures, into
// the first zone of the sample: the refusal opens the picker on each kind, whose first item of
// the project is accepted, and the plan then exports.
TEST_F(EsempioApertoTest, APlanWithInternalDoorsExportsIntoTheSample)
{
    const QString lavoro = finestra->pratica.cArchivioPath;
    db::DatabasePtr d = db::Database::openFolder(lavoro);
    db::Query zone(d, QStringLiteral("SELECT IDUNICO FROM EDIFICIO WHERE TIPO = 1 ORDER BY IDUNICO"));
    zone.open();
    ASSERT_FALSE(zone.eof());
    const int zona = int(zone.field(QStringLiteral("IDUNICO")).asInteger());
    db::Table tavole(d, QStringLiteral("TAVOLE"));
    tavole.open();
    tavole.append();
    tavole.field(QStringLiteral("IDZONA")).setInteger(zona);
    tavole.post();
    const int tavola = int(tavole.field(QStringLiteral("IDTAVOLA")).asInteger());

    prova::PiantaVani p;
    p.senzaCodici = true;
    p.traccia(0, {{0, 0}, {9, 0}, {9, 5}, {0, 5}, {0, 0}});
    p.traccia(2, {{3, 0}, {3, 5}});
    p.traccia(2, {{6, 0}, {6, 5}});
    p.traccia(4, {{3, 1}, {3, 1.9}}, 2.1);
    p.traccia(4, {{6, 3}, {6, 3.9}}, 2.1);
    p.traccia(5, {{1, 0}, {2.2, 0}}, 1.4);
    p.testo(1.5, 2.5, QStringLiteral("Camera"));
    p.testo(4.5, 2.5, QStringLiteral("Disimpegno"));
    p.testo(7.5, 2.5, QStringLiteral("Studio"));
    const cad::EsitoSincronizzazione esito =
        cad::SincronizzaPratica(p.ctx, p.vani, lavoro, QDir(lavoro).filePath(QString::number(tavola) + QStringLiteral(".dxf")));
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    std::vector<cad::RigaPlanimetria> righe = cad::LeggiRighePlanimetria(*d, QStringLiteral("PLANIMETRIE"), tavola);
    cad::ApplicaValoriVani(righe, {QStringLiteral("~"), QStringLiteral("PRA.SOL.002"), QStringLiteral("~"),
                                   QStringLiteral("PRA.SOL.001"), QStringLiteral("~")});
    for (const cad::RigaPlanimetria &r : righe)
        cad::AggiornaRigaPlanimetria(*d, r);

    // The picker, as the user answers it: the first item it shows.
    std::vector<int> chieste;
    QTimer risponde;
    QObject::connect(&risponde, &QTimer::timeout, [&chieste] {
        if (auto *f = qobject_cast<cad::TSelezionaStrutturePareteForm *>(QApplication::activeModalWidget())) {
            chieste.push_back(f->nTipo);
            f->ButtonOKClick();
        }
    });
    risponde.start(20);
    cad::ServiziEsportazione servizi;
    servizi.Cartelle = {lavoro, QString()};
    cad::RisposteRegistrate risposte;
    const cad::UsaMessaggi legame(risposte);
    const auto testi = [&risposte] {
        QStringList t;
        for (const cad::Messaggio &m : risposte.mostrati)
            t << m.testo;
        return t;
    };
    {
        cad::TFinEsportaQVN w(servizi, tavola, zona);
        w.FormShow();
        w.BtOKClick();
        ASSERT_EQ(w.Pagina(), 2);
        w.BtOKClick();
        ASSERT_FALSE(w.Esportato);
        ASSERT_EQ(testi().size(), 1);
        EXPECT_TRUE(testi()[0].contains(
            QStringLiteral("Elementi senza struttura: muri esterni, tramezzature interne, porte, finestre.")))
            << testi()[0].toStdString();
        EXPECT_EQ(chieste, (std::vector<int>{cad::tipo_scelta::Muri, cad::tipo_scelta::Muri, cad::tipo_scelta::Porte,
                                             cad::tipo_scelta::Infissi}));
        w.BtOKClick();
        EXPECT_TRUE(w.Esportato) << testi().join(QLatin1Char('|')).toStdString();
    }
    std::map<QString, int> porte;
    db::Query elementi(d, QStringLiteral("SELECT CODICESTRUTTURA FROM ELEMENTI WHERE ID_TAVOLA = ?1"));
    elementi.bind(1, tavola);
    for (elementi.open(); !elementi.eof(); elementi.next())
        ++porte[elementi.field(QStringLiteral("CODICESTRUTTURA")).asString()];
    db::Query porta(d, QStringLiteral("SELECT CODICE FROM STRUTTUREV WHERE TIPOLOGIA = 'Porta' AND TIPO = 1"));
    porta.open();
    ASSERT_FALSE(porta.eof());
    // Each door on both rooms it joins.
    EXPECT_EQ(porte[porta.field(QStringLiteral("CODICE")).asString()], 4);
}

// What the CAD program does with a plan of the work folder: a room of 6 × 4 m traced and saved
// as its drawing, the plan's rows synchronised, then, unless only saved, the export, which ends
// with `trasmetti` (the message).
void EsportaPianta(const QString &lavoro, qint64 tavola, qint64 zona, bool esporta, const std::function<void()> &trasmetti)
{
    const QString disegno = QDir(lavoro).filePath(QString::number(tavola) + QStringLiteral(".dxf"));
    prova::PiantaVani p;
    p.traccia(0, {{0, 0}, {6, 0}, {6, 4}, {0, 4}, {0, 0}});
    p.testo(3, 2, QStringLiteral("Studio dal CAD"));
    QString errore;
    ASSERT_TRUE(cad::ScriviFileDXF(p.ctx, disegno, cad::TutteLeEntita, 4, false, cad::FormatoDXF{}, errore))
        << errore.toStdString();
    const cad::EsitoSincronizzazione esito = cad::SincronizzaPratica(p.ctx, p.vani, lavoro, disegno);
    ASSERT_TRUE(esito.Riuscita) << esito.Errore.toStdString();
    if (!esporta)
        return;
    db::DatabasePtr d = db::Database::openFolder(lavoro);
    std::vector<cad::RigaPlanimetria> righe = cad::LeggiRighePlanimetria(*d, QStringLiteral("PLANIMETRIE"), int(tavola));
    cad::ApplicaValoriVani(righe, {QStringLiteral("~"), QStringLiteral("PRA.SOL.001"), QStringLiteral("~"),
                                   QStringLiteral("PRA.SOL.001"), QStringLiteral("~")});
    for (const cad::RigaPlanimetria &r : righe)
        cad::AggiornaRigaPlanimetria(*d, r);
    cad::ServiziEsportazione servizi;
    servizi.Cartelle = {lavoro, QString()};
    servizi.Trasmetti = trasmetti;
    cad::TFinEsportaQVN w(servizi, int(tavola), int(zona));
    w.FormShow();
    w.BtOKClick();
    w.BtOKClick();
    ASSERT_TRUE(w.Esportato);
    cad::CompletaEsportazione(servizi, w.Terreno);
}

// The CAD program's side of a round trip in a process of its own, as the real one is: started by
// RoundTripCADTest with the work folder, the plan and the zone in QV_CAD_ESPORTA ("folder|plan|
// zone"); skipped otherwise. It exports through its own connection to the work folder and sends
// the message to the main programs that listen, as the CAD program does.
TEST(CADInUnAltroProcesso, EsportaLaPianta)
{
    const QStringList dati = qEnvironmentVariable("QV_CAD_ESPORTA").split(QLatin1Char('|'));
    if (dati.size() != 3)
        GTEST_SKIP() << "run by RoundTripCADTest only";
    AvviaApplicazioneDiTest<QApplication>("shell_tests");
    cad::RisposteRegistrate risposte;
    const cad::UsaMessaggi legame(risposte);
    int ascoltatori = -1;
    EsportaPianta(dati[0], dati[1].toLongLong(), dati[2].toLongLong(), true,
                  [&ascoltatori] { ascoltatori = InviaMessaggioCAD(); });
    EXPECT_GE(ascoltatori, 1);  // the main program of the test at least
}

// A plan associated from the zone page ("Premere qui per associare una planimetria alla zona"),
// then the CAD program's round trip as it happens: the drawing saved into the work folder, the
// rooms synchronised and exported, the message sent.
class RoundTripCADTest : public EsempioApertoTest {
protected:
    void SetUp() override
    {
        EsempioApertoTest::SetUp();
        precedente = os::setProgramStarter([this](const QString &, const QStringList &argomenti, const QString &) {
            avvii << argomenti;
            return true;
        });
        const QString sfondo = percorso("doc") + QStringLiteral("/rilievo.jpg");
        QFile(sfondo).open(QIODevice::WriteOnly);
        ImpostaSceltaSfondoPlanimetria([sfondo](QWidget *, const QString &) { return sfondo; });
        os::Settings(os::SettingsRoot::Machine, QStringLiteral("\\SOFTWARE\\Velmora\\QuovaraCertificazione\\CAD"))
            .setValue(QStringLiteral("BinPath"), percorso("cad"));
        ScegliZona();
    }
    // The first zone of the project, current in the tree: its page shows the plans.
    void ScegliZona()
    {
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
        zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
        finestra->cxDBTreeListSTRUCT->focusKey(zona);
        finestra->DBISAMTableEDIFICIOAfterScroll();
        lavoro = finestra->pratica.cArchivioPath;
    }
    void TearDown() override
    {
        os::setProgramStarter(precedente);
        ImpostaSceltaSfondoPlanimetria({});
        EsempioApertoTest::TearDown();
    }

    // The zone page's button: a plan row and the CAD program started on it; its key.
    qint64 Associa()
    {
        auto *pulsante = finestra->findChild<QPushButton *>(QStringLiteral("SpeedButtonPLANIMETRIA"));
        EXPECT_NE(pulsante, nullptr);
        if (!pulsante)
            return 0;
        pulsante->click();
        EXPECT_EQ(avvii.size(), 1);
        return finestra->pratica.DBISAMTableTAVOLE.field(QStringLiteral("IDTAVOLA")).asInteger();
    }
    QString Disegno(qint64 tavola) const { return QDir(lavoro).filePath(QString::number(tavola) + QStringLiteral(".dxf")); }

    // What the CAD program does with the plan, in this process.
    void CAD(qint64 tavola, bool esporta) { EsportaPianta(lavoro, tavola, zona, esporta, [] { InviaMessaggioCADElaborandoEventi(); }); }
    // The same in a process of its own (CADInUnAltroProcesso), this one handling its events
    // meanwhile as the main program does; whether it ended well.
    bool CADInAltroProcesso(qint64 tavola)
    {
        QProcess cad;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char *nome : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
            ambiente.remove(QLatin1String(nome));
        ambiente.insert(QStringLiteral("QV_CAD_ESPORTA"), QStringLiteral("%1|%2|%3").arg(lavoro).arg(tavola).arg(zona));
        cad.setProcessEnvironment(ambiente);
        cad.setProcessChannelMode(QProcess::ForwardedChannels);
        cad.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CADInUnAltroProcesso.*")});
        if (!cad.waitForStarted())
            return false;
        QDeadlineTimer attesa(120000);
        while (cad.state() != QProcess::NotRunning && !attesa.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            cad.waitForFinished(10);
        }
        return cad.exitStatus() == QProcess::NormalExit && cad.exitCode() == 0;
    }
    int Righe(const QString &cartella, const QString &tabella, const char *campo, qint64 valore)
    {
        db::Query q(db::Database::openFolder(cartella),
                    QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 = ?1").arg(tabella, QLatin1String(campo)));
        q.bind(1, valore);
        return int(q.open().field(QStringLiteral("N")).asInteger());
    }
    QString Domanda() const { return QStringLiteral("Salvare le modifiche a Esempio?"); }

    os::ProgramStarter precedente;
    QList<QStringList> avvii;
    qint64 zona = 0;
    QString lavoro;
};

TEST_F(RoundTripCADTest, ClosingAfterTheCADsExportAsksToSave)
{
    ASSERT_FALSE(finestra->pratica.lPraticaModificata);
    const qint64 tavola = Associa();
    ASSERT_GT(tavola, 0);
    CAD(tavola, true);
    EXPECT_TRUE(finestra->pratica.lPraticaModificata);
    messaggi.clear();
    messaggi.answer(Button::Cancel);
    principale->btnChiudiClick();
    EXPECT_EQ(messaggi.texts(), QStringList{Domanda()});
    EXPECT_EQ(principale->FinestraAttiva(), finestra);  // cancelled: the window and its rooms stay
}

// The plan saved in the CAD program without an export (no message): the work folder changed
// after the last save of the document, and closing asks all the same.
TEST_F(RoundTripCADTest, APlanOnlySavedInTheCADIsAChangeToo)
{
    const qint64 tavola = Associa();
    ASSERT_TRUE(principale->SalvaDocumento(finestra, false));
    ASSERT_FALSE(finestra->pratica.lPraticaModificata);
    CAD(tavola, false);
    // the synchronisation of another program, through a connection of its own to the work folder
    sqlite3 *altro = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QDir(lavoro).filePath(db::Database::kFileName).toUtf8().constData(), &altro,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(altro, "UPDATE TAVOLE SET MOLTX = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(altro);
    messaggi.clear();
    messaggi.answer(Button::Cancel);
    principale->btnChiudiClick();
    EXPECT_EQ(messaggi.texts(), QStringList{Domanda()});
}

// Saved at the question and opened again: the plan's row and drawing, its rooms on the plan and
// in the project tree.
TEST_F(RoundTripCADTest, SavedAndOpenedAgainTheDocumentHoldsThePlanAndItsRooms)
{
    const qint64 tavola = Associa();
    CAD(tavola, true);
    const QString documento = finestra->pratica.cNomeFileQuovara;
    const int piante = Righe(lavoro, QStringLiteral("PLANIMETRIE"), "IDTAVOLA", tavola);
    ASSERT_GT(piante, 0);
    messaggi.clear();
    messaggi.answer(Button::Yes);
    principale->btnChiudiClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(messaggi.texts(), QStringList{Domanda()});
    ASSERT_EQ(principale->FinestraAttiva(), nullptr);

    principale->btnApriClick(TMainForm::Origine::Recenti, documento);
    TPraticaForm *riaperta = principale->FinestraAttiva();
    ASSERT_NE(riaperta, nullptr);
    const QString cartella = riaperta->pratica.cArchivioPath;
    EXPECT_EQ(Righe(cartella, QStringLiteral("TAVOLE"), "IDTAVOLA", tavola), 1);
    EXPECT_EQ(Righe(cartella, QStringLiteral("PLANIMETRIE"), "IDTAVOLA", tavola), piante);
    EXPECT_TRUE(QFileInfo::exists(QDir(cartella).filePath(QString::number(tavola) + QStringLiteral(".dxf"))));
    db::Table &albero = riaperta->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Studio dal CAD")));
    EXPECT_EQ(albero.field(QStringLiteral("PADRE")).asInteger(), zona);
    EXPECT_GT(Righe(cartella, QStringLiteral("ELEMENTI"), "IDVANO", albero.field(QStringLiteral("IDUNICO")).asInteger()), 0);
}

// A new project ("Nuovo") in place of the sample: its first zone has no room yet.
class RoundTripCADNuovoTest : public RoundTripCADTest {
protected:
    void SetUp() override
    {
        RoundTripCADTest::SetUp();
        principale->btnChiudiClick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        principale->btnNuovoClick();
        finestra = principale->FinestraAttiva();
        ASSERT_NE(finestra, nullptr);
        ScegliZona();
    }
};

// The export made by another process into a new project: on its message the project window shows
// the room under the zone in its tree and the zone the room's net area and volume (a room of
// 6 × 4 m at its walls' axes), before any save, the document counting as changed; a second
// export of the plan shows as well.
TEST_F(RoundTripCADNuovoTest, TheExportOfAnotherProcessShowsInTheNewProjectAtOnce)
{
    const qint64 tavola = Associa();
    ASSERT_GT(tavola, 0);
    for (int volta = 1; volta <= 2; ++volta) {
        finestra->pratica.lPraticaModificata = false;  // as a save leaves it
        ASSERT_TRUE(CADInAltroProcesso(tavola)) << volta;
        EXPECT_TRUE(finestra->pratica.lPraticaModificata) << volta;
        db::Table &albero = finestra->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Studio dal CAD"))) << volta;
        EXPECT_EQ(albero.field(QStringLiteral("PADRE")).asInteger(), zona);
        const double areaVano = albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
        const double volumeVano = albero.field(QStringLiteral("VOLUMENETTO")).asDouble();
        EXPECT_GT(areaVano, 20);
        EXPECT_LE(areaVano, 24);
        const QModelIndex nodo =
            finestra->cxDBTreeListSTRUCT->treeModel()->indexOfKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        ASSERT_TRUE(nodo.isValid()) << volta;
        EXPECT_EQ(nodo.data().toString(), QStringLiteral("Studio dal CAD"));
        EXPECT_TRUE(finestra->cxDBTreeListSTRUCT->isExpanded(nodo.parent()));
        // The zone sums its only room.
        ASSERT_TRUE(albero.locate(QStringLiteral("IDUNICO"), zona));
        EXPECT_NEAR(albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble(), areaVano, 0.01) << volta;
        EXPECT_NEAR(albero.field(QStringLiteral("VOLUMENETTO")).asDouble(), volumeVano, 0.01) << volta;
    }
}

}  // namespace
