#pragma once
// The archive steps of schema "4.01" and "4.01e": the window calculation mode split into a
// frame mode and a glass mode, the conductivity of blocks.

void AggiornaArchiviVersione401();
void AggiornaArchiviVersione401e();
