#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/variante.h"

// An object that the system reaches by late binding: calls "by member name" (`CallByName`, the
// import's post-import "Class.Method", members asked by name on windows, holders and outside
// objects) go through the object's table of registered members. Only a registered name can run;
// any other name fails like automation error 438 ("Proprietà o metodo non supportati
// dall'oggetto"). Names compare without regard to letter case, as automation names do.
//
// A member is registered for one kind of call: a method, a property read or a property write
// (the call kinds 1, 2 and 4 of the automation call by name). As with automation, a method and a
// property read answer both kinds of call; a property write answers only writes, whose value is
// the last argument.
//
// Objects live in std::shared_ptr (a reference of the original is a shared reference here) and
// are not copied. Interfaces of the system (IMainGest, IMainForm, IAppContainer) derive from
// Oggetto virtually, so every plug-in is an Oggetto and can travel in a Variante.
class Oggetto : public std::enable_shared_from_this<Oggetto> {
public:
    enum class TipoChiamata { Metodo = 1, Leggi = 2, Scrivi = 4 };

    // The version of a set of members: 0 while none was registered, then a number of the
    // process drawn anew at every registration and for every copy (a copy's members live
    // elsewhere), and for what is left of a set moved away. So one number never stands for two
    // different sets of members.
    class Versione {
    public:
        Versione() = default;
        Versione(const Versione&) : numero_(Nuova()) {}
        Versione(Versione&& o) noexcept : numero_(Nuova()) { o.numero_ = Nuova(); }
        Versione& operator=(const Versione&) {
            numero_ = Nuova();
            return *this;
        }
        Versione& operator=(Versione&& o) noexcept {
            numero_ = Nuova();
            o.numero_ = Nuova();
            return *this;
        }
        void Cambia() { numero_ = Nuova(); }
        std::uint64_t Numero() const { return numero_; }

    private:
        static std::uint64_t Nuova() noexcept;
        std::uint64_t numero_ = 0;
    };
    using Argomenti = std::vector<Variante>;
    // The body of a member: takes the arguments (by reference: a member may write back into
    // by-reference arguments) and returns the result (Empty for a procedure).
    using Corpo = std::function<Variante(Argomenti&)>;

    virtual ~Oggetto();
    Oggetto(const Oggetto&) = delete;
    Oggetto& operator=(const Oggetto&) = delete;

    // The class name the object reports (TypeName); "Oggetto" unless the class says otherwise.
    virtual std::string NomeClasse() const;

    bool HaMembro(std::string_view nome, TipoChiamata tipo) const;
    // Calls a registered member; Errore 438 when the name is not registered for that kind.
    Variante Chiama(std::string_view nome, TipoChiamata tipo, Argomenti& argomenti);
    // HaMembro and Chiama in one look-up: false, with nothing run, when the name is not
    // registered for that kind; otherwise the member's result is left in `risultato` (its errors
    // pass through).
    bool ChiamaSeMembro(std::string_view nome, TipoChiamata tipo, Argomenti& argomenti, Variante& risultato);

    // The members of a class registered once for all its objects: each body receives the object
    // it runs on. A class that has dozens of members and is created at every declaration fills
    // its table the first time and then only points its objects at it. Registration follows the
    // object's own: a name registered again replaces that kind of call.
    class TabellaMembri {
    public:
        using CorpoDiClasse = std::function<Variante(Oggetto&, Argomenti&)>;
        void Registra(std::string_view nome, TipoChiamata tipo, CorpoDiClasse corpo);
        void RegistraMetodo(std::string_view nome, CorpoDiClasse corpo) {
            Registra(nome, TipoChiamata::Metodo, std::move(corpo));
        }
        void RegistraLettura(std::string_view nome, std::function<Variante(Oggetto&)> leggi);
        void RegistraScrittura(std::string_view nome, std::function<void(Oggetto&, const Variante&)> scrivi);

    private:
        friend class Oggetto;
        struct Voce {
            std::string chiave;
            std::array<CorpoDiClasse, 3> corpi;
        };
        const Voce* Cerca(std::string_view nome) const;
        std::vector<Voce> voci_;  // in name order
        Versione versione_;
    };

