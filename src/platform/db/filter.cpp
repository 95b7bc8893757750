/*
 * Turns filter text such as Price > 10 AND Name LIKE 'A%' into an SQL condition with ?
 * placeholders. tokenize cuts the text into tokens, Parser builds a tree of FilterNode from them
 * by recursive descent, and Compiler walks the tree to write the SQL, looking names up in the
 * field definitions and appending literals to the parameter list. Parsing needs no table, so a
 * syntax error surfaces in parse and an unknown field only in toSql. Parameters must be appended
 * in the order of their placeholders, left to right.
 */
#include "platform/db/filter.h"

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/schema_sql.h"

namespace db {

// One struct serves every kind of node, and kind decides which members count. Compiler indexes
// args by position without checking, so Parser must supply them all: two for Compare, Like and
// Arith, three for Between (value, low, high), and for In the tested value followed by the list.
struct FilterNode {
    enum Kind { Or, And, Not, Compare, Like, In, IsNull, Between, Field, Literal, Upper, Lower, Arith, Negate };
    Kind kind;
    QString op;      // comparison or arithmetic operator
    // Set for NOT LIKE, NOT IN, NOT BETWEEN and IS NOT NULL; a NOT in front of a whole condition
    // becomes a Not node instead.
    bool negated = false;
    QString name;    // field name
    QVariant value;  // literal (null QVariant for NULL)
    std::vector<std::shared_ptr<FilterNode>> args;
};

namespace {

using NodePtr = std::shared_ptr<FilterNode>;

struct Token {
    enum Type { End, Ident, QuotedIdent, String, Number, Op, LParen, RParen, Comma } type;
    QString text;
    // Zero-based offset in the filter text, kept so that an error can point at the token.
    int pos;
};

// Positions are counted from 0 inside and from 1 in the message. Being noreturn, it lets callers
// end a branch with it and return nothing.
[[noreturn]] void fail(const QString &text, int pos, const QString &what)
{
    throw Error(QStringLiteral("Filtro non valido \"%1\": %2 alla posizione %3").arg(text, what).arg(pos + 1),
                Error::Kind::Filter);
}

// The list always ends with an End token, so it is never empty and Parser can look at the current
// token without a bounds check.
std::vector<Token> tokenize(const QString &s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ++i; continue; }
        const int start = i;
        if (c.isLetter() || c == QLatin1Char('_')) {
            while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_'))) ++i;
            out.push_back({Token::Ident, s.mid(start, i - start), start});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.'))) ++i;
            // An exponent is taken only when a digit follows it: 1e5 and 1e-5 are one number,
            // while 1e gives the number 1 and then the name e. The digits and points before it are
            // not checked here, so 1.2.3 is one token that fails later, when primary converts it.
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            out.push_back({Token::Number, s.mid(start, i - start), start});
        } else if (c == QLatin1Char('\'')) {
            QString v;
            ++i;
            for (;;) {
                if (i >= n) fail(s, start, QStringLiteral("testo non chiuso"));
                if (s[i] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the text: 'l''anno' gives
                    // l'anno. The test must come before the closing one, or the text would end at
                    // the first of the pair.
                    if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) { v += QLatin1Char('\''); i += 2; continue; }
                    ++i;
                    break;
                }
                v += s[i++];
            }
            out.push_back({Token::String, v, start});
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char(']');
            // There is no escape here: the name runs to the first closing mark and may hold spaces
            // or be a reserved word.
            const int end = int(s.indexOf(close, i + 1));
            if (end < 0) fail(s, start, QStringLiteral("nome di campo non chiuso"));
            out.push_back({Token::QuotedIdent, s.mid(i + 1, end - i - 1), start});
            i = end + 1;
        } else if (c == QLatin1Char('(')) { out.push_back({Token::LParen, c, i++}); }
        else if (c == QLatin1Char(')')) { out.push_back({Token::RParen, c, i++}); }
        else if (c == QLatin1Char(',')) { out.push_back({Token::Comma, c, i++}); }
        else {
            // Pairs are tried before single characters, otherwise <= would be read as < followed
            // by =.
            static const QStringList two = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!=")};
            const QString pair = s.mid(i, 2);
            if (two.contains(pair)) { out.push_back({Token::Op, pair, i}); i += 2; }
            else if (QStringLiteral("=<>+-*/").contains(c)) { out.push_back({Token::Op, c, i++}); }
            else fail(s, i, QStringLiteral("carattere inatteso '%1'").arg(c));
        }
    }
    out.push_back({Token::End, QString(), int(n)});
    return out;
}

