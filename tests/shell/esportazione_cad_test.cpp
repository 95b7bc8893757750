// Both programs at once: the CAD program exports a plan into the project that the main program
// has open, and its message makes the project window reload, its tree showing the new rooms.

#include "shell_fixture.h"

#include "../cad/building/pianta_vani.h"
#include "cad/building/assegnamento_multiplo.h"
#include "cad/building/sincronizza_planimetria.h"
#include "cad/building/ui/finestra_esportazione.h"
#include "platform/db/query.h"
#include "platform/ui/db_tree_list.h"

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
    // Read after the post, since nothing here assigns it. The key names the DXF file and selects
    // the rows of this drawing.
    const int tavola = int(tavole.field(QStringLiteral("IDTAVOLA")).asInteger());

    // The CAD program: two rooms, synchronised and completed in the export window.
    prova::PiantaVani p;
    // A closed outline of 8 × 5 with a wall at x = 3, which leaves rooms of 3 × 5 and 5 × 5; each
    // text below falls inside one of them and names it.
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

    // Starts at -1 so that a message that was not sent differs from one that nobody answered.
    int risposte = -1;
    cad::ServiziEsportazione servizi;
    servizi.Cartelle = {lavoro, QString()};
    servizi.Trasmetti = [&risposte] { risposte = InviaMessaggioCADElaborandoEventi(); };
    int aperture = 0;
    // Hooked after the project was opened, so it counts only the openings caused by the export.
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
        // The node is looked up in the window's tree by the key of the row, so the check covers
        // the tree as well as the table behind it.
        const QModelIndex nodo = finestra->cxDBTreeListSTRUCT->treeModel()->indexOfKey(albero.field(QStringLiteral("IDUNICO")).asInteger());
        ASSERT_TRUE(nodo.isValid()) << nome;
        EXPECT_EQ(nodo.data().toString(), QLatin1String(nome));
    }
}

}  // namespace
