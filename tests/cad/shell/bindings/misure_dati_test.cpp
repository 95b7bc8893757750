// The data windows of the measures in the drawing window: a measure saved under its name and
// group becomes a row of the drawing's measurement table with its computed values and openings;
// a cancelled one leaves no row and takes its outline away.

#include "../prova_finestra.h"

#include "cad/building/dimensioni_fori.h"
#include "cad/building/tabelle_misure.h"
#include "cad/building/ui/dimensioni_fori_form.h"
#include "cad/building/ui/finestra_dati_misura.h"
#include "cad/draw/costruttori_curve.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/bindings/legame_misure.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/db/table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <numbers>

namespace {

using namespace cad;

// Each test clicks out a measure in a real drawing window, and a 10 ms timer plays the user in the
// data window that opens. A test first stores its actions in utente, then starts the measure and
// clicks; the timer finds the waiting window, takes the action out of utente and runs it, and the
// test waits until utente is empty. Checks then read the saved rows back from the measurement
// table and count the outlines in the entity list. The order matters: without an action set
// beforehand, nothing answers the window.
struct MisureDati : ::testing::Test {
    prova::Finestra f;
    TFinPrincipale *w = nullptr;
    LegameMisure *m = nullptr;
    // What the user does in the data window once it shows.
    std::function<void(TFinInsDatiMisura &)> utente;
    // Counts the windows answered, so a test can tell a cancelled measure from one whose window
    // never opened.
    int finestreViste = 0;

    void SetUp() override
    {
        w = &f.avviaConVista(0.02);
        // Object snap is off so that a click keeps the coordinates asked for and is not drawn to a
        // nearby entity.
        w->Contesto().Osnap.Modi = 0;
        // The measurement tables are located from the drawing's name, so it must be set before any
        // measure starts or luogo() is called.
        w->NomeDisegno = f.percorso(QStringLiteral("Casa.dxf"));
        m = w->Misure;
        ASSERT_NE(m, nullptr);
        // Watches for the data window while the measure waits for it.
        auto *orologio = new QTimer(w);
        QObject::connect(orologio, &QTimer::timeout, w, [this] {
            // Risultato stays at -1 while the user has not decided, so windows already saved or
            // cancelled are passed over.
            for (auto *d : w->findChildren<TFinInsDatiMisura *>())
                if (d->isVisible() && d->Risultato == -1 && utente) {
                    ++finestreViste;
                    // The action is taken out and utente cleared before the call: an action may
                    // process events, and a timer tick arriving then must not run it a second
                    // time. The empty utente is also what ends the tests' waiting loops.
                    auto azione = std::move(utente);
                    utente = nullptr;
                    azione(*d);
                }
        });
        orologio->start(10);
    }
    // The dialog hook is global, so it is cleared here or the one set by ForiDellaMisura would
    // answer dialogs in later tests.
    void TearDown() override { EseguiFinestraProva = nullptr; }
    // Takes drawing coordinates and converts them with the current view. The pixel is truncated to
    // an integer, so the 1e-9 tolerances in the tests hold only for points that fall on whole
    // pixels in the view chosen by SetUp.
    void clic(double e, double n, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        const StatoVista &v = w->Contesto().Vista;
        QTest::mouseClick(w->Disegno, pulsante, {}, QPoint(int(v.EstASchermoX(e)), int(v.NordASchermoY(n))));
        QCoreApplication::processEvents();
    }
    // Counts header records only, so an outline counts once however many vertex records follow its
    // header.
    int entita(QChar tipo) const
    {
        int n = 0;
        for (const auto &r : w->Contesto().ListaEntita)
            n += r->testata() && r->Entita == tipo;
        return n;
    }
    // The result is dereferenced unchecked, which relies on the drawing having a name.
    LuogoMisure luogo() const { return *LuogoMisureDisegno(w->NomeDisegno); }
    // The measurement rows, each as field name → value.
    std::vector<std::map<QString, QVariant>> righe() const
    {
        const LuogoMisure l = luogo();
        const db::DatabasePtr d = DatabaseMisure(l);
        std::vector<std::map<QString, QVariant>> v;
        // A table not yet created reads as no rows, so a test can ask for the rows at any time.
        if (!d->tableExists(l.TabellaMisure()))
            return v;
        db::Table t(d, l.TabellaMisure());
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            std::map<QString, QVariant> r;
            // Values are keyed by field name, which keeps the checks independent of the column
            // order.
            for (int i = 0; i < t.fieldCount(); ++i)
                r[t.field(i).name()] = t.field(i).value();
            v.push_back(r);
        }
        return v;
    }
    // The height is passed as text so that tests can also type something that is not a number.
    // Nothing is saved until the action clicks a button.
    static void scrivi(TFinInsDatiMisura &d, const QString &nome, const QString &gruppo, const QString &altezza)
    {
        d.CBNome->setCurrentText(nome);
        d.EditGRUPPO->setCurrentText(gruppo);
        d.EAltezza->setText(altezza);
    }
    // Outlines a 4 × 5 rectangle from (1, 1) to (5, 6). Set utente before calling it.
    void strutturaPerDiagonale()
    {
        m->ImpostaMetodo(int(MetodoArea::Diagonale));
        m->AvviaMisura(stato_misura::Strutture);
        clic(1, 1);
        clic(5, 6);
        // Waits at most 20 rounds of 20 ms and stops as soon as the timer has taken the action.
        for (int i = 0; i < 20 && utente; ++i)
            QTest::qWait(20);
    }
};

