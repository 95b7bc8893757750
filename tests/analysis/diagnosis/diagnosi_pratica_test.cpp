// The data of the energy-diagnosis view without the view: the row made with its defaults, the
// services the results allow, the fields shared with the project at every opening, the zones'
// ventilation and hot water completed from the project, the evaluation kind forced and given back, what was
// typed kept across a save, the recalculation flag, the climate restored, the copy of another
// zone and the in-memory tables named after the project window.

#include "analysis/diagnosis/diagnosi_pratica.h"

#include "common/recorded_messages.h"
#include "platform/db/database.h"
#include "project/document/documento.h"
#include "support/progetto_diagnosi.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// A field of the zone as the work folder holds it.
double CampoZona(ProgettoDiagnosi &p, qint64 id, const char *campo)
{
    // Opens a table of its own at every call, so it sees what has been posted to the work folder
    // and does not move the cursor of the diagnosis.
    db::Table z(p.Lavoro(), QStringLiteral("EDIFICIO"));
    z.open();
    // EXPECT and not ASSERT, because a function that returns a value cannot use the asserting
    // form. If the zone is missing the test is marked failed but still goes on with the value
    // read.
    EXPECT_TRUE(z.locate(QStringLiteral("IDUNICO"), id));
    return z.field(QLatin1String(campo)).asDouble();
}

// Edits and posts in one step, so that the value is already stored when a diagnosis is opened
// afterwards.
void ScriviDati(Pratica &p, const QString &campo, const QVariant &valore)
{
    p.DBISAMTableDATI.edit();
    p.DBISAMTableDATI.field(campo).setValue(valore);
    p.DBISAMTableDATI.post();
}

} // namespace

// Opens a project with each combination of results. The first flag of `risultati` goes with
// cooling and the second with hot water, and a service starts switched on only if the project has
// its results. Heating does not depend on them.
TEST(DiagnosiPratica, OpeningMakesTheRowWithItsDefaultsAndTheServicesTheResultsAllow)
{
    struct Caso {
        ProgettoDiagnosi::Risultati risultati;
        bool rfc, acs;
    };
    for (const Caso &c : {Caso{{false, false}, false, false}, Caso{{true, false}, true, false},
                          Caso{{false, true}, false, true}, Caso{{true, true}, true, true}}) {
        SCOPED_TRACE(testing::Message() << "cooling " << c.rfc << " hot water " << c.acs);
        ProgettoDiagnosi p(c.risultati);
        // Written before the diagnosis is opened, since the new row takes its heating period from
        // these two dates.
        ScriviDati(*p.pratica, QStringLiteral("DATAINIZIORSC"), QDateTime(QDate(2024, 10, 15), QTime()));
        ScriviDati(*p.pratica, QStringLiteral("DATAFINERSC"), QDateTime(QDate(2025, 4, 15), QTime()));
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        db::Table &t = d.DBISAMTableDATI_DGN;
        ASSERT_EQ(t.recordCount(), 1);
        EXPECT_EQ(t.field(QStringLiteral("DATAINCARICO_DGN")).asDate(), QDate::currentDate());
        EXPECT_EQ(t.field(QStringLiteral("DDINI_RSC")).asDate(), QDate(2024, 10, 15));
        EXPECT_EQ(t.field(QStringLiteral("DDFIN_RSC")).asDate(), QDate(2025, 4, 15));
        EXPECT_EQ(t.field(QStringLiteral("VITAIMPIANTI")).asInteger(), 10);
        EXPECT_EQ(t.field(QStringLiteral("NONCONFORMITA")).asInteger(), 1);
        EXPECT_EQ(t.field(QStringLiteral("CONGRUITAALTA")).asDouble(), 5);
        EXPECT_EQ(t.field(QStringLiteral("CONGRUITAMEDIA")).asDouble(), 10);
        EXPECT_EQ(t.field(QStringLiteral("CONGRUITABASSA")).asDouble(), 15);
        EXPECT_EQ(t.field(QStringLiteral("GGUTILIZZOACS")).asInteger(), 365);
        EXPECT_TRUE(t.field(QStringLiteral("SERVIZIO_RSC_DGN")).asBool());
        EXPECT_EQ(t.field(QStringLiteral("SERVIZIO_RFC_DGN")).asBool(), c.rfc);
        EXPECT_EQ(t.field(QStringLiteral("SERVIZIO_ACS_DGN")).asBool(), c.acs);
        EXPECT_EQ(d.RaffrescamentoDisponibile(), c.rfc);
        EXPECT_EQ(d.AcsDisponibile(), c.acs);
        // A diagnosis just opened has nothing calculated yet, so it asks for the calculation.
        EXPECT_TRUE(d.RicalcoloRichiesto);
        // a service switched off stays off at the next opening; heating is always on
        t.edit();
        t.field(QStringLiteral("SERVIZIO_RSC_DGN")).setBool(false);
        // Of the two services switched off here only hot water must stay off. This says something
        // in the cases where hot water is available, as in the others it was off from the start.
        t.field(QStringLiteral("SERVIZIO_ACS_DGN")).setBool(false);
        t.post();
        d.ChiudiTuttoDGN();
        d.ApriTuttoDGN();
        EXPECT_TRUE(d.DBISAMTableDATI_DGN.field(QStringLiteral("SERVIZIO_RSC_DGN")).asBool());
        EXPECT_FALSE(d.DBISAMTableDATI_DGN.field(QStringLiteral("SERVIZIO_ACS_DGN")).asBool());
        // The second opening must find the existing row and not append another.
        EXPECT_EQ(d.DBISAMTableDATI_DGN.recordCount(), 1);
    }
}

