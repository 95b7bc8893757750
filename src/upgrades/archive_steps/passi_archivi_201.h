#pragma once
// The archive steps of schema "2.01d" to "2.04": the specific heat of materials and layers and
// the dynamic properties of structures (filled, when the user accepts, from the update table
// AGG201D with the structures recalculated), the periodic transmittance made finer twice, the
// fields of the non-calculated window kinds, the package "agg202i.qvk" imported silently, the
// shutter factor, the municipality of Sessame from AGG203C, the minimum ventilation of
// industrial and craft buildings.

void AggiornaArchiviVersione201d();
void AggiornaArchiviVersione201f();
void AggiornaArchiviVersione202c();
void AggiornaArchiviVersione202h();
void AggiornaArchiviVersione202i();
void AggiornaArchiviVersione203();
void AggiornaArchiviVersione203c();
void AggiornaArchiviVersione204();
