#pragma once
#include <stdexcept>
#include <string>

// A trapped error of the system: a number and a description, as the original error traps gave them.
class Errore : public std::runtime_error {
public:
    Errore(int numero, std::string descrizione)
        : std::runtime_error(descrizione), numero_(numero), descrizione_(std::move(descrizione)) {}
    int Numero() const noexcept { return numero_; }
    const std::string& Descrizione() const noexcept { return descrizione_; }
    // "Errore: <n> - <description>", the text every error boundary shows.
    std::string Testo() const { return "Errore: " + std::to_string(numero_) + " - " + descrizione_; }

private:
    int numero_;
    std::string descrizione_;
};
