// The tilt of the walls, floors and windows the commands make: every one carries the tilt of
// its kind (90 for a wall or a window, 0 for a floor, 20 for an outer inclined floor, a
// composite floor's own), which the solar gains read; and a window appended to the sample
// with its under-window wall has the gains of a vertical plane in the calculation.

#include "../shell_fixture.h"

#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/common/tabella_lavoro.h"
#include "archives/envelope/structures/scrivi_elemento_composto.h"
#include "archives/envelope/windows/appendi_infissi.h"
#include "calc/engine/pass/calcolo_pratica.h"
#include "calc/engine/pass/finestra_progetto.h"
#include "calc/engine/results/indici_calcolo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/schema/archivi.h"
#include "project/schema/elementi.h"
#include "shell/dialogs/nuovo_vano_form.h"
#include "support/dialogo_modale.h"
#include "support/documento_prova.h"
#include "support/righe_prova.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

// One element a command made: its kind, code and tilt (empty when none was written).
struct Riga {
    int tipo;
    QString codice;
    QVariant tilt;
};

// The ELEMENTI rows of the folder with a key above `dopo`, in the order they were made.
std::vector<Riga> RigheNuove(const db::DatabasePtr &progetto, qint64 dopo)
{
    db::Query q(progetto, QStringLiteral("SELECT TIPO, CODICESTRUTTURA, TILT FROM ELEMENTI WHERE IDUNICO > ? ORDER BY IDUNICO"));
    q.bind(1, dopo);
    std::vector<Riga> righe;
    for (db::Table &r = q.open(); !r.eof(); r.next())
        righe.push_back({int(r.field(QStringLiteral("TIPO")).asInteger()), r.field(QStringLiteral("CODICESTRUTTURA")).asString(),
                         r.field(QStringLiteral("TILT")).value()});
    return righe;
}

qint64 UltimaChiave(const db::DatabasePtr &progetto)
{
    db::Query q(progetto, QStringLiteral("SELECT COALESCE(MAX(IDUNICO), 0) AS M FROM ELEMENTI"));
    q.open();
    return q.field(QStringLiteral("M")).asInteger();
}

class InclinazioneComandiTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Avvia().btnNuovoClick();
        f = principale->FinestraAttiva();
        ASSERT_NE(f, nullptr);
        progetto = db::Database::openFolder(f->pratica.cArchivioPath);
        archivio = db::Database::openFolder(schema::PercorsoArchivi(percorso("archivi")));
        db::Table &albero = f->pratica.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("TIPO"), 1));
        zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
        // the items of the shared archives the commands take
        parete = AggiungiRigaProva(archivio, QStringLiteral("STRUTTUREV"),
                                   {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "STR.900"}, {"TIPOLOGIA", "Muratura"},
                                    {"TRASMITTANZA", 0.8}});
        solaio = AggiungiRigaProva(archivio, QStringLiteral("STRUTTUREH"),
                                   {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "SOL.900"}, {"TIPOLOGIA", "Laterocemento"},
                                    {"TRASMITTANZA", 1.2}});
        infisso = AggiungiRigaProva(archivio, QStringLiteral("INFISSI"),
                                    {{"TIPO", 1}, {"PADRE", 0}, {"CODICE", "INF.900"}, {"LARGHEZZAINFISSO", 1200},
                                     {"ALTEZZAINFISSO", 1400}, {"CONSIDERAMURETTO", true}, {"CODICEMURETTO", "STR.900"},
                                     {"MURETTOALTEZZA", 900}, {"CONSIDERACASSONETTO", true},
                                     {"CODICECASSONETTO", "STR.900"}, {"CASSONETTOALTEZZA", 300}});
    }

    // A room through the new-room dialog with these floors (kind and structure each).
    qint64 NuovoVano(const char *tipoSuperiore, const char *tipoInferiore)
    {
        QuandoAppare<TNuovoVanoForm>([=](TNuovoVanoForm &v) {
            v.VANOTEMP.edit();
            v.VANOTEMP.field(QStringLiteral("SUPERFICIENETTA")).setDouble(20);
            v.VANOTEMP.field(QStringLiteral("ALTEZZAMEDIA")).setDouble(2.7);
            v.VANOTEMP.field(QStringLiteral("TIPOSOLAIOSUP")).setString(QLatin1String(tipoSuperiore));
            v.VANOTEMP.field(QStringLiteral("CODICESOLAIOSUP")).setString(QStringLiteral("SOL.900"));
            v.VANOTEMP.field(QStringLiteral("TIPOSOLAIOINF")).setString(QLatin1String(tipoInferiore));
            v.VANOTEMP.field(QStringLiteral("CODICESOLAIOINF")).setString(QStringLiteral("SOL.900"));
            v.VANOTEMP.post();
            v.ButtonOK->click();
        });
        qint64 nuovo = 0;
        EXPECT_EQ(MostraNuovoVano(f, zona, nuovo), 0);
        return nuovo;
    }

    VanoDestinazione Vano()
    {
        VanoDestinazione d;
        d.id = vano;
        d.tipo = 2;
        d.altezzaMedia = 2.7;
        d.superficieNetta = 20;
        d.temperaturaInterna = 20;
        return d;
    }

    void StrutturaDaArchivio(const char *tabella, qint64 chiave)
    {
        db::Table strutture(archivio, QLatin1String(tabella));
        strutture.open();
        QString risultato;
        AppendiStruttureAlProgetto(strutture, {chiave}, progetto, {}, ModoAppendiStrutture::Appendi, Vano(), risultato);
        EXPECT_EQ(risultato, QStringLiteral("VERO"));
    }

    void InfissoDaArchivio()
    {
        db::Table infissi(archivio, QStringLiteral("INFISSI")), ponti(archivio, QStringLiteral("PONTITERMICI"));
        infissi.open();
        ponti.open();
        EXPECT_EQ(AppendiInfissiAlProgetto({&infissi, &ponti}, {infisso}, progetto, {}, ModoAppendiInfissi::Appendi, Vano())
                      .risultato,
                  QStringLiteral("VERO"));
    }

    // A composite of the editor with one window in it.
    void Composto(bool orizzontale)
    {
        ElementoComposto e;
        e.orizzontale = orizzontale;
        if (orizzontale) {
            e.codice = QStringLiteral("SOL.900");
            e.superficie = 20;
            e.tipoSolaio = QStringLiteral("4");
            e.tilt = 30;
        } else {
            e.codice = QStringLiteral("STR.900");
            e.lunghezza = 5;
            e.altezza = 3;
            e.orientamento = QStringLiteral("Sud");
        }
        TabellaLavoro altre(kTabellaAltreStrutture, CampiAltreStrutture());
        AggiungiRigaProva(altre.tabella(), {{"TIPO", 5}, {"CODICE", "INF.900"}, {"LUNGHEZZA", 1.2}, {"ALTEZZA", 1.4}});
        ScriviElementoComposto(f->pratica, e, altre.tabella(), {}, vano, archivio);
    }

    TPraticaForm *f = nullptr;
    db::DatabasePtr progetto, archivio;
    qint64 zona = 0, vano = 0, parete = 0, solaio = 0, infisso = 0;
};