// A field is shared when the table of the diagnosis and that of the project both have one with the
// same name, the automatic counter excepted. At every opening the project's value replaces the one
// in the diagnosis, even a value typed there; fields found only in the diagnosis are left alone.
TEST(DiagnosiPratica, EveryOpeningTakesTheProjectsValuesOfTheSharedFields)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    db::Table &t = d.DBISAMTableDATI_DGN;
    // typed in the diagnosis, then changed in the project
    t.edit();
    t.field(QStringLiteral("GLASER_TEMPEXT_GEN")).setDouble(-3);
    t.field(QStringLiteral("IRRADIAMENTOSEDIC")).setDouble(1.5);
    t.field(QStringLiteral("COSTOCOMBUSTIBILE_DGN")).setDouble(0.95);
    t.post();
    // The project is changed while the diagnosis is open, and the new values are looked for only
    // after the closing and the reopening.
    ScriviDati(*p.pratica, QStringLiteral("GLASER_TEMPEXT_GEN"), 4.2);
    ScriviDati(*p.pratica, QStringLiteral("IRRADIAMENTOSEDIC"), 3.1);
    ScriviDati(*p.pratica, QStringLiteral("COMUNE"), QStringLiteral("Bologna"));
    // Lowered by hand so that the check after the reopening shows that the opening itself raises
    // it.
    d.RicalcoloRichiesto = false;
    d.ChiudiTuttoDGN();
    EXPECT_FALSE(d.Aperta());
    d.ApriTuttoDGN();
    EXPECT_TRUE(d.RicalcoloRichiesto);
    db::Table &dati = p.pratica->DBISAMTableDATI;
    int condivisi = 0;
    for (const db::FieldDef &c : t.fieldDefs()) {
        if (c.type == db::FieldType::AutoInc || dati.fieldIndex(c.name) < 0)
            continue;
        ++condivisi;
        // Compared as text, so that one loop serves fields of every type.
        EXPECT_EQ(t.field(c.name).asString(), dati.field(c.name).asString()) << c.name.toStdString();
    }
    // Guards the loop against finding nothing to compare. The climate fields alone are 132, so a
    // larger count proves that other fields are shared as well.
    EXPECT_GT(condivisi, 132);
    EXPECT_EQ(t.field(QStringLiteral("GLASER_TEMPEXT_GEN")).asDouble(), 4.2);
    EXPECT_EQ(t.field(QStringLiteral("COSTOCOMBUSTIBILE_DGN")).asDouble(), 0.95);  // its own field stays
}

