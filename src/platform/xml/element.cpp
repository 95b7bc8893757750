#include "platform/xml/element.h"

#include "platform/xml/xml_error.h"

#include <QStringList>
#include <pugixml.hpp>

namespace xml {

namespace {

pugi::xml_node nodo(pugi::xml_node_struct *n) { return pugi::xml_node(n); }

QString testo(const char *utf8) { return QString::fromUtf8(utf8); }

QByteArray nome(const QString &name)
{
    if (!isValidName(name))
        throw Error(QStringLiteral("Nome XML non valido: \"%1\"").arg(name), Error::Kind::BadName);
    return name.toUtf8();
}

bool inizioNome(QChar c) { return c.isLetter() || c == u'_' || c == u':'; }

bool carattereNome(QChar c)
{
    return inizioNome(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == QChar(0xB7) || c.isMark();
}

} // namespace

bool isValidName(const QString &name)
{
    if (name.isEmpty() || !inizioNome(name[0]))
        return false;
    for (QChar c : name)
        if (!carattereNome(c))
            return false;
    return true;
}

QString withoutInvalidCharacters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            }
            continue;
        }
        const char16_t u = c.unicode();
        const bool valido = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD);
        if (valido)
            out += c;
    }
    return out;
}

QString Element::name() const { return isNull() ? QString() : testo(nodo(node_).name()); }

void Element::rename(const QString &name)
{
    const QByteArray n = xml::nome(name);
    if (!isNull())
        nodo(node_).set_name(n.constData());
}

Element Element::appendChild(const QString &name)
{
    const QByteArray n = xml::nome(name);
    if (isNull())
        return {};
    return Element(nodo(node_).append_child(n.constData()).internal_object(), owner_);
}

Element Element::parent() const
{
    if (isNull())
        return {};
    const pugi::xml_node p = nodo(node_).parent();
    return p.type() == pugi::node_element ? Element(p.internal_object(), owner_) : Element();
}

Element Element::child(const QString &name) const
{
    if (isNull())
        return {};
    const QByteArray n = name.toUtf8();
    return Element(nodo(node_).child(n.constData()).internal_object(), owner_);
}

QList<Element> Element::children() const
{
    QList<Element> out;
    if (isNull())
        return out;
    for (pugi::xml_node c : nodo(node_).children())
        if (c.type() == pugi::node_element)
            out.append(Element(c.internal_object(), owner_));
    return out;
}

QList<Element> Element::children(const QString &name) const
{
    QList<Element> out;
    if (isNull())
        return out;
    const QByteArray n = name.toUtf8();
    for (pugi::xml_node c : nodo(node_).children(n.constData()))
        out.append(Element(c.internal_object(), owner_));
    return out;
}

Element Element::findFirst(const QString &name) const
{
    if (isNull())
        return {};
    const QByteArray n = name.toUtf8();
    const pugi::xml_node trovato = nodo(node_).find_node([&n](pugi::xml_node c) {
        return c.type() == pugi::node_element && n == c.name();
    });
    return Element(trovato.internal_object(), owner_);
}

QString Element::text() const { return isNull() ? QString() : testo(nodo(node_).child_value()); }

void Element::setText(const QString &text)
{
    if (isNull())
        return;
    pugi::xml_node n = nodo(node_);
    for (pugi::xml_node c = n.first_child(); c;) {
        const pugi::xml_node prossimo = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            n.remove_child(c);
        c = prossimo;
    }
    const QByteArray valore = withoutInvalidCharacters(text).toUtf8();
    if (!valore.isEmpty())
        n.append_child(pugi::node_pcdata).set_value(valore.constData());
}

void Element::setAttribute(const QString &name, const QString &value)
{
    const QByteArray n = xml::nome(name);
    if (isNull())
        return;
    pugi::xml_node e = nodo(node_);
    pugi::xml_attribute a = e.attribute(n.constData());
    if (!a)
        a = e.append_attribute(n.constData());
    a.set_value(withoutInvalidCharacters(value).toUtf8().constData());
}

bool Element::hasAttribute(const QString &name) const
{
    return !isNull() && bool(nodo(node_).attribute(name.toUtf8().constData()));
}

QString Element::attribute(const QString &name) const
{
    return isNull() ? QString() : testo(nodo(node_).attribute(name.toUtf8().constData()).value());
}

QList<std::pair<QString, QString>> Element::attributes() const
{
    QList<std::pair<QString, QString>> out;
    if (isNull())
        return out;
    for (pugi::xml_attribute a : nodo(node_).attributes())
        out.append({testo(a.name()), testo(a.value())});
    return out;
}

QString Element::path() const
{
    QStringList nomi;
    for (Element e = *this; !e.isNull(); e = e.parent())
        nomi.prepend(e.name());
    return nomi.join(u'/');
}

} // namespace xml
