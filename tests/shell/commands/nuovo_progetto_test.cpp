// A new project as a certifier makes it on the first day: the document of "Nuovo", a site in
// Bologna with its monthly climate typed, the envelope components taken into the project, one
// room with its walls, window, floor and roof, the new plant's boiler serving heating and hot
// water; "Calcola" then calculates with the defaults the new project got, the heating and the
// hot water distributed by the table method.

#include "../shell_fixture.h"

#include "calc/routines/distribution_emission/rendimento_distribuzione.h"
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

class NuovoProgettoTest : public NuovoDocumentoTest {
protected:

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
        a.field(QStringLiteral("TEMPERATURA")).setDouble(-5.0);  // Bologna's design temperature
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
    // The text of the rows under a line of the headline page, up to the next line with an
    // outcome: the rest of a long line's text, then its notes.
    QString Seguito(int riga)
    {
        const auto righe = Righe();
        QString testo;
        for (size_t i = size_t(riga) + 1; i < righe.size() && righe[i].second.isEmpty(); ++i)
            testo += righe[i].first + QLatin1Char(' ');
        return testo;
    }
    // The plant's distribution of `campo` (METODO_ETAD, METODO_ETADW) set to the analytical
    // method without pipes, then "Calcola": the headline's line of the error, which has the
    // code that opens the plant (-1 without it).
    int AnaliticoSenzaTubazioni(const char *campo, const QString &testo)
    {
        UnVanoEUnaCaldaia();
        db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
        EXPECT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
        impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
        Imposta(albero, {{campo, 1}});
        EXPECT_TRUE(f->cxBtnVerificaClick());
        EXPECT_TRUE(EsistonoErroriBloccanti(*f));
        const int errore = Riga(testo);
        if (errore >= 0)
            EXPECT_EQ(Righe()[size_t(errore)].second, QStringLiteral("CODICE.02"));
        return errore;
    }
    // The line of the headline page whose text holds `testo`, -1 without one.
    int Riga(const QString &testo)
    {
        const auto righe = Righe();
        for (int i = 0; i < int(righe.size()); ++i)
            if (righe[size_t(i)].first.contains(testo))
                return i;
        return -1;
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

    qint64 impianto = -1;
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

// The new plant's heating is distributed by the table method, with the efficiency the table
// gives its plant kind: the plant loses heat in its distribution, and exactly what the table
// says, where the analytical method without pipes lost none.
TEST_F(NuovoProgettoTest, TheNewPlantsHeatingDistributionLosesWhatTheTableGives)
{
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
    EXPECT_EQ(albero.field(QStringLiteral("METODO_ETAD")).asInteger(), 2);  // "Prospetti 21"
    // UNI/TS 11300-2 prospetto 21.1: an independent plant on an intermediate floor, 0.99
    const double tabella = 0.99;
    EXPECT_EQ(albero.field(QStringLiteral("ETAD_TIPOIMPIANTO")).asInteger(), 1);
    EXPECT_EQ(albero.field(QStringLiteral("ETAD_TIPODISTRIBUZIONE")).asInteger(), 1);
    EXPECT_DOUBLE_EQ(albero.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble(), tabella);
    // the value "Calcola rendimento di distribuzione" gives the row, as the wizard writes it
    EXPECT_DOUBLE_EQ(CalcolaRendimentoDistribuzioneTabellare(albero), tabella);

    UnVanoEUnaCaldaia();
    messaggi.clear();
    ASSERT_TRUE(f->cxBtnVerificaClick()) << messaggi.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    // the building's rows are the one plant's, in kWh to the hundredth
    const double uscita = Risultato("QH,d,out"), perdite = Risultato("QH,l,d");
    ASSERT_GT(uscita, 0);
    EXPECT_GT(perdite, 0);
    // QH,l,d = (1 − ηd) / ηd × the heat the zones ask of the plant, its circuit without pumps' heat
    EXPECT_NEAR(perdite, (1 - tabella) / tabella * uscita, 0.01);
}

// The analytical method chosen for the heating without a pipe: a blocking error of the plant,
// with its code and remedy, instead of distribution losses of nothing.
TEST_F(NuovoProgettoTest, TheAnalyticalHeatingDistributionWithoutPipesBlocksWithItsRemedy)
{
    const int errore = AnaliticoSenzaTubazioni("METODO_ETAD", QStringLiteral("calcola la distribuzione del riscaldamento"));
    ASSERT_GE(errore, 0);
    const auto righe = Righe();
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    // the line whole, on the rows it takes, then what to do
    const QString seguito = Seguito(errore);
    EXPECT_TRUE((righe[size_t(errore)].first + QLatin1Char(' ') + seguito)
                    .contains(QStringLiteral("non ha tubazioni del riscaldamento: le perdite di distribuzione del "
                                             "riscaldamento sono nulle")))
        << seguito.toStdString();
    EXPECT_TRUE(seguito.contains(QStringLiteral("[02] BLOCCA I CALCOLI. Cosa fare: "))) << seguito.toStdString();
    EXPECT_TRUE(seguito.contains(QStringLiteral("metodo dei prospetti"))) << seguito.toStdString();
    f->risultati->ClicVerifica(errore);
    EXPECT_EQ(albero.field(QStringLiteral("IDUNICO")).asInteger(), impianto);
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetIMPIANTO"));

    // a pipe of the plant's circuit: the analytical method has what it needs
    db::Table tubazioni(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TUBAZIONI"));
    tubazioni.open();
    tubazioni.append();
    for (const auto &[campo, v] : ValoriProva{{"TIPO", 1}, {"IDIMPIANTO", impianto}, {"IDZONA", impianto},
                                              {"IDGENERATORE", -1}, {"UBICAZIONE", QStringLiteral("7")},
                                              {"TRASMITTANZA", 0.25}, {"LUNGHEZZA", 15.0}, {"TEMPERATURA", 60.0}})
        tubazioni.field(QLatin1String(campo)).setValue(v);
    tubazioni.post();
    ASSERT_TRUE(f->cxBtnVerificaClick());
    EXPECT_EQ(Riga(QStringLiteral("calcola la distribuzione del riscaldamento")), -1);
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    EXPECT_GT(Risultato("QH,l,d"), 0);
}

// A blocking error on the headline page: the analytical method without pipes. Its line carries
// the code (a link to the plant's page) and, under it, that it blocks and what to do; the notes
// say they stop nothing.
TEST_F(NuovoProgettoTest, ABlockingErrorSaysItsCodeAndItsRemedy)
{
    const int errore = AnaliticoSenzaTubazioni("METODO_ETADW", QStringLiteral("non ha tubazioni dell'ACS"));
    ASSERT_GE(errore, 0);
    const auto righe = Righe();
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    const QString rimedio = Seguito(errore);
    EXPECT_TRUE(rimedio.contains(QStringLiteral("[02] BLOCCA I CALCOLI. Cosa fare: "))) << rimedio.toStdString();
    EXPECT_TRUE(rimedio.contains(QStringLiteral("tubazioni"))) << rimedio.toStdString();
    // the two notes of the missing station stop nothing, and say so
    int note = 0;
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].second == QStringLiteral("CODICE.00")) {
            ++note;
            EXPECT_TRUE(Seguito(int(i)).contains(QStringLiteral("[00] Nota: non blocca"))) << Seguito(int(i)).toStdString();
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

// The first "Calcola" of a new project whose gross volume is still empty: the headline's line of
// it has the error list's code, its remedy, and a link that opens the page where it is typed.
TEST_F(NuovoProgettoTest, TheMissingGrossVolumeHasItsCodeAndItsLinkToTheParametersPage)
{
    UnVanoEUnaCaldaia();
    Imposta(f->pratica.DBISAMTableDATI, {{"SIGLA", QStringLiteral("BO")}, {"VOLUMELORDO", 0.0}});
    f->cxDBLookupComboBoxCOMUNEExit();  // the province typed: the other pages open
    EXPECT_TRUE(f->cxBtnVerificaClick());
    ASSERT_TRUE(EsistonoErroriBloccanti(*f));
    const int volume = Riga(QStringLiteral("Specificare il volume lordo dell'edificio (pagina \"Parametri e opzioni\")"));
    ASSERT_GE(volume, 0);
    EXPECT_EQ(Righe()[size_t(volume)].second, QStringLiteral("CODICE.13"));
    EXPECT_TRUE(Seguito(volume).contains(QStringLiteral("[13] BLOCCA I CALCOLI. Cosa fare: inserire il dato")))
        << Seguito(volume).toStdString();
    EXPECT_TRUE(f->risultati->RigaCollegata(volume));
    f->risultati->ClicVerifica(volume);
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetPARAMETRI"));
    EXPECT_TRUE(f->cxDBTextEditVOLUMELORDO->isVisible());
}

// The boiler's own distribution circuit ticked, its heating by the analytical method it starts
// with and no pipe: for each service a blocking error of the boiler (code 03), naming it, saying
// its circuit would lose nothing and what to do, whose link opens the boiler's page, not the
// plant's. With one pipe of the circuit for each service the calculation goes through, and the
// circuit loses heat.
TEST_F(NuovoProgettoTest, TheGeneratorsOwnCircuitWithoutPipesBlocksWithItsCodeOnTheGeneratorsPage)
{
    UnVanoEUnaCaldaia();
    db::Table &g = f->pratica.DBISAMTableGENERATORE;
    g.first();
    const qint64 caldaia = g.field(QStringLiteral("IDUNICO")).asInteger();
    const QString nome = g.field(QStringLiteral("DESCRIZIONE")).asString();
    ASSERT_FALSE(nome.isEmpty());
    EXPECT_EQ(g.field(QStringLiteral("METODO_ETAD")).asInteger(), 1);  // "Appendice A"
    Imposta(g, {{"DISTRIB_INERZ", true}});
    ASSERT_TRUE(f->cxBtnVerificaClick());
    EXPECT_TRUE(EsistonoErroriBloccanti(*f));
    const QString inizio = QStringLiteral("Il circuito di distribuzione del generatore [%1] calcola le perdite ").arg(nome);
    const int riscaldamento = Riga(inizio + QStringLiteral("del riscaldamento"));
    const int acs = Riga(inizio + QStringLiteral("dell'ACS"));
    ASSERT_GE(riscaldamento, 0);
    ASSERT_GE(acs, 0);
    for (const int riga : {riscaldamento, acs}) {
        EXPECT_EQ(Righe()[size_t(riga)].second, QStringLiteral("CODICE.03"));
        const QString seguito = Seguito(riga);
        EXPECT_TRUE((Righe()[size_t(riga)].first + QLatin1Char(' ') + seguito).contains(QStringLiteral("sarebbero nulle; ")))
            << seguito.toStdString();
        EXPECT_TRUE(seguito.contains(QStringLiteral("[03] BLOCCA I CALCOLI. Cosa fare: "))) << seguito.toStdString();
    }
    EXPECT_TRUE((Righe()[size_t(riscaldamento)].first + QLatin1Char(' ') + Seguito(riscaldamento))
                    .contains(QStringLiteral("scegliere i Prospetti 21 o inserire le tubazioni")));
    // the link: the boiler in the tree, its page on the tab of its circuit's method
    f->risultati->ClicVerifica(riscaldamento);
    EXPECT_EQ(f->PaginaAttiva(), QStringLiteral("TabSheetGENERATORE"));
    EXPECT_EQ(f->pratica.DBISAMTableEDIFICIO.field(QStringLiteral("IDGENERATORE")).asInteger(), caldaia);
    EXPECT_EQ(f->PageControlGENERATORE->currentWidget()->objectName(), QStringLiteral("TabSheetGENRISCALDAMENTO"));

    // one pipe of the circuit for each service: 15 m at 60 °C outside
    db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
    ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 10));
    impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table tubazioni(db::Database::openFolder(f->pratica.cArchivioPath), QStringLiteral("TUBAZIONI"));
    tubazioni.open();
    for (const int tipo : {1, 2}) {
        tubazioni.append();
        for (const auto &[campo, v] : ValoriProva{{"TIPO", tipo}, {"IDIMPIANTO", impianto}, {"IDZONA", -1},
                                                  {"IDGENERATORE", caldaia}, {"UBICAZIONE", QStringLiteral("7")},
                                                  {"TRASMITTANZA", 0.25}, {"LUNGHEZZA", 15.0}, {"TEMPERATURA", 60.0}})
            tubazioni.field(QLatin1String(campo)).setValue(v);
        tubazioni.post();
        ASSERT_TRUE(f->cxBtnVerificaClick());
        // the heating pipe answers the heating line only
        EXPECT_EQ(Riga(inizio + QStringLiteral("del riscaldamento")), -1);
        EXPECT_EQ(Riga(inizio + QStringLiteral("dell'ACS")) >= 0, tipo == 1);
    }
    EXPECT_FALSE(EsistonoErroriBloccanti(*f));
    ASSERT_TRUE(g.locate(QStringLiteral("IDUNICO"), caldaia));
    const double etaD = g.field(QStringLiteral("RENDIMENTODISTRIB")).asDouble();
    EXPECT_GT(etaD, 0);
    EXPECT_LT(etaD, 1);
}

} // namespace
