#pragma once
// The value that stands for the transmittance of a ventilated opaque element in its
// effective solar area.

// f · U + (1 − f) · Ui · Ue / (Ui + Ue + 15) with U = 1/R of the whole element and Ui, Ue
// the conductances of its inner and outer part; f 0.8 up to an opening ratio of 0.05, 0.5 up
// to 0.1, 0 above.
double CalcolaFattoreElementoVentilato(double trasmittanza, double conduttanzaInterna, double conduttanzaEsterna,
                                       double rapportoAperture);
