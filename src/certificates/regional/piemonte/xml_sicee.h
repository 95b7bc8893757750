#pragma once
// The file that the Piemonte registry (SICEE) imports: the QUADROSICEE record of the summary
// sheet as one flat XML document, root `certificato` of the import schema "siceeimport-2.0.1.xsd".
// It reads nothing but the record. Required fields that are empty or invalid are collected and
// reported together; the file is written only when none is missing, through a temporary file
// renamed over the target, so that an earlier file of that name stays as it was otherwise.

#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

class ContestoSICEE;

// The document of the record; `mancanti` gets the names of the required fields that are empty
// or invalid, each once, in the order of the elements.
xml::Document DocumentoSICEE(ContestoSICEE &contesto, QStringList &mancanti);

struct EsitoSICEE {
    bool scritto = false;
    QStringList mancanti;
    QString messaggio;  // what the user is told: the completion or the report of the missing fields
    explicit operator bool() const { return scritto; }
};

// Builds the document and saves it when nothing is missing. Nothing is shown; a record that
// cannot be read or a file that cannot be written throws (db::Error, xml::Error).
EsitoSICEE EsportaFileSICEE(ContestoSICEE &contesto, const QString &file);

// "Esporta XML" of the SICEE window: the file and the completion message, or the error box
// with the labels of the missing fields (and no file), or the reason the file could not be
// written. True when the file was written.
bool ScriviXMLSICEE(ContestoSICEE &contesto, const QString &file);
