// Shows the measurement window over two measures with their openings, or (--rilievo) the list of
// a component survey, for a look at the windows:
//   cad_building_mostra_misure [--rilievo] [--schermata <picture.png>]
// The drawing's tables are made in a temporary folder; with --schermata the window is drawn into
// the picture and the program ends.

#include "cad/building/rilievo_componenti.h"
#include "cad/building/ui/finestra_misure.h"
#include "cad/building/ui/rilievo_componenti_form.h"
#include "cad/geometry/costruttori.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Fills the measure table with a room and a wall and gives each the same two openings, a door and
// a window. The room's figures agree with its formula: 4.000 x 3.000 gives the area 12 and the
// perimeter 14.
void MisureDiProva(const cad::LuogoMisure &luogo)
{
    // Has to come before the two opens below: the temporary folder starts out empty.
    cad::AssicuraTabelleMisure(luogo);
    const db::DatabasePtr d = cad::DatabaseMisure(luogo);
    db::Table m(d, luogo.TabellaMisure()), f(d, luogo.TabellaFori());
    m.open();
    f.open();
    struct Misura {
        const char *tipo, *gruppo, *nome;
        double superficie, perimetro;
        int tipoFormula;
        const char *formula;
    };
    for (const Misura &x : {Misura{"VANI", "Piano terra", "Soggiorno", 12, 14, 3, "(4.000 x 3.000)"},
                            Misura{"PARETI", "Piano terra", "Parete nord", 0, 5, 0, "5.0000"}}) {
        m.append();
        m.field(QStringLiteral("TIPOLOGIA")).setString(QString::fromUtf8(x.tipo));
        m.field(QStringLiteral("GRUPPO")).setString(QString::fromUtf8(x.gruppo));
        m.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(x.nome));
        m.field(QStringLiteral("SUPNETTA")).setDouble(x.superficie);
        m.field(QStringLiteral("PERIMETRO")).setDouble(x.perimetro);
        m.field(QStringLiteral("TIPOFORMULA")).setInteger(x.tipoFormula);
        m.field(QStringLiteral("FORMULA")).setString(QString::fromUtf8(x.formula));
        // Written by hand, so it must stay equal to the number of appendRecord calls below.
        m.field(QStringLiteral("NUMFORI")).setInteger(2);
        m.post();
        // Read after the post, when the row has its number; as the first value of both openings it
        // ties them to this measure.
        const qint64 id = m.field(QStringLiteral("AUTOINC")).asInteger();
        f.appendRecord({id, QStringLiteral("Porta"), QVariant(), 1, 0, 0.8, QStringLiteral("I"), 2.1});
        f.appendRecord({id, QStringLiteral("Finestra"), QVariant(), 1, 0, 1.2, QStringLiteral("E"), 1.4});
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int i = int(argomenti.indexOf(QStringLiteral("--schermata")));
    // With "--schermata" as the last argument, i + 1 equals the size: the path stays empty and the
    // window simply opens.
    const QString schermata = i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
    // Declared before the window, so it is destroyed after it: the folder goes when the form that
    // works on it is gone.
    QTemporaryDir cartella;
    const cad::LuogoMisure luogo = *cad::LuogoMisureDisegno(cartella.filePath(QStringLiteral("Casa.dxf")));
    cad::ContestoDisegno ctx;
    ctx.ListaLayer.push_back({QStringLiteral("0")});
    std::unique_ptr<QDialog> finestra;
    if (argomenti.contains(QStringLiteral("--rilievo"))) {
        for (double l : {3.0, 4.5, 6.25})
            cad::CreaEntitaLinea(ctx, 0, -1, -1, 0, 0, 0, l, 0, 0, 0, 1, QLatin1Char(' '), 0, 1, 0);
        cad::UltimaAltezzaMisure() = QStringLiteral("2.7");
        finestra = std::make_unique<cad::TQVNFunzioniForm>(ctx, luogo, cad::tipo_rilievo::StruttureVerticali,
                                                          cad::VoceRilievo{QStringLiteral("Muratura in laterizio 30 cm"), 7});
    } else {
        MisureDiProva(luogo);
        finestra = std::make_unique<cad::TMisurazioniForm>(luogo);
    }
    // The timer can fire only inside exec(), hence after show() although it is set first. The
    // lambda holds references to locals of main, which live until exec() returns.
    if (!schermata.isEmpty())
        QTimer::singleShot(300, [&] {
            finestra->grab().save(schermata);
            app.quit();
        });
    finestra->show();
    return app.exec();
}
