// An L-shaped flat traced with the commands a certifier uses (the wall tracing window over the
// polyline command, the text command, the north symbol turned 30°), then "Crea Vani" in the
// rooms window. Every figure below is worked out by hand from the plan:
//
//   (0,10) +-----------------------+----+ (7,10)      outline: (0,0) (12,0) (12,5) (7,5) (7,10) (0,10)
//          |  Studio            (5,10)  |             partitions: x = 7 from y 0 to 5, y = 5 and y = 6.5
//          |                       |Rip.|                         from x 0 to 7, the closet (5,10) (5,8.5) (7,8.5)
//          |               (5,8.5) +----+ (7,8.5)
//          |                            |
//   (0,6.5)+----------------------------+ (7,6.5)
//          |  Corridoio                 |
//     (0,5)+----------------------------+ (7,5) -------+ (12,5)
//          |  Soggiorno                 |   Camera     |
//          |                            |              |
//     (0,0)+----------------------------+ (7,0) -------+ (12,0)

#include "cad/building/ui/finestra_tracciamento.h"
#include "cad/building/ui/finestra_vani.h"
#include "cad/commands/comando_orientamento.h"
#include "cad/files/prova_dxf.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <numbers>

namespace {

using namespace cad;

// One expected row of the rooms grid plus the sides behind it. Keying external walls by their
// middle in whole centimetres avoids comparing doubles and does not depend on the side a room
// starts from.
struct VanoAtteso {
    const char *nome;
    double area, perimetro;
    int muri, porte, infissi;
    std::vector<double> lati;  // lengths, sorted
    // The external walls by their middle (cm) and the name of their orientation.
    std::map<std::pair<int, int>, QString> esterni;
};

// Both windows work on one drawing, as in the program: the tracing window feeds the command
// engine, and the rooms window later reads the entities this produced. Helper methods turn plan
// coordinates and typed answers into the mouse and keyboard steps the commands expect.
struct PiantaComandi : ::testing::Test {
    prova::Disegno d{true};
    ContestoDisegno &ctx = d.ctx;
    ComandiDisegno cmd{ctx};
    std::unique_ptr<TFinGestMuri> tracciamento;
    GestioneVani vani{ctx};
    std::unique_ptr<TFinGestVani> finestraVani;

