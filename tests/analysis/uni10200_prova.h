/*
 * Builds a small project, lets a test fill it row by row, and turns it into a UNI 10200 document
 * that the test can query by path. The constructor creates the tables and fills `sorgenti`, which
 * tells the gathering where everything is; the row helpers write to those same places. `Documento`
 * gathers, saves, validates and reloads, so rows have to be added before it is called. The MEMORY
 * tables have fixed names, so only one project should be alive at a time. The free functions at
 * the end read the reloaded document.
 */
#pragma once
// A project reduced to what the UNI 10200 file reads: a work folder with the project tree and
// the generators, a carrier archive, and the monthly results, energy balance and carrier
// summary in MEMORY, rows written by key. The MEMORY tables go at the end.

#include "analysis/exports/uni10200_raccolta.h"
#include "common/months.h"
#include "common/table_routines.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/xml/document.h"
#include "project/schema/archivi.h"
#include "project/schema/edificio.h"
#include "project/schema/generatore.h"
#include "project/schema/memoria.h"
#include "support/convalida_xml.h"
#include "support/righe_prova.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <map>

using MesiProva = std::map<int, double>;  // calendar month (1..12) -> value

struct ProgettoUNI10200 {
    ProgettoUNI10200()
    {
        const QString lavoro = dir.filePath(QStringLiteral("lavoro"));
        const QString archivi = schema::PercorsoArchivi(dir.filePath(QStringLiteral("radice")));
        QDir().mkpath(lavoro);
        QDir().mkpath(archivi);
        schema::CreaTabellaEDIFICIO(lavoro);
        schema::CreaTabellaGENERATORE(lavoro);
        schema::CreaTabellaCOMBUSTIBILI(archivi);
        // The parameters of the path kind are locals with the same names as the members, hence
        // `this->`. The folders and their tables exist before the databases are opened on them.
        this->lavoro = db::Database::openFolder(lavoro);
        this->archivi = db::Database::openFolder(archivi);
        // Filled by position, so the order must follow the fields of `SorgentiUNI10200`. It has to
        // come before `Chiudi`, which takes the table names from it.
        sorgenti = {lavoro, QStringLiteral("VERIFICA_CasiUNI10200"), QStringLiteral("BILANCIOENERGETICO_CasiUNI10200"),
                    QStringLiteral("RIEPILOGOCOMBUSTIBILI_CasiUNI10200"), dir.filePath(QStringLiteral("radice")), false};
        // Removes tables of the same names left by an earlier project, so the three created next
        // start empty.
        Chiudi();
        schema::CreaMemoriaRisultatiMensili(sorgenti.risultati);
        schema::CreaMemoriaBilancioEnergetico(sorgenti.bilancio);
        schema::CreaMemoriaRiepilogoCombustibili(sorgenti.combustibili);
        db::Table albero(this->lavoro, QStringLiteral("EDIFICIO"));
        albero.open();
        // No row is inserted here: the building (`TIPO` 0) and the plant (`TIPO` 10) must already
        // be in the tree that `CreaTabellaEDIFICIO` lays down.
        albero.locate(QStringLiteral("TIPO"), 0);
        edificio = albero.field(QStringLiteral("IDUNICO")).asInteger();
        albero.locate(QStringLiteral("TIPO"), 10);
        impianto = albero.field(QStringLiteral("IDUNICO")).asInteger();
    }
    ~ProgettoUNI10200() { Chiudi(); }
    // Not copyable, since the destructor of a copy would drop the MEMORY tables that the other
    // still uses.
    ProgettoUNI10200(const ProgettoUNI10200 &) = delete;
    ProgettoUNI10200 &operator=(const ProgettoUNI10200 &) = delete;

    // Also runs from the constructor, when the tables may not exist yet.
    void Chiudi()
    {
        for (const QString &t : {sorgenti.risultati, sorgenti.bilancio, sorgenti.combustibili})
            CancellaTabellaMemoria(t);
    }

    // The zone hangs directly below the building. Give each zone its own `ordine` when a test
    // needs more than one.
    qint64 Zona(const char *nome, bool acs, double etawer = 1, int ordine = 1)
    {
        return AggiungiRigaProva(lavoro, QStringLiteral("EDIFICIO"),
                                 {{"TIPO", 1}, {"PADRE", edificio}, {"ORDINE", ordine},
                                  {"DESCRIZIONEBREVE", QString::fromUtf8(nome)}, {"ZONACONACS", acs}, {"ETAWER", etawer}});
    }

    // `ordine` also ends the description, so 2 gives "Generatore 2" and several generators can be
    // told apart.
    qint64 Generatore(const char *tipo, const char *vettore, bool rsc, bool acs, int ordine = 1)
    {
        return AggiungiRigaProva(lavoro, QStringLiteral("GENERATORE"),
                                 {{"TIPOGENERATORE", tipo}, {"COMBUSTIBILE", QString::fromUtf8(vettore)},
                                  {"DESCRIZIONE", QStringLiteral("Generatore %1").arg(ordine)}, {"ORDINE", ordine},
                                  {"SERVIZIO_RSC", rsc}, {"SERVIZIO_ACS", acs}});
    }

