/*
 * Exercises the automation layer in five areas: creating objects by ProgID, calling their members
 * by name, converting and indexing variant values, handling modules and containers, and tracking
 * toolbar bits. Small doubles stand in for windows, modules and the container, recording what
 * reaches them in public fields that the tests then read. Most checks go in twice, by direct C++
 * call and through CallByName, so that both routes must agree on results, by-reference arguments
 * and error numbers. The class registry is shared by the whole process, so tests that register
 * classes use a fixture that empties it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/errore.h"
#include "base/tests/errore_prova.h"
#include "com/errori_com.h"
#include "com/gestore_finestra.h"
#include "com/interfacce.h"
#include "com/modulo.h"
#include "com/oggetto.h"
#include "com/registro.h"
#include "com/stdtoolbar.h"
#include "com/variante.h"
#include "com/tests/modulo_prova.h"

using TC = Oggetto::TipoChiamata;

namespace {

// Gives the full text of the Errore that f throws, or an empty string when f returns normally.
// Other exception types are not caught here and reach the test framework.
std::string TestoErrore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.Testo();
    }
    return "";
}

// A post-import style class: one method registered, one public-looking member that is not.
class cfnzqov : public Oggetto {
public:
    // Members become reachable by name through these registrations alone; the C++ declarations
    // play no part. The bodies capture this, so they work on the fields of the object that
    // registered them.
    cfnzqov() {
        RegistraMetodo("RN", [this](Argomenti& a) {
            // Counted before the argument is looked up, so a call that fails with 449 for want of
            // its argument still raises the count.
            ++chiamate;
            Argomento(a, 0) = Variante("scritto");  // a by-reference argument
            return Variante(true);
        });
        // Read and write are separate registrations under one name, which lets a class offer one
        // without the other.
        RegistraLettura("NumArchivio", [this] { return Variante(numArchivio); });
        RegistraScrittura("NumArchivio", [this](const Variante& v) { numArchivio = v.Long(); });
    }
    std::string NomeClasse() const override { return "cfnzqov"; }
    // Not registered: reachable from C++ only, never by a name that comes from data.
    void InitializeClass() { ++inizializzazioni; }

    int chiamate = 0;
    int inizializzazioni = 0;
    int numArchivio = 0;
};

// Window double. Show and Execute record what they receive, while the remaining members read and
// write plain fields that a test can set beforehand.
class FormProva : public IMainForm {
public:
    explicit FormProva(long hwnd = 0) : hwnd_(hwnd) {
        // The handle is registered as a member only when it is not zero. FormProva() therefore has
        // no hWnd to ask for, while FormProva(5150) answers 5150.
        if (hwnd_ != 0) RegistraLettura("hWnd", [this] { return Variante(hwnd_); });
    }
    bool ByLink() override { return byLink; }
    void ByLink(bool v) override { byLink = v; }
    std::string Buffer() override { return buffer; }
    void Buffer(const std::string& v) override { buffer = v; }
    bool Execute(const std::string& a) override {
        // Every command is recorded, also the ones answered with false, so a test can tell a
        // refused command from one that never arrived.
        eseguiti.push_back(a);
        return a == "Save";
    }
    void Show(std::int16_t& Mode, Variante& Param) override {
        // The incoming mode is saved before it is overwritten. With Mode 1 on entry, modoVisto
        // ends at 1 and the caller's variable at 99, which shows both directions of the reference.
        modoVisto = Mode;
        paramVisto = Param;
        Mode = 99;
    }
    std::string Caption() override { return caption; }
    bool Cancel() override { return cancel; }
    std::int32_t Flags() override { return flags; }
    void Flags(std::int32_t v) override { flags = v; }

    bool byLink = false, cancel = false;
    std::string buffer, caption = "Piano di rateizzazione";
    std::int32_t flags = 0;
    std::vector<std::string> eseguiti;
    std::int16_t modoVisto = -1;
    Variante paramVisto;

private:
    long hwnd_;
};

// Module double that adds to the recorded Show of its base a form, a container and flags the test
// can set. Only "Exit" is an accepted command.
class ModuloProva : public ModuloMostrato {
public:
    bool Execute(const std::string& a) override { return a == "Exit"; }
    std::shared_ptr<IMainForm> frmGestione() override {
        // Only reading the form fails when formRotta is set; assigning one still works. This lets
        // a test break a module and mend it again without losing the form it holds.
        if (formRotta) throw Errore(91, "rotta");
        return form;
    }
    void frmGestione(std::shared_ptr<IMainForm> f) override { form = std::move(f); }
    void Contenitore(std::shared_ptr<IAppContainer> c) override { contenitore = std::move(c); }
    std::string Buffer() override { return buffer; }
    void Buffer(const std::string& v) override { buffer = v; }
    bool Cancel() override { return false; }
    std::int32_t Flags() override { return flags; }
    void Flags(std::int32_t v) override { flags = v; }
    bool IsActive() override { return attivo; }
    bool RequireSelection() override { return true; }

    std::shared_ptr<IMainForm> form;
    std::shared_ptr<IAppContainer> contenitore;
    std::string buffer;
    std::int32_t flags = 0;
    bool attivo = true, formRotta = false;
};

// Adds nothing to Oggetto but a type of its own, so that a cast to Ritorno can succeed where a
// cast to an unrelated interface must fail.
class Ritorno : public Oggetto {};

// Container double that keeps the last toolbar, the keys and the module names it was given. The
// fixed company code 12 differs from zero, so a default value cannot pass for a real answer.
class ContenitoreProva : public IAppContainer {
public:
    void RefreshToolBar(const std::shared_ptr<StdToolBar>& t) override { ultimaBarra = t; }
    void KeyDownForm(std::int16_t& k, std::int16_t& s) override {
        // The pair is stored before the key is set to zero. Key 113 with shift 1 is kept as (113,
        // 1) while the caller gets 0 back, the sign that the key was consumed.
        tasti.emplace_back(k, s);
        k = 0;
    }
    void KeyUpForm(std::int16_t&, std::int16_t&) override {}
    std::int32_t CodiceAzienda() override { return 12; }
    std::shared_ptr<Oggetto> Dichiarante() override { return nullptr; }
    bool ChiudiAzienda() override { return true; }
    bool RunModule(const std::string& sClassName, std::int16_t, Variante& Param) override {
        // The comparison is exact, so another spelling falls through to the list of launched
        // modules. The special name itself is answered through Param and never enters that list.
        if (sClassName == "GET_DICHIARAZIONE") {
            Param = Variante(ritorno);
            return true;
        }
        lanciati.push_back(sClassName);
        return false;
    }

    std::shared_ptr<Ritorno> ritorno = std::make_shared<Ritorno>();
    std::shared_ptr<StdToolBar> ultimaBarra;
    std::vector<std::pair<int, int>> tasti;
    std::vector<std::string> lanciati;
};

// Fixture for the tests that touch the class registry. Its state outlives a single test, and a
// factory left behind may hold references to locals of a test that has ended.
class Registro : public ::testing::Test {
protected:
    void TearDown() override {
        // Goes by the names the registry itself lists, so a test need not keep track of what it
        // registered.
        for (const auto& p : suite::ClassiRegistrate()) suite::RimuoviClasse(p);
    }
};

}  // namespace

TEST_F(Registro, ProgIdsMatchWithoutRegardToCase) {
    // The factory captures this counter by reference. It counts real constructions, which
    // separates a look-up from a creation.
    int create = 0;
    suite::RegistraClasse("KelRd4ser02Lib.cImpSociT", [&] {
        ++create;
        return std::make_shared<ModuloProva>();
    });
    // Each spelling is looked up once and created once. A final count of 4 therefore also shows
    // that ClasseRegistrata does not run the factory.
    for (const char* progid : {"KelRd4ser02Lib.cImpSociT", "kelrd4ser02lib.cimpsocit",
                               "KELRD4SER02LIB.CIMPSOCIT", "kelRD4ser02LIB.CImpSocit"}) {
        EXPECT_TRUE(suite::ClasseRegistrata(progid)) << progid;
        EXPECT_NE(suite::CreaOggettoCome<IMainGest>(progid), nullptr) << progid;
    }
    EXPECT_EQ(create, 4);  // every creation is a new object
    // Both objects are alive while they are compared, so different pointers mean two objects and
    // not one address used twice.
    EXPECT_NE(suite::CreaOggetto("kelrd4ser02lib.cimpsocit"),
              suite::CreaOggetto("KelRd4ser02Lib.cImpSociT"));
    // Registering the same class under another spelling replaces it: still one ProgID.
    suite::RegistraClasse("KELRD4SER02LIB.cimpsocit", [] { return std::make_shared<cfnzqov>(); });
    // The list keeps the first spelling even though the factory was replaced under the second. The
    // exact comparison also needs a registry that held nothing when the test began.
    EXPECT_EQ(suite::ClassiRegistrate(), std::vector<std::string>{"KelRd4ser02Lib.cImpSociT"});
    EXPECT_EQ(suite::CreaOggetto("KelRd4ser02Lib.cImpSociT")->NomeClasse(), "cfnzqov");
}

TEST_F(Registro, UnknownProgIdFailsWith429) {
    suite::RegistraClasse("KelRd4ser02Lib.cRd4autoh", [] { return std::make_shared<ModuloProva>(); });
    // Near misses: one character too many, the library part alone, the empty name, and names that
    // were never registered. A match on a prefix would let some of them through.
    for (const char* progid : {"KelRd4ser02Lib.cRd4autoh2", "KelRd4ser02Lib", "", "chiudidichiarante",
                               "KelRedNoteLib.credgnote"}) {
        EXPECT_EQ(NumeroErrore([&] { suite::CreaOggetto(progid); }), 429) << progid;
        EXPECT_EQ(NumeroErrore([&] { suite::CreaOggettoCome<IMainGest>(progid); }), 429) << progid;
        // The Prova variant reports the same failure as a null pointer instead of throwing.
        EXPECT_EQ(suite::ProvaCreaOggetto(progid), nullptr) << progid;
    }
    EXPECT_EQ(TestoErrore([] { suite::CreaOggetto("Nessuna.Classe"); }),
              "Errore: 429 - Il componente ActiveX non può creare l'oggetto");
    // After removal the class is unknown again.
    suite::RimuoviClasse("kelrd4ser02lib.crd4autoh");
    EXPECT_EQ(NumeroErrore([] { suite::CreaOggetto("KelRd4ser02Lib.cRd4autoh"); }), 429);
}

TEST_F(Registro, FactoryFailuresAndWrongInterface) {
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void, which does not fit a factory of shared pointers.
    suite::RegistraClasse("Lib.Rotta", []() -> std::shared_ptr<Oggetto> { throw Errore(7, "Memoria esaurita"); });
    // A factory that returns null without throwing counts as a failed creation, so callers of
    // CreaOggetto get error 429 and not a null pointer.
    suite::RegistraClasse("Lib.Vuota", [] { return std::shared_ptr<Oggetto>(); });
    suite::RegistraClasse("Lib.NonModulo", [] { return std::make_shared<cfnzqov>(); });
    // The class's own initialisation error reaches the caller as it is.
    EXPECT_EQ(NumeroErrore([] { suite::CreaOggetto("Lib.Rotta"); }), 7);
    // Any Errore from the factory is swallowed here, so null can mean an unknown class as well as
    // a class that failed to start.
    EXPECT_EQ(suite::ProvaCreaOggetto("Lib.Rotta"), nullptr);
    EXPECT_EQ(NumeroErrore([] { suite::CreaOggetto("Lib.Vuota"); }), 429);
    // Created, but not a module: type mismatch.
    EXPECT_EQ(NumeroErrore([] { suite::CreaOggettoCome<IMainGest>("lib.nonmodulo"); }), 13);
}

TEST(ChiamataPerNome, OnlyRegisteredMembersRun) {
    auto o = std::make_shared<cfnzqov>();
    std::shared_ptr<Oggetto> base = o;
    // An errore of 0 means the call goes through. HaMembro must give the same verdict as the call
    // for each row, so code may ask first and call afterwards.
    struct Caso { const char* nome; TC tipo; int errore; } casi[] = {
        {"RN", TC::Metodo, 0},
        {"rn", TC::Metodo, 0},              // names without regard to case
        {"RN", TC::Leggi, 0},               // a method answers a read too
        {"NumArchivio", TC::Leggi, 0},
        {"NUMARCHIVIO", TC::Metodo, 0},     // a property read answers a method call
        {"RN", TC::Scrivi, 438},            // but not a write
        {"InitializeClass", TC::Metodo, 438},
        {"Chiamate", TC::Leggi, 438},
        {"RN2", TC::Metodo, 438},
        {"", TC::Metodo, 438},
    };
    for (const auto& c : casi) {
        // Built anew for each row, because RN overwrites its first argument and would otherwise
        // hand "scritto" on to the next call.
        Oggetto::Argomenti a{Variante("x")};
        EXPECT_EQ(NumeroErrore([&] { CallByName(base, c.nome, c.tipo, a); }), c.errore) << c.nome;
        EXPECT_EQ(o->HaMembro(c.nome, c.tipo), c.errore == 0) << c.nome;
    }
    EXPECT_EQ(o->inizializzazioni, 0);
    // The three runs are the two method calls, RN and rn, and the read of RN. The refused write
    // must not reach the body.
    EXPECT_EQ(o->chiamate, 3);
    EXPECT_EQ(TestoErrore([&] { CallByName(base, "Elimina"); }),
              "Errore: 438 - Proprietà o metodo non supportati dall'oggetto");
    // Nothing: error 91.
    EXPECT_EQ(NumeroErrore([] { CallByName(nullptr, "RN"); }), 91);
}

TEST(ChiamataPerNome, ArgumentsByReferenceAndPropertyWrites) {
    auto o = std::make_shared<cfnzqov>();
    Oggetto::Argomenti a{Variante("record")};
    EXPECT_TRUE(CallByName(o, "RN", TC::Metodo, a).Booleano());
    // The list is a named variable, so the body's assignment to argument 0 is visible here after
    // the call.
    EXPECT_EQ(a[0].Testo(), "scritto");
    // By value: nothing comes back, the call still runs.
    EXPECT_TRUE(CallByName(o, "RN", TC::Metodo, {Variante("r")}).Booleano());

    CallByName(o, "NumArchivio", TC::Scrivi, {Variante(3)});
    EXPECT_EQ(o->numArchivio, 3);
    EXPECT_EQ(CallByName(o, "numarchivio", TC::Leggi).Intero(), 3);
    // A write needs its value; a method its mandatory argument.
    EXPECT_EQ(NumeroErrore([&] { CallByName(o, "NumArchivio", TC::Scrivi); }), 450);
    EXPECT_EQ(NumeroErrore([&] { CallByName(o, "RN"); }), 449);
    // An argument marked as missing is treated like one that was not passed at all, hence the same
    // 449 as the call above.
    EXPECT_EQ(NumeroErrore([&] { CallByName(o, "RN", TC::Metodo, {Variante::Mancante()}); }), 449);
}

// A member registered again answers with its latest body of that kind and keeps its other kinds,
// whether it was asked for in between or not; a body may register members while it runs.
class Riregistrato : public Oggetto {
public:
    // Uno is registered three times with different letter case, giving 1, then 2, then 11; only
    // the last may answer. Other members are registered in between, so the replaced entry is not
    // simply the newest one.
    Riregistrato() {
        Metodo("Uno", 1);
        Metodo("uno", 2);  // the same name
        RegistraLettura("Due", [] { return Variante(20); });
        Metodo("Tre", 3);
        // The body goes on using its captured this after its first registration. The member store
        // must therefore keep a running body intact while entries are replaced or added.
        RegistraMetodo("Aggiungi", [this](Argomenti&) {
            Metodo("Tre", 33);
            Metodo("Quattro", 4);
            RegistraScrittura("Due", [this](const Variante& v) { scritto = v.Long(); });
            return Variante(0);
        });
        Metodo("UNO", 11);
    }
    void Metodo(std::string_view nome, long valore) {
        // The value is captured by copy because the body runs long after this call has returned.
        RegistraMetodo(nome, [valore](Argomenti&) { return Variante(valore); });
    }
    long scritto = 0;
};

TEST(ChiamataPerNome, ARegistrationReplacesTheBodyOfItsKindOnly) {
    auto o = std::make_shared<Riregistrato>();
    struct Caso {
        const char* nome;
        TC tipo;
        long atteso;  // -1: error 438
    };
    const Caso prima[] = {{"uno", TC::Metodo, 11}, {"Due", TC::Leggi, 20}, {"Due", TC::Scrivi, -1},
                          {"tre", TC::Leggi, 3},   {"Quattro", TC::Metodo, -1}};
    const Caso dopo[] = {{"Uno", TC::Metodo, 11}, {"due", TC::Metodo, 20}, {"TRE", TC::Metodo, 33},
                         {"Quattro", TC::Metodo, 4}};
    // These calls come before Aggiungi on purpose: a look-up that remembered its result, found or
    // not, would give stale answers in the second table. Tre must go from 3 to 33, and Quattro
    // from error 438 to 4.
    for (const auto& c : prima) {
        if (c.atteso < 0) EXPECT_EQ(NumeroErrore([&] { CallByName(o, c.nome, c.tipo); }), 438) << c.nome;
        else EXPECT_EQ(CallByName(o, c.nome, c.tipo).Long(), c.atteso) << c.nome;
    }
    CallByName(o, "Aggiungi");
    for (const auto& c : dopo) EXPECT_EQ(CallByName(o, c.nome, c.tipo).Long(), c.atteso) << c.nome;
    CallByName(o, "Due", TC::Scrivi, {Variante(7)});
    EXPECT_EQ(o->scritto, 7);
    // The write added later sits beside the read and does not replace it, so the read still gives
    // its constant 20 and not the 7 just written.
    EXPECT_EQ(CallByName(o, "Due", TC::Leggi).Long(), 20);
    EXPECT_TRUE(o->HaMembro("quattro", TC::Metodo));
    EXPECT_FALSE(o->HaMembro("Cinque", TC::Metodo));
}

TEST(VarianteConversioni, AutomationRulesInTheCLocale) {
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is no number
    // fails with 13, whereas a number too large for the target fails with 6. An empty variant is
    // 0, but an empty string is an error.
    struct Caso { Variante v; std::int64_t intero; int errore; } interi[] = {
        {Variante(), 0, 0},
        {Variante(true), -1, 0},
        {Variante("12"), 12, 0},
        {Variante(" 7 "), 7, 0},
        {Variante("+5"), 5, 0},
        {Variante("-3"), -3, 0},
        {Variante("2.5"), 2, 0},   // halves to even
        {Variante("3.5"), 4, 0},
        {Variante(-2.5), -2, 0},
        {Variante("1e3"), 1000, 0},
        {Variante("12abc"), 0, 13},
        {Variante(""), 0, 13},
        {Variante("+"), 0, 13},
        {Variante("99999999999999999999"), 0, 6},
        {Variante(1e300), 0, 6},
        {Variante::Mancante(), 0, 13},
        {Variante::Niente(), 0, 13},
        {Variante::Array({1, 2}), 0, 13},
    };
    for (const auto& c : interi) {
        std::int64_t r = 0;
        EXPECT_EQ(NumeroErrore([&] { r = c.v.Intero(); }), c.errore) << c.v.Testo();
        if (c.errore == 0) {
            EXPECT_EQ(r, c.intero);
        }
    }
    // Long is limited to 32 bits: 3000000000 is above 2147483647 and overflows, although the
    // variant itself can hold it.
    EXPECT_EQ(NumeroErrore([] { Variante(3000000000LL).Long(); }), 6);
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit type,
    // and the minus sign is applied only after the literal has been typed.
    EXPECT_EQ(Variante("-2147483648").Long(), -2147483647 - 1);

    // Text is accepted as True or False in any letter case, with blanks around it, or as a number
    // where anything but zero is true. The Italian word is refused, so the result does not depend
    // on the language of the system.
    struct CasoB { Variante v; bool b; int errore; } booleani[] = {
        {Variante(), false, 0},        {Variante("True"), true, 0}, {Variante(" false "), false, 0},
        {Variante("TRUE"), true, 0},   {Variante("0"), false, 0},   {Variante("-1"), true, 0},
        {Variante(0.0), false, 0},     {Variante(2), true, 0},      {Variante("Vero"), false, 13},
        {Variante::Mancante(), false, 13},
    };
    for (const auto& c : booleani) {
        bool r = false;
        EXPECT_EQ(NumeroErrore([&] { r = c.v.Booleano(); }), c.errore);
        if (c.errore == 0) {
            EXPECT_EQ(r, c.b);
        }
    }

    EXPECT_EQ(Variante().Testo(), "");
    EXPECT_EQ(Variante(true).Testo(), "True");
    EXPECT_EQ(Variante(1.5).Testo(), "1.5");
    // Doubles are written in their short form with a point, not with the digits of their binary
    // approximation.
    EXPECT_EQ(Variante(0.1).Testo(), "0.1");
    EXPECT_EQ(Variante(-42).Testo(), "-42");
    EXPECT_EQ(NumeroErrore([] { Variante::Mancante().Testo(); }), 13);
    EXPECT_EQ(NumeroErrore([] { Variante("x").Riferimento(); }), 13);
    EXPECT_EQ(Variante("2.25").Doppio(), 2.25);
}

TEST(VarianteArray, ParameterArraysBehaveAsTheLaunchersNeedThem) {
    // The property-tax modules' parameters: three elements grow to six, eight are cut to six.
    Variante p = Variante::Testi({"QOV", "REDD", "X"});
    // Growing keeps elements 0 to 2 and adds 3 to 5 as empty. The test then fills 3 and 4, so
    // element 5 shows what an untouched new element holds.
    p.Ridimensiona(6);
    p[3] = false;
    p[4] = true;
    // An ASSERT, because the lines below index up to element 5 and would make no sense on a
    // shorter array.
    ASSERT_EQ(p.Conta(), 6u);
    EXPECT_EQ(p.UBound(), 5);
    EXPECT_EQ(p[0].Testo(), "QOV");
    EXPECT_EQ(p[2].Testo(), "X");
    EXPECT_TRUE(p[5].EVuoto());
    Variante otto = Variante::Testi({"a", "b", "c", "d", "e", "f", "g", "h"});
    otto.Ridimensiona(6);
    EXPECT_EQ(otto.Conta(), 6u);
    EXPECT_EQ(otto[5].Testo(), "f");

    // Copies are deep.
    Variante copia = p;
    copia[0] = "UnLoad";
    EXPECT_EQ(p[0].Testo(), "QOV");

    // A missing element inside an array is an omitted argument.
    Variante misto = Variante::Array({Variante("740_RN"), Variante::Mancante(), Variante(true)});
    EXPECT_TRUE(misto[1].EMancante());
    // Three elements give the valid indexes 0 to 2, so 3 is the first one out of range. Indexing
    // past the end fails with 9 and does not extend the array.
    EXPECT_EQ(NumeroErrore([&] { misto[3]; }), 9);
    EXPECT_EQ(NumeroErrore([] { Variante("NO_PRIV").Conta(); }), 13);
    // The upper bound is the count less one, so an empty array gives -1 and a loop from 0 to
    // UBound does not run.
    EXPECT_EQ(Variante::Array({}).UBound(), -1);

    // Numbers compare by value whatever their kind, but text is never converted to match a number.
    // Empty and missing are also two different states.
    EXPECT_TRUE(Variante(2) == Variante(2.0));
    EXPECT_FALSE(Variante("2") == Variante(2));
    EXPECT_TRUE(Variante::Testi({"a"}) == Variante::Array({"a"}));
    EXPECT_TRUE(Variante::Mancante() == Variante::Mancante());
    EXPECT_FALSE(Variante() == Variante::Mancante());
}

TEST(Contenitore, GetDichiarazioneFillsTheParameterByReference) {
    auto c = std::make_shared<ContenitoreProva>();
    // Direct call: an empty object variable comes back holding the return object.
    Variante param = Variante::Niente();
    EXPECT_TRUE(c->RunModule("GET_DICHIARAZIONE", 0, param));
    EXPECT_EQ(param.Riferimento(), c->ritorno);
    EXPECT_NE(param.RiferimentoCome<Ritorno>(), nullptr);
    // The reference is valid but its object does not implement the interface requested, which is a
    // type mismatch and not a null result.
    EXPECT_EQ(NumeroErrore([&] { param.RiferimentoCome<IMainGest>(); }), 13);

    // The same by name: the third argument is written back.
    Oggetto::Argomenti a{Variante("GET_DICHIARAZIONE"), Variante(0), Variante::Niente()};
    EXPECT_TRUE(CallByName(c, "RunModule", TC::Metodo, a).Booleano());
    EXPECT_EQ(a[2].Riferimento(), c->ritorno);
    // Other letter case is a class name, handed on.
    Oggetto::Argomenti b{Variante("get_dichiarazione")};
    EXPECT_FALSE(CallByName(c, "runmodule", TC::Metodo, b).Booleano());
    EXPECT_EQ(c->lanciati, std::vector<std::string>{"get_dichiarazione"});

    // Key events by name, both arguments by reference.
    Oggetto::Argomenti t{Variante(113), Variante(1)};
    CallByName(c, "KeyDownForm", TC::Metodo, t);
    EXPECT_EQ(t[0].Intero(), 0);
    ASSERT_EQ(c->tasti.size(), 1u);
    EXPECT_EQ(c->tasti[0], std::make_pair(113, 1));
    EXPECT_EQ(CallByName(c, "CodiceAzienda", TC::Leggi).Intero(), 12);
    // A null pointer returned from C++ reaches the caller by name as Niente, a state that can be
    // tested without raising an error.
    EXPECT_TRUE(CallByName(c, "Dichiarante", TC::Leggi).ENiente());

    auto barra = std::make_shared<StdToolBar>();
    CallByName(c, "RefreshToolBar", TC::Metodo, {Variante(barra)});
    EXPECT_EQ(c->ultimaBarra, barra);
}

TEST(Modulo, IMainGestByNameAndDirect) {
    auto m = std::make_shared<ModuloProva>();
    auto c = std::make_shared<ContenitoreProva>();
    // An object property is set through an ordinary write whose value holds the reference; the
    // module ends up sharing the same container, not a copy.
    CallByName(m, "Contenitore", TC::Scrivi, {Variante(c)});
    EXPECT_EQ(m->contenitore, c);
    CallByName(m, "Flags", TC::Scrivi, {Variante(19)});
    CallByName(m, "Buffer", TC::Scrivi, {Variante("A")});
    EXPECT_EQ(m->flags, 19);
    EXPECT_EQ(CallByName(m, "buffer", TC::Leggi).Testo(), "A");
    EXPECT_TRUE(CallByName(m, "RequireSelection", TC::Leggi).Booleano());
    EXPECT_TRUE(CallByName(m, "Execute", TC::Metodo, {Variante("Exit")}).Booleano());
    EXPECT_TRUE(CallByName(m, "frmGestione", TC::Leggi).ENiente());

    // The mode and the array travel as two separate arguments. The array arrives whole, so its
    // third element can be read back from the module's recorded parameter.
    Oggetto::Argomenti show{Variante(1), Variante::Testi({"VAR", "REDD", "COD_FIS"})};
    CallByName(m, "Show", TC::Metodo, show);
    EXPECT_EQ(m->modo, 1);
    EXPECT_EQ(m->param[2].Testo(), "COD_FIS");
    // Show with no arguments at all: mode 0, parameter missing.
    CallByName(m, "Show");
    EXPECT_EQ(m->modo, 0);
    EXPECT_TRUE(m->param.EMancante());
    // A container that is not one is refused.
    EXPECT_EQ(NumeroErrore([&] { CallByName(m, "Contenitore", TC::Scrivi, {Variante(m)}); }), 13);
}

TEST(Modulo, HolderFindsItsWindowThroughTheModule) {
    auto m = std::make_shared<ModuloProva>();
    auto h = std::make_shared<ModuloCaricato>();
    h->icGest = m;
    h->classname = "KelRd4rat02Lib.cRd4rat02";
    h->IdentificativoModulo = "1234";
    // No form: no window.
    EXPECT_EQ(h->HwndModulo(), 0);
    EXPECT_EQ(h->TitoloModulo(), "");
    // A form without a handle (not shown yet) still gives its caption.
    m->form = std::make_shared<FormProva>();
    // The holder is left alone while the module's form changes underneath it. Its answers must
    // follow from one step to the next, so it has to ask the module each time and cannot keep an
    // earlier handle.
    EXPECT_EQ(h->HwndModulo(), 0);
    EXPECT_EQ(h->TitoloModulo(), "Piano di rateizzazione");
    m->form = std::make_shared<FormProva>(5150);
    EXPECT_EQ(h->HwndModulo(), 5150);
    // A module that fails while asked for its form counts as having none.
    m->formRotta = true;
    EXPECT_EQ(h->HwndModulo(), 0);
    EXPECT_EQ(h->TitoloModulo(), "");
    m->formRotta = false;

    // Members by name, under both names where the Parts use two.
    EXPECT_EQ(CallByName(h, "icGest", TC::Leggi).Riferimento(), m);
    EXPECT_EQ(CallByName(h, "Modulo", TC::Leggi).Riferimento(), m);
    EXPECT_EQ(CallByName(h, "classname", TC::Leggi).Testo(), "KelRd4rat02Lib.cRd4rat02");
    EXPECT_EQ(CallByName(h, "Chiave", TC::Leggi).Testo(), "KelRd4rat02Lib.cRd4rat02");
    EXPECT_EQ(CallByName(h, "IdentificativoModulo", TC::Leggi).Testo(), "1234");
    EXPECT_EQ(CallByName(h, "HwndModulo", TC::Leggi).Intero(), 5150);
    EXPECT_EQ(CallByName(h, "TitoloModulo", TC::Leggi).Testo(), "Piano di rateizzazione");
    // The handle can be read by name but not written, so the attempt gets the same 438 as an
    // unknown member.
    EXPECT_EQ(NumeroErrore([&] { CallByName(h, "HwndModulo", TC::Scrivi, {Variante(1)}); }), 438);
}

TEST(Modulo, CollectionKeysIgnoreCase) {
    CollezioneModuli mods;
    auto a = std::make_shared<ModuloCaricato>();
    auto b = std::make_shared<ModuloCaricato>();
    mods.Add(a, "KelRd4ser02Lib.cImpSociT");
    mods.Add(b, "KelRedISA23Lib.cStudi");
    // The object is already in the collection under another key; what clashes is the key, which
    // differs from the first one in letter case alone.
    EXPECT_EQ(NumeroErrore([&] { mods.Add(b, "kelrd4ser02lib.CIMPSOCIT"); }), 457);
    EXPECT_EQ(mods.Item("KELRD4SER02LIB.cimpsocit"), a);
    EXPECT_EQ(mods.Trova("kelredisa23lib.cstudi"), b);
    // Trova reports an unknown key as null, while Item and Remove raise error 5. Use Trova where
    // absence is a normal case.
    EXPECT_EQ(mods.Trova("Altro.Modulo"), nullptr);
    EXPECT_EQ(NumeroErrore([&] { mods.Item("Altro.Modulo"); }), 5);
    EXPECT_EQ(NumeroErrore([&] { mods.Remove("Altro.Modulo"); }), 5);
    // The list comes in order of insertion. The extra parentheses keep the macro from taking the
    // comma inside the braces as the end of its argument.
    EXPECT_EQ(mods.Elenco(), (std::vector<std::shared_ptr<ModuloCaricato>>{a, b}));
    // A walk over the copy may remove as it goes.
    for (const auto& h : mods.Elenco())
        if (h == a) mods.Remove("KELRD4SER02LIB.CIMPSOCIT");
    EXPECT_EQ(mods.Count(), 1u);
    EXPECT_FALSE(mods.Contiene("KelRd4ser02Lib.cImpSociT"));
}

TEST(BarraStandard, BitsAndChangeEvent) {
    auto t = std::make_shared<StdToolBar>();
    int cambi = 0;
    // Counts the notifications, whichever call raises them. The total checked further down depends
    // on the exact number of Enable and Disable calls in between.
    t->Change.Collega([&] { ++cambi; });
    EXPECT_EQ(t->Bits(), 0);  // a new set has everything disabled
    EXPECT_FALSE(t->Test(StdToolBar::New));

    t->Enable(StdToolBar::New);
    t->Disable(StdToolBar::Tutti);  // state -1 of the instalment window: New only
    t->Enable(StdToolBar::New);
    EXPECT_EQ(t->Bits(), 1);
    t->Enable(StdToolBar::Delete | StdToolBar::Save);
    EXPECT_TRUE(t->Test(StdToolBar::Save));
    EXPECT_TRUE(t->Test(StdToolBar::Delete | StdToolBar::Save));
    // Every bit asked for must be on, so Save alone does not satisfy Save with Print. An empty
    // mask gives false, not a vacuous true.
    EXPECT_FALSE(t->Test(StdToolBar::Save | StdToolBar::Print));
    EXPECT_FALSE(t->Test(0));
    // The mask is 1 + 2 + 32 + 64 + 128 + 256. New, Delete and Save are on at this point, so only
    // Save remains; clearing bits that are already off is harmless.
    t->Disable(483);  // New, Delete, Next, Previous, Last, First
    EXPECT_EQ(t->Bits(), StdToolBar::Save);
    t->Enable(0x10000 | StdToolBar::CheckFields);  // bits outside the set are ignored
    EXPECT_EQ(t->Bits(), StdToolBar::Save | StdToolBar::CheckFields);
    // Every call raises Change, also one that leaves the bits as they were.
    const int prima = cambi;
    t->Disable(StdToolBar::Tutti);
    t->Disable(StdToolBar::Tutti);
    EXPECT_EQ(cambi, prima + 2);
    // Six calls before prima was taken and two after it make 8.
    EXPECT_EQ(cambi, 8);

    CallByName(t, "Enable", TC::Metodo, {Variante(StdToolBar::Help)});
    // All bits were cleared above, so only the Enable made by name can have set 512.
    EXPECT_TRUE(CallByName(t, "test", TC::Metodo, {Variante(512)}).Booleano());
}

TEST(GestoreFinestraProva, ForwardsToTheWindow) {
    // Starts without a window to cover the fallback answers: commands are refused, cancelling is
    // allowed, and the flags are kept by the object itself.
    GestoreFinestra g;
    std::int16_t modo = 1;
    Variante p = Variante::Array({Variante("scheda")});
    // Without a window.
    g.Show(modo, p);
    EXPECT_FALSE(g.Execute("Save"));
    EXPECT_TRUE(g.Cancel());
    g.Flags(19);
    g.Buffer("A");
    EXPECT_EQ(g.Flags(), 19);
    EXPECT_FALSE(g.IsActive());

    auto f = std::make_shared<FormProva>();
    g.frmGestione(f);
    g.Show(modo, p);
    EXPECT_EQ(f->modoVisto, 1);
    // The value 99 was written by the window, so the reference passes through the forwarding
    // object without being copied on the way.
    EXPECT_EQ(modo, 99);  // Mode travels by reference
    EXPECT_EQ(f->paramVisto[0].Testo(), "scheda");
    EXPECT_TRUE(g.Execute("Save"));
    EXPECT_EQ(f->eseguiti, std::vector<std::string>{"Save"});
    g.Flags(48);
    EXPECT_EQ(f->flags, 48);
    // A long run of blanks must reach the window at full length, neither trimmed nor cut.
    g.Buffer(std::string(2048, ' '));
    EXPECT_EQ(f->buffer.size(), 2048u);
    // With a window attached the answer is the window's own false, no longer the true given
    // without one.
    f->cancel = false;
    EXPECT_FALSE(g.Cancel());
    EXPECT_TRUE(g.IsActive());
    // The window's Execute is reached by name, as the shell calls it on the active window.
    EXPECT_FALSE(CallByName(f, "Execute", TC::Metodo, {Variante("Delete")}).Booleano());
}