TEST_F(MisureDati, StrutturaSalvataConNomeEGruppo)
{
    QString titolo;
    utente = [&](TFinInsDatiMisura &d) {
        titolo = d.windowTitle();
        scrivi(d, QStringLiteral("Solaio"), QStringLiteral("Piano 1"), QStringLiteral("0.3"));
        d.BSalva->click();
    };
    strutturaPerDiagonale();
    EXPECT_EQ(titolo, QStringLiteral("Computo: Struttura"));
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at(QStringLiteral("TIPOLOGIA")).toString(), QStringLiteral("STRUTTURE"));
    EXPECT_EQ(r[0].at(QStringLiteral("DESCRIZIONE")).toString(), QStringLiteral("Solaio"));
    EXPECT_EQ(r[0].at(QStringLiteral("GRUPPO")).toString(), QStringLiteral("Piano 1"));
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPNETTA")).toDouble(), 20, 1e-9);  // 4 × 5
    // 2 × (4 + 5).
    EXPECT_NEAR(r[0].at(QStringLiteral("PERIMETRO")).toDouble(), 18, 1e-9);
    // Net area times the typed height: 20 × 0.3.
    EXPECT_NEAR(r[0].at(QStringLiteral("VOLUMESTRUTTURA")).toDouble(), 6, 1e-9);
    EXPECT_EQ(r[0].at(QStringLiteral("FORMULA")).toString(), QStringLiteral("(4.000 x 5.000)"));
    EXPECT_EQ(r[0].at(QStringLiteral("TIPOFORMULA")).toInt(), 3);
    EXPECT_EQ(entita(QChar(entita::Area)), 1);  // the outline stays
    EXPECT_TRUE(w->Contesto().DisegnoModificato);
    EXPECT_EQ(UltimaAltezzaMisure(), QStringLiteral("0.3"));  // offered by the next window

    // The next measure is cancelled: no row, and its outline goes.
    utente = [&](TFinInsDatiMisura &d) {
        EXPECT_EQ(d.EAltezza->text(), QStringLiteral("0.3"));
        scrivi(d, QStringLiteral("Solaio 2"), QStringLiteral("Piano 1"), QStringLiteral("0.3"));
        d.BAnnulla->click();
    };
    strutturaPerDiagonale();
    // Two windows answered shows that the second measure really was cancelled; the row count alone
    // would also hold if its window had never opened.
    EXPECT_EQ(finestreViste, 2);
    EXPECT_EQ(righe().size(), 1u);
    // The one area left is the saved measure's, since both measures drew the same rectangle.
    EXPECT_EQ(entita(QChar(entita::Area)), 1);
}

TEST_F(MisureDati, AltezzaNonNumericaTieneAperta)
{
    utente = [&](TFinInsDatiMisura &d) {
        // The decimal comma is what makes this height invalid; the window accepts a point.
        scrivi(d, QStringLiteral("Solaio"), {}, QStringLiteral("0,3"));
        d.BSalva->click();
        // Still -1, so the refused save has not ended the measure's wait.
        EXPECT_EQ(d.Risultato, -1);
        ASSERT_EQ(f.risposte.mostrati.size(), 1u);
        EXPECT_EQ(f.risposte.mostrati[0].testo, QStringLiteral("Il valore dell'altezza non è un numero!"));
        // The correction belongs to the same action, because the timer has already emptied utente
        // and will not call back for this window.
        d.EAltezza->setText(QStringLiteral("0.25"));
        d.BSalva->click();
    };
    strutturaPerDiagonale();
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].at(QStringLiteral("ALTEZZAPARETI")).toDouble(), 0.25, 1e-9);
}

