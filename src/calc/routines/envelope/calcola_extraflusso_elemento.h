#pragma once
// Factor of the extra heat flow of an element towards the sky.

// (1 + cos β)/2 · F · ε · A · U · Rse with the tilt β in degrees; never negative.
double CalcolaExtraflussoElemento(double emissivita, double area, double trasmittanza, double resistenzaEsterna,
                                  double inclinazione, double fattoreCielo);
