// The dialogs around the 2015 certificate offscreen: one cadastral range and its line, the
// renewable plants' grid, and the subjects archive with its picks and its copies into the
// certificate records.

#include "certificates/documents/ui/archivio_soggetti_form.h"
#include "certificates/documents/ui/dati_catastali_ape_form.h"
#include "certificates/documents/ui/dati_impianto_multiplo_form.h"

#include "certificates/documents/certificato_fixture.h"
#include "common/recorded_messages.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/item_state.h"
#include "platform/ui/tree_model.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include <ostream>

// Exercises two editing dialogs and the subjects archive by calling their handlers or sending
// mouse clicks, then checks the text they return or the rows they store. The cadastral and plant
// dialogs take their input from public fields set before show() and hand the outcome back in
// cResult. The archive window works on the shared SOGGETTI table, which the tests fill beforehand,
// and a DestinazioneSoggetti tells it where picked subjects or a certifier are to be copied. The
// functions that copy a certifier are also called directly, with the table placed on the wanted
// row. The printing helper makes string mismatches readable in the test output.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Ten empty values: a value is closed by its own semicolon, so ten separators in a row stand for
// ten blanks.
const QString kDieciVuoti = QStringLiteral(";;;;;;;;;;");

// Adds access to the archives folder under SystemPath2015, which holds the subjects listed by the
// archive window. It is distinct from the project's own subjects table, reached through pratica.
class DialoghiAttestatoTest : public CertificatoTest {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("certificates_documents_ui_tests"); }

    db::DatabasePtr Archivi() { return db::Database::openFolder(schema::PercorsoArchivi(os::programSettings().SystemPath2015)); }
    // Returns the key of the new row, which the tests use as its IDUNICO to find or focus the
    // subject.
    qint64 Soggetto(ValoriProva valori) { return AggiungiRigaProva(Archivi(), QStringLiteral("SOGGETTI"), valori); }
    // Reads one column over all rows through a newly opened table, so the result shows what is
    // stored and not the state of a window. An empty field gives an empty string and keeps its
    // place in the list.
    QStringList Righe(const QString &tabella, const char *campo)
    {
        db::Table t(Archivi(), tabella);
        t.open();
        QStringList righe;
        for (t.first(); !t.eof(); t.next())
            righe << t.field(QLatin1String(campo)).asString();
        return righe;
    }
};

// --- cadastral data ---

