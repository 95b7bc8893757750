#pragma once
// The sample as older documents held it, and what the user types when the upgraded document
// asks for it (here the sample's own values): the monthly climate of its site (a document older
// than "5.01" held none, and the shipped archives give no provincial irradiation to derive it
// from), the generator's declared efficiency (a document older than "2.01" held none: the
// calculation refuses the initial 1), the date of the rules and the windows' methods.

#include "calc/routines/climate/dati_climatici_comune.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "upgrades/chain/campi_tabella.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>

// Copies the fields of a row of `tabella` (the first, or the one of the code) from the work
// folder `da` into the work folder `a`.
inline void CopiaPrimaRiga(const QString &da, const QString &a, const QString &tabella, const QStringList &campi,
                           const QString &codice = {})
{
    db::Table origine(db::Database::openFolder(da), tabella), destinazione(db::Database::openFolder(a), tabella);
    origine.open();
    destinazione.open();
    if (!codice.isEmpty()) {
        ASSERT_TRUE(origine.locate(QStringLiteral("CODICE"), codice));
        ASSERT_TRUE(destinazione.locate(QStringLiteral("CODICE"), codice));
    }
    destinazione.edit();
    for (const QString &c : campi)
        destinazione.field(c).setValue(origine.field(c).value());
    destinazione.post();
}

inline void ClimaDelSito(const QString &da, const QString &a)
{
    QStringList campi;
    for (const RigaClimaMensile &riga : kRigheClimaMensili) {
        const ElencoCampi mesi = ElencoCampi().serieMensile(QLatin1String(riga.prefisso), {});
        for (const CampoPasso &c : mesi.campi())
            campi << c.nome;
    }
    CopiaPrimaRiga(da, a, QStringLiteral("DATI"), campi);
}

inline void RendimentoDichiarato(const QString &da, const QString &a)
{
    CopiaPrimaRiga(da, a, QStringLiteral("GENERATORE"), {QStringLiteral("METODO_ETAGN"), QStringLiteral("ETAGN")});
}

// A document older than "1.03" held no date of the rules applied, one older than the windows'
// calculation methods calculates them all: the sample's door INF.003, whose frame is in no
// table of frames, takes its declared values again.
inline void DataEMetodiDelleFinestre(const QString &da, const QString &a)
{
    CopiaPrimaRiga(da, a, QStringLiteral("DATI"), {QStringLiteral("DATAAPPLICAZIONE")});
    CopiaPrimaRiga(da, a, QStringLiteral("INFISSI"), {QStringLiteral("TIPOCALCOLOTELAIO"), QStringLiteral("TIPOCALCOLOVETRO")},
                   QStringLiteral("INF.003"));
}

// Before the plants per zone ("8.01") a zone held its own emission and regulation data: the
// sample's zones get those of their first plant row, in the fields both tables have.
inline void DatiImpiantoNelleZone(const QString &cartella)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table righe(database, QStringLiteral("IMPIANTIPERZONA")), zone(database, QStringLiteral("EDIFICIO"));
    righe.open();
    zone.open();
    std::set<qint64> fatte;
    for (righe.first(); !righe.eof(); righe.next()) {
        const qint64 zona = righe.field(QStringLiteral("IDZONA")).asInteger();
        if (!fatte.insert(zona).second || !zone.locate(QStringLiteral("IDUNICO"), zona))
            continue;
        zone.edit();
        for (const db::FieldDef &f : righe.fieldDefs())
            if (f.name != QLatin1String("IDUNICO") && f.name != QLatin1String("ORDINE") && zone.findField(f.name))
                zone.field(f.name).setValue(righe.field(f.name).value());
        zone.post();
    }
}

// Before the plants ("5.01") the one generator held the plant's distribution and hot-water
// data and no tree row stood for plant or generator: the sample's plant data go back on its
// generator (which makes the hot water: arrangement 3), its plant and generator rows away.
inline void UnSoloGeneratore(const QString &cartella)
{
    const db::DatabasePtr database = db::Database::openFolder(cartella);
    db::Table impianto(database, QStringLiteral("EDIFICIO")), generatore(database, QStringLiteral("GENERATORE"));
    impianto.setFilter(QStringLiteral("TIPO=10"));
    impianto.setFiltered(true);
    impianto.open();
    generatore.open();
    ASSERT_EQ(impianto.recordCount(), 1);
    ASSERT_EQ(generatore.recordCount(), 1);
    const std::set<QString> propri{"IDUNICO", "TIPO", "ORDINE", "PADRE", "DESCRIZIONE", "ICONA", "IDGENERATORE", "IDIMPIANTO"};
    generatore.edit();
    for (const db::FieldDef &f : impianto.fieldDefs())
        if (!propri.count(f.name.toUpper()) && generatore.findField(f.name) && !impianto.field(f.name).isNull())
            generatore.field(f.name).setValue(impianto.field(f.name).value());
    generatore.field(QStringLiteral("TIPOGENERAZIONEACS")).setInteger(3);
    generatore.post();
    db::Table albero(database, QStringLiteral("EDIFICIO"));
    albero.setFilter(QStringLiteral("TIPO=10 OR TIPO=11"));
    albero.setFiltered(true);
    albero.open();
    while (!albero.isEmpty()) {
        albero.first();
        albero.remove();
    }
}
