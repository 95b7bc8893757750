/*
 * Creates, duplicates, deletes and recalculates a project's floor-to-ground exchange records, and
 * writes into them the answers of the structure archive. The functions work on the current row of
 * the `terreno` table they are given, and appending or duplicating leaves the new row current and
 * returns its key. Rooms point to a record through EDIFICIO.IDUNICOTERRENO, where 0 means none, so
 * a deletion must also clear those links.
 */
#include "archives/envelope/structures/scambio_terreno_archivio.h"

#include "calc/routines/base/contesto_calcolo.h"
#include "calc/routines/envelope/scambio_terreno.h"
#include "common/numbers.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

QStringList TestiTipiScambioTerreno()
{
    return {QStringLiteral("Pavimento controterra non isolato o uniformemente isolato"),
            QStringLiteral("Pavimento controterra con isolamento perimetrale"),
            QStringLiteral("Pavimento su intercapedine"), QStringLiteral("Piano interrato")};
}

namespace {

// Needs a posted current row: the key is read from it and written back as its order in a second
// edit, which places new records after those with lower keys.
void OrdineDaChiave(db::Table &terreno)
{
    const qint64 chiave = terreno.field(QStringLiteral("IDUNICO")).asInteger();
    terreno.edit();
    terreno.field(QStringLiteral("ORDINE")).setInteger(chiave);
    terreno.post();
}

} // namespace

qint64 AppendiScambioTerreno(db::Table &terreno, db::Table &dati)
{
    // Reads the current row of the project data without moving it; a closed or empty table gives 0
    // instead of stopping the creation.
    const auto daDati = [&dati](const char *campo) {
        return dati.active() && !dati.isEmpty() ? dati.field(QLatin1String(campo)).asDouble() : 0.0;
    };
    terreno.append();
    const auto scrivi = [&terreno](const char *campo, double valore) { terreno.field(QLatin1String(campo)).setDouble(valore); };
    terreno.field(QStringLiteral("PADRE")).setInteger(0);
    terreno.field(QStringLiteral("TIPO")).setInteger(1);
    terreno.field(QStringLiteral("DESCRIZIONE")).setString(QStringLiteral("Nuovo scambio pavimento <-> terreno"));
    scrivi("CONDUTTIVITATERRENO", daDati("CONDUTTANZATERRENO"));
    scrivi("PONTEPERIMETRALE", 0);
    scrivi("AREA", 1);
    scrivi("PERIMETRO", 1);
    scrivi("SPESSOREPARETI", 0.4);
    scrivi("RESISTENZAVERSOTERRENO", 0.5);
    scrivi("SPESSOREISOLAMENTOPERIM", 0.05);
    scrivi("LARGHEZZAISOLAMENTOPERIM", 0.1);
    scrivi("RESISTENZAISOLAMENTOPERIM", 20);
    terreno.field(QStringLiteral("ISOLAMENTOVERTICALE")).setBool(false);
    scrivi("TRASMITTANZAPARETIINTERCAP", 0.5);
    scrivi("TRASMITTANZAPAVIMENTO", 0.5);
    scrivi("VELOCITAVENTO", daDati("VELOCITAVENTO"));
    scrivi("COEFFICIENTEVENTO", daDati("COEFFICIENTEVENTO"));
    scrivi("ALTEZZAPAVIMENTO", 1);
    scrivi("AREAAPERTURE", 0.1);
    terreno.post();
    OrdineDaChiave(terreno);
    return terreno.field(QStringLiteral("IDUNICO")).asInteger();
}

qint64 DuplicaScambioTerreno(db::Table &terreno)
{
    if (!terreno.active() || terreno.isEmpty())
        return 0;
    // The values are taken before append(), which makes a new row current and puts the source row
    // out of reach.
    QVariantList valori;
    for (int i = 0; i < terreno.fieldCount(); ++i)
        valori << terreno.field(i).value();
    const QString descrizione = QStringLiteral("Copia di ") + terreno.field(QStringLiteral("DESCRIZIONE")).asString();
    terreno.append();
    // The automatic key is skipped so that the copy gets its own. ORDINE is copied along with the
    // rest, and OrdineDaChiave replaces it after the post.
    for (int i = 0; i < terreno.fieldCount(); ++i)
        if (terreno.fieldDefs()[size_t(i)].type != db::FieldType::AutoInc)
            terreno.field(i).setValue(valori.at(i));
    // The cut at 50 characters includes the 9 of the prefix, so at most 41 of the original
    // description remain.
    terreno.field(QStringLiteral("DESCRIZIONE")).setString(descrizione.left(50));
    terreno.post();
    OrdineDaChiave(terreno);
    return terreno.field(QStringLiteral("IDUNICO")).asInteger();
}

