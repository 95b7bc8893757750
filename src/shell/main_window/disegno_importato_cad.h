#pragma once
// The drawings that the picture fields take: read and drawn by the CAD program's library, for
// the drawing import dialog of the common routines.

#include "common/ui/import_cad_form.h"

#include <memory>

// A drawing file read by the CAD library's reader and drawn as its print draws it.
std::unique_ptr<DisegnoImportato> NuovoDisegnoCad();

// Installs NuovoDisegnoCad for the import dialog, and the dialog for the picture fields.
void UsaDisegniCad();