// A zone is completed field by field: in the first zone the two values at 0 take the project's,
// while the crowding and the air change it already had stay as they were. All the readings come
// from the work folder, which shows that the completed values are posted by the opening.
TEST(DiagnosiPratica, ZonesWithoutDiagnosisVentilationTakeTheProjectsAndTheOthersKeepTheirs)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    EXPECT_EQ(d.DBISAMTableEDIFICIO_DGN.recordCount(), 2);  // the zones only
    EXPECT_EQ(CampoZona(p, p.zona1, "MINIMOARIAQOP_DGN"), 39.6);          // was 0
    EXPECT_EQ(CampoZona(p, p.zona1, "VENTILAZIONEFVET_DGN"), 1);          // was 0
    EXPECT_EQ(CampoZona(p, p.zona1, "MINIMOARIAAFFOLLAMENTO_DGN"), 0.06);  // its own
    EXPECT_EQ(CampoZona(p, p.zona1, "TASSORICAMBIOARIA_DGN"), 0.3);       // its own
    EXPECT_EQ(CampoZona(p, p.zona2, "MINIMOARIAQOP_DGN"), 25.2);
    EXPECT_EQ(CampoZona(p, p.zona2, "TASSORICAMBIOARIA_DGN"), 0.8);
    // The second zone has ventilation data of its own, so its values are expected as they were,
    // this zero included.
    EXPECT_EQ(CampoZona(p, p.zona2, "VENTILAZIONEQOS_DGN"), 0);
}

// A zone's real-use volume of hot water never given (the 1 l/gg of a new zone or of an upgraded
// document, or none, with the "STANDARD" switch never set) starts from the project's; a volume
// typed, a 1 too, or a switch set either way stays as the user left it.
TEST(DiagnosiPratica, AHotWaterVolumeNeverGivenIsTheProjectsAndATypedOneStays)
{
    // UNI/TS 11300-2 for a dwelling of 100 m²: 1.067 × 100 + 36.67 = 143.37 l a day, whole litres
    const qint64 progetto = qRound64(1.067 * 100 + 36.67);
    // One project serves all the cases, and each of them rewrites the two fields it depends on.
    ProgettoDiagnosi p;
    // Writes any fields of the first zone through a plain table, outside the diagnosis. It is used
    // while no diagnosis is open, so the next opening finds the values as data already in the
    // document.
    const auto zona = [&](ValoriProva valori) {
        db::Table z(p.Lavoro(), QStringLiteral("EDIFICIO"));
        z.open();
        ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p.zona1));
        z.edit();
        for (const auto &[campo, v] : valori)
            z.field(QLatin1String(campo)).setValue(v);
        z.post();
    };
    // What the volume is derived from: a zone with hot water, its use and its net area of 100 m².
    zona({{"ZONACONACS", true}, {"DESTINAZIONEZONA", QStringLiteral("1")}, {"SUPERFICIENETTA", 100.0}});
    struct Caso {
        QVariant volume, standard;
        qint64 volumeDopo;
        bool standardDopo;
    };
    // With the switch never set, a volume of 1, 0 or null becomes 143 and the switch goes on. With
    // the switch set, on or off, the 1 stays 1 and the switch keeps its state. A volume of 80
    // cannot be a default, so it stays although the switch was never set, and the switch then
    // reads as off.
    for (const Caso &c : {Caso{1, QVariant(), progetto, true}, Caso{0, QVariant(), progetto, true},
                          Caso{QVariant(), QVariant(), progetto, true}, Caso{1, false, 1, false},
                          Caso{1, true, 1, true}, Caso{80, QVariant(), 80, false}}) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume.toString().toStdString() << " standard "
                                        << (c.standard.isNull() ? "never set" : c.standard.toString().toStdString()));
        // Both fields are written every time, null included, because the opening in the previous
        // case may have changed them.
        zona({{"NUMEROBAGNI_DGN", c.volume}, {"ACS_PRATICA", c.standard}});
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        EXPECT_EQ(CampoZona(p, p.zona1, "NUMEROBAGNI_DGN"), c.volumeDopo);
        // Only on or off is compared: the field is read as a number, and anything other than 0
        // counts as on.
        EXPECT_EQ(CampoZona(p, p.zona1, "ACS_PRATICA") != 0, c.standardDopo);
        d.ChiudiTuttoDGN();
    }

    // a 1 typed while the zone had no hot water: given, and kept once the zone has it
    zona({{"ZONACONACS", false}, {"NUMEROBAGNI_DGN", QVariant()}, {"ACS_PRATICA", QVariant()}});
    {
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        db::Table &z = d.DBISAMTableEDIFICIO_DGN;
        ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p.zona1));
        z.edit();
        // Typed through the table of the diagnosis, as the user would do, and not through `zona`.
        // The number is the same 1 a new zone has, so the volume alone cannot tell the two apart.
        z.field(QStringLiteral("NUMEROBAGNI_DGN")).setInteger(1);
        z.post();
        d.ChiudiTuttoDGN();
    }
    // The zone gets its hot water only now, with the diagnosis closed. The next opening would turn
    // a volume never given into 143, but must leave this one at 1 with the switch off.
    zona({{"ZONACONACS", true}});
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    EXPECT_EQ(CampoZona(p, p.zona1, "NUMEROBAGNI_DGN"), 1);
    EXPECT_EQ(CampoZona(p, p.zona1, "ACS_PRATICA"), 0);
}

