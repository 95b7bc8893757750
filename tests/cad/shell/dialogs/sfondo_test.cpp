/*
 * Drives the main window through the commands that put a drawing or a scanned picture behind the
 * plan, and checks what ends up in the drawing lists, the menu entries and the project's TAVOLE
 * table. Modal windows are never waited on: a process-wide hook hands each one to callbacks
 * supplied by the test, which fill in the controls, press OK and return the result. Message boxes
 * are recorded separately by the window fixture. The tests therefore start the window first, then
 * install the hook, and only then run the command that opens a dialog. The last tests feed the
 * import directly or save the plan and read it back with an independent reader.
 */
#include "cad/draw/blocchi.h"
#include "cad/files/oracolo_ezdxf.h"
#include "cad/properties/ui/finestra_calibrazione.h"
#include "cad/properties/ui/finestra_immagine.h"
#include "cad/properties/ui/modale.h"
#include "cad/shell/window/eventi_finestra.h"
#include "cad/shell/dialogs/finestra_sfondo.h"
#include "cad/shell/window/instradamento_eventi.h"
#include "cad/shell/bindings/legame_sfondo.h"
#include "cad/shell/bindings/legame_vani.h"
#include "cad/shell/window/vista_disegno.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "../prova_finestra.h"

#include <QAction>
#include <QJsonArray>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>

namespace {

const QString kSfondoMm = QStringLiteral("sfondo_mm.dxf");

// Every window shown modally goes through the test: the answer of the first that fits.
struct Finestre {
    // Tried in order for each window. An empty optional means "not my window" and passes it on,
    // while a value ends the search. Answers are not used up, so one callback can serve the same
    // window several times.
    std::vector<std::function<std::optional<int>(QDialog &)>> risposte;
    // Titles in the order shown, cancelled windows included, so a test can also prove that no
    // other window came up.
    QStringList mostrate;
    Finestre()
    {
        // The hook is global and holds this object's address. One Finestre may be alive at a time,
        // and it must not be copied or moved while installed.
        cad::EseguiFinestraProva = [this](QDialog &d) {
            mostrate << d.windowTitle();
            for (auto &r : risposte)
                if (const std::optional<int> esito = r(d))
                    return *esito;
            // A window nobody claims is cancelled, so the tests empty risposte to play a user who
            // presses "Annulla".
            return cad::kModaleAnnulla;
        };
    }
    // Without this the hook would keep a pointer to a dead object. In the tests Finestre is
    // declared after the window fixture, so it is destroyed first and the hook is gone before the
    // window closes down.
    ~Finestre() { cad::EseguiFinestraProva = nullptr; }
};

// The head records on the background layer.
std::vector<const cad::InfoEntita *> sfondo(const cad::ContestoDisegno &ctx)
{
    // The pointers are borrowed from ListaEntita. They dangle once the background is deleted or
    // replaced, so the tests call this again after each command instead of keeping the old result.
    std::vector<const cad::InfoEntita *> v;
    const int layer = cad::CercaNomeLayer(QStringLiteral("SFONDO_CAD"), ctx.ListaLayer);
    // An entity may take several records, a head and its continuations. Counting heads alone gives
    // one per entity, so a polyline with three vertices counts once.
    for (const auto &r : ctx.ListaEntita)
        if (r->testata() && r->Layer == layer)
            v.push_back(r.get());
    return v;
}

// Takes the first match in drawing order, or null when the kind is absent; callers assert on it
// before reading the fields.
const cad::InfoEntita *primo(const std::vector<const cad::InfoEntita *> &v, char16_t tipo)
{
    for (const cad::InfoEntita *r : v)
        if (r->Entita == QChar(tipo))
            return r;
    return nullptr;
}

// OK on the background window after the unit, the scale and the layers are set.
std::function<std::optional<int>(QDialog &)> okSfondo(const QString &unita, const QStringList &tolti = {},
                                                      std::function<void(cad::TFinSfondo &)> prima = {})
{
    // Everything is captured by value because the callback runs long after the arguments of
    // okSfondo, often temporaries, are gone.
    return [=](QDialog &d) -> std::optional<int> {
        auto *w = dynamic_cast<cad::TFinSfondo *>(&d);
        // A window of another class is left to the next callback.
        if (!w)
            return std::nullopt;
        w->CBUM->setCurrentText(unita);
        for (int i = 0; i < w->CBListaLayer->count(); ++i)
            if (tolti.contains(w->CBListaLayer->item(i)->text()))
                w->CBListaLayer->item(i)->setCheckState(Qt::Unchecked);
        // Runs after the unit and the layers are set and before OK, so it can read the window in
        // that state or fill in the area boxes.
        if (prima)
            prima(*w);
        // The window runs no event loop here, so the OK handler is called directly and the result
        // it leaves is passed back as the answer of the modal call.
        w->BtOKClick();
        return w->result();
    };
}

}  // namespace

