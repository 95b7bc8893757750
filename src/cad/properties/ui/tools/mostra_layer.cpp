// Shows the layer window over a small drawing with a few layers, for a look at it; with
// --schermata <file.png> it saves its picture and ends.

#include "cad/base/messaggi.h"
#include "cad/properties/ui/finestra_layer.h"
#include "cad/properties/ui/finestra_tipo_linea.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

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
    cad::TFinTipoLinea tipo(ctx);
    cad::TFinImpostaLayer finestra(ctx, nullptr, &tipo);
    finestra.SelezionaRighe({2, 3});
    finestra.NomeLayer->setText(QStringLiteral("QUOTE"));
    const QStringList argomenti = app.arguments();
    const int i = int(argomenti.indexOf(QStringLiteral("--schermata")));
    finestra.show();
    if (i >= 0 && i + 1 < argomenti.size()) {
        QTimer::singleShot(300, [&] {
            finestra.grab().save(argomenti[i + 1]);
            app.quit();
        });
    }
    return app.exec();
}
