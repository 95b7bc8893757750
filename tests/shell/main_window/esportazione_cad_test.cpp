// Both programs at once: the CAD program exports a plan into the project that the main program
// has open, and its message makes the project window reload, its tree showing the new rooms.

#include "../shell_fixture.h"

#include "../../cad/building/pianta_vani.h"
#include "cad/base/messaggi.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/scelta_struttura.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "cad/building/ui/selezione_strutture.h"
#include "platform/db/query.h"
#include "platform/ui/db_tree_list.h"

#include <QTimer>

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

}  // namespace
