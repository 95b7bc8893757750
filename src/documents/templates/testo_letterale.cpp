/*
 * Writes composed texts into a rich text document and finds placeholders there, telling data from
 * program text by a property on the character format. ScriviTestoComposto and SegnaDati set the
 * mark, ContieneDati reads it, and both searches drop a hit that touches it. Positions are those
 * of the document, which its raw text matches character for character.
 */
#include "documents/templates/testo_letterale.h"

#include "platform/richtext/text_bridge.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// The mark of project data on a character format.
constexpr int kProprietaDato = QTextFormat::UserProperty + 0x0D47;

} // namespace

bool ContieneDati(const richtext::Document &TX, int inizio, int fine)
{
    const QTextDocument &d = TX.textDocument();
    for (QTextBlock b = d.findBlock(inizio); b.isValid() && b.position() < fine; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragments that end before the interval are skipped; the first one past it ends the
            // block, since they come in order.
            if (!f.isValid() || f.position() + f.length() <= inizio)
                continue;
            if (f.position() >= fine)
                break;
            if (f.charFormat().boolProperty(kProprietaDato))
                return true;
        }
    }
    return false;
}

QList<int> TrovaSegnaposti(const richtext::Document &TX, const QString &testo, int da)
{
    QList<int> trovati;
    if (testo.isEmpty())
        return trovati;
    const QString grezzo = TX.textDocument().toRawText();
    const int n = int(testo.size());
    for (qsizetype i = grezzo.indexOf(testo, std::max(0, da)); i >= 0;) {
        if (ContieneDati(TX, int(i), int(i) + n)) {
            // After a refused hit the search moves one character only, as a good one may start
            // inside it; after an accepted hit it jumps the whole length, so results do not
            // overlap.
            i = grezzo.indexOf(testo, i + 1);
            continue;
        }
        trovati << int(i);
        i = grezzo.indexOf(testo, i + n);
    }
    return trovati;
}

int TrovaSegnaposto(richtext::Document &TX, const QString &testo, int da)
{
    if (testo.isEmpty())
        return -1;
    const QString grezzo = TX.textDocument().toRawText();
    for (qsizetype i = grezzo.indexOf(testo, std::max(0, da)); i >= 0; i = grezzo.indexOf(testo, i + 1)) {
        if (ContieneDati(TX, int(i), int(i + testo.size())))
            continue;
        TX.setSelStart(int(i));
        TX.setSelLength(int(testo.size()));
        return int(i);
    }
    return -1;
}

QTextCharFormat FormatoPosizione(const richtext::Document &TX, int posizione)
{
    QTextCursor c(const_cast<QTextDocument *>(&TX.textDocument()));
    // A cursor reports the format of the character before it, hence the step of one.
    c.setPosition(std::clamp(posizione + 1, 0, TX.length()));
    QTextCharFormat f = richtext::textFormat(c.charFormat());
    f.clearProperty(kProprietaDato);
    return f;
}

int ScriviTestoComposto(richtext::Document &TX, int posizione, int lunghezza, const TestoComposto &testo,
                        const QTextCharFormat &formato)
{
    QTextCursor c(&TX.textDocument());
    c.setPosition(std::clamp(posizione, 0, TX.length()));
    c.setPosition(std::clamp(posizione + lunghezza, 0, TX.length()), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    for (const TestoComposto::Parte &p : testo.parti()) {
        QTextCharFormat f = formato;
        // The format given may itself carry the mark, so program pieces clear it; otherwise their
        // placeholders would be passed over.
        if (p.dato)
            f.setProperty(kProprietaDato, true);
        else
            f.clearProperty(kProprietaDato);
        richtext::insertParagraphs(c, richtext::documentText(p.testo), f);
    }
    TX.setSelStart(c.position());
    return c.position();
}

int ScriviAlCursore(richtext::Document &TX, const TestoComposto &testo)
{
    const int p = TX.selStart();
    // The format is read before the write removes the selected characters.
    return ScriviTestoComposto(TX, p, TX.selLength(), testo, FormatoPosizione(TX, p));
}

void SegnaDati(richtext::Document &TX, int inizio, int fine)
{
    if (fine <= inizio)
        return;
    QTextCursor c(&TX.textDocument());
    c.setPosition(std::clamp(inizio, 0, TX.length()));
    c.setPosition(std::clamp(fine, 0, TX.length()), QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setProperty(kProprietaDato, true);
    // Merging adds the mark and leaves font, size and the rest as they are.
    c.mergeCharFormat(f);
}
