#pragma once
// Italian syllables for the line ends of the earlier certificate models: where a word may be split
// by a few letter rules (double consonants, a consonant between vowels, "s" before a consonant,
// two consonants unless they are an inseparable group), and the hyphen of a line end.

#include <QString>
#include <QVarLengthArray>

// The 1-based positions of the characters before which the word may be split, increasing.
using PuntiSillabe = QVarLengthArray<int, 20>;

// True when one of the inseparable groups ("BL", "BR", ... "PSE", ... "SQ") starts at the
// 1-based position of the word (case of a to z ignored) and at least one letter follows its
// second one.
bool GruppoInseparabile(const QString &parola, int posizione);
// The vowels: a, e, i, o, u in either case, à, è, é, ì, ò, ù.
bool Vocale(QChar c);
void PuntiDivisione(const QString &parola, PuntiSillabe &punti);
// The word with "-" before every split position.
QString HyphenateWord(const QString &parola);
// The text with "-" after it, unless it ends in a separator (space, punctuation, brackets,
// currency signs ...). An empty text gives "-".
QString AggiungiTrattino(const QString &testo);
