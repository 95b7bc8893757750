/*
 * Turns an SQLite result code and its English message into one Italian phrase. The low byte of the
 * code picks the phrase; a generic error is then told apart by matching the English wording, and a
 * constraint by the full extended code. Names are cut out of the English text and put into the
 * phrase. A generic error whose text matches no known wording gets a general phrase, so a new
 * wording in SQLite costs detail but still gives a reason.
 */
#include "platform/db/sqlite_reasons.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

namespace {

// The part of SQLite's text after "<prefix>", when it begins so.
bool after(const QString &text, QLatin1StringView prefix, QString &rest)
{
    // `rest` is written only on a match, so the caller can try one prefix after another with the
    // same variable. "no such table: Clienti" leaves "Clienti".
    if (!text.startsWith(prefix))
        return false;
    rest = text.mid(prefix.size()).trimmed();
    return true;
}

// A generic error (SQLITE_ERROR): the statement names what is wrong.
QString statementReason(const QString &text)
{
    QString rest;
    if (after(text, QLatin1StringView("no such table: "), rest))
        return QStringLiteral("tabella inesistente: %1").arg(rest);
    if (after(text, QLatin1StringView("no such column: "), rest))
        return QStringLiteral("campo inesistente: %1").arg(rest);
    if (after(text, QLatin1StringView("no such index: "), rest))
        return QStringLiteral("indice inesistente: %1").arg(rest);
    if (after(text, QLatin1StringView("no such function: "), rest))
        return QStringLiteral("funzione inesistente: %1").arg(rest);
    if (after(text, QLatin1StringView("unsafe use of "), rest))
        return QStringLiteral("uso non consentito di %1 nello schema del database").arg(rest);
    // Compiled once and kept, being static. "index Nome already exists" becomes "l'indice Nome
    // esiste già": the kind is translated with its article, and both parts go in by one arg()
    // call, so a % sign in the name isn't taken for a placeholder.
    static const QRegularExpression exists(QStringLiteral("^(table|index|trigger|view) (.*) already exists$"));
    if (const auto m = exists.match(text); m.hasMatch())
        return QStringLiteral("%1 %2 esiste già").arg(m.captured(1) == QLatin1String("table") ? QStringLiteral("la tabella")
                                                      : m.captured(1) == QLatin1String("index") ? QStringLiteral("l'indice")
                                                      : m.captured(1) == QLatin1String("view")  ? QStringLiteral("la vista")
                                                                                                : QStringLiteral("il trigger"),
                                                      m.captured(2));
    static const QRegularExpression syntax(QStringLiteral("^near \"(.*)\": syntax error$"));
    if (const auto m = syntax.match(text); m.hasMatch())
        return QStringLiteral("errore di sintassi vicino a \"%1\"").arg(m.captured(1));
    // Must come after the pattern above, whose texts contain these words too; here the word at
    // fault can't be named.
    if (text.contains(QLatin1String("syntax error")))
        return QStringLiteral("errore di sintassi nell'istruzione");
    // The name is what follows the first colon: "ambiguous column name: Codice" gives "Codice".
    if (text.contains(QLatin1String("ambiguous column name")))
        return QStringLiteral("nome di campo ambiguo: %1").arg(text.section(QLatin1Char(':'), 1).trimmed());
    if (text.contains(QLatin1String("has no column named")))
        return QStringLiteral("la tabella %1 non ha il campo %2")
            .arg(text.section(QLatin1Char(' '), 1, 1), text.section(QLatin1Char(' '), -1));
    if (text.contains(QLatin1String("values for")) && text.contains(QLatin1String("columns")))
        return QStringLiteral("il numero dei valori non corrisponde a quello dei campi");
    // Reached by every wording not tested above, and by an empty text.
    return QStringLiteral("istruzione SQL non valida");
}

// A rule refusing the change: which rule, and what it names.
QString constraintReason(int code, const QString &text)
{
    // What follows "failed: ", such as "Clienti.Codice" in "UNIQUE constraint failed:
    // Clienti.Codice". Without that part it is empty, and withNames then gives the phrase without
    // a colon.
    const QString names = text.section(QLatin1String("failed: "), 1).trimmed();
    const auto withNames = [&names](const QString &what) { return names.isEmpty() ? what : what + QStringLiteral(": ") + names; };
    // The full code is needed here: a plain SQLITE_CONSTRAINT, with no extended part, ends in the
    // default phrase.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID: return withNames(QStringLiteral("valore di chiave già presente"));
    case SQLITE_CONSTRAINT_NOTNULL: return withNames(QStringLiteral("valore obbligatorio mancante"));
    case SQLITE_CONSTRAINT_CHECK: return withNames(QStringLiteral("vincolo di controllo non rispettato"));
    case SQLITE_CONSTRAINT_FOREIGNKEY: return QStringLiteral("vincolo di chiave esterna non rispettato");
    case SQLITE_CONSTRAINT_TRIGGER:
        // a trigger's RAISE gives its own text: the database's, not SQLite's
        return text.isEmpty() || text == QLatin1String("constraint failed") ? QStringLiteral("modifica rifiutata da una regola del database")
                                                                             : text;
    default: return QStringLiteral("vincolo del database non rispettato");
    }
}

} // namespace

