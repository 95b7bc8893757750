// "Unità del disegno..." on plans whose file gives the wrong unit or none (genera_fixture.py):
// the rescale, its undo, and the unit the saved file gives, read again by the independent reader
// and by the program.
#include "banco_file.h"

#include "cad/draw/blocchi.h"
#include "cad/draw/passi_undo.h"
#include "cad/files/oracolo_ezdxf.h"

#include <QFile>
#include <QJsonArray>

namespace unita {

// A plan opened from a copy of a fixture, with its file commands and its undo history.
struct Pianta : prova::BancoFile {
    cad::StoriaUndo storia;

    explicit Pianta(const char *fixture)
    {
        cad::CollegaUndo(ctx, storia);
        const QString copia = dir.filePath(QString::fromLatin1(fixture));
        EXPECT_TRUE(QFile::copy(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/")
                                    + QString::fromLatin1(fixture),
                                copia));
        QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_TRUE(file.ApriImportaDisegno(copia, true));
    }
    // The heads of the drawing in file order.
    std::vector<const cad::InfoEntita *> testate() const
    {
        std::vector<const cad::InfoEntita *> t;
        for (const auto &r : ctx.ListaEntita)
            if (r->testata())
                t.push_back(r.get());
        return t;
    }
    // The first wall's length: the first LINE, from the origin along east.
    double muro() const { return testate().at(0)->Est2; }
};

// Every record of both lists, field by field, as it was.
void stessiRecord(const cad::ListaRecord &a, const std::vector<cad::InfoEntita> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const cad::InfoEntita &r = *a[i], &s = b[i];
        EXPECT_EQ(r.Entita, s.Entita) << i;
        EXPECT_EQ(r.Gestore, s.Gestore) << i;
        for (const auto &[x, y] : {std::pair{r.Est1, s.Est1}, {r.Nord1, s.Nord1}, {r.Quota1, s.Quota1},
                                   {r.Est2, s.Est2}, {r.Nord2, s.Nord2}, {r.Quota2, s.Quota2}, {r.Val1, s.Val1},
                                   {r.Val2, s.Val2}})
            EXPECT_EQ(x, y) << i;
    }
}

std::vector<cad::InfoEntita> copia(const cad::ListaRecord &l)
{
    std::vector<cad::InfoEntita> c;
    for (const auto &r : l)
        c.push_back(*r);
    return c;
}

void senzaRiparazioni(const QJsonObject &o)
{
    ASSERT_FALSE(o.isEmpty());
    EXPECT_TRUE(o[QStringLiteral("errori")].toArray().isEmpty());
    EXPECT_TRUE(o[QStringLiteral("correzioni")].toArray().isEmpty());
}

// The end of the first LINE as the independent reader finds it.
double fineMuro(const QJsonObject &o)
{
    for (const QJsonValue v : o[QStringLiteral("entita")].toArray())
        if (v.toObject()[QStringLiteral("tipo")] == QLatin1String("LINE"))
            return v.toObject()[QStringLiteral("punti")].toArray()[1].toArray()[0].toDouble();
    return -1;
}

