/*
 * SetUp lays out a work folder and an archive folder inside one temporary directory, points the
 * program settings at the archives, and then opens the project on the work folder. The archive
 * tables are built through crea, which defines the columns, and riga, which appends one row;
 * comune, provincia and stazione only map their arguments to column names. A test adjusts the DATI
 * row with Scrivi, calls apriArchivi so that the project opens the archive tables, and reads
 * results back with D. TearDown releases the project and then clears the settings, which other
 * tests in the process share.
 */
#pragma once
// A project with its DATI row and shared archives holding small municipality, province and
// station tables made here, so that the climate of a site can be derived and checked by hand.

#include "platform/db/database.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"
#include "project/schema/dati.h"
#include "project/schema/memoria.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>
#include <cmath>
#include <initializer_list>
#include <utility>

// Suffixes of the monthly columns, such as TEMPERATURAGEN. Position m here goes with element m of
// the station arrays, so the order must stay January to December.
inline constexpr const char *kMesi[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                        "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};

// A climate station of the fixture, monthly values January first.
struct StazioneProva {
    // The stations below are initialised by position, so moving or inserting a member silently
    // shifts their values wherever the types still fit.
    const char *nome, *sigla;
    int zonaVento;
    double velocita, gradiente;
    int altitudine, latGradi, latPrimi, lonGradi, lonPrimi;
    std::array<double, 12> temperature, pressioni, diretta, diffusa;
};

// The two stations differ in province and wind zone (1 and 3) and lie about seven degrees of
// latitude apart, so picking the wrong one changes the numbers clearly.
inline const StazioneProva kLinate{"MILANO LINATE", "MI", 1, 1.5, 0.006, 103, 45, 26, 9, 17,
    {1.7, 4.2, 9.2, 14.0, 17.9, 22.5, 25.1, 24.1, 20.4, 14.0, 7.9, 3.1},
    {550, 600, 750, 1000, 1300, 1700, 1900, 1850, 1600, 1200, 850, 620},
    {1.9, 3.6, 6.2, 8.8, 11.1, 12.5, 13.4, 11.0, 7.9, 4.6, 2.2, 1.5},
    {2.0, 2.9, 4.1, 5.4, 6.6, 7.1, 6.9, 5.9, 4.5, 3.1, 2.1, 1.7}};
inline const StazioneProva kPalermo{"PALERMO", "PA", 3, 4.0, 0.005, 31, 38, 10, 13, 6,
    {11.1, 11.6, 13.3, 15.9, 19.6, 23.4, 26.2, 26.4, 23.9, 19.9, 15.9, 12.6},
    {1050, 1050, 1130, 1320, 1630, 2030, 2300, 2400, 2130, 1800, 1450, 1190},
    {4.5, 6.1, 8.7, 11.6, 14.4, 16.3, 17.3, 15.0, 11.6, 8.2, 5.4, 4.1},
    {3.1, 3.9, 5.0, 6.1, 6.9, 7.0, 6.7, 6.1, 5.1, 4.0, 3.2, 2.8}};

class PraticaClimaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp and googletest skips the test body, but TearDown still
        // runs, with pratica still null.
        ASSERT_TRUE(dir.isValid());
        const QString lavoro = dir.filePath(QStringLiteral("lavoro")), radice = dir.filePath(QStringLiteral("archivi"));
        QDir(dir.path()).mkpath(QStringLiteral("lavoro"));
        QDir(radice).mkpath(QLatin1String(schema::CartellaArchivi));
        os::ProgramSettings s;
        // The same root is passed to PercorsoArchivi further down, so the settings and the rows
        // written by this fixture refer to one archive folder.
        s.SystemPath2015 = radice;
        os::setProgramSettings(s);
        db::Database::openFolder(lavoro, db::Database::Mode::Create);
        // The DATI table has to exist on disk before Dati() is bound to the folder and opened
        // below.
        schema::CreaTabellaDATI(lavoro, false);
        // The counter gives every fixture instance in the process its own project name, starting
        // from PraticaClima1.
        pratica = std::make_unique<Pratica>(QStringLiteral("PraticaClima%1").arg(++contatore));
        pratica->cArchivioPath = lavoro;
        Dati().setDatabase(db::Database::openFolder(lavoro));
        Dati().open();
        archivio = db::Database::openFolder(schema::PercorsoArchivi(radice), db::Database::Mode::Create);
        creaComuni();
        creaProvince();
        creaStazioni();
        // The table name is made of the prefix and the component name of this project, so it can
        // be created only once the project exists, and it must be created before the open that
        // follows.
        schema::CreaTabellaRisultati(QLatin1String(schema::prefisso::ERRORI), pratica->NomeComponente());
        pratica->DBISAMTableERRORI.open();
    }

    // Builds an archive table from plain columns followed by twelve Float columns for each prefix
    // in mensili. Strings get a width of 40, other types 0. The station table, for instance, has
    // 12 plain columns and 4 prefixes, which makes 60 columns.
    void crea(const QString &nome, std::initializer_list<std::pair<const char *, db::FieldType>> campi,
              const std::vector<db::IndexDef> &indici = {}, const QStringList &mensili = {})
    {
        std::vector<db::FieldDef> defs;
        for (const auto &[n, t] : campi)
            defs.push_back({QLatin1String(n), t, t == db::FieldType::String ? 40 : 0, {}});
        for (const QString &m : mensili)
            for (const char *mese : kMesi)
                defs.push_back({m + QLatin1String(mese), db::FieldType::Float, 0, {}});
        // Dropping first lets a test call a creation method again after SetUp, for example
        // creaStazioni(false) to end up with an empty station table.
        archivio->dropTableIfExists(nome);
        archivio->createTable(nome, defs, indici);
    }
    // Appends one row through a table object of its own, which goes away on return, so the cursors
    // of the project are not moved. Columns absent from the map are left as append made them.
    void riga(const QString &tabella, const QVariantMap &valori)
    {
        db::Table t(archivio, tabella);
        t.open();
        t.append();
        for (auto it = valori.begin(); it != valori.end(); ++it)
            t.field(it.key()).setValue(it.value());
        t.post();
    }

    // The degrees of longitude are converted to double because DATICOMUNI declares that column
    // Float, whereas DATISTAZIONI declares it Integer.
    void comune(const char *nome, const char *sigla, int altitudine, int latGradi, int latPrimi, int lonGradi,
                int lonPrimi, int zonaVento, const char *zona, int gradiGiorno)
    {
        riga(QStringLiteral("DATICOMUNI"), {{"COMUNE", nome}, {"SIGLA", sigla}, {"ALTITUDINE", altitudine},
            {"LATITUDINEGRADI", latGradi}, {"LATITUDINEPRIMI", latPrimi}, {"LONGITUDINEGRADI", double(lonGradi)},
            {"LONGITUDINEPRIMI", lonPrimi}, {"ZONAVENTO", zonaVento}, {"ZONACLIMA", zona}, {"GRADIGIORNO", gradiGiorno}});
    }
    void creaComuni()
    {
        using enum db::FieldType;
        crea(QStringLiteral("DATICOMUNI"), {{"COMUNE", String}, {"SIGLA", String}, {"ALTITUDINE", Integer},
            {"LATITUDINEGRADI", Integer}, {"LATITUDINEPRIMI", Integer}, {"LONGITUDINEGRADI", Float},
            {"LONGITUDINEPRIMI", Integer}, {"ZONAVENTO", Integer}, {"ZONACLIMA", String}, {"GRADIGIORNO", Integer}});
        comune("MILANO", "MI", 122, 45, 27, 9, 11, 1, "E", 2404);
        comune("PALERMO", "PA", 14, 38, 7, 13, 21, 3, "B", 751);
        // Same coordinates and wind zone as MILANO but 300 m higher (422 against 122), which
        // brings out the altitude correction.
        comune("COLLINA", "MI", 422, 45, 27, 9, 11, 1, "E", 2700);
        // No row of DATIPROVINCE has the code XX, so looking up the province of this municipality
        // finds nothing.
        comune("SENZAPROVINCIA", "XX", 100, 45, 0, 9, 0, 1, "E", 2500);
        // Equal to MILANO except for wind zone 2, which neither station has.
        comune("VENTOSO", "MI", 122, 45, 27, 9, 11, 2, "E", 2404);
        // near Palermo, but in the wind zone of the northern station only
        comune("CEFALU", "PA", 31, 38, 2, 14, 1, 1, "B", 700);
    }
    void provincia(const char *sigla, const char *regione, int altitudine, double t, double tMax, int fascia, double ur)
    {
        riga(QStringLiteral("DATIPROVINCE"), {{"SIGLA", sigla}, {"REGIONE", regione}, {"ALTITUDINE", altitudine},
            {"TEMPERATURA", t}, {"TEMPERATURAMAXESTIVA", tMax}, {"FASCIASOLARE", fascia}, {"UMIDITARELATIVA", ur}});
    }
    void creaProvince()
    {
        using enum db::FieldType;
        // SIGLA is indexed here; the other two archive tables are created without an index.
        crea(QStringLiteral("DATIPROVINCE"), {{"SIGLA", String}, {"REGIONE", String}, {"ALTITUDINE", Integer},
            {"TEMPERATURA", Float}, {"TEMPERATURAMAXESTIVA", Float}, {"FASCIASOLARE", Integer}, {"UMIDITARELATIVA", Float}},
            {{QStringLiteral("SiglaIndex"), QStringLiteral("SIGLA"), false, false, false}});
        // The province altitudes, 122 and 14 m, equal those of MILANO and PALERMO, so these two
        // have no height difference from their province while COLLINA has 300 m.
        provincia("MI", "LOMBARDIA", 122, -5.0, 32.0, 3, 50.0);
        provincia("PA", "SICILIA", 14, 5.0, 31.0, 5, 65.0);
    }
    void stazione(const StazioneProva &s)
    {
        QVariantMap v{{"STAZIONE", s.nome}, {"SIGLA", s.sigla}, {"ZONAVENTO", s.zonaVento}, {"VELOCITAVENTO", s.velocita},
            {"GRADIENTEVERTICALE", s.gradiente}, {"ALTITUDINE", s.altitudine}, {"LATITUDINEGRADI", s.latGradi},
            {"LATITUDINEPRIMI", s.latPrimi}, {"LATITUDINESECONDI", 0}, {"LONGITUDINEGRADI", s.lonGradi},
            {"LONGITUDINEPRIMI", s.lonPrimi}, {"LONGITUDINESECONDI", 0}};
        // One pass fills the four series of a month together, 48 values in all, under the column
        // names that creaStazioni derives from the same prefixes.
        for (size_t m = 0; m < 12; ++m) {
            v[QStringLiteral("TEMPERATURA") + QLatin1String(kMesi[m])] = s.temperature[m];
            v[QStringLiteral("PRESSIONE") + QLatin1String(kMesi[m])] = s.pressioni[m];
            v[QStringLiteral("IRRADIAMENTOORIZDIR") + QLatin1String(kMesi[m])] = s.diretta[m];
            v[QStringLiteral("IRRADIAMENTOORIZDIF") + QLatin1String(kMesi[m])] = s.diffusa[m];
        }
        riga(QStringLiteral("DATISTAZIONI"), v);
    }
    // The station table as shipped has no rows: `righe` false leaves it so.
    void creaStazioni(bool righe = true)
    {
        using enum db::FieldType;
        crea(QStringLiteral("DATISTAZIONI"), {{"STAZIONE", String}, {"SIGLA", String}, {"ZONAVENTO", Integer},
            {"VELOCITAVENTO", Float}, {"GRADIENTEVERTICALE", Float}, {"ALTITUDINE", Integer},
            {"LATITUDINEGRADI", Integer}, {"LATITUDINEPRIMI", Integer}, {"LATITUDINESECONDI", Integer},
            {"LONGITUDINEGRADI", Integer}, {"LONGITUDINEPRIMI", Integer}, {"LONGITUDINESECONDI", Integer}},
            {}, {QStringLiteral("TEMPERATURA"), QStringLiteral("PRESSIONE"), QStringLiteral("IRRADIAMENTOORIZDIR"),
                 QStringLiteral("IRRADIAMENTOORIZDIF")});
        if (righe) {
            stazione(kLinate);
            stazione(kPalermo);
        }
    }
    // SetUp does not call this, so a test does so once the archive rows are as it wants them.
    // Closing first makes the project open the tables afresh, even when it had them open already.
    void apriArchivi()
    {
        for (db::Table *t : {&pratica->DBISAMTableDATICOMUNI, &pratica->DBISAMTableDATIPROVINCE,
                             &pratica->DBISAMTableDATISTAZIONI})
            t->close();
        pratica->ApriTabelleArchivio();
    }

    db::Table &Dati() { return pratica->DBISAMTableDATI; }
    double D(const QString &campo) { return Dati().field(campo).asDouble(); }
    // Changes one column of the current DATI row and posts at once, so the code under test reads
    // the stored value.
    void Scrivi(const char *campo, const QVariant &valore)
    {
        Dati().edit();
        Dati().field(QLatin1String(campo)).setValue(valore);
        Dati().post();
    }

    // Saturation pressure of water vapour, Pa (over ice below 0 °C).
    static double Psat(double t)
    {
        // Both branches give 610.5 Pa at 0 °C, so the curve has no jump there. At 20 °C the result
        // is about 2337 Pa, at -5 °C about 401 Pa.
        return t >= 0 ? 610.5 * std::pow(10.0, 7.5 * t / (t + 237.3)) : 610.5 * std::pow(10.0, 9.5 * t / (t + 265.5));
    }

    void TearDown() override
    {
        // The project goes first, while the settings it was created under are still in force; the
        // default settings then keep the next test from seeing a folder that is about to be
        // deleted.
        pratica.reset();
        os::setProgramSettings({});
    }

    // Members are destroyed in reverse order, so declaring the directory first means it is removed
    // after the database handle and the project are gone.
    QTemporaryDir dir;
    std::unique_ptr<Pratica> pratica;
    db::DatabasePtr archivio;
    static inline int contatore = 0;
};
