/*
 * Writes the opaque structures of a project as XML, each with its conductance and its layers.
 * ScriviListaStratigrafie walks the two structure tables and passes each row to
 * ScriviStratigrafia, which finds the layer rows by the structure's key and writes them one by
 * one, or makes a single layer out of the structure when there are none. Item lookups by code open
 * a cursor per call, so the structure and layer cursors being walked stay on their rows. A
 * resistance that cannot be found is reported through ScritturaXML and the writing goes on.
 */
#include "certificates/xml/envelope/stratigrafie.h"

#include "certificates/xml/codes/codici_archivi.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/envelope/involucro_xml.h"
#include "certificates/xml/writing/valori_xml.h"
#include "platform/db/database.h"
#include "project/document/pratica.h"

namespace {

// The layer item's table by the code's family.
QString TabellaVoceStrato(const QString &codice)
{
    // The first three characters decide, case included: "MAT..." is looked up in MATERIALI,
    // "MUR..." in MURATURE, and anything else, an empty code too, in SOLAI.
    const QString famiglia = codice.left(3);
    if (famiglia == QLatin1String("MAT"))
        return QStringLiteral("MATERIALI");
    return famiglia == QLatin1String("MUR") ? QStringLiteral("MURATURE") : QStringLiteral("SOLAI");
}

// The value of the field of the item whose CODICE is the code, through a cursor of its own.
std::optional<double> CampoVoceStrato(const db::DatabasePtr &progetto, const QString &tabella, const QString &codice,
                                      const char *campo)
{
    db::Table voci(progetto, tabella);
    voci.setIndexName(QStringLiteral("CodiceIndex"));
    voci.open();
    // A missing item gives nullopt rather than 0, so callers can tell it from an item whose value
    // is 0.
    if (!voci.findKey({codice}))
        return std::nullopt;
    return voci.field(QLatin1String(campo)).asDouble();
}

// Holds references to the caller's objects, so it must not outlive the ScriviStratigrafia call
// that builds it.
struct ContestoStratigrafia {
    ScritturaXML &scrittura;
    const db::DatabasePtr &progetto;
    bool maggiorazioni;  // the profile's increase percentages, in EMILIA ROMAGNA
    QString identificativo;  // the structure's `id`, for the messages
};

// One layer from its row.
void ScriviStratoDaRiga(ContestoStratigrafia &c, xml::Element nodo, db::Table &strato, int spessoreMm)
{
    const auto campo = [&](const char *nome) { return strato.field(QLatin1String(nome)); };
    const QString codice = campo("CODICESTRATO").asString();
    const bool muratura = codice.startsWith(QLatin1String("MUR"));
    // The archive is read only when the percentage will be written and the layer is masonry; other
    // layers carry 0.
    const double maggiorazione = c.maggiorazioni && muratura ? LeggiMaggiorazioneMuratura(c.progetto, codice) : 0.0;
    const DescrizioneStratoXML voce = DescrizioneStrato(c.progetto, codice, spessoreMm);
    // The first match wins: a masonry code is type 1 whatever its description says, then an air
    // layer is 2, a vapour barrier 3 and the rest 0.
    const char *tipo = muratura ? "1" : voce.stratoAria ? "2" : voce.barrieraVapore ? "3" : "0";
    // Millimetres to metres: 120 becomes 0.12. With a conductance of 2.5 the conductivity written
    // below is 0.3.
    const double spessore = spessoreMm / 1000.0;

    FigliXML s(c.scrittura, nodo);
    s.testo("descrizione", voce.descrizione);
    s.testo("tipoStrato", QLatin1String(tipo));
    s.numero("spessore", spessore, 4);
    // the layer's conductance (W/m²K) times its thickness: the conductivity the file declares
    s.numero("conduttivitaTermica", campo("CONDUTTANZAUNITARIA").asDouble() * spessore,
             c.scrittura.profilo().decimaliConduttivitaStrato);
    if (c.maggiorazioni)
        s.numero("maggiorazioneConduttivitaTermicaPercentuale", maggiorazione, 2);
    s.numero("caloreSpecifico", campo("CALORESPECIFICO").asDouble(), 0);
    s.numero("densita", campo("MASSAVOLUMICA").asDouble(), 2);
    // Three sources in order: the row's own resistance if above 0, then the one worked out from
    // the archive item, then an empty element with a message. The row's value keeps its declared
    // decimals, the computed one is written with 10.
    const db::Field resistenza = campo("RESISTENZATERMICA");
    if (resistenza.asDouble() > 0) {
        s.numero("resistenzaTermica", resistenza.asDouble(), DecimaliDichiarati(resistenza));
    } else if (const std::optional<double> r = CalcolaResistenzaStrato(c.progetto, codice, spessoreMm)) {
        s.numero("resistenzaTermica", *r, 10);
    } else {
        // The element is written even without a value, and the message names structure and layer
        // so the user can find the row.
        s.testo("resistenzaTermica", QString());
        c.scrittura.segnalaMancante(
            QStringLiteral("Stratigrafia %1: lo strato %2 non ha una resistenza termica propria e non la si ricava "
                           "dagli archivi del progetto (voce assente o senza conduttività)")
                .arg(c.identificativo, codice));
    }
    if (c.maggiorazioni)
        s.numero("maggiorazioneResistenzaTermicaPercentuale", maggiorazione, 2);
}

// The structure as its one layer.
void ScriviStratoUnico(ContestoStratigrafia &c, xml::Element nodo, db::Table &struttura)
{
    const auto campo = [&](const char *nome) { return struttura.field(QLatin1String(nome)); };
    const double spessore = double(campo("SPESSORE").asInteger()) / 1000.0;
    const double massa = campo("MASSASUPERFICIALE").asDouble();
    // A zero thickness would divide by zero, and a negative quotient has no meaning as a density,
    // so both give 0. With 360 kg/m² and 300 mm the density is 1200.
    const double densita = spessore != 0 && massa / spessore > 0 ? massa / spessore : 0.0;

    FigliXML s(c.scrittura, nodo);
    s.testo("descrizione", QStringLiteral("strato unico"));
    s.testo("tipoStrato", QStringLiteral("1"));
    s.numero("spessore", spessore, 4);
    // as a layer: the structure's conductance times its thickness
    s.numero("conduttivitaTermica", campo("TRASMITTANZA").asDouble() * spessore, 3);
    // No masonry item stands behind this layer, so the percentages are 0, but the elements are
    // still written wherever real layers would have them.
    if (c.maggiorazioni)
        s.numero("maggiorazioneConduttivitaTermicaPercentuale", 0.0, 2);
    s.numero("caloreSpecifico", 1.0, 0);
    s.numero("densita", densita, 2);
    // Taken from the structure as it is; unlike a real layer, there is no item to fall back on.
    const db::Field resistenza = campo("RESISTENZA");
    s.numero("resistenzaTermica", resistenza.asDouble(), DecimaliDichiarati(resistenza));
    if (c.maggiorazioni)
        s.numero("maggiorazioneResistenzaTermicaPercentuale", 0.0, 2);
}

} // namespace

