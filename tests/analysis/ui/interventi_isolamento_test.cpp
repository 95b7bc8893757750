// A wall-insulation measure made through the measures window's commands on the sample house: the
// wall taken from the shared archives, its layers edited in the layer editor (a polystyrene layer
// ticked with the mouse in the materials picker), the recalculation giving what the engine gives
// for the house with that wall in its data, and a payback. An archive wall whose code the house
// already uses enters under a code of its own and the user is told, and so does an archive window,
// which then opens in the window editor; a measure without savings
// shows "-" as its payback in the window and in the print; the window fits a 1366×768 screen.

#include "analysis/interventi_prova.h"
#include "analysis/measures/interventi_economia.h"
#include "analysis/measures/stampa_interventi.h"
#include "analysis/ui/finestra_interventi.h"
#include "archives/envelope/common/copia_in_progetto.h"
#include "archives/envelope/structures/strutture_archivio.h"
#include "archives/envelope/ui/seleziona_strutture_parete_form.h"
#include "archives/envelope/ui/tabella_infissi_form.h"
#include "archives/envelope/ui/tabella_materiali_form.h"
#include "archives/envelope/ui/tabella_strutture_form.h"
#include "calc/routines/results/classi_energetiche.h"
#include "common/number_text.h"
#include "common/recorded_messages.h"
#include "common/table_routines.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/page_stack.h"
#include "support/dialogo_modale.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"
#include "support/righe_prova.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

// a namespace of its own: the sources of the folder are compiled together
namespace isolamento_interventi {

const QString kParete = QStringLiteral("STR.001");  // the sample's outside wall, U 0.598
const QString kCodice = QStringLiteral("CODICE");
const QString kIdUnico = QStringLiteral("IDUNICO");

// Expanded polystyrene of the archives (MAT.004): λ 0.0357 W/(m·K), 30 kg/m³, 1450 J/(kg·K).
constexpr double kLambdaEps = 0.0357, kDensitaEps = 30, kCaloreEps = 1450;

// U of the sample's wall with `isolante` mm of polystyrene: the surface resistances of the
// house (1/7.7 inside, 1/25 outside) and its three layers (R 0.0214, 1.4641, 0.0167).
double TrasmittanzaAttesa(double isolante)
{
    const double r = 1 / 7.7 + 1.0 / 25 + 0.0214 + 1.4641 + 0.0167 + isolante / 1000 / kLambdaEps;
    return 1 / r;
}

class IsolamentoInterventi : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QApplication>("analysis_ui_tests"); }
};

QString Codice(TInterventiMigliorativiForm &w)
{
    return w.dati.DBISAMTableRACCOMANDAZIONI.field(QStringLiteral("CODICESTRUTTURA")).asString();
}

// A polystyrene layer of that thickness at the outside of the structure `struttura` of the folder.
void AggiungiIsolante(const db::DatabasePtr &database, qint64 struttura, double spessore)
{
    db::Table strati(database, QStringLiteral("STRATISTRUTTUREV"));
    strati.open();
    AggiungiRigaProva(strati, {{"IDUNICOSTRUTTURA", struttura},
                               {"ORDINE", 99},
                               {"CODICESTRATO", QStringLiteral("MAT.004")},
                               {"SPESSORE", spessore},
                               {"RESISTENZATERMICA", spessore / 1000 / kLambdaEps},
                               {"CONDUTTANZAUNITARIA", kLambdaEps / (spessore / 1000)},
                               {"MASSAVOLUMICA", kDensitaEps},
                               {"MASSASUPERFICIALE", kDensitaEps * spessore / 1000},
                               {"CALORESPECIFICO", kCaloreEps},
                               {"CONSIDERAMS", true}});
}

