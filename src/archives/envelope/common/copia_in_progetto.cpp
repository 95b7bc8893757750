/*
 * Copies rows from the shared archive into a project's tables, matching fields by name and giving
 * each copy a new key and a place at the root. A structure is first looked up by code, then
 * written with the caller's conditions, and its layers are re-pointed to the new key. The batch
 * routine walks the chosen rows with its own cursor, calls the single-structure copy for each
 * inside one project transaction, and builds a result text from the last one. In one of its modes
 * it also adds an element to the room described by the caller, which can be read from the project
 * tree here.
 */
#include "archives/envelope/common/copia_in_progetto.h"

#include "common/number_text.h"
#include "common/table_routines.h"
#include "platform/os/program_settings.h"
#include "project/document/pratica.h"
#include "project/schema/archivi.h"

namespace {

const QString kIdUnicoCopia = QStringLiteral("IDUNICO");
const QString kCodiceCopia = QStringLiteral("CODICE");

// A cursor of the project folder on the table of that name.
void ApriInProgetto(db::Table &t, const db::DatabasePtr &progetto, const QString &nome, const QString &indice = {})
{
    t.setDatabase(progetto);
    t.setTableName(nome);
    // The index is chosen before opening; a caller that will use findKey must name the index on
    // the field it searches.
    if (!indice.isEmpty())
        t.setIndexName(indice);
    t.open();
}

// One envelope element of the room for the structure of the archive's current row.
void AppendiElementoStruttura(db::Table &elementi, db::Table &archivio, bool verticale, const VanoDestinazione &vano)
{
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(vano.id);
    elementi.field(QStringLiteral("TIPO")).setInteger(verticale ? 3 : 4);
    elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(archivio.field(kCodiceCopia).asString());
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(archivio.field(QStringLiteral("TIPOLOGIA")).asString());
    elementi.field(QStringLiteral("PARETEINTERNA")).setBool(false);
    elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1);
    if (verticale)
        elementi.field(QStringLiteral("ORIENTAMENTO")).setString(QStringLiteral("Sud"));
    elementi.field(QStringLiteral("COEFFICIENTEASSORBIMENTOSOLARE")).setDouble(0.3);
    if (!verticale)
        elementi.field(QStringLiteral("TIPOSOLAIO")).setString(QStringLiteral("1"));
    // A wall gets only its height here, a floor its whole area, since the room's data give no wall
    // length.
    if (verticale)
        elementi.field(QStringLiteral("ALTEZZA")).setDouble(vano.altezzaMedia);
    else
        elementi.field(QStringLiteral("DIMENSIONE")).setDouble(vano.superficieNetta);
    for (const char *campo : {"CENED_FT", "CENED_FPT", "CENED_TIPO_ELEMENTO", "PONTITERMICIPERC", "TERRENOASSET"})
        elementi.field(QLatin1String(campo)).setString(QStringLiteral("1"));
    elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(false);
    elementi.field(QStringLiteral("TILT")).setInteger(verticale ? 90 : 0);
    elementi.post();
    // The key exists only after the first post, so ORDINE needs a second edit and post.
    const qint64 id = elementi.field(kIdUnicoCopia).asInteger();
    elementi.edit();
    elementi.field(QStringLiteral("ORDINE")).setInteger(id);
    elementi.post();
}

QString TestoResistenza(double resistenza) { return TogliZeriDecimali(FormattaNumero(resistenza, 3)); }

} // namespace

db::DatabasePtr ArchiviCondivisiInvolucro()
{
    const QString radice = os::programSettings().SystemPath2015;
    // The presence of STRUTTUREV stands for the whole archive folder. Callers must be ready for a
    // null pointer.
    if (radice.isEmpty() || !db::Database::folderHasTable(schema::PercorsoArchivi(radice), QStringLiteral("STRUTTUREV")))
        return nullptr;
    return db::Database::openFolder(schema::PercorsoArchivi(radice));
}