    void SetUp() override
    {
        // qEnvironmentVariable gives an empty string when QV_DATA is not set, and the path would
        // then be just "/cad/".
        ctx.Cartelle.SupportPath = qEnvironmentVariable("QV_DATA") + QStringLiteral("/cad/");
        // At 0.01 per pixel, 1400 by 1200 pixels cover 14 by 12, from -1 to 13 across and -1 to 11
        // up. The 12 by 10 plan fits with a margin of 1 on each side.
        ctx.Vista.ScalaVista = 0.01;
        ctx.Vista.LarghezzaCanvas = 1400;
        ctx.Vista.AltezzaCanvas = 1200;
        ctx.Vista.MinimoEstVista = -1;
        ctx.Vista.MinimoNordVista = -1;
        // With object snap off, a click lands where it is aimed and is not drawn to a nearby
        // corner or wall.
        ctx.Osnap.Modi = 0;
        // The counter is global, so it is reset to keep the IDs independent of tests that ran
        // earlier.
        ProssimoIDElemento = 1;
        tracciamento = std::make_unique<TFinGestMuri>(ctx, cmd, ServiziTracciamento{});
        finestraVani = std::make_unique<TFinGestVani>(ctx, vani, ServiziVani{});
    }
    void TearDown() override
    {
        // The windows hold on to the drawing and to vani, so they are released first, the rooms
        // window before the tracing one.
        finestraVani.reset();
        tracciamento.reset();
    }
    void clic(double e, double n, int pulsante = 0)
    {
        // int() cuts off any fraction of a pixel, so plan points should stay on multiples of 0.01.
        cmd.PassoMouse(int(ctx.Vista.EstASchermoX(e)), int(ctx.Vista.NordASchermoY(n)), pulsante, nullptr);
    }
    void polilinea(int modo, const std::vector<std::pair<double, double>> &punti)
    {
        // The mode selects what is traced; the test uses 1 for the outline, 3 for partitions, 5
        // for doors and 6 for windows.
        tracciamento->ApriTracciamentoMuri(modo);
        for (const auto &[e, n] : punti)
            clic(e, n);
        // Some pieces may end by themselves after their last point. The closing click is sent only
        // while a command is still active, so it cannot start or disturb anything else.
        if (ctx.Comando.Codice != 0)
            clic(0, 0, 1);  // the right button ends the polyline
    }
    void digita(const QString &t)
    {
        cmd.RigaComando = t;
        // 13 is the Enter key, which makes the command read RigaComando as the answer to its
        // current prompt.
        cmd.PassoTastiera(13, nullptr);
    }
    void testo(double e, double n, const QString &t)
    {
        cmd.Avvia(codice_comando::Testo, nullptr);
        // The comma separates the two coordinates and arg writes decimals with a point, so (3,
        // 5.7) is typed as "3,5.7".
        digita(QStringLiteral("%1,%2").arg(e).arg(n));
        digita(QStringLiteral("0.2"));
        digita(QStringLiteral("0"));
        digita(t);
        // An empty answer follows the text, and then 27, the Escape key, leaves the command so
        // that the next one starts from rest.
        digita(QString());
        cmd.PassoTastiera(27, nullptr);
    }
    std::vector<int> teste(int tipo) const
    {
        std::vector<int> out;
        const int vano = CercaNomeLayer(QStringLiteral("VANO"), ctx.ListaLayer);
        for (int i = 0; i < int(ctx.ListaEntita.size()); ++i) {
            Mur_Entita m;
            const InfoEntita &r = *ctx.ListaEntita[std::size_t(i)];
            // Restricted to heads of polylines on the VANO layer. For doors and windows this picks
            // the copies made for the rooms and skips the ones traced on their own layers.
            if (r.testata() && r.Entita == QChar(entita::Polilinea) && r.Layer == vano
                && LeggiAttributiElemento(ctx.ListaEntita, i, m) == tipo)
                out.push_back(i);
        }
        return out;
    }
    Mur_Entita dati(int i) const
    {
        Mur_Entita m;
        LeggiAttributiElemento(ctx.ListaEntita, i, m);
        return m;
    }
};

TEST_F(PiantaComandi, AppartamentoAElleConSimboloNordRuotatoDiTrentaGradi)
{
    // The outline, closed by "Chiudi muro"; the partitions; doors and windows on their walls.
    tracciamento->ApriTracciamentoMuri(1);
    for (const auto &[e, n] : std::vector<std::pair<double, double>>{{0, 0}, {12, 0}, {12, 5}, {7, 5}, {7, 10}, {0, 10}})
        clic(e, n);
    // Six corners were clicked; the button adds the seventh side, from (0,10) back to (0,0), and
    // ends the command.
    tracciamento->BtChiudiMuroClick();
    ASSERT_EQ(ctx.Messaggi.ultima(), QStringLiteral("- Muro chiuso -"));
    polilinea(3, {{7, 0}, {7, 5}});
    polilinea(3, {{0, 5}, {7, 5}});
    polilinea(3, {{0, 6.5}, {7, 6.5}});
    // The closet needs only two sides, because the outline already provides its top and its right.
    polilinea(3, {{5, 10}, {5, 8.5}, {7, 8.5}});
    polilinea(5, {{1, 5}, {1.9, 5}});      // living room - corridor
    polilinea(5, {{3, 6.5}, {3.9, 6.5}});  // corridor - study
    polilinea(5, {{7, 1}, {7, 1.9}});      // living room - bedroom
    polilinea(5, {{5, 9}, {5, 9.7}});      // study - closet
    polilinea(5, {{0, 5.5}, {0, 6.4}});    // entrance
    polilinea(6, {{2, 0}, {3.4, 0}});
    polilinea(6, {{12, 2}, {12, 3.2}});
    polilinea(6, {{1, 10}, {2.4, 10}});
    polilinea(6, {{0, 8}, {0, 9.2}});
    testo(3, 2, QStringLiteral("Soggiorno"));
    // A second text in the same room. The expected name is still "Soggiorno", so a text that
    // states an area must not be taken as the description.
    testo(3, 3, QStringLiteral("35 mq"));
    testo(9, 2, QStringLiteral("Camera"));
    testo(3, 5.7, QStringLiteral("Corridoio"));
    testo(2, 8, QStringLiteral("Studio"));
    testo(5.5, 9.2, QStringLiteral("Ripostiglio"));

    // The north symbol placed and turned by 30° in its property window.
    SimboloOrientamento simbolo(ctx);
    // Stands in for the property window and turns whatever is selected by π/6. This works because
    // the new symbol is the selected entity when the hook is called.
    simbolo.ModificaProprietaSelezionate = [this](int, int) {
        for (auto &r : ctx.ListaEntita)
            if (r->Selezionato > 0)
                r->Ang1 = std::numbers::pi / 6;
    };
    simbolo.ComandoSimboloOrientamento(nullptr);
    // The point (11, 9) lies in the notch of the L, outside all rooms.
    simbolo.InserisciSimboloOrientamento(nullptr, int(ctx.Vista.EstASchermoX(11)), int(ctx.Vista.NordASchermoY(9)), 0);
    // An unturned symbol points up the sheet, 90° from east; 30° more gives 120°, which is 2π/3.
    ASSERT_NEAR(DirezioneNord(ctx), 2 * std::numbers::pi / 3, 1e-12);

    finestraVani->ButtonCREAVANIClick();
    EXPECT_TRUE(vani.ModoComputo);
    EXPECT_EQ(vani.ModoSelezioneOggetti, 2);
    EXPECT_FALSE(finestraVani->LbNord->isVisible());
    // Rooms add up to 35 + 25 + 10.5 + 21.5 + 3 = 95, and the outline to 12 × 5 + 7 × 5 = 95, so
    // no area is lost or counted twice.
    EXPECT_EQ(finestraVani->LbAreaTot->text(), QStringLiteral(" Area vani = mq. 95.000 - Area totale = mq. 95.000"));

    // North lies 120° from east on the sheet: a wall facing down the sheet faces 210° (south-west),
    // one facing right 120° (south-east), up 30° (north-east), left 300° (north-west).
    const VanoAtteso attesi[] = {
        {"Soggiorno", 35, 24, 4, 2, 1, {5, 5, 7, 7}, {{{350, 0}, "Sud Ovest"}, {{0, 250}, "Nord Ovest"}}},
        {"Camera", 25, 20, 4, 1, 1, {5, 5, 5, 5}, {{{950, 0}, "Sud Ovest"}, {{1200, 250}, "Sud Est"}, {{950, 500}, "Nord Est"}}},
        {"Corridoio", 10.5, 17, 4, 3, 0, {1.5, 1.5, 7, 7}, {{{0, 575}, "Nord Ovest"}, {{700, 575}, "Sud Est"}}},
        {"Studio", 21.5, 21, 6, 2, 2, {1.5, 2, 2, 3.5, 5, 7},
         {{{0, 825}, "Nord Ovest"}, {{250, 1000}, "Nord Est"}, {{700, 750}, "Sud Est"}}},
        {"Ripostiglio", 3, 7, 4, 1, 0, {1.5, 1.5, 2, 2}, {{{600, 1000}, "Nord Est"}, {{700, 925}, "Sud Est"}}},
    };
    QTableWidget &griglia = *finestraVani->SgVani;
    ASSERT_EQ(griglia.rowCount(), 5);
    // Rows are found by description, so the test does not depend on the order in which rooms are
    // detected.
    std::map<QString, int> righe;
    for (int r = 0; r < griglia.rowCount(); ++r)
        righe[griglia.item(r, 2)->text()] = r;
    std::map<QString, int> idVani;
    for (const VanoAtteso &a : attesi) {
        const QString nome = QString::fromUtf8(a.nome);
        // Must come before righe[nome]: the map would insert a missing name with row 0 and the
        // checks would then run on another room.
        ASSERT_TRUE(righe.count(nome)) << a.nome;
        const int r = righe[nome];
        EXPECT_EQ(griglia.item(r, 3)->text(), TestoTreDecimali(a.area)) << a.nome;
        EXPECT_EQ(griglia.item(r, 4)->text(), TestoTreDecimali(a.perimetro)) << a.nome;
        EXPECT_EQ(griglia.item(r, 5)->text().toInt(), a.muri) << a.nome;
        EXPECT_EQ(griglia.item(r, 6)->text().toInt(), a.porte) << a.nome;
        EXPECT_EQ(griglia.item(r, 7)->text().toInt(), a.infissi) << a.nome;

        const int id = griglia.item(r, 1)->text().toInt();
        idVani[nome] = id;
        const int testa = CercaElementoPerID(ctx, id);
        ASSERT_GE(testa, 0) << a.nome;
        const Mur_Entita v = dati(testa);
        EXPECT_EQ(v.Descrizione, nome);
        EXPECT_NEAR(v.Area, a.area, 1e-9);
        EXPECT_NEAR(v.Volume, 2.7 * a.area, 1e-3);
        std::vector<double> lati;
        std::map<std::pair<int, int>, QString> esterni;
        int tramezze = 0;
        const ListaRecord &l = ctx.ListaEntita;
        // The head is at testa and the first vertex at testa + 1, so sides begin at testa + 2.
        // Record k carries the attributes of the side that runs from vertex k - 1 to vertex k.
        for (int k = testa + 2; k <= UltimoRecordEntita(l, testa); ++k) {
            const Mur_Entita m = dati(k);
            EXPECT_EQ(m.ID_Vano, id);
            EXPECT_NEAR(m.Altezza, 2.7, 1e-9);
            // Rounded to thousandths so the sorted lengths can be compared exactly with the
            // literals.
            lati.push_back(std::round(m.Lunghezza * 1000) / 1000);
            if (m.Tipo == tipo_elemento::MuroEsterno) {
                // Half the sum times 100 is the sum times 50: the living room's lower wall gives
                // (0 + 7) × 50 = 350. lround keeps a result just under a whole number from
                // dropping by one.
                const int e = int(std::lround((l[std::size_t(k - 1)]->Est1 + l[std::size_t(k)]->Est1) * 50));
                const int n = int(std::lround((l[std::size_t(k - 1)]->Nord1 + l[std::size_t(k)]->Nord1) * 50));
                // The sector is the wall's direction measured clockwise from north and rounded to
                // 45°. Facing down the sheet is 210 / 45 = 4.67, so sector 5, "Sud Ovest"; facing
                // right is 120 / 45 = 2.67, so 3, "Sud Est".
                esterni[{e, n}] = NomeSettore(m.Orientamento);
            } else {
                EXPECT_EQ(m.Tipo, tipo_elemento::MuroTramezza);
                ++tramezze;
            }
        }
        std::sort(lati.begin(), lati.end());
        EXPECT_EQ(lati, a.lati) << a.nome;
        EXPECT_EQ(esterni, a.esterni) << a.nome;
        // The wall count is the number of sides, not of walls as traced. The study has 6: three on
        // the outline, cut where the closet meets it, and three partitions, two of them shared
        // with the closet.
        EXPECT_EQ(tramezze, a.muri - int(a.esterni.size())) << a.nome;
    }

    // The door between the living room and the corridor: one copy in each, each naming the other.
    int copie = 0;
    for (int i : teste(tipo_elemento::Porta)) {
        const Mur_Entita p = dati(i);
        const InfoEntita &v = *ctx.ListaEntita[std::size_t(i + 1)];
        // Record i + 1 is the door's first vertex. A height of 5 and an x of at most 2 single out
        // the door traced from (1, 5) to (1.9, 5), whichever end comes first.
        if (std::fabs(v.Nord1 - 5) > 1e-9 || v.Est1 > 2)
            continue;
        ++copie;
        EXPECT_TRUE(p.IsInterna);
        EXPECT_NEAR(p.Lunghezza, 0.9, 1e-9);
        EXPECT_NEAR(p.Area, 0.9 * 2.1, 1e-9);
        const bool dalSoggiorno = p.ID_Vano == idVani[QStringLiteral("Soggiorno")];
        // The expected neighbour depends on which copy is being read, since the order of the
        // copies in the list is not fixed.
        EXPECT_EQ(p.ID_Vano2, idVani[dalSoggiorno ? QStringLiteral("Corridoio") : QStringLiteral("Soggiorno")]);
    }
    EXPECT_EQ(copie, 2);
    // The bedroom window faces the same way as its wall.
    for (int i : teste(tipo_elemento::Finestra))
        if (std::fabs(ctx.ListaEntita[std::size_t(i + 1)]->Est1 - 12) < 1e-9) {
            // The wall at x = 12 faces right on the sheet, 120° from north, and an opening takes
            // its sector from the wall it sits in.
            EXPECT_EQ(NomeSettore(dati(i).Orientamento), QStringLiteral("Sud Est"));
            EXPECT_FALSE(dati(i).IsInterna);
        }
}

}  // namespace