// While the diagnosis is in use the project's TIPOVALUTAZIONE is 2, and destroying the diagnosis
// gives back the earlier value. Starting from 1 there is something to force and to restore;
// starting from 2 nothing may be written at all.
TEST(DiagnosiPratica, TheEvaluationKindIsForcedWithoutItsHandlerAndGivenBackWhenTheViewGoes)
{
    struct Caso {
        int tipo;
        const char *intervento;
    };
    for (const Caso &c : {Caso{1, "3"}, Caso{2, "1"}}) {
        SCOPED_TRACE(c.tipo);
        ProgettoDiagnosi p;
        db::Table &dati = p.pratica->DBISAMTableDATI;
        dati.edit();
        dati.field(QStringLiteral("TIPOVALUTAZIONE")).setInteger(c.tipo);
        dati.field(QStringLiteral("TIPOINTERVENTO")).setString(QLatin1String(c.intervento));
        dati.post();
        QList<qint64> gestore;
        // Takes the place of the project window's handler: it records each value it is called with
        // and empties the kind of works. Had it run during the forcing, the record would not be
        // empty and the works would be lost.
        dati.setOnChange(QStringLiteral("TIPOVALUTAZIONE"), [&](db::Field f) {
            gestore << f.asInteger();
            // what the evaluation kind's handler does to the kind of works
            f.table().field(QStringLiteral("TIPOINTERVENTO")).setString(QString());
        });
        // Counting starts after the setup above has been posted, so only the writes made by the
        // diagnosis are counted.
        int scritture = 0;
        dati.afterPost = [&](db::Table &) { ++scritture; };
        {
            // The inner scope ends the life of the diagnosis. There is no explicit release, so the
            // giving back must come from the destructor.
            DiagnosiPratica d(*p.pratica);
            d.ApriTuttoDGN();
            d.CreaTabelleMemoriaDGN();
            d.ImpostaEdificioEsistente();
            EXPECT_EQ(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), 2);
            EXPECT_EQ(dati.field(QStringLiteral("TIPOINTERVENTO")).asString(), QLatin1String(c.intervento));
            EXPECT_TRUE(gestore.isEmpty());
        }
        // On the way back the handler does run and empties the kind of works, yet "3" is expected
        // here: the kind of works has to be put back after the handler has had its effect.
        EXPECT_EQ(dati.field(QStringLiteral("TIPOVALUTAZIONE")).asInteger(), c.tipo);
        EXPECT_EQ(dati.field(QStringLiteral("TIPOINTERVENTO")).asString(), QLatin1String(c.intervento));
        if (c.tipo == 1) {
            EXPECT_EQ(gestore, QList<qint64>{1});  // as a change made by the user
            // One post for the forcing and one for the giving back.
            EXPECT_EQ(scritture, 2);
        } else {
            EXPECT_TRUE(gestore.isEmpty());
            EXPECT_EQ(scritture, 0);
        }
        // Both callbacks hold references to `gestore` and `scritture`, which are destroyed before
        // `p` at the end of each round. They are removed so that nothing the project does while
        // closing can call them.
        dati.clearOnChange(QStringLiteral("TIPOVALUTAZIONE"));
        dati.afterPost = {};
    }
}