    // A member looked up once by a caller that calls it again and again (the post-import calls
    // name the same few members for every record). What was found is kept with the versions of
    // the members it was found among, the object's own and its table's: on an object whose
    // versions are the same it is found again without a look-up, on any other the name is looked
    // up anew. So it may serve every object of a class.
    class MembroCercato {
    public:
        MembroCercato(std::string_view nome, TipoChiamata tipo) : nome_(nome), tipo_(tipo) {}

    private:
        friend class Oggetto;
        std::string nome_;
        TipoChiamata tipo_;
        bool cercato_ = false;
        std::uint64_t versione_ = 0, versioneTabella_ = 0;
        const Corpo* proprio_ = nullptr;
        const TabellaMembri::CorpoDiClasse* diClasse_ = nullptr;
    };
    // ChiamaSeMembro of the member kept in `membro`, looked up only when the members it was found
    // among are not those of this object.
    bool ChiamaSeMembro(MembroCercato& membro, Argomenti& argomenti, Variante& risultato);

protected:
    Oggetto() = default;

    // The object answers the members of the class table as well as its own; a member of its own
    // takes the place of the table's for the kind of call it is registered for. The table must
    // outlive the object (a class keeps it in a static).
    void UsaTabella(const TabellaMembri& tabella) { tabella_ = &tabella; }

    // Registers (or replaces) a member. Usually called from the constructor of the class.
    void RegistraMembro(std::string_view nome, TipoChiamata tipo, Corpo corpo);
    void RegistraMetodo(std::string_view nome, Corpo corpo) {
        RegistraMembro(nome, TipoChiamata::Metodo, std::move(corpo));
    }
    void RegistraLettura(std::string_view nome, std::function<Variante()> leggi);
    void RegistraScrittura(std::string_view nome, std::function<void(const Variante&)> scrivi);

    // Helpers for member bodies: argument i, Errore 449 when it is absent or Missing.
    static Variante& Argomento(Argomenti& a, std::size_t i);
    // Argument i, or the default when it is absent or Missing (an optional argument).
    static Variante Facoltativo(const Argomenti& a, std::size_t i, Variante predefinito = {});

private:
    // Runs the body found (one of the two set); false when none is.
    bool Esegui(const Corpo* proprio, const TabellaMembri::CorpoDiClasse* diClasse, Argomenti& argomenti,
                Variante& risultato);

    // A member's bodies, index 0 method, 1 read, 2 write.
    struct MembroRegistrato {
        std::string chiave;
        std::array<Corpo, 3> corpi;
    };
    // The member found under the folded name, nullptr when none.
    const MembroRegistrato* CercaMembroRegistrato(std::string_view nome) const;
    // The body that answers a call of that kind, from the object's own members or the table;
    // both null when none.
    struct CorpoTrovato {
        const Corpo* proprio = nullptr;
        const TabellaMembri::CorpoDiClasse* diClasse = nullptr;
        explicit operator bool() const { return proprio || diClasse; }
    };
    CorpoTrovato CorpoDelMembro(std::string_view nome, TipoChiamata tipo) const;

    // The members in the order their names were first registered, and their positions there in
    // name order: a class registers dozens of members at every construction, and a list kept in
    // order by positions costs less to fill than a tree of nodes.
    std::vector<MembroRegistrato> membri_;
    std::vector<std::uint32_t> ordine_;
    const TabellaMembri* tabella_ = nullptr;
    Versione versione_;  // of the object's own members
};

// Late binding by member name. Errore 91 for a missing object (Nothing), 438 for a name that is not
// registered for the kind of call.
Variante CallByName(const std::shared_ptr<Oggetto>& oggetto, std::string_view nome,
                    Oggetto::TipoChiamata tipo, Oggetto::Argomenti& argomenti);
// The same with arguments passed by value (nothing comes back through them).
Variante CallByName(const std::shared_ptr<Oggetto>& oggetto, std::string_view nome,
                    Oggetto::TipoChiamata tipo = Oggetto::TipoChiamata::Metodo,
                    std::initializer_list<Variante> argomenti = {});
