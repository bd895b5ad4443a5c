/*
 * Merges PDF files into one through qpdf and shows a message when that fails. Both Join methods
 * end in Unisci, which reports failure by a false result and a text, so showing it stays with the
 * callers. PDFServices::Join gets its list from FilePdf, which filters and sorts a folder, while
 * UnionePdfQpdf::Join takes the list and its order from the caller. Unisci writes to a side file
 * first and renames it as its last step.
 */
#include "isa/print/pdfservices.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "services/messaggi.h"

namespace fs = std::filesystem;

namespace {

bool FinePdf(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string coda = nome.substr(nome.size() - 4);
    for (char& c : coda) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return coda == ".pdf";
}

// Name order with runs of digits compared by value.
bool PrimaNaturale(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])), db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t fi = i, fj = j;
            while (fi < a.size() && std::isdigit(static_cast<unsigned char>(a[fi]))) ++fi;
            while (fj < b.size() && std::isdigit(static_cast<unsigned char>(b[fj]))) ++fj;
            std::string na = a.substr(i, fi - i), nb = b.substr(j, fj - j);
            // For a run of zeros alone find_first_not_of gives npos, so min turns it into the
            // whole length and the run becomes empty: "0" and "000" compare equal here.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            // Without leading zeros the longer run is the larger number, so "9" comes before "10"
            // with no conversion that a long run could overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = fi;
            j = fj;
            continue;
        }
        const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    // Reached when the names differ at most in letter case or leading zeros, as "a01" and "a1";
    // the plain comparison keeps their order fixed.
    return a < b;
}

}  // namespace

std::vector<std::string> PDFServices::FilePdf(const std::string& cartella) {
    std::vector<std::string> nomi;
    std::error_code ec;
    // With the error_code forms a folder that cannot be read ends the loop instead of throwing.
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
        if (it->is_regular_file(ec) && FinePdf(it->path().filename().string())) nomi.push_back(it->path().filename().string());
    std::sort(nomi.begin(), nomi.end(), PrimaNaturale);
    std::vector<std::string> r;
    for (const auto& n : nomi) r.push_back((fs::path(cartella) / n).string());
    return r;
}

bool PDFServices::Unisci(const std::vector<std::string>& files, const std::string& uscita, std::string& errore) {
    // The side file sits in the output's own folder, so the rename does not have to cross file
    // systems.
    const fs::path provvisorio = fs::path(uscita).string() + ".parziale";
    std::error_code ec;
    try {
        QPDF unito;
        unito.emptyPDF();
        QPDFPageDocumentHelper pagine(unito);
        // The sources must live until the output is written: their pages are copied lazily.
        std::vector<std::unique_ptr<QPDF>> sorgenti;
        for (const auto& f : files) {
            auto s = std::make_unique<QPDF>();
            s->processFile(f.c_str());
            // The false argument appends the page at the end, which keeps the order of the list.
            for (auto& p : QPDFPageDocumentHelper(*s).getAllPages()) pagine.addPage(p, false);
            sorgenti.push_back(std::move(s));
        }
        {
            // The writer keeps the name's pointer until it is done: the string must outlive it.
            const std::string nomeProvvisorio = provvisorio.string();
            QPDFWriter w(unito, nomeProvvisorio.c_str());
            w.write();
        }
        fs::rename(provvisorio, uscita, ec);
        if (ec) {
            // The message has to be taken before the remove below, which overwrites ec.
            errore = ec.message();
            fs::remove(provvisorio, ec);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        errore = e.what();
        // The side file may not exist yet, when a source failed to open; removing a missing file
        // is no error.
        fs::remove(provvisorio, ec);
        return false;
    }
}

void PDFServices::Join(const std::string& SourceFolder, const std::string& OuputFilename) {
    const std::string titolo = "Errore: KelRedISA23Lib.PDFServices.Join(" + OuputFilename + ")";
    std::error_code ec;
    if (!fs::is_directory(SourceFolder, ec)) {
        suite::MostraMessaggio(titolo + "\r\nCartella inesistente: " + SourceFolder, suite::Pulsanti::OK);
        return;
    }
    const auto files = FilePdf(SourceFolder);
    if (files.empty()) return;
    std::string errore;
    if (!Unisci(files, OuputFilename, errore)) suite::MostraMessaggio(titolo + "\r\n" + errore, suite::Pulsanti::OK);
}

void UnionePdfQpdf::Join(const std::vector<std::string>& files, const std::string& OutputFilename) {
    if (files.empty()) return;
    std::string errore;
    if (!PDFServices::Unisci(files, OutputFilename, errore))
        suite::MostraMessaggio("Errore: KelRedISA23Lib.PDFServices.Join(" + OutputFilename + ")\r\n" + errore,
                               suite::Pulsanti::OK);
}
