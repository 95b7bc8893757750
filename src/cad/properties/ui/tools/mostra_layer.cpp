// Shows a settings window over a small drawing with a few layers, for a look at it: the layer
// window, or the one named after --finestra (colore, tipolinea, punto, unita, tratteggio, stile);
// with --schermata <file.png> it saves its picture and ends.

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_colore.h"
#include "cad/properties/ui/finestra_layer.h"
#include "cad/properties/ui/finestra_tipo_linea.h"
#include "cad/properties/ui/finestre_stile_testo.h"
#include "cad/properties/ui/finestre_stili.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <memory>

// Everything the windows refer to (context, line type window, style dialog) is a local declared
// before the window pointer, so it is destroyed after the window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    cad::ContestoDisegno ctx;
    ctx.ListaTipiLinea = {cad::TipoLineaContinua(), {QStringLiteral("TRATTEGGIATA"), QStringLiteral("__ __ __"), {{2, 1}, {1, 0.5}}}};
    const struct {
        const char *nome;
        int colore, tipo, congelato;
    } layer[] = {{"0", 0xFFFFFF, 0, 0},      {"MURI", 0x0000FF, 0, 0},     {"FINESTRE", 0xFFFF00, 1, 0},
                 {"VANO", 0x00FF00, 0, 0},   {"ARREDI", 0x123456, 1, 1},   {"^ORIENTAMENTO", 0x808080, 0, 0}};
    for (const auto &l : layer)
        cad::AggiungiLayer(QString::fromLatin1(l.nome), l.colore, l.tipo, ctx.ListaLayer, l.congelato);
    ctx.LayerCorrente = 1;
    ctx.ListaTratteggi = {{QStringLiteral("ANSI31"), {}}, {QStringLiteral("NET"), {}}};
    ctx.FontiWindows.FontiWindows = QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")};
    ctx.ListaStiliTesto = {{QStringLiteral("STANDARD"), -1, 0, 1}, {QStringLiteral("QUOTE"), -2, 0.25, 0.8}};

    const QStringList argomenti = app.arguments();
    // Gives the word after the named option: with "--finestra colore" it answers "colore". A
    // missing option, or one that ends the command line, gives an empty string.
    const auto valore = [&](const char *nome) {
        const int i = int(argomenti.indexOf(QLatin1String(nome)));
        return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    };
    const QString quale = valore("--finestra");
    // These two stay outside the branches because the layer and text style windows are handed a
    // pointer or reference to them, which must stay valid until the event loop ends.
    cad::TFinTipoLinea tipo(ctx);
    cad::TFinNuovoModificaStile dialogo(ctx);
    std::unique_ptr<QDialog> finestra;
    if (quale == QLatin1String("colore")) {
        // Kept under its own type until the sample is set, since the QDialog pointer it moves into
        // does not offer that call.
        auto f = std::make_unique<cad::TFinColore>();
        f->ImpostaCampione(cad::CampioneDaValore(0x0080FF));
        finestra = std::move(f);
    } else if (quale == QLatin1String("tipolinea")) {
        finestra = std::make_unique<cad::TFinTipoLinea>(ctx);
    } else if (quale == QLatin1String("punto")) {
        finestra = std::make_unique<cad::TFinStilePunto>(ctx, nullptr);
    } else if (quale == QLatin1String("unita")) {
        finestra = std::make_unique<cad::TFinUnitaMisura>(ctx, nullptr);
    } else if (quale == QLatin1String("tratteggio")) {
        finestra = std::make_unique<cad::TFinStileTratteggio>(ctx, nullptr);
    } else if (quale == QLatin1String("stile")) {
        auto f = std::make_unique<cad::TFinImpostaStileFonte>(ctx, dialogo);
        f->FormShow();
        finestra = std::move(f);
    } else {
        // No option and an unknown name both end here.
        auto f = std::make_unique<cad::TFinImpostaLayer>(ctx, nullptr, &tipo);
        f->SelezionaRighe({2, 3});
        f->NomeLayer->setText(QStringLiteral("QUOTE"));
        finestra = std::move(f);
    }
    finestra->show();
    const QString schermata = valore("--schermata");
    if (!schermata.isEmpty()) {
        // The timer fires only once exec runs the event loop, so the 300 ms leave time for the
        // first painting before the grab. Capturing by reference works because main stays inside
        // exec, with its locals alive, when the lambda runs.
        QTimer::singleShot(300, [&] {
            finestra->grab().save(schermata);
            app.quit();
        });
    }
    return app.exec();
}
