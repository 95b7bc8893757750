#pragma once
// Whether the sums that the calculation of the losses leaves on the building and zone rows
// (net and gross areas, net volumes) are still to be made: a document saved before its losses
// were ever calculated has rooms with their areas and none of the sums.

class Pratica;

bool SommeVaniMancanti(const Pratica &pratica);