QString italianReason(int code, const char *text)
{
    // A null text becomes an empty one: the reason is then still chosen by the code, only without
    // names.
    const QString english = text ? QString::fromUtf8(text) : QString();
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_OK: return QStringLiteral("nessun errore");
    case SQLITE_ERROR: return statementReason(english);
    case SQLITE_INTERNAL: return QStringLiteral("errore interno di SQLite");
    case SQLITE_PERM: return QStringLiteral("accesso al file negato");
    case SQLITE_ABORT: return QStringLiteral("operazione annullata");
    case SQLITE_BUSY: return QStringLiteral("il database è bloccato da un'altra connessione");
    case SQLITE_LOCKED: return QStringLiteral("una tabella del database è bloccata");
    case SQLITE_NOMEM: return QStringLiteral("memoria insufficiente");
    case SQLITE_READONLY: return QStringLiteral("il database è in sola lettura");
    case SQLITE_INTERRUPT: return QStringLiteral("istruzione interrotta");
    // The whole code is printed, since its upper bits say which operation failed: 266 is a read,
    // 778 a write.
    case SQLITE_IOERR: return QStringLiteral("errore di lettura o scrittura su disco (codice %1)").arg(code);
    case SQLITE_CORRUPT: return QStringLiteral("il file del database è danneggiato");
    case SQLITE_NOTFOUND: return QStringLiteral("operazione sconosciuta");
    case SQLITE_FULL: return QStringLiteral("il disco è pieno");
    case SQLITE_CANTOPEN: return QStringLiteral("impossibile aprire il file del database");
    case SQLITE_PROTOCOL: return QStringLiteral("errore nel protocollo di blocco del file");
    case SQLITE_SCHEMA: return QStringLiteral("lo schema del database è cambiato");
    case SQLITE_TOOBIG: return QStringLiteral("testo o dato troppo grande");
    case SQLITE_CONSTRAINT: return constraintReason(code, english);
    case SQLITE_MISMATCH: return QStringLiteral("tipo di dato non corrispondente");
    case SQLITE_MISUSE: return QStringLiteral("uso scorretto della libreria del database");
    case SQLITE_NOLFS: return QStringLiteral("file di grandi dimensioni non supportati");
    case SQLITE_AUTH: return QStringLiteral("operazione non autorizzata");
    case SQLITE_RANGE: return QStringLiteral("parametro fuori intervallo");
    case SQLITE_NOTADB: return QStringLiteral("il file non è un database");
    // Only the number can tell which code arrived here, so it is shown whole.
    default: return QStringLiteral("errore del database (codice %1)").arg(code);
    }
}

} // namespace db