// Follows typed data through a save: some of it posted, some still being edited when the saving
// begins. It is then looked for twice, in the diagnosis reopened on the work folder and in the
// saved document opened again.
TEST(DiagnosiPratica, SavingWithTheViewOpenAndReopeningKeepsWhatWasTyped)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    d.CreaTabelleMemoriaDGN();
    db::Table &t = d.DBISAMTableDATI_DGN;
    t.edit();
    t.field(QStringLiteral("DATAINCARICO_DGN")).setDateTime(QDateTime(QDate(2025, 3, 7), QTime()));
    t.field(QStringLiteral("CONGRUITAMEDIA")).setDouble(12);
    // left in edit, as an editor leaves it: the closing posts it
    db::Table &z = d.DBISAMTableEDIFICIO_DGN;
    ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p.zona2));
    // Creates the bill between two edits: the main row is already open for editing, and the zone
    // is opened just below.
    d.AppendiConsumo();
    db::Table &b = d.DBISAMTableCONSUMI_DGN;
    b.edit();
    b.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Bolletta gennaio"));
    b.post();
    z.edit();
    // This edit is left pending too, so the closing has two tables to post.
    z.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).setDouble(18.5);

    // as the main window saves: the project's and the view's tables closed, written, reopened
    p.pratica->ChiudiTutto();
    // Must come before the saving: it posts the pending edits and closes the tables, and a
    // document written earlier would lack the last values typed.
    d.ChiudiTuttoDGN();
    const QString documento = p.dir.filePath(QStringLiteral("Diagnosi.QVN"));
    ASSERT_TRUE(SalvaPratica(p.pratica->cArchivioPath, documento));
    p.pratica->ApriTutto();
    d.ApriTuttoDGN();
    EXPECT_EQ(d.DBISAMTableDATI_DGN.field(QStringLiteral("CONGRUITAMEDIA")).asDouble(), 12);

    QString cartella;
    // Gives the folder where the saved document has been opened. The tables below are read from
    // there and not through `p` or `d`, so they show what the document really contains.
    ASSERT_TRUE(ApriPratica(documento, false, cartella));
    const db::DatabasePtr riaperta = db::Database::openFolder(cartella);
    db::Table dgn(riaperta, QStringLiteral("DATI_DGN"));
    dgn.open();
    EXPECT_EQ(dgn.field(QStringLiteral("DATAINCARICO_DGN")).asDate(), QDate(2025, 3, 7));
    EXPECT_EQ(dgn.field(QStringLiteral("CONGRUITAMEDIA")).asDouble(), 12);
    db::Table zone(riaperta, QStringLiteral("EDIFICIO"));
    zone.open();
    ASSERT_TRUE(zone.locate(QStringLiteral("IDUNICO"), p.zona2));
    EXPECT_EQ(zone.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).asDouble(), 18.5);
    db::Table bollette(riaperta, QStringLiteral("CONSUMI_DGN"));
    bollette.open();
    ASSERT_EQ(bollette.recordCount(), 1);
    EXPECT_EQ(bollette.field(QStringLiteral("DESCRIZIONE")).asString(), QStringLiteral("Bolletta gennaio"));
    // Neither the use of 100 nor the current year was typed in this test: both are defaults given
    // by AppendiConsumo, and they must reach the document with the description.
    EXPECT_EQ(bollette.field(QStringLiteral("UTILIZZO")).asDouble(), 100);
    EXPECT_EQ(bollette.field(QStringLiteral("ANNO")).asInteger(), QDate::currentDate().year());
}

