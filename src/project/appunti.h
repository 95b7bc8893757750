#pragma once

// Drops the clipboard of copied project items from "MEMORY": the element set, EDIFICIO and
// ILLUMINAZIONE, each when it is there.
void SvuotaAppuntiMemoria();