TEST(Sfondo, MillimetresAreDividedByAThousand)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    Finestre finestre;
    finestre.risposte.push_back(okSfondo(QStringLiteral("mm.")));
    w.Sfondo->AnteprimaSfondo(prova::dati(kSfondoMm));
    const cad::ContestoDisegno &ctx = w.Contesto();
    const auto v = sfondo(ctx);
    ASSERT_FALSE(v.empty());
    const cad::InfoEntita *linea = primo(v, cad::entita::Linea);
    ASSERT_TRUE(linea);
    // Coordinates that are 1000 and 3000 in the file must read 1 and 3 after the factor 0.001.
    EXPECT_DOUBLE_EQ(linea->Est1, 1);
    EXPECT_DOUBLE_EQ(linea->Nord1, 1);
    EXPECT_DOUBLE_EQ(linea->Est2, 3);
    EXPECT_EQ(linea->Colore, 0xC0C0C0);
    const cad::InfoEntita *cerchio = primo(v, cad::entita::Cerchio);
    ASSERT_TRUE(cerchio);
    EXPECT_DOUBLE_EQ(cerchio->Est1, 4);
    EXPECT_NEAR(cerchio->Val1, 0.5, 1e-12);
    // A circle also stores a point on its circumference. Centre, radius and that point must all be
    // scaled, or the distance between the two points would no longer equal the 0.5 in Val1.
    EXPECT_NEAR(std::hypot(cerchio->Est2 - cerchio->Est1, cerchio->Nord2 - cerchio->Nord1), 0.5, 1e-12);
    const cad::InfoEntita *arco = primo(v, cad::entita::Arco);
    ASSERT_TRUE(arco);
    EXPECT_NEAR(arco->Val1, 1, 1e-12);
    const cad::InfoEntita *testo = primo(v, cad::entita::Testo);
    ASSERT_TRUE(testo);
    EXPECT_NEAR(testo->Val1, 0.25, 1e-12);
    EXPECT_DOUBLE_EQ(testo->Est1, 1);
    // One block reference: the door, under its prefixed name and scaled; the undefined one is dropped.
    int blocchi = 0;
    // The comparison adds 1 for each block reference and 0 for anything else.
    for (const cad::InfoEntita *r : v)
        blocchi += r->Entita == QChar(cad::entita::Blocco);
    EXPECT_EQ(blocchi, 1);
    const cad::InfoEntita *porta = primo(v, cad::entita::Blocco);
    ASSERT_TRUE(porta);
    EXPECT_EQ(porta->Testo, QStringLiteral("SFONDO_CAD_PORTA"));
    // In a block reference Est2 is a scale factor and not a coordinate, so it becomes 0.001, while
    // Est1 is the insertion point, already in metres.
    EXPECT_NEAR(porta->Est2, 0.001, 1e-15);
    EXPECT_DOUBLE_EQ(porta->Est1, 3);
    // The lookup gives an index, or -1 when the name is missing. The reference above is of use
    // only if a definition exists under the same prefixed name.
    EXPECT_GE(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("SFONDO_CAD_PORTA")), 0);
    // The file's layers are gone; the background has its own, light grey.
    EXPECT_EQ(cad::CercaNomeLayer(QStringLiteral("MURI"), ctx.ListaLayer), -1);
    EXPECT_EQ(cad::CercaNomeLayer(QStringLiteral("ARREDI"), ctx.ListaLayer), -1);
    const int layer = cad::CercaNomeLayer(QStringLiteral("SFONDO_CAD"), ctx.ListaLayer);
    ASSERT_GE(layer, 0);
    EXPECT_EQ(ctx.ListaLayer[layer].Colore, 0xC0C0C0);
    EXPECT_EQ(w.Sfondo->Sfondo().StatoSfondo, cad::stato_sfondo::Posato);
    EXPECT_EQ(w.Sfondo->Sfondo().FileSfondo, prova::dati(kSfondoMm));
    EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Elimina sfondo"))->isEnabled());
    // Exactly one window was shown: neither a second dialog nor a repeat of the first.
    EXPECT_EQ(finestre.mostrate, QStringList{QStringLiteral("Sfondo")});
}

TEST(Sfondo, LayerFilterAndAreaChooseTheEntities)
{
    struct Caso {
        QString unita;
        QStringList tolti;
        double minE, minN, maxE, maxN;  // in the file's units
        // Expected counts of background polylines and furniture lines after the import.
        int polilinee, arredi;
    };
    // The second and third rows differ only in the unit and expect the same counts. That holds
    // only if the area is compared with the file's coordinates before they are scaled.
    const Caso casi[] = {
        // Everything, the furniture layer unchecked: never taken.
        {QStringLiteral("mm."), {QStringLiteral("ARREDI")}, -1e6, -1e6, 1e6, 1e6, 2, 0},
        // A small area: the polyline with one vertex in it is taken whole, the one crossing it
        // with no vertex inside is not; the furniture line has an end inside.
        {QStringLiteral("mm."), {}, 1500, 1500, 2500, 2500, 1, 1},
        {QStringLiteral("m."), {}, 1500, 1500, 2500, 2500, 1, 1},
        {QStringLiteral("mm."), {QStringLiteral("ARREDI")}, 1500, 1500, 2500, 2500, 1, 0},
    };
    for (const Caso &c : casi) {
        prova::Finestra f;
        cad::TFinPrincipale &w = f.avvia();
        Finestre finestre;
        // Capturing c by reference is sound because the callback dies with finestre at the end of
        // each turn, before the loop moves to the next case.
        finestre.risposte.push_back(okSfondo(c.unita, c.tolti, [&c](cad::TFinSfondo &s) {
            // QString::number keeps six significant digits, so the limits of the first row are
            // typed as -1e+06 and 1e+06 and those of the others as 1500 and 2500.
            s.CBMinE->setEditText(QString::number(c.minE));
            s.CBMinN->setEditText(QString::number(c.minN));
            s.CBMaxE->setEditText(QString::number(c.maxE));
            s.CBMaxN->setEditText(QString::number(c.maxN));
        }));
        w.Sfondo->AnteprimaSfondo(prova::dati(kSfondoMm));
        const auto v = sfondo(w.Contesto());
        int polilinee = 0, arredi = 0;
        const cad::InfoEntita *poli = nullptr;
        for (const cad::InfoEntita *r : v) {
            if (r->Entita == QChar(cad::entita::Polilinea)) {
                ++polilinee;
                poli = r;
            }
            // The file's layers do not survive the import, so furniture is told from walls by
            // position: its line starts beyond 1.1 m. With "m." nothing is divided, and the same
            // limit becomes 1100.
            arredi += r->Entita == QChar(cad::entita::Linea) && r->Est1 > 1.1 * (c.unita == QStringLiteral("m.") ? 1000 : 1);
        }
        EXPECT_EQ(polilinee, c.polilinee) << c.minE;
        EXPECT_EQ(arredi, c.arredi) << c.minE;
        // With two polylines, as in the first row, poli would be just the last one found, so the
        // vertex check is kept to the cases that leave a single one.
        if (c.polilinee == 1 && poli) {
            // Taken whole: its three vertices, scaled.
            const auto &l = w.Contesto().ListaEntita;
            // The head's index is needed because the vertices are the records that follow it in
            // the list, with no link from the head.
            const auto it = std::find_if(l.begin(), l.end(), [poli](const auto &r) { return r.get() == poli; });
            const int testa = int(it - l.begin());
            // The last record of the entity minus its head gives the number of vertices: three.
            EXPECT_EQ(cad::UltimoRecordEntita(l, testa) - testa, 3);
            const double f = c.unita == QStringLiteral("m.") ? 1 : 0.001;
            // The third vertex is at 9000 in the file, far beyond the area's limit of 2500. Its
            // presence shows the polyline was not clipped; it reads 9 with "mm." and 9000 with
            // "m.".
            EXPECT_DOUBLE_EQ(l[testa + 3]->Est1, 9000 * f);
        }
    }
}

