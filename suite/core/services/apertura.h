#pragma once
#include <memory>
#include <string>
#include <vector>

// Opening a document or a folder with the user's own program for it (the shell's "open" verb of
// the original: the browser for a page, the file manager for a folder). suite/ui installs the
// Qt opener at program start; tests install the scripted one and read what was asked.
//
// `ApriDocumento` answers True when the request was handed to the user's program (not whether
// that program then showed it); False when there is no opener or it refused, the document
// untouched either way.
namespace suite {

class ServizioApertura {
public:
    virtual ~ServizioApertura() = default;
    virtual bool Apri(const std::string& percorso) = 0;
};

// nullptr goes back to the built-in opener of a process without UI, which writes the request
// to standard error and answers False.
void InstallaServizioApertura(std::shared_ptr<ServizioApertura> s);
ServizioApertura& ServizioAperturaCorrente();

bool ApriDocumento(const std::string& percorso);

class ServizioAperturaCopione : public ServizioApertura {
public:
    bool Apri(const std::string& percorso) override {
        richieste.push_back(percorso);
        return esito;
    }
    std::vector<std::string> richieste;  // every path asked for, in order
    bool esito = true;                   // the answer to give
};
std::shared_ptr<ServizioAperturaCopione> InstallaCopioneApertura();

}  // namespace suite
