// The drawing window with the measurement window and the component survey: a room measured by its
// diagonal and a wall listed with their openings, the survey states of vertical structures and
// windows, and the area of a horizontal-structure survey.

#include "../prova_finestra.h"

#include "cad/building/rilievo_componenti.h"
#include "cad/building/ui/finestra_misure.h"
#include "cad/building/ui/rilievo_componenti_form.h"
#include "cad/geometry/costruttori.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/bindings/legame_misure.h"
#include "cad/shell/bindings/legame_rilievo.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/db/table.h"
#include "platform/ui/db_grid.h"

#include <QAction>
#include <QPushButton>

namespace {

using namespace cad;

// Survey tests on a named drawing. The windows that would wait for a user are replaced by hooks:
// FinestraDati records a measure, FinestraFunzioni notes that it was called, and
// EseguiFinestraProva drives the real dialog objects from inside the test.
struct RilievoFinestra : ::testing::Test {
    prova::Finestra f;
    TFinPrincipale *w = nullptr;
    // One call of the FinestraFunzioni hook, kept so that a test can check which kind of survey
    // was opened and for which item.
    struct Apertura {
        int tipo;
        QString voce;
        std::int64_t gestore;
    };
    std::vector<Apertura> aperture;

    void SetUp() override
    {
        w = &f.avviaConVista(0.02);
        // With no snap mode active the clicked points are not pulled onto nearby geometry, so the
        // areas and lengths follow from the coordinates given to clic().
        w->Contesto().Osnap.Modi = 0;
        // The measures belong to a named drawing: luogo() works from this name, and a survey
        // started without one is refused.
        w->NomeDisegno = f.percorso(QStringLiteral("Casa.dxf"));
        ASSERT_NE(w->Rilievo, nullptr);
    }
    // The hooks set by the tests capture local variables by reference, so the global one must not
    // survive the test.
    void TearDown() override { EseguiFinestraProva = nullptr; }
    void clic(double e, double n, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        const StatoVista &v = w->Contesto().Vista;
        QTest::mouseClick(w->Disegno, pulsante, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
        // Runs work that the click has only queued, such as the request for the data window,
        // before the test goes on to its next step.
        QCoreApplication::processEvents();
    }
    void registraAperture()
    {
        w->Rilievo->FinestraFunzioni = [this](int tipo, const VoceRilievo &v, std::int64_t g) {
            aperture.push_back({tipo, v.Descrizione, g});
            return true;
        };
    }
    int stato() const { return w->Contesto().Comando.Codice; }
    // Dereferences the place found for the drawing's name, so it is called only while NomeDisegno
    // is set.
    LuogoMisure luogo() const { return *LuogoMisureDisegno(w->NomeDisegno); }
};

// The measures as a data window would record them, with their openings.
void RegistraMisura(const RichiestaDatiMisura &r, const ContestoDisegno &ctx)
{
    // Writes to the database and tables named by the request itself, the same place the test later
    // counts rows in through luogo().
    const db::DatabasePtr d = DatabaseMisure(r.Luogo);
    db::Table t(d, r.Luogo.TabellaMisure());
    t.open();
    t.append();
    if (r.Stato == stato_misura::Vani) {
        // The last area of the drawing: its side records give the outline.
        const InfoEntita *testa = nullptr;
        // The loop does not stop at the first match, so testa ends on the last area header in the
        // list.
        for (const auto &e : ctx.ListaEntita)
            if (e->testata() && e->Entita == QChar(entita::Area))
                testa = e.get();
        // A failed ASSERT leaves only this function, before the record is posted. The hook that
        // called it still returns 1, and the row count in the test then fails as well.
        ASSERT_NE(testa, nullptr);
        t.field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("VANI"));
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Soggiorno"));
        // These values agree with the clicked diagonal from (1, 1) to (5, 4): sides 4 and 3, area
        // 12, perimeter 2 x (4 + 3) = 14.
        t.field(QStringLiteral("SUPNETTA")).setDouble(12);
        t.field(QStringLiteral("PERIMETRO")).setDouble(14);
        t.field(QStringLiteral("TIPOFORMULA")).setInteger(3);
        t.field(QStringLiteral("FORMULA")).setString(QStringLiteral("(4 x 3)"));
    } else {
        t.field(QStringLiteral("TIPOLOGIA")).setString(QStringLiteral("PARETI"));
        t.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Parete nord"));
        t.field(QStringLiteral("PERIMETRO")).setDouble(r.Lunghezze.toDouble());
        t.field(QStringLiteral("FORMULA")).setString(r.Lunghezze);
    }
    t.field(QStringLiteral("GRUPPO")).setString(QStringLiteral("Piano terra"));
    // Must match the number of rows added to the openings table below: two for the room, one for
    // the wall.
    t.field(QStringLiteral("NUMFORI")).setInteger(r.Stato == stato_misura::Vani ? 2 : 1);
    t.post();
    // The key of the measure just posted. It goes first in each opening row and ties the opening
    // to its measure, so the measure has to be written before its openings.
    const qint64 id = t.field(QStringLiteral("AUTOINC")).asInteger();
    db::Table fori(d, r.Luogo.TabellaFori());
    fori.open();
    if (r.Stato == stato_misura::Vani) {
        // The values are given by position, so their order has to follow the columns of the
        // openings table.
        fori.appendRecord({id, QStringLiteral("Porta"), QVariant(), 1, 0, 0.8, QStringLiteral("I"), 2.1});
        fori.appendRecord({id, QStringLiteral("Finestra"), QVariant(), 1, 0, 1.2, QStringLiteral("E"), 1.4});
    } else {
        fori.appendRecord({id, QStringLiteral("Finestra"), QVariant(), 1, 0, 1.0, QStringLiteral("E"), 1.2});
    }
}

TEST_F(RilievoFinestra, VanoPerDiagonaleEPareteNellaFinestraDelleMisure)
{
    w->Misure->FinestraDati = [this](const RichiestaDatiMisura &r) {
        RegistraMisura(r, w->Contesto());
        return 1;
    };
    // With the diagonal method two clicks on opposite corners complete the room, with no closing
    // click. The wall further down takes a series of points and needs the right button to end.
    w->Misure->ImpostaMetodo(int(MetodoArea::Diagonale));
    w->Misure->AvviaMisura(stato_misura::Vani);
    clic(1, 1);
    clic(5, 4);
    QCoreApplication::processEvents();  // the data window is asked after the click
    w->Misure->PulsanteMisura(stato_misura::Pareti)->trigger();
    clic(1, 6);
    clic(6, 6);
    clic(6, 6, Qt::RightButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(DatabaseMisure(luogo())->rowCount(luogo().TabellaMisure()), 2);

    struct Riga {
        QString tipo, nome;
        int fori;
    };
    std::vector<Riga> righe;
    // Optional: when this environment variable holds a path, the picture of the window is also
    // saved there. When it is unset the string is empty and nothing is written.
    QString schermata = qEnvironmentVariable("QV_SCHERMATA_MISURE");
    EseguiFinestraProva = [&](QDialog &d) {
        auto *m = qobject_cast<TMisurazioniForm *>(&d);
        EXPECT_NE(m, nullptr);
        // A plain return is used because ASSERT macros cannot be used in a lambda that returns a
        // value; without it the lines below would use a null pointer.
        if (!m)
            return kModaleAnnulla;
        m->resize(900, 640);
        m->show();
        QCoreApplication::processEvents();
        QAbstractItemModel *misure = m->GrigliaMisure->model();
        for (int r = 0; r < misure->rowCount(); ++r) {
            // The openings grid follows the focused measure. Events are processed before its rows
            // are counted, so that the count belongs to this measure and not to the previous one.
            m->GrigliaMisure->setFocusedRow(r);
            QCoreApplication::processEvents();
            righe.push_back({misure->index(r, 0).data().toString(), misure->index(r, 2).data().toString(),
                             m->GrigliaFori->model()->rowCount()});
        }
        m->GrigliaMisure->setFocusedRow(1);
        QCoreApplication::processEvents();
        const QImage immagine = m->grab().toImage();
        EXPECT_FALSE(immagine.isNull());
        if (!schermata.isEmpty())
            immagine.save(schermata);
        m->close();
        return kModaleAnnulla;
    };
    // The hook runs inside this call, so righe is already filled when the next line checks it.
    w->Rilievo->PulsanteVisualizzaMisure->trigger();
    ASSERT_EQ(righe.size(), 2u);
    // The primary order: kind first.
    EXPECT_EQ(righe[0].tipo, QStringLiteral("PARETI"));
    EXPECT_EQ(righe[0].nome, QStringLiteral("Parete nord"));
    EXPECT_EQ(righe[0].fori, 1);
    EXPECT_EQ(righe[1].tipo, QStringLiteral("VANI"));
    EXPECT_EQ(righe[1].fori, 2);
}

TEST_F(RilievoFinestra, StruttureVerticaliSelezionateEIlTastoDestro)
{
    registraAperture();
    ContestoDisegno &ctx = w->Contesto();
    const int linea = CreaEntitaLinea(ctx, 0, -1, -1, 1, 1, 0, 6, 1, 0, 0, 0, QLatin1Char(' '), 0, 1, 0);
    w->RigeneraDisegno(true);
    w->Rilievo->AvviaRilievo(tipo_rilievo::StruttureVerticali, {QStringLiteral("Muro a cassetta"), 4});
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_TRUE(f.risposte.mostrati.back().testo.startsWith(QStringLiteral("Selezionare tutte le Strutture Verticali del tipo: ")));
    // The prompt shows the description in capitals, while the hook below receives it as it was
    // given.
    EXPECT_TRUE(f.risposte.mostrati.back().testo.contains(QStringLiteral("MURO A CASSETTA")));
    EXPECT_EQ(stato(), stato_rilievo::StruttureVerticali);
    clic(3, 1);
    EXPECT_GT(ctx.ListaEntita[std::size_t(linea)]->Selezionato, 0);
    // A left click only adds to the selection and the state stays on; the right button ends the
    // step and opens the functions window.
    EXPECT_EQ(stato(), stato_rilievo::StruttureVerticali);
    clic(3, 1, Qt::RightButton);
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].tipo, 1);
    EXPECT_EQ(aperture[0].voce, QStringLiteral("Muro a cassetta"));
    EXPECT_EQ(stato(), 0);
    w->Rilievo->AvviaRilievo(tipo_rilievo::Infissi, {QStringLiteral("Finestra"), 5});
    EXPECT_EQ(stato(), stato_rilievo::Infissi);
    // The right button comes straight after the start, with no pick in between, and the functions
    // window is still asked for, this time with type 3.
    clic(3, 1, Qt::RightButton);
    EXPECT_EQ(aperture.back().tipo, 3);
}