// The sample's wall put into the shared archives under `codice` (with `isolante` mm of
// polystyrene when given) and its U worked out as the archive does; taken out at the end.
class PareteArchivio {
public:
    PareteArchivio(const db::DatabasePtr &progetto, const QString &codice, double isolante) : archivio_(ArchiviCondivisiInvolucro())
    {
        if (!archivio_)
            throw std::runtime_error("no shared archives");
        db::Table strutture(archivio_, QStringLiteral("STRUTTUREV"));
        strutture.open();
        categoria_ = AggiungiRigaProva(strutture, {{"TIPO", 0}, {"PADRE", 0}, {"DESCRIZIONEBREVE", QStringLiteral("Pareti isolate")}});
        db::Table origine(progetto, QStringLiteral("STRUTTUREV"));
        origine.open();
        if (!origine.locate(kCodice, kParete))
            throw std::runtime_error("the sample's wall is missing");
        CopiaCampiRecord(origine, strutture, true);
        strutture.edit();
        strutture.field(kCodice).setString(codice);
        strutture.field(QStringLiteral("PADRE")).setInteger(categoria_);
        strutture.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Parete isolata ") + codice);
        strutture.post();
        parete_ = strutture.field(kIdUnico).asInteger();
        db::Table strati(progetto, QStringLiteral("STRATISTRUTTUREV")), copie(archivio_, QStringLiteral("STRATISTRUTTUREV"));
        strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA=") + origine.field(kIdUnico).asString());
        strati.setFiltered(true);
        strati.open();
        copie.open();
        for (strati.first(); !strati.eof(); strati.next()) {
            CopiaCampiRecord(strati, copie, true);
            copie.edit();
            copie.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(parete_);
            copie.post();
        }
        if (isolante > 0)
            AggiungiIsolante(archivio_, parete_, isolante);
        db::Table calcolo(archivio_, QStringLiteral("STRUTTUREV"));
        calcolo.open();
        calcolo.locate(kIdUnico, parete_);
        RicalcolaStrutturaArchivio(calcolo);
        trasmittanza = calcolo.field(QStringLiteral("TRASMITTANZA")).asDouble();
    }
    ~PareteArchivio()
    {
        db::Table strati(archivio_, QStringLiteral("STRATISTRUTTUREV"));
        strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA=") + QString::number(parete_));
        strati.setFiltered(true);
        strati.open();
        while (!strati.isEmpty())
            strati.remove();
        db::Table strutture(archivio_, QStringLiteral("STRUTTUREV"));
        strutture.open();
        for (qint64 id : {parete_, categoria_})
            if (strutture.locate(kIdUnico, id))
                strutture.remove();
    }
    PareteArchivio(const PareteArchivio &) = delete;
    PareteArchivio &operator=(const PareteArchivio &) = delete;

    qint64 Chiave() const { return parete_; }
    double trasmittanza = 0;  // as the archive works it out from the layers

private:
    db::DatabasePtr archivio_;
    qint64 categoria_ = 0, parete_ = 0;
};

// The measure's cost typed into its box.
void ScriviCosto(TInterventiMigliorativiForm &w, int euro)
{
    ui::DbLineEdit *costo = w.cxDBEditCOSTOINTERVENTO;
    costo->setFocus();
    costo->selectAll();
    QTest::keyClicks(costo, QString::number(euro));
    ASSERT_TRUE(costo->commit());
    ASSERT_EQ(w.dati.DBISAMTableRACCOMANDAZIONI.field(QStringLiteral("COSTOINTERVENTO")).asDouble(), euro);
}

// "Stampa" of the window writes its summary to `pdf` while this lives.
struct StampaIn {
    explicit StampaIn(const QString &pdf)
    {
        TInterventiMigliorativiForm::StampaRiepilogo = [pdf](TInterventiMigliorativiForm &w) { StampaRiepilogoInterventi(w.dati, pdf); };
    }
    ~StampaIn() { TInterventiMigliorativiForm::StampaRiepilogo = {}; }
    StampaIn(const StampaIn &) = delete;
    StampaIn &operator=(const StampaIn &) = delete;
};

// "Preleva struttura dall'archivio" with the archive item of that key chosen ("Sostituisci") in
// the archive dialog of the measure's kind (structures or windows).
template <class Dialogo>
void PrelevaDallArchivio(TInterventiMigliorativiForm &w, qint64 chiave, ui::DbTreeList *Dialogo::*albero, db::Table Dialogo::*tabella)
{
    bool visto = false;
    QuandoAppare<Dialogo>([&visto, chiave, albero, tabella](Dialogo &d) {
        visto = true;
        EXPECT_EQ(d.ButtonAPPENDI->text(), QStringLiteral("Sostituisci"));
        (d.*albero)->expandAll();
        (d.*albero)->focusKey(chiave);
        EXPECT_EQ((d.*tabella).field(kIdUnico).asInteger(), chiave);
        d.ButtonAPPENDI->click();
    });
    w.ButtonPRELEVAARCHIVIO->click();
    EXPECT_TRUE(visto);
}

void PrelevaDallArchivio(TInterventiMigliorativiForm &w, qint64 parete)
{
    PrelevaDallArchivio(w, parete, &TTabellaStruttureForm::cxDBTreeListSTRUTTURE, &TTabellaStruttureForm::DBISAMTableSTRUTTURE);
}

