#pragma once
// What only the certifier knows of the sample house's 2015 record, and what the record's check
// asks before any export: dates, reason, number of units, inspection, one recommended measure and
// the class all measures reach, the certifier and its kind, construction year, postcode, cadastral
// sheet, parcel and floor, installation years of heating and hot water; and what the complete file
// of format 3 and the batch tools need.

#include "certificates/documents/contesto_certificato.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "project/document/pratica.h"

#include <QDate>
#include <QString>

#include <utility>

inline void CompletaAttestatoEsempio(db::Table &q)
{
    q.edit();
    q.field(QStringLiteral("VALIDITA2015")).setDate(QDate(2034, 6, 1));
    q.field(QStringLiteral("DATAASSTECNICO")).setDate(QDate(2024, 6, 1));
    q.field(QStringLiteral("DATA_SOPRALLUOGO")).setDate(QDate(2024, 5, 20));
    q.field(QStringLiteral("SOPRALLUOGO")).setValue(true);
    // the classes the scale gives these indices against every reference of the copies the tests
    // make of the sample with its own climate (53 to 81 kWh/m²: Milan's season opens in October,
    // at October's own mean), as the record's check wants them: 20 and 18 below 0.40 of 53.15
    // (no index lies in one class of all those scales above A4)
    q.field(QStringLiteral("CLASSERAGG")).setValue(QStringLiteral("A4"));
    q.field(QStringLiteral("PRESTENERGRAGG")).setValue(20.0);
    q.field(QStringLiteral("CLASSE1")).setValue(QStringLiteral("A4"));
    q.field(QStringLiteral("PRESTAZIONEENERGETICA1")).setValue(18.0);
    q.field(QStringLiteral("TEMPORITORNO1")).setValue(8);
    q.field(QStringLiteral("TIPOCERTIFICATO")).setValue(7);  // "Passaggio di proprietà"
    q.field(QStringLiteral("NUMAPPARTAMENTI")).setValue(1);
    q.field(QStringLiteral("TIPOTECNICO")).setValue(2);  // "Tecnico abilitato"
    for (const auto &[campo, valore] : {std::pair{"ANNOCOSTRUZIONE", "1975"}, {"EDIFICIO_CAP", "20100"}, {"FOGLIO", "12"},
                                        {"PARTICELLA", "345"}, {"PIANO", "1"}, {"RISCALDAMENTOANNO", "2010"},
                                        {"ACSANNO", "2010"},
                                        {"CODICEINT1", "REN1"}, {"INTERVENTI1", "Isolamento a cappotto delle pareti"},
                                        {"NOMECERTIFICATORE", "Anna"}, {"COGNOMECERTIFICATORE", "Bianchi"},
                                        {"TECNICOINDIRIZZO", "Via Verdi 3, Firenze"},
                                        {"TECNICOTELEMAIL", "anna.bianchi@example.it"}, {"TECNICOTELEMAIL2", "055 123456"},
                                        {"TECNICOTITOLO", "Ingegnere"}, {"TECNICOORDINE", "Ordine degli Ingegneri di Firenze"}})
        q.field(QLatin1String(campo)).setValue(QString::fromLatin1(valore));
    q.post();
}

// The same record in every region: with the certificate's code and the certifier's number as
// Liguria's registry wants them, which the others do not read. On the open project's record.
inline void CompletaAttestatoEsempioOgniRegione(Pratica &pratica)
{
    ContestoCertificato c(pratica, kStampaAPE);
    c.ApriTabelle();
    db::Table &q = c.DBISAMTableQUALIFICAZIONE;
    CompletaAttestatoEsempio(q);
    q.edit();
    q.field(QStringLiteral("CODICECERTIFICATO")).setValue(QStringLiteral("07202612345"));
    q.field(QStringLiteral("INFOAGGIUNTIVE")).setValue(QStringLiteral("123"));
    q.post();
    c.ChiudiTabelle();
}

// The sample's record completed, made when the document has none, with a national certificate's
// code: what the APE print and the batch tools ask of a copy of the sample.
inline void CompletaAttestatoConCodice(Pratica &pratica)
{
    db::Table &q = pratica.DBISAMTableQUALIFICAZIONE;
    if (q.isEmpty()) {
        q.append();
        q.post();
    }
    CompletaAttestatoEsempio(q);
    q.edit();
    q.field(QStringLiteral("CODICECERTIFICATO")).setString(QStringLiteral("0480172024000123"));
    q.post();
}

// The certifier's name "AnnaBianchi" followed by W's up to `caratteri` characters, none of them a
// space, written by SQL as another program could write it (the window keeps to the field's 50).
inline void NomeCertificatoreLungo(Pratica &pratica, int caratteri)
{
    db::Database::openFolder(pratica.cArchivioPath)
        ->exec(QStringLiteral("UPDATE QUALIFICAZIONE SET NOMECERTIFICATORE = 'AnnaBianchi' || "
                              "substr(replace(hex(zeroblob(%1)), '0', 'W'), 1, %2)")
                   .arg(caratteri / 2 + 1)
                   .arg(caratteri - 11));
}

// Takes the thermal bridges whose type's linear transmittance is not above 0 (the sample's three
// corners) out of the open project: the complete file of format 3 refuses them.
inline void TogliPontiNonPositivi(Pratica &pratica)
{
    const db::DatabasePtr lavoro = db::Database::openFolder(pratica.cArchivioPath);
    db::Table elementi(lavoro, QStringLiteral("ELEMENTI")), ponti(lavoro, QStringLiteral("PONTITERMICI"));
    elementi.open();
    ponti.open();
    for (elementi.first(); !elementi.eof();)
        if (elementi.field(QStringLiteral("TIPO")).asInteger() == 6
            && ponti.locate(QStringLiteral("CODICE"), elementi.field(QStringLiteral("CODICESTRUTTURA")).asString())
            && ponti.field(QStringLiteral("TRASMITTANZALINEICA")).asDouble() <= 0)
            elementi.remove();
        else
            elementi.next();
}
