#pragma once
// The archive steps of schema "7.01" to "7.02f": the fuels' physical state and primary-energy
// factors, the regions of every province and its highest summer temperature, answer paragraphs
// of the plant descriptions, the system thermal bridges, the index of the shading appendix
// tables, a corrected thermal-bridge formula, the municipalities' cadastral code.

void AggiornaArchiviVersione701();
void AggiornaArchiviVersione701b();
void AggiornaArchiviVersione701c();
void AggiornaArchiviVersione701f();
void AggiornaArchiviVersione702a();
void AggiornaArchiviVersione702b();
void AggiornaArchiviVersione702c();
void AggiornaArchiviVersione702f();