// No search by code is made here, unlike in CopiaStrutturaInProgetto: each call appends a row, so
// a caller that wants no duplicates checks beforehand.
qint64 CopiaRecordArchivioInProgetto(db::Table &origine, db::Table &destinazione,
                                     const std::function<void(db::Table &)> &primaDelPost)
{
    destinazione.append();
    for (int i = 0; i < origine.fieldCount(); ++i) {
        const db::FieldDef &def = origine.fieldDefs()[size_t(i)];
        // Fields are paired by name because the two tables may differ in layout; one the
        // destination lacks is skipped.
        if (def.type == db::FieldType::AutoInc || destinazione.fieldIndex(def.name) < 0)
            continue;
        const db::FieldDef &arrivo = destinazione.fieldDefs()[size_t(destinazione.fieldIndex(def.name))];
        // The destination's type is tested too, as a field that is plain in the source can be the
        // generated key here.
        if (arrivo.type == db::FieldType::AutoInc)
            continue;
        destinazione.field(def.name).setValue(origine.field(i).value());
    }
    // The copied PADRE is a key of the source table and would point to an unrelated row, or to
    // none, in the destination.
    if (destinazione.fieldIndex(QStringLiteral("PADRE")) >= 0)
        destinazione.field(QStringLiteral("PADRE")).setInteger(0);
    // Comes after the copy and the PADRE reset, so the hook can override both. An ORDINE set by it
    // is lost, because the second post replaces it.
    if (primaDelPost)
        primaDelPost(destinazione);
    destinazione.post();
    const qint64 id = destinazione.field(kIdUnicoCopia).asInteger();
    destinazione.edit();
    destinazione.field(QStringLiteral("ORDINE")).setInteger(id);
    destinazione.post();
    return id;
}

// Opens no transaction of its own although it posts a structure and then its layers one by one; a
// caller that needs all or nothing opens one around it, as AppendiStruttureAlProgetto does.
bool CopiaStrutturaInProgetto(db::Table &archivio, const db::DatabasePtr &progetto,
                              const CondizioniStrutturaProgetto &c)
{
    const QString nome = archivio.tableName();
    db::Table strutture;
    // The suffix picks the target table: STRUTTUREV with "NON_RISC" gives STRUTTUREVNON_RISC.
    // CodiceIndex is what lets findKey below search by code.
    ApriInProgetto(strutture, progetto, nome + c.suffissoTabelle, QStringLiteral("CodiceIndex"));
    const QString codice = c.codice.isEmpty() ? archivio.field(kCodiceCopia).asString() : c.codice;
    // Leaves before the first write, so neither the project's structure nor its layers are
    // touched.
    if (strutture.findKey({codice}))
        return false;
    strutture.append();
    for (int i = 0; i < archivio.fieldCount(); ++i) {
        const db::FieldDef &def = archivio.fieldDefs()[size_t(i)];
        if (def.type != db::FieldType::AutoInc && strutture.fieldIndex(def.name) >= 0)
            strutture.field(def.name).setValue(archivio.field(i).value());
    }
    // These assignments must follow the loop, which has just filled the same fields with the
    // archive's values.
    strutture.field(kCodiceCopia).setString(codice);
    strutture.field(QStringLiteral("PADRE")).setInteger(0);
    strutture.field(QStringLiteral("ADDUTTANZAESTERNA")).setDouble(c.adduttanzaEsterna);
    strutture.field(QStringLiteral("ADDUTTANZAINTERNA")).setDouble(c.adduttanzaInterna);
    strutture.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(c.temperaturaInterna);
    strutture.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(c.temperaturaEsterna);
    // Only ever sets the flag: when the condition is false, the value copied from the archive
    // stays.
    if (c.nonVerificareTrasmittanza && strutture.fieldIndex(QStringLiteral("NONVERIFICARETRASMITTANZA")) >= 0)
        strutture.field(QStringLiteral("NONVERIFICARETRASMITTANZA")).setBool(true);
    strutture.post();
    // Kept in a variable because the layers below need it as their parent key.
    const qint64 copia = strutture.field(kIdUnicoCopia).asInteger();
    strutture.edit();
    strutture.field(QStringLiteral("ORDINE")).setInteger(copia);
    strutture.post();

    // the layers carry their materials' codes and thermal data: no material is copied
    const QString nomeStrati = QStringLiteral("STRATI") + nome;
    db::Table stratiArchivio(archivio.database(), nomeStrati), stratiProgetto;
    stratiArchivio.open();
    const qint64 origine = archivio.field(kIdUnicoCopia).asInteger();
    // Limits the loop to this structure's layers. No index is named, so the range relies on the
    // layer table's default order starting with the structure's key.
    stratiArchivio.setRange({origine}, {origine});
    ApriInProgetto(stratiProgetto, progetto, nomeStrati + c.suffissoTabelle);
    for (stratiArchivio.first(); !stratiArchivio.eof(); stratiArchivio.next()) {
        CopiaCampiRecord(stratiArchivio, stratiProgetto, true);
        stratiProgetto.edit();
        // The copied layer still carries the archive's structure key. If structure 12 of the
        // archive became 57 in the project, the layers read in range 12 are written with 57.
        stratiProgetto.field(QStringLiteral("IDUNICOSTRUTTURA")).setInteger(copia);
        // Taken from the layer's own new key, so with growing keys the layers keep the order in
        // which the loop read them.
        stratiProgetto.field(QStringLiteral("ORDINE")).setInteger(stratiProgetto.field(kIdUnicoCopia).asInteger());
        stratiProgetto.post();
    }
    return true;
}

