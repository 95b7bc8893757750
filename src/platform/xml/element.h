#pragma once
// One element of an XML document: a light handle, valid while its document lives.
// Names and texts are Unicode here and UTF-8 in the file.

#include <QList>
#include <QString>
#include <memory>
#include <utility>

namespace pugi {
struct xml_node_struct;
}

namespace xml {

class Element {
public:
    Element() = default;  // the null element: every query on it gives null or empty results
    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Element &other) const { return node_ == other.node_; }

    QString name() const;
    void rename(const QString &name);  // throws Error for a name that XML does not allow

    // Always a new child after the existing ones, even when one of that name exists.
    Element appendChild(const QString &name);  // throws Error for a name that XML does not allow

    Element parent() const;  // null for the root
    Element child(const QString &name) const;  // the first child element of that name
    QList<Element> children() const;  // child elements in document order
    QList<Element> children(const QString &name) const;
    // The first element of that name below this one, depth first in document order.
    Element findFirst(const QString &name) const;

    // The text content; an element without text gives the empty text.
    QString text() const;
    // Replaces the text content. The empty text leaves the element present and empty.
    // Characters that XML 1.0 cannot carry (control characters other than tab, line
    // feed and carriage return) are left out, so a saved file always reads back.
    void setText(const QString &text);

    // Attributes keep the order in which they were first set; setting an existing one
    // changes its value in its place.
    void setAttribute(const QString &name, const QString &value);  // throws Error for a bad name
    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name) const;
    QList<std::pair<QString, QString>> attributes() const;

    // The names from the root down to this element, joined by "/" ("ape2015/datiAttestato").
    QString path() const;

private:
    friend class Document;
    Element(pugi::xml_node_struct *node, std::shared_ptr<const void> owner)
        : node_(node), owner_(node ? std::move(owner) : nullptr)
    {
    }
    pugi::xml_node_struct *node_ = nullptr;
    // The document's tree, held as long as an element of it is: an element kept after its
    // document was destroyed or moved from stays readable instead of pointing into freed memory.
    std::shared_ptr<const void> owner_;
};

// True when the text is a name XML allows for an element or an attribute.
bool isValidName(const QString &name);

// The text without the characters XML 1.0 cannot carry.
QString withoutInvalidCharacters(const QString &text);

} // namespace xml
