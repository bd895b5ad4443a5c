#pragma once
#include <string>
#include <string_view>

// The suite's resource object: texts by number from a resource library. Each object reads the
// library it names ("KelResourceOnly.dll" unless set otherwise); the names compare without
// regard to letter case. A number the library does not hold, or a library that is not one of
// the suite's, gives the empty text.
//
// The texts of "KelResourceOnly.dll" that the components ask for:
//   4100  the question before a window with unsaved changes closes (Yes: it closes, the changes
//         are not saved)
//   4101  the question before the changes of a window are dropped
class Risorse {
public:
    static constexpr const char* LibreriaPredefinita = "KelResourceOnly.dll";

    const std::string& NomeLibreria() const { return libreria_; }
    void NomeLibreria(std::string_view nome) { libreria_ = std::string(nome); }
    std::string Stringa(int numero) const;

private:
    std::string libreria_ = LibreriaPredefinita;
};
