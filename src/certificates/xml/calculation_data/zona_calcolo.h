#pragma once
// What the builders of the service zones read of one zone: cursors of their own on the
// project's work folder (the zone's EDIFICIO row found by its key, the DATI row), so that the
// project window's cursors keep their filter and row, and the zone's identifier.

#include "certificates/xml/writing/scrittura_xml.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/xml/element.h"

class Pratica;

class ZonaCalcoloXML {
public:
    // Finds the zone; a key no row has is listed as missing (`trovata` false).
    ZonaCalcoloXML(ScritturaXML &scrittura, Pratica &pratica, qint64 zona);
    ZonaCalcoloXML(const ZonaCalcoloXML &) = delete;
    ZonaCalcoloXML &operator=(const ZonaCalcoloXML &) = delete;

    bool trovata() const { return trovata_; }
    qint64 chiave() const { return chiave_; }
    const db::DatabasePtr &lavoro() const { return lavoro_; }
    db::Table &zona() { return zona_; }
    db::Table &dati() { return dati_; }
    db::Field campo(const char *nome) { return zona_.field(QLatin1String(nome)); }
    QString regione() { return dati_.field(QStringLiteral("REGIONE")).asString(); }

    // Appends `identificativo`: "EDIFICIO." and the key, the zone's short description.
    void ScriviIdentificativo(xml::Element padre);

private:
    qint64 chiave_;
    db::DatabasePtr lavoro_;
    db::Table zona_, dati_;
    bool trovata_ = false;
};
