#pragma once
// The archive steps of schema "8.01d" to "8.01p": new municipalities (one written out, the
// others from the update tables AGGCOMUNI801M and AGGCOMUNI801P), the fuels' emission factor
// with three new fuels, the heating value of electricity.

void AggiornaArchiviVersione801d();
void AggiornaArchiviVersione801m();
void AggiornaArchiviVersione801o();
void AggiornaArchiviVersione801p();
