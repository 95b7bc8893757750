#pragma once
// Checks a written XML file as its readers would: well-formedness and XML Schema
// validity through xmllint (Debian package libxml2-utils), never reaching the network.

#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace convalida {

struct Esito {
    bool valido = false;
    int codice = -1;          // xmllint's exit code; 5: the schema did not compile
    QString messaggi;         // what xmllint printed
    bool schemaCompilato() const { return codice != 5; }
};

inline Esito xmllint(const QStringList &argomenti)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmllint"), argomenti);
    Esito e;
    if (!p.waitForStarted(10000)) {
        e.messaggi = QStringLiteral("xmllint non avviato (pacchetto libxml2-utils)");
        return e;
    }
    p.waitForFinished(120000);
    e.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.valido = e.codice == 0;
    e.messaggi = QString::fromUtf8(p.readAll());
    return e;
}

inline Esito BenFormato(const QString &file)
{
    return xmllint({QStringLiteral("--noout"), QStringLiteral("--nonet"), file});
}

// A schema with a target namespace validates a file whose root lacks it on a copy whose
// root gets it, as the registries that use those schemas do.
inline Esito ConformeSchema(const QString &file, const QString &schema)
{
    QString daControllare = file;
    QTemporaryDir cartella;
    try {
        const QString spazio = xml::Document::load(schema).root().attribute(QStringLiteral("targetNamespace"));
        if (!spazio.isEmpty()) {
            xml::Document copia = xml::Document::load(file);
            if (!copia.root().hasAttribute(QStringLiteral("xmlns"))) {
                copia.root().setAttribute(QStringLiteral("xmlns"), spazio);
                daControllare = cartella.filePath(QStringLiteral("con_spazio_nomi.xml"));
                copia.save(daControllare);
            }
        }
    } catch (const xml::Error &errore) {
        Esito e;
        e.messaggi = errore.message();
        return e;
    }
    return xmllint({QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), schema, daControllare});
}

} // namespace convalida
