/*
 * Chooses and loads the code list file that applies to a date of issue, then finds codes in it by
 * the text of one or two child elements. A search collects the entries with the list's name at any
 * depth, filters them by key and active state, and returns the first result that is not empty. The
 * remaining functions map project texts to registry texts and convert numbers, flags and dates
 * without using the program's locale.
 */
#include "certificates/regional/emilia_romagna/lookup_sace.h"

#include "common/number_text.h"
#include "platform/xml/xml_error.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The child's text, or nothing when the entry lacks that child.
bool TestoFiglio(const xml::Element &voce, const QString &nome, QString &testo)
{
    const xml::Element figlio = voce.child(nome);
    if (figlio.isNull())
        return false;
    testo = figlio.text();
    return true;
}

bool Attiva(const xml::Element &voce)
{
    // An entry without this child counts as active; with it, only the exact text "true" does.
    const xml::Element attivo = voce.child(QStringLiteral("Attivo"));
    return attivo.isNull() || attivo.text() == QLatin1String("true");
}

void Raccogli(const xml::Element &nodo, const QString &nome, QList<xml::Element> &voci)
{
    // Depth first, so entries come out in document order, which decides which match wins. Results
    // are appended: the caller passes an empty list.
    for (const xml::Element &figlio : nodo.children()) {
        if (figlio.name() == nome)
            voci.append(figlio);
        Raccogli(figlio, nome, voci);
    }
}

bool Corrisponde(const xml::Element &voce, const RicercaSACE &r, bool dueChiavi)
{
    QString testo;
    // A missing key child is not the same as an empty one: the entry is refused even when the
    // value searched is empty.
    if (!TestoFiglio(voce, r.chiave, testo))
        return false;
    QString testo2;
    if (dueChiavi && !TestoFiglio(voce, r.chiave2, testo2))
        return false;
    if (!Attiva(voce))
        return false;
    // With two keys both texts must be equal; contiene has no effect here.
    if (dueChiavi)
        return testo == r.valore && testo2 == r.valore2;
    return r.contiene ? testo.contains(r.valore, Qt::CaseSensitive) : testo == r.valore;
}

} // namespace

QString NomeFileLookupSACE(const QDate &dataEmissione)
{
    if (dataEmissione.isValid() && dataEmissione >= QDate(2016, 8, 3))
        return QStringLiteral("SaCeLookups2016_08_03.xml");
    return QStringLiteral("SaCeLookups2016.xml");
}

QString PercorsoLookupSACE(const QString &cartellaSistema, const QDate &dataEmissione)
{
    const QDir sistema(cartellaSistema);
    // Used as it stands when no folder matches, so the path in the "not found" message is still
    // complete.
    QString stampe = QStringLiteral("Stampe");
    const QStringList cartelle = sistema.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &c : cartelle)
        if (c.compare(stampe, Qt::CaseInsensitive) == 0)
            stampe = c;
    return sistema.filePath(stampe + u'/' + NomeFileLookupSACE(dataEmissione));
}

xml::Document CaricaLookupSACE(const QString &cartellaSistema, const QDate &dataEmissione)
{
    const QString percorso = PercorsoLookupSACE(cartellaSistema, dataEmissione);
    // Checked before loading so that a missing file gets its own message and the NotFound kind.
    if (!QFileInfo::exists(percorso))
        throw xml::Error(QStringLiteral("Il file delle codifiche SACE \"%1\" non è stato trovato.")
                             .arg(QDir::toNativeSeparators(percorso)),
                         xml::Error::Kind::NotFound);
    try {
        return xml::Document::load(percorso);
    } catch (const xml::Error &e) {
        // The message gains the file name while the kind stays that of the first error, so callers
        // can still tell the cases apart.
        throw xml::Error(QStringLiteral("Il file delle codifiche SACE \"%1\" non è leggibile: %2")
                             .arg(QDir::toNativeSeparators(percorso), e.message()),
                         e.kind());
    }
}

QString CercaCodiceSACE(const xml::Document &lookup, const RicercaSACE &ricerca)
{
    const bool dueChiavi = !ricerca.chiave2.isEmpty() && ricerca.valore != QLatin1String("Altro");
    const xml::Element radice = lookup.root();
    if (radice.isNull())
        return {};
    QList<xml::Element> voci;
    Raccogli(radice, ricerca.lista, voci);
    for (const xml::Element &voce : voci) {
        if (!Corrisponde(voce, ricerca, dueChiavi))
            continue;
        const QString risultato = voce.child(ricerca.risultato).text();
        // A matching entry with an empty result does not end the search; a later match may still
        // supply one.
        if (!risultato.isEmpty())
            return risultato;
    }
    return {};
}

QString CodiceDestinazioneUsoSACE(const QString &destinazione)
{
    static const std::pair<const char *, const char *> codici[] = {
        {"E1 (1.2)", "E-1.2"}, {"E1 (2)", "E-1.2"}, {"E1 (3)", "E-1.3"}, {"E2", "E-2"},
        {"E3", "E-3"}, {"E4 (1)", "E-4.1"}, {"E4 (2)", "E-4.2"}, {"E4 (3)", "E-4.3"},
        {"E5", "E-5"}, {"E6 (1)", "E-6.1"}, {"E6 (2)", "E-6.2"}, {"E6 (3)", "E-6.3"},
        {"E7", "E-7"}, {"E8", "E-8"},
    };
    // The comparison is exact: "e2" in lower case falls through to "E-1.1".
    for (const auto &[uso, codice] : codici)
        if (destinazione == QLatin1String(uso))
            return QString::fromLatin1(codice);
    return QStringLiteral("E-1.1");
}

QString NomeFonteEnergeticaSACE(const QString &combustibile)
{
    const QString nome = combustibile.toUpper();
    if (nome == QLatin1String("METANO"))
        return QStringLiteral("Gas naturale");
    if (nome == QLatin1String("GASOLIO") || nome == QLatin1String("OLIO COMBUSTIBILE"))
        return QStringLiteral("Gasolio e olio combustibile");
    if (nome == QLatin1String("G.P.L.") || nome == QLatin1String("PROPANO"))
        return QStringLiteral("GPL");
    if (nome == QLatin1String("LEGNAME") || nome == QLatin1String("PELLETS"))
        return QStringLiteral("Biomasse solide");
    // The only partial match: "Carbone fossile" gives "Carbone", while the other fuels need the
    // whole name.
    if (nome.contains(QLatin1String("CARBONE")))
        return QStringLiteral("Carbone");
    if (nome == QLatin1String("TELERISCALDAMENTO"))
        return QStringLiteral("Teleriscaldamento");
    return QStringLiteral("Altro");
}

QString FormattaNumeroSACE(double valore)
{
    return FormattaNumeroPunto(valore, 2);
}

QString FormattaFlagSACE(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

double LeggiNumeroSACE(const QString &testo)
{
    QString t = testo.trimmed();
    // A grouped "1.234,5" becomes "1.234.5", which does not parse and gives 0.
    t.replace(u',', u'.');
    bool ok = false;
    const double valore = t.toDouble(&ok);  // QString::toDouble is locale-independent
    return ok ? valore : 0.0;
}

QString FormattaDataSACE(const QDate &data)
{
    // The date must be valid: Qt formats an invalid one as an empty text.
    return data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00Z");
}