TEST(Sfondo, CancelKeepsTheFormerBackgroundAndASecondFileReplacesIt)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    Finestre finestre;
    finestre.risposte.push_back(okSfondo(QStringLiteral("mm.")));
    w.Sfondo->AnteprimaSfondo(prova::dati(kSfondoMm));
    // Sizes are noted before the second file is opened, since loading a preview could leave
    // entities, layers or blocks behind even when it is cancelled.
    const std::size_t primi = sfondo(w.Contesto()).size();
    const std::size_t layer = w.Contesto().ListaLayer.size();
    ASSERT_GT(primi, 0u);
    // Another file chosen, then "Annulla": the placed background stays, and the lists are as before.
    finestre.risposte.clear();
    w.Sfondo->AnteprimaSfondo(prova::dati(QStringLiteral("pianta.dxf")));
    EXPECT_EQ(sfondo(w.Contesto()).size(), primi);
    EXPECT_EQ(w.Contesto().ListaLayer.size(), layer);
    EXPECT_GE(cad::CercaDefinizioneBlocco(w.Contesto().ListaBlocchi, QStringLiteral("SFONDO_CAD_PORTA")), 0);
    // OK on it: the first background goes, blocks and all.
    finestre.risposte.push_back(okSfondo(QStringLiteral("m.")));
    w.Sfondo->AnteprimaSfondo(prova::dati(QStringLiteral("pianta.dxf")));
    const auto v = sfondo(w.Contesto());
    EXPECT_GT(v.size(), 20u);
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const cad::InfoEntita *r) { return r->Testo == QStringLiteral("STUDIO"); }));
    // The block definitions of the first file must go with its entities, or they would pile up in
    // the drawing at each replacement.
    EXPECT_EQ(cad::CercaDefinizioneBlocco(w.Contesto().ListaBlocchi, QStringLiteral("SFONDO_CAD_PORTA")), -1);
    EXPECT_EQ(w.Sfondo->Sfondo().FileSfondo, prova::dati(QStringLiteral("pianta.dxf")));
    // A file that is no drawing: the reason, and the placed background stays.
    finestre.risposte.clear();
    const std::size_t secondi = v.size();
    w.Sfondo->AnteprimaSfondo(prova::dati(QStringLiteral("../../files/data/non_dxf.dxf")));
    // f.risposte belongs to the window fixture and records message boxes; it is not the list of
    // dialog callbacks in finestre.
    ASSERT_FALSE(f.risposte.mostrati.empty());
    EXPECT_TRUE(f.risposte.mostrati.back().testo.startsWith(QStringLiteral("Errore nel caricamento del file DXF!\n\n")));
    EXPECT_EQ(sfondo(w.Contesto()).size(), secondi);
}

