#pragma once
// The public classes of the ISA library by ProgID: the library's name ("KelRedIsa" + the return
// year's two digits + "Lib", matched without regard to case), a dot and the class name. The
// program, or the component that creates them, calls this once at start.
void RegistraClassi_KelRedISA23Lib();
