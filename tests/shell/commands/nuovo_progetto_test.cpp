// A new project as a certifier makes it on the first day: the document of "Nuovo", a site in
// Bologna with its monthly climate typed, the envelope components taken into the project, one
// room with its walls, window, floor and roof, the new plant's boiler serving heating and hot
// water; "Calcola" then calculates with the defaults the new project got.

#include "../shell_fixture.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "shell/project_window/errori_calcolo_form.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/page_stack.h"
#include "shell/project_window/pages/pagine_risultati.h"
#include "support/righe_prova.h"

#include <QTemporaryDir>

namespace {

// Each value posted on its own, as a field left in the window is: the change handlers may post.
void Imposta(db::Table &t, ValoriProva valori)
{
    for (const auto &[campo, v] : valori) {
        if (!t.editing())
            t.edit();
        t.field(QLatin1String(campo)).setValue(v);
        if (t.editing())
            t.post();
    }
}

class NuovoProgettoTest : public ShellTest {
protected:
    void SetUp() override
    {
        UsaServiziCalcolo();
        ShellTest::SetUp();
        ArchiviConComuni();
        Avvia().btnNuovoClick();
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
    }

    // The envelope components and the typed climate the certifier would enter, taken from the
    // sample's work folder.
    void Componenti()
    {
        QString cartella;
        ASSERT_TRUE(ApriPratica(qEnvironmentVariable("QV_DATA") + QStringLiteral("/esempio/Esempio.QVN"), false, cartella));
        const db::DatabasePtr esempio = db::Database::openFolder(cartella);
        const db::DatabasePtr lavoro = db::Database::openFolder(f->pratica.cArchivioPath);
        f->ChiudiTutto();
        for (const char *t : {"STRUTTUREV", "STRATISTRUTTUREV", "STRUTTUREH", "STRATISTRUTTUREH", "INFISSI",
                              "PONTITERMICI", "MATERIALI", "MURATURE", "SOLAI"})
            db::Database::copyTable(*esempio, QLatin1String(t), *lavoro, QString(), true);
        db::Table da(esempio, QStringLiteral("DATI")), a(lavoro, QStringLiteral("DATI"));
        da.open();
        a.open();
        a.edit();
        a.field(QStringLiteral("COMUNE")).setString(QStringLiteral("BOLOGNA"));
        for (int i = 0; i < da.fieldCount(); ++i) {
            const QString nome = da.field(i).name();
            if (nome.startsWith(QLatin1String("GLASER_")) || nome.startsWith(QLatin1String("IRRADIAMENTO")))
                a.field(nome).setValue(da.field(i).value());
        }
        a.post();
        f->ApriTutto();
        QDir(cartella).removeRecursively();
    }

    // The room of the new zone, with a wall, a window and the roof of the sample's components,
    // and the new plant's boiler ticked for hot water with its maker's efficiencies.
    void UnVanoEUnaCaldaia()
    {
        Componenti();
        db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
        const qint64 vano = AppendiNuovoVano(f->pratica, QStringLiteral("Soggiorno"));
        Imposta(albero, {{"SUPERFICIENETTA", 30.0}, {"ALTEZZAMEDIA", 2.7}, {"VOLUMENETTO", 81.0}});
        db::Table &e = f->pratica.DBISAMTableELEMENTI;
        for (ValoriProva valori : {ValoriProva{{"TIPO", 3}, {"CODICESTRUTTURA", QStringLiteral("STR.001")},
                                               {"ORIENTAMENTO", QStringLiteral("Sud")}, {"DIMENSIONE", 6.0}, {"ALTEZZA", 3.0}},
                                   ValoriProva{{"TIPO", 5}, {"CODICESTRUTTURA", QStringLiteral("INF.001")},
                                               {"ORIENTAMENTO", QStringLiteral("Sud")}, {"DIMENSIONE", 1.2}, {"ALTEZZA", 1.4}},
                                   ValoriProva{{"TIPO", 4}, {"CODICESTRUTTURA", QStringLiteral("SOL.002")},
                                               {"DIMENSIONE", 30.0}, {"TIPOSOLAIO", QStringLiteral("3")}}}) {
            e.append();
            e.field(QStringLiteral("IDVANO")).setInteger(vano);
            e.field(QStringLiteral("CONFINE")).setInteger(0);
            for (const auto &[campo, v] : valori)
                e.field(QLatin1String(campo)).setValue(v);
            e.post();
        }
        db::Table &g = f->pratica.DBISAMTableGENERATORE;
        g.first();
        Imposta(g, {{"SERVIZIO_ACS", true}, {"POTENZANOMINALE", 24.0}, {"COMBUSTIBILE", QStringLiteral("Metano")},
                    {"METODO_ETAGN", 2}, {"ETAGN", 0.93}, {"ACSETAGNPRODUTTORE", true}, {"ACSETAGN", 0.85}});
        Imposta(f->pratica.DBISAMTableDATI, {{"VOLUMELORDO", 110.0}});
    }

