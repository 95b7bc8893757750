// Draws the unheated-zone editor on the first unheated space of a document, and the list of its
// floors on the ground; a space without elements is given a few for the picture:
//   archives_envelope_schermata_zona_non_rsc <document .QVN> <folder of the pictures> [archive root]
// The document is opened in a temporary folder and left as it was. Run it under a real display
// (Xvfb).

#include "archives/envelope/structures/scambio_terreno_archivio.h"
#include "archives/envelope/ui/definizione_zona_non_rsc_form.h"
#include "archives/envelope/ui/scambio_terreno_form.h"
#include "archives/envelope/structures/zona_non_riscaldata.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/os/program_settings.h"
#include "project/document/documento.h"
#include "project/items/nuove_voci.h"
#include "project/document/pratica.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

// Waits at least 400 ms (20 rounds of 20 ms) while events are processed, so that the latest change
// is painted, then saves the window. It is called from timers inside a dialog's exec(), when the
// window is already visible.
void Foto(QWidget &f, const QString &file)
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    // A null or very narrow image means the platform did not capture the screen; the widget is
    // then rendered directly.
    QPixmap p = f.screen()->grabWindow(f.winId());
    if (p.isNull() || p.width() < 10)
        p = f.grab();
    p.save(file);
}

// Appends and posts one element of the space; the table must already be open. The last argument
// goes into COEFFICIENTEESPOSIZIONE: the calls below pass 20 for elements marked PARETEINTERNA and
// 0 for the others. Orientation and shading are the same for every row.
void Elemento(db::Table &t, qint64 zona, int ordine, int tipo, const char *codice, const char *descrizione, double l, double h,
              double u, bool interno, double temperatura)
{
    t.append();
    t.field(QStringLiteral("IDVANO")).setInteger(zona);
    t.field(QStringLiteral("ORDINE")).setInteger(ordine);
    t.field(QStringLiteral("TIPO")).setInteger(tipo);
    t.field(QStringLiteral("CODICESTRUTTURA")).setString(QLatin1String(codice));
    t.field(QStringLiteral("DESCRIZIONE")).setString(QString::fromUtf8(descrizione));
    t.field(QStringLiteral("DIMENSIONE")).setDouble(l);
    t.field(QStringLiteral("ALTEZZA")).setDouble(h);
    t.field(QStringLiteral("TRASMITTANZALINEICA")).setDouble(u);
    t.field(QStringLiteral("PARETEINTERNA")).setBool(interno);
    t.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(temperatura);
    t.field(QStringLiteral("ORIENTAMENTO")).setString(QStringLiteral("Nord"));
    t.field(QStringLiteral("FATTOREOMBREGGIATURA")).setDouble(1);
    t.post();
}

} // namespace

