#pragma once
// Character style bits as the editor window reads them: 1 underline, 2 bold, 4 italic, and
// further bits for what its buttons do not show (8 strike-out, 32 superscript, 64 subscript).

class QTextCharFormat;

inline constexpr int StileSottolineato = 1;
inline constexpr int StileGrassetto = 2;
inline constexpr int StileCorsivo = 4;
inline constexpr int StileBarrato = 8;
inline constexpr int StileApice = 32;
inline constexpr int StilePedice = 64;

int StileCarattere(const QTextCharFormat &formato);

// A style from 1 to 7 sets the three flags by its bits; any other leaves all three unset.
void DecodificaStileCarattere(int stile, bool &grassetto, bool &corsivo, bool &sottolineato);
