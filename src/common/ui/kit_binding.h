#pragma once
// Binds the data-aware kit to the program: refused values go to the error box of the
// message routines. Grid and tree cells show a field through its display handler, as the
// bound controls do (ImpostaTestoNumeroCampi gives BCD numbers their grouping and decimals).
// Called once by each program at start, after UsaMessaggiQt.
void UsaKitQt();