// The cases run in order on the same open diagnosis, so each starts from the values the previous
// ones left. The flag must follow the difference between old and new value and not the mere fact
// that a row was posted.
TEST(DiagnosiPratica, OnlyAValueReallyChangedAsksForTheCalculation)
{
    struct Caso {
        bool zona;
        const char *campo;
        QVariant valore;
        bool ricalcolo;
    };
    ProgettoDiagnosi p({true, true});
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    // The temperature goes to 3.5, which is a change, then to 3.5 again, which is not, then to
    // 4.5. Hot water is already on because the project has its results, so true changes nothing
    // and false does. The fuel cost does change but is not a datum the calculation starts from. In
    // the zone 21 is the value already there, and 22 is new.
    for (const Caso &c : {Caso{false, "GLASER_TEMPEXT_GEN", 3.5, true}, Caso{false, "GLASER_TEMPEXT_GEN", 3.5, false},
                          Caso{false, "GLASER_TEMPEXT_GEN", 4.5, true},
                          Caso{false, "IRRADIAMENTOORIZLUG", 700.0, true},
                          Caso{false, "DDINI_RFC", QDateTime(QDate(2025, 6, 1), QTime()), true},
                          Caso{false, "SERVIZIO_ACS_DGN", true, false},
                          Caso{false, "SERVIZIO_ACS_DGN", false, true},
                          Caso{false, "COSTOCOMBUSTIBILE_DGN", 1.25, false},
                          Caso{true, "TEMPERATURAINTERNA_DGN", 21.0, false},
                          Caso{true, "TEMPERATURAINTERNA_DGN", 22.0, true},
                          Caso{true, "VENTILAZIONE_PRATICA", true, true},
                          Caso{true, "NUMEROBAGNI_DGN", 120, true}}) {
        SCOPED_TRACE(c.campo);
        db::Table &t = c.zona ? d.DBISAMTableEDIFICIO_DGN : d.DBISAMTableDATI_DGN;
        if (c.zona)
            ASSERT_TRUE(t.locate(QStringLiteral("IDUNICO"), p.zona1));
        if (t.fieldIndex(QLatin1String(c.campo)) < 0)
            continue;
        // Lowered before each case, otherwise a flag raised by an earlier one would hide a missing
        // or an unwanted request.
        d.RicalcoloRichiesto = false;
        t.edit();
        t.field(QLatin1String(c.campo)).setValue(c.valore);
        t.post();
        EXPECT_EQ(d.RicalcoloRichiesto, c.ricalcolo);
    }
}

// Restoring copies the project's climate fields over those of the diagnosis, after a confirmation.
// Cancelling must leave every field as it was.
TEST(DiagnosiPratica, TheClimateIsRestoredOnlyAfterOk)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    ASSERT_EQ(DiagnosiPratica::CampiClimatici().size(), 132);
    db::Table &t = d.DBISAMTableDATI_DGN;
    db::Table &dati = p.pratica->DBISAMTableDATI;
    dati.edit();
    t.edit();
    // Every field gets a number of its own, 1 to 132 in the project and half a unit more in the
    // diagnosis, so a field left out or copied from the wrong place is found. Halves are exact in
    // binary, which is why the comparisons need no tolerance.
    double v = 1;
    for (const QString &c : DiagnosiPratica::CampiClimatici()) {
        dati.field(c).setDouble(v);
        t.field(c).setDouble(v + 0.5);
        v += 1;
    }
    dati.post();
    t.post();
    RecordedMessages messaggi;
    // The answer is set before the call, because the question is asked and answered inside it.
    messaggi.answer(Button::Cancel);
    EXPECT_FALSE(d.RipristinaDatiClimatici());
    ASSERT_EQ(messaggi.messages().size(), 1u);
    EXPECT_EQ(messaggi.messages()[0].text, QStringLiteral("Ripristinare i valori dei dati climatici da UNI 10349?"));
    // The focus is on Cancel, so confirming by habit does not overwrite the typed climate.
    EXPECT_EQ(messaggi.messages()[0].focus, Button::Cancel);
    for (const QString &c : DiagnosiPratica::CampiClimatici())
        EXPECT_EQ(t.field(c).asDouble(), dati.field(c).asDouble() + 0.5) << c.toStdString();
    messaggi.answer(Button::Ok);
    // The posting of the fields above has raised the flag. It is lowered here so that the last
    // check concerns the restoring alone.
    d.RicalcoloRichiesto = false;
    EXPECT_TRUE(d.RipristinaDatiClimatici());
    for (const QString &c : DiagnosiPratica::CampiClimatici())
        EXPECT_EQ(t.field(c).asDouble(), dati.field(c).asDouble()) << c.toStdString();
    EXPECT_TRUE(d.RicalcoloRichiesto);
}

