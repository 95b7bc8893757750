#pragma once
// Registers the certificate documents' windows that the project window opens through its
// registered outputs (the summary of the tax deductions for ENEA).

void UsaUsciteDocumenti();