// What the engine gives for the sample with `isolante` mm of polystyrene on its outside wall,
// set straight into the house's data.
struct Atteso {
    double epgl = 0;
    QString classe;
    double costo = 0;  // yearly energy cost, euro
};

Atteso CalcoloConParete(double isolante)
{
    EsempioInterventi e(false);
    {
        db::Table pareti(e.Database(), QStringLiteral("STRUTTUREV"));
        pareti.open();
        if (!pareti.locate(kCodice, kParete))
            throw std::runtime_error("the sample's wall is missing");
        if (isolante > 0)
            AggiungiIsolante(e.Database(), pareti.field(kIdUnico).asInteger(), isolante);
    }
    e.CalcolaComeIlComando();
    db::Table &dati = e.pratica->DBISAMTableDATI;
    Atteso a;
    a.epgl = dati.field(QStringLiteral("EPGLPREC")).asDouble();
    a.classe = CalcolaClasseEnergetica2015(a.epgl, dati.field(QStringLiteral("EPGLPRECEDRIF")).asDouble());
    a.costo = CostoCombustibiliPratica(*e.pratica, -1);
    // the engine worked the wall's U out from the layers written
    db::Table pareti(e.Database(), QStringLiteral("STRUTTUREV"));
    pareti.open();
    pareti.locate(kCodice, kParete);
    EXPECT_NEAR(pareti.field(QStringLiteral("TRASMITTANZA")).asDouble(), TrasmittanzaAttesa(isolante), 0.0006);
    return a;
}