TEST_F(DialoghiAttestatoTest, ANewRangeGivesItsLine)
{
    TDatiCatastaliAPEForm f;
    // The row number, municipality and region are set before show(), which is when the dialog
    // fills its editors from them.
    f.nRiga = 3;
    f.cComuneCatastale = QStringLiteral("D612");
    f.cRegione = QStringLiteral("TOSCANA");
    f.show();
    EXPECT_EQ(f.cxTextEditCOMUNE->text(), QStringLiteral("D612"));
    // Nobody chose a cadastral type, so CF is the one a new range starts with.
    EXPECT_EQ(f.cxComboBoxTIPOCATASTO->currentText(), QStringLiteral("CF"));
    f.cxTextEditFOGLIO->setText(QStringLiteral("12"));
    f.cxTextEditPARTICELLA->setText(QStringLiteral("345"));
    f.ButtonOKClick();
    // 5 values, then 28 empty ones, each followed by ";"
    EXPECT_EQ(f.cResult, QStringLiteral("#3;D612;;12;345;CF;") + kDieciVuoti + kDieciVuoti + QStringLiteral(";;;;;;;;\r\n"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(DialoghiAttestatoTest, RequiredValuesAndPiemonteLengths)
{
    const QString limiteFoglio = QStringLiteral("- per il campo \"Foglio\" una lunghezza di massimo 5 caratteri");
    // One row is one attempt, and an empty messaggio means the values must be accepted. Eight
    // characters of foglio pass for TOSCANA but not for PIEMONTE, where exactly five still pass;
    // likewise a subalterno of four characters passes there and one of five does not. The last row
    // shows that the required values are asked for outside PIEMONTE too.
    const struct {
        const char *regione, *foglio, *particella, *subalterno;
        QString messaggio;
    } casi[] = {
        {"TOSCANA", "12345678", "345", "12", {}},
        {"PIEMONTE", "12345678", "345", "12", QStringLiteral("Per proseguire è necessario indicare:\r\n") + limiteFoglio + "."},
        {"PIEMONTE", "12345", "123456789", "1234", {}},
        {"PIEMONTE", "12", "345", "12345",
         QStringLiteral("Per proseguire è necessario indicare:\r\n- per il campo \"Subalterni Da\" n. 1 una lunghezza di massimo 4 "
                        "caratteri.")},
        {"TOSCANA", "", "345", "", QStringLiteral("Per proseguire è necessario inserire almeno il \"Comune catastale\", il \"Foglio\", "
                                                  "la \"Particella\".")},
    };
    for (const auto &c : casi) {
        TDatiCatastaliAPEForm f;
        f.nRiga = 1;
        f.cComuneCatastale = QStringLiteral("A001");
        f.cRegione = QLatin1String(c.regione);
        f.show();
        f.cxTextEditFOGLIO->setText(QLatin1String(c.foglio));
        f.cxTextEditPARTICELLA->setText(QLatin1String(c.particella));
        f.cxTextEditSUBDA[0]->setText(QLatin1String(c.subalterno));
        // The last of the further subalterni is filled in all cases. Its four characters must not
        // raise a message of their own, not even under the PIEMONTE limits.
        f.cxTextEditALTRISUB[19]->setText(QStringLiteral("9999"));
        // A new recorder for each case keeps the messages of one attempt out of the next. It has
        // to exist before the click that may raise one.
        RecordedMessages messaggi;
        f.ButtonOKClick();
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.messages().empty()) << c.regione << " " << c.foglio;
            EXPECT_FALSE(f.cResult.isEmpty());
        } else {
            EXPECT_EQ(messaggi.texts(), QStringList{c.messaggio}) << c.regione << " " << c.foglio;
            EXPECT_TRUE(f.cResult.isEmpty());
            EXPECT_TRUE(f.isVisible());  // the dialog stays open
        }
    }
}

TEST_F(DialoghiAttestatoTest, AnEditedLineTakesTheCallersRow)
{
    // The line holds 33 values after the row number. The first five describe the parcel, eight
    // more follow, and the fourteenth, here "12", is the first of the twenty ALTRISUB editors. A
    // shift of one semicolon would put it in another editor.
    const QString resto = QStringLiteral("D612;A;12;345;CT;1;5;7;;;;;;12;") + kDieciVuoti + QStringLiteral(";;;;;;;;;\r\n");
    TDatiCatastaliAPEForm f;
    f.nRiga = 2;
    // The line says row 7 while the caller asks for row 2; the result must carry the caller's
    // number and leave the other values as they were.
    f.cDatiDaModificare = QStringLiteral("#7;") + resto;
    f.cRegione = QStringLiteral("PIEMONTE");
    f.show();
    EXPECT_EQ(f.cxComboBoxTIPOCATASTO->currentText(), QStringLiteral("CT"));
    EXPECT_EQ(f.cxTextEditALTRISUB[0]->text(), QStringLiteral("12"));
    f.ButtonOKClick();
    EXPECT_EQ(f.cResult, QStringLiteral("#2;") + resto);
    TDatiCatastaliAPEForm annullato;
    annullato.cDatiDaModificare = f.cDatiDaModificare;
    annullato.show();
    annullato.reject();
    // An empty result is how the caller can tell a cancelled dialog from a confirmed one, even
    // when there was a line to edit.
    EXPECT_EQ(annullato.cResult, QString());
}

// --- renewable plants ---

TEST_F(DialoghiAttestatoTest, PlantGridTextThroughTheDialog)
{
    // Starts with a dummy text, so the check cannot pass unless the call really writes its result.
    QString risultato = QStringLiteral("x");
    // Rows are separated by line ends and cells by "§". The blank row in the middle is dropped,
    // while the empty third cell of the heat pump keeps its separator, so "HP2" stays in the
    // fourth column.
    EditMultiplePlants(QStringLiteral("Impianto fotovoltaico§2010§3§PV1\r\n\r\nPompa di calore§2012§§HP2"), true, risultato);
    EXPECT_EQ(risultato, QStringLiteral("Impianto fotovoltaico§2010§3§PV1\r\nPompa di calore§2012§§HP2"));
    // An empty input has to clear the text left by the previous call, otherwise the old plants
    // would remain.
    EditMultiplePlants(QString(), true, risultato);
    EXPECT_EQ(risultato, QString());

    TDatiImpiantoMultiploForm f;
    f.cDatiImpianto = QStringLiteral("Impianto solare termico§2015§4,5§ST1");
    f.show();
    ASSERT_EQ(f.cxGridIMPIANTI->rowCount(), 1);
    f.Appendi();
    ASSERT_EQ(f.cxGridIMPIANTI->rowCount(), 2);
    // a kind typed that is not one of the list stays as typed
    QStyledItemDelegate *delegato = qobject_cast<QStyledItemDelegate *>(f.cxGridIMPIANTI->itemDelegateForColumn(0));
    ASSERT_NE(delegato, nullptr);
    const QModelIndex cella = f.cxGridIMPIANTI->model()->index(1, 0);
    // The cell editor is created by hand through the delegate, so the test can type into it
    // without the grid opening an editor itself.
    QWidget *editor = delegato->createEditor(f.cxGridIMPIANTI->viewport(), QStyleOptionViewItem(), cella);
    auto *scelta = qobject_cast<QComboBox *>(editor);
    ASSERT_NE(scelta, nullptr);
    EXPECT_EQ(scelta->count(), 3);
    scelta->setCurrentText(QStringLiteral("Microeolico"));
    // Moves the typed text from the editor into the cell; until this call the grid knows nothing
    // of it.
    delegato->setModelData(editor, f.cxGridIMPIANTI->model(), cella);
    // The test created this editor outside the grid's own editing, so it also has to delete it.
    delete editor;
    f.cxGridIMPIANTI->setItem(1, 1, new QTableWidgetItem(QStringLiteral("2020")));
    f.ScriviRisultato();
    // The new row has only a kind and a year. Its two untouched cells come out empty but keep
    // their separators, giving "Microeolico§2020§§".
    EXPECT_EQ(f.cResult, QStringLiteral("Impianto solare termico§2015§4,5§ST1\r\nMicroeolico§2020§§"));
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    // The deletion works on the current cell's row, so row 0 is chosen explicitly; the row
    // appended above must be the one left.
    f.cxGridIMPIANTI->setCurrentCell(0, 0);
    f.Elimina();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare l'elemento selezionato?")});
    // The question opens with the focus on Cancel, so deleting takes a deliberate choice.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    f.ScriviRisultato();
    EXPECT_EQ(f.cResult, QStringLiteral("Microeolico§2020§§"));
}

// --- subjects archive ---

TEST_F(DialoghiAttestatoTest, NewSubjectsTakeTheirPlace)
{
    TArchivioSoggettiForm f({}, kSoggettiProgetto, 1);
    f.show();
    EXPECT_FALSE(f.PanelDETTAGLIO->isEnabled());  // empty list
    f.NuovoSoggetto(false);  // inserted into an empty list: the first place
    db::Table &t = f.DBISAMTableSOGGETTI;
    EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), 1);
    EXPECT_EQ(t.field(QStringLiteral("FIGURA")).asString(), QStringLiteral("Committente"));
    EXPECT_EQ(t.field(QStringLiteral("TIPOSOGGETTO")).asInteger(), 1);
    EXPECT_TRUE(f.PanelDETTAGLIO->isEnabled());
    f.NuovoSoggetto(true);
    // An appended subject takes its own key as its order number, unlike the one inserted above,
    // which got place 1.
    EXPECT_EQ(t.field(QStringLiteral("ORDINE")).asInteger(), t.field(QStringLiteral("IDUNICO")).asInteger());
    f.close();

    TArchivioSoggettiForm c({}, kCertificatori, 1);
    c.show();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Archivio Soggetti Certificatori"));
    EXPECT_EQ(c.DBISAMTableSOGGETTI.recordCount(), 0);  // the subjects are not certifiers
    c.NuovoSoggetto(true);
    // A new certifier starts with the default independence declaration already written in.
    EXPECT_EQ(c.DBISAMTableSOGGETTI.field(QStringLiteral("TECNICODICHIARAZIONE")).asString(),
              DichiarazioneIndipendenzaPredefinita());
    EXPECT_EQ(c.TestoRiga(0), QStringLiteral(" ()"));  // no surname, name or role yet
}

