#pragma once
// The regional exports of this folder that the project window's commands reach: filled once at
// start-up.

void UsaUsciteRegionali();
