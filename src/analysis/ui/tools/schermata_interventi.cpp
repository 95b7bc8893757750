// Draws the improvement-measures window on a document with three measures calculated: the outer
// walls insulated (a sister of the first wall structure with 10 cm of polystyrene), the combined
// generator replaced by a condensing boiler of higher efficiency, a photovoltaic field of 15 m²,
// each with a cost and, for the walls, a deduction over ten years:
//   analysis_ui_schermata_interventi <document .QVN> <picture.png> [archive root]
// The walls' page goes into the picture named, the generator's and the photovoltaic's into
// "<picture>_9.png" and "<picture>_13.png". The document is opened in a temporary folder and left as it was; the archives are copied there
// first, and the energy carriers that have no unit cost get one (gas 0,95 €/Sm³, electricity
// 0,28 €/kWh), as a user enters them. Runs on the offscreen platform too.

#include "analysis/measures/interventi_cartelle.h"
#include "analysis/measures/interventi_modifiche.h"
#include "analysis/measures/interventi_strutture.h"
#include "analysis/measures/interventi_stato_di_fatto.h"
#include "analysis/ui/interventi_migliorativi_form.h"
#include "common/table_routines.h"
#include "platform/db/copia_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/os/program_settings.h"
#include "platform/os/tool_usage.h"
#include "platform/ui/db_tree_list.h"
#include "project/document/documento.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/items/zone.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

void Errore(const QString &testo) { std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData()); }

// The archives of the run: a copy, with unit costs and the reference boiler a user would enter.
void PreparaArchivi(const QString &radice, const QString &copia)
{
    const QString origine = schema::PercorsoArchivi(radice);
    db::CopiaDatabaseInCartella(*db::Database::openFolder(origine), schema::PercorsoArchivi(copia));
    const db::DatabasePtr d = db::Database::openFolder(schema::PercorsoArchivi(copia));
    db::Table vettori(d, QStringLiteral("COMBUSTIBILI"));
    vettori.open();
    for (vettori.first(); !vettori.eof(); vettori.next()) {
        const QString nome = vettori.field(QStringLiteral("DESCRIZIONE")).asString().toUpper();
        const double costo = nome.contains(QLatin1String("METANO")) ? 0.95 : nome.contains(QLatin1String("ELETTRIC")) ? 0.28 : 0;
        if (costo > 0 && vettori.field(QStringLiteral("COSTOUNITARIO")).asDouble() == 0) {
            vettori.edit();
            vettori.field(QStringLiteral("COSTOUNITARIO")).setDouble(costo);
            vettori.post();
        }
    }
    db::Table rendimenti(d, QStringLiteral("EtaGn_EdRef"));
    rendimenti.open();
    if (!rendimenti.locate(QStringLiteral("TIPOGENERATORE"), 2)) {
        rendimenti.append();
        rendimenti.field(QStringLiteral("TIPOGENERATORE")).setInteger(2);
        rendimenti.field(QStringLiteral("H")).setDouble(0.95);
        rendimenti.field(QStringLiteral("W")).setDouble(0.85);
        rendimenti.post();
    }
}

void Costo(db::Table &misura, double costo, double detrazioni = 0, int anni = 0)
{
    misura.edit();
    misura.field(QStringLiteral("COSTOINTERVENTO")).setDouble(costo);
    misura.field(QStringLiteral("DETRAZIONI")).setDouble(detrazioni);
    misura.field(QStringLiteral("ANNIDETRAZIONI")).setInteger(anni);
    misura.post();
}

// The sister of the first wall structure with 10 cm of polystyrene outside, given to the outer
// walls of the measure's copy, as the structures page does.
void IsolaPareti(InterventiMigliorativi &m, db::Table &misura)
{
    const db::DatabasePtr d = db::Database::openFolder(m.CartellaIntervento(m.IdCorrente()));
    db::Table nuova(d, QStringLiteral("STRUTTUREV"));
    nuova.open();
    nuova.first();
    const QString codice = CreaStrutturaSorella(d, kTabellaStruttureV, nuova.field(QStringLiteral("CODICE")).asString());
    if (!nuova.locate(QStringLiteral("CODICE"), codice))
        throw std::runtime_error("the sister of the first wall is missing");
    nuova.edit();
    nuova.field(QStringLiteral("DESCRIZIONEBREVE")).setString(QStringLiteral("Muratura con cappotto 10 cm"));
    nuova.post();
    const qint64 id = nuova.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table strati(d, QStringLiteral("STRATISTRUTTUREV"));
    strati.setFilter(QStringLiteral("IDUNICOSTRUTTURA=") + QString::number(id));
    strati.setFiltered(true);
    strati.open();
    int ordine = 0;
    for (strati.first(); !strati.eof(); strati.next())
        ordine = std::max(ordine, int(strati.field(QStringLiteral("ORDINE")).asInteger()));
    strati.setFiltered(false);
    strati.append();
    strati.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(id);
    strati.field(QStringLiteral("ORDINE")).setInteger(ordine + 1);
    strati.field(QStringLiteral("CODICESTRATO")).setString(QStringLiteral("MAT.004"));
    strati.field(QStringLiteral("SPESSORE")).setInteger(100);
    strati.field(QStringLiteral("CONDUTTANZAUNITARIA")).setDouble(0.357);
    strati.field(QStringLiteral("RESISTENZATERMICA")).setDouble(2.8011);
    strati.post();
    if (ApplicaStrutturaElementi(d, 1, m.nIDUnicoZona, codice)) {
        misura.edit();
        misura.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
        misura.post();
    }
}

