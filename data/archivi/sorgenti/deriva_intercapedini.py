#!/usr/bin/env python3
"""Thermal resistance of the gas gaps of glazing: tabelle/TRASMITTANZAINTERCAPEDINI.csv.

The method of EN 673 for a vertical gap between two panes (the formulas are public; the values
below are physics, not copied from the standard):

    R = 1 / (h_r + h_g)                               [m2K/W]
    h_r = 4 sigma (1/e1 + 1/e2 - 1)^-1 Tm^3           radiation between the two surfaces
    h_g = Nu lambda / s                               conduction and convection of the gas
    Nu = A (Gr Pr)^n, A = 0.035, n = 0.38, at least 1 (vertical gap)
    Gr = 9.81 s^3 dT rho^2 / (Tm mu^2),  Pr = mu c / lambda

at the mean temperature Tm = 283 K and the temperature difference dT = 15 K across the gap.
The gas is at 101325 Pa; its density is the ideal gas's, rho = p M / (R Tm). Conductivity,
viscosity and specific heat are the linear fits in the temperature published with the open
Modelica Buildings Library (lbl-srg/modelica-buildings, Buildings/HeatTransfer/Data/Gases.mo,
commit 1803d2e99a59bdbd7445b527e81e074e610ee41b, BSD licence), the same as those of the
honeybee-energy library (ladybug-tools).

Keys of the table (those of the window records): GAS 1 air, 2 argon, 3 krypton (4, SF6, has no
published fit here and gets no rows); SPESSORE the gap in whole millimetres, 1 to 50;
EMISSIVITA the class of the treated surface facing the gap, the other being plain glass:
1 untreated (0.837, the emissivity of plain soda-lime glass), 2 up to 0.8, 3 up to 0.4,
4 up to 0.2, 5 up to 0.1 (each class at its upper bound). VALORE is R in m2K/W, 4 decimals.

Run with Python 3 (standard library only); it writes the extract beside itself:

    python3 deriva_intercapedini.py
"""

import csv
import os

SIGMA = 5.670374419e-8  # W/(m2 K4), CODATA 2018
R_GAS = 8.314462618  # J/(mol K), CODATA 2018
PRESSIONE = 101325.0  # Pa
TM = 283.0  # K
DELTA_T = 15.0  # K
A, N = 0.035, 0.38  # vertical gap
VETRO = 0.837

# code: (name, molar mass kg/mol, (a, b) conductivity, (a, b) viscosity, (a, b) specific heat)
GAS = {
    1: ("aria", 28.97e-3, (2.873e-3, 7.760e-5), (3.723e-6, 4.940e-8), (1002.737, 1.2324e-2)),
    2: ("argon", 39.948e-3, (2.285e-3, 5.149e-5), (3.379e-6, 6.451e-8), (521.9285, 0.0)),
    3: ("krypton", 83.80e-3, (9.443e-4, 2.826e-5), (2.213e-6, 7.777e-8), (248.0907, 0.0)),
}
EMISSIVITA = {1: VETRO, 2: 0.8, 3: 0.4, 4: 0.2, 5: 0.1}
SPESSORI = range(1, 51)


def lineare(coefficienti, t):
    a, b = coefficienti
    return a + b * t


def resistenza(gas, spessore_mm, e1, e2=VETRO):
    """R of the gap in m2K/W."""
    _, massa_molare, conduttivita, viscosita, calore = GAS[gas]
    s = spessore_mm / 1000.0
    lam = lineare(conduttivita, TM)
    mu = lineare(viscosita, TM)
    c = lineare(calore, TM)
    rho = PRESSIONE * massa_molare / (R_GAS * TM)
    gr = 9.81 * s ** 3 * DELTA_T * rho ** 2 / (TM * mu ** 2)
    pr = mu * c / lam
    nu = max(1.0, A * (gr * pr) ** N)
    h_g = nu * lam / s
    h_r = 4 * SIGMA * TM ** 3 / (1 / e1 + 1 / e2 - 1)
    return 1 / (h_r + h_g)


def main():
    cartella = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tabelle")
    percorso = os.path.join(cartella, "TRASMITTANZAINTERCAPEDINI.csv")
    with open(percorso, "w", newline="", encoding="utf-8") as f:
        f.write("# Tabella TRASMITTANZAINTERCAPEDINI: resistenza termica (m2K/W) delle intercapedini dei vetri.\n")
        f.write("# Calcolata da deriva_intercapedini.py con il metodo della UNI EN 673 (Tm 283 K, dT 15 K,\n")
        f.write("# intercapedine verticale): non copiata da tabelle della norma. GAS 1 aria, 2 argon, 3 krypton;\n")
        f.write("# SPESSORE mm; EMISSIVITA classe della superficie trattata (1 non trattata 0,837; 2 0,8; 3 0,4;\n")
        f.write("# 4 0,2; 5 0,1), l'altra lastra di vetro non trattato.\n")
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["GAS", "SPESSORE", "EMISSIVITA", "VALORE"])
        righe = 0
        for gas in sorted(GAS):
            for spessore in SPESSORI:
                for classe in sorted(EMISSIVITA):
                    w.writerow([gas, spessore, classe, f"{resistenza(gas, spessore, EMISSIVITA[classe]):.4f}"])
                    righe += 1
    print(f"{righe} righe in {percorso}")


if __name__ == "__main__":
    main()
