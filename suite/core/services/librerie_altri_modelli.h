#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// Declared functions of the suite's libraries that the post-import of the VAT, IRAP, 770 and F24
// returns calls (KelSrvRd401W32 for VAT, the four IRAP libraries KelRd4IRAPW32, KelRd5IRAPW32,
// KelRd6IRAPW32 and KelRd6bIRAPW32, KelSrvRd7W32 for the 770, KelIRISrv01W32 for IRI, KelDelRie02w32 for the F24 delegation). What the suite computes inside them
// is not known to this system: each stand-in records its call, hands the buffer back as it came
// (unless a test scripts a rewrite, at the same length) and answers what the state below says.
// Callers are on the UI thread; the state is not locked.
namespace suite {

struct StatoLibrerieAltriModelli {
    // WsbInitFD_IVA: each call (buffer as handed, the two integers).
    std::vector<std::tuple<std::string, int, int>> chiamateInitFDIva;
    std::function<void(std::string& buffer)> riscriviFrontespizioIva;

    // WfnAggiornaDatiIR_FD of "KelRd5IRAPW32" or "KelRd6IRAPW32": each call (library, text, flag).
    std::vector<std::tuple<std::string, std::string, int>> chiamateAggiornaIR;
    std::function<void(const std::string& libreria, std::string& testo)> riscriviIR;
    // fnSezioneAttivaW32 of the four IRAP libraries: each call (library, text, section); the
    // answer by "library|section" (default sezioneAttivaPredefinita: active).
    std::vector<std::tuple<std::string, std::string, int32_t>> chiamateSezioneAttiva;
    std::map<std::string, int32_t> sezioniAttive;
    int32_t sezioneAttivaPredefinita = 1;

    // WfnIsSEMxSTSX_ORD of KelSrvRd7W32: each company code asked; the answer by company code
    // (default 0: the ordinary return keeps quadri ST and SX in its own archives).
    std::vector<int32_t> chiamateSTSXOrdinario;
    std::map<int32_t, int32_t> stsxNelSemplificato;

    // WfnDeterminaPersonaFisica of KelIRISrv01W32: each call (buffer as handed, flag).
    std::vector<std::pair<std::string, int32_t>> chiamatePersonaFisica;
    std::function<void(std::string& buffer)> riscriviFrontespizioIri;

    // WsbCalcoliRiepilogo of KelDelRie02w32: each buffer as handed.
    std::vector<std::string> chiamateRiepilogo;
    std::function<void(std::string& buffer)> riscriviRiepilogo;
};

StatoLibrerieAltriModelli& StatoLibrerieAltriModelli_();
void AzzeraLibrerieAltriModelli();

}  // namespace suite

// ---- KelSrvRd401W32 (VAT) -----------------------------------------------------------------------
// The VAT frontispiece record (its `lunghezza` bytes, rewritten in place at the same length), 0
// and 1. The length travels beside the text because a record's binary fields hold NUL bytes.
void WsbInitFD_IVA(char* record, std::size_t lunghezza, int a, int b);

// ---- the IRAP libraries ---------------------------------------------------------------------------
// The libraries by their file name: "KelRd4IRAPW32", "KelRd5IRAPW32", "KelRd6IRAPW32",
// "KelRd6bIRAPW32". The text is the 4096-character record text, rewritten in place.
void WfnAggiornaDatiIR_FD(const std::string& libreria, std::string& testo, int32_t flag);
int32_t fnSezioneAttivaW32(const std::string& libreria, std::string& testo, int32_t sezione);

// ---- KelSrvRd7W32 (770) ---------------------------------------------------------------------------
// Non-zero: the company keeps the ordinary return's quadri ST and SX in the simplified return's
// archives.
int32_t WfnIsSEMxSTSX_ORD(int32_t codiceDitta);

// ---- KelIRISrv01W32 (IRI) -------------------------------------------------------------------------
// Completes the IRI frontispiece in the buffer (its `lunghezza` bytes, rewritten in place).
int32_t WfnDeterminaPersonaFisica(char* record, std::size_t lunghezza, int32_t flag);

// ---- KelDelRie02w32 (F24 delegation summary) ------------------------------------------------------
// Recomputes the payment record in the buffer (its `lunghezza` bytes, rewritten in place).
void WsbCalcoliRiepilogo(char* record, std::size_t lunghezza);
