#pragma once
// The services that the calculations reach through registration points because the code that
// gives them lives in folders built after theirs; the program registers them once at start-up.

void UsaServiziCalcolo();
