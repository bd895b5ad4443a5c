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

}  // namespace records
