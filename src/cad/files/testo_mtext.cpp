#include "cad/files/testo_mtext.h"

namespace cad {

namespace {

// "^J" a line feed, "^I" a tab, "^ " the caret itself: the control character of the letter.
QString senzaCaret(const QString &testo)
{
    if (!testo.contains(QLatin1Char('^')))
        return testo;
    QString r;
    r.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        const char16_t dopo = i + 1 < testo.size() ? testo[i + 1].unicode() : 0;
        if (c == QLatin1Char('^') && dopo == u' ') {
            r += QLatin1Char('^');
            ++i;
        } else if (c == QLatin1Char('^') && dopo >= u'@' && dopo <= u'_') {
            r += QChar(char16_t(dopo - 64));
            ++i;
        } else {
            r += c;
        }
    }
    return r;
}

// "%%d", "%%p", "%%c", "%%%" and "%%nnn" (a character code); the underline and overline
// switches "%%u", "%%o" draw nothing. Answers the characters consumed, 0 when it is no code.
qsizetype speciale(const QString &t, qsizetype i, QString &r)
{
    if (i + 2 >= t.size() || t[i + 1] != QLatin1Char('%'))
        return 0;
    switch (t[i + 2].toLower().unicode()) {
    case u'd': r += QChar(0x00B0); return 3;
    case u'p': r += QChar(0x00B1); return 3;
    case u'c': r += QChar(0x00D8); return 3;
    case u'%': r += QLatin1Char('%'); return 3;
    case u'u':
    case u'o': return 3;
    default: break;
    }
    bool numero = false;
    const int codice = i + 5 <= t.size() ? t.mid(i + 2, 3).toInt(&numero) : 0;
    if (numero && codice > 0) {
        r += QChar(char16_t(codice));
        return 5;
    }
    return 0;
}

}  // namespace

QString TestoDaMText(const QString &mtext)
{
    const QString t = senzaCaret(mtext);
    QString r;
    r.reserve(t.size());
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;  // groups of formatting
        if (c == QLatin1Char('%')) {
            if (const qsizetype usati = speciale(t, i, r)) {
                i += usati - 1;
                continue;
            }
        }
        if (c != QLatin1Char('\\') || i + 1 >= n) {
            r += c;
            continue;
        }
        const QChar codice = t[++i];
        switch (codice.unicode()) {
        case u'P':
        case u'N':
        case u'X': r += QLatin1Char('\n'); break;
        case u'~': r += QChar(0x00A0); break;
        case u'L':
        case u'l':
        case u'O':
        case u'o':
        case u'K':
        case u'k': break;
        case u'S': {
            // A stacked fraction: its two parts about the divider, as they are.
            const qsizetype fine = t.indexOf(QLatin1Char(';'), i + 1);
            const qsizetype oltre = fine < 0 ? n : fine;
            for (qsizetype k = i + 1; k < oltre; ++k) {
                if (t[k] == QLatin1Char('\\') && k + 1 < oltre)
                    ++k;
                r += t[k];
            }
            i = oltre;
            break;
        }
        case u'A':
        case u'C':
        case u'c':
        case u'F':
        case u'f':
        case u'H':
        case u'Q':
        case u'T':
        case u'W':
        case u'p': {
            // A code with a value, up to its ";".
            const qsizetype fine = t.indexOf(QLatin1Char(';'), i + 1);
            i = fine < 0 ? n : fine;
            break;
        }
        default: r += codice; break;  // "\\", "\{", "\}" and any other escaped character
        }
    }
    return r;
}

QStringList PezziMText(const QString &testo)
{
    // Each character, or the escape that stands for it, whole in one chunk.
    QStringList pezzi{QString()};
    for (const QChar c : testo) {
        QString segno;
        switch (c.unicode()) {
        case u'\n': segno = QStringLiteral("\\P"); break;
        case u'\\': segno = QStringLiteral("\\\\"); break;
        case u'{': segno = QStringLiteral("\\{"); break;
        case u'}': segno = QStringLiteral("\\}"); break;
        case u'^': segno = QStringLiteral("^ "); break;
        default: segno = c; break;
        }
        if (pezzi.back().size() + segno.size() > 250)
            pezzi.push_back(QString());
        pezzi.back() += segno;
    }
    return pezzi;
}

}  // namespace cad
