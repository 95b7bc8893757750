// Compiles the precompiled headers that the libraries and test programs reuse (cmake/Quovara.cmake).
