#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/come.h"

class Oggetto;

// The value the system passes around where its components take "a variant": launch parameters
// (`Param`, usually an array of texts with lower bound 0, sometimes one value, sometimes missing),
// by-reference results (the return object that "GET_DICHIARAZIONE" places into `Param`), the
// arguments and results of calls by member name.
//
// Kinds: Empty (a variant never assigned), Missing (an optional argument left out; also an element
// of a parameter array that stands for "omitted"), Boolean, integer, double, text, object
// reference (possibly Nothing) and array of Variante. Copies are deep, arrays included; an object
// reference copies the reference.
//
// Conversions follow the automation rules in the C locale: Empty reads as False, 0 and "";
// a text reads as a number only when all of it (blanks around allowed) is one, as a Boolean when
// it is "True"/"False" (any case) or a number; a double becomes an integer rounding halves to even;
// a Boolean is -1/0 as a number and "True"/"False" as text. A value that cannot convert raises
// Errore 13 ("Tipo non corrispondente"); an integer out of range raises Errore 6.
class Variante {
public:
    enum class Tipo { Vuoto, Mancante, Booleano, Intero, Doppio, Testo, Oggetto, Array };

    Variante() = default;
    Variante(bool b) : v_(b) {}
    Variante(int i) : v_(static_cast<std::int64_t>(i)) {}
    Variante(long i) : v_(static_cast<std::int64_t>(i)) {}
    Variante(long long i) : v_(static_cast<std::int64_t>(i)) {}
    Variante(short i) : v_(static_cast<std::int64_t>(i)) {}
    Variante(double d) : v_(d) {}
    Variante(const char* s) : v_(std::string(s ? s : "")) {}
    Variante(std::string s) : v_(std::move(s)) {}
    Variante(std::string_view s) : v_(std::string(s)) {}
    Variante(std::vector<Variante> elementi) : v_(std::move(elementi)) {}
    // A raw pointer would otherwise turn silently into a Boolean.
    template <typename T>
    Variante(T*) = delete;
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Oggetto, T>>>
    Variante(std::shared_ptr<T> o) : v_(Rif{std::shared_ptr<Oggetto>(std::move(o))}) {}

    static Variante Mancante();
    // An object reference that holds no object.
    static Variante Niente();
    // An array (lower bound 0) of the given values, of texts.
    static Variante Array(std::initializer_list<Variante> elementi);
    static Variante Testi(const std::vector<std::string>& testi);

    Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
    bool EVuoto() const { return tipo() == Tipo::Vuoto; }
    bool EMancante() const { return tipo() == Tipo::Mancante; }
    bool EArray() const { return tipo() == Tipo::Array; }
    bool EOggetto() const { return tipo() == Tipo::Oggetto; }
    bool ETesto() const { return tipo() == Tipo::Testo; }
    bool ENumero() const { return tipo() == Tipo::Intero || tipo() == Tipo::Doppio; }
    // An object reference holding Nothing.
    bool ENiente() const;

    bool Booleano() const;
    std::int64_t Intero() const;
    // Intero() that must fit 32 bits (Long).
    std::int32_t Long() const;
    double Doppio() const;
    std::string Testo() const;
    // The object (nullptr for Nothing); Errore 13 for a value that is not an object reference.
    std::shared_ptr<Oggetto> Riferimento() const;
    // The object seen through one of its interfaces; nullptr when it holds Nothing; Errore 13 when
    // the object does not implement it.
    template <typename T>
    std::shared_ptr<T> RiferimentoCome() const {
        auto o = Riferimento();
        if (!o) return nullptr;
        auto t = suite::Come<T>(o);
        if (!t) ErroreTipo();
        return t;
    }

    // Arrays (Errore 13 for any other kind). Indexes start at 0; an index outside raises Errore 9.
    std::size_t Conta() const;
    // The upper bound: Conta() - 1, -1 for an empty array.
    long UBound() const { return static_cast<long>(Conta()) - 1; }
    Variante& operator[](std::size_t i);
    const Variante& operator[](std::size_t i) const;
    std::vector<Variante>& Elementi();
    const std::vector<Variante>& Elementi() const;
    // ReDim Preserve to n elements: the first ones are kept, new ones are Empty. A value that is
    // not an array becomes an array of n Empty elements.
    void Ridimensiona(std::size_t n);

    // Same kind and value; integers and doubles compare as numbers; objects by identity.
    bool operator==(const Variante& altro) const;

private:
    struct Rif {
        std::shared_ptr<Oggetto> o;
    };
    struct Omesso {};
    [[noreturn]] static void ErroreTipo();

    std::variant<std::monostate, Omesso, bool, std::int64_t, double, std::string, Rif,
                 std::vector<Variante>>
        v_;
};
