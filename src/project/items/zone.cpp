/*
 * Reads zones, rooms and plants from EDIFICIO, one table whose rows are told apart by TIPO (1
 * heated zone, 9 unheated zone, 10 plant). The readers open their own tables or query on the work
 * folder, so they share no cursor with each other or with the caller and can be called in any
 * order. The hot-water uses do not come from the folder: they are a constant list in the code.
 */
#include "project/items/zone.h"

#include "platform/db/query.h"
#include "platform/db/table.h"

namespace {

db::DatabasePtr cartella(const QString &cartellaLavoro) { return db::Database::openFolder(cartellaLavoro); }

QString chiave(qint64 k) { return QString::number(k); }

} // namespace

QString LeggiCategoriaZona(const QString &cartellaLavoro, qint64 zona)
{
    db::Query q(cartella(cartellaLavoro));
    // Keys 0 and 1 also ask for the first zone, not just negative ones; zones of equal ORDINE are
    // settled by the lower IDUNICO.
    if (zona < 2) {
        q.setSql(QStringLiteral("SELECT CATEGORIAZONA, ORDINE FROM EDIFICIO WHERE TIPO = 1 ORDER BY ORDINE, IDUNICO"));
    } else {
        q.setSql(QStringLiteral("SELECT CATEGORIAZONA, ORDINE FROM EDIFICIO WHERE TIPO = 1 AND IDUNICO = :ZONA "
                                "ORDER BY ORDINE, IDUNICO"));
        q.bind(QStringLiteral("ZONA"), zona);
    }
    db::Table &risultato = q.open();
    risultato.first();
    return risultato.eof() ? QString() : risultato.field("CATEGORIAZONA").asString();
}

double LeggiSuperficieNetta(const QString &cartellaLavoro, qint64 k)
{
    db::Table edificio(cartella(cartellaLavoro), QStringLiteral("EDIFICIO"));
    // By key, so that "the first row" is the building (key 1), not the plant that sorts
    // before it in the tree order: a negative key asks for the whole building.
    edificio.setIndexName(QStringLiteral("CodIndex"));
    edificio.open();
    if (k < 0 || !edificio.findKey({k}))
        edificio.first();
    // The end is reached after first() only when the table has no rows, which gives 0.
    return edificio.eof() ? 0.0 : edificio.field("SUPERFICIENETTA").asDouble();
}

double SuperficieServitaACS(const QString &cartellaLavoro, qint64 zona)
{
    const auto database = cartella(cartellaLavoro);
    db::Table impianti(database, QStringLiteral("EDIFICIO"));
    impianti.setFilter(QStringLiteral("TIPO=10"));
    impianti.setFiltered(true);
    // A second table object on EDIFICIO, because each object has its own filter and position:
    // looking up a zone leaves the plant's row in place.
    db::Table zone(database, QStringLiteral("EDIFICIO"));
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    db::Table collegamenti(database, QStringLiteral("IMPIANTIPERZONA"));
    collegamenti.setFilter(QStringLiteral("IDZONA=%1 AND ACS=TRUE").arg(chiave(zona)));
    collegamenti.setFiltered(true);
    impianti.open();
    zone.open();
    collegamenti.open();

    collegamenti.first();
    if (collegamenti.eof())
        return 0.0;
    // The first link with hot water decides the plant; further links of the same zone are not
    // looked at.
    const qint64 impianto = collegamenti.field("IDIMPIANTO").asInteger();
    // A plant row that cannot be found is treated like a central plant and goes on to the sum
    // below.
    if (impianti.locate(QStringLiteral("IDUNICO"), impianto) && impianti.field("ACS_LOCALEPERZONA").asBool())
        return zone.locate(QStringLiteral("IDUNICO"), zona) ? zone.field("SUPERFICIENETTA").asDouble() : 0.0;

    // The open link table is filtered again, now by plant instead of by zone, and walked from the
    // start. With zones of 80 and 120 on one central plant, either zone gets 200; with local
    // production the first gets 80. Links whose zone is not a TIPO 1 row add nothing.
    collegamenti.setFilter(QStringLiteral("IDIMPIANTO=%1 AND ACS=TRUE").arg(chiave(impianto)));
    double superficie = 0.0;
    for (collegamenti.first(); !collegamenti.eof(); collegamenti.next())
        if (zone.locate(QStringLiteral("IDUNICO"), collegamenti.field("IDZONA").asInteger()))
            superficie += zone.field("SUPERFICIENETTA").asDouble();
    return superficie;
}

