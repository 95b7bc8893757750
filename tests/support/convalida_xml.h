#pragma once
// Checks a written XML file as its readers would: well-formedness and XML Schema
// validity through xmllint (Debian package libxml2-utils), never reaching the network.

#include "platform/xml/document.h"
#include "platform/xml/xml_error.h"

#include <QFileInfo>
#include <QList>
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

// Several files against one schema in one run of xmllint, which compiles the schema once: for
// each file, in order, its outcome with the lines xmllint printed about it (the namespace put on
// a copy's root as ConformeSchema does). An empty schema checks well-formedness only.
inline QList<Esito> ConformiSchema(const QStringList &files, const QString &schema = {})
{
    QTemporaryDir cartella;
    QStringList daControllare = files;
    QString spazio;
    try {
        if (!schema.isEmpty())
            spazio = xml::Document::load(schema).root().attribute(QStringLiteral("targetNamespace"));
        for (qsizetype i = 0; i < files.size() && !spazio.isEmpty(); ++i) {
            xml::Document copia = xml::Document::load(files[i]);
            if (copia.root().hasAttribute(QStringLiteral("xmlns")))
                continue;
            copia.root().setAttribute(QStringLiteral("xmlns"), spazio);
            daControllare[i] = cartella.filePath(QStringLiteral("con_spazio_nomi_%1.xml").arg(i));
            copia.save(daControllare[i]);
        }
    } catch (const xml::Error &errore) {
        Esito e;
        e.messaggi = errore.message();
        return QList<Esito>(files.size(), e);
    }
    QStringList argomenti{QStringLiteral("--noout"), QStringLiteral("--nonet")};
    if (!schema.isEmpty())
        argomenti << QStringLiteral("--schema") << schema;
    const Esito tutti = xmllint(argomenti + daControllare);
    QList<Esito> esiti(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        esiti[i].codice = tutti.codice;
        for (const QString &riga : tutti.messaggi.split(u'\n'))
            if (riga.startsWith(daControllare[i] + u':') || riga.startsWith(daControllare[i] + u' '))
                esiti[i].messaggi += riga + u'\n';
        // a well-formed file gets no line without a schema; with one, "validates"
        esiti[i].valido = QFileInfo::exists(files[i]) && tutti.schemaCompilato() && tutti.codice >= 0
                          && (schema.isEmpty() ? esiti[i].messaggi.isEmpty()
                                               : esiti[i].messaggi.trimmed() == daControllare[i] + QStringLiteral(" validates"));
    }
    return esiti;
}

} // namespace convalida
