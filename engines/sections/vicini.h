#pragma once
// What the State-aid gathering calls of the neighbouring computation libraries: the total-income
// library's set-up and RN computation (KelRd4qrn02W32) and the expenses library's set-up and
// Campione d'Italia computation (KelRd4OneriW32), through their exports. The table starts with
// those exports; a test may put a stand-in of its own in place (and the exports back with
// RipristinaVicini) to give the RN amounts the gathering reads a known value.
namespace man03 {

struct ViciniRaccolta {
    int (*WsbSettaAmbienteRd4qrn02)();
    int (*WCalcolaRedditoComplessivoRN_II)(char* lavoro, char* recordChiamante, char* recordRS, int a, int b, int c);
    void (*WsbSettaAmbienteQOVOneri)();
    void (*Reddito_CampioneItalia_W32)(char* prospetto, const char* codiceFiscale, const char* quadro,
                                       char* recordQuadro, int riservato);
};
ViciniRaccolta& Vicini();
void RipristinaVicini();

// The buffers the gathering hands over: the RN work buffer, of the RN layout's full length (the
// RN library copies its first 4203 bytes back), and the expenses prospect of "rd4qup02", with
// the engine's work area behind the record (the RN library copies all of it in and out).
inline constexpr int LunghezzaLavoroRN = 4308;
inline constexpr int LunghezzaProspettoOneri = 2648;

}  // namespace man03
