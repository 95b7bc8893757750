#pragma once
// The project window's calculation for the theoretical localisation of the SICEE sheet: its
// reaction to a new municipality and its calculation command, found for the project that the
// fetch works on. A project without its window (none is open for it) is calculated headless.

void UsaRicalcoloSICEEFinestra();
