#pragma once
// The columns of the transmittance-check tables, as the project window's lists show them and
// the check sheets print them: the field and its caption, in order. The lists add their own
// widths, pictures and computed columns; the sheets print these columns only.

#include <QString>

#include <vector>

// The six check tables, in the order the sheets print them.
enum class TabellaTrasmittanze : int {
    Media = 1,               // mean transmittance of composite structures
    Limite = 2,              // structures and windows
    Media30 = 3,             // as Media, limits raised by 30 %
    Limite30 = 4,            // as Limite, limits raised by 30 %
    Divisori = 5,            // partitions between dwelling units
    TrasmissioneSolare = 6,  // total solar transmission of glazing
};

struct ColonnaTrasmittanze {
    QString campo;
    QString didascalia;  // empty for the kind and the outcome columns
};

const std::vector<ColonnaTrasmittanze> &ColonneTrasmittanze(TabellaTrasmittanze tabella);

// The glass columns of the structure tables, which the lists and the sheets leave out from 2015.
bool ColonnaVetro(const QString &campo);
