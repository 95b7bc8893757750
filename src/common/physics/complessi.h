#pragma once
// Complex numbers and 2x2 complex matrices for the heat-transfer matrices of walls.

struct NumeroComplesso {
    double re = 0.0;
    double im = 0.0;
};

// Z11, Z12, Z21, Z22, row by row.
struct MatriceComplessa2x2 {
    NumeroComplesso Z11, Z12, Z21, Z22;
};

NumeroComplesso SommaComplessi(NumeroComplesso a, NumeroComplesso b);
NumeroComplesso SottraiComplessi(NumeroComplesso a, NumeroComplesso b);
NumeroComplesso MoltiplicaComplessi(NumeroComplesso a, NumeroComplesso b);
// 0 + 0i when b is 0 + 0i.
NumeroComplesso DividiComplessi(NumeroComplesso a, NumeroComplesso b);
NumeroComplesso OppostoComplesso(NumeroComplesso a);
double ModuloComplesso(NumeroComplesso a);
// Phase in (-2π, 0]: the usual argument when it is negative, minus 2π when positive;
// a positive real number (and 0) has phase 0, a negative one -π.
double ArgomentoComplesso(NumeroComplesso a);

MatriceComplessa2x2 MoltiplicaMatriciComplesse(const MatriceComplessa2x2 &A, const MatriceComplessa2x2 &B);
