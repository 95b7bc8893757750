#pragma once
// The primary-energy factors that the CELESTE file declares for the energy it reckons: those
// the calculation used for grid electricity (the carrier table's from 1 October 2015, the
// project's own before) and the one it gave the electricity a cogenerator exports.

#include <optional>

class Pratica;

struct FattoriElettriciRete {
    double nonRinnovabile = 0, rinnovabile = 0;
};
// The grid electricity's factors as the calculation takes them; a non-renewable factor of 0
// means that the carrier table holds no electricity.
FattoriElettriciRete FattoriReteCeleste(Pratica &pratica);

// The primary energy the calculation credits per unit of electricity the cogenerators export
// (FC_EPNR × the input allocated to electricity over the electricity produced, over all of
// them); nothing when the project has no cogenerator producing electricity.
std::optional<double> FattoreEsportazioneCogenerazione(Pratica &pratica);
