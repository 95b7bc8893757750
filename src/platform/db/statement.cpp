/*
 * Wraps one prepared SQLite statement and turns SQLite's failures into Error values with an
 * Italian line first and the technical detail after it. A run binds its parameters, calls step()
 * until it returns false, reads columns after each step() that returned true, and calls reset()
 * before binding again. Bound texts stay in texts_ while SQLite points at them, and reset() gives
 * the slots back. lastText_ remembers the last text read in a column, so that repeated values can
 * share one string.
 */
#include "platform/db/statement.h"

#include "platform/db/error.h"
#include "platform/db/sqlite_reasons.h"
#include "platform/db/statement_limit.h"
#include "platform/db/write_refusal.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QDateTime>
#include <QTime>
#include <sqlite3.h>

#include <cerrno>

namespace db {

QString withTechnicalDetail(const QString &message, const QString &detail, const QString &statement)
{
    QString out = message + QStringLiteral("\nDettaglio tecnico: ") + detail;
    if (!statement.isEmpty())
        out += QStringLiteral("\nIstruzione: ") + statement;
    return out;
}

QString sqliteText(sqlite3 *db, int rc)
{
    // The connection's code and message are the fuller ones, but they describe its latest call, so
    // ask before making another. With no connection, or one that reports no error, the general
    // text for rc is used.
    if (db && sqlite3_errcode(db) != SQLITE_OK)
        return italianReason(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    return italianReason(rc, sqlite3_errstr(rc));
}

namespace {

// The folder of the connection's main database: where a disk filled up. Empty for MEMORY.
QString folderOf(sqlite3 *db)
{
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return {};
    return QDir::toNativeSeparators(QFileInfo(QString::fromUtf8(file)).absolutePath());
}

} // namespace

bool diskFull(sqlite3 *db, int rc)
{
    // A full disk can also surface as an I/O error; the operating system's own error number then
    // tells it apart. This needs the connection: without it only SQLITE_FULL counts.
    return (rc & 0xff) == SQLITE_FULL || ((rc & 0xff) == SQLITE_IOERR && db && sqlite3_system_errno(db) == ENOSPC);
}

QString diskFullMessage(const QString &folder)
{
    return folder.isEmpty()
        ? QStringLiteral("Spazio su disco esaurito: impossibile scrivere nel database. Liberare spazio e ripetere l'operazione")
        : QStringLiteral("Spazio su disco esaurito nella cartella \"%1\": impossibile scrivere nel database. Liberare spazio "
                         "su quel disco e ripetere l'operazione").arg(folder);
}

Error sqliteError(sqlite3 *db, int rc, const QString &context)
{
    // The user reads the Italian line; SQLite's English text and the statement follow for support.
    const QString detail = sqliteText(db, rc);
    QString message;
    Error::Kind kind = Error::Kind::Sql;
    // Tested before the switch, where such an SQLITE_IOERR would get only the general read or
    // write message.
    if (diskFull(db, rc))
        return Error(withTechnicalDetail(diskFullMessage(folderOf(db)), detail, context), Error::Kind::Full);
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
        kind = Error::Kind::KeyViolation;
        // Compares the whole code, so a caller must pass the extended one: plain SQLITE_CONSTRAINT
        // (19) would be reported as Refused rather than as a key violation.
        if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID) {
            message = QStringLiteral("Violazione di chiave: un'altra riga ha già gli stessi valori della chiave");
        } else {
            // a trigger, a check, a required value or a foreign key: rules this program never
            // writes into a database, so the database's own
            kind = Error::Kind::Refused;
            message = QStringLiteral("Il database ha rifiutato la modifica: una sua regola interna (trigger o vincolo) "
                                     "non la ammette");
        }
        break;
    case SQLITE_INTERRUPT:
        kind = Error::Kind::TimedOut;
        message = QStringLiteral("%1 è danneggiato: una sua istruzione non è terminata entro %2 secondi ed è stata interrotta")
                      .arg(folderOf(db).isEmpty() ? QStringLiteral("Il database")
                                                  : QStringLiteral("Il database della cartella \"%1\"").arg(folderOf(db)),
                           QString::number(double(statementLimitMs()) / 1000.0, 'f', statementLimitMs() % 1000 ? 1 : 0));
        break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        kind = Error::Kind::Open;
        message = QStringLiteral("Il database è danneggiato o non è un database valido");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        message = QStringLiteral("Il database è in uso da un'altra operazione o da un altro programma");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        message = QStringLiteral("Il database non può essere modificato: il file è in sola lettura o l'accesso è negato");
        break;
    case SQLITE_IOERR:
        message = QStringLiteral("Errore di lettura o scrittura del file del database");
        break;
    case SQLITE_CANTOPEN:
        kind = Error::Kind::Open;
        message = QStringLiteral("Impossibile aprire il file del database");
        break;
    case SQLITE_NOMEM:
        message = QStringLiteral("Memoria insufficiente per completare l'operazione sul database");
        break;
    case SQLITE_TOOBIG:
        message = QStringLiteral("Il valore è troppo grande per il database");
        break;
    default:
        message = QStringLiteral("Errore del database nell'esecuzione di un'istruzione SQL");
        break;
    }
    return Error(withTechnicalDetail(message, detail, context), kind);
}

