#pragma once
// What the error list says of an element whose shading angles the appendix D tables (of the
// standard, shipped empty) do not hold: it is calculated as unshaded until they are filled.

#include <QString>

inline QString TestoOmbreMancanti()
{
    return QStringLiteral("le tabelle dei fattori di ombreggiatura (APPENDICED1, APPENDICED2, APPENDICED3 degli "
                          "archivi) non hanno le righe dei suoi angoli di ombreggiatura: calcolato senza ombre");
}