TEST(Sfondo, FreezeToggleSelectAndDeleteActOnTheBackgroundOnly)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::ContestoDisegno &ctx = w.Contesto();
    Finestre finestre;
    finestre.risposte.push_back(okSfondo(QStringLiteral("mm.")));
    w.Sfondo->AnteprimaSfondo(prova::dati(kSfondoMm));
    // Two lines of the plan, one of them frozen by the user.
    for (int k = 0; k < 2; ++k) {
        // These records are put straight into the list and not on the background layer, so they
        // stand for the user's own drawing that the background commands must leave alone.
        auto r = std::make_unique<cad::InfoEntita>();
        r->Entita = QChar(cad::entita::Linea);
        r->Est2 = 1 + k;
        r->Congelato = std::int16_t(k);
        ctx.ListaEntita.push_back(std::move(r));
    }
    // Counts from the end of the list at each call, so it finds the two lines whatever the number
    // of background records before them. It holds as long as nothing is appended after them.
    const auto piano = [&ctx](int k) { return ctx.ListaEntita[ctx.ListaEntita.size() - 2 + k].get(); };
    const auto congelati = [&ctx] {
        int n = 0;
        for (const cad::InfoEntita *r : sfondo(ctx))
            n += r->Congelato != 0;
        return n;
    };
    // The count of heads is the measure for the checks that follow: the commands must reach all n
    // of them and no plan line.
    const int n = int(sfondo(ctx).size());
    w.VociSfondo.at(QStringLiteral("Congela/Scongela sfondo"))->trigger();
    EXPECT_EQ(congelati(), n);
    EXPECT_EQ(w.Sfondo->Sfondo().StatoSfondo, cad::stato_sfondo::Congelato);
    EXPECT_EQ(piano(0)->Congelato, 0);
    EXPECT_EQ(piano(1)->Congelato, 1);
    // The second trigger must undo the first for the background alone. A toggle over the whole
    // drawing would also thaw the second plan line.
    w.VociSfondo.at(QStringLiteral("Congela/Scongela sfondo"))->trigger();
    EXPECT_EQ(congelati(), 0);
    EXPECT_EQ(w.Sfondo->Sfondo().StatoSfondo, cad::stato_sfondo::Posato);
    EXPECT_EQ(piano(1)->Congelato, 1) << "the user's frozen line stays frozen";

    w.VociSfondo.at(QStringLiteral("Seleziona sfondo"))->trigger();
    EXPECT_EQ(ctx.ContatoreSelezione, n);
    EXPECT_EQ(piano(0)->Selezionato, 0);

    // The move: the background selected, then the move command on it.
    w.VociSfondo.at(QStringLiteral("Sposta sfondo"))->trigger();
    EXPECT_EQ(w.Sfondo->Sfondo().StatoSfondo, cad::stato_sfondo::InSpostamento);
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("SPOSTA: %1 entità selezionate").arg(n)));
    EXPECT_EQ(ctx.Comando.Codice, 201);

    // The deletion is asked for while the move is still under way, so it has to work from that
    // state too.
    w.VociSfondo.at(QStringLiteral("Elimina sfondo"))->trigger();
    EXPECT_TRUE(sfondo(ctx).empty());
    EXPECT_EQ(cad::CercaDefinizioneBlocco(ctx.ListaBlocchi, QStringLiteral("SFONDO_CAD_PORTA")), -1);
    // The layer outlives its entities; only the entities, the blocks and the file name are
    // cleared.
    EXPECT_GE(cad::CercaNomeLayer(QStringLiteral("SFONDO_CAD"), ctx.ListaLayer), 0);
    EXPECT_TRUE(w.Sfondo->Sfondo().FileSfondo.isEmpty());
    // The drawing started empty, so only the two plan lines may remain: no continuation record of
    // the background is left behind.
    EXPECT_EQ(ctx.ListaEntita.size(), 2u);
}

TEST(Sfondo, PreviewViewAndItsNavigation)
{
    // The window fitted with a margin of 1.5 %; one point alone still has a scale.
    const cad::VistaAnteprima v = cad::SfondoDisegno::AdattaVista(0, 0, 10, 5, 100, 100);
    // World units per pixel, taken from the tighter side: 10 x 1.03 / 100 = 0.103 across, against
    // 5 x 1.03 / 100 = 0.0515 upwards. The lower corner moves out by 1.5 % of each side, 10 x
    // 0.015 = 0.15 and 5 x 0.015 = 0.075.
    EXPECT_NEAR(v.AntRapp, 0.103, 1e-12);
    EXPECT_NEAR(v.AntMinX, -0.15, 1e-12);
    EXPECT_NEAR(v.AntMinY, -0.075, 1e-12);
    // Width and height are both zero here. A scale of zero would make the conversion from world to
    // pixels divide by zero.
    EXPECT_GT(cad::SfondoDisegno::AdattaVista(2, 2, 2, 2, 100, 80).AntRapp, 0);

    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    Finestre finestre;
    // Set inside the callback so the test can tell afterwards that the window really opened. After
    // the call it is only compared with null, never followed.
    cad::TFinSfondo *s = nullptr;
    finestre.risposte.push_back([&s](QDialog &d) -> std::optional<int> {
        s = dynamic_cast<cad::TFinSfondo *>(&d);
        if (!s)
            return std::nullopt;
        s->resize(900, 560);
        // The preview gets a fixed size before the fit, because the scale depends on it; the
        // tolerances below are based on these 400 by 300 pixels.
        s->ImgAnteprima->resize(400, 300);
        s->ZoomEstensioneAnteprima();
        EXPECT_EQ(s->NOgg, 9);
        EXPECT_EQ(s->GBAnteprima->title(), QStringLiteral("Anteprima e selezione sfondo (9 oggetti di cui 9 attivi)"));
        // The wheel keeps the world point under the cursor.
        const double e = s->Vista.XAEst(120), n = s->Vista.YANord(80);
        const double rapp = s->Vista.AntRapp;
        // 120 is one notch of the wheel in Qt. Turned forward, it divides the units per pixel by
        // 1.25, which brings the drawing closer.
        s->ZoomRotella(120, QPoint(120, 80));
        EXPECT_NEAR(s->Vista.XAEst(120), e, 1e-6 * rapp * 400);
        EXPECT_NEAR(s->Vista.YANord(80), n, 1e-6 * rapp * 300);
        EXPECT_NEAR(s->Vista.AntRapp, rapp / 1.25, 1e-9 * rapp);
        // An area dragged with the right button goes into the four boxes.
        s->SelezionaRettangolo(QRect(QPoint(10, 20), QPoint(110, 120)));
        EXPECT_EQ(s->CBMinE->currentText(), QString::asprintf("%.3f", s->Vista.XAEst(10)));
        EXPECT_EQ(s->CBMaxN->currentText(), QString::asprintf("%.3f", s->Vista.YANord(20)));
        EXPECT_TRUE(s->Last_SelActive);
        // A rectangle under 5 pixels keeps the last one.
        const QString minE = s->CBMinE->currentText();
        // A QRect built from two corners includes both, so this one is 4 by 3 pixels, under the
        // limit on both sides.
        s->SelezionaRettangolo(QRect(QPoint(200, 200), QPoint(203, 202)));
        EXPECT_EQ(s->CBMinE->currentText(), minE);
        s->SelezionaTutto();
        EXPECT_FALSE(s->Last_SelActive);
        return cad::kModaleAnnulla;
    });
    w.Sfondo->AnteprimaSfondo(prova::dati(kSfondoMm));
    ASSERT_TRUE(s);
    // Looking, zooming and selecting in the preview must leave nothing in the drawing when the
    // window is cancelled.
    EXPECT_TRUE(sfondo(w.Contesto()).empty());
}

