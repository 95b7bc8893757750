#pragma once
// The rules of the general, parameter, transmittance-check, element and balance pages that
// depend only on the project's values: captions by legal regime, which option panels show,
// the colour of a composite wall and the texts of the fuel-needs grids.

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// Titles of the panels of the transmittance-check page: mean transmittance of composite
// structures, structures and windows (and their +30 % twin), partitions between units, total
// solar transmission of glazing. The +30 % mean panel repeats the first.
struct TitoliTrasmittanze {
    QString media, strutture, strutture30, divisori, trasmissioneSolare;
};
// `regione` is the regime's region text ("Piemonte" where regional rules apply, any case).
TitoliTrasmittanze TitoliPannelliTrasmittanze(int regime, bool limitiFiscali, const QString &regione,
                                              const QDate &dataApplicazione);

// The checks the page runs for a regime: 1 structures and windows, 2 the same +30 %, 3
// partitions, 4 solar transmission (2015 only); regime 192 has no +30 % check.
std::vector<int> ModiVerificaTrasmittanze(int regime);

// The panels of the parameters page that a regime and a kind of works offer: art. 11 of
// D.Lgs. 192/2005, commas 6 and 9 of Allegato I, D.Lgs. 311/2006. Nothing for an empty kind
// (the panels stay as they are).
struct PannelliParametri {
    bool art11 = false, comma6 = false, comma9 = false;
};
std::optional<PannelliParametri> PannelliPaginaParametri(int regime, const QString &tipoIntervento);

// The colour of a composite wall or floor in the element list, by its number modulo 6 (sky
// blue, silver, teal, a light brown, money green, maroon); invalid for 0 or less.
QColor ColoreParetecomposta(qint64 idParete);
// The number shows only on the main structure of a composite.
QString TestoIdParete(qint64 idParete, bool strutturaPrincipale);

// Texts of the fuel-needs page, from the text the column formats: consumptions and energies
// show "0,00" as nothing; costs too, and any other cost gets "€ " before it; the renewable
// share gets " %" after it.
QString TestoConsumoCombustibile(const QString &testo);
QString TestoCostoCombustibile(const QString &testo);
QString TestoQuotaRinnovabile(const QString &testo);