TEST_F(DialoghiAttestatoTest, ListTextsOfSubjects)
{
    Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 1}, {"NOMINATIVO", QStringLiteral("Rossi")}, {"NOME", QStringLiteral("Anna")},
              {"FIGURA", QStringLiteral("Committente")}});
    Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 2}, {"NOMINATIVO", QStringLiteral("Edil (Srl)")}, {"NOME", QStringLiteral("X")},
              {"FIGURA", QStringLiteral("Impresa")}});
    Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 3}, {"NOMINATIVO", QStringLiteral("Bianchi")}, {"FIGURA", QStringLiteral("Impresa")}});
    TArchivioSoggettiForm f({}, kSoggettiProgetto, 1);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Archivio Soggetti"));
    EXPECT_EQ(f.TestoRiga(0), QStringLiteral("Rossi Anna (Committente)"));
    // This name already contains brackets and is shown alone: neither the name "X" nor the role
    // "Impresa" is added.
    EXPECT_EQ(f.TestoRiga(1), QStringLiteral("Edil (Srl)"));
    // With no first name the role follows the surname directly, without a doubled space.
    EXPECT_EQ(f.TestoRiga(2), QStringLiteral("Bianchi (Impresa)"));
    // opened from the main window: nothing to append, and a double click picks nothing
    EXPECT_FALSE(f.ButtonAPPENDI->isVisibleTo(&f));
    f.DoppioClick();
    EXPECT_TRUE(f.scelti.isEmpty());
}

