#pragma once
// Archive step "6.01l": the manufacturers' package "AGG601L.AGG" of the archive root merged
// into the shared archives. Boilers go under three new manufacturer folders; the package's
// folders and items of generators, materials, masonry and floor blocks are appended with new
// keys and codes, their trees and the tables hanging on generators linked again to the new
// keys, typographic quotes taken out of the descriptions. The package is deleted once the
// chain has committed; the work folder goes on every path.

void AggiornaArchiviVersione601l();
