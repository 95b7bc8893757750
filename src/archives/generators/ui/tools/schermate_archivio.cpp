// Pictures of the generator archive on an air-to-water heat pump and of its performance maps,
// over shared archives made in a scratch folder:
//   archives_generators_schermate_archivio <folder>
// Run it under a real display (Xvfb); nothing is written outside the scratch folder.

#include "archives/generators/ui/calcola_eta_gn_pdc_form.h"
#include "archives/generators/ui/tabella_generatori_form.h"
#include "common/ui/qt_message_sink.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_tree_list.h"
#include "project/archivi_condivisi.h"
#include "project/schema/archivi.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

QString cartellaFoto;

// Brings the window to the front, then handles events for 20 rounds of 20 ms, at least 400 ms in
// all, so that the window system has time to show it and the widgets to paint. A grab made at once
// could catch what was on the screen before.
void FotoArchivio(QWidget &w, const QString &nome)
{
    w.raise();
    w.activateWindow();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    QPixmap p = w.screen()->grabWindow(w.winId());
    // A null or tiny pixmap means that the screen gave no usable picture; Qt then renders the
    // widget itself into a pixmap.
    if (p.isNull() || p.width() < 10)
        p = w.grab();
    p.save(cartellaFoto + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

void AppendiArchivio(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valori)
{
    t.append();
    for (const auto &[campo, valore] : valori)
        t.field(QLatin1String(campo)).setValue(valore);
    t.post();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UsaMessaggiQt();
    if (argc < 2)
        return 2;
    cartellaFoto = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir radice;
    os::ProgramSettings s = os::programSettings();
    s.SystemPath2015 = radice.path();
    os::setProgramSettings(s);
    CreaArchiviCondivisi(radice.path());
    const db::DatabasePtr archivio = db::Database::openFolder(schema::PercorsoArchivi(radice.path()));
    db::Table g(archivio, QStringLiteral("GENERATORI"));
    g.open();
    AppendiArchivio(g, {{"PADRE", 0}, {"TIPO", 0}, {"DESCRIZIONE", "Pompe di calore"}});
    const qint64 categoria = g.field(QStringLiteral("IDUNICO")).asInteger();
    AppendiArchivio(g, {{"PADRE", categoria}, {"TIPO", 1}, {"DESCRIZIONE", "Pompa di calore aria-acqua 12 kW"},
                        {"TIPOGENERATORE", "POMPA DI CALORE"}, {"FLUIDOTERMOVETTORE", "ACQUA"},
                        {"COMBUSTIBILE", "Elettricità"}, {"METODO_PDC", 1}, {"PDC_FONTESORGFREDDA", "2"},
                        {"PDC_TIPOLOGIAPOMPA", "1"}, {"POTENZANOMINALE", 12.0}, {"COPPOMPA", 3.8},
                        {"PDC_PN_AUX_ESTERNI", 60.0}, {"PDC_T_FREDDA_OFF", -20.0}, {"PDC_T_CALDA_OFF", 60.0},
                        {"PDC_T_SORGFREDDA", 7.0}, {"PDC_T_POZZOCALDO_H", 35.0}, {"PDC_T_TOL", -15.0},
                        {"SERVIZIO_RSC", true}, {"SERVIZIO_ACS", true}});
    const qint64 pompa = g.field(QStringLiteral("IDUNICO")).asInteger();
    AppendiArchivio(g, {{"PADRE", categoria}, {"TIPO", 1}, {"DESCRIZIONE", "Caldaia a condensazione 24 kW"},
                        {"TIPOGENERATORE", "CALDAIA A GAS A CONDENSAZIONE"}, {"COMBUSTIBILE", "Metano"},
                        {"METODO_ETAGN", 1}});
    // a map of manufacturer's data: power and COP at 35, 45, 55 °C
    const double potenze[4][3] = {{8.1, 7.6, 7.0}, {10.2, 9.6, 9.0}, {12.0, 11.4, 10.7}, {13.6, 12.9, 12.1}};
    const double cop[4][3] = {{2.6, 2.1, 1.7}, {3.3, 2.7, 2.2}, {4.1, 3.3, 2.7}, {4.8, 3.8, 3.1}};
    const int fredde[] = {-7, 2, 7, 12}, calde[] = {35, 45, 55};
    // Fills 12 rows in each table: with i = 0 and j = 2 the temperatures are -7 and 55, the power
    // 7.0 and the COP 1.7.
    for (const auto &[tabella, valori] : {std::pair{"PDCPOTENZETERMICHE", &potenze}, std::pair{"PDCCOP", &cop}}) {
        db::Table t(archivio, QLatin1String(tabella));
        t.open();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                AppendiArchivio(t, {{"IDGENERATORE", pompa}, {"TSORGENTEFREDDA", fredde[i]},
                                    {"TSORGENTECALDA", calde[j]}, {"VALORE", (*valori)[i][j]}});
    }

    TTabellaGeneratoriForm f;
    // Queued here but run when exec below starts its event loop, with the window already shown.
    // The whole session is driven from inside that loop, since exec does not return before the
    // reject at the end.
    QTimer::singleShot(0, &f, [&] {
        f.cxDBTreeListGENERATORI->expandAll();
        f.cxDBTreeListGENERATORI->focusKey(pompa);
        FotoArchivio(f, QStringLiteral("archivio_pompa_di_calore"));
        // Armed before the click, because the click does not return while the modal dialog it
        // opens is running: the timer fires inside that dialog's own loop. Armed after the click,
        // it would start when the dialog had already been closed by hand.
        QTimer::singleShot(300, &f, [] {
            // Acts on the performance dialog alone; if another window is the active modal one, it
            // is neither pictured nor closed here.
            if (auto *d = qobject_cast<TCalcolaEtaGNPdCForm *>(QApplication::activeModalWidget())) {
                FotoArchivio(*d, QStringLiteral("prestazioni_pompa_di_calore"));
                d->ButtonANNULLAClick();
            }
        });
        f.ButtonCALCOLAPDC->click();
        // Reached once the click has returned, that is, after the dialog's end; it makes exec
        // below return.
        f.reject();
    });
    f.exec();
    return 0;
}
