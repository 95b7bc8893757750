#include "platform/xml/document.h"

#include "platform/os/output_file.h"
#include "platform/xml/xml_error.h"

#include <QDir>
#include <QFile>
#include <pugixml.hpp>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace xml {

namespace {

QString nomeFile(const QString &origine)
{
    return origine.isEmpty() ? QStringLiteral("(in memoria)") : QDir::toNativeSeparators(origine);
}

QString descrizione(pugi::xml_parse_status status)
{
    switch (status) {
    case pugi::status_unrecognized_tag: return QStringLiteral("marcatore non riconosciuto");
    case pugi::status_bad_pi: return QStringLiteral("istruzione di elaborazione errata");
    case pugi::status_bad_comment: return QStringLiteral("commento errato");
    case pugi::status_bad_cdata: return QStringLiteral("sezione CDATA errata");
    case pugi::status_bad_doctype: return QStringLiteral("dichiarazione DOCTYPE errata");
    case pugi::status_bad_pcdata: return QStringLiteral("testo errato");
    case pugi::status_bad_start_element: return QStringLiteral("apertura di elemento errata");
    case pugi::status_bad_attribute: return QStringLiteral("attributo errato");
    case pugi::status_bad_end_element: return QStringLiteral("chiusura di elemento errata");
    case pugi::status_end_element_mismatch: return QStringLiteral("chiusura che non corrisponde all'elemento aperto");
    case pugi::status_no_document_element: return QStringLiteral("nessun elemento radice");
    default: return QStringLiteral("struttura non valida");
    }
}

int riga(const QByteArray &data, std::ptrdiff_t offset)
{
    const qsizetype fine = std::clamp<qsizetype>(qsizetype(offset), 0, data.size());
    return int(std::count(data.begin(), data.begin() + fine, '\n')) + 1;
}

Error malformato(const QString &origine, const QString &perche, int numeroRiga = 0)
{
    QString testo = QStringLiteral("Il file \"%1\" non è un documento XML valido: %2").arg(nomeFile(origine), perche);
    if (numeroRiga > 0)
        testo += QStringLiteral(" (riga %1)").arg(numeroRiga);
    return Error(testo, Error::Kind::Malformed);
}

// The references a well-formed file without a DTD may hold.
bool riferimentoAmmesso(const char *&p)
{
    static const char *const predefiniti[] = {"lt;", "gt;", "amp;", "apos;", "quot;"};
    for (const char *nome : predefiniti)
        if (std::strncmp(p + 1, nome, std::strlen(nome)) == 0) {
            p += std::strlen(nome);
            return true;
        }
    if (p[1] != '#')
        return false;
    const char *q = p + 2;
    const bool esadecimale = *q == 'x';
    if (esadecimale)
        ++q;
    const char *cifre = q;
    while (esadecimale ? std::isxdigit(static_cast<unsigned char>(*q)) : std::isdigit(static_cast<unsigned char>(*q)))
        ++q;
    if (q == cifre || *q != ';')
        return false;
    p = q;
    return true;
}

// The first "&name;" of a raw value that is no predefined entity or character reference.
QString entitaNonAmmessa(const char *valore)
{
    for (const char *p = valore; *p; ++p) {
        if (*p != '&')
            continue;
        const char *inizio = p;
        if (!riferimentoAmmesso(p)) {
            const char *fine = std::strchr(inizio, ';');
            const size_t n = fine ? size_t(fine - inizio + 1) : std::min<size_t>(std::strlen(inizio), 20);
            return QString::fromUtf8(inizio, qsizetype(n));
        }
    }
    return {};
}

QString entitaNonAmmessa(pugi::xml_node radice)
{
    QString trovata;
    struct Cerca : pugi::xml_tree_walker {
        QString *trovata;
        bool for_each(pugi::xml_node &n) override
        {
            if (n.type() == pugi::node_pcdata)
                *trovata = entitaNonAmmessa(n.value());
            for (pugi::xml_attribute a : n.attributes())
                if (trovata->isEmpty())
                    *trovata = entitaNonAmmessa(a.value());
            return trovata->isEmpty();
        }
    } cerca;
    cerca.trovata = &trovata;
    radice.traverse(cerca);
    return trovata;
}

// Without escapes expanded, so that every reference is seen as written.
void controlla(const QByteArray &data, const QString &origine)
{
    pugi::xml_document grezzo;
    // As a fragment, so that text outside the root is kept and seen.
    const unsigned opzioni =
        (pugi::parse_default | pugi::parse_doctype | pugi::parse_pi | pugi::parse_comments | pugi::parse_fragment) &
        ~pugi::parse_escapes;
    const pugi::xml_parse_result esito = grezzo.load_buffer(data.constData(), size_t(data.size()), opzioni);
    if (!esito)
        throw malformato(origine, descrizione(esito.status), riga(data, esito.offset));
    int radici = 0;
    for (pugi::xml_node n : grezzo.children()) {
        if (n.type() == pugi::node_doctype)
            throw Error(QStringLiteral("Il file \"%1\" contiene una dichiarazione DOCTYPE: non viene letto, perché "
                                       "potrebbe richiamare dati esterni")
                            .arg(nomeFile(origine)),
                        Error::Kind::Refused);
        if (n.type() == pugi::node_element)
            ++radici;
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            throw malformato(origine, QStringLiteral("testo fuori dall'elemento radice"));
    }
    if (radici == 0)
        throw malformato(origine, descrizione(pugi::status_no_document_element));
    if (radici > 1)
        throw malformato(origine, QStringLiteral("più di un elemento radice"));
    const QString entita = entitaNonAmmessa(grezzo);
    if (!entita.isEmpty())
        throw Error(QStringLiteral("Il file \"%1\" contiene il riferimento \"%2\" a un'entità non definita: non viene letto")
                        .arg(nomeFile(origine), entita),
                    Error::Kind::Refused);
}

struct ScritturaBytes : pugi::xml_writer {
    QByteArray bytes;
    void write(const void *data, size_t size) override { bytes.append(static_cast<const char *>(data), qsizetype(size)); }
};

pugi::xml_node primoElemento(const pugi::xml_document &doc) { return doc.document_element(); }

} // namespace