TEST_F(MisureDati, ParetePerPunti)
{
    utente = [&](TFinInsDatiMisura &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Computo: Parete"));
        scrivi(d, QStringLiteral("Parete nord"), QStringLiteral("Piano 1"), QStringLiteral("2.7"));
        d.BSalva->click();
    };
    m->AvviaMisura(stato_misura::Pareti);
    for (auto [e, n] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 4.0}})
        clic(e, n);
    // The right button ends the wall at its last vertex and adds no length, as the perimeter of 7
    // shows.
    clic(5, 4, Qt::RightButton);
    for (int i = 0; i < 20 && utente; ++i)
        QTest::qWait(20);
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at(QStringLiteral("TIPOLOGIA")).toString(), QStringLiteral("PARETI"));
    EXPECT_NEAR(r[0].at(QStringLiteral("PERIMETRO")).toDouble(), 7, 1e-9);  // 4 + 3
    EXPECT_NEAR(r[0].at(QStringLiteral("ALTEZZAPARETI")).toDouble(), 2.7, 1e-9);
    // Length times height: 7 × 2.7.
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPPARETI")).toDouble(), 18.9, 1e-9);
    EXPECT_EQ(r[0].at(QStringLiteral("FORMULA")).toString(), QStringLiteral("(4.000 + 3.000) x 2.700"));
    // Walls are drawn as polylines, not areas, so this is the type to count.
    EXPECT_EQ(entita(QChar(entita::Polilinea)), 1);

    // A wall cancelled: its polyline goes.
    utente = [&](TFinInsDatiMisura &d) { d.BAnnulla->click(); };
    m->AvviaMisura(stato_misura::Muri);
    clic(1, 1);
    clic(5, 1);
    clic(5, 1, Qt::RightButton);
    for (int i = 0; i < 20 && utente; ++i)
        QTest::qWait(20);
    EXPECT_EQ(righe().size(), 1u);
    // Only the saved wall's polyline remains.
    EXPECT_EQ(entita(QChar(entita::Polilinea)), 1);
}

// A room by its diagonal records its wall surface; a room on a picked circle records the disc,
// and cancelling it leaves the user's circle in the drawing.
TEST_F(MisureDati, VanoPerDiagonaleESuCerchio)
{
    utente = [&](TFinInsDatiMisura &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Computo: Vano"));
        scrivi(d, QStringLiteral("Cucina"), QStringLiteral("Piano 1"), QStringLiteral("2.7"));
        d.BSalva->click();
    };
    m->ImpostaMetodo(int(MetodoArea::Diagonale));
    m->AvviaMisura(stato_misura::Vani);
    clic(1, 1);
    clic(5, 4);
    for (int i = 0; i < 20 && utente; ++i)
        QTest::qWait(20);
    auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    // The diagonal from (1, 1) to (5, 4) spans 4 × 3.
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPNETTA")).toDouble(), 12, 1e-9);
    EXPECT_NEAR(r[0].at(QStringLiteral("PERIMETRO")).toDouble(), 14, 1e-9);
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPPARETI")).toDouble(), 14 * 2.7, 1e-9);

    ContestoDisegno &ctx = w->Contesto();
    // Centre (10, 10) and a point at (12, 10) give a radius of 2, hence the 4π expected below.
    CreaEntitaCerchio(ctx, 0, -1, -1, 10, 10, 0, 12, 10, 0, 0, 0, QLatin1Char(' '), 0, 4, 0);
    w->RigeneraDisegno(true);
    const int cerchi = entita(QChar(entita::Cerchio));
    double area = 0;
    utente = [&](TFinInsDatiMisura &d) {
        EXPECT_EQ(d.Tag, 2);
        // The area is read from the window's own row before cancelling, since a cancelled measure
        // leaves nothing in the table to read.
        area = d.Riga(false)->SupNetta;
        d.BAnnulla->click();
    };
    m->ImpostaMetodo(int(MetodoArea::Polilinee));
    m->AvviaMisura(stato_misura::Vani);
    // The pick falls on the circumference, not inside the disc.
    clic(12, 10);
    for (int i = 0; i < 20 && utente; ++i)
        QTest::qWait(20);
    EXPECT_NEAR(area, 4 * std::numbers::pi, 1e-9);
    EXPECT_EQ(entita(QChar(entita::Cerchio)), cerchi);
    // This is the kitchen's outline from the first half; the cancelled room adds none.
    EXPECT_EQ(entita(QChar(entita::Area)), 1);
    EXPECT_EQ(righe().size(), 1u);
}

