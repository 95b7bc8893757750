#pragma once
// The archive steps of schema "5.01" to "5.01g": the heat-pump and cogeneration tables and the
// generators' fields of the generation methods, the glass emissivity of every window, the
// services a heat pump is declared for.

void AggiornaArchiviVersione501();
void AggiornaArchiviVersione501f();
void AggiornaArchiviVersione501g();