Document::Document() : doc_(std::make_shared<pugi::xml_document>()) {}
Document::~Document() = default;
Document::Document(Document &&) noexcept = default;
Document &Document::operator=(Document &&) noexcept = default;

Document Document::create(const QString &rootName)
{
    Document d;
    pugi::xml_node dichiarazione = d.doc_->append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version").set_value("1.0");
    dichiarazione.append_attribute("encoding").set_value("utf-8");
    d.createRoot(rootName);
    return d;
}

Document Document::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("Il file \"%1\" non esiste").arg(nomeFile(path)), Error::Kind::NotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Impossibile leggere il file \"%1\"").arg(nomeFile(path)), Error::Kind::Io);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Impossibile leggere il file \"%1\"").arg(nomeFile(path)), Error::Kind::Io);
    return parse(data, path);
}

Document Document::parse(const QByteArray &data, const QString &origin)
{
    controlla(data, origin);
    Document d;
    const unsigned opzioni = pugi::parse_default | pugi::parse_declaration | pugi::parse_pi | pugi::parse_comments |
                             pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result esito = d.doc_->load_buffer(data.constData(), size_t(data.size()), opzioni);
    if (!esito)
        throw malformato(origin, descrizione(esito.status), riga(data, esito.offset));
    return d;
}

Element Document::root() const { return Element(primoElemento(*doc_).internal_object(), doc_); }

Element Document::createRoot(const QString &name)
{
    if (!root().isNull())
        throw Error(QStringLiteral("Il documento XML ha già l'elemento radice \"%1\"").arg(root().name()));
    if (!isValidName(name))
        throw Error(QStringLiteral("Nome XML non valido: \"%1\"").arg(name), Error::Kind::BadName);
    return Element(doc_->append_child(name.toUtf8().constData()).internal_object(), doc_);
}

void Document::addProcessingInstruction(const QString &target, const QString &value)
{
    if (!isValidName(target))
        throw Error(QStringLiteral("Nome XML non valido: \"%1\"").arg(target), Error::Kind::BadName);
    const pugi::xml_node radice = primoElemento(*doc_);
    pugi::xml_node pi = radice ? doc_->insert_child_before(pugi::node_pi, radice) : doc_->append_child(pugi::node_pi);
    pi.set_name(target.toUtf8().constData());
    pi.set_value(withoutInvalidCharacters(value).toUtf8().constData());
}

void Document::setStylesheet(const QString &href, const QString &type)
{
    addProcessingInstruction(QStringLiteral("xml-stylesheet"), QStringLiteral("type=\"%1\" href=\"%2\"").arg(type, href));
}

QList<std::pair<QString, QString>> Document::processingInstructions() const
{
    QList<std::pair<QString, QString>> out;
    for (pugi::xml_node n : doc_->children()) {
        if (n.type() == pugi::node_element)
            break;
        if (n.type() == pugi::node_pi)
            out.append({QString::fromUtf8(n.name()), QString::fromUtf8(n.value())});
    }
    return out;
}

Element Document::findFirst(const QString &name) const
{
    const Element r = root();
    if (r.isNull() || r.name() == name)
        return r;
    return r.findFirst(name);
}

QByteArray Document::toBytes(Layout layout) const
{
    ScritturaBytes scrittura;
    const unsigned formato = (layout == Layout::Tabbed ? pugi::format_indent : pugi::format_raw) | pugi::format_no_declaration;
    doc_->save(scrittura, "\t", formato, pugi::encoding_utf8);
    return scrittura.bytes;
}

void Document::save(const QString &path, Layout layout) const
{
    try {
        os::writeWholeFile(path, toBytes(layout));
    } catch (const os::WriteError &e) {
        throw Error(e.message(), Error::Kind::Io);
    }
}

} // namespace xml
