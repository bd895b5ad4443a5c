#pragma once
// The control library of the partnership return (750), KelRd5man3Ctl: the panel support modules in
// this library's build (namespace kelrd5man3ctl), the RU section panels and the panels of quadro
// OP (panels/partnership/op), DI (panels/partnership/di) and TR (panels/partnership/tr). The
// program and the tests call the registration once at start-up.

// Registers the library's panels under their ProgIDs ("KelRd5man3Ctl.UC_RU_Sezione1", ...,
// "KelRd5man3Ctl.ucRd5op", ...), the RU section panels for the section keys "750_RU1", "750_RU3",
// "750_RU4" and "750_RU5", the OP panels for "750_OP", "750_OP1" and "750_OP2", the DI panel for
// "750_DI" and the TR panels for "750_TR", "750_TR2", "750_TR3" and "750_TR4", so that the quadro
// chooser and the quadro host open them.
void RegistraClassi_KelRd5man3Ctl();