QList<VoceZona> ZoneEdificio(const QString &cartella, int tipo, bool vuoto, qint64 esclusa)
{
    QList<VoceZona> voci;
    // The empty line is added before the folder is checked, so a caller without a folder still
    // gets it.
    if (vuoto)
        voci.append({0, QString()});
    if (cartella.isEmpty())
        return voci;
    // The parameter `cartella` hides the helper of the same name here, hence the direct call of
    // openFolder; `chiave` in the loop hides the other helper likewise.
    db::Table zone(db::Database::openFolder(cartella), QStringLiteral("EDIFICIO"));
    zone.setIndexName(QString());  // PADRE, ORDINE, IDUNICO
    zone.setFilter(tipo == 1   ? QStringLiteral("TIPO = 1")
                   : tipo == 2 ? QStringLiteral("TIPO = 9")
                               : QStringLiteral("TIPO = 1 OR TIPO = 9"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next()) {
        const qint64 chiave = zone.field(QStringLiteral("IDUNICO")).asInteger();
        if (chiave != esclusa)
            voci.append({chiave, zone.field(QStringLiteral("DESCRIZIONEBREVE")).asString()});
    }
    return voci;
}

bool ZoneSoloDiCategorie(const QString &cartellaLavoro, const QStringList &categorie)
{
    db::Table zone(cartella(cartellaLavoro), QStringLiteral("EDIFICIO"));
    // Unheated zones (TIPO 9) are left out of the test, so their category cannot make it fail.
    zone.setFilter(QStringLiteral("TIPO=1"));
    zone.setFiltered(true);
    zone.open();
    for (zone.first(); !zone.eof(); zone.next())
        if (!categorie.contains(zone.field(QStringLiteral("CATEGORIAZONA")).asString()))
            return false;
    return true;
}

std::span<const DestinazioneAcs> DestinazioniAcs()
{
    // Static, because the span returned only points to the array and must outlive the call.
    static const DestinazioneAcs voci[] = {
        {"1", "Abitazione"},
        {"2", "Dormitori, Residence e B&B"},
        {"3", "Hotel fino a 3 stelle"},
        {"4", "Hotel 4 stelle e oltre"},
        {"C", "Attività ospedaliera con pernotto"},
        {"B", "Attività ospedaliera day hospital"},
        {"D", "Scuole e istruzione"},
        {"E", "Scuole materne e asili nido"},
        {"F", "Attività sportive/palestre"},
        {"M", "Spogliatoi di stabilimenti"},
        {"G", "Uffici"},
        {"H", "Esercizio commerciale senza obbigo di servizi igenici per il pubblico"},
        {"N", "Esercizio commerciale con obbigo di servizi igenici per il pubblico"},
        {"I", "Ristoranti e caffetterie"},
        {"L", "Catering, self service, Bar"},
        {"O", "Servizio lavanderia"},
        {"P", "Centri benessere"},
        {"Q", "Altro (volume giornaliero di ACS=0)"},
    };
    return voci;
}

QString DescrizioneDestinazioneAcs(const QString &codice)
{
    // Letter case counts: "C" finds its caption, "c" gives an empty string. Captions are read as
    // UTF-8 because some hold accented letters, as in "Attività".
    for (const DestinazioneAcs &d : DestinazioniAcs())
        if (codice == QLatin1String(d.codice))
            return QString::fromUtf8(d.descrizione);
    return {};
}