// Copies the first zone onto the second, which is the current one. A profile is replaced only
// where the source has one for that service: the second zone gains the heating profile and keeps
// its own cooling profile.
TEST(DiagnosiPratica, CopyingAnotherZoneTakesItsDataAndTheProfilesItHas)
{
    ProgettoDiagnosi p;
    const db::DatabasePtr lavoro = p.Lavoro();
    // the source has a heating profile only; the current zone has a cooling one of its own
    AggiungiRigaProva(lavoro, QStringLiteral("TORARIE_DGN"),
                      {{"IDZONA", p.zona1}, {"SERVIZIO", QStringLiteral("RSC")}, {"ORE1", 17}, {"ORE24", 16}});
    AggiungiRigaProva(lavoro, QStringLiteral("TORARIE_DGN"),
                      {{"IDZONA", p.zona2}, {"SERVIZIO", QStringLiteral("RFC")}, {"ORE1", 27}, {"ORE24", 28}});
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    db::Table &z = d.DBISAMTableEDIFICIO_DGN;
    ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p.zona2));
    int spostamenti = 0;
    // Counts the notices that the current zone has moved: one copy must give exactly one.
    d.ZonaSpostata = [&] { ++spostamenti; };
    d.RicalcoloRichiesto = false;
    d.CopiaDatiZona(p.zona1);
    EXPECT_TRUE(d.RicalcoloRichiesto);
    EXPECT_EQ(spostamenti, 1);
    // The table must stand on the destination zone after the copy, whatever rows were visited to
    // read the source.
    EXPECT_EQ(z.field(QStringLiteral("IDUNICO")).asInteger(), p.zona2);
    EXPECT_EQ(z.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).asDouble(), 21);
    EXPECT_EQ(z.field(QStringLiteral("APPORTIINTERNI_DGN")).asDouble(), 4.5);
    EXPECT_EQ(z.field(QStringLiteral("MINIMOARIAAFFOLLAMENTO_DGN")).asDouble(), 0.06);
    EXPECT_EQ(z.field(QStringLiteral("DESCRIZIONEBREVE")).asString(), QStringLiteral("Zona notte"));
    db::Table profili(lavoro, QStringLiteral("TORARIE_DGN"));
    profili.open();
    // The range takes the zone and then the service, with the same key at both ends, so the record
    // count is that of one profile only.
    profili.setRange({p.zona2, QStringLiteral("RSC")}, {p.zona2, QStringLiteral("RSC")});
    ASSERT_EQ(profili.recordCount(), 1);
    EXPECT_EQ(profili.field(QStringLiteral("ORE1")).asDouble(), 17);
    EXPECT_EQ(profili.field(QStringLiteral("ORE24")).asDouble(), 16);
    profili.setRange({p.zona2, QStringLiteral("RFC")}, {p.zona2, QStringLiteral("RFC")});
    ASSERT_EQ(profili.recordCount(), 1);
    EXPECT_EQ(profili.field(QStringLiteral("ORE1")).asDouble(), 27);

    // a zone no longer there copies nothing, and still asks for the calculation
    d.RicalcoloRichiesto = false;
    z.edit();
    // A value different from the 21 of the first zone, so that an unwanted copy would be noticed.
    z.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).setDouble(23);
    z.post();
    // Lowered again, because the post just made has raised it.
    d.RicalcoloRichiesto = false;
    // A number that is not the identifier of any zone in this project.
    d.CopiaDatiZona(999999);
    EXPECT_TRUE(d.RicalcoloRichiesto);
    EXPECT_EQ(z.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).asDouble(), 23);
}