namespace {

// A picture of one colour, standing for a scanned plan.
QString foto(const QString &file, QSize dimensione, QColor colore, const char *formato)
{
    QImage img(dimensione, QImage::Format_RGB32);
    img.fill(colore);
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(img.save(file, formato));
    return file;
}

// righe is pasted into the statement as it is: one or more tuples in the column order below, such
// as (1, 12, 'JPG', 1, 1, 0) for zone, table, extension, the two factors and the angle.
void tavole(const QString &cartella, const QString &righe)
{
    auto d = db::Database::openFolder(cartella, db::Database::Mode::Create);
    d->createTable(QStringLiteral("TAVOLE"),
                   {db::fField(QStringLiteral("IDZONA"), db::FieldType::Integer), db::fField(QStringLiteral("IDTAVOLA"), db::FieldType::Integer),
                    db::fString(QStringLiteral("ESTENSIONE"), 4), db::fField(QStringLiteral("MOLTX"), db::FieldType::Float),
                    db::fField(QStringLiteral("MOLTY"), db::FieldType::Float), db::fField(QStringLiteral("ANGOLO"), db::FieldType::Float)});
    d->exec(QStringLiteral("INSERT INTO TAVOLE VALUES ") + righe);
}

double campo(const QString &cartella, int tavola, const char *nome)
{
    // Opens the folder again to read what was stored, not what the program holds in memory. The
    // column name goes in as text because SQL parameters can stand only for values; the table
    // number is bound.
    db::Query q(db::Database::openFolder(cartella), QStringLiteral("SELECT %1 FROM TAVOLE WHERE IDTAVOLA = ?1").arg(QLatin1String(nome)));
    q.bind(1, tavola);
    q.open();
    return q.field(QLatin1String(nome)).asDouble();
}

}  // namespace

TEST(Sfondo, NewPlanOverAPictureShowsItsPropertiesThenCalibrates)
{
    prova::Finestra f;
    const QString lavoro = f.percorso(QStringLiteral("lavoro"));
    QDir().mkpath(lavoro);
    // The row's IDTAVOLA, 12, matches the name 12.dxf given to /SALVA below; this is the row the
    // calibration must update.
    tavole(lavoro, QStringLiteral("(1, 12, 'JPG', 1, 1, 0)"));
    const QString jpeg = foto(f.percorso(QStringLiteral("scansione.jpg")), {200, 100}, Qt::white, "JPG");
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), jpeg, QStringLiteral("/SALVA:") + lavoro + QStringLiteral("/12.dxf")});
    Finestre finestre;
    // The properties window: OK with no angle given.
    finestre.risposte.push_back([](QDialog &d) -> std::optional<int> {
        auto *p = dynamic_cast<cad::TFPropImm *>(&d);
        if (!p)
            return std::nullopt;
        EXPECT_EQ(p->TabControl1->count(), 1);
        EXPECT_EQ(p->TabControl1->tabText(0), QStringLiteral("Scansione"));
        EXPECT_EQ(p->LargP->text(), QStringLiteral("Larghezza immagine (in pixel): 200"));
        p->OkButtonClick();
        return p->result();
    });
    f.risposte.accodaValore(QStringLiteral("0.00"));
    // The calibration window: phase 1 starts the picks; phase 2 answers 5 metres.
    finestre.risposte.push_back([](QDialog &d) -> std::optional<int> {
        auto *c = dynamic_cast<cad::TFinCalibraRaster *>(&d);
        if (!c)
            return std::nullopt;
        // The same callback answers both showings of the window. The distance box is enabled only
        // in the second, after the two points are picked, so the 5 metres are entered just then.
        if (c->Calibrazione->isEnabled())
            c->Distanza->setText(QStringLiteral("5"));
        return cad::kModaleOk;
    });
    // Called by hand in place of the timer. The work asked for on the command line starts here,
    // windows included, so the callbacks must already be in place.
    w.TimerZOOMTUTTOTimer();
    EXPECT_EQ(finestre.mostrate, (QStringList{QStringLiteral("Proprietà immagine"), QStringLiteral("Calibrazione raster")}));
    ASSERT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
    cad::ContestoDisegno &ctx = w.Contesto();
    EXPECT_EQ(ctx.Comando.Codice, cad::kCodiceCalibraRaster);
    EXPECT_TRUE(f.messaggi().contains(QStringLiteral("CALIBRAZIONE CON PARAMETRI: Inserire il punto P1 (e,n,q)")));
    // P1 and P2 picked 100 pixels apart, no snap to catch them.
    ctx.Osnap.Modi = 0;
    // 100 pixels at 0.005 units each are 0.5 units in the drawing. Declared as 5 metres, they
    // multiply the factor 1 of the picture by 5 / 0.5 = 10, the value expected below.
    ctx.Vista.ScalaVista = 0.005;
    w.Eventi->Gestore().MousePremuto(100, 200, 0, false);
    EXPECT_EQ(ctx.Comando.Passo, 1);
    // The second point completes the pair: the calibration window comes back for the distance, and
    // its answer is applied before this call returns.
    w.Eventi->Gestore().MousePremuto(200, 200, 0, false);
    EXPECT_EQ(ctx.Comando.Codice, 1020) << "the north symbol command follows the calibration";
    EXPECT_EQ(finestre.mostrate.back(), QStringLiteral("Calibrazione raster"));
    const cad::InfoImmagini &i = w.Sfondo->Immagini().Lista[0];
    EXPECT_NEAR(i.MoltEst, 10, 1e-9);
    EXPECT_NEAR(i.MoltNord, 10, 1e-9);
    // The new factors must reach the table as well as the loaded picture, or the next opening of
    // the plan would use the old ones.
    EXPECT_NEAR(campo(lavoro, 12, "MOLTX"), 10, 1e-9);
    EXPECT_NEAR(campo(lavoro, 12, "MOLTY"), 10, 1e-9);
    EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled());
}

