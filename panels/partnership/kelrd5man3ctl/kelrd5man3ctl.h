#pragma once
// The control library of the partnership return (750), KelRd5man3Ctl: the panel support modules in
// this library's build (namespace kelrd5man3ctl) and the RU section panels. The program and the
// tests call the registration once at start-up.

// Registers the library's panels under their ProgIDs ("KelRd5man3Ctl.UC_RU_Sezione1", ...) and
// the RU section panels for the section keys "750_RU1", "750_RU3", "750_RU4" and "750_RU5".
void RegistraClassi_KelRd5man3Ctl();
