#pragma once
// What a project step and the archive step of the same version do alike, each in its own
// folder (a work folder, the shared archives' folder): the calculation modes of the windows,
// the conductivity of blocks, the glass emissivity, the heat-pump and cogeneration tables.

#include "upgrades/chain/campi_tabella.h"

#include <QString>

// Both calculation modes of every window, from how it was calculated: 1 for a calculated
// window, 2 for a non-calculated one of kind "1", 3 for any other (an empty kind included).
void ScriviModiCalcoloInfissi(const QString &cartella);

// CONDUTTIVITATERMICA added to MURATURE and to SOLAI where missing; no values written.
void AggiungiConduttivitaBlocchi(const QString &cartella);

// EMISSIVITARADIAZIONIVETRI added to INFISSI when missing, then 0.837 on every window, also on
// one whose value the user changed.
void EmissivitaVetriPredefinita(const QString &cartella);

// The four heat-pump tables and the two cogeneration tables, each made when missing.
void CreaTabellePompeECogeneratori(const QString &cartella);

// The generators' fields of heat pumps and biomass generators that the generator model of
// "5.01" brought, in the order they are appended (METODO_PDC before them, with each list's
// neighbours, stays with the callers).
ElencoCampi CampiPompeDiCaloreEBiomassa();
