#pragma once
// The regional windows of this folder that the project window's commands reach through the
// project's exits: registered once at start-up.

void UsaFinestreRegionali();
