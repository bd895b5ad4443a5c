#pragma once
#include <string>

// The head of a test-made dictionary: its key, the declarants' general record of the 740 archive
// and the procedure its quadri name. A test appends the procedure's lines and its quadri.
inline std::string TestaDizionario(const std::string& chiave, const std::string& procedura) {
    return "[DIZIONARIO]\n"
           "Chiave = " + chiave + "\n"
           "DescrittoreGenerale = rd4anag4\n"
           "LayoutGenerale = 0\n"
           "IndiceGenerale = rd4000v0\n"
           "CampoCodice = D4CODICE\n"
           "[PROCEDURA " + procedura + "]\n";
}

// The form engine's tests: model 740, the procedure 740QOV on the general record.
inline std::string TestaDizionario740() { return TestaDizionario("740", "740QOV") + "Record = GENERALE\n"; }
