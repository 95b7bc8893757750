#pragma once
// The head of the CELESTE file: the project's name and unit key, and the general data with the
// certifier, the certificate's number and dates, the cadastral data, the building's codes, the
// site and the primary-energy factors of electricity and renewables.

#include "certificates/regional/liguria/stato_celeste.h"

// `nomeprogetto` and `ID_unita_immobiliare` into `attestato`.
void ScriviIntestazioneCeleste(StatoCeleste &stato, xml::Element attestato);
// `dati_generali` into `attestato`. Missing: the certifier's name, address, telephone and
// e-mail, the release date, the sheet and the parcel (their elements left out).
void ScriviDatiGeneraliCeleste(StatoCeleste &stato, xml::Element attestato);

// "dd-MM-yyyy"; empty for a null date.
QString TestoDataCeleste(const QDate &data);