TEST_F(IsolamentoInterventi, AWallFromTheArchiveWithItsLayersEditedGivesTheEnginesFiguresAndAPayback)
{
    const Atteso atteso = CalcoloConParete(100);
    EsempioInterventi e;
    const double prima = e.pratica->DBISAMTableDATI.field(QStringLiteral("EPGLPREC")).asDouble();
    ASSERT_GT(prima, atteso.epgl + 5) << "10 cm of polystyrene on the walls save energy";
    // the house's wall, uninsulated, in the archive under a code of its own
    PareteArchivio archivio(e.Database(), QStringLiteral("STR.050"), 0);
    FinestraAperta f(*e.pratica, QStringLiteral("1"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(1);
    RecordedMessages messaggi;
    PrelevaDallArchivio(w, archivio.Chiave());
    EXPECT_EQ(Codice(w), QStringLiteral("STR.050"));
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();
    ASSERT_TRUE(w.ButtonMODIFICASTRUTTURA->isEnabled());

    // "Modifica stratigrafia struttura": the layer editor on the measure's copy of the wall; a
    // polystyrene layer ticked with the mouse in the materials picker, then made 100 mm thick
    bool editor = false, picker = false;
    double trasmittanza = 0;
    QuandoAppare<TTabellaStruttureForm>([&](TTabellaStruttureForm &d) {
        editor = true;
        // the dialogs close whatever fails in between
        [&] {
            EXPECT_EQ(d.DBISAMTableSTRUTTURE.field(kCodice).asString(), QStringLiteral("STR.050"));
            EXPECT_EQ(d.DBISAMTableSTRUTTURE.database()->folder(), w.dati.CartellaIntervento(w.dati.IdCorrente()));
            EXPECT_FALSE(d.PanelALBERO->isVisible()) << "the copy's structure alone";
            const int strati = d.DBISAMTableSTRATI.recordCount();
            QuandoAppare<TTabellaMaterialiForm>([&](TTabellaMaterialiForm &m) {
                picker = true;
                [&] {
                    ASSERT_TRUE(m.DBISAMTableMATERIALI.locate(kCodice, QStringLiteral("MAT.004")));
                    ui::DbTreeList *albero = m.cxDBTreeListMATERIALI;
                    albero->expandAll();
                    const QModelIndex nodo = albero->treeModel()->indexOfKey(m.DBISAMTableMATERIALI.field(kIdUnico).asInteger());
                    albero->scrollTo(nodo);
                    const QRect casella = albero->stateRect(nodo);
                    ASSERT_FALSE(casella.isEmpty());
                    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, casella.center());
                    EXPECT_EQ(m.nSelezionati, 1) << "a click on the box ticks it";
                    EXPECT_EQ(m.DBISAMTableMATERIALI.field(kCodice).asString(), QStringLiteral("MAT.004"));
                    m.ButtonAPPENDI->click();
                }();
                m.ButtonCHIUDI->click();
            });
            d.AppendiStrato();
            ASSERT_EQ(d.DBISAMTableSTRATI.recordCount(), strati + 1);
            ASSERT_TRUE(d.DBISAMTableSTRATI.locate(QStringLiteral("CODICESTRATO"), QStringLiteral("MAT.004")));
            EXPECT_EQ(d.DBISAMTableSTRATI.field(QStringLiteral("SPESSORE")).asDouble(), 10) << "a new layer's thickness";
            d.DBISAMTableSTRATI.edit();
            d.DBISAMTableSTRATI.field(QStringLiteral("SPESSORE")).setDouble(100);
            d.DBISAMTableSTRATI.post();
            trasmittanza = d.DBISAMTableSTRUTTURE.field(QStringLiteral("TRASMITTANZA")).asDouble();
        }();
        d.ButtonCHIUDI->click();
    });
    w.ButtonMODIFICASTRUTTURA->click();
    ASSERT_TRUE(editor) << "the layer editor opens";
    EXPECT_TRUE(picker);
    EXPECT_NEAR(trasmittanza, TrasmittanzaAttesa(100), 0.0006);
    // the page reads the edited wall of the copy
    EXPECT_NEAR(w.dati.DBISAMTableDATIIM.field(QStringLiteral("TRASMITTANZA")).asDouble(), TrasmittanzaAttesa(100), 0.0006);
    EXPECT_EQ(Codice(w), QStringLiteral("STR.050"));

    ScriviCosto(w, 12000);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("riepilogo.pdf"));
    StampaIn stampa(pdf);
    w.ButtonSTAMPA->click();
    EXPECT_TRUE(messaggi.texts().isEmpty()) << messaggi.texts().join(u'|').toStdString();

    db::Table &riga = w.dati.DBISAMTableRACCOMANDAZIONI;
    ASSERT_EQ(w.dati.TipoCorrente(), 1);
    EXPECT_NEAR(riga.field(QStringLiteral("EPGLRAGG")).asDouble(), atteso.epgl, 0.01);
    EXPECT_EQ(riga.field(QStringLiteral("CLASSERAGG")).asString(), atteso.classe);
    EXPECT_NEAR(riga.field(QStringLiteral("COSTOCOMBUSTIBILE")).asDouble(), atteso.costo, 0.01);
    const double risparmio = w.dati.nCostoCombustibileAttuale - atteso.costo;
    ASSERT_GT(risparmio, 0);
    const double anni = std::round(12000 / risparmio);
    EXPECT_EQ(riga.field(QStringLiteral("TEMPORITORNO")).asDouble(), anni);
    EXPECT_EQ(w.cxDBEditTEMPORITORNO->text(), FormattaNumero(anni, 0));
    // all measures together are this one
    EXPECT_NEAR(e.pratica->DBISAMTableDATI.field(QStringLiteral("EPGLRAGG")).asDouble(), atteso.epgl, 0.01);
    EXPECT_EQ(w.cxTextEditTEMPOTOTALE->text(), FormattaNumero(anni, 0));
    const QString testo = PdfText(pdf);
    EXPECT_TRUE(testo.contains(FormattaNumero(atteso.epgl, 2))) << testo.toStdString();
}

TEST_F(IsolamentoInterventi, AnArchiveWallWhoseCodeTheHouseUsesEntersUnderACodeOfItsOwn)
{
    EsempioInterventi e(false);
    // an insulated wall of the archive under the code of the house's own wall
    PareteArchivio archivio(e.Database(), kParete, 100);
    EXPECT_NEAR(archivio.trasmittanza, TrasmittanzaAttesa(100), 0.0006);
    FinestraAperta f(*e.pratica, QStringLiteral("1"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(1);
    const QString copia = w.dati.CartellaIntervento(w.dati.IdCorrente());
    for (const char *atteso : {"STR.001.A", "STR.001.B"}) {
        RecordedMessages messaggi;
        PrelevaDallArchivio(w, archivio.Chiave());
        const QString codice = QLatin1String(atteso);
        EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Il codice STR.001 della struttura scelta nell'archivio è già usato da "
                                                               "una struttura della pratica: la struttura dell'archivio entra "
                                                               "nell'intervento con il codice ") + codice + u'.'})
            << messaggi.texts().join(u'|').toStdString();
        EXPECT_EQ(Codice(w), codice);
        // the archive's wall, not the house's, with its layers
        EXPECT_NEAR(w.dati.DBISAMTableDATIIM.field(QStringLiteral("TRASMITTANZA")).asDouble(), TrasmittanzaAttesa(100), 0.0006);
        EXPECT_EQ(RigheTabella(copia, QStringLiteral("STRATISTRUTTUREV"),
                               QStringLiteral("CODICESTRATO='MAT.004' AND IDUNICOSTRUTTURA=")
                                   + w.dati.DBISAMTableDATIIM.field(kIdUnico).asString()),
                  1);
        // the house's outside walls take it; its own wall stays as it was, in the copy too
        EXPECT_EQ(RigheTabella(copia, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='") + codice + u'\''), 7);
        EXPECT_EQ(RigheTabella(copia, QStringLiteral("ELEMENTI"), QStringLiteral("CODICESTRUTTURA='STR.001'")), 0);
        db::Table propria(db::Database::openFolder(copia), QStringLiteral("STRUTTUREV"));
        propria.open();
        ASSERT_TRUE(propria.locate(kCodice, kParete));
        EXPECT_DOUBLE_EQ(propria.field(QStringLiteral("TRASMITTANZA")).asDouble(), 0.598);
    }
    EXPECT_EQ(RigheTabella(e.Lavoro(), QStringLiteral("STRUTTUREV"), QStringLiteral("CODICE LIKE 'STR.001.%'")), 0)
        << "the project itself is not touched";
}