std::optional<double> CalcolaResistenzaStrato(const db::DatabasePtr &progetto, const QString &codice, int spessoreMm)
{
    const QString tabella = TabellaVoceStrato(codice);
    if (tabella == QLatin1String("MATERIALI")) {
        const std::optional<double> conduttivita = CampoVoceStrato(progetto, tabella, codice, "CONDUTTIVITAUTILE");
        // Rules out a division by zero as well as a missing item; the caller then reports the
        // layer.
        if (!conduttivita || *conduttivita <= 0)
            return std::nullopt;
        // Dividing by 1000.0 first keeps the arithmetic in floating point: 100 mm at 0.04 W/mK
        // gives 2.5.
        return spessoreMm / 1000.0 / *conduttivita;
    }
    // Block items hold the resistance of the whole block, so the layer's thickness plays no part
    // here.
    return CampoVoceStrato(progetto, tabella, codice,
                           tabella == QLatin1String("MURATURE") ? "RESISTENZAGIUNTO5MM" : "RESISTENZAGIUNTO12MM");
}

double LeggiMaggiorazioneMuratura(const db::DatabasePtr &progetto, const QString &codice)
{
    // Looks in MURATURE whatever the code's family, so a code of another family gives 0 unless
    // that table holds it.
    return CampoVoceStrato(progetto, QStringLiteral("MURATURE"), codice, "MAGGIORAZIONE").value_or(0.0);
}