TEST_F(DialoghiAttestatoTest, PicksAreTheWindowsOwnAndAppendToTheProject)
{
    const qint64 rossi = Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 1}, {"NOMINATIVO", QStringLiteral("Rossi")},
                                   {"FIGURA", QStringLiteral("Committente")}, {"TEL", QStringLiteral("055 123")}});
    Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 2}, {"NOMINATIVO", QStringLiteral("Verdi")}, {"FIGURA", QStringLiteral("Impresa")}});
    // This row carries a pick already stored in the shared table. It must neither appear among the
    // window's picks nor be appended.
    Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 3}, {"NOMINATIVO", QStringLiteral("Neri")}, {"SELEZIONATO", 1}});
    DestinazioneSoggetti destinazione;
    // Giving the window a project table is what makes "Appendi" visible; without a destination the
    // button stays hidden.
    destinazione.soggettiPratica = &pratica->DBISAMTableSOGGETTI;
    TArchivioSoggettiForm f(destinazione, kSoggettiProgetto, 1);
    f.show();
    EXPECT_TRUE(f.ButtonAPPENDI->isVisibleTo(&f));
    EXPECT_FALSE(f.ButtonAPPENDI->isEnabled());
    f.cxDBTreeListSOGGETTI->focusKey(rossi);
    f.DoppioClick();
    EXPECT_TRUE(f.ButtonAPPENDI->isEnabled());
    // Relies on the second subject having been inserted right after the first and so having the
    // next key.
    f.cxDBTreeListSOGGETTI->focusKey(rossi + 1);
    f.DoppioClick();
    f.DoppioClick();  // cleared again: "Appendi" goes off though one pick remains
    EXPECT_FALSE(f.ButtonAPPENDI->isEnabled());
    EXPECT_EQ(f.scelti, QSet<qint64>{rossi});
    // The handler is called directly because the button is disabled at this point, and a click on
    // a disabled button would do nothing.
    f.ButtonAPPENDIClick();
    db::Table &s = pratica->DBISAMTableSOGGETTI;
    ASSERT_EQ(s.recordCount(), 1);  // a pick stored by another program does not count
    s.first();
    EXPECT_EQ(s.field(QStringLiteral("NOMINATIVO")).asString(), QStringLiteral("Rossi"));
    EXPECT_EQ(s.field(QStringLiteral("TEL")).asString(), QStringLiteral("055 123"));
    // The order number is given anew in the project, from the key of the copied row, instead of
    // being a position carried over from the archive.
    EXPECT_EQ(s.field(QStringLiteral("ORDINE")).asInteger(), s.field(QStringLiteral("IDUNICO")).asInteger());
    EXPECT_EQ(s.field(QStringLiteral("TIPO")).asInteger(), 8);
    // the shared table keeps the picks it had
    EXPECT_EQ(Righe(QStringLiteral("SOGGETTI"), "SELEZIONATO"), (QStringList{QString(), QString(), QStringLiteral("1")}));
}

