#pragma once
// Registers the analyses' windows that the project window opens through its registered outputs.

void UsaFinestreAnalisi();
