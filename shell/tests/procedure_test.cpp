/*
 * Checks the lookups that turn a procedure number into its name, menu, note files and company-code
 * position, and the reverse lookup from name to number. Hand-built record buffers then exercise
 * the reading of the company code and of the subject type, including buffers too short to hold
 * them. The last test passes a recording object to the declarant search setup and compares the
 * calls it received, in order. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/oggetto.h"
#include "kel32/kel32.h"
#include "procedure.h"
#include "procedure_configurazione.h"

TEST(Procedure, TabellaPerNumero) {
    struct Caso {
        int n;
        const char *nome, *menu, *descrittore, *archivio;
        int posizione;
        bool redditi;
    };
    // Numbers with no procedure (0, 2, 22, 24) expect empty strings, yet still position 18, so a
    // caller always gets a usable position. Only 1 and 21 (position 2) and 5 (position 58) differ
    // from it here.
    const Caso casi[] = {
        {1, "IVA", "IVA.mew", "ivagnote", "/usr/iva/annot", 2, false},
        {4, "REDD", "740.mew", "rd4gnote", "/usr/diz4/annot", 18, true},
        {5, "REDD", "750.mew", "rd5gnote", "/usr/red5/annot", 58, true},
        // The company record of this system keeps the code at 18 (rd6anag6).
        {6, "REDD", "760.mew", "rd6gnote", "/usr/red6/annot", 18, true},
        {8, "REDD", "740RID.mew", "rd4gnote", "/usr/diz4/annot", 18, true},
        {9, "Q730", "730.mew", "rd3gnote", "/usr/red3/annot", 18, false},
        {10, "REDD", "CPF.mew", "ivagnote", "", 18, false},
        {15, "BSF", "BSF.mew", "bfsgnote", "", 18, false},
        {18, "CMU", "CMU.mew", "", "", 18, false},
        {21, "IVP", "IVP.mew", "ivpgnote", "/usr/ivp/qannot", 2, false},
        {2, "", "", "", "", 18, false},
        {22, "", "", "", "", 18, false},
        {0, "", "", "", "", 18, false},
        {24, "", "", "", "", 18, false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(fnNomeProcedura(c.n), c.nome) << c.n;
        EXPECT_EQ(fnFileMenu(c.n), c.menu) << c.n;
        EXPECT_EQ(fnDescrittoreNote(c.n), c.descrittore) << c.n;
        EXPECT_EQ(fnArchivioNote(c.n), c.archivio) << c.n;
        EXPECT_EQ(PosizioneCodiceAzienda(c.n), c.posizione) << c.n;
        EXPECT_EQ(fnProceduraRedditi(c.n), c.redditi) << c.n;
    }
    EXPECT_EQ(fnCodiceModello(4, nullptr), "QOV");
    EXPECT_EQ(fnCodiceModello(5, nullptr), "USP");
    EXPECT_EQ(fnCodiceModello(6, nullptr), "USC");
    EXPECT_EQ(fnCodiceModello(11, nullptr), "");
}

TEST(Procedure, NumeroDalNome) {
    struct Caso {
        const char* nome;
        int n;
    };
    // The name match is case sensitive ("redd" gives 0) and tolerates a suffix such as "_BIS" or
    // "_CON". Several numbers share the name "REDD", so the name alone cannot pick one; with 6 as
    // second argument the answer is 6, while "IVA" still gives 1.
    const Caso casi[] = {{"REDD", 6},  {"REDD_BIS", 6}, {"redd", 0},   {"Q730_CON", 9},
                         {"Q730", 9},  {"IVA", 1},      {"DFE", 23},   {"XYZ", 0},
                         {"", 0},      {"Q770OR", 7},   {"CUR", 19}};
    for (const auto& c : casi) EXPECT_EQ(fnNumeroProcedura(c.nome, 6), c.n) << c.nome;
}

TEST(Procedure, CodiceAziendaAllaPosizioneDellaProcedura) {
    std::string r(100, ' ');
    // Positions count from 1 and string indexes from 0, so position 18 is index 17, 58 is 57 and 2
    // is 1. Three different values show which position was read.
    stint(321, &r[17]);
    stint(654, &r[57]);
    stint(12, &r[1]);
    EXPECT_EQ(fnCodiceAziendaDaBuffer(r, 4), 321);
    EXPECT_EQ(fnCodiceAziendaDaBuffer(r, 5), 654);
    EXPECT_EQ(fnCodiceAziendaDaBuffer(r, 1), 12);
    // An unknown procedure falls back to position 18 and so reads 321.
    EXPECT_EQ(fnCodiceAziendaDaBuffer(r, 99), 321);
    // A record too short to hold the code gives 0.
    EXPECT_EQ(fnCodiceAziendaDaBuffer(r.substr(0, 18), 4), 0);
    EXPECT_EQ(fnCodiceAziendaDaBuffer("", 5), 0);
}

TEST(Procedure, DescrizioneModelloSocieta) {
    struct Caso {
        const char* titolo;
        int procedura;
        const char* anag;
        const char* atteso;
    };
    // A company record: the record kind "A" first, the subject type (D6TISO) at 85.
    auto societa = [](char tipo) {
        std::string r(200, ' ');
        r[0] = 'A';
        r[OffTipoSoggetto760] = tipo;
        return r;
    };
    // These strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string c = societa('C'), e = societa('E'), x = societa('X');
    const Caso casi[] = {
        {"Unico 2023 - Rossi", 6, c.c_str(), "Unico 2Redditi Società di Capitali"},
        {"Titolo", 6, e.c_str(), "Redditi Enti non Commerciali"},
        {"Unico 2023 - Rossi", 6, x.c_str(), "Unico 2"},
        {"Titolo", 6, "", ""},
        {"Titolo", 6, "C", ""},  // too short to hold the subject type
        {"Unico 2023 - Rossi", 4, "C", "Unico 2023 - Rossi"},
    };
    for (const auto& k : casi)
        EXPECT_EQ(fnDescrizioneModelloSocieta(k.titolo, k.procedura, k.anag), k.atteso) << k.titolo;
    // Other procedures read the type as the record's first character.
    EXPECT_EQ(TipoSoggettoDaAnagrafica("X123", 9), 'X');
}

namespace {

// Records the calls by name a search list receives.
class ListaRicerca : public Oggetto {
public:
    ListaRicerca() {
        RegistraScrittura("NomeArchivio", [this](const Variante& v) { chiamate.push_back("NomeArchivio=" + v.Testo()); });
        for (const char* m : {"AggiungiChiave", "AggiungiPrefisso", "AggiungiColonna"}) {
            // Captured by value, so each handler keeps its own method name after the loop ends.
            std::string nome = m;
            RegistraMetodo(m, [this, nome](Argomenti& a) {
                std::string s = nome + "(";
                // Arguments are joined exactly as received, so an omitted trailing one shows: the
                // first key has seven, the others eight.
                for (std::size_t i = 0; i < a.size(); ++i) s += (i ? "," : "") + a[i].Testo();
                chiamate.push_back(s + ")");
                return Variante();
            });
        }
    }
    // One log for the property write and the method calls, which preserves their relative order.
    std::vector<std::string> chiamate;
};

}  // namespace

TEST(Procedure, RicercaDichiarantiTreChiaviUnPrefissoTreColonne) {
    auto l = std::make_shared<ListaRicerca>();
    sbConfiguraRicercaDichiaranti(l);
    const std::vector<std::string> attese = {
        "NomeArchivio=/usr/diz4/anag4",
        "AggiungiChiave(Codice,17,2,1,3,rd4001v2,3)",
        "AggiungiChiave(Ragione sociale,19,40,0,1,rd4001v0,2,False)",
        "AggiungiChiave(Codice fiscale,1,16,0,0,rd4002v0,1,False)",
        "AggiungiPrefisso(0,1,0,1,A)",
        "AggiungiColonna(1,16,0,16,0,Codice fisc)",
        "AggiungiColonna(19,40,0,40,0,Ragione sociale)",
        "AggiungiColonna(59,25,0,25,0,Nome)",
    };
    // Comparing whole vectors makes an extra, missing or reordered call fail as well as a wrong
    // argument.
    EXPECT_EQ(l->chiamate, attese);
}