// Picking from the project window: each subject shows a tick box, and a click on it picks and
// clears the subject as a double click does; beside the box a click only moves to the subject.
TEST_F(DialoghiAttestatoTest, AClickOnASubjectsTickBoxPicksIt)
{
    const qint64 rossi = Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 1}, {"NOMINATIVO", QStringLiteral("Rossi")},
                                   {"FIGURA", QStringLiteral("Committente")}});
    const qint64 verdi = Soggetto({{"TIPOSOGGETTO", 1}, {"ORDINE", 2}, {"NOMINATIVO", QStringLiteral("Verdi")},
                                   {"FIGURA", QStringLiteral("Impresa")}});
    DestinazioneSoggetti destinazione;
    destinazione.soggettiPratica = &pratica->DBISAMTableSOGGETTI;
    TArchivioSoggettiForm f(destinazione, kSoggettiProgetto, 1);
    f.show();
    ui::DbTreeList *albero = f.cxDBTreeListSOGGETTI;
    // Lets the window process its pending events, so the tree can lay itself out before the
    // positions of its boxes are asked for.
    QApplication::processEvents();
    // The index is looked up by key at each use, so no index is kept across a change of the list.
    const auto nodo = [&](qint64 id) { return albero->treeModel()->indexOfKey(id); };
    // the picture of a node is the style's check box, as it is ticked
    const auto immagine = [&](qint64 id) {
        // Icons cannot be compared directly, so both sides are drawn at the same size and their
        // pixels compared.
        return qvariant_cast<QIcon>(nodo(id).data(Qt::DecorationRole)).pixmap(16, 16).toImage();
    };
    EXPECT_EQ(immagine(rossi), ui::stateBoxIcon(false).pixmap(16, 16).toImage());
    const QRect casella = albero->stateRect(nodo(rossi));
    // Stops here if there is no box, since clicking the centre of an empty rectangle would prove
    // nothing.
    ASSERT_FALSE(casella.isEmpty());
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, casella.center());
    EXPECT_EQ(f.scelti, QSet<qint64>{rossi});
    EXPECT_TRUE(f.ButtonAPPENDI->isEnabled());
    EXPECT_EQ(immagine(rossi), ui::stateBoxIcon(true).pixmap(16, 16).toImage());
    // beside the box of the other subject: it becomes current, nothing is picked
    const QRect altra = albero->stateRect(nodo(verdi));
    // Sixty pixels to the right of the centre is beyond the box but still on the row of the same
    // subject.
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, altra.center() + QPoint(60, 0));
    EXPECT_EQ(albero->focusedKey(), verdi);
    EXPECT_EQ(f.scelti, QSet<qint64>{rossi});
    // a second click on the first box clears it
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, casella.center());
    EXPECT_TRUE(f.scelti.isEmpty());
    EXPECT_FALSE(f.ButtonAPPENDI->isEnabled());
}

