#pragma once
// The value used in place of the transmittance for the solar area of a ventilated element.

// U total conductance, Ui and Ue those of the parts inside and outside the air layer, t the
// opening ratio.
double CalcolaFattoreElementoVentilato(double U, double Ui, double Ue, double t);