// Covers the two methods that receive the outcome of a dialog, called directly with the values the
// dialogs would give.
TEST(DiagnosiPratica, TheHotWaterDaysAndTheZoneTemperatureFromTheirDialogs)
{
    ProgettoDiagnosi p;
    DiagnosiPratica d(*p.pratica);
    d.ApriTuttoDGN();
    // The argument is the number of days without use, not of use: 365 − 5 gives the 360 expected.
    d.ImpostaGiorniUtilizzoAcs(5);
    EXPECT_EQ(d.DBISAMTableDATI_DGN.field(QStringLiteral("GGUTILIZZOACS")).asInteger(), 360);
    db::Table &z = d.DBISAMTableEDIFICIO_DGN;
    ASSERT_TRUE(z.locate(QStringLiteral("IDUNICO"), p.zona1));
    // Zero is how a cancelled dialog is told, so it must not be stored as a temperature.
    d.ImpostaTemperaturaZona(QStringLiteral("RFC"), 0);  // the dialog was cancelled
    EXPECT_EQ(z.field(QStringLiteral("TEMPERATURAINTERNA_RFC_DGN")).asDouble(), 0);
    // The service code chooses the field: "RFC" writes the cooling temperature, "RSC" the heating
    // one, which has no service in its name.
    d.ImpostaTemperaturaZona(QStringLiteral("RFC"), 26.5);
    d.ImpostaTemperaturaZona(QStringLiteral("RSC"), 20.25);
    EXPECT_EQ(z.field(QStringLiteral("TEMPERATURAINTERNA_RFC_DGN")).asDouble(), 26.5);
    EXPECT_EQ(z.field(QStringLiteral("TEMPERATURAINTERNA_DGN")).asDouble(), 20.25);
}

// The in-memory database is shared, so the name of the project window is added to each table name
// to keep the tables of one project apart from those of another. The tables must exist while the
// diagnosis does and be gone after it.
TEST(DiagnosiPratica, TheInMemoryTablesAreNamedAfterTheProjectWindowAndGoWithTheView)
{
    ProgettoDiagnosi p;
    const QString n = p.pratica->NomeComponente();
    const QStringList nomi = {QStringLiteral("RAFFRONTO") + n, QStringLiteral("ANALISIECONOMICA") + n,
                              QStringLiteral("FABBISOGNI") + n, QStringLiteral("EPREN") + n,
                              QStringLiteral("EPNREN") + n,     QStringLiteral("EPTOT") + n};
    // Taken outside the inner scope, so that the same database can be questioned before and after
    // the diagnosis is destroyed.
    const db::DatabasePtr memoria = db::Database::memory();
    {
        // As this scope closes, the destructor alone must remove the tables, since no release is
        // called here.
        DiagnosiPratica d(*p.pratica);
        d.ApriTuttoDGN();
        d.CreaTabelleMemoriaDGN();
        for (const QString &t : nomi)
            EXPECT_TRUE(memoria->tableExists(t)) << t.toStdString();
        EXPECT_TRUE(d.DBISAMTableRAFFRONTO.active());
        EXPECT_TRUE(d.DBISAMTableRAFFRONTO.isEmpty());
        // The fields are looked up by name: a missing one gives a negative index, and the message
        // then names it.
        for (const char *c : {"ANNO", "ORDINE", "IDUNICO", "COMBUSTIBILE", "UMCONSUMO", "COSTOUNITARIO",
                              "TOTALECONSUMO_DGN", "TOTALECONSUMO_REA", "DIFFERENZACONSUMO", "COSTO_DGN", "COSTO_REA",
                              "DIFFERENZACOSTO", "PCI", "TOTALECONSUMO_DGNKWH"})
            EXPECT_GE(d.DBISAMTableRAFFRONTO.fieldIndex(QLatin1String(c)), 0) << c;
        for (const char *c : {"IDINTERVENTO", "ANNO", "COSTOPREINTERVENTO", "COSTOPOSTINTERVENTO", "FLUSSOCASSA",
                              "FLUSSOCASSACUMULATO", "RISPARMIOMANUTENZIONE", "RISPARMIOGESTIONE", "DETRAZIONIFISCALI"})
            EXPECT_GE(d.DBISAMTableANALISIECONOMICA.fieldIndex(QLatin1String(c)), 0) << c;
        EXPECT_GE(d.DBISAMTableEPTOT.fieldIndex(QStringLiteral("VALORE")), 0);
        EXPECT_GE(d.DBISAMTableFABBISOGNI.fieldIndex(QStringLiteral("FABBISOGNO")), 0);
    }
    for (const QString &t : nomi)
        EXPECT_FALSE(memoria->tableExists(t)) << t.toStdString();
}