TEST_F(DialoghiAttestatoTest, ACertifierCopiedIntoEachRecord)
{
    const qint64 chiave = Soggetto({{"TIPOSOGGETTO", 2}, {"ORDINE", 1}, {"NOMINATIVO", QStringLiteral("Studio Alfa")},
                                    {"COGNOME", QStringLiteral("Rossi")}, {"NOME", QStringLiteral("Mario")},
                                    {"INDIRIZZO", QStringLiteral("Via Po 3")}, {"TEL", QStringLiteral("011 55")},
                                    {"EMAIL", QStringLiteral("m@r.it")}, {"TECNICOTITOLO", QStringLiteral("Ing.")},
                                    {"TECNICOORDINE", QStringLiteral("Ordine TO 123")}, {"TIPOTECNICO", 2},
                                    {"INFOAGGIUNTIVE", QStringLiteral("n. 4455")}, {"TECNICODICHIARAZIONE", QStringLiteral("Dichiaro")}});
    db::Table archivio;
    ApriArchivioSoggettiTabella(archivio, kCertificatori);
    // The copying functions read the row the table stands on, so the certifier has to be located
    // first.
    ASSERT_TRUE(archivio.locate(QStringLiteral("IDUNICO"), chiave));

    // Old values are put in beforehand to show that the copy replaces them instead of filling only
    // empty fields.
    Imposta({{"TECNICODENOMINAZIONE", QStringLiteral("vecchio")}, {"TIPOTECNICO", 4}});
    CopiaCertificatoreAttestato2015(archivio, Record());
    // In this record the surname, the name and the firm have fields of their own, and so do the
    // mail and the telephone. The older records checked further down join some of them.
    const std::pair<const char *, QVariant> attesi2015[] = {
        {"TECNICODENOMINAZIONE", QStringLiteral("Studio Alfa")}, {"COGNOMECERTIFICATORE", QStringLiteral("Rossi")},
        {"NOMECERTIFICATORE", QStringLiteral("Mario")},          {"TECNICOINDIRIZZO", QStringLiteral("Via Po 3")},
        {"TECNICOTELEMAIL", QStringLiteral("m@r.it")},          {"TECNICOTELEMAIL2", QStringLiteral("011 55")},
        {"TECNICOTITOLO", QStringLiteral("Ing.")},              {"TECNICOORDINE", QStringLiteral("Ordine TO 123")},
        {"TIPOTECNICO", 2},                                     {"INFOAGGIUNTIVE", QStringLiteral("n. 4455")},
        {"TECNICODICHIARAZIONE", QStringLiteral("Dichiaro")},
    };
    for (const auto &[campo, valore] : attesi2015)
        EXPECT_EQ(Campo(campo).value().toString(), valore.toString()) << campo;

    // Blanked so that the next check cannot pass on the value left by the previous copy.
    Imposta({{"TECNICODENOMINAZIONE", QString()}});
    CopiaCertificatoreAttestatoPre2015(archivio, Record());
    // Here the denomination is made of name and surname, "Mario Rossi", and the firm "Studio Alfa"
    // is not used. Telephone and mail share one field, joined by " / ".
    EXPECT_EQ(Campo("TECNICODENOMINAZIONE").asString(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(Campo("TECNICOTELEMAIL").asString(), QStringLiteral("011 55 / m@r.it"));
    EXPECT_EQ(Campo("TECNICOINDIRIZZO").asString(), QStringLiteral("Via Po 3"));

    db::Table liguria(Lavoro(), QStringLiteral("LIGURIA"));
    liguria.open();
    CopiaCertificatoreLiguria(archivio, liguria);
    // The test adds no row to this table, and after the copy there must be exactly one.
    ASSERT_EQ(liguria.recordCount(), 1);
    EXPECT_EQ(liguria.field(QStringLiteral("NOMECERTIFICATORE")).asString(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(liguria.field(QStringLiteral("INDIRIZZOCERTIFICATORE")).asString(), QStringLiteral("Via Po 3"));
    EXPECT_EQ(liguria.field(QStringLiteral("TELCERTIFICATORE")).asString(), QStringLiteral("011 55 / m@r.it"));
    EXPECT_EQ(liguria.field(QStringLiteral("TITOLOCERTIFICATORE")).asString(), QStringLiteral("Ing."));

    // through the window: "OK" copies the current certifier and closes
    Imposta({{"COGNOMECERTIFICATORE", QString()}});
    DestinazioneSoggetti destinazione;
    // The window keeps to the record it is pointed at, and with this destination the same button
    // reads "OK" and needs no pick to be enabled.
    destinazione.attestato2015 = &Record();
    TArchivioSoggettiForm f(destinazione, kCertificatori, 1);
    f.show();
    EXPECT_EQ(f.ButtonAPPENDI->text(), QStringLiteral("OK"));
    EXPECT_TRUE(f.ButtonAPPENDI->isEnabled());
    // Kinds count from 1 and the buttons from 0, so the stored kind 2 ticks the button at index 1.
    EXPECT_TRUE(f.RadioTIPOTECNICO[1]->isChecked());
    // A real click, unlike the direct handler calls elsewhere, so it also covers the connection of
    // the button and its enabled state.
    f.ButtonAPPENDI->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Campo("COGNOMECERTIFICATORE").asString(), QStringLiteral("Rossi"));
}

TEST_F(DialoghiAttestatoTest, CertifierKindOutsideOneToFourLeavesTheButtons)
{
    Soggetto({{"TIPOSOGGETTO", 2}, {"ORDINE", 1}, {"COGNOME", QStringLiteral("A")}, {"TIPOTECNICO", 3}});
    // Kind 7 has no button. Moving to this subject must leave the button of the previous one
    // ticked, although the stored value differs from what is shown.
    Soggetto({{"TIPOSOGGETTO", 2}, {"ORDINE", 2}, {"COGNOME", QStringLiteral("B")}, {"TIPOTECNICO", 7}});
    TArchivioSoggettiForm f({}, kCertificatori, 1);
    f.show();
    db::Table &t = f.DBISAMTableSOGGETTI;
    t.first();
    EXPECT_TRUE(f.RadioTIPOTECNICO[2]->isChecked());
    t.next();  // kind 7: as they were
    EXPECT_TRUE(f.RadioTIPOTECNICO[2]->isChecked());
    f.RadioTIPOTECNICO[0]->click();  // a click always stores its kind
    EXPECT_EQ(t.field(QStringLiteral("TIPOTECNICO")).asInteger(), 1);
    // The current subject is still the second one, so the new kind was stored on it and not on the
    // first.
    EXPECT_EQ(t.field(QStringLiteral("COGNOME")).asString(), QStringLiteral("B"));
    RecordedMessages messaggi;
    messaggi.answer(Button::Ok);
    f.Elimina();
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Eliminare il soggetto ?")});
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    // Only the subject the window stood on is deleted.
    EXPECT_EQ(t.recordCount(), 1);
    // After the deletion the window stands on the remaining subject, "A", so duplicating it gives
    // two rows with that surname.
    f.Duplica();
    EXPECT_EQ(Righe(QStringLiteral("SOGGETTI"), "COGNOME"), (QStringList{QStringLiteral("A"), QStringLiteral("A")}));
}

TEST_F(DialoghiAttestatoTest, AnEmptyCertifierListCopiesEmptyValues)
{
    db::Table archivio;
    ApriArchivioSoggettiTabella(archivio, kCertificatori);
    ASSERT_TRUE(archivio.isEmpty());
    // A title is set first, to show that copying from an empty list blanks it instead of leaving
    // it alone.
    Imposta({{"TECNICOTITOLO", QStringLiteral("Arch.")}});
    CopiaCertificatoreAttestatoPre2015(archivio, Record());
    // The joining text is added even between empty parts: an empty name and surname give a single
    // space, and an empty telephone and mail give " / ". Code that tests these fields for
    // emptiness has to allow for that.
    EXPECT_EQ(Campo("TECNICODENOMINAZIONE").asString(), QStringLiteral(" "));
    EXPECT_EQ(Campo("TECNICOTELEMAIL").asString(), QStringLiteral(" / "));
    EXPECT_EQ(Campo("TECNICOTITOLO").asString(), QString());
}

} // namespace