// Each level of precedence has its method, from the loosest to the tightest: orExpr, andExpr,
// notExpr, predicate, additive, multiplicative, unary, primary. Each calls the next one for its
// operands, and parentheses start again from orExpr. pos_ moves only past a token that was
// recognised, and End is never passed, so peek stays within the list.
class Parser {
public:
    Parser(const QString &text) : text_(text), toks_(tokenize(text)) {}

    NodePtr parse()
    {
        // A text that is empty or only spaces gives no tree, which toSql turns into a condition
        // that admits every row.
        if (toks_.front().type == Token::End)
            return nullptr;
        NodePtr e = orExpr();
        // The grammar stops at the first token it cannot use, so leftovers must be refused here:
        // in A = 1 B the tree for A = 1 is complete and B is reported.
        if (peek().type != Token::End)
            fail(text_, peek().pos, QStringLiteral("\"%1\" inatteso").arg(peek().text));
        return e;
    }

private:
    const Token &peek() const { return toks_[pos_]; }
    Token take() { return toks_[pos_++]; }
    bool isKeyword(const char *kw) const
    {
        return peek().type == Token::Ident && peek().text.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0;
    }
    bool acceptKeyword(const char *kw)
    {
        if (!isKeyword(kw)) return false;
        ++pos_;
        return true;
    }
    bool acceptOp(const char *op)
    {
        if (peek().type == Token::Op && peek().text == QLatin1String(op)) { ++pos_; return true; }
        return false;
    }
    void expect(Token::Type t, const QString &what)
    {
        if (peek().type != t) fail(text_, peek().pos, QStringLiteral("atteso %1").arg(what));
        ++pos_;
    }
    static NodePtr node(FilterNode::Kind k, std::vector<NodePtr> args = {}, const QString &op = {})
    {
        auto n = std::make_shared<FilterNode>();
        n->kind = k;
        n->args = std::move(args);
        n->op = op;
        return n;
    }