// A plan drawn in metres whose file says inches: a 29.84 m wall measures 0.7579 m as read; the
// file's unit put right gives it back, every other length with it; the undo takes the drawing
// back as it was read; the file saved says metres and holds the lengths in metres.
TEST(UnitaDisegno, AMetrePlanDeclaredInInchesIsPutRightUndoneAndSavedInMetres)
{
    Pianta p("metri_in_pollici.dxf");
    EXPECT_EQ(p.ctx.Conservati.UnitaLetta, 1);
    EXPECT_NEAR(p.muro(), 29.84 * 0.0254, 1e-12);
    const auto entita = copia(p.ctx.ListaEntita), blocchi = copia(p.ctx.ListaBlocchi);
    const cad::Estensione estensione = p.ctx.Vista.EstensioneDisegno;
    const std::size_t passi = p.storia.Passi.size();

    ASSERT_TRUE(p.file.CorreggiUnitaFile(6));
    EXPECT_NEAR(p.muro(), 29.84, 1e-9);
    const auto t = p.testate();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_NEAR(t[6]->Val1, 0.25, 1e-12);  // the column's radius
    EXPECT_NEAR(t[7]->Val1, 0.3, 1e-12);   // the name's height
    EXPECT_NEAR(t[8]->Est1, 15, 1e-9);     // the pillar's insertion point; the block's own lengths
    const int pilastro = cad::CercaDefinizioneBlocco(p.ctx.ListaBlocchi, QStringLiteral("Pilastro_30"));
    ASSERT_GE(pilastro, 0);
    EXPECT_NEAR(p.ctx.ListaBlocchi[std::size_t(pilastro) + 3]->Est1, 0.3, 1e-9);
    EXPECT_NEAR(p.ctx.Vista.EstensioneDisegno.MaxEst, 29.84, 1e-6);
    // The file's line type of 1 m dashes and 0.5 m gaps.
    const int tratto = cad::CercaTipoLineaCaricato(QStringLiteral("TRATTO_1M"), p.ctx.ListaTipiLinea);
    ASSERT_GE(tratto, 0);
    const auto &elementi = p.ctx.ListaTipiLinea[std::size_t(tratto)].Elementi;
    ASSERT_EQ(elementi.size(), 2u);
    EXPECT_NEAR(elementi[0].Lunghezza, 1.0, 1e-9);
    EXPECT_NEAR(elementi[1].Lunghezza, 0.5, 1e-9);
    EXPECT_EQ(p.ctx.Conservati.UnitaLetta, 6);
    EXPECT_TRUE(p.ctx.DisegnoModificato);
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Unità del disegno: metri"));
    ASSERT_EQ(p.storia.Passi.size(), passi + 1);
    EXPECT_EQ(cad::DescrizioneUndo(p.ctx, p.storia.Passi.back().Codice, &p.storia), QStringLiteral("Unità del disegno"));

    EXPECT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    stessiRecord(p.ctx.ListaEntita, entita);
    stessiRecord(p.ctx.ListaBlocchi, blocchi);
    EXPECT_EQ(p.ctx.Vista.EstensioneDisegno.MaxEst, estensione.MaxEst);
    EXPECT_EQ(p.ctx.Conservati.UnitaLetta, 1);
    EXPECT_EQ(p.ctx.ContatoreEntita, 9);
    EXPECT_NEAR(p.ctx.ListaTipiLinea[std::size_t(tratto)].Elementi[0].Lunghezza, 0.0254, 1e-12);

    ASSERT_TRUE(p.file.CorreggiUnitaFile(6));
    ASSERT_TRUE(p.file.ComandoSalva());
    const QJsonObject o = prova::oracolo(p.nome);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("header")].toObject()[QStringLiteral("$INSUNITS")].toInt(), 6);
    EXPECT_NEAR(fineMuro(o), 29.84, 1e-4);
    Pianta letta("metri_in_pollici.dxf");
    ASSERT_TRUE(letta.file.ApriImportaDisegno(p.nome, true));
    EXPECT_EQ(letta.ctx.Conservati.UnitaLetta, 6);
    EXPECT_NEAR(letta.muro(), 29.84, 1e-4);
}

// The file's unit wrong, the drawing in another unit: the factor is the one between the two.
TEST(UnitaDisegno, TheFactorIsTheOneBetweenTheUnitGivenAndTheUnitTrue)
{
    const struct {
        int vera;
        double muro;
    } casi[] = {{6, 29.84}, {5, 0.2984}, {4, 0.02984}, {1, 29.84 * 0.0254}, {2, 29.84 * 0.3048}};
    for (const auto &c : casi) {
        Pianta p("metri_in_pollici.dxf");
        ASSERT_TRUE(p.file.CorreggiUnitaFile(c.vera));
        EXPECT_NEAR(p.muro(), c.muro, 1e-9) << c.vera;
    }
    Pianta p("metri_in_pollici.dxf");
    EXPECT_FALSE(p.file.CorreggiUnitaFile(0));  // no unit has no length
    EXPECT_NEAR(p.muro(), 29.84 * 0.0254, 1e-12);
}

