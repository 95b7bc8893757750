// Shows a property window over a small drawing, for a look at it: the line window, or the one
// named after --finestra (punto, cerchio, arco, ellisse, testo, polilinea, area, tratteggio,
// blocco, orientamento); with --schermata <file.png> it saves its picture and ends.

#include "cad/properties/ui/finestra_info_area.h"
#include "cad/properties/ui/finestra_info_blocco.h"
#include "cad/properties/ui/finestra_info_polilinea.h"
#include "cad/properties/ui/finestra_info_tratteggio.h"
#include "cad/properties/ui/finestre_proprieta.h"

#include <QApplication>
#include <QTimer>
#include <memory>

// Each branch fills a record, hands it to the matching window and stores that window behind the
// common base pointer. The path and the picture are then handled once for all kinds.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    cad::ContestoDisegno ctx;
    ctx.ListaTipiLinea = {cad::TipoLineaContinua(), {QStringLiteral("TRATTEGGIATA"), QStringLiteral("__ __ __"), {{2, 1}, {1, 0.5}}}};
    // The order counts: records below name a layer by its position from 0, so 1 stands for MURI, 2
    // for TESTI and 3 for ^ORIENTAMENTO.
    for (const char *nome : {"0", "MURI", "TESTI", "^ORIENTAMENTO"})
        cad::AggiungiLayer(QString::fromLatin1(nome), 0xFFFFFF, 0, ctx.ListaLayer, 0);
    ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}, {QStringLiteral("QUOTE"), -2, 0.25, 0.8}};
    ctx.Impostazioni.DecimaliCoordinate = 3;
    // The first value is π/180, the radians in one degree.
    ctx.Impostazioni.Angoli = {3.14159265358979323846 / 180, 0, 0};
    ctx.ListaTratteggi = {{QStringLiteral("ANSI31"), {}}, {QStringLiteral("MATTONI"), {}}};
    // The block branch below puts one of these two names in its record, so a name changed here
    // must be changed there too.
    for (const char *nome : {"PORTA", "^ORIENTAMENTO"}) {
        auto d = std::make_unique<cad::InfoEntita>();
        d->Entita = QChar(cad::entita::Blocco);
        d->Testo = QString::fromLatin1(nome);
        ctx.ListaBlocchi.push_back(std::move(d));
    }
    // The outline (0,0) (6,0) (6,4) (0,4) with a half circle on its first side, as a closed
    // polyline, an area or a hatch.
    const auto contorno = [&ctx](QChar tipo) {
        const double p[][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
        auto h = std::make_unique<cad::InfoEntita>();
        h->Entita = tipo;
        h->Gestore = 0x2B0;
        h->Layer = 1;
        // The header record goes in first and its sides follow it. The list is still empty when a
        // branch calls this, so the header lands at index 0, the index those branches pass on.
        h->Val1 = tipo == QChar(cad::entita::Polilinea) ? 1 : -1;
        h->TipoLinea = tipo == QChar(cad::entita::Polilinea) ? -1 : 1;
        ctx.ListaEntita.push_back(std::move(h));
        // The fifth polyline record starts again at the first corner, through k % 4: k = 4 gives
        // (0,0) to (6,0). Areas and hatches need four, because the record k = 3 already runs from
        // (0,4) back to (0,0).
        const int n = tipo == QChar(cad::entita::Polilinea) ? 5 : 4;
        for (int k = 0; k < n; ++k) {
            auto v = std::make_unique<cad::InfoEntita>();
            v->Tipo = QChar(cad::entita::Continuazione);
            v->Entita = tipo;
            v->Gestore = 0x2B1 + k;
            v->Est1 = p[k % 4][0], v->Nord1 = p[k % 4][1];
            v->Est2 = p[(k + 1) % 4][0], v->Nord2 = p[(k + 1) % 4][1];
            // Only the first polyline record carries 1, the half circle; every area and hatch
            // record carries 0.
            v->Val1 = k == 0 && tipo == QChar(cad::entita::Polilinea) ? 1 : 0;
            ctx.ListaEntita.push_back(std::move(v));
        }
    };

    // One record serves every branch that does not call contorno. It starts as the line from (2,
    // 1.5, 0) to (7, 4, 3), and a branch overwrites just the fields its own kind needs.
    auto r = std::make_unique<cad::InfoEntita>();
    r->Gestore = 0x1A2;
    r->Layer = 1;
    r->Colore = 0x0000FF;
    r->Est1 = 2, r->Nord1 = 1.5, r->Quota1 = 0;
    r->Est2 = 7, r->Nord2 = 4, r->Quota2 = 3;
    const QStringList argomenti = app.arguments();
    // An absent option, or one with no word after it, gives an empty string, which selects the
    // line window or leaves the picture unsaved.
    const auto valore = [&](const char *nome) {
        const int i = int(argomenti.indexOf(QLatin1String(nome)));
        return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    };
    const QString quale = valore("--finestra");
    std::unique_ptr<cad::FinestraProprieta> finestra;
    QString parola = QStringLiteral("Linea");
    if (quale == QLatin1String("testo")) {
        r->Entita = QChar(cad::entita::Testo);
        r->Layer = 2;
        r->TipoLinea = 1;
        r->Est2 = 2, r->Nord2 = 2, r->Quota2 = 0;
        // The angle is π/6 radians, that is 30 degrees.
        r->Val1 = 0.5, r->Val2 = 0.8, r->Ang1 = 0.5235987755982988;
        // The two line breaks in a row put an empty line in the middle, so the window is seen with
        // a text of three lines.
        r->Testo = QStringLiteral("Soggiorno\n\nH = 2.70 m");
        auto f = std::make_unique<cad::TFinInfoTesto>(ctx);
        f->Riempi(cad::RiempiTesto(ctx, *r));
        finestra = std::move(f);
        parola = QStringLiteral("Testo");
    } else if (quale == QLatin1String("punto")) {
        auto f = std::make_unique<cad::TFinInfoPunto>(ctx);
        f->Riempi(cad::RiempiPunto(ctx, *r));
        finestra = std::move(f);
        parola = QStringLiteral("Punto");
    } else if (quale == QLatin1String("cerchio")) {
        r->Val1 = 2;
        auto f = std::make_unique<cad::TFinInfoCerchio>(ctx);
        f->Riempi(cad::RiempiCerchio(ctx, *r));
        finestra = std::move(f);
        parola = QStringLiteral("Cerchio");
    } else if (quale == QLatin1String("arco")) {
        r->Val1 = 2, r->Ang1 = 0.5, r->Ang2 = 2;
        auto f = std::make_unique<cad::TFinInfoArco>(ctx);
        f->Riempi(cad::RiempiArco(ctx, *r));
        finestra = std::move(f);
        parola = QStringLiteral("Arco");
    } else if (quale == QLatin1String("ellisse")) {
        r->Entita = QChar(cad::entita::Ellisse);
        // For an ellipse the second point is the major-axis vector from the centre. Here (4, 0)
        // with ratio 0.5 gives half-axes 4 and 2, and the parameters 0 and 2π make it whole.
        r->Est2 = 4, r->Nord2 = 0, r->Quota2 = 0, r->Val1 = 0.5, r->Ang1 = 0, r->Ang2 = 6.283185307179586;
        // This window reads its record from the drawing's list, so the record moves there and r is
        // null from here on. IL must be set to its index, 0, before the window refreshes.
        ctx.ListaEntita.push_back(std::move(r));
        auto f = std::make_unique<cad::TFinInfoEllisse>(ctx);
        f->IL = 0;
        f->AggiornaDatiEllisse();
        finestra = std::move(f);
        parola = QStringLiteral("Ellisse");
    } else if (quale == QLatin1String("polilinea")) {
        // The records must be in the list before RiempiPolilinea looks them up by index; the area
        // and hatch branches keep the same order.
        contorno(QChar(cad::entita::Polilinea));
        auto f = std::make_unique<cad::TFinInfoPolilinea>(ctx);
        f->Riempi(cad::RiempiPolilinea(ctx, 0));
        finestra = std::move(f);
        parola = QStringLiteral("Polilinea");
    } else if (quale == QLatin1String("area")) {
        contorno(QChar(cad::entita::Area));
        auto f = std::make_unique<cad::TFinInfoArea>(ctx);
        f->Riempi(cad::RiempiAreaFaccia(ctx, 0));
        finestra = std::move(f);
        parola = QStringLiteral("Area");
    } else if (quale == QLatin1String("tratteggio")) {
        contorno(QChar(cad::entita::Tratteggio));
        auto f = std::make_unique<cad::TFinInfoTratteggio>(ctx);
        f->Riempi(cad::RiempiTratteggio(ctx, 0));
        finestra = std::move(f);
        parola = QStringLiteral("Tratteggio");
    } else if (quale == QLatin1String("blocco") || quale == QLatin1String("orientamento")) {
        // Both names open the block window; the flag picks the block name and the layer that go
        // with it.
        const bool nord = quale == QLatin1String("orientamento");
        r->Entita = QChar(cad::entita::Blocco);
        r->Testo = nord ? QStringLiteral("^ORIENTAMENTO") : QStringLiteral("PORTA");
        r->Layer = nord ? 3 : 1;
        r->Est2 = 1, r->Nord2 = 1, r->Quota2 = 1, r->Ang1 = 0.25;
        // Set before RiempiBlocco, which receives the context.
        ctx.SettoreNordCorrente = 1;
        auto f = std::make_unique<cad::TFinInfoBlocco>(ctx);
        f->Riempi(cad::RiempiBlocco(ctx, *r));
        finestra = std::move(f);
        parola = QStringLiteral("Blocco");
    } else {
        // Also taken for an unknown name; parola keeps its initial "Linea".
        auto f = std::make_unique<cad::TFinInfoLinea>(ctx);
        f->Riempi(cad::RiempiLinea(ctx, *r));
        finestra = std::move(f);
    }
    // Every branch has set the window by now, so no null test is needed.
    finestra->ImpostaCammino(parola, 2, 5, QLatin1Char(' '));
    finestra->show();
    const QString schermata = valore("--schermata");
    if (!schermata.isEmpty()) {
        // Runs from the event loop after 300 ms, when the window has had time to paint; quitting
        // then makes exec return.
        QTimer::singleShot(300, [&] {
            finestra->grab().save(schermata);
            app.quit();
        });
    }
    return app.exec();
}
