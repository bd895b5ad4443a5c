#pragma once

// KelRd4ser02Lib: registers its public classes by ProgID ("KelRd4ser02Lib.CMSelSelection" and the
// declarant selection of the service jobs, "KelRd4ser02Lib.cSelezioneDichiaranti", and the service
// jobs "KelRd4ser02Lib.<class>").
void RegistraClassi_KelRd4ser02Lib();
