#pragma once
// Everything the main program registers at start-up besides the message boxes and the
// progress windows: the calculation services, the certificate, regional and analysis
// outputs, the archives' data sheets, the editors and the CAD drawings. The program and the
// tests that walk its commands call the same routine.

void UsaServiziProgramma();
