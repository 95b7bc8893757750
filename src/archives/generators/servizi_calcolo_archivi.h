#pragma once
// The calculation services of the archives that the engine and the legal checks reach through
// their registration points: the structures' condensation check, the winter-index limits and
// Piemonte's need of the regimes before 2015, the biomass and cogeneration calculators. The
// program and every headless tool that calculates a project register them once at start-up, so
// that a tool gives what the window gives.

void UsaServiziCalcoloArchivi();