    NodePtr orExpr()
    {
        NodePtr l = andExpr();
        while (acceptKeyword("OR")) l = node(FilterNode::Or, {l, andExpr()});
        return l;
    }
    NodePtr andExpr()
    {
        NodePtr l = notExpr();
        while (acceptKeyword("AND")) l = node(FilterNode::And, {l, notExpr()});
        return l;
    }
    // NOT binds looser than a comparison and tighter than AND: NOT A = 1 AND B = 2 means (NOT (A =
    // 1)) AND (B = 2).
    NodePtr notExpr()
    {
        if (acceptKeyword("NOT")) return node(FilterNode::Not, {notExpr()});
        return predicate();
    }
    // Takes one operand and at most one test on it. Comparisons do not chain: in A = B = C the
    // second = is left over and parse refuses it. With no test the operand itself is returned, for
    // a bare Boolean field or a parenthesised condition.
    NodePtr predicate()
    {
        NodePtr l = additive();
        if (peek().type == Token::Op) {
            const QString op = peek().text;
            if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("!=") || op == QLatin1String("<")
                || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
                ++pos_;
                // Both spellings of "different" become <>, the only one Compiler looks for.
                return node(FilterNode::Compare, {l, additive()}, op == QLatin1String("!=") ? QStringLiteral("<>") : op);
            }
        }
        bool negated = false;
        const int save = pos_;
        if (acceptKeyword("NOT")) negated = true;
        if (acceptKeyword("LIKE")) {
            NodePtr n = node(FilterNode::Like, {l, additive()});
            n->negated = negated;
            return n;
        }
        if (acceptKeyword("IN")) {
            expect(Token::LParen, QStringLiteral("\"(\""));
            std::vector<NodePtr> items{l};
            do items.push_back(additive());
            while (peek().type == Token::Comma && (++pos_, true));
            expect(Token::RParen, QStringLiteral("\")\""));
            NodePtr n = node(FilterNode::In, items);
            n->negated = negated;
            return n;
        }
        if (acceptKeyword("BETWEEN")) {
            // The bounds are read by additive, which stops at AND. A looser level would swallow
            // the AND that separates them; A BETWEEN 1 AND 5 AND B = 2 leaves the second AND to
            // andExpr.
            NodePtr lo = additive();
            if (!acceptKeyword("AND")) fail(text_, peek().pos, QStringLiteral("atteso AND"));
            NodePtr n = node(FilterNode::Between, {l, lo, additive()});
            n->negated = negated;
            return n;
        }
        // A NOT that introduces no LIKE, IN or BETWEEN is given back, so the error names it and
        // its position. A NOT IS NULL is refused this way; the accepted form is A IS NOT NULL.
        if (negated) { pos_ = save; return l; }
        if (acceptKeyword("IS")) {
            NodePtr n = node(FilterNode::IsNull, {l});
            n->negated = acceptKeyword("NOT");
            if (!acceptKeyword("NULL")) fail(text_, peek().pos, QStringLiteral("atteso NULL"));
            return n;
        }
        return l;
    }
    // The loop folds to the left, so A - B - C is (A - B) - C; recursing on the right operand
    // would change the result.
    NodePtr additive()
    {
        NodePtr l = multiplicative();
        for (;;) {
            if (acceptOp("+")) l = node(FilterNode::Arith, {l, multiplicative()}, QStringLiteral("+"));
            else if (acceptOp("-")) l = node(FilterNode::Arith, {l, multiplicative()}, QStringLiteral("-"));
            else return l;
        }
    }
    NodePtr multiplicative()
    {
        NodePtr l = unary();
        for (;;) {
            if (acceptOp("*")) l = node(FilterNode::Arith, {l, unary()}, QStringLiteral("*"));
            else if (acceptOp("/")) l = node(FilterNode::Arith, {l, unary()}, QStringLiteral("/"));
            else return l;
        }
    }
    NodePtr unary()
    {
        if (acceptOp("-")) return node(FilterNode::Negate, {unary()});
        if (acceptOp("+")) return unary();
        return primary();
    }
    NodePtr primary()
    {
        const Token t = peek();
        switch (t.type) {
        case Token::LParen: {
            ++pos_;
            NodePtr e = orExpr();
            expect(Token::RParen, QStringLiteral("\")\""));
            return e;
        }
        case Token::String: {
            ++pos_;
            NodePtr n = node(FilterNode::Literal);
            n->value = t.text;
            return n;
        }
        case Token::Number: {
            ++pos_;
            NodePtr n = node(FilterNode::Literal);
            bool ok = false;
            // Whole numbers stay integers, exact to the last digit. One too large for 64 bits,
            // such as 9223372036854775808, leaves ok false and is converted to a double below.
            if (!t.text.contains(QLatin1Char('.')) && !t.text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
                const qlonglong v = t.text.toLongLong(&ok);
                if (ok) n->value = v;
            }
            if (!ok) {
                const double d = t.text.toDouble(&ok);
                if (!ok) fail(text_, t.pos, QStringLiteral("numero non valido \"%1\"").arg(t.text));
                n->value = d;
            }
            return n;
        }
        // Quoted names skip the keyword tests, so [NULL] or "AND" refers to a field of that name.
        case Token::QuotedIdent: {
            ++pos_;
            NodePtr n = node(FilterNode::Field);
            n->name = t.text;
            return n;
        }
        case Token::Ident: {
            ++pos_;
            const QString up = t.text.toUpper();
            if (up == QLatin1String("TRUE") || up == QLatin1String("FALSE")) {
                NodePtr n = node(FilterNode::Literal);
                n->value = qlonglong(up == QLatin1String("TRUE") ? 1 : 0);
                n->op = QStringLiteral("bool");
                return n;
            }
            if (up == QLatin1String("NULL")) return node(FilterNode::Literal);
            // Only a following parenthesis makes these functions; otherwise UPPER and LOWER are
            // ordinary field names.
            if ((up == QLatin1String("UPPER") || up == QLatin1String("LOWER")) && peek().type == Token::LParen) {
                ++pos_;
                NodePtr arg = orExpr();
                expect(Token::RParen, QStringLiteral("\")\""));
                return node(up == QLatin1String("UPPER") ? FilterNode::Upper : FilterNode::Lower, {arg});
            }
            static const QStringList reserved = {QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
                                                 QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("IS"),
                                                 QStringLiteral("BETWEEN")};
            if (reserved.contains(up)) fail(text_, t.pos, QStringLiteral("\"%1\" inatteso").arg(t.text));
            NodePtr n = node(FilterNode::Field);
            n->name = t.text;
            return n;
        }
        case Token::End:
            fail(text_, t.pos, QStringLiteral("espressione incompleta"));
        default:
            fail(text_, t.pos, QStringLiteral("\"%1\" inatteso").arg(t.text));
        }
    }

    QString text_;
    std::vector<Token> toks_;
    int pos_ = 0;
};

