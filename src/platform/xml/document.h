#pragma once
// An XML document held in memory: built, loaded from a file and appended to, saved in
// UTF-8 without byte-order mark, either tabbed (one element per line, one tab per level)
// or compact.
//
// Loading never processes a document type declaration or an entity: a file with a
// DOCTYPE, or with a reference to an entity other than the five XML predefines and
// character references, is refused.

#include "platform/xml/element.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace pugi {
class xml_document;
}

namespace xml {

enum class Layout { Tabbed, Compact };

class Document {
public:
    Document();  // empty: no declaration, no root
    ~Document();
    Document(Document &&) noexcept;
    Document &operator=(Document &&) noexcept;
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // A new document with the declaration (version "1.0", encoding "utf-8") and the root.
    static Document create(const QString &rootName);
    // Throw Error: the file is missing or unreadable, not well-formed, or refused.
    static Document load(const QString &path);
    static Document parse(const QByteArray &data, const QString &origin = {});

    Element root() const;  // null when the document has none
    Element createRoot(const QString &name);  // throws Error when a root exists or the name is bad

    // A processing instruction before the root, after those already there: the
    // stylesheet is addProcessingInstruction("xml-stylesheet", "type=\"text/xsl\" href=\"...\"").
    void addProcessingInstruction(const QString &target, const QString &value);
    void setStylesheet(const QString &href, const QString &type = QStringLiteral("text/xsl"));
    // Target and value of the processing instructions before the root, in order.
    QList<std::pair<QString, QString>> processingInstructions() const;

    // The first element of that name in document order, the root included.
    Element findFirst(const QString &name) const;

    QByteArray toBytes(Layout layout = Layout::Tabbed) const;
    // Writes a temporary file beside the target and renames it over the target once it
    // is complete: a failed save leaves an existing file as it was. Throws Error.
    void save(const QString &path, Layout layout = Layout::Tabbed) const;

private:
    std::shared_ptr<pugi::xml_document> doc_;
};

} // namespace xml