TEST_F(IsolamentoInterventi, AnArchiveWindowWhoseCodeTheHouseUsesEntersUnderACodeOfItsOwnAndOpensInItsEditor)
{
    EsempioInterventi e(false);
    // the archive's window under the code of the house's first window, with a better Uw
    const db::DatabasePtr archivio = ArchiviCondivisiInvolucro();
    ASSERT_TRUE(archivio);
    db::Table progetto(e.Database(), QStringLiteral("INFISSI")), righe(archivio, QStringLiteral("INFISSI"));
    progetto.open();
    righe.open();
    ASSERT_TRUE(progetto.locate(kCodice, QStringLiteral("INF.001")));
    CopiaCampiRecord(progetto, righe, true);
    righe.edit();
    righe.field(QStringLiteral("CONDUTTIVITATERMICA")).setDouble(1.1);
    righe.post();
    const qint64 infisso = righe.field(kIdUnico).asInteger();
    struct Togli {
        db::Table &t;
        ~Togli() { t.remove(); }
    } togli{righe};

    FinestraAperta f(*e.pratica, QStringLiteral("6"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(6);
    EXPECT_FALSE(w.ButtonPRELEVAPRATICA->isVisible());
    RecordedMessages messaggi;
    PrelevaDallArchivio(w, infisso, &TTabellaInfissiForm::cxDBTreeListINFISSI, &TTabellaInfissiForm::DBISAMTableINFISSI);
    EXPECT_EQ(messaggi.texts(), QStringList{QStringLiteral("Il codice INF.001 dell'infisso scelto nell'archivio è già usato da un "
                                                           "infisso della pratica: l'infisso dell'archivio entra nell'intervento "
                                                           "con il codice INF.001.A.")})
        << messaggi.texts().join(u'|').toStdString();
    ASSERT_EQ(Codice(w), QStringLiteral("INF.001.A"));
    EXPECT_EQ(w.PageControlSTRUTTURE->currentWidget(), w.TabSheetINFISSI);
    EXPECT_DOUBLE_EQ(w.dati.DBISAMTableDATIIM.field(QStringLiteral("CONDUTTIVITATERMICA")).asDouble(), 1.1);
    const QString copia = w.dati.CartellaIntervento(w.dati.IdCorrente());
    EXPECT_EQ(RigheTabella(copia, QStringLiteral("ELEMENTI"), QStringLiteral("TIPO=5 AND CODICESTRUTTURA<>'INF.001.A'")), 0);

    // "Modifica caratteristiche infisso": the window editor on the copy's INF.001.A
    QString mostrato, cartella;
    QuandoAppare<TTabellaInfissiForm>([&](TTabellaInfissiForm &d) {
        mostrato = d.DBISAMTableINFISSI.field(kCodice).asString();
        cartella = d.DBISAMTableINFISSI.database()->folder();
        d.ButtonCHIUDI->click();
    });
    ASSERT_TRUE(w.ButtonMODIFICAINFISSO->isEnabled());
    w.ButtonMODIFICAINFISSO->click();
    EXPECT_EQ(mostrato, QStringLiteral("INF.001.A"));
    EXPECT_EQ(cartella, copia);
}

TEST_F(IsolamentoInterventi, AMeasureWithoutSavingsHasNoPaybackInTheWindowAndInThePrint)
{
    EsempioInterventi e;
    // the generator measure gets no generator: it is never recalculated
    FinestraAperta f(*e.pratica, QStringLiteral("1;7"));
    TInterventiMigliorativiForm &w = f.finestra;
    f.Vai(1);
    // the house's own wall, unchanged: the same building, the same cost
    QuandoAppare<TSelezionaStrutturePareteForm>([](TSelezionaStrutturePareteForm &d) {
        EXPECT_TRUE(d.Scegli(kParete));
        d.ButtonOKClick();
    });
    w.ButtonPRELEVAPRATICA->click();
    ASSERT_EQ(Codice(w), kParete + QStringLiteral(".A"));
    ScriviCosto(w, 12000);
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("riepilogo.pdf"));
    StampaIn stampa(pdf);
    {
        RecordedMessages messaggi;
        messaggi.answer(Button::Yes);  // the generator measure has no cost
        w.ButtonSTAMPA->click();
    }
    f.Vai(1);

    db::Table &riga = w.dati.DBISAMTableRACCOMANDAZIONI;
    ASSERT_FALSE(riga.field(QStringLiteral("EPGLRAGG")).isNull()) << "recalculated";
    EXPECT_NEAR(riga.field(QStringLiteral("COSTOCOMBUSTIBILE")).asDouble(), w.dati.nCostoCombustibileAttuale, 0.001);
    EXPECT_EQ(w.cxDBEditTEMPORITORNO->text(), QStringLiteral("-"));
    EXPECT_EQ(w.cxTextEditTEMPOTOTALE->text(), QStringLiteral("-"));
    // the measure's row and the summary's line of the print end with "-"
    const QStringList righe = PdfText(pdf, 1, true).split(u'\n');
    const auto riga_ = [&](const QString &inizio) {
        for (const QString &r : righe)
            if (r.simplified().startsWith(inizio))
                return r.simplified();
        return QString();
    };
    const QString misura = riga_(QStringLiteral("Isolamento strutture opache verticali verso l'esterno"));
    EXPECT_TRUE(misura.contains(QStringLiteral("12.000,00"))) << misura.toStdString();
    EXPECT_TRUE(misura.endsWith(QStringLiteral(" -"))) << misura.toStdString();
    EXPECT_EQ(riga_(QStringLiteral("Tempo di ritorno")), QStringLiteral("Tempo di ritorno - anni"));
    // a measure never recalculated prints no results, not zeros
    EXPECT_EQ(riga_(QStringLiteral("Sostituzione generatore per riscaldamento")),
              QStringLiteral("Sostituzione generatore per riscaldamento € 0,00 -"));
}

TEST_F(IsolamentoInterventi, TheWindowFitsASmallScreenWithItsButtonsInSight)
{
    EsempioInterventi e(false);
    // the generator page is the widest, the solar one the tallest
    FinestraAperta f(*e.pratica, QStringLiteral("7;10"));
    TInterventiMigliorativiForm &w = f.finestra;
    // a 1366×768 screen less the title bar and a task bar
    const QSize schermo(1366, 768 - 70);
    EXPECT_LE(w.minimumSizeHint().width(), schermo.width());
    EXPECT_LE(w.minimumSizeHint().height(), schermo.height());
    w.resize(schermo);
    for (int tipo : {7, 10}) {
        f.Vai(tipo);
        QApplication::processEvents();
        EXPECT_EQ(w.size(), schermo);
        for (QPushButton *p : {w.ButtonSTAMPA, w.ButtonCHIUDI}) {
            EXPECT_TRUE(p->isVisible());
            EXPECT_TRUE(w.rect().contains(QRect(p->mapTo(&w, QPoint(0, 0)), p->size()))) << p->text().toStdString();
        }
        // what does not fit scrolls
        QWidget *pagina = w.PageControlTIPOINTERVENTIMIGLIOR->currentWidget();
        const QSize serve = pagina->minimumSizeHint();
        const QSize vista = w.ScrollBoxDETTAGLIO->viewport()->size();
        if (serve.width() > vista.width())
            EXPECT_GE(w.ScrollBoxDETTAGLIO->horizontalScrollBar()->maximum(), serve.width() - vista.width());
        if (serve.height() > vista.height())
            EXPECT_GE(w.ScrollBoxDETTAGLIO->verticalScrollBar()->maximum(), serve.height() - vista.height());
    }
}

} // namespace isolamento_interventi