void throwSqlite(sqlite3 *db, int rc, const QString &context) { throw sqliteError(db, rc, context); }

Statement::Statement(sqlite3 *db, const QString &sql, Router router, bool kept)
    : db_(db), router_(router), kept_(kept), sql_(sql)
{
    prepare(db);
    // One slot for each parameter, and below one for each column. texts_ must keep this size,
    // since growing it would move strings whose addresses SQLite may hold.
    texts_.resize(size_t(sqlite3_bind_parameter_count(stmt_)));
    lastText_.resize(size_t(sqlite3_column_count(stmt_)));
}

void Statement::prepare(sqlite3 *db)
{
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    db_ = db;
    const QByteArray text = sql_.toUtf8();
    // No tail pointer is asked for, so only the first statement of the text is compiled and
    // anything after it is ignored.
    const int rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()), kept_ ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_,
                                      nullptr);
    if (rc != SQLITE_OK)
        throwSqlite(db, rc, sql_);
}

void Statement::moveTo(sqlite3 *db)
{
    // The test of stmt_ matters after a failed prepare(), which leaves db_ set to the new
    // connection but stmt_ null: without it a second call for the same connection would not try
    // again.
    if (db == db_ && stmt_)
        return;
    try {
        prepare(db);
    } catch (const Error &) {
        // e.g. its table is gone: the next use tries again and says why
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

QVariant toStorage(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return qlonglong(v.toBool() ? 1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return qlonglong(v.toLongLong());
    case QMetaType::Double: case QMetaType::Float: return v.toDouble();
    // Dates and times become text with the largest unit first and fixed widths, so that text order
    // is also time order: "09:05:00.000" comes before "10:00:00.000".
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QByteArray: return v.toByteArray();
    default: return v.toString();
    }
}

void Statement::bind(int position, const QVariant &value)
{
    follow();
    // Values mostly come in their stored form already: bound without a conversion.
    const int type = value.typeId();
    if ((type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::QString) && !value.isNull()) {
        int rc;
        if (type == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(stmt_, position, *static_cast<const qlonglong *>(value.constData()));
        } else if (type == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt_, position, *static_cast<const double *>(value.constData()));
        } else {
            bindText(position, *static_cast<const QString *>(value.constData()));
            return;
        }
        if (rc != SQLITE_OK)
            throwSqlite(db_, rc, sql_);
        return;
    }
    const QVariant v = toStorage(value);
    int rc;
    if (!v.isValid()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else if (v.typeId() == QMetaType::LongLong) {
        rc = sqlite3_bind_int64(stmt_, position, v.toLongLong());
    } else if (v.typeId() == QMetaType::Double) {
        rc = sqlite3_bind_double(stmt_, position, v.toDouble());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // SQLite must copy the bytes, since b ends with this block. An empty array becomes an
        // empty blob, not NULL, because its pointer isn't null.
        rc = sqlite3_bind_blob64(stmt_, position, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    } else {
        bindText(position, v.toString());
        return;
    }
    if (rc != SQLITE_OK)
        throwSqlite(db_, rc, sql_);
}

void Statement::bindText(int position, const QString &text)
{
    int rc;
    // A slot is bound with SQLITE_STATIC: SQLite keeps the pointer and copies nothing, so a slot
    // in use mustn't be written again before reset(). Each call takes a new slot; with two
    // parameters, a third text before a reset finds none left and is copied by SQLite instead.
    if (textsUsed_ < texts_.size()) {
        // Short texts fit the slot itself; a longer one reuses the slot's buffer of last time.
        std::string &slot = texts_[textsUsed_++];
        const qsizetype n = text.size();
        const char16_t *c = reinterpret_cast<const char16_t *>(text.constData());
        slot.resize(size_t(n));
        qsizetype k = 0;
        // ASCII is copied character by character without a temporary. The first other character
        // ends that and the whole text is converted: "Città" stops at k = 4 of 5 and ends as 6
        // bytes.
        for (; k < n && c[k] < 0x80; ++k)
            slot[size_t(k)] = char(c[k]);
        if (k < n) {
            const QByteArray utf8 = text.toUtf8();
            slot.assign(utf8.constData(), size_t(utf8.size()));
        }
        rc = sqlite3_bind_text64(stmt_, position, slot.data(), sqlite3_uint64(slot.size()), SQLITE_STATIC, SQLITE_UTF8);
    } else {  // the same parameter bound again before a reset
        const QByteArray utf8 = text.toUtf8();
        rc = sqlite3_bind_text64(stmt_, position, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    }
    if (rc != SQLITE_OK)
        throwSqlite(db_, rc, sql_);
}

bool Statement::bind(const QString &name, const QVariant &value)
{
    follow();
    // SQLite counts the prefix as part of a parameter's name, so each form is tried in turn. A
    // name used twice in the SQL has one index, so one bind serves both places.
    for (const char *prefix : {":", "@", "$"}) {
        const QByteArray key = QByteArray(prefix) + name.toUtf8();
        const int idx = sqlite3_bind_parameter_index(stmt_, key.constData());
        if (idx > 0) {
            bind(idx, value);
            return true;
        }
    }
    return false;
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

bool Statement::step()
{
    follow();
    statementBegins();
    // A statement that has begun and not yet ended is busy, so the check runs before the first
    // step of a run and not again for each row, as with INSERT ... RETURNING. Statements that only
    // read skip it.
    if (writeRefusalArmed() && !sqlite3_stmt_busy(stmt_) && !sqlite3_stmt_readonly(stmt_))
        checkWriteRefusal(db_, sql_);
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error code of the connection is the precise one (e.g. SQLITE_CONSTRAINT_UNIQUE).
    const int ext = sqlite3_extended_errcode(db_);
    sqlite3_reset(stmt_);
    throwSqlite(db_, ext ? ext : rc, sql_);
}

void Statement::reset()
{
    // Must come before any new binding: SQLite refuses to bind to a statement that is still
    // running. With the bindings cleared too, a parameter left unbound next time is NULL and
    // doesn't keep its old value.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    textsUsed_ = 0;  // SQLite no longer holds the texts
    inUse_ = false;
}

int Statement::columnCount()
{
    follow();
    return sqlite3_column_count(stmt_);
}

namespace {

// The column's text, shared with the last one read in it when the same.
QString TextOf(std::vector<QString> &lastText, int i, const char *p, int n)
{
    if (size_t(i) >= lastText.size())
        return QString::fromUtf8(p, n);
    QString &last = lastText[size_t(i)];
    // n counts bytes and size() UTF-16 units, which are equal for ASCII text; the loop then
    // compares them one by one. "Città" is 6 bytes against 5 units, so it is decoded each time.
    // The null test keeps an empty text from coming back as a null string on the first read.
    if (last.size() == n && !last.isNull()) {
        const char16_t *c = reinterpret_cast<const char16_t *>(last.constData());
        int k = 0;
        while (k < n && uchar(p[k]) < 0x80 && c[k] == char16_t(uchar(p[k])))
            ++k;
        if (k == n)
            return last;
    }
    last = QString::fromUtf8(p, n);
    return last;
}

} // namespace

QVariant Statement::column(int i) const
{
    QVariant out;
    columnInto(i, out);
    return out;
}

void Statement::columnInto(int i, QVariant &out) const
{
    // The column's value is found once; each sqlite3_column_* call would find it again.
    sqlite3_value *v = sqlite3_column_value(stmt_, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: out.setValue(qlonglong(sqlite3_value_int64(v))); return;
    case SQLITE_FLOAT: out.setValue(sqlite3_value_double(v)); return;
    case SQLITE_TEXT: {
        // The text is asked for before its length: reading it may convert the value to UTF-8, and
        // the length must be that of the converted text.
        const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
        out.setValue(TextOf(lastText_, i, p, sqlite3_value_bytes(v)));
        return;
    }
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_value_blob(v));
        out = QByteArray(p, sqlite3_value_bytes(v));
        return;
    }
    default:
        if (out.isValid())
            out = QVariant();
        return;
    }
}

// NULL reads as 0 here; columnIsNull() tells the two apart.
qint64 Statement::columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }

QString Statement::columnText(int i) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
    return p ? TextOf(lastText_, i, p, sqlite3_column_bytes(stmt_, i)) : QString();
}

// Gives a view into SQLite's own memory, without a copy: it holds only until the next step() or
// reset(), or until the column is converted to another form. NULL gives a null view, an empty text
// an empty one that isn't null.
QByteArrayView Statement::columnUtf8(int i) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, i));
    return p ? QByteArrayView(p, sqlite3_column_bytes(stmt_, i)) : QByteArrayView();
}
bool Statement::columnIsNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

QString Statement::columnDeclType(int i) const
{
    // SQLite knows a declared type only for a result that is directly a table's column; for an
    // expression such as COUNT(*) it gives null, and the caller gets an empty string.
    const char *t = sqlite3_column_decltype(stmt_, i);
    return t ? QString::fromUtf8(t) : QString();
}

} // namespace db
