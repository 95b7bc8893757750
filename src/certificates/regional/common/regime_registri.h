#pragma once
// Which projects a regional registry's own file is for. By date: the registries whose own
// files belong to the certificates of the rules before 2015 (the D.M. 26/06/2009): SICEE of
// Piemonte, VE.NET of Veneto and the Abruzzo CSV line. A project under the decrees of
// 26/06/2015 has the APE 2015, which those registries take through the national XML file; their
// own file cannot carry its indices. By territory: every registry takes only the buildings of
// its region.

#include "certificates/regional/common/impostazioni_registri.h"

#include <QDate>
#include <QString>

class Pratica;

// The first application date of the 2015 rules.
inline const QDate kInizioRegole2015{2015, 10, 1};

// The reason a project with this application date gets no file of the registry and what the
// certifier does instead, in the words of the windows; empty when the registry's file is the
// project's own (or the registry has no file of the earlier rules).
QString RifiutoRegimeRegistro(RegistroRegionale registro, const QDate &dataApplicazione);

// The reason a project whose municipality lies outside the registry's region (DATI's COMUNE,
// SIGLA and REGIONE, as the archive of municipalities gives them) gets no file of the registry,
// in the words of the windows; empty when it lies in the registry's region.
QString RifiutoTerritorioRegistro(RegistroRegionale registro, Pratica &pratica);