// Writes a node in one of two roles: condition gives something true or false, value gives
// something to compare or compute with. Each hands the kinds it does not handle to the other, so a
// new kind must be handled by at least one of them, or the two would call each other without end.
// The members are references, so the object must not outlive the call that made it.
struct Compiler {
    const std::vector<FieldDef> &fields;
    const QString &table;
    const QString &text;
    QVariantList &params;

    // The definition found supplies the name written in the SQL, in its own spelling rather than
    // the filter's.
    const FieldDef &field(const QString &name) const
    {
        const FieldDef *f = findDef(fields, name);
        if (!f)
            throw Error(QStringLiteral("Filtro non valido \"%1\": il campo \"%2\" non esiste nella tabella \"%3\"")
                            .arg(text, name, table), Error::Kind::Filter);
        return *f;
    }
    QString param(const QVariant &v)
    {
        params << v;
        return QStringLiteral("?");
    }
    // Parameters are appended in text order, so every part is compiled before the next.
    QString join(const char *pattern, const FilterNode &n, bool asCondition, size_t from = 0)
    {
        QStringList parts;
        for (size_t i = from; i < n.args.size(); ++i)
            parts << (asCondition ? condition(*n.args[i]) : value(*n.args[i]));
        QString out = QLatin1String(pattern);
        for (const QString &p : parts)
            out = out.arg(p);
        return out;
    }
    QString neg(const FilterNode &n) const { return n.negated ? QStringLiteral("NOT ") : QString(); }

