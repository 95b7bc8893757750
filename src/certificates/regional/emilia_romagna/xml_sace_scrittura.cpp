/*
 * Turns the values of the certificate's record into child elements of the SACE XML. The readers
 * take a field from the context, the code searches translate its text through the lookup document,
 * and the adders append the result below a given parent, in the order of the calls. A required
 * code that is not found does not stop the writing: the search returns an empty text and leaves a
 * line in `mancanti`, which is mutable so that const methods can fill it.
 */
#include "certificates/regional/emilia_romagna/xml_sace_scrittura.h"

#include "certificates/documents/record_certificato.h"
#include "certificates/regional/emilia_romagna/contesto_sace.h"
#include "certificates/regional/emilia_romagna/lookup_sace.h"
#include "platform/db/database.h"
#include "project/schema/memoria.h"

// Both arguments are kept as references, so the context and the lookup document must outlive the
// writer.
ScritturaSACE::ScritturaSACE(ContestoSACE &c, const xml::Document &l) : contesto(c), lookup(l) {}

QString ScritturaSACE::testo(const char *campo) const
{
    return TestoRecord(contesto.Campo(QLatin1String(campo)));
}

double ScritturaSACE::numero(const char *campo) const
{
    return contesto.Campo(QLatin1String(campo)).asDouble();
}

qint64 ScritturaSACE::intero(const char *campo) const
{
    return contesto.Campo(QLatin1String(campo)).asInteger();
}

bool ScritturaSACE::flag(const char *campo) const
{
    return contesto.Campo(QLatin1String(campo)).asBool();
}

QDate ScritturaSACE::data(const char *campo) const
{
    const db::Field f = contesto.Campo(QLatin1String(campo));
    if (f.isNull())
        return {};
    // A date-time field is cut to its day, so both column types give a plain date.
    return f.type() == db::FieldType::DateTime ? f.asDateTime().date() : f.asDate();
}

QString ScritturaSACE::codice(const QString &lista, const QString &descrizione) const
{
    return codiceRichiesto(RicercaSACE{lista, QStringLiteral("Descrizione"), descrizione, QStringLiteral("ID")});
}

QString ScritturaSACE::cerca(const RicercaSACE &ricerca) const
{
    return CercaCodiceSACE(lookup, ricerca);
}

QString ScritturaSACE::codiceRichiesto(const RicercaSACE &ricerca, const QStringList &alternative) const
{
    // An alternative equal to a text already in the list is dropped, so it is neither searched nor
    // cited twice.
    QStringList testi{ricerca.valore};
    for (const QString &t : alternative)
        if (!testi.contains(t))
            testi << t;
    // The order is the priority: the search's own value comes first, then the alternatives as
    // given. Just the value changes in the copy; list, keys and wanted result stay the same.
    for (const QString &t : testi) {
        RicercaSACE r = ricerca;
        r.valore = t;
        if (const QString trovato = CercaCodiceSACE(lookup, r); !trovato.isEmpty())
            return trovato;
    }
    QStringList citati;
    for (const QString &t : testi)
        citati << QLatin1Char('"') + t + QLatin1Char('"');
    QString riga = QStringLiteral("- nell'elenco \"%1\" delle codifiche SACE nessuna voce attiva con \"%2\" %3 %4")
                       .arg(ricerca.lista, ricerca.chiave, ricerca.contiene ? QStringLiteral("che contenga") : QStringLiteral("uguale a"),
                            citati.join(QStringLiteral(" o ")));
    // The second key is cited when the search has one, except for the value "Altro".
    if (!ricerca.chiave2.isEmpty() && ricerca.valore != QLatin1String("Altro"))
        riga += QStringLiteral(" e \"%1\" uguale a \"%2\"").arg(ricerca.chiave2, ricerca.valore2);
    if (ricerca.risultato != QLatin1String("ID") && !ricerca.risultato.startsWith(QLatin1String("ID")))
        riga += QStringLiteral(" che ne dia \"%1\"").arg(ricerca.risultato);
    manca(riga);
    return {};
}

void ScritturaSACE::manca(const QString &riga) const
{
    // The same text missing on several rows gives a single line.
    if (!mancanti.contains(riga))
        mancanti << riga;
}

xml::Element ScritturaSACE::aggiungi(xml::Element padre, const QString &nome, const QString &testo)
{
    xml::Element e = padre.appendChild(nome);
    e.setText(testo);
    return e;
}

xml::Element ScritturaSACE::aggiungiNumero(xml::Element padre, const QString &nome, double valore)
{
    return aggiungi(padre, nome, FormattaNumeroSACE(valore));
}

// Adds the element whether or not the field is filled, unlike `campoSePieno`.
xml::Element ScritturaSACE::campoNumero(xml::Element padre, const QString &nome, const char *campo) const
{
    return aggiungiNumero(padre, nome, numero(campo));
}

xml::Element ScritturaSACE::campoFlag(xml::Element padre, const QString &nome, const char *campo) const
{
    return aggiungi(padre, nome, FormattaFlagSACE(flag(campo)));
}

void ScritturaSACE::campoSePieno(xml::Element padre, const QString &nome, const char *campo) const
{
    if (pieno(campo))
        aggiungi(padre, nome, testo(campo));
}

// A filled field whose text is not in the list still gives the element, with an empty text, and
// the line in `mancanti` tells of it.
void ScritturaSACE::codiceSePieno(xml::Element padre, const QString &nome, const QString &lista, const char *campo) const
{
    if (pieno(campo))
        aggiungi(padre, nome, codice(lista, testo(campo)));
}

void ScritturaSACE::altroSePieno(xml::Element padre, const QString &nome, const QString &elementoCodice,
                                 const char *campo) const
{
    // Looks at the last child, so this must be called right after the code's element is written;
    // any element appended in between suppresses the free text.
    const xml::Element prima = UltimoFiglioSACE(padre);
    if (pieno(campo) && !prima.isNull() && prima.name() == elementoCodice && prima.text() == QLatin1String("1"))
        aggiungi(padre, nome, testo(campo));
}

xml::Element UltimoFiglioSACE(const xml::Element &padre)
{
    const QList<xml::Element> figli = padre.children();
    return figli.isEmpty() ? xml::Element() : figli.back();
}

bool ApriRisultatiSACE(db::Table &tabella, const char *prefisso, const QString &componente)
{
    const QString nome = schema::NomeTabellaRisultati(QLatin1String(prefisso), componente);
    const db::DatabasePtr memoria = db::Database::memory();
    // The check comes before the table is touched, so on false `tabella` stays as the caller
    // passed it.
    if (!memoria->tableExists(nome))
        return false;
    tabella.setDatabase(memoria);
    tabella.setTableName(nome);
    tabella.open();
    return true;
}