// Completes the document where it lacks data, then photographs two dialogs in turn. Returns 2 for
// missing arguments, 1 if the document cannot be opened, 3 if an unheated space can be neither
// found nor added, and 0 at the end.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    UsaMessaggiQt();
    const QStringList argomenti = app.arguments();
    if (argomenti.size() < 3)
        return 2;
    QTemporaryDir temporanea;
    os::ProgramSettings s = os::programSettings();
    s.TempPath = temporanea.path();
    if (argomenti.size() > 3)
        s.SystemPath2015 = argomenti[3];
    os::setProgramSettings(s);
    QString lavoro;
    if (!ApriPratica(argomenti[1], false, lavoro))
        return 1;
    // Creates missing parent folders too, and does no harm if the folder exists. The save calls
    // would not create it.
    QDir().mkpath(argomenti[2]);
    Pratica pratica(QStringLiteral("Schermata"));
    pratica.cArchivioPath = lavoro;
    pratica.ApriTutto();
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // locate() also leaves the cursor on the row found. The zone's key, the link to the floor and
    // the dialog title are all read or written through that position, so albero must not be moved
    // afterwards.
    if (!albero.locate(QStringLiteral("TIPO"), 9)) {  // a document without one: an attached garage
        AppendiZonaProgetto(pratica, QStringLiteral("Autorimessa"), true);
        // Searched again to put the cursor on the zone just added. If it is still not there, going
        // on would edit some other row.
        if (!albero.locate(QStringLiteral("TIPO"), 9))
            return 3;
        albero.edit();
        // The figures agree with each other: a volume of 54 over an area of 20 gives a height of
        // 2.7, and the whole floor of 20 lies on the ground.
        albero.field(QStringLiteral("VOLUMENETTO")).setDouble(54);
        albero.field(QStringLiteral("SUPERFICIENETTA")).setDouble(20);
        albero.field(QStringLiteral("SUPERFICIEVERSOTERRENO")).setDouble(20);
        albero.field(QStringLiteral("VENTILAZIONENATURALE")).setDouble(0.5);
        albero.field(QStringLiteral("APPORTIINTERNI")).setDouble(0);
        albero.post();
    }
    const qint64 zona = albero.field(QStringLiteral("IDUNICO")).asInteger();
    const db::DatabasePtr progetto = db::Database::openFolder(lavoro);
    // Counts the elements of this space alone; other spaces in the document may have theirs.
    // Parameters are numbered from 1.
    db::Query conta(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM ELEMENTINON_RISC WHERE IDVANO = ?"));
    conta.bind(1, zona);
    // A space that already has elements is shown with its own. The sample rows and the items they
    // refer to are added together or not at all.
    if (conta.open().field(QStringLiteral("N")).asInteger() == 0) {
        db::Table e(progetto, QStringLiteral("ELEMENTINON_RISC"));
        e.open();
        // ORDINE runs from 1 to 5, and the thermal bridge comes last with a height of 0, having
        // only a length of 9.
        Elemento(e, zona, 1, 3, "STR.001", "Parete esterna", 6.5, 2.4, 1.15, false, 0);
        Elemento(e, zona, 2, 3, "STR.002", "Parete verso abitazione", 4.0, 2.7, 0.85, true, 20);
        Elemento(e, zona, 3, 4, "SOL.001", "Solaio verso alloggio", 5.0, 4.0, 0.95, true, 20);
        Elemento(e, zona, 4, 5, "INF.001", "Basculante", 2.4, 2.1, 3.5, false, 0);
        Elemento(e, zona, 5, 6, "PTR.105", "Ponte termico", 9.0, 0, 0.25, false, 0);
        // the zone's own items, for their descriptions
        for (const auto &[tabella, codice, descrizione] :
             {std::tuple{"STRUTTUREVNON_RISC", "STR.001", "Muratura in blocchi di cls da 25 cm"},
              std::tuple{"STRUTTUREVNON_RISC", "STR.002", "Parete in laterizio intonacata"},
              std::tuple{"STRUTTUREHNON_RISC", "SOL.001", "Solaio in laterocemento"},
              std::tuple{"INFISSINON_RISC", "INF.001", "Portone basculante in lamiera"},
              std::tuple{"PONTITERMICINON_RISC", "PTR.105", "Pilastro in facciata"}}) {
            // Each code repeats the CODICESTRUTTURA of an element above, so the two lists must be
            // changed together. The first two items share a table, which is simply opened again
            // for each.
            db::Table t(progetto, QLatin1String(tabella));
            t.open();
            t.append();
            t.field(QStringLiteral("TIPO")).setInteger(1);
            t.field(QStringLiteral("PADRE")).setInteger(0);
            t.field(QStringLiteral("CODICE")).setString(QLatin1String(codice));
            t.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QString::fromUtf8(descrizione));
            t.post();
        }
    }
    {
        // The block closes the floors' table before the dialogs are opened.
        db::Table terreno(progetto, QStringLiteral("TERRENO"));
        terreno.open();
        if (terreno.isEmpty()) {
            AppendiScambioTerreno(terreno, pratica.DBISAMTableDATI);
            terreno.edit();
            terreno.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Platea dell'autorimessa"));
            // Area 20 and perimeter 18 fit a floor of 5 by 4: 5 × 4 = 20 and 2 × (5 + 4) = 18.
            terreno.field(QStringLiteral("AREA")).setDouble(20);
            terreno.field(QStringLiteral("PERIMETRO")).setDouble(18);
            terreno.post();
        }
        // Goes to the first floor, whether it was just added or was in the document already; its
        // key is the one linked to the zone below.
        terreno.first();
        // The order counts: the floor is recalculated first, then its key is posted in the zone's
        // row, and only then is the zone recalculated, from a row that already names its floor.
        RicalcolaScambioTerreno(pratica, terreno, zona);
        albero.edit();
        albero.field(QStringLiteral("IDUNICOTERRENO")).setInteger(terreno.field(QStringLiteral("IDUNICO")).asInteger());
        albero.post();
        RicalcolaScambioTerrenoZona(pratica, albero);
    }
    {
        TDefinizioneZonaNonRSCForm f(&pratica);
        // Set before exec(), so the dialog knows which zone to load when it is shown.
        f.nIdZonaDaModificare = zona;
        f.setWindowTitle(QStringLiteral(" Definizione zona non riscaldata: ") + albero.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
        // Two pictures come from one run: the dialog as it opens, then again after moving to the
        // last of the other structures. Foto waits before each, so the second shows the new row.
        // The click on ButtonANNULLA then ends exec().
        QTimer::singleShot(300, &f, [&] {
            Foto(f, QDir(argomenti[2]).filePath(QStringLiteral("zona_non_riscaldata.png")));
            f.AltreStrutture().last();
            Foto(f, QDir(argomenti[2]).filePath(QStringLiteral("zona_non_riscaldata_ponte.png")));
            f.ButtonANNULLA->click();
        });
        f.exec();
    }
    {
        // Opened in its own block, after the zone dialog has been destroyed, so the two do not
        // overlap on the screen.
        TScambioTerrenoForm f(&pratica);
        QTimer::singleShot(300, &f, [&] {
            Foto(f, QDir(argomenti[2]).filePath(QStringLiteral("scambio_terreno.png")));
            f.ButtonANNULLA->click();
        });
        f.exec();
    }
    // Both dialogs are gone by now, so nothing still uses the document when it is released, and
    // its temporary folder is removed only when main returns.
    pratica.Rilascia();
    return 0;
}