void AppendiStruttureAlProgetto(db::Table &archivio, const QList<qint64> &scelte, const db::DatabasePtr &progetto,
                                const CondizioniStrutturaProgetto &condizioni, ModoAppendiStrutture modo,
                                const VanoDestinazione &vano, QString &risultato)
{
    if (scelte.isEmpty() || !archivio.active())
        return;
    PostaSeInModifica(archivio);
    // Any table name other than STRUTTUREV, in whatever case, is treated as horizontal.
    const bool verticale = archivio.tableName().compare(QLatin1String("STRUTTUREV"), Qt::CaseInsensitive) == 0;
    // the archive's own cursor, in its primary order, so the dialog's stays where it is
    db::Table scelta(archivio.database(), archivio.tableName());
    scelta.open();
    db::Table elementi;
    // The other two modes never touch the elements, so the table stays closed for them.
    if (modo == ModoAppendiStrutture::Appendi)
        ApriInProgetto(elementi, progetto, QStringLiteral("ELEMENTI"));
    // Worked on as a local copy and handed back only after the commit: an exception leaves the
    // caller's text as it was, and so does a selection that matches no structure.
    QString esito = risultato;
    db::Database::Transaction transazione(*progetto);
    for (scelta.first(); !scelta.eof(); scelta.next()) {
        // Categories have TIPO 0 and are passed over even when their key is among the chosen ones.
        if (!scelte.contains(scelta.field(kIdUnicoCopia).asInteger()) || scelta.field(QStringLiteral("TIPO")).asInteger() <= 0)
            continue;
        const QString codice = scelta.field(kCodiceCopia).asString();
        // Added whether or not the structure is then copied: a room can receive an element for a
        // code the project already holds.
        if (modo == ModoAppendiStrutture::Appendi)
            AppendiElementoStruttura(elementi, scelta, verticale, vano);
        const bool copiata = CopiaStrutturaInProgetto(scelta, progetto, condizioni);
        // Overwritten at each turn, so the last structure in table order decides, not the last one
        // chosen. With A copied and then B already present, the replace mode returns "NO -B".
        switch (modo) {
        case ModoAppendiStrutture::Appendi: esito = QStringLiteral("VERO"); break;
        case ModoAppendiStrutture::Sostituisci: esito = (copiata ? QStringLiteral("OK -") : QStringLiteral("NO -")) + codice; break;
        case ModoAppendiStrutture::Resistenza:
            // Read from the archive row, so the figure is the archive's even when the project
            // keeps its own structure of that code.
            esito = TestoResistenza(scelta.field(QStringLiteral("RESISTENZA")).asDouble()) + u'+' + codice;
            break;
        }
    }
    transazione.commit();
    risultato = esito;
}

VanoDestinazione VanoCorrente(Pratica &pratica)
{
    VanoDestinazione v;
    db::Table &albero = pratica.DBISAMTableEDIFICIO;
    // With no current row the defaults go back, and id 0 tells the caller that there is no
    // receiver.
    if (!albero.active() || albero.isEmpty())
        return v;
    v.id = albero.field(kIdUnicoCopia).asInteger();
    v.altezzaMedia = albero.field(QStringLiteral("ALTEZZAMEDIA")).asDouble();
    v.superficieNetta = albero.field(QStringLiteral("SUPERFICIENETTA")).asDouble();
    // The kind is passed on unchecked: the current row may be a zone or another node, and the
    // caller has to look at it before treating it as a room.
    v.tipo = int(albero.field(QStringLiteral("TIPO")).asInteger());
    v.temperaturaInterna = albero.field(QStringLiteral("TEMPERATURAINTERNA")).asDouble();
    return v;
}
