// Stand-in of the main product's accounting copier (KelCopiaContabilita20): started with the
// command text as its one argument, in the main product's archive folder, it writes there the
// accounting carry-over file "SerializeCont.kel" and ends.
//
// What it writes comes from "SerializeCont.risposta" in the same folder, when present: its first
// line is the resume mode (line 1 of the carry-over file), its second the items (line 2), an
// optional third line a number of milliseconds to wait before writing. Without it the file holds
// "0" and no items. The command text it received is left in "SerializeCont.comando".
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: KelCopiaContabilita20 <testo del comando>\n";
        return 2;
    }
    { std::ofstream(std::string("SerializeCont.comando"), std::ios::binary) << argv[1]; }
    std::string riga1 = "0", riga2, attesa;
    {
        std::ifstream in("SerializeCont.risposta", std::ios::binary);
        if (in) {
            std::getline(in, riga1);
            std::getline(in, riga2);
            std::getline(in, attesa);
        }
    }
    long ms = 0;
    try {
        ms = attesa.empty() ? 0 : std::stol(attesa);
    } catch (...) {
        ms = 0;
    }
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    std::ofstream out("SerializeCont.kel", std::ios::binary);
    out << riga1 << "\r\n" << riga2 << "\r\n";
    return out ? 0 : 1;
}
