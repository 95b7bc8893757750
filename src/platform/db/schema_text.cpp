/*
 * Reads a table's fields or an index's columns out of a CREATE text, without running a statement.
 * Tokens cuts the text up one token at a time, and the two readers walk it forward with a single
 * token in view, never going back. A token the readers don't expect makes them return false, and
 * they write to the caller's variables only once the whole text has matched.
 */
#include "platform/db/schema_text.h"

#include "platform/db/schema_sql.h"

#include <QString>

namespace db {

namespace {

// The few tokens of the definitions this layer writes; anything else stops the reading.
class Tokens {
public:
    enum class Kind { Word, Quoted, Number, Punct, End, Other };
    // The first token is read at once, so a reader can test it without advancing first. The text
    // is only viewed and must outlive this object.
    explicit Tokens(QByteArrayView text) : text_(text) { advance(); }

    Kind kind() const { return kind_; }
    QByteArrayView text() const { return token_; }  // a quoted name without its quotes, still escaped
    qsizetype start() const { return start_; }
    qsizetype end() const { return end_; }
    bool punct(char c) const { return kind_ == Kind::Punct && token_.size() == 1 && token_[0] == c; }
    // Ignores ASCII case on the token's side only, so `upper` must be given in capitals. Both must
    // end together: "key" matches "KEY", while "KEYS" stops after three letters with one left over
    // and doesn't.
    bool word(const char *upper) const
    {
        if (kind_ != Kind::Word)
            return false;
        qsizetype k = 0;
        for (; k < token_.size() && upper[k]; ++k)
            if ((token_[k] >= 'a' && token_[k] <= 'z' ? char(token_[k] - 'a' + 'A') : token_[k]) != upper[k])
                return false;
        return k == token_.size() && !upper[k];
    }
    // The quoted name, its doubled quotes made single.
    QString name() const
    {
        QString n = QString::fromUtf8(token_.data(), token_.size());
        if (token_.contains('"'))
            n.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return n;
    }
    void advance()
    {
        qsizetype at = end_;
        while (at < text_.size() && (text_[at] == ' ' || (text_[at] >= '\t' && text_[at] <= '\r')))
            ++at;
        start_ = at;
        if (at >= text_.size()) {
            kind_ = Kind::End;
            token_ = {};
            end_ = at;
            return;
        }
        const char c = text_[at];
        const auto letter = [](char x) { return (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z') || x == '_'; };
        const auto digit = [](char x) { return x >= '0' && x <= '9'; };
        if (letter(c)) {
            qsizetype e = at + 1;
            while (e < text_.size() && (letter(text_[e]) || digit(text_[e]) || text_[e] == '$'))
                ++e;
            set(Kind::Word, at, e, at, e);
        } else if (digit(c)) {
            qsizetype e = at + 1;
            while (e < text_.size() && digit(text_[e]))
                ++e;
            set(Kind::Number, at, e, at, e);
        } else if (c == '"') {
            // Looks for the closing quote, stepping over doubled ones two characters at a time.
            // For "a""b" (six characters from 0) the pair at 2 moves e to 4 and the quote at 5
            // closes: the token is a""b, start 0, end 6. A quote that never closes turns the rest
            // of the text into Other, which no reader accepts.
            qsizetype e = at + 1;
            for (;;) {
                if (e >= text_.size()) {
                    set(Kind::Other, at, text_.size(), at, text_.size());
                    return;
                }
                if (text_[e] == '"') {
                    if (e + 1 < text_.size() && text_[e + 1] == '"') {
                        e += 2;
                        continue;
                    }
                    break;
                }
                ++e;
            }
            set(Kind::Quoted, at + 1, e, at, e + 1);
        } else if (c == '(' || c == ')' || c == ',' || c == '.') {
            set(Kind::Punct, at, at + 1, at, at + 1);
        } else {
            set(Kind::Other, at, at + 1, at, at + 1);
        }
    }

private:
    void set(Kind k, qsizetype from, qsizetype to, qsizetype start, qsizetype end)
    {
        kind_ = k;
        token_ = text_.sliced(from, to - from);
        start_ = start;
        end_ = end;
    }
    QByteArrayView text_;
    QByteArrayView token_;
    Kind kind_ = Kind::End;
    qsizetype start_ = 0, end_ = 0;
};

// A name, bare or quoted, optionally after its schema's.
bool skipName(Tokens &t)
{
    if (t.kind() != Tokens::Kind::Word && t.kind() != Tokens::Kind::Quoted)
        return false;
    t.advance();
    // The name itself is dropped, since neither reader reports it. In CREATE TABLE IF NOT EXISTS,
    // IF is taken for the name, and the NOT after it then fails the caller's test.
    if (t.punct('.')) {
        t.advance();
        if (t.kind() != Tokens::Kind::Word && t.kind() != Tokens::Kind::Quoted)
            return false;
        t.advance();
    }
    return true;
}

// After an item of the bracketed list: a comma (`more`), or the bracket that ends the list and
// the text; false for anything else.
bool nextItem(Tokens &t, bool &more)
{
    more = t.punct(',');
    if (more) {
        t.advance();
        return true;
    }
    if (!t.punct(')'))
        return false;
    // Nothing may follow the bracket. A table's WITHOUT ROWID or a partial index's WHERE adds a
    // meaning the results can't carry, so such a text is refused.
    t.advance();
    return t.kind() == Tokens::Kind::End;
}

// Words that begin a constraint, never a type.
bool constraintWord(const Tokens &t)
{
    // Without this test a field with no type, such as "F" UNIQUE, would be read as having the type
    // UNIQUE.
    for (const char *w : {"PRIMARY", "NOT", "NULL", "DEFAULT", "UNIQUE", "CHECK", "REFERENCES", "COLLATE", "CONSTRAINT",
                          "GENERATED", "AS", "FOREIGN"})
        if (t.word(w))
            return true;
    return false;
}

} // namespace

bool fieldsFromCreateTable(QByteArrayView sql, std::vector<FieldDef> &fields, std::vector<char> &affinity)
{
    Tokens t(sql);
    if (!t.word("CREATE"))
        return false;
    t.advance();
    if (!t.word("TABLE"))
        return false;
    t.advance();
    if (!skipName(t) || !t.punct('('))
        return false;
    t.advance();
    // Filled locally and moved out at the end, so that a failure at a later field leaves the
    // caller's vectors as they were.
    std::vector<FieldDef> read;
    std::vector<char> kinds;
    for (;;) {
        if (t.kind() != Tokens::Kind::Quoted)
            return false;
        const QString name = t.name();
        t.advance();
        if (t.kind() != Tokens::Kind::Word || constraintWord(t))
            return false;
        // The type is cut from the text as one piece, from its word to its closing bracket:
        // VARCHAR(20) is passed on whole. Only one word and one number are taken, so DECIMAL(10,2)
        // stops at the comma and DOUBLE PRECISION at its second word.
        const qsizetype typeStart = t.start();
        qsizetype typeEnd = t.end();
        t.advance();
        if (t.punct('(')) {
            t.advance();
            if (t.kind() != Tokens::Kind::Number)
                return false;
            t.advance();
            if (!t.punct(')'))
                return false;
            typeEnd = t.end();
            t.advance();
        }
        bool primaryKey = false;
        if (t.word("PRIMARY")) {
            t.advance();
            if (!t.word("KEY"))
                return false;
            t.advance();
            if (t.word("AUTOINCREMENT"))
                t.advance();
            primaryKey = true;
        }
        const QByteArrayView declared = sql.sliced(typeStart, typeEnd - typeStart);
        read.push_back(fieldFromDeclared(name, declared, primaryKey));
        kinds.push_back(columnAffinity(declared));
        bool more = false;
        if (!nextItem(t, more))
            return false;
        if (!more)
            break;
    }
    fields = std::move(read);
    affinity = std::move(kinds);
    return true;
}

bool columnsFromCreateIndex(QByteArrayView sql, QStringList &columns, bool &unique, bool &descending)
{
    Tokens t(sql);
    if (!t.word("CREATE"))
        return false;
    t.advance();
    bool isUnique = false;
    if (t.word("UNIQUE")) {
        isUnique = true;
        t.advance();
    }
    if (!t.word("INDEX"))
        return false;
    t.advance();
    if (!skipName(t) || !t.word("ON"))
        return false;
    t.advance();
    if (!skipName(t) || !t.punct('('))
        return false;
    t.advance();
    QStringList read;
    bool firstDescending = false;
    for (;;) {
        if (t.kind() != Tokens::Kind::Quoted)
            return false;
        read << t.name();
        t.advance();
        if (t.word("ASC") || t.word("DESC")) {
            // The column is already in the list, so a size of 1 means the first. Later directions
            // are accepted and dropped: ("A" DESC, "B") and ("A" DESC, "B" DESC) give the same
            // result.
            if (read.size() == 1)
                firstDescending = t.word("DESC");
            t.advance();
        }
        bool more = false;
        if (!nextItem(t, more))
            return false;
        if (!more)
            break;
    }
    columns = std::move(read);
    unique = isUnique;
    descending = firstDescending;
    return true;
}

} // namespace db