void ScriviStratigrafia(ScritturaXML &scrittura, const db::DatabasePtr &progetto, bool emiliaRomagna,
                        xml::Element stratigrafia, db::Table &struttura)
{
    // The name does more than label the identifier: it also picks the layer table, STRUTTUREV
    // leading to STRATISTRUTTUREV, so the cursor must be on one of the two structure tables.
    const QString tabella = struttura.tableName().toUpper();
    const qint64 chiave = struttura.field(QStringLiteral("IDUNICO")).asInteger();
    ScriviIdentificativoElemento(stratigrafia.appendChild(QStringLiteral("identificativo")), chiave, tabella, {},
                                 struttura.field(QStringLiteral("DESCRIZIONEBREVE")).asString());
    ImpostaNumeroNodo(scrittura, stratigrafia.appendChild(QStringLiteral("conduttanza")),
                      struttura.field(QStringLiteral("TRASMITTANZA")).asDouble(), 3);

    // Both conditions are needed: the project's flag and the profile's switch. The last member
    // makes the label used in messages, for example STRUTTUREV.12.
    ContestoStratigrafia c{scrittura, progetto, emiliaRomagna && scrittura.profilo().maggiorazioniEmiliaRomagna,
                           tabella + u'.' + QString::number(chiave)};
    xml::Element listaStrati = stratigrafia.appendChild(QStringLiteral("listaStrati"));
    db::Table strati(progetto, QStringLiteral("STRATI") + tabella);
    strati.open();
    strati.setRange({chiave}, {chiave});
    strati.first();
    // The single layer depends on there being no rows at all; a structure whose rows all have
    // thickness 0 gets an empty list instead.
    if (strati.eof()) {
        ScriviStratoUnico(c, listaStrati.appendChild(QStringLiteral("strato")), struttura);
        return;
    }
    for (; !strati.eof(); strati.next()) {
        const qint64 spessore = strati.field(QStringLiteral("SPESSORE")).asInteger();
        // The test comes before the append, so a skipped row leaves no empty `strato` behind.
        if (spessore > 0)
            ScriviStratoDaRiga(c, listaStrati.appendChild(QStringLiteral("strato")), strati, int(spessore));
    }
}

void ScriviListaStratigrafie(ScritturaXML &scrittura, Pratica &pratica, xml::Element lista)
{
    const db::DatabasePtr progetto = db::Database::openFolder(pratica.cArchivioPath);
    db::Table dati(progetto, QStringLiteral("DATI"));
    dati.open();
    // ProgettoEmiliaRomagna reads the project's row under the cursor, so the cursor is placed
    // first; the answer is the same for every structure and is asked once.
    dati.first();
    const bool emiliaRomagna = ProgettoEmiliaRomagna(scrittura, dati);
    for (const char *tabella : {"STRUTTUREV", "STRUTTUREH"}) {
        db::Table strutture(progetto, QLatin1String(tabella));
        strutture.open();
        for (strutture.first(); !strutture.eof(); strutture.next())
            ScriviStratigrafia(scrittura, progetto, emiliaRomagna, lista.appendChild(QStringLiteral("stratigrafia")),
                               strutture);
    }
}
