// The composition of a template: field variables by type, placeholders that stay, tags, the
// name and format of the saved document and its opening, project data written as they stand,
// a template that cannot be read, and the template of the technical report by regime.

#include "composizione_fixture.h"

#include "documents/templates/tabelle_lavoro.h"
#include "platform/db/error.h"
#include "platform/os/program_start.h"
#include "platform/os/shell_open.h"

#include <QUrl>

namespace {

class ComponiTest : public ComponiDocumentoTest {
protected:
    // The calling window's own table, in MEMORY, with a boolean and a fixed-point field of the
    // qualification variables and without the others.
    db::Table &Propria()
    {
        const db::DatabasePtr m = db::Database::memory();
        m->dropTableIfExists(QStringLiteral("PROPRIAPROVA"));
        m->createTable(QStringLiteral("PROPRIAPROVA"), {db::fField(QStringLiteral("PROPRIETA"), db::FieldType::Boolean),
                                                        db::fField(QStringLiteral("EPI"), db::FieldType::BCD, 2)});
        propria = std::make_unique<db::Table>(m, QStringLiteral("PROPRIAPROVA"));
        propria->open();
        AggiungiRigaProva(*propria, {{"PROPRIETA", true}, {"EPI", 52.345}});
        return *propria;
    }
    void TearDown() override
    {
        propria.reset();
        db::Database::memory()->dropTableIfExists(QStringLiteral("PROPRIAPROVA"));
        ComponiDocumentoTest::TearDown();
    }
    // A project saved as Villa.QVN.
    void Villa()
    {
        pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Villa.QVN"));
        QFile f(pratica->cNomeFileQuovara);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList Stampe() const { return QDir(os::programSettings().StampePath).entryList(QDir::Files); }

    std::unique_ptr<db::Table> propria;
};

const QString kModelloCampi = QStringLiteral(
    "Comune: $DATI.COMUNE$\n"
    "Permesso del $DATI.PERMESSODATA$\n"
    "Volume: $DATI.VOLUMELORDO$ m³\n"
    "Proprietà: $QUALIFICAZIONE.PROPRIETA$; EPi $QUALIFICAZIONE.EPI$\n"
    "Tipologia: $QUALIFICAZIONE.TIPOLOGIA$\n"
    "Altro: $DATI.NONINELENCO$\n"
    "<BOLD>Relazione</BOLD> del <BOLD>tecnico\n"
    "Fine </ITALIC>");

TEST_F(ComponiTest, FieldsTakeTheTextsOfTheirTypesAndTagsBecomeFormatting)
{
    Villa();
    ImpostaDati({{"COMUNE", QStringLiteral("Firenze")}, {"PERMESSODATA", QDate(2015, 3, 5)}, {"VOLUMELORDO", 1234.5}});
    const QString file = Componi(Modello(QStringLiteral("Asseverazione.vel"), kModelloCampi), &Propria());
    EXPECT_EQ(file, QDir(os::programSettings().StampePath).filePath(QStringLiteral("Villa - Asseverazione.RTF")));
    EXPECT_EQ(TX.plainText(), QStringLiteral("Comune: Firenze\n"
                                             "Permesso del 5 marzo 2015\n"
                                             "Volume: 1.234,50 m³\n"
                                             "Proprietà: Si; EPi 52,35\n"
                                             "Tipologia: <CAMPO MANCANTE>\n"
                                             "Altro: $DATI.NONINELENCO$\n"
                                             "Relazione del tecnico\n"
                                             "Fine </ITALIC>"));
    const int relazione = int(TX.plainText().indexOf(QStringLiteral("Relazione")));
    EXPECT_TRUE(TX.charStyleAt(relazione).bold);
    EXPECT_FALSE(TX.charStyleAt(relazione + 10).bold);  // "del"
    EXPECT_FALSE(TX.charStyleAt(relazione + 14).bold);  // the lone opening tag formats nothing
    ASSERT_EQ(aperti.size(), 1u);
    EXPECT_EQ(aperti[0], std::make_pair(file, 2));
    EXPECT_TRUE(messaggi.texts().isEmpty());

    // The file as a word processor reads it back; composing again replaces it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    richtext::Document letto;
    ASSERT_TRUE(letto.loadRtf(f.readAll()));
    EXPECT_EQ(letto.plainText(), TX.plainText());
    EXPECT_EQ(Componi(QDir(os::programSettings().TestiPath).filePath(QStringLiteral("Asseverazione.vel")), &Propria()),
              file);
    EXPECT_EQ(Stampe(), QStringList{QStringLiteral("Villa - Asseverazione.RTF")});
}

TEST_F(ComponiTest, AnEmptyDateAndAnUnsavedProjectGiveEmptyTextAndTemp)
{
    ImpostaDati({{"COMUNE", QStringLiteral("Prato")}});
    pratica->cNomeFileQuovara = dir.filePath(QStringLiteral("Nuovo documento.QVN"));  // never saved
    const QString file = Componi(Modello(QStringLiteral("Asseverazione.vel"), QStringLiteral("[$DATI.PERMESSODATA$]")));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Temp - Asseverazione.RTF"));
    EXPECT_EQ(TX.plainText(), QStringLiteral("[]"));
}

TEST_F(ComponiTest, FormatsByTipoWPAndTheirOpening)
{
    Villa();
    const QString modello = Modello(QStringLiteral("Asseverazione.vel"), QStringLiteral("$DATI.COMUNE$"));
    os::ProgramSettings s = os::programSettings();
    const struct {
        int tipo;
        const char *nome;
    } casi[] = {{0, "Villa - Asseverazione.DOC"}, {1, "Villa - Asseverazione.VEL"},
                {3, "Villa - Asseverazione.HTML"}, {7, "Villa - Asseverazione."}};
    for (const auto &c : casi) {
        s.TipoWP = c.tipo;
        os::setProgramSettings(s);
        const QString file = Componi(modello);
        EXPECT_EQ(QFileInfo(file).fileName(), QLatin1String(c.nome)) << c.tipo;
        EXPECT_EQ(FormatoSalvataggio(file), c.tipo == 0 ? FormatoDoc : c.tipo == 3 ? FormatoHtml : FormatoVel);
    }
    // A VEL document (and one of an unknown format) is the sibling editor's: its header, then RTF.
    QFile vel(QDir(s.StampePath).filePath(QStringLiteral("Villa - Asseverazione.VEL")));
    ASSERT_TRUE(vel.open(QIODevice::ReadOnly));
    const QByteArray dati = vel.readAll();
    EXPECT_EQ(dati.left(4), QByteArray("\xbc\x02\x00\x00", 4));
    EXPECT_TRUE(dati.mid(InizioTestoVel).startsWith("{\\rtf1"));

    // The program's opener: VEL in the sibling editor, the document its only argument; the others
    // with their associated program; an unknown format not at all.
    QStringList avviati, associati;
    const os::ProgramStarter primoAvvio = os::setProgramStarter(
        [&](const QString &programma, const QStringList &argomenti, const QString &) {
            avviati << programma << argomenti;
            return true;
        });
    const os::FileOpener primaApertura = os::setFileOpener([&](const QUrl &url) {
        associati << url.toLocalFile();
        return true;
    });
    const QString editore = dir.filePath(QStringLiteral("pennalo"));
    QDir().mkpath(editore);
    QFile programma(QDir(editore).filePath(QStringLiteral("Pennalo")));
    ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
    programma.close();
    programma.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    s.EditorBinPath = editore;
    os::setProgramSettings(s);
    const QString documento = vel.fileName();
    ApriDocumentoCompostoPredefinito(documento, 1);
    EXPECT_EQ(avviati, (QStringList{programma.fileName(), documento}));
    const QString rtf = QDir(s.StampePath).filePath(QStringLiteral("Villa - Asseverazione.DOC"));
    ApriDocumentoCompostoPredefinito(rtf, 0);
    ApriDocumentoCompostoPredefinito(rtf, 7);
    EXPECT_EQ(associati, QStringList{rtf});
    os::setProgramStarter(primoAvvio);
    os::setFileOpener(primaApertura);
}

TEST_F(ComponiTest, ProjectDataStayAsTyped)
{
    // A placeholder and a tag typed in a description: the variable later in the list is not
    // put into it, and the tag formats nothing; the template's own pair still does.
    ImpostaDati({{"OGGETTOOPERA", QStringLiteral("Villa <BOLD>$DATAODIERNA$")}, {"COMUNE", QStringLiteral("Lucca")}});
    const QString testo = Composto(QStringLiteral("$DATI.OGGETTOOPERA$ - <BOLD>$DATI.COMUNE$</BOLD> $DATAODIERNA$"));
    EXPECT_EQ(testo, QStringLiteral("Villa <BOLD>$DATAODIERNA$ - Lucca 15 maggio 2024"));
    EXPECT_FALSE(TX.charStyleAt(0).bold);
    EXPECT_FALSE(TX.charStyleAt(int(testo.indexOf(QLatin1String("$DATA")))).bold);
    EXPECT_TRUE(TX.charStyleAt(int(testo.indexOf(QLatin1String("Lucca")))).bold);
}

TEST_F(ComponiTest, ATemplateThatCannotBeReadOrADatabaseErrorSavesNothing)
{
    const QString mancante = QDir(os::programSettings().TestiPath).filePath(QStringLiteral("Relazione59.vel"));
    EXPECT_TRUE(Componi(mancante).isEmpty());
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Errore durante l'apertura ") + mancante + QLatin1Char('.')});
    // A diagnosis template outside the diagnosis window: its validation table is not there.
    messaggi.clear();
    EXPECT_TRUE(Componi(Modello(QStringLiteral("RelazioneDiagnosi.vel"), QStringLiteral("$VALIDAZIONEMODELLO$"))).isEmpty());
    EXPECT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(Stampe().isEmpty());
    EXPECT_TRUE(aperti.empty());
    EXPECT_FALSE(db::Database::memory()->tableExists(QStringLiteral("VARIABILI")));
}

TEST_F(ComponiTest, WorkTablesTakeOnlyCheckedNames)
{
    EXPECT_EQ(NomeTabellaLavoro(QStringLiteral("QVNRTM1_"), *pratica), QStringLiteral("QVNRTM1_") + pratica->NomeComponente());
    // A component name that could change what the SQL does ends the composition, nothing saved.
    Pratica altra(QStringLiteral("Pratica\"; DROP TABLE EDIFICIO; --"));
    altra.cArchivioPath = pratica->cArchivioPath;
    altra.ApriTutto();
    EXPECT_THROW(NomeTabellaLavoro(QStringLiteral("QVNRTM1_"), altra), db::Error);
    EXPECT_TRUE(ComponiDocumento(altra, Modello(QStringLiteral("Asseverazione.vel"), QStringLiteral("x")), nullptr, opzioni)
                    .isEmpty());
    EXPECT_EQ(messaggi.texts().size(), 1);
    EXPECT_TRUE(Stampe().isEmpty());
    EXPECT_TRUE(db::Database::openFolder(pratica->cArchivioPath)->tableExists(QStringLiteral("EDIFICIO")));
    altra.ChiudiTutto();
}

TEST(ModelloRelazioneTecnica, ByRegimeRegionAndIntervention)
{
    const struct {
        int regime;
        const char *regione, *intervento, *modello;
    } casi[] = {
        {192, "", "1", "Relazione.vel"},
        {311, "", "1", "Relazione311.vel"},
        {311, "Piemonte", "1", "Relazione311Piemonte.vel"},
        {59, "", "5", "Relazione59.vel"},
        {59, "Piemonte", "5", "Relazione59Piemonte.vel"},
        {2015, "Piemonte", "11", "Relazione2015_NuoveCostruzioni.vel"},
        {2015, "", "14", "Relazione2015_NuoveCostruzioni.vel"},
        {2015, "", "15", "Relazione2015_Ristrutturazioni2Livello.vel"},
        {2015, "", "16", "Relazione2015_Ristrutturazioni2Livello.vel"},
        {2015, "", "17", "Relazione2015_RiqualificazioniImpianti.vel"},
        {2015, "", "", "Relazione2015_RiqualificazioniImpianti.vel"},
        {0, "Piemonte", "11", ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ModelloRelazioneTecnica(c.regime, QLatin1String(c.regione), QLatin1String(c.intervento)),
                  QLatin1String(c.modello))
            << c.regime << " " << c.intervento;
}

} // namespace
