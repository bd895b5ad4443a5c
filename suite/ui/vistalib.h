#pragma once
#include <QString>

#include <memory>
#include <string>
#include <vector>

// The list object of the suite's view library (KelVistaLib): shows a named view over an archive,
// positioned at a key buffer, lets the user pick a line and answers 0 when a line was picked
// (the buffer then holds that line's record, as long as the buffer was) and non-zero when
// nothing was picked. Before a line is shown it is offered to the line-fill notifier, which may
// write further columns into it.
//
// The views (this library's own table, in vistalib.cpp): each names its archive, the index it
// runs on, how many bytes of the buffer's key the lines must share, and its columns.
//   "uniuniv1"  shared register of subjects "/usr/base/unica" by "A" + tax code (positions 4-19):
//               tax code, surname or company name, first name; the lines carry "A".
//   "Unitesv2", "unitesv3", "Unitesv4"  foreign states "/usr/base/paesi" (the suite's one table
//               of them, descriptor "redpaesi"): code (4 characters) and description (40): Unitesv2
//               lists by code, unitesv3 by the code in the buffer, Unitesv4 by name from the name
//               at 4 in the buffer (the table has no name index: the view orders it in memory).
//               The table also holds the two-letter codes that imported files carry; the three
//               views list only the states of the numeric codes the quadri store.
//   "unianav2"  registry of subjects "/usr/base/anacom" by tax code (positions 1-16): tax code,
//               surname or company name, first name.
//   "unitcov8"  municipalities "/usr/base/comuni" by name: name, province and postal code (at
//               46, 5 characters, where the quadro RJ ship rows read the port's code).
//   "unico7v1"  activity codes "/usr/base/coef07": code (6) and description (100).
//   "redsatv3"  ISA activities "/usr/base/stuatt07" of the buffer's year (its first 2 bytes), by
//               index 1: activity code, ISA code, description (written by the line filler at 64).
//   "unitctv1"  F24 tax codes "/usr/base/cotribu" by first digit and code: tax code (a 2-byte
//               integer at 1) and description (54); the lines start at the buffer's key.
//   "rd4tabvx"  instalment tables "/usr/diz4/tabrx" of kind "A" (the buffer's first byte): code (a
//               2-byte integer at 1) and description (60); the lines start at the buffer's key.
//   "rd4002v2", "rd4002v0", "rd4001v0", "rd4scevi" and the transfer's "rd4_02v2", "rd4_02v0",
//               "rd4_01v0"  the 740 declarants "/usr/diz4/anag4" by code, tax code and surname.
//   "unigrdv1", "unigrdv2"  the groups of firms "/usr/base/grditte" by code and by name.
//   "rd7sosv1"  substitute and extinct subjects "/usr/red7/sostitut" of the buffer's declarant and
//               year (the first 19 bytes: "A", tax code, year): subject's tax code, surname or
//               company name, first name.
//   "RD4QTRV4"  the declarant's TR11 elements of quadro TR "/usr/diz4/qtr" (the buffer's "A", tax
//               code and section "D" at 17), all of them whatever element number the buffer
//               holds: element number, identification code, name, state.
//   "RD5QTRV2"  the same list of the partnership return's TR11 elements "/usr/red5/qtr" (section "C"
//               at 17).
//   "unimonv3"  the tax codes of the credits from integrative returns "/usr/base/codmon" of kind
//               "A" (the buffer's first byte): code (4 characters at 1) and description (60).
//   "redzfuv1"  the urban free zones "/usr/base/tabzfu": code (a 2-byte integer at 0) and name.
//   "rd6trtn2"  the section-2 records of the company returns "/usr/red6/qtn" that name the
//               buffer's partner (tax code at 26), by their second index: the company's tax code
//               and the name that the line filler writes at 2048.
//   "rd6qrshv"  the participated companies of quadro RS of the company return "/usr/red6/qa1" of
//               the buffer's declarant and section (the first 18 bytes) marked for quadro RH (the
//               byte at 100 as in the buffer): tax code (16 at 24) and name (60 at 40).
// A view the table lacks, or an archive that cannot be opened, is shown as a message and
// answers 1. The filter text and the flag are kept and not read; the option is kept.
namespace suite::ui {

class IFillLineNotify {
public:
    virtual ~IFillLineNotify() = default;
    virtual void OnFillLine(std::string& linea) = 0;
};

struct ColonnaVista {
    int offset = 0, lunghezza = 0;
    QString intestazione;
    int tipo = 0;  // the field type of the column: 0 text, 1 a 2-byte integer
};

struct DefinizioneVista {
    std::string nome;
    std::string archivio;
    int indice = 0;
    int chiaveComune = 0;  // leading key bytes the lines share with the buffer (0: none)
    std::vector<ColonnaVista> colonne;
    QString titolo;
    // Further byte ranges (offset, length) the lines share with the buffer, for an index whose
    // leading segments are not at the record's start.
    std::vector<std::pair<int, int>> campiComuni = {};
    // A 2-byte integer of the buffer's key set to 0 before the list starts (-1: none), so that
    // the list begins at the first line of the shared range.
    int interoAzzerato = -1;
    // A byte range (offset, length) by which the lines are ordered in memory, for an order the
    // archive has no index for (length 0: the index's own order). The whole archive is read on
    // the view's index, ordered by that range (equal ranges keep the index's order) and listed
    // from the first line whose range is not below the buffer's bytes there.
    std::pair<int, int> ordineInMemoria = {0, 0};
    // The lines the view lists out of those it reads (nullptr: every line); the others are
    // passed over, the list going on after them.
    bool (*ammessa)(const std::string& linea) = nullptr;
};

// The view of that name (without regard to case); nullptr when the table has none.
const DefinizioneVista* TrovaVista(const std::string& nome);

class ListaVista {
public:
    void Notifier(IFillLineNotify* n) { notifier_ = n; }
    void Opzione(int o) { opzione_ = o; }

    // Shows the view modally. 0 = a line picked (into `buffer`), non-zero = nothing picked.
    int Mostra(const std::string& nomeVista, std::string& buffer, const std::string& filtro, int flag);

    // The lines (whole records, filled by the notifier) the view gives for the buffer, without
    // showing them: what Mostra would list. Empty with `errore` set when the view cannot run.
    std::vector<std::string> Righe(const std::string& nomeVista, const std::string& buffer, std::string& errore);

    static constexpr int RigheMassime = 1000;

private:
    std::vector<std::string> RigheOrdinate(const DefinizioneVista& v, int h, int lung, const std::string& k,
                                           size_t lunghezzaBuffer);
    IFillLineNotify* notifier_ = nullptr;
    int opzione_ = 0;
};

}  // namespace suite::ui