    // Changes the plant row already in the tree, so it must run before `Documento` reads it.
    void AcsLocale()
    {
        db::Table albero(lavoro, QStringLiteral("EDIFICIO"));
        albero.open();
        albero.locate(QStringLiteral("IDUNICO"), impianto);
        albero.edit();
        albero.field(QStringLiteral("ACS_LOCALEPERZONA")).setBool(true);
        albero.post();
    }

    // A result row whose months are stored from `primoMese` on, as the engine stores a season.
    void Riga(qint64 voce, int ordine, double totale, const MesiProva &mesi = {}, const char *unita = "kWh",
              int primoMese = 1)
    {
        db::Table t(db::Database::memory(), sorgenti.risultati);
        t.open();
        t.append();
        t.field(QStringLiteral("IDUNICOEDIFICIO")).setInteger(voce);
        t.field(QStringLiteral("ORDINE")).setInteger(ordine);
        t.field(QStringLiteral("IDIMPIANTO")).setInteger(-1);
        t.field(QStringLiteral("UNITAMISURA")).setString(QLatin1String(unita));
        t.field(QStringLiteral("TOTALE")).setDouble(totale);
        // Column `j` holds the j-th month of the season, wrapping after December. With `primoMese`
        // 10, column 1 is month 10, column 3 is 12, column 4 is (9 + 3) % 12 + 1 = 1, and column
        // 12 is 9.
        for (int j = 1; j <= 12; ++j) {
            const int mese = (primoMese - 1 + j - 1) % 12 + 1;
            t.field(QStringLiteral("NOMEMESE%1").arg(j)).setString(QLatin1String(MesiAbbreviati[size_t(mese - 1)]));
            // A month missing from `mesi` keeps its name but gets no value, which is not the same
            // as writing 0. `TOTALE` is stored as given and never summed from the months.
            if (const auto v = mesi.find(mese); v != mesi.end())
                t.field(QStringLiteral("MESE%1").arg(j)).setDouble(v->second);
        }
        t.post();
    }

    void Bilancio(const QString &descrizione, double totale)
    {
        AggiungiRigaProva(db::Database::memory(), sorgenti.bilancio, {{"DESCRIZIONE", descrizione}, {"TOTALE", totale}});
    }

    void Vettore(const char *nome, const char *unita, double costo, double rsc, double acs)
    {
        AggiungiRigaProva(db::Database::memory(), sorgenti.combustibili,
                          {{"COMBUSTIBILE", QString::fromUtf8(nome)}, {"UMCONSUMO", unita}, {"COSTOUNITARIO", costo},
                           {"RSCCONSUMO", rsc}, {"ACSCONSUMO", acs}});
    }

    // Goes to the archive below the root folder, not to the project's work folder or the MEMORY
    // tables.
    void PotereCalorifico(const char *nome, double pci)
    {
        AggiungiRigaProva(archivi, QStringLiteral("COMBUSTIBILI"), {{"DESCRIZIONE", QString::fromUtf8(nome)}, {"PCI", pci}});
    }

    // The gathering, which must succeed, written and read back; the file is checked against the
    // schema of the format.
    xml::Document Documento()
    {
        // The checks here are EXPECT because gtest's ASSERT cannot be used in a function that
        // returns a value. After a failure the function carries on and still returns a document.
        const RaccoltaUNI10200 r = RaccogliDatiUNI10200(sorgenti);
        EXPECT_TRUE(r.motivi.isEmpty()) << r.motivi.toStdString();
        const QString file = dir.filePath(QStringLiteral("UNI10200.XML"));
        CreaDocumentoUNI10200(r.dati).save(file);
        const convalida::Esito e = convalida::ConformeSchema(
            file, qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/analysis/uni10200.xsd"));
        EXPECT_TRUE(e.valido) << e.messaggi.toStdString();
        // Loaded from disk rather than taken from the document just built, so the tests see what
        // was really written.
        return xml::Document::load(file);
    }

    // Declared first and therefore destroyed last: the databases are released before the temporary
    // folder is deleted.
    QTemporaryDir dir;
    db::DatabasePtr lavoro, archivi;
    SorgentiUNI10200 sorgenti;
    qint64 edificio = 0, impianto = 0;
};

// The text of the element at the path below `e` ("impianto/totali/qhld"); "<assente>" when missing.
inline QString Testo(const xml::Element &e, const QString &percorso)
{
    // Goes down one child per path part and stops at the first missing one. An element that exists
    // but is empty gives an empty text, so it stays distinct from a missing one.
    xml::Element x = e;
    for (const QString &nome : percorso.split(u'/'))
        if (x = x.child(nome); x.isNull())
            return QStringLiteral("<assente>");
    return x.text();
}

inline bool Presente(const xml::Element &e, const QString &percorso) { return Testo(e, percorso) != QLatin1String("<assente>"); }

// The thirteen texts of a monthly group: the year, then January to December.
inline QStringList Gruppo(const xml::Element &e, const QString &nome)
{
    // The months are siblings of the yearly element, named by adding the abbreviation to its name.
    // A missing one leaves "<assente>" in its place, so the list always has 13 entries.
    QStringList t{Testo(e, nome)};
    for (const char *m : MesiAbbreviati)
        t << Testo(e, nome + QLatin1String(m));
    return t;
}

// The default of 13 matches the length of `Gruppo`, so a group with one repeated text can be
// compared in a single check.
inline QStringList Ripeti(const QString &testo, int volte = 13)
{
    QStringList t;
    for (int i = 0; i < volte; ++i)
        t << testo;
    return t;
}