    // An expression used as a condition: a bare Boolean field means "is true".
    QString condition(const FilterNode &n)
    {
        switch (n.kind) {
        case FilterNode::Or: return join("(%1 OR %2)", n, true);
        case FilterNode::And: return join("(%1 AND %2)", n, true);
        case FilterNode::Not: return join("(NOT %1)", n, true);
        case FilterNode::Compare: case FilterNode::Like: case FilterNode::In: case FilterNode::IsNull: case FilterNode::Between:
            return predicate(n);
        case FilterNode::Field:
            return QStringLiteral("(%1 <> 0)").arg(quoteName(field(n.name).name));
        case FilterNode::Literal:
            return n.value.isNull() ? QStringLiteral("NULL") : QStringLiteral("(%1 <> 0)").arg(param(n.value));
        default:
            return QStringLiteral("(%1 <> 0)").arg(value(n));
        }
    }
    QString predicate(const FilterNode &n)
    {
        switch (n.kind) {
        case FilterNode::Compare: {
            const FilterNode &l = *n.args[0], &r = *n.args[1];
            const bool lNull = l.kind == FilterNode::Literal && l.value.isNull();
            const bool rNull = r.kind == FilterNode::Literal && r.value.isNull();
            // In SQL a comparison with NULL yields NULL, never true, so A = NULL becomes A IS NULL
            // and A <> NULL becomes A IS NOT NULL, whichever side NULL is on. The other operators
            // keep their plain SQL meaning.
            if ((lNull || rNull) && (n.op == QLatin1String("=") || n.op == QLatin1String("<>")))
                return QStringLiteral("(%1 IS %2NULL)").arg(value(lNull ? r : l), n.op == QLatin1String("<>") ? QStringLiteral("NOT ") : QString());
            // Compiled in a statement of its own because C++ does not fix the order in which the
            // arguments of one call are evaluated; inside arg the right side's parameter could be
            // appended first and the two values swapped.
            const QString left = value(l);
            return QStringLiteral("(%1 %2 %3)").arg(left, n.op, value(r));
        }
        case FilterNode::Like: {
            const QString left = value(*n.args[0]);
            return QStringLiteral("(%1 %2LIKE %3)").arg(left, neg(n), value(*n.args[1]));
        }
        case FilterNode::In: {
            const QString left = value(*n.args[0]);
            QStringList items;
            for (size_t i = 1; i < n.args.size(); ++i) items << value(*n.args[i]);
            return QStringLiteral("(%1 %2IN (%3))").arg(left, neg(n), items.join(','));
        }
        case FilterNode::IsNull:
            return QStringLiteral("(%1 IS %2NULL)").arg(value(*n.args[0]), neg(n));
        case FilterNode::Between: {
            const QString v = value(*n.args[0]);
            const QString lo = value(*n.args[1]);
            return QStringLiteral("(%1 %2BETWEEN %3 AND %4)").arg(v, neg(n), lo, value(*n.args[2]));
        }
        default:
            return condition(n);
        }
    }
    // An expression used as a value.
    QString value(const FilterNode &n)
    {
        switch (n.kind) {
        case FilterNode::Field: return quoteName(field(n.name).name);
        case FilterNode::Literal: return n.value.isNull() ? QStringLiteral("NULL") : param(n.value);
        case FilterNode::Upper: return join("upper(%1)", n, false);
        case FilterNode::Lower: return join("lower(%1)", n, false);
        case FilterNode::Arith: {
            const QString left = value(*n.args[0]);
            return QStringLiteral("(%1 %2 %3)").arg(left, n.op, value(*n.args[1]));
        }
        case FilterNode::Negate: return join("(-%1)", n, false);
        // A condition used as a value, as in (A > 1) = TRUE, becomes 1 or 0. A NULL outcome falls
        // to ELSE and counts as 0.
        default: return QStringLiteral("(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(condition(n));
        }
    }
};

} // namespace

FilterExpression FilterExpression::parse(const QString &text)
{
    FilterExpression f;
    f.text_ = text;
    f.root_ = Parser(text).parse();
    return f;
}

// Parameters are added after those already in params, so the caller must place this condition
// after the SQL that uses the earlier ones. An unknown field throws, possibly with some parameters
// already appended.
QString FilterExpression::toSql(const std::vector<FieldDef> &fields, const QString &table, QVariantList &params) const
{
    if (!root_)
        return QStringLiteral("1");
    Compiler c{fields, table, text_, params};
    return c.condition(*root_);
}

// The inverse of the quote handling in tokenize: dell'anno becomes 'dell''anno', which is read
// back as the same text.
QString filterQuote(const QString &text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// Names come as written in the filter, with repeats and unchecked against any table. The last
// argument pushed is visited first, so A = 1 AND B = 2 gives B, then A: callers cannot rely on
// text order.
QStringList FilterExpression::fieldNames() const
{
    QStringList out;
    std::vector<const FilterNode *> todo;
    if (root_)
        todo.push_back(root_.get());
    while (!todo.empty()) {
        const FilterNode *n = todo.back();
        todo.pop_back();
        if (n->kind == FilterNode::Field)
            out << n->name;
        for (const auto &a : n->args)
            todo.push_back(a.get());
    }
    return out;
}

} // namespace db
