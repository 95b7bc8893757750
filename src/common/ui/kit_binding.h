#pragma once
// Binds the data-aware kit to the program: refused values go to the error box of the
// message routines, and grid and tree cells show BCD numbers with thousands grouping and
// their declared decimals. Called once by each program at start, after UsaMessaggiQt.
void UsaKitQt();
