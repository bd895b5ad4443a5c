// dump_archive <data root> <descriptor> <layout n> [archive n]
// Lists the records of an archive in primary key order, decoded by a layout of the descriptor:
// one line per record, fields as name=value (texts in double quotes, shown as UTF-8).
// The archive is the layout's own unless a number is given; it is opened read-only.
// A record shows only the fields that lie in it. A layout longer than the archive's record lays
// work fields behind it that are never stored, or several records one after another (quadro RN's
// pair): each record is then decoded as the record of the layout it is (the layout's PARTE
// lines tell which), never with the fields of another.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "base/resolver.h"
#include "records/records.h"

namespace {

bool Numero(std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && v >= 0;
}

// Which of the layout's records the stored record is: the part whose bytes it holds, else 0.
int ParteDelRecord(const LayoutDescrittore& l, std::string_view record) {
    for (const auto& p : l.parti)
        if (p.offset >= 0 && static_cast<size_t>(p.offset) + p.testo.size() <= record.size() &&
            record.substr(static_cast<size_t>(p.offset), p.testo.size()) == p.testo)
            return p.numero;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "uso: dump_archive <radice dati> <descrittore> <layout> [archivio]\n");
        return 2;
    }
    int layout = 0, archivio = -1;
    if (!Numero(argv[3], layout) || (argc == 5 && !Numero(argv[4], archivio))) {
        std::fprintf(stderr, "Numero di layout o di archivio non valido\n");
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[1], ec)) {
        std::fprintf(stderr, "Radice dati inesistente: %s\n", argv[1]);
        return 1;
    }
    suite::ImpostaRadiceDati(argv[1]);
    Pds pds;
    if (!pds.Load(argv[2])) {
        std::fprintf(stderr, "%s\n", pds.UltimoErrore().c_str());
        return 1;
    }
    const LayoutDescrittore* l = pds.Layout(layout);
    if (!l) {
        std::fprintf(stderr, "Layout %d inesistente nel descrittore %s\n", layout, pds.Nome().c_str());
        return 1;
    }
    if (archivio < 0) archivio = l->archivio;
    const ArchivioDescrittore* a = pds.Descrizione().Archivio(archivio);
    if (!a) {
        std::fprintf(stderr, "Archivio %d inesistente nel descrittore %s\n", archivio, pds.Nome().c_str());
        return 1;
    }
    FileIsam file;
    if (!file.Open(a->nome, 1, 1)) {
        std::fprintf(stderr, "Impossibile aprire l'archivio %s: %s\n", a->nome.c_str(),
                     isam::DescrizioneErrore(file.Errore()));
        return 1;
    }
    auto r = pds.Record(layout);
    r->Attach(file);
    // The record decoded: the stored bytes laid where the layout has them.
    auto decodificato = pds.Record(layout);
    const std::string vuoto = decodificato->buffer();
    const size_t lunghezza = static_cast<size_t>(file.LunghezzaRecord());
    int righe = 0;
    int stato = r->MoveFirst();
    for (; stato == 0; stato = r->MoveNext()) {
        const std::string_view letto = std::string_view(r->buffer()).substr(0, lunghezza);
        const size_t inizio = lunghezza * static_cast<size_t>(ParteDelRecord(*l, letto));
        std::string immagine = vuoto;
        if (immagine.size() < inizio + letto.size()) immagine.resize(inizio + letto.size(), ' ');
        immagine.replace(inizio, letto.size(), letto);
        decodificato->setBuffer(immagine);
        std::string riga;
        for (int i = 0; i < decodificato->Fields().Count(); ++i) {
            Field& f = decodificato->Fields()[i];
            const size_t da = static_cast<size_t>(f.Start());
            if (da < inizio || da + static_cast<size_t>(f.Length()) > inizio + letto.size()) continue;
            if (!riga.empty()) riga += ' ';
            riga += f.Name() + "=";
            if (f.Tipo() == TipoTesto)
                riga += "\"" + suite::Cp1252ToUtf8(f.Testo()) + "\"";
            else
                riga += f.Testo();
        }
        std::printf("%s\n", riga.c_str());
        ++righe;
    }
    if (stato < 0) {
        std::fprintf(stderr, "Errore di lettura %d dopo %d record\n", r->Iserrno(), righe);
        return 1;
    }
    return 0;
}
