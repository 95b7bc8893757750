#pragma once
// The archive steps of schema "6.01" to "6.02e": skylights, the sky-view shading factor and
// electric generators; four obsolete structures removed; one window type and one municipality
// corrected; the fuels' unit cost; the subjects' name and the certifier's statement, with the
// duplicate manufacturer folders removed; the opaque panel of windows.

void AggiornaArchiviVersione601();
void AggiornaArchiviVersione601c();
void AggiornaArchiviVersione601e();
void AggiornaArchiviVersione601h();
void AggiornaArchiviVersione601i();
void AggiornaArchiviVersione602b();
void AggiornaArchiviVersione602e();
