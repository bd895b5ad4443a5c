#pragma once
// A group of descriptor loads that sees the descriptor folders at one moment.

namespace records {

// While one lives on this thread, each descriptor folder is looked at once: the loads made
// meanwhile (a return object loading the descriptors of all its quadri) may find their files in
// the folders as they were at that first look, so a file added to a folder meanwhile may be
// missed until it ends. Each descriptor file itself is still checked at every load, so an edited
// or replaced one is read again as always. Nested ones share the outermost.
class IstantaneaCartelle {
public:
    IstantaneaCartelle();
    ~IstantaneaCartelle();
    IstantaneaCartelle(const IstantaneaCartelle&) = delete;
    IstantaneaCartelle& operator=(const IstantaneaCartelle&) = delete;

private:
    bool esterna_;
};

// While one lives on this thread, a descriptor is looked for and read once by its name: later
// loads of that name take what the first found, the file is not checked again, and
// a load that failed fails again with the same message. The import holds one over each run, whose
// every post-import step opens a return object that loads the descriptors of all its quadri: a
// descriptor edited meanwhile is read at the next run. It sees the folders as one
// IstantaneaCartelle does. Nested ones share the outermost; the dictionaries of the return objects
// are kept for its life too (Corrente tells the scope apart from a later one).
class DescrittoriFissi {
public:
    DescrittoriFissi();
    ~DescrittoriFissi();
    DescrittoriFissi(const DescrittoriFissi&) = delete;
    DescrittoriFissi& operator=(const DescrittoriFissi&) = delete;
    // The number of the outermost one alive on this thread (each has its own); 0 when none is.
    static unsigned long Corrente();

private:
    IstantaneaCartelle cartelle_;
    bool esterna_;
};

}  // namespace records