int VaniConScambioTerreno(const db::DatabasePtr &progetto, qint64 chiave)
{
    db::Query q(progetto, QStringLiteral("SELECT COUNT(*) AS N FROM EDIFICIO WHERE IDUNICOTERRENO = ?"));
    q.bind(1, chiave);
    return int(q.open().field(QStringLiteral("N")).asInteger());
}

void EliminaScambioTerreno(db::Table &terreno, const db::DatabasePtr &progetto)
{
    if (!terreno.active() || terreno.isEmpty())
        return;
    // Read before the removal, while the row is still current, since the update needs it to find
    // the rooms.
    const qint64 chiave = terreno.field(QStringLiteral("IDUNICO")).asInteger();
    // Unlinking the rooms and removing the record are committed together, so no room is left
    // pointing to a deleted record. This holds when `terreno` belongs to the database `progetto`.
    db::Database::Transaction t(*progetto);
    db::Query q(progetto, QStringLiteral("UPDATE EDIFICIO SET IDUNICOTERRENO = 0 WHERE IDUNICOTERRENO = ?"));
    q.bind(1, chiave);
    q.exec();
    terreno.remove();
    t.commit();
}

void RicalcolaScambioTerreno(Pratica &pratica, db::Table &terreno, qint64 chiaveVano)
{
    if (!terreno.active() || terreno.isEmpty())
        return;
    // Pending changes are stored before the calculation, and the record's key is read only after
    // that.
    if (terreno.editing())
        terreno.post();
    db::Table &dati = pratica.DBISAMTableDATI;
    // Without project data the calculation still runs, with a surface coefficient of 0 and an
    // empty climate zone.
    const bool conDati = dati.active() && !dati.isEmpty();
    const double he = conDati ? dati.field(QStringLiteral("ADDUTTANZAEXTSTRUTTURE")).asDouble() : 0.0;
    const QString zonaClima = conDati ? dati.field(QStringLiteral("ZONACLIMA")).asString() : QString();
    CalcolaScambioTerreno(ContestoDaPratica(pratica), pratica.DBISAMTableEDIFICIO, terreno, chiaveVano,
                          terreno.field(QStringLiteral("IDUNICO")).asInteger(), he, QString(), zonaClima);
    // Stores what the calculation may have left in edit state, so the row is not handed back half
    // written.
    if (terreno.editing())
        terreno.post();
}

// Tells whether a field takes its value from a horizontal structure. Perimeter insulation depends
// on how it is laid: horizontal unless `isolamentoVerticale` is set. Case does not matter, and
// other fields give false.
bool ArchivioOrizzontaleTerreno(const QString &campo, bool isolamentoVerticale)
{
    const QString c = campo.toUpper();
    return c == QLatin1String("RESISTENZAVERSOTERRENO") || c == QLatin1String("TRASMITTANZAPAVIMENTO")
           || (c == QLatin1String("RESISTENZAISOLAMENTOPERIM") && !isolamentoVerticale);
}

// The answer is a resistance, optionally followed by "+" and the structure's code. For "4+S01" a
// transmittance field receives 1 / 4 = 0.25 and a resistance field 4, with S01 as the code. The
// checks come before edit(), so a refused answer leaves the row untouched.
bool ApplicaRispostaArchivioTerreno(db::Table &terreno, const QString &campo, const QString &risposta, bool orizzontale)
{
    const int piu = int(risposta.indexOf(u'+'));
    const std::optional<double> r = TestoInNumero(piu < 0 ? risposta : risposta.left(piu), true);
    if (risposta.trimmed().isEmpty() || !r)
        return false;
    const bool trasmittanza = campo.toUpper().startsWith(QLatin1String("TRASMITTANZA"));
    if (trasmittanza && *r <= 0)
        return false;  // no transmittance from a structure without resistance
    // `orizzontale` decides which code is replaced, the floor's or the wall's; an answer without
    // "+" empties it, so that no earlier code stays beside the new value.
    terreno.edit();
    terreno.field(orizzontale ? QStringLiteral("CODICESOLAIO") : QStringLiteral("CODICEPARETE"))
        .setString(piu < 0 ? QString() : risposta.mid(piu + 1).trimmed());
    terreno.field(campo).setDouble(trasmittanza ? 1.0 / *r : *r);
    terreno.post();
    return true;
}
