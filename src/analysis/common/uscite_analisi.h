#pragma once
// The analyses of this folder that the project window's commands reach without a window of
// their own: filled once at start-up.

void UsaUsciteAnalisi();