TEST_F(RilievoFinestra, StrutturaOrizzontaleAnnullataTogliendoLArea)
{
    ContestoDisegno &ctx = w->Contesto();
    w->Misure->ImpostaMetodo(int(MetodoArea::Diagonale));
    w->Rilievo->AvviaRilievo(tipo_rilievo::StruttureOrizzontali, {QStringLiteral("Solaio in laterocemento"), 8});
    EXPECT_EQ(stato(), stato_rilievo::StruttureOrizzontali);
    // Starting the survey makes LEGGE10 the current layer before the area is drawn.
    EXPECT_EQ(ctx.ListaLayer.at(std::size_t(ctx.LayerCorrente)).Nome, QStringLiteral("LEGGE10"));
    std::vector<double> dimensioni;
    // Reads the dimensions while the window's session is still open, then presses its own cancel
    // button, so that the real cancel path removes the area and the survey rows.
    EseguiFinestraProva = [&](QDialog &d) {
        auto *r = qobject_cast<TQVNFunzioniForm *>(&d);
        EXPECT_NE(r, nullptr);
        if (!r)
            return kModaleAnnulla;
        r->show();
        QCoreApplication::processEvents();
        db::Table &t = r->Sessione().Tabella();
        for (t.first(); !t.eof(); t.next())
            dimensioni.push_back(t.field(QStringLiteral("DIMENSIONE")).asDouble());
        r->btnAnnulla->click();
        return kModaleAnnulla;
    };
    // Counted before the clicks, because the second one draws the area, opens the window and
    // cancels it, all before clic() returns.
    const std::size_t prima = ctx.ListaEntita.size();
    clic(1, 1);
    clic(5, 6);
    EXPECT_EQ(stato(), 0);
    // The area between the clicked corners (1, 1) and (5, 6): 4 x 5 = 20.
    EXPECT_EQ(dimensioni, std::vector<double>{20});
    EXPECT_EQ(ctx.ListaEntita.size(), prima);  // the area drawn for the survey went with it
    EXPECT_EQ(DatabaseMisure(luogo())->rowCount(kTabellaRilievo), 0);
    // An unnamed drawing is refused before any area is drawn for the survey.
    w->NomeDisegno.clear();
    // Noted just before the refused start, so the comparison does not depend on which layer the
    // cancelled survey left current.
    const int layer = ctx.LayerCorrente;
    w->Rilievo->AvviaRilievo(tipo_rilievo::StruttureOrizzontali, {QStringLiteral("Solaio"), 8});
    EXPECT_EQ(stato(), 0);
    EXPECT_EQ(ctx.LayerCorrente, layer);
    EXPECT_EQ(f.risposte.mostrati.back().testo,
              QStringLiteral("Prima di procedere alle misure, occorre Salvare Con Nome il disegno corrente"));
}

}  // namespace
