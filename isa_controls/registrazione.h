#pragma once
// The public classes of KelEleCont23Ctl by ProgID: the ISA status box and the demo host of the
// business quadri that the menu starts; the ISA box of quadri RE, RF and RG in the form window.
// The program calls this once at start.
void RegistraClassi_KelEleCont23Ctl();
