// The LIGURIA record at every opening of its window: what comes again from the project, what
// only fills empty fields, the defaults of the codes, the owner from the client, and where the
// export's save dialog starts.

#include "certificates/regional/liguria/dati_liguria.h"
#include "../liguria_fixture.h"

#include <QFile>

namespace {

class DatiLiguriaTest : public LiguriaTest {
protected:
    void SuperficieNetta(qint64 chiave, double superficie)
    {
        db::Table &e = pratica->DBISAMTableEDIFICIO;
        ASSERT_TRUE(e.locate(QStringLiteral("IDUNICO"), chiave));
        e.edit();
        e.field(QStringLiteral("SUPERFICIENETTA")).setDouble(superficie);
        e.post();
    }
    void Soggetto(ValoriProva valori) { AggiungiRigaProva(pratica->DBISAMTableSOGGETTI, valori); }
    QString Testo(const char *campo) { return CampoLiguria(campo).asString(); }
};

TEST_F(DatiLiguriaTest, ANewRecordTakesTheProjectAndTheDefaults)
{
    ASSERT_EQ(Liguria().recordCount(), 1);  // appended by the opening
    SuperficieNetta(1, 185.25);
    // no construction year anywhere: no period of the program's own, the export names it
    ImpostaRecordLavoro({{"ANNOCOSTRUZIONE", QString()}});
    PreparaDatiLiguria(*liguria);
    EXPECT_EQ(Testo("ANNOCOSTRUZIONELIGURIA"), QString());
    // the period of the construction year the certificate states
    ImpostaRecordLavoro({{"ANNOCOSTRUZIONE", QStringLiteral("1975")}});
    PreparaDatiLiguria(*liguria);
    EXPECT_EQ(Testo("COMUNEEDIFICIO"), QStringLiteral("GENOVA"));
    EXPECT_EQ(Testo("UBICAZIONE"), QStringLiteral("Via XX Settembre 10"));
    EXPECT_DOUBLE_EQ(CampoLiguria("VOLUMELORDO").asDouble(), 600.0);
    EXPECT_DOUBLE_EQ(CampoLiguria("RAPPORTOSV").asDouble(), 0.55);  // 330 / 600
    EXPECT_DOUBLE_EQ(CampoLiguria("SUPCALPESTABILE").asDouble(), 185.25);
    EXPECT_EQ(Testo("ANNOCOSTRUZIONELIGURIA"), QStringLiteral("Prima del 1976"));
    EXPECT_EQ(Testo("STRUTTURAPORTANTELIGURIA"), QStringLiteral("Muratura portante"));
    EXPECT_EQ(Testo("CONTESTOTERRITORIALE"), QStringLiteral("1"));
    EXPECT_EQ(Testo("TIPOLOGIAEDILIZIA"), QStringLiteral("1"));
    // an asset rating of an existing building: a sale or lease, "Edifici esistenti"
    EXPECT_EQ(CampoLiguria("TIPOLOGIAAPE").asInteger(), 3);
    EXPECT_EQ(Testo("TIPOVALUTAZIONE"), QStringLiteral("2"));
    // no client among the subjects: the owner stays empty
    for (const char *campo : {"PROPRIETA_COGN", "PROPRIETA_NOME", "PROPRIETAINDIRIZZO", "PROPRIETANUMTEL", "PROPRIETAEMAIL"})
        EXPECT_TRUE(CampoLiguria(campo).asString().isEmpty()) << campo;

    // the record is stored: a second context finds it
    liguria->ChiudiTabelle();
    ContestoLiguria altro(*pratica);
    altro.ApriRecordLiguria();
    EXPECT_EQ(altro.DBISAMTableLIGURIA.recordCount(), 1);
    EXPECT_EQ(altro.Campo(QStringLiteral("COMUNEEDIFICIO")).asString(), QStringLiteral("GENOVA"));
}

TEST_F(DatiLiguriaTest, TheKindOfEvaluationGivesTheDefaultCodes)
{
    const struct {
        int valutazione;
        const char *intervento;
        int tipologiaAPE;
        const char *tipoValutazione;
    } casi[] = {{1, "1", 1, "1"}, {1, "11", 1, "3"}, {1, "", 1, "3"}, {2, "1", 3, "2"}};
    for (const auto &c : casi) {
        ImpostaDati({{"TIPOVALUTAZIONE", c.valutazione}, {"TIPOINTERVENTO", QLatin1String(c.intervento)}});
        ImpostaLiguria({{"TIPOLOGIAAPE", 0}, {"TIPOVALUTAZIONE", QString()}});
        PreparaDatiLiguria(*liguria);
        EXPECT_EQ(CampoLiguria("TIPOLOGIAAPE").asInteger(), c.tipologiaAPE) << c.valutazione << c.intervento;
        EXPECT_EQ(Testo("TIPOVALUTAZIONE"), QLatin1String(c.tipoValutazione)) << c.valutazione << c.intervento;
    }
    // a choice of the certifier stays
    ImpostaLiguria({{"TIPOLOGIAAPE", 2}, {"TIPOVALUTAZIONE", QStringLiteral("3")}, {"ANNOCOSTRUZIONELIGURIA", QStringLiteral("Dopo il 2011")}});
    PreparaDatiLiguria(*liguria);
    EXPECT_EQ(CampoLiguria("TIPOLOGIAAPE").asInteger(), 2);
    EXPECT_EQ(Testo("TIPOVALUTAZIONE"), QStringLiteral("3"));
    EXPECT_EQ(Testo("ANNOCOSTRUZIONELIGURIA"), QStringLiteral("Dopo il 2011"));
}

TEST_F(DatiLiguriaTest, TheOwnerComesFromTheClientOnlyWhereItIsEmpty)
{
    Soggetto({{"FIGURA", QStringLiteral("Progettista")}, {"NOMINATIVO", QStringLiteral("Verdi")}});
    // the subjects' list writes the role "Committente"
    Soggetto({{"FIGURA", QStringLiteral("Committente")}, {"NOMINATIVO", QStringLiteral("Bianchi")}, {"NOME", QStringLiteral("Anna")},
              {"INDIRIZZO", QStringLiteral("Via Assarotti 2")}, {"TEL", QStringLiteral("010 555")},
              {"EMAIL", QStringLiteral("anna@esempio.it")}});
    ImpostaLiguria({{"PROPRIETA_NOME", QStringLiteral("Anna Maria")}});
    pratica->DBISAMTableSOGGETTI.first();
    PreparaDatiLiguria(*liguria);
    EXPECT_EQ(Testo("PROPRIETA_COGN"), QStringLiteral("Bianchi"));
    EXPECT_EQ(Testo("PROPRIETA_NOME"), QStringLiteral("Anna Maria"));
    EXPECT_EQ(Testo("PROPRIETAINDIRIZZO"), QStringLiteral("Via Assarotti 2"));
    EXPECT_EQ(Testo("PROPRIETANUMTEL"), QStringLiteral("010 555"));
    EXPECT_EQ(Testo("PROPRIETAEMAIL"), QStringLiteral("anna@esempio.it"));
    // the project window's cursor on the subjects has not moved
    EXPECT_EQ(pratica->DBISAMTableSOGGETTI.field(QStringLiteral("NOMINATIVO")).asString(), QStringLiteral("Verdi"));
}

TEST_F(DatiLiguriaTest, TheProjectsValuesComeBackAtEveryOpening)
{
    SuperficieNetta(1, 185.25);
    PreparaDatiLiguria(*liguria);
    ImpostaLiguria({{"SUPCALPESTABILE", 999.0}, {"RAPPORTOSV", 0.7}, {"UBICAZIONE", QStringLiteral("Piazza De Ferrari 1")}});
    PreparaDatiLiguria(*liguria);
    EXPECT_DOUBLE_EQ(CampoLiguria("SUPCALPESTABILE").asDouble(), 185.25);
    EXPECT_DOUBLE_EQ(CampoLiguria("RAPPORTOSV").asDouble(), 0.55);
    EXPECT_EQ(Testo("UBICAZIONE"), QStringLiteral("Piazza De Ferrari 1"));  // the certifier's address stays

    // no gross volume: the ratio is not computed and keeps its value
    ImpostaDati({{"VOLUMELORDO", 0.0}});
    PreparaDatiLiguria(*liguria);
    EXPECT_DOUBLE_EQ(CampoLiguria("VOLUMELORDO").asDouble(), 0.0);
    EXPECT_DOUBLE_EQ(CampoLiguria("RAPPORTOSV").asDouble(), 0.55);

    // a zone's certificate takes the zone's floor area
    const qint64 zona = Zona("E1 (1)", false, "", 0);
    SuperficieNetta(zona, 72.4);
    liguria->nIDUnicoZona = zona;
    PreparaDatiLiguria(*liguria);
    EXPECT_DOUBLE_EQ(CampoLiguria("SUPCALPESTABILE").asDouble(), 72.4);
}

TEST_F(DatiLiguriaTest, OnlyAChangedRecordMarksTheProjectModified)
{
    PreparaDatiLiguria(*liguria);
    pratica->lPraticaModificata = false;
    PreparaDatiLiguria(*liguria);  // nothing new in the project
    EXPECT_FALSE(pratica->lPraticaModificata);
    ImpostaDati({{"COMUNE", QStringLiteral("CHIAVARI")}});
    pratica->lPraticaModificata = false;
    PreparaDatiLiguria(*liguria);
    EXPECT_TRUE(pratica->lPraticaModificata);
    // what the certifier types is kept with the document as well
    pratica->lPraticaModificata = false;
    ImpostaLiguria({{"FOGLIOEDIFICIO", QStringLiteral("12")}});
    EXPECT_TRUE(pratica->lPraticaModificata);
}

TEST_F(DatiLiguriaTest, TheSaveDialogStartsBesideTheDocument)
{
    const QString cartella = dir.filePath(QStringLiteral("Pratiche"));
    QDir().mkpath(cartella);
    // a new document has the name of the main window's new documents, and no file yet
    pratica->cNomeFileQuovara = cartella + QStringLiteral("/Nuovo documento.QVN");
    EXPECT_EQ(NomeFileCelesteProposto(*pratica), QString());
    EXPECT_EQ(CartellaFileCeleste(*pratica), cartella);
    QFile documento(cartella + QStringLiteral("/Casa.QVN"));
    ASSERT_TRUE(documento.open(QIODevice::WriteOnly));
    documento.close();
    pratica->cNomeFileQuovara = documento.fileName();
    EXPECT_EQ(NomeFileCelesteProposto(*pratica), QStringLiteral("Casa.XML"));
    EXPECT_EQ(CartellaFileCeleste(*pratica), cartella);  // never the work folder below TempPath
}

} // namespace