TEST(Sfondo, NewPlanOverADrawingOpensThePreview)
{
    prova::Finestra f;
    QDir().mkpath(f.percorso(QStringLiteral("lavoro")));
    cad::TFinPrincipale &w = f.avvia({QStringLiteral("/CREASFONDO"), prova::dati(kSfondoMm),
                                      QStringLiteral("/SALVA:") + f.percorso(QStringLiteral("lavoro/12.dxf"))});
    Finestre finestre;
    int oggetti = 0;
    // The extra step changes nothing; it only notes how many objects the preview had loaded before
    // OK.
    finestre.risposte.push_back(okSfondo(QStringLiteral("mm."), {}, [&oggetti](cad::TFinSfondo &s) { oggetti = s.NOgg; }));
    w.TimerZOOMTUTTOTimer();
    // value(0) gives an empty string if no window was shown, so the check fails cleanly instead of
    // reading past the end.
    EXPECT_EQ(finestre.mostrate.value(0), QStringLiteral("Sfondo"));
    EXPECT_EQ(oggetti, 9);
    EXPECT_FALSE(sfondo(w.Contesto()).empty());
    // Calibration works on a picture, and here the background is made of entities, so the entry
    // stays off while the move is available.
    EXPECT_FALSE(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled());
    EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Sposta sfondo"))->isEnabled());
}

TEST(Sfondo, PlanOfAProjectGetsItsPictureWithTheStoredFactors)
{
    prova::Finestra f;
    const QString lavoro = f.percorso(QStringLiteral("lavoro"));
    QDir().mkpath(lavoro);
    // The second row belongs to another plan and has other factors, so taking the wrong row would
    // show in the values checked below.
    tavole(lavoro, QStringLiteral("(1, 1, 'JPG', 0.05, 0.05, 0), (1, 2, 'PDF', 0.5, 0.5, 0)"));
    const QString pianta = lavoro + QStringLiteral("/1.dxf");
    ASSERT_TRUE(QFile::copy(prova::dati(QStringLiteral("pianta.dxf")), pianta));
    // 100 pixels at 0.05 metres each cover 5 by 5 metres. The point (2.5, 3) read further down is
    // therefore on the picture and (8, 7) is outside it.
    foto(lavoro + QStringLiteral("/1.JPG"), {100, 100}, QColor(0x30, 0x60, 0xF0), "JPG");
    cad::TFinPrincipale &w = f.avvia({pianta});
    w.TimerZOOMTUTTOTimer();
    ASSERT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
    const cad::InfoImmagini &i = w.Sfondo->Immagini().Lista[0];
    EXPECT_EQ(i.MoltEst, 0.05);
    EXPECT_EQ(i.MoltNord, 0.05);
    EXPECT_EQ(i.NomeFile, lavoro + QStringLiteral("/1.JPG"));
    // The rooms computed, the tracing of the partitions begun.
    EXPECT_TRUE(w.Vani->FinestraVaniAperta());
    EXPECT_EQ(f.messaggi().back(), QStringLiteral("MURO PARETE INTERNA: Inserire il primo punto (e,n,q)"));
    // The picture lies under the plan: inside the first room, away from the walls, its colour.
    const cad::StatoVista &v = w.Contesto().Vista;
    const QImage tela = w.Disegno->Immagine();
    const QColor c(tela.pixel(int(v.EstASchermoX(2.5)), int(v.NordASchermoY(3))));
    // The tolerance is for JPEG, which does not keep colours exactly.
    EXPECT_NEAR(c.blue(), 0xF0, 12);
    EXPECT_NEAR(c.red(), 0x30, 12);
    const QColor fuori(tela.pixel(int(v.EstASchermoX(8)), int(v.NordASchermoY(7))));
    EXPECT_GT(std::abs(fuori.blue() - fuori.red()) + std::abs(fuori.red() - 0x30), 0x40) << "beyond the picture";
}

TEST(Sfondo, PlanPictureFromAPdfBackgroundIsItsJpeg)
{
    prova::Finestra f;
    const QString lavoro = f.percorso(QStringLiteral("lavoro"));
    QDir().mkpath(lavoro);
    // The two factors of the first row differ, so a swap of east and north would be noticed. The
    // extension '../x' is just four characters long and so fits the column.
    tavole(lavoro, QStringLiteral("(1, 2, 'PDF', 0.5, 0.25, 0), (1, 3, '../x', 1, 1, 0)"));
    for (const QString n : {QStringLiteral("2"), QStringLiteral("3")})
        ASSERT_TRUE(QFile::copy(prova::dati(QStringLiteral("pianta.dxf")), lavoro + QLatin1Char('/') + n + QStringLiteral(".dxf")));
    // The row says PDF, but the picture beside the plan is a JPEG with the same number; that is
    // the file to be loaded.
    foto(lavoro + QStringLiteral("/2.jpg"), {10, 10}, Qt::gray, "JPG");
    cad::TFinPrincipale &w = f.avvia({lavoro + QStringLiteral("/2.dxf")});
    w.TimerZOOMTUTTOTimer();
    ASSERT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
    EXPECT_EQ(w.Sfondo->Immagini().Lista[0].MoltNord, 0.25);
    // An extension that names no picture is not made into a path.
    prova::Finestra g;
    cad::TFinPrincipale &x = g.avvia({lavoro + QStringLiteral("/3.dxf")});
    x.TimerZOOMTUTTOTimer();
    EXPECT_TRUE(x.Sfondo->Immagini().Lista.empty());
}