// A room outlined point by point: a right triangle of legs 4 and 3.
TEST_F(MisureDati, VanoPerPunti)
{
    utente = [&](TFinInsDatiMisura &d) {
        scrivi(d, QStringLiteral("Ripostiglio"), {}, QStringLiteral("2.4"));
        // Selects the formula built from the three sides, which the FORMULA check below spells
        // out.
        d.RBErone->setChecked(true);
        d.BSalva->click();
    };
    m->AvviaMisura(stato_misura::Vani);
    for (auto [e, n] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {5.0, 4.0}})
        clic(e, n);
    clic(5, 4, Qt::RightButton);
    for (int i = 0; i < 20 && utente; ++i)
        QTest::qWait(20);
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    // 4 × 3 / 2, the same as √36 from the recorded formula.
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPNETTA")).toDouble(), 6, 1e-9);
    // 4 + 3 + 5: the closing side is included although only three points were clicked.
    EXPECT_NEAR(r[0].at(QStringLiteral("PERIMETRO")).toDouble(), 12, 1e-9);
    EXPECT_EQ(r[0].at(QStringLiteral("TIPOFORMULA")).toInt(), 1);
    // Sides 4, 3, 5: semi-perimeter 6 and its differences 2, 3, 1.
    EXPECT_EQ(r[0].at(QStringLiteral("FORMULA")).toString(), QStringLiteral("√(6.000 x 2.000 x 3.000 x 1.000)"));
}

// The openings typed through "Edita..." are recorded with the measure, and go with it when the
// measure is cancelled.
TEST_F(MisureDati, ForiDellaMisura)
{
    // Answers dialogs in place of a user. Any dialog other than the openings one is cancelled, so
    // an unexpected one cannot block the test.
    EseguiFinestraProva = [](QDialog &d) {
        auto *fori = qobject_cast<TFinDimensioni *>(&d);
        if (!fori)
            return kModaleAnnulla;
        EXPECT_EQ(fori->windowTitle(), QStringLiteral("Dimensioni fori struttura"));
        // One row for each opening asked for with ENumFori.
        EXPECT_EQ(fori->GrigliaFori->rowCount(), 2);
        const double misure[2][3] = {{0.8, 2.1, 0.3}, {1.2, 1.4, 0.3}};
        // The grid takes ownership of the items it is given.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                fori->GrigliaFori->setItem(r, c, new QTableWidgetItem(QString::number(misure[r][c])));
        fori->OKBtn->click();
        return d.result();
    };
    // The cancelled measure comes first, so openings it left behind would still be in the table
    // when the saved one is checked.
    for (const bool salva : {false, true}) {
        utente = [&](TFinInsDatiMisura &d) {
            scrivi(d, QStringLiteral("Solaio"), {}, QStringLiteral("0.3"));
            d.ENumFori->setValue(2);
            d.BEdita->click();
            // The measure has a key before it is saved, so its openings can already be recorded
            // against it.
            EXPECT_GT(d.Chiave(), 0);
            (salva ? d.BSalva : d.BAnnulla)->click();
        };
        strutturaPerDiagonale();
    }
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at(QStringLiteral("NUMFORI")).toInt(), 2);
    // Both openings measure 1.68, so the sum is 3.36; with a depth of 0.3 the volume below is
    // 1.008.
    EXPECT_NEAR(r[0].at(QStringLiteral("SUPFORIINTERNI")).toDouble(), 0.8 * 2.1 + 1.2 * 1.4, 1e-9);
    EXPECT_NEAR(r[0].at(QStringLiteral("SOMMAVOLUMIFORI")).toDouble(), (0.8 * 2.1 + 1.2 * 1.4) * 0.3, 1e-9);
    EXPECT_EQ(r[0].at(QStringLiteral("FSUPFORIINTERNI")).toString(), QStringLiteral("((0.800 * 2.100) + (1.200 * 1.400))"));
    // Only the saved measure's openings are in the openings table.
    const LuogoMisure l = luogo();
    // Two rows, not four: the cancelled measure's openings are gone.
    EXPECT_EQ(DatabaseMisure(l)->rowCount(l.TabellaFori()), 2);
    // The openings are found through the row's AUTOINC, which ties them to the saved measure.
    EXPECT_EQ(ForiMisura(l, r[0].at(QStringLiteral("AUTOINC")).toLongLong()).size(), 2u);
}

}  // namespace