// A plan drawn in millimetres whose file gives no unit: saved as it is, the file says no unit;
// the unit chosen takes it into metres (undone as one step) and the file saved says metres.
TEST(UnitaDisegno, AUnitlessMillimetrePlanIsSavedWithoutUnitUntilOneIsChosen)
{
    Pianta p("mm_senza_unita.dxf");
    EXPECT_EQ(p.ctx.Conservati.UnitaLetta, 0);
    EXPECT_DOUBLE_EQ(p.muro(), 5000);
    p.ctx.DisegnoModificato = true;
    ASSERT_TRUE(p.file.ComandoSalva());
    const QJsonObject senza = prova::oracolo(p.nome);
    senzaRiparazioni(senza);
    EXPECT_FALSE(senza[QStringLiteral("header")].toObject().contains(QStringLiteral("$INSUNITS")));
    EXPECT_DOUBLE_EQ(fineMuro(senza), 5000);

    ASSERT_TRUE(p.file.ImpostaUnitaDisegno(4));
    EXPECT_NEAR(p.muro(), 5, 1e-12);
    EXPECT_NEAR(p.testate()[4]->Val1, 0.25, 1e-12);  // the name's height
    EXPECT_EQ(p.ctx.Messaggi.ultima(), QStringLiteral("Unità del disegno: millimetri, convertite in metri"));
    EXPECT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    EXPECT_DOUBLE_EQ(p.muro(), 5000);
    EXPECT_EQ(p.ctx.Conservati.UnitaLetta, 0);
    // The file's unit being none, putting it right is the same choice.
    ASSERT_TRUE(p.file.CorreggiUnitaFile(4));
    EXPECT_NEAR(p.muro(), 5, 1e-12);
    ASSERT_TRUE(p.file.ComandoSalva());
    const QJsonObject o = prova::oracolo(p.nome);
    senzaRiparazioni(o);
    EXPECT_EQ(o[QStringLiteral("header")].toObject()[QStringLiteral("$INSUNITS")].toInt(), 6);
    EXPECT_NEAR(fineMuro(o), 5, 1e-4);
    Pianta letta("mm_senza_unita.dxf");
    ASSERT_TRUE(letta.file.ApriImportaDisegno(p.nome, true));
    EXPECT_EQ(letta.ctx.Conservati.UnitaLetta, 6);
    EXPECT_NEAR(letta.muro(), 5, 1e-4);
}

// The undo of a change of unit gives the named views, coordinate systems and viewports back as
// they were read, with the rest of the drawing.
TEST(UnitaDisegno, TheUndoGivesTheViewTablesBack)
{
    Pianta p("gruppi_viste.dxf");
    const auto valori = [&p] {
        QStringList v;
        for (const auto *tabella : {&p.ctx.Conservati.FinestreVista, &p.ctx.Conservati.VisteNominate,
                                    &p.ctx.Conservati.SistemiUtente})
            for (const auto &record : *tabella)
                for (const cad::CoppiaDXF &c : record)
                    v << QString::number(c.Codice) + QLatin1Char('=') + c.Valore;
        return v;
    };
    const QStringList letti = valori();
    ASSERT_TRUE(letti.contains(QStringLiteral("2=SEZIONE_A")));
    ASSERT_TRUE(p.file.CorreggiUnitaFile(4));
    EXPECT_NE(valori(), letti);
    EXPECT_TRUE(cad::ComandoAnnulla(p.ctx, p.storia, nullptr));
    EXPECT_EQ(valori(), letti);
}

}  // namespace unita