// "Inserisci Immagine" whose window "Proprietà immagine" is cancelled takes nothing: the drawing
// keeps the pictures it had, the one of the same file with its picture.
TEST(Sfondo, APictureWhoseWindowIsCancelledIsNotTaken)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    const QString prima = foto(f.percorso(QStringLiteral("prima.png")), {30, 20}, Qt::white, "PNG");
    const QString seconda = foto(f.percorso(QStringLiteral("seconda.png")), {40, 10}, Qt::white, "PNG");
    // With false no properties window is asked for, so finestre.mostrate later lists only the two
    // cancelled ones. The result is the picture's index in the list, or -1 when nothing is taken.
    ASSERT_EQ(w.Sfondo->InserisciImmagineRaster(false, prima), 0);
    Finestre finestre;  // every window cancelled
    EXPECT_EQ(w.Sfondo->InserisciImmagineRaster(true, seconda), -1);
    // The same file again is the delicate case: dropping the cancelled picture by its name would
    // also remove the one already placed.
    EXPECT_EQ(w.Sfondo->InserisciImmagineRaster(true, prima), -1);
    EXPECT_EQ(finestre.mostrate, (QStringList{QStringLiteral("Proprietà immagine"), QStringLiteral("Proprietà immagine")}));
    ASSERT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
    EXPECT_EQ(w.Sfondo->Immagini().Lista[0].NomeFile, prima);
    // The size, 30 by 20, tells that the entry still holds the first picture and not the 40 by 10
    // one of the cancelled insertion.
    EXPECT_EQ(w.Sfondo->Immagini().Lista[0].MultiImg.size(), QSize(30, 20));
    EXPECT_EQ(w.Sfondo->Immagini().Scheda, 0);
    EXPECT_TRUE(w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->isEnabled());
    // Taken, it stays.
    finestre.risposte.push_back([](QDialog &) -> std::optional<int> { return cad::kModaleOk; });
    EXPECT_EQ(w.Sfondo->InserisciImmagineRaster(true, seconda), 1);
    EXPECT_EQ(w.Sfondo->Immagini().Lista.size(), 2u);
}

TEST(Sfondo, TiffPicturesAreReadAndPcxRefused)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    const QString tif = foto(f.percorso(QStringLiteral("scansione.tif")), {30, 20}, Qt::white, "TIFF");
    EXPECT_EQ(w.Sfondo->InserisciImmagineRaster(false, tif), 0);
    EXPECT_EQ(w.Sfondo->Immagini().Lista[0].MultiImg.size(), QSize(30, 20));
    // A multi-page picture: its pages by number.
    const QString pagine = prova::dati(QStringLiteral("due_pagine.tif"));
    EXPECT_EQ(cad::PagineFiguraRaster(pagine), 2);
    QString errore;
    EXPECT_EQ(cad::CaricaFiguraRaster(pagine, 1, errore).size(), QSize(4, 2));
    // Pages count from 1 and differ in size, so a reader that ignored the number would return 4 by
    // 2 here as well. A number past the last page gives a null image and a reason in errore.
    EXPECT_EQ(cad::CaricaFiguraRaster(pagine, 2, errore).size(), QSize(6, 3));
    EXPECT_TRUE(cad::CaricaFiguraRaster(pagine, 3, errore).isNull());
    EXPECT_FALSE(errore.isEmpty());
    const QString pcx = f.percorso(QStringLiteral("vecchia.pcx"));
    // The file is created empty, so its name is all there is to tell the format by.
    QFile(pcx).open(QIODevice::WriteOnly);
    EXPECT_EQ(w.Sfondo->InserisciImmagineRaster(false, pcx), -1);
    // A single message also means that the TIFF picture above loaded without one.
    ASSERT_EQ(f.risposte.mostrati.size(), 1u);
    EXPECT_TRUE(f.risposte.mostrati[0].testo.startsWith(QStringLiteral("Il formato PCX non è supportato")));
    EXPECT_EQ(w.Sfondo->Immagini().Lista.size(), 1u);
}

TEST(Sfondo, CalibrationWithPointSnapPicksOnNodesOnly)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    const QString png = foto(f.percorso(QStringLiteral("p.png")), {10, 10}, Qt::white, "PNG");
    ASSERT_EQ(w.Sfondo->InserisciImmagineRaster(false, png), 0);
    Finestre finestre;
    finestre.risposte.push_back([](QDialog &d) -> std::optional<int> {
        auto *c = dynamic_cast<cad::TFinCalibraRaster *>(&d);
        if (!c)
            return std::nullopt;
        c->OsnapPuntoButton->click();
        return c->result();
    });
    // Starts from modes that do not include 0x01. The exact 0x01 expected afterwards shows that
    // the point snap replaces the former modes and is not added to them.
    w.Contesto().Osnap.Modi = 0x82;
    w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->trigger();
    EXPECT_EQ(w.Contesto().Osnap.Modi, 0x01);
    EXPECT_EQ(w.Contesto().Comando.Codice, cad::kCodiceCalibraRaster);
    // Step 0: the command has started and waits for P1.
    EXPECT_EQ(w.Contesto().Comando.Passo, 0);
    // Cancelled in phase 1: nothing starts.
    finestre.risposte.clear();
    // The command started above is still active. Its code is cleared so that a zero at the end can
    // only mean that the cancelled window started nothing.
    w.Contesto().Comando.Codice = 0;
    w.VociSfondo.at(QStringLiteral("Calibrazione sfondo"))->trigger();
    EXPECT_EQ(w.Contesto().Comando.Codice, 0);
}

