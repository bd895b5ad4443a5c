#pragma once
// The control library of the individual return (740), KelRd4man3Ctl: the panel support modules in
// this library's build (namespace kelrd4man3ctl), the RU section panels and the panels of quadri NR
// (panels/individual/nr) and DI (panels/individual/di). The program and the
// tests call the registration once at start-up.

// Registers the library's panels under their ProgIDs ("KelRd4man3Ctl.UC_RU_Sezione1", ...) and
// the RU section panels for the section keys "740_RU1", "740_RU3", "740_RU4" and "740_RU5", the NR
// panels for "740_NR1", "740_NR2", "740_NR3", the DI panel for "740_DI" and the TR panels for
// "740_TR", "740_TR1", "740_TR3", "740_TR4", "740_TR5", so that the quadro chooser and the quadro
// host open them.
void RegistraClassi_KelRd4man3Ctl();
