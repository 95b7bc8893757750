#pragma once
// Project data in the composition document carry a mark of their own on their characters, so
// that the placeholder searches and the formatting pass of a composition pass over them: only
// the texts that the program writes bring placeholders and tags.

#include "documents/templates/testo_composto.h"
#include "platform/richtext/document.h"

#include <QList>
#include <QTextCharFormat>

// True when some character of [inizio, fine) is project data.
bool ContieneDati(const richtext::Document &TX, int inizio, int fine);

// The occurrences of the text that no project data make up, in document order, from `da`.
QList<int> TrovaSegnaposti(const richtext::Document &TX, const QString &testo, int da = 0);
// The first of them from `da`, selected; -1 when none.
int TrovaSegnaposto(richtext::Document &TX, const QString &testo, int da = 0);

// The format of the character at the position, without the data mark: the format that text
// written in its place takes.
QTextCharFormat FormatoPosizione(const richtext::Document &TX, int posizione);

// Writes the text in place of `lunghezza` characters at the position, in the format given, its
// data pieces marked; line breaks end paragraphs. The caret goes after it; returns that place.
int ScriviTestoComposto(richtext::Document &TX, int posizione, int lunghezza, const TestoComposto &testo,
                        const QTextCharFormat &formato);
// The same at the caret, in the format of the character there.
int ScriviAlCursore(richtext::Document &TX, const TestoComposto &testo);

// Marks [inizio, fine) as project data.
void SegnaDati(richtext::Document &TX, int inizio, int fine);