TEST(Sfondo, HatchSidesScaleBothPointsAndTheEllipseKeepsItsRatio)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    cad::SfondoDisegno &s = w.Sfondo->Sfondo();
    s.RegistraListe();
    // Fills the preview list directly, without a file or a window, so each field has a known value
    // before the scaling. Ownership of the record passes to the list.
    const auto record = [&s](QChar tipo, char16_t entita, double e1, double n1, double e2, double n2, double val1) {
        auto r = std::make_unique<cad::InfoEntita>();
        r->Tipo = tipo;
        r->Entita = QChar(entita);
        r->Est1 = e1, r->Nord1 = n1, r->Est2 = e2, r->Nord2 = n2, r->Val1 = val1;
        s.LstEntitaAntep.push_back(std::move(r));
    };
    const QChar testa(cad::entita::Testata), segue(cad::entita::Continuazione);
    record(testa, cad::entita::Tratteggio, 0, 0, 0, 0, 0);
    // Each side of a hatch is a continuation record with both its end points, so Est2 and Nord2
    // are coordinates here and must be scaled.
    record(segue, cad::entita::Tratteggio, 1000, 0, 2000, 0, 0);
    record(segue, cad::entita::Tratteggio, 2000, 0, 2000, 3000, 0);
    record(testa, cad::entita::Ellisse, 500, 500, 1000, 0, 0.5);
    record(testa, cad::entita::Polilinea, 0, 0, 0, 0, 0);
    // The second point of a vertex has no meaning; 7 is put there to show whether the import
    // touches it.
    record(segue, cad::entita::Polilinea, 4000, 0, 7, 7, 0.25);
    // Six records go in but three entities come out, since the count is of heads. The area is wide
    // enough to leave nothing out.
    EXPECT_EQ(s.Importa(0.001, {}, {-1e9, -1e9, 1e9, 1e9}, QStringLiteral("x.dxf")), 3);
    const auto &l = w.Contesto().ListaEntita;
    ASSERT_EQ(l.size(), 6u);
    EXPECT_DOUBLE_EQ(l[1]->Est1, 1);
    EXPECT_DOUBLE_EQ(l[1]->Est2, 2);
    EXPECT_DOUBLE_EQ(l[2]->Nord2, 3);
    EXPECT_DOUBLE_EQ(l[3]->Est1, 0.5);
    EXPECT_DOUBLE_EQ(l[3]->Est2, 1);
    EXPECT_DOUBLE_EQ(l[3]->Val1, 0.5) << "the axis ratio has no unit";
    EXPECT_DOUBLE_EQ(l[5]->Est1, 4);
    EXPECT_DOUBLE_EQ(l[5]->Est2, 7) << "a vertex has one point";
    EXPECT_DOUBLE_EQ(l[5]->Val1, 0.25) << "the bulge has no unit";
}

// An architect's plan in millimetres: the window proposes the unit the file gives, its hatch and
// its dimension come into metres with the lines, and the plan saved with it is read by an
// independent reader without repair, every block under a name it takes.
TEST(Sfondo, AMillimetrePlanProposesItsUnitAndComesWholeIntoMetres)
{
    prova::Finestra f;
    cad::TFinPrincipale &w = f.avvia();
    Finestre finestre;
    QString proposta;
    // Unlike okSfondo, this answer leaves the unit alone, so the import runs with whatever the
    // window proposed.
    finestre.risposte.push_back([&](QDialog &d) -> std::optional<int> {
        auto *s = dynamic_cast<cad::TFinSfondo *>(&d);
        if (!s)
            return std::nullopt;
        proposta = s->CBUM->currentText();
        s->BtOKClick();
        return s->result();
    });
    w.Sfondo->AnteprimaSfondo(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/cad/files/data/appartamento_mm_r2010.dxf"));
    EXPECT_EQ(proposta, QStringLiteral("mm."));
    ASSERT_FALSE(sfondo(w.Contesto()).empty());
    // The path the fixture gives when the save command asks for a file.
    f.fileScelto = f.percorso(QStringLiteral("1.dxf"));
    w.EseguiComando(602);
    const QJsonObject o = prova::oracolo(f.fileScelto);
    EXPECT_TRUE(o.value(QStringLiteral("errori")).toArray().isEmpty());
    EXPECT_TRUE(o.value(QStringLiteral("correzioni")).toArray().isEmpty());
    // DXF marks anonymous blocks with a leading asterisk, so the first character is skipped. A
    // name such as *D1 passes, while an asterisk further on, left by a prefix put before such a
    // name, does not.
    for (const QString &nome : o.value(QStringLiteral("blocchi")).toObject().keys())
        EXPECT_FALSE(nome.mid(1).contains(QLatin1Char('*'))) << nome.toStdString();
    int quote = 0;
    for (const QJsonValue e : o.value(QStringLiteral("entita")).toArray())
        quote += e.toObject().value(QStringLiteral("tipo")).toString() == QLatin1String("DIMENSION");
    EXPECT_EQ(quote, 1);
    // The bathroom's hatch, 2.65 by 5.4 m from (7.05, 0.3).
    const QJsonArray tratteggi = o.value(QStringLiteral("tratteggi")).toArray();
    ASSERT_EQ(tratteggi.size(), 1);
    const QJsonArray linee = tratteggi[0].toObject().value(QStringLiteral("linee")).toArray();
    ASSERT_FALSE(linee.isEmpty());
    for (const QJsonValue l : linee) {
        const QJsonArray c = l.toArray();
        // Each line is four numbers, two points one after the other, so k is 0 and then 2.
        for (int k = 0; k < 4; k += 2) {
            // The hatch runs from 7.05 to 9.70 across, centre 8.375 and half width 1.325, and from
            // 0.3 to 5.7 upwards, centre 3.0 and half height 2.7. The tolerances are those halves
            // rounded up, so each end must lie inside the bathroom.
            EXPECT_NEAR(c[k].toDouble(), 8.375, 1.33);
            EXPECT_NEAR(c[k + 1].toDouble(), 3.0, 2.71);
        }
    }
}