// A condensing boiler of higher efficiency in place of the combined generator, as the generator
// page does: a copy of the project's first generator.
void NuovaCaldaia(InterventiMigliorativi &m, db::Table &misura)
{
    Pratica &copia = m.fPFRaccomandazioniForm.Copia();
    const db::DatabasePtr d = db::Database::openFolder(copia.cArchivioPath);
    db::Table origine(db::Database::openFolder(m.fPraticaForm.cArchivioPath), QStringLiteral("GENERATORE"));
    db::Table nuovo(d, QStringLiteral("GENERATORE"));
    origine.open();
    nuovo.open();
    CopiaCampiRecord(origine, nuovo, true);
    nuovo.edit();
    nuovo.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Generatore interventi migliorativi"));
    nuovo.field(QStringLiteral("ETAGN")).setDouble(1.04);
    nuovo.post();
    misura.edit();
    misura.field(QStringLiteral("CODICESTRUTTURA")).setString(nuovo.field(QStringLiteral("IDUNICO")).asString());
    misura.post();
}

// The photovoltaic field of 15 m², 0,2 kWp/m², as the photovoltaic page does.
void CampoFotovoltaico(InterventiMigliorativi &m, db::Table &misura)
{
    db::Table g(db::Database::openFolder(m.CartellaIntervento(m.IdCorrente())), QStringLiteral("GENERATORE"));
    g.open();
    if (!g.locate(QStringLiteral("IDUNICO"), misura.field(QStringLiteral("CODICESTRUTTURA")).asInteger()))
        return;
    g.edit();
    g.field(QStringLiteral("FV_SUPERFICIE")).setDouble(15);
    g.field(QStringLiteral("FV_FATTOREPOTENZA")).setDouble(0.2);
    g.field(QStringLiteral("FV_FATTOREEFFICIENZA")).setDouble(0.75);
    g.post();
}

int Esegui(const QStringList &argomenti, const QString &temporanea)
{
    os::ProgramSettings s = os::programSettings();
    const QString radice = argomenti.size() > 3 ? argomenti[3] : s.SystemPath2015;
    s.TempPath = temporanea + QStringLiteral("/lavoro");
    s.SystemPath2015 = temporanea + QStringLiteral("/archivi");
    QDir().mkpath(s.TempPath);
    os::setProgramSettings(s);
    PreparaArchivi(radice, s.SystemPath2015);
    QString lavoro;
    if (const EsitoPratica esito = ApriDocumentoEsistente(QFileInfo(argomenti[1]).absoluteFilePath(), lavoro); !esito) {
        Errore(esito.messaggio);
        return 1;
    }
    Pratica pratica(QStringLiteral("SchermataInterventi"));
    struct Fine {
        Pratica &p;
        ~Fine() { p.Rilascia(); }
    } fine{pratica};
    pratica.cArchivioPath = lavoro;
    pratica.ApriTabelleArchivio();
    pratica.ApriTutto();
    if (const EsitoCalcoloPratica esito = CalcolaStatoDiFatto(pratica, -1); !esito) {
        Errore(esito.messaggio);
        return 1;
    }
    const bool residenziale =
        ZoneSoloDiCategorie(lavoro, {QStringLiteral("E1 (1)"), QStringLiteral("E1 (2)"), QStringLiteral("E1 (3)")});
    TInterventiMigliorativiForm f(pratica, residenziale, true, -1);
    f.cIMSelezionati = QStringLiteral("1;9;13");
    f.Apri();
    f.show();
    f.FormShow();
    InterventiMigliorativi &m = f.dati;
    db::Table &misura = m.DBISAMTableRACCOMANDAZIONI;
    const auto vaiA = [&](int tipo) {
        misura.locate(QStringLiteral("TIPOINTERVENTO"), QString::number(tipo));
        m.ApriDettaglioCorrente();
    };
    vaiA(1);
    IsolaPareti(m, misura);
    Costo(misura, 18000, 9900, 10);
    vaiA(9);
    NuovaCaldaia(m, misura);
    Costo(misura, 3500);
    vaiA(13);
    CampoFotovoltaico(m, misura);
    Costo(misura, 6000, 3000, 10);
    m.CalcolaInterventiMigliorativi();
    // the walls' measure in the picture named, the others' pages beside it ("<name>_9.png" ...)
    const QFileInfo immagine(argomenti[2]);
    for (int tipo : {1, 9, 13}) {
        vaiA(tipo);
        f.cxDBTreeListIM->followCursor();
        f.DBISAMTableRACCOMANDAZIONIAfterScroll();
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        const QString file = tipo == 1 ? immagine.absoluteFilePath()
                                       : immagine.dir().filePath(immagine.completeBaseName() + QStringLiteral("_%1.png").arg(tipo));
        if (!f.grab().save(file)) {
            Errore(QStringLiteral("Impossibile scrivere l'immagine \"%1\"").arg(file));
            return 1;
        }
        std::printf("%s\n", file.toUtf8().constData());
    }
    f.ButtonCHIUDI->click();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QStringList argomenti = app.arguments();
    if (const bool aiuto = os::usageAsked(argc, argv); aiuto || argomenti.size() < 3 || argomenti.size() > 4)
        return os::printUsage(aiuto, "uso: %s <documento .QVN> <immagine.png> [cartella radice degli archivi]", argv[0]);
    QTemporaryDir temporanea;
    try {
        return Esegui(argomenti, temporanea.path());
    } catch (const db::Error &e) {
        Errore(e.message());
    } catch (const std::exception &e) {
        Errore(QString::fromUtf8(e.what()));
    }
    return 1;
}