TEST_F(InclinazioneComandiTest, EveryWallFloorAndWindowACommandMakesCarriesTheTiltOfItsKind)
{
    vano = NuovoVano("2", "1");
    ASSERT_GT(vano, 0);
    const struct Caso {
        const char *comando;
        std::function<void()> esegui;
        std::vector<std::pair<int, int>> attesi;  // kind and tilt of each new row, in order
    } casi[] = {
        {"nuovo vano: solaio superiore e inferiore", [&] { NuovoVano("2", "1"); }, {{4, 0}, {4, 0}}},
        {"nuovo vano: copertura inclinata e solaio interno alla zona", [&] { NuovoVano("4", "5"); }, {{4, 20}, {4, 0}}},
        {"nuovo vano: copertura piana", [&] { NuovoVano("3", "1"); }, {{4, 0}, {4, 0}}},
        {"struttura verticale dall'archivio", [&] { StrutturaDaArchivio("STRUTTUREV", parete); }, {{3, 90}}},
        {"struttura orizzontale dall'archivio", [&] { StrutturaDaArchivio("STRUTTUREH", solaio); }, {{4, 0}}},
        // the window, its under-window wall and its shutter box
        {"infisso dall'archivio", [&] { InfissoDaArchivio(); }, {{5, 90}, {3, 90}, {3, 90}}},
        {"parete composta con finestra", [&] { Composto(false); }, {{3, 90}, {5, 90}}},
        {"solaio composto inclinato con lucernario", [&] { Composto(true); }, {{4, 30}, {5, 30}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.comando);
        const qint64 prima = UltimaChiave(progetto);
        c.esegui();
        const std::vector<Riga> righe = RigheNuove(progetto, prima);
        ASSERT_EQ(righe.size(), c.attesi.size());
        for (size_t i = 0; i < righe.size(); ++i) {
            SCOPED_TRACE(righe[i].codice.toStdString());
            EXPECT_EQ(righe[i].tipo, c.attesi[i].first);
            ASSERT_FALSE(righe[i].tilt.isNull()) << "no tilt: the solar gains would take it for a horizontal plane";
            EXPECT_EQ(righe[i].tilt.toInt(), c.attesi[i].second);
        }
    }
}

// The sample with a window of its own type appended to the bathroom by the window archive's
// command, with its under-window wall, facing south.
class InclinazioneCalcoloTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        documento = DocumentoEsempio(QStringLiteral("PraticaInclinazione"));
        Pratica &p = *documento->pratica;
        progetto = db::Database::openFolder(p.cArchivioPath);
        for (const char *nome : {"INFISSI", "STRUTTUREV", "PONTITERMICI"})
            ASSERT_TRUE(progetto->tableExists(QLatin1String(nome))) << nome;
        // the source archive: the sample's window type asking for an under-window wall of the
        // sample's outer wall, both codes the project has (so nothing else is copied)
        schema::CreaTabellaINFISSI(sorgente.path(), true);
        schema::CreaTabellaSTRUTTURE(sorgente.path(), true, true);
        schema::CreaTabellaSTRATISTRUTTURE(sorgente.path(), true, true);
        schema::CreaTabellaPONTITERMICI(sorgente.path(), true);
        const db::DatabasePtr archivio = db::Database::openFolder(sorgente.path());
        db::Table tipi(progetto, QStringLiteral("INFISSI")), muri(progetto, QStringLiteral("STRUTTUREV"));
        tipi.open();
        muri.open();
        ASSERT_TRUE(tipi.locate(QStringLiteral("CODICE"), QStringLiteral("INF.001")));
        ASSERT_TRUE(muri.locate(QStringLiteral("CODICE"), QStringLiteral("STR.001")));
        infissi.setDatabase(archivio);
        infissi.setTableName(QStringLiteral("INFISSI"));
        infissi.open();
        ponti.setDatabase(archivio);
        ponti.setTableName(QStringLiteral("PONTITERMICI"));
        ponti.open();
        const qint64 tipo = CopiaRecordArchivioInProgetto(tipi, infissi, [](db::Table &r) {
            r.field(QStringLiteral("CONSIDERAMURETTO")).setBool(true);
            r.field(QStringLiteral("CODICEMURETTO")).setString(QStringLiteral("STR.001"));
            r.field(QStringLiteral("MURETTOALTEZZA")).setInteger(900);
            r.field(QStringLiteral("CONSIDERAPONTETERMICO")).setBool(false);
            r.field(QStringLiteral("CONSIDERACASSONETTO")).setBool(false);
        });
        db::Table copiaMuri(archivio, QStringLiteral("STRUTTUREV"));
        copiaMuri.open();
        CopiaRecordArchivioInProgetto(muri, copiaMuri);

        db::Table &albero = p.DBISAMTableEDIFICIO;
        ASSERT_TRUE(albero.locate(QStringLiteral("DESCRIZIONEBREVE"), QStringLiteral("Bagno")));
        VanoDestinazione bagno;
        bagno.id = albero.field(QStringLiteral("IDUNICO")).asInteger();
        bagno.tipo = 2;
        bagno.temperaturaInterna = albero.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
        const qint64 prima = UltimaChiave(progetto);
        ASSERT_EQ(AppendiInfissiAlProgetto({&infissi, &ponti}, {tipo}, progetto, {}, ModoAppendiInfissi::Appendi, bagno).risultato,
                  QStringLiteral("VERO"));
        nuove = QStringLiteral("IDUNICO > %1").arg(prima);
        ASSERT_EQ(RigheNuove(progetto, prima).size(), 2u) << "the window and its wall";
    }
    void TearDown() override
    {
        documento.reset();
        ShellTest::TearDown();
    }

    // QH,nd with the new rows as the statement leaves them.
    double QHnd(const QString &modifica = {})
    {
        if (!modifica.isEmpty())
            progetto->exec(modifica);
        Pratica &p = *documento->pratica;
        p.DBISAMTableELEMENTI.refresh();
        FinestraSenzaVideo finestra;
        const EsitoCalcoloPratica esito = EseguiCalcoloPratica(p, finestra);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
        return LeggiIndiciCalcolo(p).QHnd;
    }

    QTemporaryDir sorgente;
    std::unique_ptr<DocumentoProva> documento;
    db::DatabasePtr progetto;
    db::Table infissi, ponti;
    QString nuove;  // the filter of the rows the command made
};

TEST_F(InclinazioneCalcoloTest, AWindowAndItsWallFromTheArchiveGainAsVerticalPlanes)
{
    const double comando = QHnd();
    // the same rows given a vertical plane by hand: the same need
    EXPECT_NEAR(QHnd(QStringLiteral("UPDATE ELEMENTI SET TILT = 90 WHERE ") + nuove), comando, 1e-6);
    // without a tilt either would gain as a horizontal plane, less in winter: the need grows
    // (some 3.6 kWh for the wall, some 87 kWh for the window)
    EXPECT_GT(QHnd(QStringLiteral("UPDATE ELEMENTI SET TILT = NULL WHERE TIPO = 3 AND ") + nuove), comando + 1);
    EXPECT_GT(QHnd(QStringLiteral("UPDATE ELEMENTI SET TILT = CASE TIPO WHEN 3 THEN 90 END WHERE ") + nuove), comando + 50);
}

} // namespace
