/*
 * Opens its own tables on the project's work folder, places one on the zone's row and writes the
 * zone's identifier from it.
 */
#include "certificates/xml/calculation_data/zona_calcolo.h"

#include "certificates/xml/writing/elementi_xml.h"
#include "project/document/pratica.h"

ZonaCalcoloXML::ZonaCalcoloXML(ScritturaXML &scrittura, Pratica &pratica, qint64 zona)
    : chiave_(zona),
      lavoro_(db::Database::openFolder(pratica.cArchivioPath)),
      zona_(lavoro_, QStringLiteral("EDIFICIO")),
      dati_(lavoro_, QStringLiteral("DATI"))
{
    zona_.setIndexName(QStringLiteral("CodIndex"));
    zona_.open();
    dati_.open();
    // A failed lookup is reported but the object is still built, so callers must check `trovata()`
    // before relying on the zone's fields.
    trovata_ = zona_.findKey({zona});
    if (!trovata_)
        scrittura.segnalaMancante(QStringLiteral("Zona %1: non si trova nell'albero dell'edificio").arg(zona));
}

void ZonaCalcoloXML::ScriviIdentificativo(xml::Element padre)
{
    ScriviIdentificativoElemento(padre.appendChild(QStringLiteral("identificativo")), chiave_,
                                 QStringLiteral("EDIFICIO"), QString(), campo("DESCRIZIONEBREVE").asString());
}