    // The visible rows of the headline page: description and outcome.
    std::vector<std::pair<QString, QString>> Righe()
    {
        std::vector<std::pair<QString, QString>> righe;
        db::Table &t = f->risultati->RigheVerifiche();
        for (t.first(); !t.eof(); t.next())
            righe.emplace_back(t.field(QStringLiteral("DESCRIZIONE")).asString(), t.field(QStringLiteral("ESITO")).asString());
        return righe;
    }
    double Risultato(const char *tipo)
    {
        db::Table &h = f->pratica.DBISAMTableVERIFICHEMENSILI;
        for (h.first(); !h.eof(); h.next())
            if (h.field(QStringLiteral("IDUNICOEDIFICIO")).asInteger() == -1
                && h.field(QStringLiteral("TIPOCALCOLO")).asString() == QLatin1String(tipo))
                return h.field(QStringLiteral("TOTALE")).asDouble();
        return -1;
    }

    TPraticaForm *f = nullptr;
};

// The defaults of the new plant need nothing the new project cannot have: the hot water is
// distributed by the table method, and the boiler ticked for hot water after the zone was made
// serves it.
TEST_F(NuovoProgettoTest, CalculatesWithTheDefaultsItGot)
{
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
    EXPECT_EQ(albero.field(QStringLiteral("METODO_ETADW")).asInteger(), 2);  // "Prospetto 30"
    UnVanoEUnaCaldaia();
    messaggi.clear();
    ASSERT_TRUE(f->cxBtnVerificaClick()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    for (const auto &[descrizione, esito] : Righe())
        EXPECT_FALSE(esito.startsWith(QStringLiteral("CODICE.")) || esito == QStringLiteral("BLOCCANTE"))
            << descrizione.toStdString();
    // hot water made by the boiler: its primary energy is that of its need through the chain
    const double qw = Risultato("QW,nd"), ep = Risultato("Ep,W,nren");
    ASSERT_GT(qw, 0);
    EXPECT_GT(ep, qw);
}

// A blocking error on the headline page: the analytical method without pipes. Its line carries
// the code (a link to the plant's page) and, under it, that it blocks and what to do; the notes
// say they stop nothing.
TEST_F(NuovoProgettoTest, ABlockingErrorSaysItsCodeAndItsRemedy)
{
    UnVanoEUnaCaldaia();
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
    const qint64 impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
    Imposta(albero, {{"METODO_ETADW", 1}});
    ASSERT_TRUE(f->cxBtnVerificaClick());
    ASSERT_TRUE(EsistonoErroriBloccanti(*f));
    const auto righe = Righe();
    int errore = -1;
    for (int i = 0; i < int(righe.size()); ++i)
        if (righe[size_t(i)].first.contains(QStringLiteral("non ha tubazioni dell'ACS")))
            errore = i;
    ASSERT_GE(errore, 0);
    ASSERT_LT(errore + 1, int(righe.size()));
    EXPECT_EQ(righe[size_t(errore)].second, QStringLiteral("CODICE.02"));
    const QString rimedio = righe[size_t(errore) + 1].first;
    EXPECT_TRUE(rimedio.contains(QStringLiteral("[02] BLOCCA I CALCOLI. Cosa fare: "))) << rimedio.toStdString();
    EXPECT_TRUE(rimedio.contains(QStringLiteral("tubazioni"))) << rimedio.toStdString();
    // the two notes of the missing station stop nothing, and say so
    int note = 0;
    for (size_t i = 0; i + 1 < righe.size(); ++i)
        if (righe[i].second == QStringLiteral("CODICE.00")) {
            ++note;
            EXPECT_TRUE(righe[i + 1].first.contains(QStringLiteral("[00] Nota: non blocca"))) << righe[i + 1].first.toStdString();
        }
    EXPECT_EQ(note, 2);
    // as shown: the outcome column with the code, drawn as a link that opens the plant
    ui::DbGrid *g = f->risultati->cxGridVERIFICHELEGGE;
    const int colonna = g->gridModel()->columnOfField(QStringLiteral("ESITO"));
    EXPECT_TRUE(g->gridModel()->column(colonna).visible);
    EXPECT_FALSE(g->isColumnHidden(colonna));
    EXPECT_EQ(g->model()->index(errore, colonna).data().toString(), QStringLiteral("CODICE.02"));
    if (const QString cartellaFoto = qEnvironmentVariable("QV_FOTO"); !cartellaFoto.isEmpty()) {
        f->PageControlDATI->setCurrentWidget(f->TabSheetCALCOLI);
        f->window()->resize(1400, 900);
        QTest::qWait(200);
        f->window()->grab().save(cartellaFoto + QStringLiteral("/errore_bloccante.png"));
    }
    f->risultati->ClicVerifica(errore);
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), impianto);
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetIMPIANTO"));
    // the table method again: the calculation goes through
    Imposta(albero, {{"METODO_ETADW", 2}});
    ASSERT_TRUE(f->cxBtnVerificaClick());
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
}

} // namespace
