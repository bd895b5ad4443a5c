#pragma once
// The accounting of one demo declarant, as the accounting link bus serves it (the stand-in reads
// it from suite::FileContabilitaColBus under the data root): quadro RU of the individual return
// is linked to the accounting in the tax year of the release, and GIUSEPPE VERDI has three rows,
// two of section I ("RU0005003061" of code "G6", whose F24 uses take two slots, and one of code
// "24") and the section IV interconnection row; quadro LM ("740_CM") is linked too, and his
// accounting brings a second activity into his section II module.
#include <string>

// The declarant whose accounting is laid.
inline constexpr const char* CfContabilitaDemo = "VRDGPP75M10L219I";

// Writes the file under the data root in use; false with `errore` set when it cannot.
bool PosaContabilitaDemo(std::string* errore = nullptr);
